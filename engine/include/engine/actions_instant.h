#pragma once
// Actions that take no time. Each does its work in update(1) during its single step; inside a
// sequence that is when the sequence reaches it.
#include <functional>

#include "engine/action.h"
#include "engine/types.h"

namespace engine {

class Show : public ActionInstant {
 public:
  static Show* create();
  bool init() { return true; }
  Show* clone() const override;
  ActionInstant* reverse() const override;  // Hide
  void update(float progress) override;
};

class Hide : public ActionInstant {
 public:
  static Hide* create();
  bool init() { return true; }
  Hide* clone() const override;
  ActionInstant* reverse() const override;  // Show
  void update(float progress) override;
};

class ToggleVisibility : public ActionInstant {
 public:
  static ToggleVisibility* create();
  bool init() { return true; }
  ToggleVisibility* clone() const override;
  ToggleVisibility* reverse() const override;
  void update(float progress) override;
};

// Sets the target's position.
class Place : public ActionInstant {
 public:
  static Place* create(const Vec2& position);
  bool init(const Vec2& position);
  Place* clone() const override;
  Place* reverse() const override;
  void update(float progress) override;

 private:
  Vec2 position_;
};

class CallFunc : public ActionInstant {
 public:
  static CallFunc* create(const std::function<void()>& function);
  bool init(const std::function<void()>& function);
  CallFunc* clone() const override;
  CallFunc* reverse() const override;  // a copy: calling back has no direction
  void update(float progress) override;

 private:
  std::function<void()> function_;
};

// Calls back with the target node.
class CallFuncN : public ActionInstant {
 public:
  static CallFuncN* create(const std::function<void(Node*)>& function);
  bool init(const std::function<void(Node*)>& function);
  CallFuncN* clone() const override;
  CallFuncN* reverse() const override;
  void update(float progress) override;

 private:
  std::function<void(Node*)> function_;
};

// Removes the target from its parent. Safe as the last step of a sequence running on the very
// node it removes: the action manager keeps the node alive until the step is over.
class RemoveSelf : public ActionInstant {
 public:
  static RemoveSelf* create(bool cleanup = true);
  bool init(bool cleanup);
  RemoveSelf* clone() const override;
  RemoveSelf* reverse() const override;
  void update(float progress) override;

 private:
  bool cleanup_ = true;
};

}  // namespace engine
