/*
 * Keeps one list of registered listeners and delivers touch and keyboard events to them in an
 * order worked out afresh for each event. A dispatch takes a set of working lists for its nesting
 * depth, ranks the nodes that have listeners by walking the running scene in draw order, then
 * sorts the listeners of the wanted type into a list of its own. Handlers run from that list, so
 * they may add or remove listeners, or dispatch further events, while it is being walked. Touches
 * claimed by one-by-one listeners are remembered between events, both in the listener and in the
 * dispatcher, until they end, are cancelled or are found abandoned.
 */
#include "engine/event_dispatcher.h"

#include <algorithm>
#include <memory>

#include "engine/director.h"
#include "engine/event.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/scene.h"

namespace engine {
namespace {

// Local z decides first and arrival breaks ties: z 0 with arrival 9 comes before z 1 with arrival
// 2.
bool drawnBefore(const Node* a, const Node* b) {
  if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
  return a->getOrderOfArrival() < b->getOrderOfArrival();
}

// Asked again right before each delivery, because an earlier handler in the same dispatch may have
// removed, disabled or paused the listener that is still in the ordered list.
bool canReceive(const EventListener* listener) {
  return listener->isRegistered() && listener->isEnabled() && !listener->isPaused();
}

void eraseTouch(std::vector<Touch*>& touches, const Touch* touch) {
  touches.erase(std::remove(touches.begin(), touches.end(), touch), touches.end());
}

}  // namespace

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
  if (!listener || !node) {
    logError("EventDispatcher: scene-graph listener needs a listener and a node");
    return;
  }
  // Refusing a registered listener keeps it from standing in the list twice, which would deliver
  // each event to it twice.
  if (listener->isRegistered() || !listener->checkAvailable()) {
    logError("EventDispatcher: listener already registered or without callbacks");
    return;
  }
  listener->setSceneGraphNode(node);
  listener->setFixedPriority(0);
  // A listener added to a node that is not running, or that was paused earlier, starts out paused
  // and receives nothing until it is resumed.
  listener->setPaused(!node->isRunning() || pausedNodes_.count(node) != 0);
  listener->setRegistered(true);
  listeners_.emplace_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
  // Zero is refused because it is the value stored for scene-graph listeners.
  if (!listener || priority == 0) {
    logError("EventDispatcher: fixed priority listener needs a listener and a priority other than 0");
    return;
  }
  if (listener->isRegistered() || !listener->checkAvailable()) {
    logError("EventDispatcher: listener already registered or without callbacks");
    return;
  }
  // A null node is what marks the listener as fixed priority when the order is built. Pausing by
  // node never reaches it either, since that matches on a non-null node.
  listener->setSceneGraphNode(nullptr);
  listener->setFixedPriority(priority);
  listener->setPaused(false);
  listener->setRegistered(true);
  listeners_.emplace_back(listener);
}

// Clears the flag that canReceive tests, so a dispatch already under way skips the listener
// although its ordered list still holds it. The listener's claims go too; the dispatcher's own
// reference to those touches stays until they end or are pruned.
void EventDispatcher::unregister(EventListener* listener) {
  listener->setRegistered(false);
  if (listener->getType() == EventListener::Type::kTouchOneByOne)
    static_cast<EventListenerTouchOneByOne*>(listener)->claimedTouches().clear();
}

void EventDispatcher::removeEventListener(EventListener* listener) {
  auto it = std::find(listeners_.begin(), listeners_.end(), listener);
  if (it == listeners_.end()) return;
  // Keep it alive until it is fully out of the list.
  RefPtr<EventListener> keep = *it;
  unregister(listener);
  listeners_.erase(it);
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
  if (!node) return;
  // Forgets the pause mark as well, so a listener added later for this node starts according to
  // whether the node is running.
  pausedNodes_.erase(node);
  ListenerList removed;
  // The partition has to be stable: position in the list stands for order of registration, which
  // breaks ties in listenersInOrder.
  auto keep = std::stable_partition(listeners_.begin(), listeners_.end(), [node](const auto& l) {
    return l->getSceneGraphNode() != node;
  });
  // The removed listeners are moved out and the list is shortened before any of them is
  // unregistered or released, so code that runs on their release finds a consistent list.
  removed.assign(std::make_move_iterator(keep), std::make_move_iterator(listeners_.end()));
  listeners_.erase(keep, listeners_.end());
  for (auto& listener : removed) unregister(listener.get());
  if (recursive) {
    // A copy: a listener released here could, in principle, change the tree.
    std::vector<Node*> children = node->getChildren();
    for (Node* child : children) removeEventListenersForTarget(child, true);
  }
}

