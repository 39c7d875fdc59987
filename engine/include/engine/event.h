#pragma once
#include <vector>

#include "engine/ref.h"

namespace engine {

class Node;
class Touch;

class Event : public Ref {
 public:
  enum class Type { kTouch, kKeyboard, kCustom };
  Type getType() const { return type_; }
  // Later listeners do not see the event.
  void stopPropagation() { stopped_ = true; }
  bool isStopped() const { return stopped_; }
  // The node of the listener being called (scene-graph listeners), else null.
  Node* getCurrentTarget() const { return currentTarget_; }
  void setCurrentTarget(Node* node) { currentTarget_ = node; }

 protected:
  explicit Event(Type type) : type_(type) {}
  Type type_;
  bool stopped_ = false;
  Node* currentTarget_ = nullptr;
};

class EventTouch : public Event {
 public:
  enum class EventCode { kBegan, kMoved, kEnded, kCancelled };
  EventTouch() : Event(Type::kTouch) {}
  EventCode getEventCode() const { return code_; }
  void setEventCode(EventCode code) { code_ = code; }
  const std::vector<Touch*>& getTouches() const { return touches_; }
  void setTouches(const std::vector<Touch*>& touches) { touches_ = touches; }
  // Exchanges the touch list with `touches`: a caller lends a buffer it keeps for reuse.
  void swapTouches(std::vector<Touch*>& touches) { touches_.swap(touches); }

 private:
  EventCode code_ = EventCode::kBegan;
  std::vector<Touch*> touches_;
};

// Key codes as the platform numbers them. The Android back key arrives as kBack (6).
enum class KeyCode : int {
  kNone = 0,
  kPause = 1,
  kScrollLock = 2,
  kPrint = 3,
  kSysReq = 4,
  kBreak = 5,
  kBack = 6,
  kEscape = 6,
  kBackspace = 7,
  kTab = 8,
  kEnter = 35,
  kMenu = 15,
};

class EventKeyboard : public Event {
 public:
  EventKeyboard(KeyCode key, bool pressed) : Event(Type::kKeyboard), key_(key), pressed_(pressed) {}
  KeyCode getKeyCode() const { return key_; }
  bool isPressed() const { return pressed_; }

 private:
  KeyCode key_;
  bool pressed_;
};

}  // namespace engine
