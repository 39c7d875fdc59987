#pragma once
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/event_listener.h"
#include "engine/ref.h"
#include "engine/touch.h"

namespace engine {

class Event;
class EventKeyboard;
class EventTouch;
class Node;
class Touch;

// Delivers touch and key events to listeners: fixed priorities below 0 first, then
// scene-graph listeners from the top-most node down, then fixed priorities above 0.
class EventDispatcher : public Ref {
 public:
  EventDispatcher();
  ~EventDispatcher() override;

  // The listener is retained and follows the node: paused while the node is not running or
  // paused, removed when the node is cleaned up.
  void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
  // priority must not be 0.
  void addEventListenerWithFixedPriority(EventListener* listener, int priority);
  void removeEventListener(EventListener* listener);
  void removeEventListenersForTarget(Node* node, bool recursive = false);
  void removeAllEventListeners();
  void pauseEventListenersForTarget(Node* node, bool recursive = false);
  void resumeEventListenersForTarget(Node* node, bool recursive = false);

  // The whole dispatcher: while off, every event is dropped.
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }

  // Listeners added while an event is being delivered start with the next event; removed
  // ones get nothing more.
  void dispatchEvent(Event* event);

 private:
  using ListenerList = std::vector<RefPtr<EventListener>>;

  void dispatchTouchEvent(EventTouch* event);
  void dispatchKeyboardEvent(EventKeyboard* event);
  // Numbers the running scene's nodes in draw order, once per event.
  void rankNodes();
  // The listeners of one type in delivery order, held for the length of one event. Uses the
  // ranks of the last rankNodes().
  ListenerList listenersInOrder(EventListener::Type type);
  void unregister(EventListener* listener);
  void setPausedForTarget(Node* node, bool paused, bool recursive);
  void claim(EventListenerTouchOneByOne* listener, Touch* touch);
  // Drops every claim on these touches (they have ended).
  void forgetClaims(const std::vector<Touch*>& touches);
  // Drops claims on touches that nobody but this dispatcher still holds.
  void pruneClaims();

  bool enabled_ = true;
  ListenerList listeners_;  // in order of registration
  // Nodes whose listeners are paused although the node may be running (Node::pause).
  std::unordered_set<const Node*> pausedNodes_;
  // Claimed touches stay alive while claimed, so a stale claim never matches a new touch
  // that happens to get the same address.
  std::vector<RefPtr<Touch>> claimedTouches_;
  // Draw-order rank of each node of the running scene, higher drawn later.
  std::unordered_map<const Node*, int> nodeRanks_;
};

}  // namespace engine
