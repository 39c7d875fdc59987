#pragma once
#include "engine/types.h"

namespace engine {
class Node;
}

// Whether `point`, in the space of `space`, hits `object`. When `object` is a child of
// `space` its bounding box is used; otherwise its position is carried into `space` and its
// unscaled content size is laid around it (a centred anchor is assumed, scale and rotation
// are ignored).
bool isObjectIntersect(const engine::Vec2& point, engine::Node* object, engine::Node* space);
