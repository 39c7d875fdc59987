/*
 * Divides the director's current window size by the design side that fits its orientation, so 768
 * x 1024 and 1024 x 768 both give 1; a square window divides both sides by 1024.
 */
#include "toolkit/DesignSpace.h"

#include "engine/director.h"

namespace {

constexpr float kShortSide = 768;
constexpr float kLongSide = 1024;

engine::Size windowSize() { return engine::Director::getInstance()->getWinSize(); }

}  // namespace

float DesignScaleX() {
  engine::Size win = windowSize();
  return win.width / (win.width < win.height ? kShortSide : kLongSide);
}

float DesignScaleY() {
  engine::Size win = windowSize();
  return win.height / (win.width > win.height ? kShortSide : kLongSide);
}

float DesignScale() { return (DesignScaleX() + DesignScaleY()) / 2; }
