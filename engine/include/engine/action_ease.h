#pragma once
// Easing: an ease wraps an interval action (held, not copied), lasts as long as it, and
// passes it the eased progress. Every curve maps 0 to 0 and 1 to 1 exactly; back and elastic
// curves leave 0..1 in between.
#include "engine/action.h"

namespace engine {

namespace ease {
float in(float t, float rate);   // t^rate
float out(float t, float rate);  // t^(1/rate)
float inOut(float t, float rate);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float backIn(float t);  // overshoot 1.70158
float backOut(float t);
float backInOut(float t);  // overshoot 1.70158 * 1.525
float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);
float elasticIn(float t, float period);
float elasticOut(float t, float period);
float elasticInOut(float t, float period);
}  // namespace ease

class ActionEase : public ActionInterval {
 public:
  bool initWithAction(ActionInterval* action);
  ActionInterval* getInnerAction() const { return inner_.get(); }
  void startWithTarget(Node* target) override;
  // Stops the inner action too.
  void stop() override;
  // inner->update(curve(progress)).
  void update(float progress) override;

 protected:
  virtual float curve(float t) const = 0;

  RefPtr<ActionInterval> inner_;
};

// An ease with a rate (the exponent of the in/out curves).
class EaseRateAction : public ActionEase {
 public:
  bool initWithAction(ActionInterval* action, float rate);
  float getRate() const { return rate_; }
  void setRate(float rate) { rate_ = rate; }

 protected:
  float rate_ = 2;
};

class EaseIn : public EaseRateAction {
 public:
  static EaseIn* create(ActionInterval* action, float rate);
  bool init(ActionInterval* action, float rate) { return initWithAction(action, rate); }
  EaseIn* clone() const override;
  EaseIn* reverse() const override;  // reversed inner action, rate 1/rate

 protected:
  float curve(float t) const override { return ease::in(t, rate_); }
};

class EaseOut : public EaseRateAction {
 public:
  static EaseOut* create(ActionInterval* action, float rate);
  bool init(ActionInterval* action, float rate) { return initWithAction(action, rate); }
  EaseOut* clone() const override;
  EaseOut* reverse() const override;  // reversed inner action, rate 1/rate

 protected:
  float curve(float t) const override { return ease::out(t, rate_); }
};

class EaseInOut : public EaseRateAction {
 public:
  static EaseInOut* create(ActionInterval* action, float rate);
  bool init(ActionInterval* action, float rate) { return initWithAction(action, rate); }
  EaseInOut* clone() const override;
  EaseInOut* reverse() const override;

 protected:
  float curve(float t) const override { return ease::inOut(t, rate_); }
};

// The curves without a parameter. The reverse of an "in" is the matching "out" around the
// reversed inner action and the other way round; an "in-out" stays itself.
#define HC_DECLARE_EASE(Name, Curve)                                     \
  class Name : public ActionEase {                                       \
   public:                                                               \
    static Name* create(ActionInterval* action);                         \
    bool init(ActionInterval* action) { return initWithAction(action); } \
    Name* clone() const override;                                        \
    ActionEase* reverse() const override;                                \
                                                                         \
   protected:                                                            \
    float curve(float t) const override { return ease::Curve(t); }       \
  };

HC_DECLARE_EASE(EaseSineIn, sineIn)
HC_DECLARE_EASE(EaseSineOut, sineOut)
HC_DECLARE_EASE(EaseSineInOut, sineInOut)
HC_DECLARE_EASE(EaseBackIn, backIn)
HC_DECLARE_EASE(EaseBackOut, backOut)
HC_DECLARE_EASE(EaseBackInOut, backInOut)
HC_DECLARE_EASE(EaseBounceIn, bounceIn)
HC_DECLARE_EASE(EaseBounceOut, bounceOut)
HC_DECLARE_EASE(EaseBounceInOut, bounceInOut)
#undef HC_DECLARE_EASE

// Elastic curves; `period` is the length of one wobble as a fraction of the duration.
class EaseElastic : public ActionEase {
 public:
  static constexpr float kDefaultPeriod = 0.3f;
  bool initWithAction(ActionInterval* action, float period);
  float getPeriod() const { return period_; }
  void setPeriod(float period) { period_ = period; }

 protected:
  float period_ = kDefaultPeriod;
};

class EaseElasticIn : public EaseElastic {
 public:
  static EaseElasticIn* create(ActionInterval* action, float period = kDefaultPeriod);
  bool init(ActionInterval* action, float period) { return initWithAction(action, period); }
  EaseElasticIn* clone() const override;
  EaseElastic* reverse() const override;  // EaseElasticOut

 protected:
  float curve(float t) const override { return ease::elasticIn(t, period_); }
};

class EaseElasticOut : public EaseElastic {
 public:
  static EaseElasticOut* create(ActionInterval* action, float period = kDefaultPeriod);
  bool init(ActionInterval* action, float period) { return initWithAction(action, period); }
  EaseElasticOut* clone() const override;
  EaseElastic* reverse() const override;  // EaseElasticIn

 protected:
  float curve(float t) const override { return ease::elasticOut(t, period_); }
};

class EaseElasticInOut : public EaseElastic {
 public:
  static EaseElasticInOut* create(ActionInterval* action, float period = kDefaultPeriod);
  bool init(ActionInterval* action, float period) { return initWithAction(action, period); }
  EaseElasticInOut* clone() const override;
  EaseElastic* reverse() const override;

 protected:
  float curve(float t) const override { return ease::elasticInOut(t, period_); }
};

}  // namespace engine