void EventDispatcher::removeAllEventListeners() {
  ListenerList all;
  // Swapping first leaves the member list empty before the listeners are released at the end of
  // this function.
  all.swap(listeners_);
  for (auto& listener : all) unregister(listener.get());
  claimedTouches_.clear();
}

// The mark in pausedNodes_ is kept besides the flag on each listener, so that listeners registered
// while the node is paused start paused too.
void EventDispatcher::setPausedForTarget(Node* node, bool paused, bool recursive) {
  if (!node) return;
  if (paused)
    pausedNodes_.insert(node);
  else
    pausedNodes_.erase(node);
  for (auto& listener : listeners_)
    if (listener->getSceneGraphNode() == node) listener->setPaused(paused);
  if (recursive)
    for (Node* child : node->getChildren()) setPausedForTarget(child, paused, true);
}

void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive) {
  setPausedForTarget(node, true, recursive);
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive) {
  setPausedForTarget(node, false, recursive);
}

// Builds a table of the nodes that have listeners, one entry per node, sorted by address for
// binary search. The rank starts at -1 and keeps that value when the walk of the running scene
// does not meet the node. The table is shared by all nesting depths, but it is read only while the
// order is built, before handlers run, so a nested dispatch may overwrite it.
void EventDispatcher::rankNodes() {
  nodeRanks_.clear();
  for (const auto& listener : listeners_)
    if (const Node* node = listener->getSceneGraphNode()) nodeRanks_.push_back({node, -1});
  if (nodeRanks_.empty()) return;
  std::sort(nodeRanks_.begin(), nodeRanks_.end());
  nodeRanks_.erase(std::unique(nodeRanks_.begin(), nodeRanks_.end(),
                               [](const auto& a, const auto& b) { return a.first == b.first; }),
                   nodeRanks_.end());
  int next = 0;
  if (Scene* scene = Director::getInstance()->getRunningScene()) rankInDrawOrder(scene, next);
}

// Numbers nodes in the order they are drawn, so a higher rank lies further on top. A node P with
// children A (z -1) and B (z 0) gives A 0, P 1 and B 2.
void EventDispatcher::rankInDrawOrder(const Node* node, int& next) {
  // Children with negative z, the node, then the rest. getChildren may still be in arrival
  // order until the next draw; then a sorted copy goes on the shared stack, as the tree itself
  // is not touched here.
  const std::vector<Node*>& children = node->getChildren();
  const bool sorted = std::is_sorted(children.begin(), children.end(), drawnBefore);
  const std::size_t base = sortStack_.size();
  if (!sorted) {
    sortStack_.insert(sortStack_.end(), children.begin(), children.end());
    std::sort(sortStack_.begin() + static_cast<std::ptrdiff_t>(base), sortStack_.end(), drawnBefore);
  }
  // By index: deeper nodes push onto the stack and may move it.
  auto child = [&](std::size_t i) { return sorted ? children[i] : sortStack_[base + i]; };
  const std::size_t count = children.size();
  std::size_t i = 0;
  for (; i < count && child(i)->getLocalZOrder() < 0; ++i) rankInDrawOrder(child(i), next);
  auto it = std::lower_bound(nodeRanks_.begin(), nodeRanks_.end(), node,
                             [](const auto& entry, const Node* n) { return entry.first < n; });
  // Nodes without listeners are not in the table but still use up a number; only the relative
  // order of ranks matters.
  if (it != nodeRanks_.end() && it->first == node) it->second = next;
  ++next;
  for (; i < count; ++i) rankInDrawOrder(child(i), next);
  // Gives back this level's part of the stack, so the caller's children are again the last ones on
  // it.
  sortStack_.resize(base);
}

int EventDispatcher::rankOf(const Node* node) const {
  auto it = std::lower_bound(nodeRanks_.begin(), nodeRanks_.end(), node,
                             [](const auto& entry, const Node* n) { return entry.first < n; });
  return it != nodeRanks_.end() && it->first == node ? it->second : -1;
}

