/*
 * Implements the timed actions: composites that schedule other actions, and leaf actions that
 * move, scale, turn, fade, tint or blink a node. A leaf captures the node's state in
 * startWithTarget and derives each new value from that capture and the progress, so it must be
 * started before it is updated. Sequence, Spawn and Repeat turn progress back into seconds and
 * drive their children through startWithTarget, update and stop, whereas RepeatForever passes raw
 * time to its child's step. Progress may fall outside 0 to 1 when an ease wraps the action, so
 * composites and leaves extrapolate or clamp as they need.
 */
#include "engine/actions_interval.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/node.h"

namespace engine {
namespace {

// Copies made by clone/reverse; null (already logged by the child) when any child has none.
template <class Make>
std::vector<FiniteTimeAction*> mapChildren(std::size_t count, Make make) {
  std::vector<FiniteTimeAction*> out;
  out.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    FiniteTimeAction* copy = make(i);
    // An empty result means failure to the callers, which compare its size with the child count. A
    // composite without children still copies, since 0 equals 0.
    if (!copy) return {};
    out.push_back(copy);
  }
  return out;
}

// The list form ends at the first null, so {a, null, b} keeps a alone. The vector form passes
// nulls on to init, which rejects them.
std::vector<FiniteTimeAction*> untilNull(std::initializer_list<FiniteTimeAction*> actions) {
  std::vector<FiniteTimeAction*> out;
  for (FiniteTimeAction* a : actions) {
    if (!a) break;
    out.push_back(a);
  }
  return out;
}

// Clamps before the cast, because converting a float outside the range of uint8_t is undefined.
// The cast drops the fraction, so 127.5 becomes 127.
uint8_t channel(float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f)); }

uint8_t lerpChannel(uint8_t from, uint8_t to, float t) {
  if (t == 1) return to;
  return channel(from + (static_cast<float>(to) - from) * t);
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Sequence

Sequence* Sequence::createWithList(std::initializer_list<FiniteTimeAction*> actions) {
  return createWithVector(untilNull(actions));
}

Sequence* Sequence::createWithVector(const std::vector<FiniteTimeAction*>& actions) {
  return createAutoreleased<Sequence>(actions);
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
  return createWithVector({one, two});
}

// Lays the steps end to end on one time line. Durations of 1, 0 and 2 give the spans 0 to 1, 1 to
// 1 and 1 to 3, with a total of 3. The spans are fixed here, so changing a child's duration
// afterwards does not move them.
bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
  steps_.clear();
  steps_.reserve(actions.size());
  double time = 0;
  for (FiniteTimeAction* a : actions) {
    if (!a) {
      logError("Assert failed: a sequence step is null");
      return false;
    }
    double length = std::max(a->getDuration(), 0.0f);
    steps_.push_back({RefPtr<FiniteTimeAction>(a), time, time + length});
    time += length;
  }
  total_ = time;
  current_ = 0;
  currentStarted_ = false;
  return initWithDuration(static_cast<float>(total_));
}

Sequence* Sequence::clone() const {
  auto copies =
      mapChildren(steps_.size(), [&](std::size_t i) { return steps_[i].action->clone(); });
  if (copies.size() != steps_.size()) return nullptr;
  return createWithVector(copies);
}

// Reverses both the order and the steps themselves: a, b, c becomes the reverse of c, then of b,
// then of a. One step without a reverse makes the whole call return null.
Sequence* Sequence::reverse() const {
  std::size_t n = steps_.size();
  auto copies = mapChildren(n, [&](std::size_t i) { return steps_[n - 1 - i].action->reverse(); });
  if (copies.size() != n) return nullptr;
  return createWithVector(copies);
}

// No step is started here. update starts each one when its turn comes, so that a move, for
// example, captures the position its predecessor left behind.
void Sequence::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  current_ = 0;
  currentStarted_ = false;
}

void Sequence::stop() {
  // Steps already passed were stopped by update and later ones were never started, so at most the
  // current step needs stopping. The flag is cleared first so that a nested stop does not stop the
  // step twice.
  if (current_ < steps_.size() && currentStarted_) {
    currentStarted_ = false;
    steps_[current_].action->stop();
  }
  ActionInterval::stop();
}

