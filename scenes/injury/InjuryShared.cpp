/*
 * Turns design coordinates into layer units, plays and silences effects, and builds small nodes
 * and moves for the injured-hand scene. The functions keep no state of their own: a bar or a turn
 * belongs to the node it is attached to.
 */
#include "scenes/injury/InjuryShared.h"

#include <cstdio>

#include "engine/actions_interval.h"
#include "engine/audio_engine.h"
#include "engine/progress_timer.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "toolkit/DesignSpace.h"

using namespace engine;

namespace injury {

Vec2 design(float x, float y) { return Vec2(x * DesignScaleX(), y * DesignScaleY()); }

// The result is cut at 95 characters, so `format` has to stay short; it must hold one int
// conversion.
std::string numbered(const char* format, int n) {
  char name[96];
  std::snprintf(name, sizeof name, format, n);
  return name;
}

unsigned play(const std::string& file) {
  return AudioEngine::getInstance()->playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

void stopAllSounds() { AudioEngine::getInstance()->stopAllEffects(); }

bool randomBit() { return (random::next32() & 1u) != 0; }

// Midpoint x 0 pins the left edge and the change rate (1, 0) leaves the height alone, so 50 %
// shows the left half.
ProgressTimer* addBar(Node* parent, const std::string& fill) {
  ProgressTimer* bar = ProgressTimer::create(Sprite::create(fill));
  bar->setType(ProgressTimer::Type::kBar);
  bar->setMidpoint(Vec2(0, 0.5f));
  bar->setBarChangeRate(Vec2(1, 0));
  bar->setPercentage(0);
  Size size = parent->getContentSize();
  bar->setPosition(size.width / 2, size.height / 2);
  parent->addChild(bar, 1);
  return bar;
}

void spinChecklistIcon(Node* icon, float delay) {
  if (delay > 0)
    icon->runAction(Sequence::create(DelayTime::create(delay), RotateBy::create(1.0f, 360)));
  else
    icon->runAction(RotateBy::create(1.0f, 360));
}

}  // namespace injury
