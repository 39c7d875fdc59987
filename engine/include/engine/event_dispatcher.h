#pragma once
#include <cstddef>
#include <memory>
#include <unordered_set>
#include <utility>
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
  struct OrderKey {
    int group;  // 0 fixed below 0, 1 scene graph, 2 fixed above 0
    int value;
    std::size_t position;  // in listeners_
  };
  // The buffers of one event, kept so that delivering an event allocates nothing once they
  // have grown.
  struct Scratch {
    std::vector<Touch*> touches, unswallowed, orphans;
    std::vector<OrderKey> keys;
    ListenerList listeners;  // one-by-one touch listeners, or key listeners
    ListenerList allAtOnce;
  };
  // One event being delivered. A handler may dispatch another event, which gets the buffers
  // of the next depth.
  class Delivery {
   public:
    explicit Delivery(EventDispatcher& dispatcher);
    ~Delivery();
    Delivery(const Delivery&) = delete;
    Delivery& operator=(const Delivery&) = delete;
    Scratch& scratch() { return scratch_; }

   private:
    EventDispatcher& dispatcher_;
    Scratch& scratch_;
  };

  void dispatchTouchEvent(EventTouch* event);
  void dispatchKeyboardEvent(EventKeyboard* event);
  // Numbers the running scene's nodes in draw order, once per event; only the ranks of nodes
  // with listeners are kept.
  void rankNodes();
  void rankInDrawOrder(const Node* node, int& next);
  // The draw-order rank of the last rankNodes(), higher drawn later; -1 outside the running
  // scene.
  int rankOf(const Node* node) const;
  // The listeners of one type in delivery order, held for the length of one event.
  void listenersInOrder(EventListener::Type type, Scratch& scratch, ListenerList& ordered);
  Scratch& scratchAt(std::size_t depth);
  void unregister(EventListener* listener);
  void setPausedForTarget(Node* node, bool paused, bool recursive);
  void claim(EventListenerTouchOneByOne* listener, Touch* touch);
  // Drops every claim on these touches (they have ended).
  void forgetClaims(const std::vector<Touch*>& touches);
  // Drops claims on touches that nobody but this dispatcher still holds; `orphans` is scratch.
  void pruneClaims(std::vector<Touch*>& orphans);

  bool enabled_ = true;
  ListenerList listeners_;  // in order of registration
  // Nodes whose listeners are paused although the node may be running (Node::pause).
  std::unordered_set<const Node*> pausedNodes_;
  // Claimed touches stay alive while claimed, so a stale claim never matches a new touch
  // that happens to get the same address.
  std::vector<RefPtr<Touch>> claimedTouches_;
  // The nodes that have scene-graph listeners, sorted by address, with their rank.
  std::vector<std::pair<const Node*, int>> nodeRanks_;
  // Sorted copies of child lists still in arrival order, one range a level of the walk.
  std::vector<Node*> sortStack_;
  std::vector<std::unique_ptr<Scratch>> scratch_;  // by depth of delivery
  std::size_t depth_ = 0;
};

}  // namespace engine
