#pragma once
// Actions that take time: combinators (Sequence, Spawn, Repeat, RepeatForever) and the
// property changers (move, jump, scale, rotate, fade, tint, delay, blink).
//
// Combinators hold their children as given: they never copy them, so a game action placed in
// a sequence sees its own startWithTarget, update and stop calls. Only clone() and reverse()
// of a combinator copy its children.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/action.h"
#include "engine/types.h"

namespace engine {

// Runs its steps one after another. A step it moves past is started if it was not yet,
// updated to 1 and stopped, so one large delta runs every step it covers exactly once, in
// order, and carries the unused time into the next. Discarding the sequence leaves its
// current step unstopped.
class Sequence : public ActionInterval {
 public:
  // Sequence::create(a, b, c) or the classic create(a, b, c, nullptr): a null ends the list.
  template <class... More>
  static Sequence* create(FiniteTimeAction* first, More... more) {
    return createWithList({first, asStep(more)...});
  }
  // Null when an entry is null.
  static Sequence* createWithVector(const std::vector<FiniteTimeAction*>& actions);
  static Sequence* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);

  bool init(const std::vector<FiniteTimeAction*>& actions);
  Sequence* clone() const override;
  // The reversed steps in reverse order; null when a step has no reverse.
  Sequence* reverse() const override;
  void startWithTarget(Node* target) override;
  // Stops the current step unless it was stopped already.
  void stop() override;
  void update(float progress) override;

  std::size_t getStepCount() const { return steps_.size(); }
  FiniteTimeAction* getStep(std::size_t index) const { return steps_[index].action.get(); }

 private:
  struct Step {
    RefPtr<FiniteTimeAction> action;
    double start = 0, end = 0;
  };
  static FiniteTimeAction* asStep(FiniteTimeAction* action) { return action; }
  static Sequence* createWithList(std::initializer_list<FiniteTimeAction*> actions);

  std::vector<Step> steps_;
  double total_ = 0;
  std::size_t current_ = 0;  // first step not yet moved past
  bool currentStarted_ = false;
};

// Runs its children together; it lasts as long as the longest. A shorter child is updated to
// 1 and stopped when its own time is up.
class Spawn : public ActionInterval {
 public:
  // Spawn::create(a, b) or create(a, b, nullptr): a null ends the list.
  template <class... More>
  static Spawn* create(FiniteTimeAction* first, More... more) {
    return createWithList({first, asPart(more)...});
  }
  // Null when an entry is null.
  static Spawn* createWithVector(const std::vector<FiniteTimeAction*>& actions);
  static Spawn* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);

  bool init(const std::vector<FiniteTimeAction*>& actions);
  Spawn* clone() const override;
  // Reversed children; a shorter one waits so that all still end together.
  Spawn* reverse() const override;
  void startWithTarget(Node* target) override;
  // Stops the children that have not been stopped yet.
  void stop() override;
  void update(float progress) override;

 private:
  struct Part {
    RefPtr<FiniteTimeAction> action;
    double duration = 0;
    bool running = false;
  };
  static FiniteTimeAction* asPart(FiniteTimeAction* action) { return action; }
  static Spawn* createWithList(std::initializer_list<FiniteTimeAction*> actions);

  std::vector<Part> parts_;
  double total_ = 0;
};

// Runs the inner action `times` times. At each boundary the inner action is stopped and
// started again (never copied), and the time beyond the boundary goes to the next round.
class Repeat : public ActionInterval {
 public:
  static Repeat* create(FiniteTimeAction* action, unsigned times);
  bool init(FiniteTimeAction* action, unsigned times);
  Repeat* clone() const override;
  Repeat* reverse() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float progress) override;

  FiniteTimeAction* getInnerAction() const { return inner_.get(); }

 private:
  RefPtr<FiniteTimeAction> inner_;
  unsigned times_ = 0;
  unsigned round_ = 0;  // rounds finished
  double innerDuration_ = 0;
  double total_ = 0;
  bool innerRunning_ = false;
};

// Repeats the inner action until it is removed; never done. Each round ends with stop and
// the next one starts again with the time left over. An inner action that takes no time runs
// once per step. Only the action manager's step drives it: inside a sequence or spawn it
// does nothing.
class RepeatForever : public ActionInterval {
 public:
  static RepeatForever* create(ActionInterval* action);
  bool init(ActionInterval* action);
  RepeatForever* clone() const override;
  RepeatForever* reverse() const override;
  bool isDone() const override { return false; }
  void startWithTarget(Node* target) override;
  void stop() override;
  void step(float dt) override;
  void update(float) override {}

  ActionInterval* getInnerAction() const { return inner_.get(); }

 private:
  RefPtr<ActionInterval> inner_;
  bool innerRunning_ = false;
};

// Waits.
class DelayTime : public ActionInterval {
 public:
  static DelayTime* create(float duration);
  bool init(float duration) { return initWithDuration(duration); }
  DelayTime* clone() const override;
  DelayTime* reverse() const override;
  void update(float) override {}
};