// Maps progress to seconds, finishes the steps that lie behind, then updates the current one. With
// durations 1, 0 and 2, a progress of 0.5 is time 1.5: the first two steps finish and the third
// gets (1.5 - 1) / 2 = 0.25.
void Sequence::update(float progress) {
  const double time = static_cast<double>(progress) * total_;
  // Move past every step that ends at or before `time`. The last step stays current (and is
  // stopped by our own stop) so that an eased overshoot beyond 1 still reaches it; a step
  // that takes no time is always moved past at once. The walk never goes back: an eased
  // progress that falls behind the current step extrapolates that step instead.
  while (current_ < steps_.size()) {
    const Step& s = steps_[current_];
    bool last = current_ + 1 == steps_.size();
    bool instant = s.end <= s.start;
    if (time < s.end - kTimeTolerance || (last && !instant)) break;
    FiniteTimeAction* action = s.action.get();
    // A long frame can jump over a step completely. It is still started, brought to its end and
    // stopped, so its effect is not lost and the next step starts from the right state.
    if (!currentStarted_) action->startWithTarget(target_);
    // The position advances before the action runs, so a stop called from inside update(1) no
    // longer sees this step as the current one and leaves the stopping to this loop.
    currentStarted_ = false;
    ++current_;
    action->update(1);
    action->stop();
  }
  // Reached when there are no steps, or when the last one takes no time and has been moved past.
  if (current_ == steps_.size()) return;

  const Step& s = steps_[current_];
  // Only an eased progress below 0 stops short of a step that takes no time; it waits.
  if (s.end <= s.start) return;
  if (!currentStarted_) {
    currentStarted_ = true;
    s.action->startWithTarget(target_);
  }
  float local = static_cast<float>((time - s.start) / (s.end - s.start));
  // Snaps to 1 within the tolerance, because leaves such as MoveTo set their exact end value for a
  // progress of exactly 1.
  if (time >= s.end - kTimeTolerance && local < 1) local = 1;
  s.action->update(local);
}

// ---------------------------------------------------------------------------------------
// Spawn

Spawn* Spawn::createWithList(std::initializer_list<FiniteTimeAction*> actions) {
  return createWithVector(untilNull(actions));
}

Spawn* Spawn::createWithVector(const std::vector<FiniteTimeAction*>& actions) {
  return createAutoreleased<Spawn>(actions);
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
  return createWithVector({one, two});
}

// The children run side by side, so the total is the longest duration and not the sum. Each
// duration is kept for update, which works out when that child is due to end.
bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
  parts_.clear();
  parts_.reserve(actions.size());
  total_ = 0;
  for (FiniteTimeAction* a : actions) {
    if (!a) {
      logError("Assert failed: a spawn child is null");
      return false;
    }
    double length = std::max(a->getDuration(), 0.0f);
    parts_.push_back({RefPtr<FiniteTimeAction>(a), length, false});
    total_ = std::max(total_, length);
  }
  return initWithDuration(static_cast<float>(total_));
}

Spawn* Spawn::clone() const {
  auto copies =
      mapChildren(parts_.size(), [&](std::size_t i) { return parts_[i].action->clone(); });
  if (copies.size() != parts_.size()) return nullptr;
  return createWithVector(copies);
}

// A child that ended early must start late when played backwards. With children of 1 and 3
// seconds, the reverse of the shorter one waits 2 seconds first, so both finish together.
Spawn* Spawn::reverse() const {
  auto copies = mapChildren(parts_.size(), [&](std::size_t i) -> FiniteTimeAction* {
    const Part& p = parts_[i];
    FiniteTimeAction* back = p.action->reverse();
    if (!back || p.duration >= total_ - kTimeTolerance) return back;
    return Sequence::create(DelayTime::create(static_cast<float>(total_ - p.duration)), back);
  });
  if (copies.size() != parts_.size()) return nullptr;
  return createWithVector(copies);
}

// All children start at once and therefore capture the target's state before any of them has
// changed it in update.
void Spawn::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  for (Part& p : parts_) {
    p.running = true;
    p.action->startWithTarget(target);
  }
}

void Spawn::stop() {
  for (Part& p : parts_) {
    // Shorter children were already stopped by update when they ended; the flag keeps them from
    // being stopped again.
    if (!p.running) continue;
    p.running = false;
    p.action->stop();
  }
  ActionInterval::stop();
}

