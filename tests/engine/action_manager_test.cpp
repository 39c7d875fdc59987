/*
 * Pins down how the action manager steps, finishes and discards actions, which other code relies
 * on when it adds or removes actions from callbacks. Most tests step a private manager by hand and
 * read the calls recorded by probes; the later ones go through the director and its frames. Two
 * rules run through them: an action that completes gets its last update, then a stop, then its
 * release, while a removed one is released without a stop. Reference counts and counted destructor
 * calls show who holds what, so the release pool is often drained first to leave the manager as
 * the last owner.
 */
#include "engine/action_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/action_probe.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "support/heap_in_use.h"
#include "support/world.h"

namespace engine {
namespace {

using test::Journal;
using test::ManualActions;

class ActionManagerTest : public ManualActions {};
using test::Probe;

// Actions are grouped by target: "c" is added before "b" but steps after it, because its node came
// second.
TEST_F(ActionManagerTest, StepsActionsOfATargetInOrderOfAddition) {
  Journal journal;
  RefPtr<Node> other = Node::create();
  run(Probe::create(1, &journal, "a"));
  manager->addAction(Probe::create(1, &journal, "c"), other.get(), false);
  run(Probe::create(1, &journal, "b"));
  // Drops the "start" entries, which are written as soon as an action is added.
  journal.clear();
  advance(0.5f);
  EXPECT_EQ(journal, (Journal{"a update 0.50", "b update 0.50", "c update 0.50"}));
}

TEST_F(ActionManagerTest, CompletionStopsThenReleases) {
  Journal journal;
  int deaths = 0;
  Probe* probe = Probe::create(0.5f, &journal, "p");
  probe->countDeathsIn(&deaths);
  run(probe);
  releasepool::drain();  // only the manager holds it now
  advance(0.25f);
  EXPECT_EQ(deaths, 0);
  // Reaches 0.5 s of 0.5 s. The journal must show the final update at 1.00 before the stop, and
  // the count shows that the manager released the action within the same call.
  advance(0.25f);
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(journal, (Journal{"p start", "p update 0.50", "p update 1.00", "p stop"}));
  EXPECT_EQ(running(), 0u);
}

// Every way of removing actions discards them: released, never stopped.
struct Removal {
  const char* name;
  // Gets the manager, the node and one action; each form uses the arguments it needs. The lambdas
  // capture nothing, so they convert to a plain function pointer.
  void (*remove)(ActionManager&, Node&, Action&);
};

class RemovalTest : public ManualActions, public ::testing::WithParamInterface<Removal> {};

// Runs a plain action and a sequence under the same tag, so that the forms that work by tag match
// both. The two deaths counted are the plain probe and the sequence's inner step, which has to go
// together with its sequence.
TEST_P(RemovalTest, DiscardsWithoutStop) {
  Journal journal;
  int deaths = 0;
  Probe* probe = Probe::create(1, &journal, "top");
  probe->setTag(3);
  probe->countDeathsIn(&deaths);
  Probe* inner = Probe::create(1, &journal, "inner");
  inner->countDeathsIn(&deaths);
  Sequence* sequence = Sequence::create(inner, DelayTime::create(1));
  sequence->setTag(3);
  run(probe);
  run(sequence);
  // Without this the pool would still hold references, and the deaths would not show up at the
  // moment of removal.
  releasepool::drain();
  // A sequence starts a step only when its time comes, so it must be advanced before `inner`
  // counts as started; 0.5 s is still inside that one-second step.
  advance(0.5f);
  ASSERT_EQ(inner->starts, 1);

  GetParam().remove(*manager, *node, *probe);
  // The count is checked first because `sequence` is already destroyed when the first call removed
  // everything; its pointer may be used only while the manager still holds it.
  if (running() == 1) GetParam().remove(*manager, *node, *sequence);  // the one-at-a-time forms

  EXPECT_EQ(running(), 0u);
  EXPECT_EQ(deaths, 2);  // released at once
  for (const std::string& line : journal) EXPECT_EQ(line.find("stop"), std::string::npos) << line;
  advance(1);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, RemovalTest,
    ::testing::Values(
        Removal{"AllFromTarget",
                [](ActionManager& m, Node& n, Action&) { m.removeAllActionsFromTarget(&n); }},
        Removal{"All", [](ActionManager& m, Node&, Action&) { m.removeAllActions(); }},
        Removal{"One", [](ActionManager& m, Node&, Action& a) { m.removeAction(&a); }},
        Removal{"ByTag", [](ActionManager& m, Node& n, Action&) { m.removeActionByTag(3, &n); }},
        Removal{"AllByTag",
                [](ActionManager& m, Node& n, Action&) { m.removeAllActionsByTag(3, &n); }}),
    [](const ::testing::TestParamInfo<Removal>& info) { return std::string(info.param.name); });

// The count goes from 3 to 2 when the 0.2 s action ends, then to 1 when the other node's action is
// removed.
TEST_F(ActionManagerTest, TotalCountCoversEveryTargetAndDropsFinishedActions) {
  RefPtr<Node> other = Node::create();
  run(Probe::create(1));
  run(Probe::create(0.2f));
  manager->addAction(Probe::create(1), other.get(), false);
  EXPECT_EQ(manager->getNumberOfRunningActions(), 3u);
  advance(0.5f);
  EXPECT_EQ(manager->getNumberOfRunningActions(), 2u);
  manager->removeAllActionsFromTarget(other.get());
  EXPECT_EQ(manager->getNumberOfRunningActions(), 1u);
}

// Lookups by tag and removals ignore a step inside a sequence, and the sequence with its step
// counts as one action. Where two actions share a tag, the one added first is found.
TEST_F(ActionManagerTest, TagsAndCountSeeTopLevelActionsOnly) {
  Probe* inner = Probe::create(1);
  inner->setTag(6);
  Sequence* sequence = Sequence::create(inner, DelayTime::create(1));
  sequence->setTag(5);
  Probe* first = Probe::create(1);
  first->setTag(9);
  Probe* second = Probe::create(1);
  second->setTag(9);
  run(sequence);
  run(first);
  run(second);
  advance(0.1f);

  EXPECT_EQ(manager->getActionByTag(5, node.get()), sequence);
  EXPECT_EQ(manager->getActionByTag(6, node.get()), nullptr);
  EXPECT_EQ(manager->getActionByTag(9, node.get()), first);
  EXPECT_EQ(running(), 3u);

  manager->removeActionByTag(6, node.get());  // not top level: nothing happens
  manager->removeAction(inner);
  EXPECT_EQ(running(), 3u);

  manager->removeActionByTag(9, node.get());  // the first match only
  EXPECT_EQ(manager->getActionByTag(9, node.get()), second);
  EXPECT_EQ(running(), 2u);
}

// Untagged actions all carry kInvalidTag, so accepting it as a search key would match every one of
// them. Both calls must log an error and leave the action running.
TEST_F(ActionManagerTest, InvalidTagIsRefused) {
  std::vector<std::string> errors;
  setLogSink([&](LogLevel level, std::string_view, std::string_view message) {
    if (level == LogLevel::kError) errors.emplace_back(message);
  });
  run(Probe::create(1));  // untagged: carries kInvalidTag
  EXPECT_EQ(manager->getActionByTag(Action::kInvalidTag, node.get()), nullptr);
  manager->removeAllActionsByTag(Action::kInvalidTag, node.get());
  // The sink refers to the local `errors`, so it has to be removed before the test returns.
  setLogSink(nullptr);
  EXPECT_EQ(running(), 1u);
  EXPECT_EQ(errors.size(), 2u);
}

TEST_F(ActionManagerTest, RetainsTheTargetWhileItHasActions) {
  // Drops the pool's reference from Node::create, which leaves the fixture's own as the only one.
  releasepool::drain();
  ASSERT_EQ(node->getReferenceCount(), 1u);
  run(Probe::create(0.5f));
  run(Probe::create(1));
  // One reference per target, not per action: two running actions raise the count from 1 to 2, and
  // it falls back only when the last of them ends.
  EXPECT_EQ(node->getReferenceCount(), 2u);
  advance(0.5f);
  EXPECT_EQ(node->getReferenceCount(), 2u);
  advance(0.5f);
  EXPECT_EQ(node->getReferenceCount(), 1u);
}

TEST_F(ActionManagerTest, KeepsANodeNobodyElseHoldsAliveUntilItsActionsEnd) {
  int deaths = 0;
  Node* loose = Node::create();
  Probe* probe = Probe::create(1);
  manager->addAction(probe, loose, false);
  // Counts the action's death rather than the node's; the node is checked through getTarget()
  // while the action still runs.
  probe->countDeathsIn(&deaths);
  releasepool::drain();  // the manager's reference is the last
  advance(0.5f);
  EXPECT_EQ(probe->getTarget(), loose);
  advance(0.5f);
  EXPECT_EQ(deaths, 1);
}

// An action added to a paused target is started at once but gets no updates. Time spent paused is
// lost to it: after 0.25 s, a paused 0.5 s and another 0.25 s, the progress is 0.5 and not 1.
TEST_F(ActionManagerTest, PausedTargetDoesNotAdvance) {
  Probe* probe = Probe::create(1);
  manager->addAction(probe, node.get(), true);
  EXPECT_TRUE(manager->isTargetPaused(node.get()));
  EXPECT_EQ(probe->starts, 1);
  frames(10);
  EXPECT_TRUE(probe->updates.empty());

  manager->resumeTarget(node.get());
  advance(0.25f);
  EXPECT_EQ(probe->updates, std::vector<float>{0.25f});

  manager->pauseTarget(node.get());
  advance(0.5f);
  manager->resumeTarget(node.get());
  advance(0.25f);
  EXPECT_EQ(probe->updates, (std::vector<float>{0.25f, 0.5f}));
}

// With an action already running on the node, the `true` passed here is ignored, and both actions
// advance.
TEST_F(ActionManagerTest, PausedFlagOnlyAppliesToATargetWithoutActions) {
  run(Probe::create(1));
  Probe* late = Probe::create(1);
  manager->addAction(late, node.get(), true);
  EXPECT_FALSE(manager->isTargetPaused(node.get()));
  advance(0.5f);
  EXPECT_EQ(late->updates.size(), 1u);
}

// Covers a callback that adds to its own node and to a node the manager has not seen yet. The
// first update is 0.25 and not 0.5, so the frame in which an action was added doesn't count
// towards its time.
TEST_F(ActionManagerTest, ActionAddedDuringUpdateStartsAtOnceAndStepsNextFrame) {
  RefPtr<Node> other = Node::create();
  RefPtr<Probe> same = Probe::create(1);
  RefPtr<Probe> elsewhere = Probe::create(1);
  Node* otherNode = other.get();
  run(CallFunc::create([&, otherNode] {
    manager->addAction(same.get(), node.get(), false);
    manager->addAction(elsewhere.get(), otherNode, false);
  }));
  advance(0.25f);
  EXPECT_EQ(same->starts, 1);
  EXPECT_EQ(elsewhere->starts, 1);
  EXPECT_TRUE(same->updates.empty());
  EXPECT_TRUE(elsewhere->updates.empty());

  advance(0.25f);
  EXPECT_EQ(same->updates, std::vector<float>{0.25f});
  EXPECT_EQ(elsewhere->updates, std::vector<float>{0.25f});
}

TEST_F(ActionManagerTest, ActionRemovedDuringUpdateIsNotSteppedAgain) {
  Journal journal;
  RefPtr<Node> other = Node::create();
  Node* otherNode = other.get();
  // The call removes every action of its own node (itself included) and of a later target.
  run(Sequence::create(CallFunc::create([&, otherNode] {
                         journal.push_back("call");
                         manager->removeAllActionsFromTarget(node.get());
                         manager->removeAllActionsFromTarget(otherNode);
                       }),
                       Probe::create(1, &journal, "after")));
  run(Probe::create(1, &journal, "sibling"));
  manager->addAction(Probe::create(1, &journal, "other"), otherNode, false);
  // Removes the start entries of "sibling" and "other", so what follows comes from the update
  // alone.
  journal.clear();

  advance(0.5f);
  // The sequence finishes the step it is in (its next step starts), but nothing removed is
  // stepped afterwards, and nothing is stopped.
  EXPECT_EQ(journal, (Journal{"call", "after start", "after update 0.50"}));
  EXPECT_EQ(running(), 0u);
  EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(otherNode), 0u);
  journal.clear();
  frames(5);
  EXPECT_TRUE(journal.empty());
}

// Stopping a finished action calls back into the manager, which then drops the list it is working
// on.
TEST_F(ActionManagerTest, StopMayRemoveOtherActions) {
  // A finished action whose stop clears its node: the manager must not touch the slot again.
  class Clearing : public Probe {
   public:
    static Clearing* create(ActionManager* m) {
      Clearing* c = createAutoreleased<Clearing>(0.1f, nullptr, "");
      c->manager_ = m;
      return c;
    }
    void stop() override {
      // The target is read before Probe::stop(), so the removal doesn't depend on what the base
      // class leaves in the action.
      Node* target = getTarget();
      Probe::stop();
      // Removes this action too, while the manager is still completing it, along with `later`.
      manager_->removeAllActionsFromTarget(target);
    }
    ActionManager* manager_ = nullptr;
  };
  Clearing* clearing = Clearing::create(manager.get());
  Probe* later = Probe::create(1);
  run(clearing);
  run(later);
  // Keeps `later` readable after the manager has let go of it; the release at the end balances
  // this.
  later->retain();
  advance(0.2f);
  EXPECT_EQ(running(), 0u);
  EXPECT_TRUE(later->updates.empty());
  later->release();
}

// A second add must not restart the action, so `starts` stays at 1. The two errors come from the
// repeated add and the null action.
TEST_F(ActionManagerTest, AddingTheSameActionTwiceIsRefused) {
  std::vector<std::string> errors;
  setLogSink([&](LogLevel level, std::string_view, std::string_view message) {
    if (level == LogLevel::kError) errors.emplace_back(message);
  });
  Probe* probe = Probe::create(1);
  run(probe);
  run(probe);
  manager->addAction(nullptr, node.get(), false);
  setLogSink(nullptr);
  EXPECT_EQ(running(), 1u);
  EXPECT_EQ(probe->starts, 1);
  EXPECT_EQ(errors.size(), 2u);
}

// The same node gets fresh bookkeeping after its actions ended, and the new action starts from
// zero: 0.05 s of 0.1 s is 0.5.
TEST_F(ActionManagerTest, TargetCanBeReusedAfterItsActionsEnded) {
  run(Probe::create(0.1f));
  advance(0.2f);
  EXPECT_EQ(running(), 0u);
  Probe* again = Probe::create(0.1f);
  run(again);
  advance(0.05f);
  EXPECT_EQ(again->updates, std::vector<float>{0.5f});
  EXPECT_EQ(running(), 1u);
}

// Finished targets leave their bookkeeping for the next targets to reuse. One that ran many
// actions at once must not pass that room on: here it takes a different spare element each
// time, and kept, every element it passed through would hold room for a thousand actions.
TEST_F(ActionManagerTest, SpareRoomStaysSmallAfterATargetRanManyActionsAtOnce) {
  constexpr int kCycles = 24, kMany = 1000;
  std::vector<RefPtr<Node>> others;
  for (int i = 0; i < kCycles; ++i) others.push_back(Node::create());
  // The k other nodes are added first and take up k spare elements, which pushes the busy node on
  // to a different one in each cycle. Adding them after it would make it reuse the same element.
  // The 0.2 s step ends every action, and the drain frees them, so what remains on the heap is the
  // manager's own memory.
  auto cycle = [&](int k) {
    for (int i = 0; i < k; ++i) manager->addAction(DelayTime::create(0.1f), others[i].get(), false);
    for (int i = 0; i < kMany; ++i) run(DelayTime::create(0.1f));
    advance(0.2f);
    releasepool::drain();
  };
  // A first cycle before measuring lets one-time allocations happen, so that they don't count as
  // growth.
  cycle(0);
  const std::size_t before = testsupport::heapInUse();
  for (int k = 1; k < kCycles; ++k) cycle(k);
  const std::size_t after = testsupport::heapInUse();
  EXPECT_EQ(manager->getNumberOfRunningActions(), 0u);
  // A thousand slots are 16 kB; the rest of the bookkeeping for 24 targets is far less.
  EXPECT_LT(after, before + (64u << 10)) << after - before << " bytes more after " << kCycles
                                         << " cycles";
}

TEST(ActionManagerLifetime, DestroyingTheManagerReleasesActionsAndTargets) {
  Journal journal;
  int deaths = 0;
  RefPtr<Node> node = Node::create();
  Probe* probe = Probe::create(1, &journal, "p");
  probe->countDeathsIn(&deaths);
  {
    RefPtr<ActionManager> manager = adopt(new ActionManager);
    manager->addAction(probe, node.get(), false);
    // Has to happen inside the scope, so that the manager holds the last reference to the action
    // when it is destroyed.
    releasepool::drain();
    EXPECT_EQ(node->getReferenceCount(), 2u);
  }
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(journal, Journal{"p start"});  // never completed: not stopped
  EXPECT_EQ(node->getReferenceCount(), 1u);
}

// ---- Through the director, as the game runs actions ----

class DirectorActions : public ::testing::Test {
 protected:
  // One frame runs before the node is added, so that the tests begin with the scene already on
  // stage.
  void SetUp() override {
    scene = Scene::create();
    world.director()->runWithScene(scene);
    world.frames(1);
    node = Node::create();
    scene->addChild(node.get());
  }
  // Declared before `node` and therefore destroyed after it, so the node's reference is given up
  // while the world still exists.
  testsupport::World world;
  Scene* scene = nullptr;
  RefPtr<Node> node;
};

// A one-second move takes 60 frames: still short of the target after 59, it must land exactly on
// it and be gone from the node in the next.
TEST_F(DirectorActions, MoveEndsOnItsTargetInFrameSixty) {
  node->runAction(MoveTo::create(1, Vec2(300.5f, 20.25f)));
  world.frames(59);
  EXPECT_NE(node->getPosition(), Vec2(300.5f, 20.25f));
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
  world.frames(1);
  EXPECT_EQ(node->getPosition(), Vec2(300.5f, 20.25f));
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// The node's own ways of dropping actions never call stop.
struct NodeRemoval {
  const char* name;
  void (*remove)(Node&);
};

class NodeRemovalTest : public DirectorActions,
                        public ::testing::WithParamInterface<NodeRemoval> {};

// The fixture's own reference keeps the node alive through the forms that take it out of its
// parent. Two further seconds would be enough for both actions to finish, so the missing "top
// update 1.00" shows that they were really dropped.
TEST_P(NodeRemovalTest, DiscardsWithoutStop) {
  Journal journal;
  node->runAction(Probe::create(1, &journal, "top"));
  node->runAction(Sequence::create(Probe::create(1, &journal, "inner"), DelayTime::create(1)));
  world.advance(0.5);
  GetParam().remove(*node);
  world.advance(2);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
  for (const std::string& line : journal) EXPECT_EQ(line.find("stop"), std::string::npos) << line;
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "top update 1.00"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, NodeRemovalTest,
    ::testing::Values(NodeRemoval{"StopAllActions", [](Node& n) { n.stopAllActions(); }},
                      NodeRemoval{"Cleanup", [](Node& n) { n.cleanup(); }},
                      NodeRemoval{"RemoveFromParent", [](Node& n) { n.removeFromParent(); }},
                      NodeRemoval{"ParentRemovesAll",
                                  [](Node& n) { n.getParent()->removeAllChildren(); }}),
    [](const ::testing::TestParamInfo<NodeRemoval>& info) { return std::string(info.param.name); });

TEST_F(DirectorActions, CompletionInsideASequenceStopsTheStep) {
  Journal journal;
  node->runAction(Sequence::create(Probe::create(0.5f, &journal, "p"), DelayTime::create(0.5f)));
  world.advance(0.49);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "p stop"), 0);
  // Takes the time from 0.49 s to 0.51 s, across the end of the first step; the stop comes there
  // and not at the end of the whole sequence.
  world.advance(0.02);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "p stop"), 1);
}

