#pragma once
#include <functional>
#include <vector>

#include "engine/event.h"
#include "engine/ref.h"

namespace engine {

class Node;
class Touch;

class EventListener : public Ref {
 public:
  enum class Type { kTouchOneByOne, kTouchAllAtOnce, kKeyboard };
  Type getType() const { return type_; }
  // A disabled listener receives nothing; a new listener is enabled.
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  // Paused with its node (node not running, or paused).
  bool isPaused() const { return paused_; }
  void setPaused(bool paused) { paused_ = paused; }
  Node* getSceneGraphNode() const { return node_; }
  void setSceneGraphNode(Node* node) { node_ = node; }
  int getFixedPriority() const { return fixedPriority_; }
  void setFixedPriority(int p) { fixedPriority_ = p; }
  bool isRegistered() const { return registered_; }
  void setRegistered(bool r) { registered_ = r; }
  // Whether the callbacks it needs are set.
  virtual bool checkAvailable() const = 0;

 protected:
  explicit EventListener(Type type) : type_(type) {}
  Type type_;
  bool enabled_ = true;
  bool paused_ = true;
  bool registered_ = false;
  Node* node_ = nullptr;  // not retained
  int fixedPriority_ = 0;
};

// One touch at a time: began claims the touch (returns true); moved, ended and cancelled come
// only for claimed touches. With swallowing, a claimed touch reaches no later listener.
class EventListenerTouchOneByOne : public EventListener {
 public:
  static EventListenerTouchOneByOne* create();
  std::function<bool(Touch*, Event*)> onTouchBegan;
  std::function<void(Touch*, Event*)> onTouchMoved;
  std::function<void(Touch*, Event*)> onTouchEnded;
  std::function<void(Touch*, Event*)> onTouchCancelled;
  void setSwallowTouches(bool swallow) { swallow_ = swallow; }
  bool isSwallowTouches() const { return swallow_; }
  bool checkAvailable() const override { return static_cast<bool>(onTouchBegan); }
  // Touches this listener claimed and still holds.
  std::vector<Touch*>& claimedTouches() { return claimed_; }

 private:
  EventListenerTouchOneByOne() : EventListener(Type::kTouchOneByOne) {}
  bool swallow_ = false;
  std::vector<Touch*> claimed_;
};

// Every event with all its touches (each with its previous position).
class EventListenerTouchAllAtOnce : public EventListener {
 public:
  static EventListenerTouchAllAtOnce* create();
  std::function<void(const std::vector<Touch*>&, Event*)> onTouchesBegan;
  std::function<void(const std::vector<Touch*>&, Event*)> onTouchesMoved;
  std::function<void(const std::vector<Touch*>&, Event*)> onTouchesEnded;
  std::function<void(const std::vector<Touch*>&, Event*)> onTouchesCancelled;
  bool checkAvailable() const override {
    return onTouchesBegan || onTouchesMoved || onTouchesEnded || onTouchesCancelled;
  }

 private:
  EventListenerTouchAllAtOnce() : EventListener(Type::kTouchAllAtOnce) {}
};

class EventListenerKeyboard : public EventListener {
 public:
  static EventListenerKeyboard* create();
  std::function<void(KeyCode, Event*)> onKeyPressed;
  std::function<void(KeyCode, Event*)> onKeyReleased;
  bool checkAvailable() const override { return onKeyPressed || onKeyReleased; }

 private:
  EventListenerKeyboard() : EventListener(Type::kKeyboard) {}
};

}  // namespace engine