void Spawn::update(float progress) {
  const double time = static_cast<double>(progress) * total_;
  for (Part& p : parts_) {
    if (!p.running) continue;
    // The longest children stay running to the end (an eased overshoot may still move them);
    // the others finish on their own schedule.
    bool shorter = p.duration <= 0 || p.duration < total_ - kTimeTolerance;
    bool ended = time >= p.duration - kTimeTolerance;
    // A child without duration counts as shorter even when the total is 0 too. Otherwise a spawn
    // made up of instant actions would skip them all below and never run them.
    if (shorter && ended) {
      p.running = false;
      p.action->update(1);
      p.action->stop();
      continue;
    }
    if (p.duration <= 0) continue;  // an eased progress below 0: not reached yet
    // With a total of 3 seconds and a progress of 0.5, time is 1.5: a child of 1 second has just
    // been finished above, and one of 3 seconds gets 0.5.
    float local = static_cast<float>(time / p.duration);
    if (ended && local < 1) local = 1;
    p.action->update(local);
  }
}

// ---------------------------------------------------------------------------------------
// Repeat

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
  return createAutoreleased<Repeat>(action, times);
}

// The inner duration is read once and multiplied by the number of rounds. Zero rounds are
// accepted: the total is 0 and the inner action is never started.
bool Repeat::init(FiniteTimeAction* action, unsigned times) {
  if (!action) {
    logError("Assert failed: Repeat needs an action");
    return false;
  }
  inner_.reset(action);
  times_ = times;
  innerDuration_ = std::max(action->getDuration(), 0.0f);
  total_ = innerDuration_ * times;
  return initWithDuration(static_cast<float>(total_));
}

Repeat* Repeat::clone() const {
  FiniteTimeAction* copy = inner_->clone();
  return copy ? create(copy, times_) : nullptr;
}

Repeat* Repeat::reverse() const {
  FiniteTimeAction* back = inner_->reverse();
  return back ? create(back, times_) : nullptr;
}

// Unlike a sequence, this starts its first round right away; update starts the rounds after it.
void Repeat::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  round_ = 0;
  innerRunning_ = times_ > 0;
  if (innerRunning_) inner_->startWithTarget(target);
}

void Repeat::stop() {
  if (innerRunning_) {
    innerRunning_ = false;
    inner_->stop();
  }
  ActionInterval::stop();
}

// With an inner duration of 1 and 3 rounds, a progress of 0.5 is time 1.5: round 0 is finished,
// round 1 is started, and it gets 0.5.
void Repeat::update(float progress) {
  const double time = static_cast<double>(progress) * total_;
  // Cross every boundary behind `time`; the last round stays running until our own stop, as
  // a sequence keeps its last step.
  while (round_ < times_) {
    bool last = round_ + 1 == times_;
    double end = (round_ + 1) * innerDuration_;
    // An inner action that takes no time is exempt from staying on the last round, so all its
    // rounds run within a single update.
    if (time < end - kTimeTolerance || (last && innerDuration_ > 0)) break;
    inner_->update(1);
    innerRunning_ = false;
    inner_->stop();
    ++round_;
    if (round_ < times_) {
      innerRunning_ = true;
      // The fresh start makes the inner action capture the target again, so a repeated MoveBy goes
      // on from where the previous round ended.
      inner_->startWithTarget(target_);
    }
  }
  // Nothing is left to update once all rounds have run or when there were none. The duration test
  // also prevents a division by zero when an eased progress below 0 holds back an instant inner
  // action.
  if (!innerRunning_ || innerDuration_ <= 0) return;
  double start = round_ * innerDuration_;
  float local = static_cast<float>((time - start) / innerDuration_);
  if (time >= start + innerDuration_ - kTimeTolerance && local < 1) local = 1;
  inner_->update(local);
}

// ---------------------------------------------------------------------------------------
// RepeatForever

RepeatForever* RepeatForever::create(ActionInterval* action) {
  return createAutoreleased<RepeatForever>(action);
}

// The inner action must be an ActionInterval because step relies on its overshoot.
bool RepeatForever::init(ActionInterval* action) {
  if (!action) {
    logError("Assert failed: RepeatForever needs an action");
    return false;
  }
  inner_.reset(action);
  return initWithDuration(0);
}

RepeatForever* RepeatForever::clone() const {
  ActionInterval* copy = inner_->clone();
  return copy ? create(copy) : nullptr;
}

RepeatForever* RepeatForever::reverse() const {
  ActionInterval* back = inner_->reverse();
  return back ? create(back) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  innerRunning_ = true;
  inner_->startWithTarget(target);
}

