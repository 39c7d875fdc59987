/*
 * Keeps the clock and the default behaviour that concrete actions build on. Starting an action
 * records its target and rewinds it, step turns elapsed time into progress for the virtual update,
 * and stop lets go of the target. The action manager goes through step and isDone, while
 * composites and eases may call update directly.
 */
#include "engine/action.h"

#include <algorithm>

#include "engine/log.h"

namespace engine {
namespace {
template <class T>
T* missing(const char* what) {
  logError("Assert failed: %s", what);
  return nullptr;
}
}  // namespace

Action* Action::clone() const { return missing<Action>("this action cannot be cloned"); }
Action* Action::reverse() const { return missing<Action>("this action has no reverse"); }
bool Action::isDone() const { return true; }

// originalTarget_ outlives stop, so ActionManager::removeAction can still look up the element of
// an action whose target_ is already null.
void Action::startWithTarget(Node* target) {
  originalTarget_ = target;
  target_ = target;
}

void Action::stop() { target_ = nullptr; }
void Action::step(float) {}
void Action::update(float) {}

FiniteTimeAction* FiniteTimeAction::clone() const {
  return missing<FiniteTimeAction>("this action cannot be cloned");
}
FiniteTimeAction* FiniteTimeAction::reverse() const {
  return missing<FiniteTimeAction>("this action has no reverse");
}

ActionInterval* ActionInterval::clone() const {
  return missing<ActionInterval>("this action cannot be cloned");
}
ActionInterval* ActionInterval::reverse() const {
  return missing<ActionInterval>("this action has no reverse");
}

bool ActionInterval::initWithDuration(float duration) {
  duration_ = std::max(duration, 0.0f);
  elapsed_ = 0;
  firstTick_ = true;
  return true;
}

bool ActionInterval::isDone() const { return elapsed_ >= duration_ - kTimeTolerance; }

void ActionInterval::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  elapsed_ = 0;
  firstTick_ = true;
}

void ActionInterval::step(float dt) {
  firstTick_ = false;
  elapsed_ += dt;
  // The last step reports exactly 1 so that every action lands on its end value.
  float progress = 1;
  // With a duration of 2 and 0.5 elapsed, progress is 0.25. A zero duration counts as done as soon
  // as no negative time has been added, so the division is not reached.
  if (!isDone()) progress = std::clamp(static_cast<float>(elapsed_ / duration_), 0.0f, 1.0f);
  update(progress);
}

float ActionInterval::getOvershoot() const {
  return static_cast<float>(std::max(elapsed_ - duration_, 0.0));
}

ActionInstant* ActionInstant::clone() const {
  return missing<ActionInstant>("this action cannot be cloned");
}
ActionInstant* ActionInstant::reverse() const {
  return missing<ActionInstant>("this action has no reverse");
}

void ActionInstant::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  done_ = false;
}

// Marks itself done before update, so an override that does not call the base still finishes.
void ActionInstant::step(float) {
  done_ = true;
  update(1);
}

// Composites call update without step, so done_ has to be set here as well.
void ActionInstant::update(float) { done_ = true; }

}  // namespace engine
