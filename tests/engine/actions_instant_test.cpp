/*
 * Checks actions that take no time, both inside sequences and on their own, and what happens when
 * one of them removes the node it runs on. The first group steps a bare node by hand and lets
 * callbacks write what they see into a journal. The RemoveSelf group runs a real scene through the
 * test world instead, because removal, pausing and the death of a node depend on the scene and its
 * frames.
 */
#include "engine/actions_instant.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action_probe.h"
#include "engine/actions_interval.h"
#include "engine/scene.h"
#include "support/world.h"

namespace engine {
namespace {

using test::Journal;
using test::ManualActions;

class InstantActions : public ManualActions {};

TEST_F(InstantActions, InstantsActWhenTheSequenceReachesThem) {
  Journal seen;
  node->setVisible(true);
  // Makes a callback that notes visibility and whole x at the moment it runs, so the order of the
  // neighbouring steps can be read from the text. The journal is held by reference and must
  // outlive the action; the label pointer is copied.
  auto record = [&](const char* what) {
    return CallFuncN::create([&seen, what](Node* n) {
      seen.push_back(std::string(what) + (n->isVisible() ? " shown" : " hidden") + " at " +
                     std::to_string(int(n->getPositionX())));
    });
  };
  run(Sequence::create(Hide::create(), record("a"), DelayTime::create(0.5f),
                       Place::create(Vec2(40, 7)), Show::create(), record("b"),
                       ToggleVisibility::create(), record("c"), ToggleVisibility::create(),
                       record("d")));
  // The delay splits the sequence at 0.5 s. This step runs Hide and a; at 0.49 s nothing more has
  // happened; at 0.51 s everything after the delay runs in one step, in order.
  advance(0.25f);
  EXPECT_EQ(seen, Journal{"a hidden at 0"});
  advance(0.24f);
  EXPECT_EQ(seen.size(), 1u);
  advance(0.02f);
  EXPECT_EQ(seen, (Journal{"a hidden at 0", "b shown at 40", "c hidden at 40", "d shown at 40"}));
  EXPECT_EQ(node->getPosition(), Vec2(40, 7));
}

TEST_F(InstantActions, CallFuncNGetsTheTargetAndCopiesKeepTheFunction) {
  std::vector<Node*> targets;
  CallFuncN* call = CallFuncN::create([&](Node* n) { targets.push_back(n); });
  // Only the two copies are run, never the first action, so the two entries below prove that both
  // carry the function. Reversing a call gives a call to the same function.
  run(call->clone());
  run(call->reverse());
  advance(0);
  EXPECT_EQ(targets, (std::vector<Node*>{node.get(), node.get()}));

  int calls = 0;
  run(CallFunc::create([&] { ++calls; })->clone());
  advance(0);
  EXPECT_EQ(calls, 1);
}

TEST(InstantReverse, ShowAndHideSwap) {
  // The run-time type is what matters here, so the result is tested with a cast rather than by its
  // effect on a node.
  EXPECT_NE(dynamic_cast<Hide*>(Show::create()->reverse()), nullptr);
  EXPECT_NE(dynamic_cast<Show*>(Hide::create()->reverse()), nullptr);
  releasepool::drain();
}

// A node that reports its death.
class Mortal : public Node {
 public:
  static Mortal* create(int* deaths) {
    Mortal* m = createAutoreleased<Mortal>();
    // The counter belongs to the caller and must outlive the node, since the destructor writes
    // through this pointer.
    m->deaths_ = deaths;
    return m;
  }
  ~Mortal() override { ++*deaths_; }

 private:
  int* deaths_ = nullptr;
};

class RemoveSelfTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene = Scene::create();
    world.director()->runWithScene(scene);
    // One frame is spent here, so frames counted in the tests begin after it.
    world.frames(1);
  }
  testsupport::World world;
  Scene* scene = nullptr;
};

TEST_F(RemoveSelfTest, LastStepOfASequenceOnItsOwnNode) {
  int deaths = 0;
  Mortal* node = Mortal::create(&deaths);
  scene->addChild(node);
  Journal calls;
  node->runAction(Sequence::create(MoveBy::create(0.5f, Vec2(10, 0)),
                                   CallFunc::create([&] { calls.push_back("before"); }),
                                   RemoveSelf::create()));
  // The move takes 0.5 s, which is 30 frames. After 29 the node is still there; in the next one
  // the move ends, the callback runs and the node is removed, all in one step.
  world.frames(29);
  EXPECT_EQ(scene->getChildrenCount(), 1u);
  world.frames(1);
  EXPECT_EQ(calls, Journal{"before"});
  EXPECT_EQ(scene->getChildrenCount(), 0u);
  // The scene held the node, so removal destroys it while its own sequence is still being stepped.
  EXPECT_EQ(deaths, 1);
  // More frames run with the node gone, when an action left behind would step a dead target.
  world.frames(2);
}

TEST_F(RemoveSelfTest, WithoutCleanupTheNodeKeepsItsOtherActions) {
  // Removal drops the parent's reference, so the test keeps one of its own to read the node and
  // add it again.
  RefPtr<Node> node = Node::create();
  scene->addChild(node.get());
  node->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(false)));
  node->runAction(MoveBy::create(1, Vec2(100, 0)));
  world.advance(0.5);
  EXPECT_EQ(node->getParent(), nullptr);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);  // paused with the node, not dropped
  float x = node->getPositionX();
  // The move must stand still while the node is outside the scene.
  world.advance(0.2);
  EXPECT_EQ(node->getPositionX(), x);
  scene->addChild(node.get());
  // About 0.1 s of the move was done before the removal. Back in the scene it goes on from there,
  // and one more second is enough to land on 100.
  world.advance(1);
  EXPECT_EQ(node->getPositionX(), 100);
}

TEST_F(RemoveSelfTest, CallbackRemovingItsOwnNodeMidSequence) {
  int deaths = 0;
  Mortal* node = Mortal::create(&deaths);
  scene->addChild(node);
  // The callback takes the node out while the sequence still has a move to run, and a second,
  // endless action is active on the same node. Both must end with the node, without the move being
  // started on it.
  node->runAction(Sequence::create(DelayTime::create(0.1f),
                                   CallFuncN::create([](Node* n) { n->removeFromParent(); }),
                                   MoveBy::create(1, Vec2(5, 5))));
  node->runAction(RepeatForever::create(RotateBy::create(1, 90)));
  world.advance(0.2);
  EXPECT_EQ(scene->getChildrenCount(), 0u);
  EXPECT_EQ(deaths, 1);
  world.advance(1);
}

}  // namespace
}  // namespace engine