void RepeatForever::stop() {
  if (innerRunning_) {
    innerRunning_ = false;
    inner_->stop();
  }
  ActionInterval::stop();
}

// Lets the inner action keep its own clock and carries surplus time into the next round, so the
// rhythm does not drift with the frame rate. For an inner duration of 0.5 and a dt of 1.2, rounds
// end with 0.7 and then 0.2 left over, and the third round begins at 0.2.
void RepeatForever::step(float dt) {
  firstTick_ = false;
  elapsed_ += dt;
  inner_->step(dt);
  while (inner_->isDone()) {
    // Has to be read before the restart, which sets the inner elapsed time back to 0.
    float left = inner_->getOvershoot();
    inner_->stop();
    inner_->startWithTarget(target_);
    // An inner action this short is done again after any step, so the loop would never end. It
    // gets one round per call instead.
    if (inner_->getDuration() <= kTimeTolerance) break;
    inner_->step(left);
  }
}

// ---------------------------------------------------------------------------------------
// DelayTime

DelayTime* DelayTime::create(float duration) { return createAutoreleased<DelayTime>(duration); }
DelayTime* DelayTime::clone() const { return create(duration_); }
// Waiting has no direction, so the reverse is an equal wait. Spawn::reverse uses such delays as
// padding.
DelayTime* DelayTime::reverse() const { return create(duration_); }

// ---------------------------------------------------------------------------------------
// Moves and jumps

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
  return createAutoreleased<MoveBy>(duration, delta);
}

bool MoveBy::init(float duration, const Vec2& delta) {
  delta_ = delta;
  return initWithDuration(duration);
}

MoveBy* MoveBy::clone() const { return create(duration_, delta_); }
MoveBy* MoveBy::reverse() const { return create(duration_, -delta_); }

// target must not be null, as its position is read at once. Starting again captures the current
// position, so a second run adds delta_ on top of the first.
void MoveBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getPosition();
}

void MoveBy::update(float progress) {
  // Works from the captured start and not from the current position, so rounding errors do not add
  // up. From x = 10 with a delta of 100, a progress of 0.25 gives 35. After stop target_ is null
  // and an update does nothing.
  if (target_) target_->setPosition(start_ + delta_ * progress);
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
  return createAutoreleased<MoveTo>(duration, position);
}

bool MoveTo::init(float duration, const Vec2& position) {
  end_ = position;
  return initWithDuration(duration);
}

MoveTo* MoveTo::clone() const { return create(duration_, end_); }

void MoveTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getPosition();
}

void MoveTo::update(float progress) {
  if (!target_) return;
  // start_ + (end_ - start_) can round to a value slightly off end_, so the end is set directly.
  target_->setPosition(progress == 1 ? end_ : start_ + (end_ - start_) * progress);
}

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
  return createAutoreleased<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(float duration, const Vec2& delta, float height, int jumps) {
  delta_ = delta;
  height_ = height;
  jumps_ = jumps;
  return initWithDuration(duration);
}

JumpBy* JumpBy::clone() const { return create(duration_, delta_, height_, jumps_); }
JumpBy* JumpBy::reverse() const { return create(duration_, -delta_, height_, jumps_); }

void JumpBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getPosition();
}

// Adds a parabola per jump to the straight path. 4 * frac * (1 - frac) is 0 at both ends of a jump
// and 1 in its middle: with 2 jumps and a height of 50, t = 0.25 gives frac = 0.5 and a hop of 50,
// and t = 0.125 gives 37.5.
Vec2 JumpBy::positionAt(float t, const Vec2& from, const Vec2& delta) const {
  float frac = std::fmod(t * static_cast<float>(jumps_), 1.0f);
  // fmod keeps the sign of its input, so an eased t below 0 is shifted back into the range 0 to 1;
  // otherwise the hop would turn negative.
  if (frac < 0) frac += 1;
  float hop = height_ * 4 * frac * (1 - frac);
  return from + Vec2(delta.x * t, delta.y * t + hop);
}

