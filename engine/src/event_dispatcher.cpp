#include "engine/event_dispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/director.h"
#include "engine/event.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/scene.h"

namespace engine {
namespace {

// Numbers the nodes in the order they are drawn: children with negative z, the node, then
// the rest, siblings by local z and then by order of arrival. getChildren may still be in
// arrival order, so sort a copy instead of touching the tree.
void rankInDrawOrder(const Node* node, std::unordered_map<const Node*, int>& ranks, int& next) {
  std::vector<Node*> children = node->getChildren();
  std::sort(children.begin(), children.end(), [](const Node* a, const Node* b) {
    if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
    return a->getOrderOfArrival() < b->getOrderOfArrival();
  });
  auto it = children.begin();
  for (; it != children.end() && (*it)->getLocalZOrder() < 0; ++it) rankInDrawOrder(*it, ranks, next);
  ranks[node] = next++;
  for (; it != children.end(); ++it) rankInDrawOrder(*it, ranks, next);
}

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
  if (listener->isRegistered() || !listener->checkAvailable()) {
    logError("EventDispatcher: listener already registered or without callbacks");
    return;
  }
  listener->setSceneGraphNode(node);
  listener->setFixedPriority(0);
  listener->setPaused(!node->isRunning() || pausedNodes_.count(node) != 0);
  listener->setRegistered(true);
  listeners_.emplace_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
  if (!listener || priority == 0) {
    logError("EventDispatcher: fixed priority listener needs a listener and a priority other than 0");
    return;
  }
  if (listener->isRegistered() || !listener->checkAvailable()) {
    logError("EventDispatcher: listener already registered or without callbacks");
    return;
  }
  listener->setSceneGraphNode(nullptr);
  listener->setFixedPriority(priority);
  listener->setPaused(false);
  listener->setRegistered(true);
  listeners_.emplace_back(listener);
}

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
  pausedNodes_.erase(node);
  ListenerList removed;
  auto keep = std::stable_partition(listeners_.begin(), listeners_.end(), [node](const auto& l) {
    return l->getSceneGraphNode() != node;
  });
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
  all.swap(listeners_);
  for (auto& listener : all) unregister(listener.get());
  claimedTouches_.clear();
}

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

void EventDispatcher::rankNodes() {
  nodeRanks_.clear();
  bool anyGraphListener = std::any_of(listeners_.begin(), listeners_.end(),
                                      [](const auto& l) { return l->getSceneGraphNode() != nullptr; });
  if (!anyGraphListener) return;
  int next = 0;
  if (Scene* scene = Director::getInstance()->getRunningScene()) rankInDrawOrder(scene, nodeRanks_, next);
}

EventDispatcher::ListenerList EventDispatcher::listenersInOrder(EventListener::Type type) {
  ListenerList below, graph, above;
  for (auto& listener : listeners_) {
    if (listener->getType() != type) continue;
    if (listener->getSceneGraphNode())
      graph.push_back(listener);
    else if (listener->getFixedPriority() < 0)
      below.push_back(listener);
    else
      above.push_back(listener);
  }
  auto byPriority = [](const auto& a, const auto& b) {
    return a->getFixedPriority() < b->getFixedPriority();
  };
  std::stable_sort(below.begin(), below.end(), byPriority);
  std::stable_sort(above.begin(), above.end(), byPriority);

  if (!graph.empty()) {
    // Top-most first; nodes outside the running scene come last, in order of registration.
    // Listeners of one node keep their order of registration.
    auto rankOf = [this](const EventListener* l) {
      auto it = nodeRanks_.find(l->getSceneGraphNode());
      return it == nodeRanks_.end() ? -1 : it->second;
    };
    std::stable_sort(graph.begin(), graph.end(), [&rankOf](const auto& a, const auto& b) {
      return rankOf(a.get()) > rankOf(b.get());
    });
  }

  ListenerList ordered;
  ordered.reserve(below.size() + graph.size() + above.size());
  for (ListenerList* group : {&below, &graph, &above})
    for (auto& listener : *group) ordered.push_back(std::move(listener));
  return ordered;
}

void EventDispatcher::dispatchEvent(Event* event) {
  if (!event) return;
  switch (event->getType()) {
    case Event::Type::kTouch:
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

void EventDispatcher::pruneClaims() {
  std::vector<Touch*> orphans;
  for (auto& touch : claimedTouches_)
    if (touch->getReferenceCount() == 1) orphans.push_back(touch.get());
  if (!orphans.empty()) forgetClaims(orphans);
}

void EventDispatcher::dispatchTouchEvent(EventTouch* event) {
  using Code = EventTouch::EventCode;
  const Code code = event->getEventCode();
  const bool ending = code == Code::kEnded || code == Code::kCancelled;
  // The event's touch list may be replaced by a handler; work on a copy.
  const std::vector<Touch*> touches = event->getTouches();
  if (!enabled_) {
    // Nothing is delivered, but a touch that ends now must not stay claimed.
    if (ending) forgetClaims(touches);
    return;
  }
  pruneClaims();

  rankNodes();
  ListenerList oneByOne = listenersInOrder(EventListener::Type::kTouchOneByOne);
  ListenerList allAtOnce = listenersInOrder(EventListener::Type::kTouchAllAtOnce);
  std::vector<Touch*> unswallowed = touches;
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
        if (it == held.end()) continue;
        claimed = true;
        // Drop the claim before the call: the handler may remove the listener.
        if (ending) held.erase(it);
        const auto& handler = code == Code::kMoved   ? listener->onTouchMoved
                              : code == Code::kEnded ? listener->onTouchEnded
                                                     : listener->onTouchCancelled;
        if (handler) handler(touch, event);
      }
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

  if (ending) forgetClaims(touches);
}

void EventDispatcher::dispatchKeyboardEvent(EventKeyboard* event) {
  rankNodes();
  ListenerList keyboard = listenersInOrder(EventListener::Type::kKeyboard);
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