void EventDispatcher::listenersInOrder(EventListener::Type type, Scratch& scratch,
                                       ListenerList& ordered) {
  // Fixed priorities below 0 by priority, then scene-graph listeners top-most first (nodes
  // outside the running scene last), then the other fixed priorities; ties keep the order of
  // registration. The position in the list makes every key unique, so std::sort, which needs
  // no buffer, gives the stable order.
  std::vector<OrderKey>& keys = scratch.keys;
  keys.clear();
  for (std::size_t i = 0; i < listeners_.size(); ++i) {
    const EventListener* listener = listeners_[i].get();
    if (listener->getType() != type) continue;
    OrderKey key{0, 0, i};
    if (const Node* node = listener->getSceneGraphNode()) {
      key.group = 1;
      // Negated so that an ascending sort puts the top-most node first: ranks 5 and 2 become -5
      // and -2. A node outside the scene has rank -1, which becomes 1 and sorts after rank 0.
      key.value = -rankOf(node);
    } else {
      key.group = listener->getFixedPriority() < 0 ? 0 : 2;
      key.value = listener->getFixedPriority();
    }
    keys.push_back(key);
  }
  std::sort(keys.begin(), keys.end(), [](const OrderKey& a, const OrderKey& b) {
    if (a.group != b.group) return a.group < b.group;
    if (a.value != b.value) return a.value < b.value;
    return a.position < b.position;
  });
  ordered.clear();
  // The copies hold references, so a listener removed by a handler stays alive until the dispatch
  // is over.
  for (const OrderKey& key : keys) ordered.push_back(listeners_[key.position]);
}

// The scratch is picked with the depth before it is raised: an outer dispatch uses set 0, and one
// started from its handler uses set 1, leaving the outer lists untouched.
EventDispatcher::Delivery::Delivery(EventDispatcher& dispatcher)
    : dispatcher_(dispatcher), scratch_(dispatcher.scratchAt(dispatcher.depth_)) {
  ++dispatcher_.depth_;
}

EventDispatcher::Delivery::~Delivery() {
  // The lists hold listeners; let go of them now, not at the next event.
  scratch_.listeners.clear();
  scratch_.allAtOnce.clear();
  // Lowered last, so that anything dispatched while the lists release their listeners gets a
  // deeper scratch rather than this one.
  --dispatcher_.depth_;
}

// Each Scratch is allocated separately, so references held by outer deliveries stay valid when a
// deeper dispatch makes the vector grow.
EventDispatcher::Scratch& EventDispatcher::scratchAt(std::size_t depth) {
  while (scratch_.size() <= depth) scratch_.push_back(std::make_unique<Scratch>());
  return *scratch_[depth];
}

void EventDispatcher::dispatchEvent(Event* event) {
  if (!event) return;
  switch (event->getType()) {
    case Event::Type::kTouch:
      // Called even when dispatching is disabled, because claims on ending touches must still be
      // dropped; keyboard events have no such state and are tested here.
      dispatchTouchEvent(static_cast<EventTouch*>(event));
      break;
    case Event::Type::kKeyboard:
      if (enabled_) dispatchKeyboardEvent(static_cast<EventKeyboard*>(event));
      break;
    case Event::Type::kCustom:
      break;
  }
  event->setCurrentTarget(nullptr);
}

// Several listeners may claim one touch when none of the earlier ones swallows it, so the
// dispatcher's reference is added only once.
void EventDispatcher::claim(EventListenerTouchOneByOne* listener, Touch* touch) {
  listener->claimedTouches().push_back(touch);
  if (std::find(claimedTouches_.begin(), claimedTouches_.end(), touch) == claimedTouches_.end())
    claimedTouches_.emplace_back(touch);
}

void EventDispatcher::forgetClaims(const std::vector<Touch*>& touches) {
  for (auto& listener : listeners_) {
    if (listener->getType() != EventListener::Type::kTouchOneByOne) continue;
    auto& claimed = static_cast<EventListenerTouchOneByOne*>(listener.get())->claimedTouches();
    for (Touch* touch : touches) eraseTouch(claimed, touch);
  }
  for (Touch* touch : touches) {
    auto it = std::find(claimedTouches_.begin(), claimedTouches_.end(), touch);
    if (it != claimedTouches_.end()) claimedTouches_.erase(it);
  }
}

// A reference count of 1 means that only claimedTouches_ still holds the touch, so no end or
// cancel can be expected for it. Until then that reference keeps the object alive, so a new touch
// cannot appear at the same address and match an old claim.
void EventDispatcher::pruneClaims(std::vector<Touch*>& orphans) {
  orphans.clear();
  for (auto& touch : claimedTouches_)
    if (touch->getReferenceCount() == 1) orphans.push_back(touch.get());
  if (!orphans.empty()) forgetClaims(orphans);
}

