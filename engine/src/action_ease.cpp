/*
 * Bends the timing of a wrapped action: the curve functions map linear progress to eased progress,
 * and ActionEase hands the result to the inner action. The wrapper takes its duration from the
 * inner action and forwards start and stop, so the inner action is driven through update and not
 * through its own step. The curves answer 0 and 1 exactly, but the back and elastic ones leave
 * that range in between, so an inner action must cope with progress below 0 or above 1. Cloning or
 * reversing wraps a clone or reverse of the inner action in a new ease.
 */
#include "engine/action_ease.h"

#include <cmath>

#include "engine/log.h"

namespace engine {
namespace ease {
namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
// The formulas round near the ends; 0 and 1 are answered exactly instead.
bool atEnd(float t) { return t == 0 || t == 1; }
}  // namespace

float in(float t, float rate) { return atEnd(t) ? t : std::pow(t, rate); }
float out(float t, float rate) { return atEnd(t) ? t : std::pow(t, 1 / rate); }

// Joins two mirrored halves at 0.5. With rate 2, t = 0.25 doubles to 0.5 and gives 0.5 * 0.25 =
// 0.125, while t = 0.75 gives 1 - 0.125 = 0.875.
float inOut(float t, float rate) {
  if (atEnd(t)) return t;
  t *= 2;
  if (t < 1) return 0.5f * std::pow(t, rate);
  return 1 - 0.5f * std::pow(2 - t, rate);
}

float sineIn(float t) { return atEnd(t) ? t : 1 - std::cos(t * kPi / 2); }
float sineOut(float t) { return atEnd(t) ? t : std::sin(t * kPi / 2); }
float sineInOut(float t) { return atEnd(t) ? t : -0.5f * (std::cos(kPi * t) - 1); }

float backIn(float t) {
  if (atEnd(t)) return t;
  const float s = kBackOvershoot;
  // The cubic dips below 0 before it climbs: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about
  // -0.088. backOut mirrors this and peaks above 1.
  return t * t * ((s + 1) * t - s);
}

float backOut(float t) {
  if (atEnd(t)) return t;
  const float s = kBackOvershoot;
  t -= 1;
  return t * t * ((s + 1) * t + s) + 1;
}

float backInOut(float t) {
  if (atEnd(t)) return t;
  const float s = kBackInOutOvershoot;
  t *= 2;
  if (t < 1) return t * t * ((s + 1) * t - s) / 2;
  t -= 2;
  return t * t * ((s + 1) * t + s) / 2 + 1;
}

float bounceOut(float t) {
  if (atEnd(t)) return t;
  // Four parabolic arcs of 7.5625 t^2, each lower than the last, touching 1 at the end.
  constexpr float k = 7.5625f;
  // k is 2.75 squared, so this arc reaches 1 at t = 1 / 2.75. The later arcs shift t to their own
  // lowest point and add its height; the second bottoms out at 0.75 when t = 1.5 / 2.75.
  if (t < 1 / 2.75f) return k * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return k * t * t + 0.984375f;
}

float bounceIn(float t) { return atEnd(t) ? t : 1 - bounceOut(1 - t); }

float bounceInOut(float t) {
  if (atEnd(t)) return t;
  if (t < 0.5f) return (1 - bounceOut(1 - 2 * t)) * 0.5f;
  return bounceOut(2 * t - 1) * 0.5f + 0.5f;
}

float elasticIn(float t, float period) {
  if (atEnd(t)) return t;
  // A quarter period of shift puts the sine at its extreme when the original t nears 1, where the
  // result is -1 * sin(-pi / 2) = 1. Without it the wave would not run into the exact end value.
  float s = period / 4;
  t -= 1;
  return -std::pow(2.0f, 10 * t) * std::sin((t - s) * 2 * kPi / period);
}

float elasticOut(float t, float period) {
  if (atEnd(t)) return t;
  float s = period / 4;
  return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / period) + 1;
}

float elasticInOut(float t, float period) {
  if (atEnd(t)) return t;
  float s = period / 4;
  // Moves the midpoint to 0, where the wave is -1 and both branches meet at 0.5, one swinging
  // around 0 and the other around 1.
  t = t * 2 - 1;
  float wave = std::sin((t - s) * 2 * kPi / period);
  if (t < 0) return -0.5f * std::pow(2.0f, 10 * t) * wave;
  return std::pow(2.0f, -10 * t) * wave * 0.5f + 1;
}
}  // namespace ease

bool ActionEase::initWithAction(ActionInterval* action) {
  if (!action) {
    logError("Assert failed: an ease needs an action");
    return false;
  }
  inner_.reset(action);
  // The duration is read once, here; a later change to the inner action's duration does not reach
  // the wrapper.
  return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}

