#include "engine/action_manager.h"

#include <algorithm>

#include "engine/action.h"
#include "engine/log.h"
#include "engine/node.h"

namespace engine {

struct ActionManager::Slot {
  RefPtr<Action> action;  // null once removed
  uint64_t frame = 0;     // the update it was added in; that update skips it
};

struct ActionManager::Element {
  RefPtr<Node> target;
  std::vector<Slot> actions;
  std::size_t index = 0;  // position in elements_
  bool paused = false;
  bool dirty = false;
};

// Defers tidying while a call may be inside a walk of the lists; the outermost one tidies.
class ActionManager::Batch {
 public:
  explicit Batch(ActionManager& manager) : manager_(manager) { ++manager_.locks_; }
  ~Batch() {
    if (--manager_.locks_ == 0) manager_.collect();
  }
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;

 private:
  ActionManager& manager_;
};

namespace {
// The room for actions a retired element keeps for its next target: enough for what a target
// usually runs at once, so reusing it allocates nothing.
constexpr std::size_t kSpareActionSlots = 16;

bool validTag(int tag) {
  if (tag != Action::kInvalidTag) return true;
  logError("Assert failed: invalid action tag");
  return false;
}
}  // namespace

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
  // Dying nodes and actions may call back; they find nothing and change nothing.
  ++locks_;
  byTarget_.clear();
  dirty_.clear();
  auto elements = std::move(elements_);
  elements.clear();
  spare_.clear();
}

ActionManager::Element* ActionManager::find(const Node* target) const {
  auto it = byTarget_.find(target);
  return it == byTarget_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
  if (!action || !target) {
    logError("Assert failed: addAction needs an action and a target");
    return;
  }
  Batch batch(*this);
  Element* element = find(target);
  if (!element) {
    std::unique_ptr<Element> fresh;
    if (spare_.empty()) {
      fresh = std::make_unique<Element>();
    } else {
      fresh = std::move(spare_.back());
      spare_.pop_back();
    }
    fresh->target.reset(target);
    fresh->paused = paused;
    fresh->dirty = false;
    fresh->index = elements_.size();
    element = fresh.get();
    elements_.push_back(std::move(fresh));
    byTarget_.emplace(target, element);
  } else {
    for (const Slot& s : element->actions) {
      if (s.action.get() == action) {
        logError("Assert failed: action already running on this target");
        return;
      }
    }
  }
  element->actions.push_back({RefPtr<Action>(action), frame_});
  RefPtr<Action> keep(action);  // its own start may remove it
  action->startWithTarget(target);
}

void ActionManager::discard(Element& element, std::size_t index) {
  element.actions[index].action.reset();
  if (!element.dirty) {
    element.dirty = true;
    dirty_.push_back(&element);
  }
}

void ActionManager::removeAllActions() {
  Batch batch(*this);
  for (std::size_t i = 0; i < elements_.size(); ++i) {
    Element* element = elements_[i].get();
    if (!element) continue;
    for (std::size_t j = 0; j < element->actions.size(); ++j) {
      if (element->actions[j].action) discard(*element, j);
    }
  }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  Element* element = find(target);
  if (!element) return;
  Batch batch(*this);
  for (std::size_t j = 0; j < element->actions.size(); ++j) {
    if (element->actions[j].action) discard(*element, j);
  }
}

void ActionManager::removeAction(Action* action) {
  if (!action) return;
  Element* element = find(action->getOriginalTarget());
  if (!element) return;
  Batch batch(*this);
  for (std::size_t j = 0; j < element->actions.size(); ++j) {
    if (element->actions[j].action.get() == action) {
      discard(*element, j);
      return;
    }
  }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
  if (!validTag(tag)) return;
  Element* element = find(target);
  if (!element) return;
  Batch batch(*this);
  for (std::size_t j = 0; j < element->actions.size(); ++j) {
    const RefPtr<Action>& a = element->actions[j].action;
    if (a && a->getTag() == tag) {
      discard(*element, j);
      return;
    }
  }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
  if (!validTag(tag)) return;
  Element* element = find(target);
  if (!element) return;
  Batch batch(*this);
  for (std::size_t j = 0; j < element->actions.size(); ++j) {
    const RefPtr<Action>& a = element->actions[j].action;
    if (a && a->getTag() == tag) discard(*element, j);
  }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  if (!validTag(tag)) return nullptr;
  const Element* element = find(target);
  if (!element) return nullptr;
  for (const Slot& s : element->actions) {
    if (s.action && s.action->getTag() == tag) return s.action.get();
  }
  return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
  const Element* element = find(target);
  if (!element) return 0;
  return static_cast<std::size_t>(std::count_if(element->actions.begin(), element->actions.end(),
                                                [](const Slot& s) { return bool(s.action); }));
}

std::size_t ActionManager::getNumberOfRunningActions() const {
  std::size_t count = 0;
  for (const auto& element : elements_) {
    if (!element) continue;
    count += static_cast<std::size_t>(std::count_if(element->actions.begin(), element->actions.end(),
                                                    [](const Slot& s) { return bool(s.action); }));
  }
  return count;
}

void ActionManager::pauseTarget(Node* target) {
  if (Element* element = find(target)) element->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
  if (Element* element = find(target)) element->paused = false;
}

bool ActionManager::isTargetPaused(Node* target) const {
  const Element* element = find(target);
  return element && element->paused;
}

void ActionManager::update(float dt) {
  if (gaps_ > 0 && locks_ == 0) closeGaps();
  Batch batch(*this);
  ++frame_;
  // Indexes, not iterators: callbacks may append targets and actions. Nothing is erased
  // while the batch is open, so an index keeps meaning the same slot.
  for (std::size_t i = 0; i < elements_.size(); ++i) {
    Element* element = elements_[i].get();
    if (!element) continue;
    for (std::size_t j = 0; j < element->actions.size() && !element->paused; ++j) {
      Action* action = element->actions[j].action.get();
      if (!action || element->actions[j].frame == frame_) continue;
      RefPtr<Action> keep(action);  // a callback may remove it mid-step
      action->step(dt);
      if (element->actions[j].action.get() != action || !action->isDone()) continue;
      action->stop();
      if (element->actions[j].action.get() == action) discard(*element, j);
    }
  }
}

void ActionManager::collect() {
  ++locks_;
  while (!dirty_.empty()) {
    Element* element = dirty_.back();
    dirty_.pop_back();
    if (!element->dirty) continue;
    element->dirty = false;
    std::erase_if(element->actions, [](const Slot& s) { return !s.action; });
    if (element->actions.empty()) retire(*element);
  }
  --locks_;
}

void ActionManager::retire(Element& element) {
  byTarget_.erase(element.target.get());
  RefPtr<Node> target = std::move(element.target);
  element.paused = false;
  // A target that held many actions at once would hand its room on to whichever target takes
  // the element next; kept, every spare element would grow to the most any target ever held.
  if (element.actions.capacity() > kSpareActionSlots) std::vector<Slot>().swap(element.actions);
  spare_.push_back(std::move(elements_[element.index]));
  ++gaps_;
  // Last: the node may die here, and what it calls back lands in dirty_ for this collect.
  target.reset();
}

void ActionManager::closeGaps() {
  std::size_t out = 0;
  for (std::size_t i = 0; i < elements_.size(); ++i) {
    if (!elements_[i]) continue;
    elements_[i]->index = out;
    if (out != i) elements_[out] = std::move(elements_[i]);
    ++out;
  }
  elements_.resize(out);
  gaps_ = 0;
}

}  // namespace engine