void JumpBy::update(float progress) {
  if (target_) target_->setPosition(positionAt(progress, start_, delta_));
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
  return createAutoreleased<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::init(float duration, const Vec2& position, float height, int jumps) {
  end_ = position;
  // The real delta depends on where the target stands, so zero fills in until startWithTarget
  // computes it.
  return JumpBy::init(duration, Vec2::ZERO, height, jumps);
}

JumpTo* JumpTo::clone() const { return create(duration_, end_, height_, jumps_); }

// Replaces the inherited reverse, which would return a JumpBy built from a delta that is not known
// before the start.
JumpTo* JumpTo::reverse() const {
  logError("Assert failed: JumpTo has no reverse");
  return nullptr;
}

void JumpTo::startWithTarget(Node* target) {
  JumpBy::startWithTarget(target);
  // Must follow the base call, which fills start_.
  delta_ = end_ - start_;
}

void JumpTo::update(float progress) {
  if (!target_) return;
  target_->setPosition(progress == 1 ? end_ : positionAt(progress, start_, delta_));
}

// ---------------------------------------------------------------------------------------
// Scale and rotation

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
  return createAutoreleased<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
  endX_ = scaleX;
  endY_ = scaleY;
  return initWithDuration(duration);
}

ScaleTo* ScaleTo::clone() const { return create(duration_, endX_, endY_); }

void ScaleTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  startX_ = target->getScaleX();
  startY_ = target->getScaleY();
}

void ScaleTo::update(float progress) {
  if (!target_) return;
  if (progress == 1) {
    target_->setScaleX(endX_);
    target_->setScaleY(endY_);
    return;
  }
  target_->setScaleX(startX_ + (endX_ - startX_) * progress);
  target_->setScaleY(startY_ + (endY_ - startY_) * progress);
}

ScaleBy* ScaleBy::create(float duration, float factor) { return create(duration, factor, factor); }

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
  return createAutoreleased<ScaleBy>(duration, factorX, factorY);
}

bool ScaleBy::init(float duration, float factorX, float factorY) {
  factorX_ = factorX;
  factorY_ = factorY;
  // The factors serve as temporary end values; startWithTarget replaces them with the scale they
  // lead to.
  return ScaleTo::init(duration, factorX, factorY);
}

ScaleBy* ScaleBy::clone() const { return create(duration_, factorX_, factorY_); }
ScaleBy* ScaleBy::reverse() const { return create(duration_, 1 / factorX_, 1 / factorY_); }

// Turns the factors into an absolute end: a scale of 2 with a factor of 1.5 ends at 3. Another run
// would start from 3 and end at 4.5.
void ScaleBy::startWithTarget(Node* target) {
  ScaleTo::startWithTarget(target);
  endX_ = startX_ * factorX_;
  endY_ = startY_ * factorY_;
}

RotateTo* RotateTo::create(float duration, float degrees) {
  return createAutoreleased<RotateTo>(duration, degrees);
}

bool RotateTo::init(float duration, float degrees) {
  end_ = degrees;
  return initWithDuration(duration);
}

RotateTo* RotateTo::clone() const { return create(duration_, end_); }

void RotateTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // The way round is never longer than half a turn. The start is restated as the same angle
  // seen from the end, so the turn finishes on exactly the angle asked for.
  delta_ = std::fmod(end_ - target->getRotation(), 360.0f);
  // From 350 to 10 the difference is -340, which becomes 20, and the turn runs from -10 to 10.
  // From 10 to 350 it is 340, which becomes -20, and the turn runs from 370 to 350. Exactly half a
  // turn keeps its sign.
  if (delta_ > 180) delta_ -= 360;
  if (delta_ < -180) delta_ += 360;
  start_ = end_ - delta_;
}

void RotateTo::update(float progress) {
  if (target_) target_->setRotation(progress == 1 ? end_ : start_ + delta_ * progress);
}

RotateBy* RotateBy::create(float duration, float degrees) {
  return createAutoreleased<RotateBy>(duration, degrees);
}

bool RotateBy::init(float duration, float degrees) {
  delta_ = degrees;
  return initWithDuration(duration);
}

RotateBy* RotateBy::clone() const { return create(duration_, delta_); }
RotateBy* RotateBy::reverse() const { return create(duration_, -delta_); }

// The angle is not shortened as in RotateTo, so 720 degrees makes two full turns.
void RotateBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getRotation();
}

void RotateBy::update(float progress) {
  if (target_) target_->setRotation(start_ + delta_ * progress);
}

// ---------------------------------------------------------------------------------------
// Opacity and colour

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
  return createAutoreleased<FadeTo>(duration, opacity);
}

