#pragma once
// A game-style custom action that records what the engine calls on it, for the action tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/action_manager.h"
#include "engine/node.h"
#include "engine/ref.h"

namespace engine::test {

// Shared by several probes so that tests can check the order of calls across actions.
using Journal = std::vector<std::string>;

class Probe : public ActionInterval {
 public:
  static Probe* create(float duration, Journal* journal = nullptr, const std::string& name = "") {
    return createAutoreleased<Probe>(duration, journal, name);
  }
  bool init(float duration, Journal* journal, const std::string& name) {
    journal_ = journal;
    name_ = name;
    return initWithDuration(duration);
  }
  ~Probe() override {
    if (deaths_) ++*deaths_;
  }

  void startWithTarget(Node* target) override {
    ActionInterval::startWithTarget(target);
    ++starts;
    note("start");
  }
  void update(float progress) override {
    updates.push_back(progress);
    note("update " + std::to_string(progress).substr(0, 4));
  }
  void stop() override {
    ++stops;
    note("stop");
    ActionInterval::stop();
  }
  Probe* clone() const override { return create(duration_, journal_, name_ + "'"); }

  void countDeathsIn(int* deaths) { deaths_ = deaths; }

  int starts = 0;
  int stops = 0;
  std::vector<float> updates;

 private:
  void note(const std::string& what) {
    if (journal_) journal_->push_back(name_ + " " + what);
  }
  Journal* journal_ = nullptr;
  std::string name_;
  int* deaths_ = nullptr;
};

// A private action manager stepped by hand, and one node to act on.
class ManualActions : public ::testing::Test {
 protected:
  void TearDown() override { releasepool::drain(); }

  void run(Action* action) { manager->addAction(action, node.get(), false); }
  void advance(float dt) { manager->update(dt); }
  void frames(int count, float dt = 1.0f / 60) {
    for (int i = 0; i < count; ++i) manager->update(dt);
  }
  std::size_t running() const { return manager->getNumberOfRunningActionsInTarget(node.get()); }

  RefPtr<ActionManager> manager = adopt(new ActionManager);
  RefPtr<Node> node = Node::create();
};

}  // namespace engine::test
