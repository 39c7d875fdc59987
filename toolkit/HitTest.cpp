#include "toolkit/HitTest.h"

#include "engine/node.h"

using namespace engine;

bool isObjectIntersect(const Vec2& point, Node* object, Node* space) {
  Node* parent = object->getParent();
  if (parent == space) return object->getBoundingBox().containsPoint(point);

  // Across layers only the position is carried over; the box is the unscaled content laid
  // around it, as if the anchor were centred.
  Vec2 world = parent ? parent->convertToWorldSpace(object->getPosition()) : object->getPosition();
  Vec2 centre = space->convertToNodeSpace(world);
  Size size = object->getContentSize();
  Rect box(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height);
  return box.containsPoint(point);
}
