#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/ref.h"

namespace engine {

class Action;
class Node;

// Holds the running actions of every node and steps them once per frame (driven by the
// scheduler at system priority). A node with actions is retained until they end.
class ActionManager : public Ref {
 public:
  ActionManager();
  ~ActionManager() override;

  // Starts at once (startWithTarget); a paused target's actions wait. `paused` applies when
  // the target has no actions yet; otherwise the target keeps its current state. Actions
  // added during update are first stepped in the next frame.
  void addAction(Action* action, Node* target, bool paused);
  void removeAllActions();
  // Discards without stop.
  void removeAllActionsFromTarget(Node* target);
  void removeAction(Action* action);
  void removeActionByTag(int tag, Node* target);
  void removeAllActionsByTag(int tag, Node* target);
  // Top-level actions only.
  Action* getActionByTag(int tag, const Node* target) const;
  std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
  // Over all targets.
  std::size_t getNumberOfRunningActions() const;
  void pauseTarget(Node* target);
  void resumeTarget(Node* target);
  bool isTargetPaused(Node* target) const;

  void update(float dt);

 private:
  struct Slot;
  struct Element;
  class Batch;

  Element* find(const Node* target) const;
  void discard(Element& element, std::size_t index);
  void collect();
  void retire(Element& element);
  void closeGaps();

  // Targets in order of their first action. Removals only empty slots; the lists are
  // tidied once nothing walks them (see Batch), so callbacks may add and remove freely.
  std::vector<std::unique_ptr<Element>> elements_;  // null where a target was retired
  std::unordered_map<const Node*, Element*> byTarget_;
  std::vector<Element*> dirty_;                  // elements with emptied slots
  std::vector<std::unique_ptr<Element>> spare_;  // retired elements keep their capacity
  std::size_t gaps_ = 0;
  uint64_t frame_ = 0;
  int locks_ = 0;
};

}  // namespace engine