// Starting doesn't wait for the scene, only updating does. The ten frames off stage leave no trace
// in the progress, which is 0.5 after half a second on stage.
TEST_F(DirectorActions, ActionsOfANodeNotYetRunningWaitForItToEnter) {
  RefPtr<Node> offstage = Node::create();
  Probe* probe = Probe::create(1);
  offstage->runAction(probe);
  EXPECT_EQ(probe->starts, 1);
  world.frames(10);
  EXPECT_TRUE(probe->updates.empty());
  scene->addChild(offstage.get());
  world.advance(0.5);
  EXPECT_FLOAT_EQ(probe->updates.back(), 0.5f);
}

TEST_F(DirectorActions, CallbackMayStartANewActionOnItsOwnNode) {
  Probe* next = Probe::create(1);
  // The callback uses `next` only after 30 frames, and by then the release pool may have dropped
  // it; this reference keeps it alive.
  RefPtr<Probe> keep(next);
  node->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([this, next] {
                                     // Removes the very sequence that is running this callback,
                                     // which must not disturb the action added right after.
                                     node->stopAllActions();
                                     node->runAction(next);
                                   })));
  // 30 frames are the 0.5 s delay, so the callback runs in the last of them; `next` has started by
  // then but gets its first update in frame 31.
  world.frames(30);
  EXPECT_EQ(next->starts, 1);
  EXPECT_TRUE(next->updates.empty());
  world.frames(1);
  ASSERT_EQ(next->updates.size(), 1u);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

}  // namespace
}  // namespace engine
