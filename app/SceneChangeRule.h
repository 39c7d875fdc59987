#pragma once
// The rule every push and replacement of a scene follows, transitions included: a replaced
// scene stops its actions and returns to vertical scale 1; the incoming scene takes the
// settings float "Scale_Ratio" as its vertical scale.
#include "engine/director.h"

namespace engine {
class Scene;
}

void applySceneChangeRule(engine::Scene* running, engine::Scene* incoming,
                          engine::SceneChange kind);
// Hands the rule to the director's scene-change hook (the director drops it on reset).
void installSceneChangeRule();