// The wrapper started the inner action, so it must also stop it; an inner Blink, for example,
// restores visibility in its stop.
void ActionEase::stop() {
  inner_->stop();
  ActionInterval::stop();
}

void ActionEase::update(float progress) { inner_->update(curve(progress)); }

bool EaseRateAction::initWithAction(ActionInterval* action, float rate) {
  rate_ = rate;
  return ActionEase::initWithAction(action);
}

bool EaseElastic::initWithAction(ActionInterval* action, float period) {
  period_ = period;
  return ActionEase::initWithAction(action);
}

// clone and reverse yield null (logged by the inner action) when the inner action has none.

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
  return createAutoreleased<EaseIn>(action, rate);
}
EaseIn* EaseIn::clone() const {
  ActionInterval* a = inner_->clone();
  return a ? create(a, rate_) : nullptr;
}
EaseIn* EaseIn::reverse() const {
  ActionInterval* a = inner_->reverse();
  // Keeps the class and inverts the rate: t^2 becomes t^0.5, the same curve that EaseOut gives for
  // rate 2.
  return a ? create(a, 1 / rate_) : nullptr;
}

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
  return createAutoreleased<EaseOut>(action, rate);
}
EaseOut* EaseOut::clone() const {
  ActionInterval* a = inner_->clone();
  return a ? create(a, rate_) : nullptr;
}
EaseOut* EaseOut::reverse() const {
  ActionInterval* a = inner_->reverse();
  return a ? create(a, 1 / rate_) : nullptr;
}

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
  return createAutoreleased<EaseInOut>(action, rate);
}
EaseInOut* EaseInOut::clone() const {
  ActionInterval* a = inner_->clone();
  return a ? create(a, rate_) : nullptr;
}
EaseInOut* EaseInOut::reverse() const {
  ActionInterval* a = inner_->reverse();
  // The rate stays as it is because this curve is its own mirror image: inOut(t) equals 1 -
  // inOut(1 - t).
  return a ? create(a, rate_) : nullptr;
}

// Writes create, clone and reverse for an ease without parameters. The reverse is returned as
// ActionEase because its class may differ from the one being reversed.
#define HC_DEFINE_EASE(Name, Reverse)                                                     \
  Name* Name::create(ActionInterval* action) { return createAutoreleased<Name>(action); } \
  Name* Name::clone() const {                                                             \
    ActionInterval* a = inner_->clone();                                                  \
    return a ? create(a) : nullptr;                                                       \
  }                                                                                       \
  ActionEase* Name::reverse() const {                                                     \
    ActionInterval* a = inner_->reverse();                                                \
    return a ? Reverse::create(a) : nullptr;                                              \
  }

// The second name is the curve that mirrors the first, as sineOut(t) = 1 - sineIn(1 - t). In and
// Out name each other and InOut names itself, so reversing twice leads back to the same class.
HC_DEFINE_EASE(EaseSineIn, EaseSineOut)
HC_DEFINE_EASE(EaseSineOut, EaseSineIn)
HC_DEFINE_EASE(EaseSineInOut, EaseSineInOut)
HC_DEFINE_EASE(EaseBackIn, EaseBackOut)
HC_DEFINE_EASE(EaseBackOut, EaseBackIn)
HC_DEFINE_EASE(EaseBackInOut, EaseBackInOut)
HC_DEFINE_EASE(EaseBounceIn, EaseBounceOut)
HC_DEFINE_EASE(EaseBounceOut, EaseBounceIn)
HC_DEFINE_EASE(EaseBounceInOut, EaseBounceInOut)
#undef HC_DEFINE_EASE

#define HC_DEFINE_ELASTIC(Name, Reverse)                     \
  Name* Name::create(ActionInterval* action, float period) { \
    return createAutoreleased<Name>(action, period);         \
  }                                                          \
  Name* Name::clone() const {                                \
    ActionInterval* a = inner_->clone();                     \
    return a ? create(a, period_) : nullptr;                 \
  }                                                          \
  EaseElastic* Name::reverse() const {                       \
    ActionInterval* a = inner_->reverse();                   \
    return a ? Reverse::create(a, period_) : nullptr;        \
  }

HC_DEFINE_ELASTIC(EaseElasticIn, EaseElasticOut)
HC_DEFINE_ELASTIC(EaseElasticOut, EaseElasticIn)
HC_DEFINE_ELASTIC(EaseElasticInOut, EaseElasticInOut)
#undef HC_DEFINE_ELASTIC

}  // namespace engine
