#pragma once
// Touch tests shared by the UI nodes. Private to the engine.
#include "engine/node.h"
#include "engine/touch.h"

namespace engine::ui {

// The node and every ancestor are visible.
inline bool isShownWithAncestors(const Node* node) {
  for (const Node* n = node; n; n = n->getParent())
    if (!n->isVisible()) return false;
  return true;
}

// The touch in the node's space. False when the node is squashed flat (a scale of 0 hides
// controls in the game), where no point of the screen maps back onto it.
inline bool touchInNodeSpace(const Node* node, const Touch* touch, Vec2& out) {
  const AffineTransform t = node->getNodeToWorldTransform();
  if (t.a * t.d - t.b * t.c == 0) return false;
  out = t.inverse().apply(touch->getLocation());
  return true;
}

}  // namespace engine::ui
