/*
 * Builds autoreleased touches whose start, previous and current positions begin equal, then shifts
 * current to previous on each move, in view and GL coordinates alike.
 */
#include "engine/touch.h"

namespace engine {

Touch* Touch::create(int id, Vec2 viewPoint, Vec2 glPoint) {
  auto* touch = new Touch();
  touch->id_ = id;
  touch->location_ = touch->previousLocation_ = touch->startLocation_ = glPoint;
  touch->locationInView_ = touch->previousLocationInView_ = touch->startLocationInView_ = viewPoint;
  touch->autorelease();
  return touch;
}

void Touch::moveTo(Vec2 viewPoint, Vec2 glPoint) {
  previousLocation_ = location_;
  previousLocationInView_ = locationInView_;
  location_ = glPoint;
  locationInView_ = viewPoint;
}

}  // namespace engine