void EventDispatcher::dispatchTouchEvent(EventTouch* event) {
  using Code = EventTouch::EventCode;
  const Code code = event->getEventCode();
  const bool ending = code == Code::kEnded || code == Code::kCancelled;
  Delivery delivery(*this);
  Scratch& scratch = delivery.scratch();

  // The event's touch list may be replaced by a handler; work on a copy.
  std::vector<Touch*>& touches = scratch.touches;
  touches.assign(event->getTouches().begin(), event->getTouches().end());
  if (!enabled_) {
    // Nothing is delivered, but a touch that ends now must not stay claimed.
    if (ending) forgetClaims(touches);
    return;
  }
  pruneClaims(scratch.orphans);

  rankNodes();
  ListenerList& oneByOne = scratch.listeners;
  ListenerList& allAtOnce = scratch.allAtOnce;
  listenersInOrder(EventListener::Type::kTouchOneByOne, scratch, oneByOne);
  listenersInOrder(EventListener::Type::kTouchAllAtOnce, scratch, allAtOnce);
  // Starts as all touches and loses each swallowed one. If touches A and B begin and a one-by-one
  // listener swallows A, the all-at-once listeners receive only B.
  std::vector<Touch*>& unswallowed = scratch.unswallowed;
  unswallowed.assign(touches.begin(), touches.end());
  bool stopped = false;

  for (Touch* touch : touches) {
    if (oneByOne.empty() || stopped) break;
    for (auto& entry : oneByOne) {
      auto* listener = static_cast<EventListenerTouchOneByOne*>(entry.get());
      if (!canReceive(listener)) continue;
      bool claimed = false;
      event->setCurrentTarget(listener->getSceneGraphNode());
      if (code == Code::kBegan) {
        claimed = listener->onTouchBegan && listener->onTouchBegan(touch, event);
        // A listener removed by its own began handler keeps no claim.
        if (claimed && listener->isRegistered()) claim(listener, touch);
      } else {
        auto& held = listener->claimedTouches();
        auto it = std::find(held.begin(), held.end(), touch);
        // After the began phase a one-by-one listener hears only about touches it claimed.
        if (it == held.end()) continue;
        claimed = true;
        // Drop the claim before the call: the handler may remove the listener.
        if (ending) held.erase(it);
        const auto& handler = code == Code::kMoved   ? listener->onTouchMoved
                              : code == Code::kEnded ? listener->onTouchEnded
                                                     : listener->onTouchCancelled;
        if (handler) handler(touch, event);
      }
      // Stopping is tested before swallowing and reaches further: it ends delivery for the
      // remaining touches and for the all-at-once listeners, while swallowing ends it for this
      // touch among the one-by-one listeners only.
      if (event->isStopped()) {
        stopped = true;
        break;
      }
      if (claimed && listener->isSwallowTouches()) {
        eraseTouch(unswallowed, touch);
        break;
      }
    }
  }

  if (!stopped && !unswallowed.empty()) {
    for (auto& entry : allAtOnce) {
      auto* listener = static_cast<EventListenerTouchAllAtOnce*>(entry.get());
      if (!canReceive(listener)) continue;
      const auto& handler = code == Code::kBegan   ? listener->onTouchesBegan
                            : code == Code::kMoved ? listener->onTouchesMoved
                            : code == Code::kEnded ? listener->onTouchesEnded
                                                   : listener->onTouchesCancelled;
      if (!handler) continue;
      event->setCurrentTarget(listener->getSceneGraphNode());
      handler(unswallowed, event);
      if (event->isStopped()) break;
    }
  }

  // Catches claims the loop did not reach, such as those of listeners that were paused or
  // disabled, or that came after a swallow or a stop.
  if (ending) forgetClaims(touches);
}

// Every listener that can receive and has a handler for this direction gets the key, in order,
// until one stops the event; there is no claiming or swallowing as with touches.
void EventDispatcher::dispatchKeyboardEvent(EventKeyboard* event) {
  Delivery delivery(*this);
  Scratch& scratch = delivery.scratch();
  rankNodes();
  ListenerList& keyboard = scratch.listeners;
  listenersInOrder(EventListener::Type::kKeyboard, scratch, keyboard);
  for (auto& entry : keyboard) {
    auto* listener = static_cast<EventListenerKeyboard*>(entry.get());
    if (!canReceive(listener)) continue;
    const auto& handler = event->isPressed() ? listener->onKeyPressed : listener->onKeyReleased;
    if (!handler) continue;
    event->setCurrentTarget(listener->getSceneGraphNode());
    handler(event->getKeyCode(), event);
    if (event->isStopped()) break;
  }
}

}  // namespace engine