// Moves by `delta` from where the target is at the start; ends exactly at start + delta.
class MoveBy : public ActionInterval {
 public:
  static MoveBy* create(float duration, const Vec2& delta);
  bool init(float duration, const Vec2& delta);
  MoveBy* clone() const override;
  MoveBy* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 protected:
  Vec2 delta_;
  Vec2 start_;
};

// Moves to `position`; update(1) sets it exactly. No reverse.
class MoveTo : public ActionInterval {
 public:
  static MoveTo* create(float duration, const Vec2& position);
  bool init(float duration, const Vec2& position);
  MoveTo* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 protected:
  Vec2 end_;
  Vec2 start_;
};

// Moves by `delta` in `jumps` parabolic hops of `height`; ends exactly at start + delta.
class JumpBy : public ActionInterval {
 public:
  static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
  bool init(float duration, const Vec2& delta, float height, int jumps);
  JumpBy* clone() const override;
  JumpBy* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 protected:
  // Position at progress t for a hop from `from` by `delta`.
  Vec2 positionAt(float t, const Vec2& from, const Vec2& delta) const;

  Vec2 delta_;
  Vec2 start_;
  float height_ = 0;
  int jumps_ = 0;
};

// Hops to `position`; update(1) sets it exactly. No reverse.
class JumpTo : public JumpBy {
 public:
  static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
  bool init(float duration, const Vec2& position, float height, int jumps);
  JumpTo* clone() const override;
  JumpTo* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 protected:
  Vec2 end_;
};

// Scales from the target's scale at the start to the given x and y scale. No reverse.
class ScaleTo : public ActionInterval {
 public:
  static ScaleTo* create(float duration, float scale);
  static ScaleTo* create(float duration, float scaleX, float scaleY);
  bool init(float duration, float scaleX, float scaleY);
  ScaleTo* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 protected:
  float endX_ = 1, endY_ = 1;
  float startX_ = 1, startY_ = 1;
};

// Multiplies the target's scale at the start by the given factors.
class ScaleBy : public ScaleTo {
 public:
  static ScaleBy* create(float duration, float factor);
  static ScaleBy* create(float duration, float factorX, float factorY);
  bool init(float duration, float factorX, float factorY);
  ScaleBy* clone() const override;
  ScaleBy* reverse() const override;
  void startWithTarget(Node* target) override;

 protected:
  float factorX_ = 1, factorY_ = 1;
};

// Turns to `degrees` the short way round (at most 180 degrees either way). No reverse.
class RotateTo : public ActionInterval {
 public:
  static RotateTo* create(float duration, float degrees);
  bool init(float duration, float degrees);
  RotateTo* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 protected:
  float end_ = 0;
  float start_ = 0;
  float delta_ = 0;
};

// Turns by `degrees` (clockwise when positive).
class RotateBy : public ActionInterval {
 public:
  static RotateBy* create(float duration, float degrees);
  bool init(float duration, float degrees);
  RotateBy* clone() const override;
  RotateBy* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 protected:
  float delta_ = 0;
  float start_ = 0;
};

// Fades from the target's opacity at the start to `opacity`. No reverse.
class FadeTo : public ActionInterval {
 public:
  static FadeTo* create(float duration, uint8_t opacity);
  bool init(float duration, uint8_t opacity);
  FadeTo* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 protected:
  uint8_t to_ = 255;
  uint8_t from_ = 255;
};

// Fades to 255; the reverse is FadeOut.
class FadeIn : public FadeTo {
 public:
  static FadeIn* create(float duration);
  bool init(float duration) { return FadeTo::init(duration, 255); }
  FadeIn* clone() const override;
  FadeTo* reverse() const override;
};

// Fades to 0; the reverse is FadeIn.
class FadeOut : public FadeTo {
 public:
  static FadeOut* create(float duration);
  bool init(float duration) { return FadeTo::init(duration, 0); }
  FadeOut* clone() const override;
  FadeTo* reverse() const override;
};

// Tints from the target's colour at the start to the given colour. No reverse.
class TintTo : public ActionInterval {
 public:
  static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
  static TintTo* create(float duration, const Color3B& color);
  bool init(float duration, const Color3B& color);
  TintTo* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 protected:
  Color3B to_;
  Color3B from_;
};

// Adds the given amounts to each colour channel (clamped to 0..255).
class TintBy : public ActionInterval {
 public:
  static TintBy* create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
  bool init(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
  TintBy* clone() const override;
  TintBy* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 protected:
  int16_t deltaR_ = 0, deltaG_ = 0, deltaB_ = 0;
  Color3B from_;
};

// Hides and shows the target `times` times; stop restores the visibility it had at start.
class Blink : public ActionInterval {
 public:
  static Blink* create(float duration, int times);
  bool init(float duration, int times);
  Blink* clone() const override;
  Blink* reverse() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float progress) override;

 protected:
  int times_ = 0;
  bool wasVisible_ = true;
};

}  // namespace engine