bool FadeTo::init(float duration, uint8_t opacity) {
  to_ = opacity;
  return initWithDuration(duration);
}

FadeTo* FadeTo::clone() const { return create(duration_, to_); }

void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  from_ = target->getOpacity();
}

void FadeTo::update(float progress) {
  // lerpChannel clamps, so an ease that overshoots cannot wrap the opacity round: going from 0 to
  // 200, a progress of 1.5 yields 255 and not 300.
  if (target_) target_->setOpacity(lerpChannel(from_, to_, progress));
}

FadeIn* FadeIn::create(float duration) { return createAutoreleased<FadeIn>(duration); }
FadeIn* FadeIn::clone() const { return create(duration_); }
// FadeIn and FadeOut reverse into each other, and FadeTo is the type through which both can be
// returned.
FadeTo* FadeIn::reverse() const { return FadeOut::create(duration_); }

FadeOut* FadeOut::create(float duration) { return createAutoreleased<FadeOut>(duration); }
FadeOut* FadeOut::clone() const { return create(duration_); }
FadeTo* FadeOut::reverse() const { return FadeIn::create(duration_); }

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
  return create(duration, Color3B(red, green, blue));
}

TintTo* TintTo::create(float duration, const Color3B& color) {
  return createAutoreleased<TintTo>(duration, color);
}

bool TintTo::init(float duration, const Color3B& color) {
  to_ = color;
  return initWithDuration(duration);
}

TintTo* TintTo::clone() const { return create(duration_, to_); }

void TintTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  from_ = target->getColor();
}

void TintTo::update(float progress) {
  if (!target_) return;
  target_->setColor(Color3B(lerpChannel(from_.r, to_.r, progress),
                            lerpChannel(from_.g, to_.g, progress),
                            lerpChannel(from_.b, to_.b, progress)));
}

TintBy* TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
  return createAutoreleased<TintBy>(duration, deltaRed, deltaGreen, deltaBlue);
}

bool TintBy::init(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
  deltaR_ = deltaRed;
  deltaG_ = deltaGreen;
  deltaB_ = deltaBlue;
  return initWithDuration(duration);
}

TintBy* TintBy::clone() const { return create(duration_, deltaR_, deltaG_, deltaB_); }

TintBy* TintBy::reverse() const {
  // Negating an int16_t yields an int, hence the casts back.
  return create(duration_, static_cast<int16_t>(-deltaR_), static_cast<int16_t>(-deltaG_),
                static_cast<int16_t>(-deltaB_));
}

void TintBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  from_ = target->getColor();
}

// The deltas may be negative or lead past the range, so each channel is clamped separately: 200
// with a delta of 100 reaches 250 at a progress of 0.5 and stays at 255 from 0.55 on.
void TintBy::update(float progress) {
  if (!target_) return;
  target_->setColor(Color3B(channel(from_.r + deltaR_ * progress),
                            channel(from_.g + deltaG_ * progress),
                            channel(from_.b + deltaB_ * progress)));
}

// ---------------------------------------------------------------------------------------
// Blink

Blink* Blink::create(float duration, int times) {
  return createAutoreleased<Blink>(duration, times);
}

bool Blink::init(float duration, int times) {
  // A negative count becomes 0, for which update returns before it divides by times_ and leaves
  // the visibility alone.
  times_ = std::max(times, 0);
  return initWithDuration(duration);
}

Blink* Blink::clone() const { return create(duration_, times_); }
Blink* Blink::reverse() const { return create(duration_, times_); }

void Blink::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  wasVisible_ = target->isVisible();
}

void Blink::stop() {
  // Restores what startWithTarget saw, since blinking may end in a hidden phase. This must come
  // before the base stop, which clears target_.
  if (target_) target_->setVisible(wasVisible_);
  ActionInterval::stop();
}

void Blink::update(float progress) {
  if (!target_ || times_ == 0) return;
  // Each blink is hidden for its first half and shown for its second.
  float slice = 1.0f / static_cast<float>(times_);
  // With 2 blinks a slice is 0.5: a progress of 0.1 is hidden, 0.3 is shown, and 0.6 falls 0.1
  // into the second slice and is hidden again. A progress of 1 leaves a remainder of 0, which is
  // hidden until stop restores the node.
  float within = std::fmod(progress, slice);
  target_->setVisible(within > slice / 2);
}

}  // namespace engine
