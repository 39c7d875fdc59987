#pragma once
// Actions change a node over time. The action manager steps every running action once per
// frame; a finished action gets `stop` and is dropped. Discarding an action (stop-all,
// cleanup, removal of its node) drops it WITHOUT calling `stop`.
#include "engine/ref.h"

namespace engine {

class Node;

class Action : public Ref {
 public:
  static constexpr int kInvalidTag = -1;

  // A fresh copy that has not started. The default logs a failed assertion and yields null.
  virtual Action* clone() const;
  // The reverse action, or null (with a logged failed assertion) when there is none.
  virtual Action* reverse() const;

  virtual bool isDone() const;
  // Sets the target; overrides call the base first.
  virtual void startWithTarget(Node* target);
  // Called when the action completes, not when it is discarded. Clears the target.
  virtual void stop();
  // Advances by dt seconds.
  virtual void step(float dt);
  // Progress 0..1 (eased actions may go beyond).
  virtual void update(float progress);

  Node* getTarget() const { return target_; }
  void setTarget(Node* target) { target_ = target; }
  Node* getOriginalTarget() const { return originalTarget_; }
  void setOriginalTarget(Node* target) { originalTarget_ = target; }
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

 protected:
  Action() = default;
  Node* target_ = nullptr;  // not retained: the action manager keeps the node alive
  Node* originalTarget_ = nullptr;
  int tag_ = kInvalidTag;
};

// An action with a duration in seconds.
class FiniteTimeAction : public Action {
 public:
  FiniteTimeAction* clone() const override;
  FiniteTimeAction* reverse() const override;
  float getDuration() const { return duration_; }
  void setDuration(float duration) { duration_ = duration; }

 protected:
  float duration_ = 0;
};

// Runs for `duration` seconds, calling update with the elapsed fraction. Duration 0 gives one
// update with progress 1. Subclasses override startWithTarget, update, stop, clone, reverse.
//
// Every step adds its dt to the elapsed time, the first step included, so a 1 s action stepped
// in 1/60 s frames makes its last update (progress exactly 1) in the 60th frame.
class ActionInterval : public FiniteTimeAction {
 public:
  ActionInterval* clone() const override;
  ActionInterval* reverse() const override;
  // Negative durations count as 0.
  bool initWithDuration(float duration);
  bool isDone() const override;
  void step(float dt) override;
  void startWithTarget(Node* target) override;
  float getElapsed() const { return static_cast<float>(elapsed_); }
  // Time of the last step beyond the end of the action (kept for the next step of a sequence).
  float getOvershoot() const;

 protected:
  // Frame times summed in float drift by a few ulps; deadlines closer than this count as
  // reached so that frame-aligned ends land on the frame they belong to.
  static constexpr double kTimeTolerance = 1e-5;

  double elapsed_ = 0;  // double: long runs of small frame steps must not drift
  bool firstTick_ = true;
};

// Zero-length action whose effect happens on its one update.
class ActionInstant : public FiniteTimeAction {
 public:
  ActionInstant* clone() const override;
  ActionInstant* reverse() const override;
  bool isDone() const override { return done_; }
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  void update(float progress) override;

 protected:
  bool done_ = false;
};

}  // namespace engine
