/*
 * Checks how the event dispatcher delivers touches and keys, by running a scene in a simulated
 * world and comparing what the listeners recorded with an expected sequence. The shared fixture
 * puts a running scene up, and its helpers attach listeners that append to one log. Input goes in
 * through the world, and frames are run so that it has been delivered before the log is read. The
 * log keeps growing until a test clears it, so a second round of input needs a clear first or the
 * earlier entries show up again. Expected orders run from the topmost node down, with negative
 * fixed priorities before the scene graph and positive ones after it.
 */
#include "engine/event_dispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/event.h"
#include "engine/event_listener.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/touch.h"
#include "support/allocation_counter.h"
#include "support/world.h"

namespace {

using engine::Director;
using engine::Event;
using engine::EventDispatcher;
using engine::EventListenerKeyboard;
using engine::EventListenerTouchAllAtOnce;
using engine::EventListenerTouchOneByOne;
using engine::KeyCode;
using engine::Node;
using engine::Scene;
using engine::Touch;
using engine::Vec2;
using Log = std::vector<std::string>;

class DispatcherTest : public ::testing::Test {
 protected:
  // The scene is handed to the director and one frame is run before the check. A scene that is not
  // running would leave its listeners paused, and tests would then fail with empty logs, so the
  // setup stops here instead.
  void SetUp() override {
    scene = Scene::create();
    director()->runWithScene(scene);
    world.frames(1);
    ASSERT_TRUE(scene->isRunning());
  }

  Director* director() { return world.director(); }
  EventDispatcher* dispatcher() { return director()->getEventDispatcher(); }

  // A node under `parent` with a one-by-one listener that writes "<name>:<phase>" to the log.
  EventListenerTouchOneByOne* listen(Node* parent, const std::string& name, bool claims = true,
                                     bool swallows = false, int z = 0) {
    // The node joins the tree before its listener is registered, so under a running parent the
    // listener is active from the start.
    Node* node = Node::create();
    parent->addChild(node, z);
    return listenOn(node, name, claims, swallows);
  }

  // Returns a plain pointer that the dispatcher keeps alive while the listener is registered. A
  // test that looks at the listener after it may have been unregistered has to wrap the result in
  // a RefPtr.
  EventListenerTouchOneByOne* listenOn(Node* node, const std::string& name, bool claims = true,
                                       bool swallows = false) {
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallows);
    // The name is captured by value because the callbacks outlive this call. The value returned
    // here decides the rest of the touch: a listener that declines logs only its began, one that
    // claims also logs the moves and the end.
    listener->onTouchBegan = [this, name, claims](Touch*, Event*) {
      log.push_back(name + ":began");
      return claims;
    };
    listener->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + ":moved"); };
    listener->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + ":ended"); };
    listener->onTouchCancelled = [this, name](Touch*, Event*) { log.push_back(name + ":cancelled"); };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    return listener;
  }

  // Down, move, up, each in its own frame.
  void drag(Vec2 from, Vec2 to) {
    // Finger 0 is used throughout, and the frame after each step has that phase delivered before
    // the next one is injected. When this returns the log holds the whole gesture.
    world.touchDown(0, from);
    world.frames(1);
    world.touchMove(0, to);
    world.frames(1);
    world.touchUp(0, to);
    world.frames(1);
  }

  testsupport::World world;
  Scene* scene = nullptr;
  Log log;
};

// One row of the claim table. The name becomes part of the generated test name, so it must be
// unique and hold only letters, digits and underscores.
struct ClaimCase {
  const char* name;
  bool upperClaims, upperSwallows, lowerClaims;
  Log expected;
};

class ClaimTest : public DispatcherTest, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(ClaimTest, OnlyClaimersFollowTheTouch) {
  const ClaimCase& c = GetParam();
  // The upper node has z 1 against 0, so it hears the touch first and its claim and swallow flags
  // decide what is left for the lower one. The lower listener never swallows.
  listen(scene, "lower", c.lowerClaims, false, 0);
  listen(scene, "upper", c.upperClaims, c.upperSwallows, 1);
  drag({100, 100}, {120, 140});
  EXPECT_EQ(log, c.expected);
}

// Entries are grouped by phase, not by listener. With both claiming, the three events of a drag
// give two entries each: both began, both moved, both ended. When the lower one declines, its
// began stays and its moved and ended drop out, which leaves four.
INSTANTIATE_TEST_SUITE_P(
    OverlappingListeners, ClaimTest,
    ::testing::Values(
        ClaimCase{"SwallowedByTop", true, true, true, {"upper:began", "upper:moved", "upper:ended"}},
        ClaimCase{"BothClaim", true, false, true,
                  {"upper:began", "lower:began", "upper:moved", "lower:moved", "upper:ended",
                   "lower:ended"}},
        ClaimCase{"LowerDeclines", true, false, false,
                  {"upper:began", "lower:began", "upper:moved", "upper:ended"}},
        // Swallowing only counts for a claimed touch.
        ClaimCase{"TopDeclinesSoNothingSwallowed", false, true, true,
                  {"upper:began", "lower:began", "lower:moved", "lower:ended"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every listener here declines, so one tap leaves exactly one entry per listener and the log is
// the delivery order itself.
TEST_F(DispatcherTest, PriorityOrderFollowsFixedPrioritiesAndDrawOrder) {
  auto add = [this](const std::string& name, int priority) {
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [this, name](Touch*, Event*) {
      log.push_back(name);
      return false;
    };
    dispatcher()->addEventListenerWithFixedPriority(l, priority);
  };
  // Registration is deliberately out of priority order, with two more fixed listeners added after
  // the scene-graph ones, so that the expected log cannot come from insertion order.
  add("fixed+3", 3);
  add("fixed-1", -1);
  Node* a = Node::create();
  scene->addChild(a, 0);
  Node* b = Node::create();
  scene->addChild(b, 0);
  listenOn(scene, "scene", false);
  listen(a, "a-neg", false, false, -1);
  listenOn(a, "a", false);
  listen(a, "a-pos", false, false, 2);
  listenOn(b, "b", false);
  add("fixed-5", -5);
  add("fixed+1", 1);

  world.tap({10, 10});
  // Fixed priorities below zero come first in ascending order. Then the tree runs in reverse draw
  // order: b arrived after a at the same z, so it is on top. Within a, the child at z 2 precedes a
  // itself and the child at z -1 follows it, since negative children are drawn before their
  // parent. The positive priorities close the list.
  EXPECT_EQ(log, (Log{"fixed-5", "fixed-1", "b:began", "a-pos:began", "a:began", "a-neg:began",
                      "scene:began", "fixed+1", "fixed+3"}));

  // b moves below the scene's own drawing.
  scene->reorderChild(b, -1);
  log.clear();
  world.tap({10, 10});
  // With z -1, b is drawn before the scene and so hears the touch after it, yet still ahead of the
  // positive fixed priorities.
  EXPECT_EQ(log, (Log{"fixed-5", "fixed-1", "a-pos:began", "a:began", "a-neg:began", "scene:began",
                      "b:began", "fixed+1", "fixed+3"}));
}

TEST_F(DispatcherTest, EqualZKeepsOrderOfArrivalAndListenersOfOneNodeTheirRegistration) {
  Node* first = Node::create();
  scene->addChild(first);
  Node* second = Node::create();
  scene->addChild(second);
  listenOn(first, "first", false);
  listenOn(second, "second-1", false);
  listenOn(second, "second-2", false);
  world.tap({10, 10});
  // The two rules run in opposite directions: among nodes of equal z the later arrival is heard
  // first, while the listeners of a single node are heard in the order they were registered.
  EXPECT_EQ(log, (Log{"second-1:began", "second-2:began", "first:began"}));
}

// Sorts every child list as a drawn frame would; the tests' frames draw nothing, so without
// this the lists stay in order of arrival.
void sortLikeADraw(Node* node) {
  // The list is sorted before it is walked. The recursion then sorts only the lists further down,
  // so the one being iterated stays put.
  node->sortAllChildren();
  for (Node* child : node->getChildren()) sortLikeADraw(child);
}

// The parameter says whether the child lists are sorted before each tap. Both variants share the
// same expected logs, so the delivery order must not depend on how the lists happen to be stored.
class DrawOrderTest : public DispatcherTest, public ::testing::WithParamInterface<bool> {
 protected:
  // One tap; the names of the listeners that heard its began, in order.
  Log tapOrder() {
    // Sorting is repeated for every tap, because the tests add and reorder nodes in between and
    // the sorted variant would otherwise meet lists that are partly out of order.
    if (GetParam()) sortLikeADraw(scene);
    log.clear();
    world.touchDown(0, {10, 10});
    world.frames(1);
    // The log is copied before the finger lifts, so entries from later phases cannot get into the
    // result.
    Log began = log;
    world.touchUp(0, {10, 10});
    world.frames(1);
    // Cuts "a1:began" down to "a1". Each entry must contain a colon: without one, find returns
    // npos and resize throws.
    for (auto& name : began) name.resize(name.find(':'));
    return began;
  }
  Node* child(Node* parent, const std::string& name, int z) {
    Node* node = Node::create();
    parent->addChild(node, z);
    listenOn(node, name, false);
    return node;
  }
};

// Each event sees the tree as it is then: added, removed and reordered nodes, at every depth,
// whether or not a draw has sorted the child lists since.
TEST_P(DrawOrderTest, FollowsTheTreeAsItChangesBetweenEvents) {
  // The draw order is b, b1, scene, a3, a1, a, a2, c: negative children first, then the node, then
  // the others by z and arrival. The expected log is that sequence read backwards.
  listenOn(scene, "scene", false);
  Node* a = child(scene, "a", 0);
  Node* a1 = child(a, "a1", -1);
  Node* a2 = child(a, "a2", 1);
  Node* a3 = child(a, "a3", -2);
  Node* b = child(scene, "b", -1);
  child(b, "b1", 0);
  Node* c = child(scene, "c", 0);
  EXPECT_EQ(tapOrder(), (Log{"c", "a2", "a", "a1", "a3", "scene", "b1", "b"}));

  // At z -5, c drops below b at -1 and moves from the front of the list to the very end.
  c->setLocalZOrder(-5);
  EXPECT_EQ(tapOrder(), (Log{"a2", "a", "a1", "a3", "scene", "b1", "b", "c"}));

  // The new node d sits at z 0 under a3, so it is drawn over a3 and heard just before it. Moving
  // a1 to z 3 lifts it above its parent, and the removed a2 is gone from the log.
  child(a3, "d", 0);
  a2->removeFromParent();
  a->reorderChild(a1, 3);
  EXPECT_EQ(tapOrder(), (Log{"a1", "a", "d", "a3", "scene", "b1", "b", "c"}));

  // Equal z again: the later arrival is drawn on top, and a new z counts as arriving anew.
  a1->setLocalZOrder(-2);
  // Now b ties with a at z 0 and, having arrived last, goes on top with its child b1 leading. In
  // the same way a1 ties with a3 at -2 and is heard before a3 and its child d.
  b->setLocalZOrder(0);
  EXPECT_EQ(tapOrder(), (Log{"b1", "b", "a", "a1", "d", "a3", "scene", "c"}));
}

// What a handler changes applies from the next event on.
TEST_P(DrawOrderTest, ChangesMadeDuringAnEventWaitForTheNext) {
  Node* low = child(scene, "low", 0);
  Node* top = Node::create();
  scene->addChild(top, 2);
  // Makes the handler change the tree on the first tap only. Without it the second tap would add
  // yet another node.
  bool first = true;
  auto* listener = EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [&](Touch*, Event*) {
    log.push_back("top:began");
    if (first) {
      first = false;
      child(scene, "added", 5);
      scene->reorderChild(low, 4);
    }
    return false;
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(listener, top);
  EXPECT_EQ(tapOrder(), (Log{"top", "low"}));
  // The changes show up one tap later: added at z 5, low at its new z 4, then top at z 2.
  EXPECT_EQ(tapOrder(), (Log{"added", "low", "top"}));
}

INSTANTIATE_TEST_SUITE_P(ChildLists, DrawOrderTest, ::testing::Values(false, true),
                         [](const auto& info) {
                           return std::string(info.param ? "Sorted" : "InArrivalOrder");
                         });

// A handler that delivers another event in the middle of one leaves the outer delivery's
// listeners and touches as they were.
TEST_F(DispatcherTest, EventDeliveredFromAHandlerLeavesTheOuterOneIntact) {
  // Builds a began callback that logs the listener's name with the touch ID, so entries of the
  // outer touch 0 and the nested touch 7 can be told apart. It always declines.
  auto note = [this](const char* name) {
    return [this, name](Touch* t, Event*) {
      log.push_back(std::string(name) + " " + std::to_string(t->getID()));
      return false;
    };
  };
  Node* lowerNode = Node::create();
  scene->addChild(lowerNode, 0);
  auto* lower = EventListenerTouchOneByOne::create();
  lower->onTouchBegan = note("lower");
  dispatcher()->addEventListenerWithSceneGraphPriority(lower, lowerNode);
  Node* topNode = Node::create();
  scene->addChild(topNode, 1);
  auto* top = EventListenerTouchOneByOne::create();
  bool nested = false;
  top->onTouchBegan = [&, this](Touch* t, Event*) {
    log.push_back("top " + std::to_string(t->getID()));
    // The nested event reaches this same listener again. The flag is set before dispatching,
    // otherwise each delivery would start another one without end.
    if (!nested) {
      nested = true;
      // The RefPtr keeps the touch alive for the whole nested delivery, since the event is given
      // only a raw pointer.
      engine::RefPtr<Touch> other(Touch::create(7, {5, 5}, {5, 5}));
      engine::EventTouch inner;
      inner.setTouches({other.get()});
      dispatcher()->dispatchEvent(&inner);
    }
    return false;
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(top, topNode);
  auto* all = EventListenerTouchAllAtOnce::create();
  all->onTouchesBegan = [this](const std::vector<Touch*>& touches, Event*) {
    for (Touch* t : touches) log.push_back("all " + std::to_string(t->getID()));
  };
  dispatcher()->addEventListenerWithFixedPriority(all, 1);

  world.tap({1, 1});
  // Touch 7 runs through all three listeners while touch 0 is still at the first one. Touch 0 then
  // carries on with lower and all, still under its own ID, which shows that the inner delivery did
  // not replace the outer one's state.
  EXPECT_EQ(log, (Log{"top 0", "top 7", "lower 7", "all 7", "lower 0", "all 0"}));
}

// Two fingers moving over a scene of 300 nodes, a tenth of them listening, in one
// multi-pointer call a frame: once warmed up, delivering the moves allocates nothing.
TEST_F(DispatcherTest, MovesThroughALargeSceneAllocateNothing) {
  world.view()->setMultipleTouchEnabled(true);
  int moved = 0, movedAll = 0;
  Node* parent = scene;
  for (int i = 0; i < 300; ++i) {
    Node* node = Node::create();
    // Mixed z, later nodes nested, so both the sorted and the unsorted child lists are walked.
    parent->addChild(node, i % 5 - 2);
    // Every thirtieth node becomes the parent of the next thirty, which gives ten levels: nodes 0
    // to 29 under the scene, 30 to 59 under node 29, and so on.
    if (i % 30 == 29) parent = node;
    if (i % 10 != 0) continue;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    // The callbacks only raise counters and do not write to the log, because growing a vector of
    // strings would allocate inside the measured stretch.
    listener->onTouchMoved = [&moved](Touch*, Event*) { ++moved; };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
  }
  auto* all = EventListenerTouchAllAtOnce::create();
  all->onTouchesMoved = [&movedAll](const std::vector<Touch*>& touches, Event*) {
    movedAll += static_cast<int>(touches.size());
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(all, scene);
  auto* fixed = EventListenerTouchOneByOne::create();
  fixed->onTouchBegan = [](Touch*, Event*) { return false; };
  dispatcher()->addEventListenerWithFixedPriority(fixed, -1);

  world.touchDown(1, {100, 100});
  world.touchDown(2, {500, 600});
  world.frames(1);
  // Moves both fingers in a single platform call. The positions are converted first because the
  // view's handler takes view coordinates, and the arrays live on the stack so that the helper
  // itself allocates nothing.
  auto moveBoth = [this](float step) {
    intptr_t ids[2] = {1, 2};
    Vec2 v0 = world.view()->convertGLToView({100 + step, 100});
    Vec2 v1 = world.view()->convertGLToView({500, 600 + step});
    float xs[2] = {v0.x, v1.x}, ys[2] = {v0.y, v1.y};
    world.view()->handleTouchesMove(2, ids, xs, ys);
    world.frames(1);
  };
  // Two moves before counting give reused buffers the chance to reach their working size. The
  // counters are then reset so that these moves are not included in the totals.
  moveBoth(1);
  moveBoth(2);
  moved = movedAll = 0;
  testsupport::startCountingAllocations();
  for (int i = 0; i < 60; ++i) moveBoth(3.0f + static_cast<float>(i));
  // Counting stops before the first check, so whatever the test framework allocates is left out.
  const long allocations = testsupport::stopCountingAllocations();
  EXPECT_EQ(allocations, 0);
  // 60 frames, 2 fingers and 30 claiming listeners make 3600 calls, which proves the moves were
  // really delivered and the zero above is not that of an idle run. The all-at-once listener adds
  // 2 touches per frame, 120 in total. The fixed listener declined and gets no moves.
  EXPECT_EQ(moved, 60 * 2 * 30);
  EXPECT_EQ(movedAll, 60 * 2);
  world.touchUp(1, {1, 1});
  world.touchUp(2, {1, 1});
  world.frames(1);
}

TEST_F(DispatcherTest, TouchReachesLayerSpaceThroughVerticalScale) {
  engine::Layer* layer = engine::Layer::create();
  layer->setScaleY(0.8f);
  scene->addChild(layer);
  std::vector<Vec2> seen;
  auto* listener = EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [&seen, layer](Touch* touch, Event* event) {
    EXPECT_EQ(event->getCurrentTarget(), layer);
    seen.push_back(layer->convertTouchToNodeSpace(touch));
    return false;
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);

  // Undoing the scale gives y = 512 + (y - 512) / 0.8. The centre stays at 512, 921.6 lies 409.6
  // above it and becomes 512 + 512 = 1024, and 102.4 becomes 512 - 512 = 0. x is not scaled and
  // comes through unchanged.
  world.tap({100, 512});
  world.tap({100, 921.6f});
  world.tap({300, 102.4f});
  // Asserted rather than expected, because the lines below index into the vector.
  ASSERT_EQ(seen.size(), 3u);
  // The layer is squeezed about y = 512.
  EXPECT_NEAR(seen[0].x, 100, 1e-3);
  EXPECT_NEAR(seen[0].y, 512, 1e-3);
  EXPECT_NEAR(seen[1].y, 1024, 1e-2);
  EXPECT_NEAR(seen[2].x, 300, 1e-3);
  EXPECT_NEAR(seen[2].y, 0, 1e-2);
}

TEST_F(DispatcherTest, CoveredSceneHearsNothingUntilPopped) {
  listen(scene, "below");
  Scene* top = Scene::create();
  listen(top, "top");
  director()->pushScene(top);
  world.frames(1);

  world.tap({50, 50});
  EXPECT_EQ(log, (Log{"top:began", "top:ended"}));

  // The listener of the covered scene is not registered again: it hears touches once its scene is
  // back. The scene change gets a frame before the next tap.
  director()->popScene();
  world.frames(1);
  log.clear();
  world.tap({50, 50});
  EXPECT_EQ(log, (Log{"below:began", "below:ended"}));
}

TEST_F(DispatcherTest, ListenerFollowsItsNodesLifeCycle) {
  // Not yet in the tree: paused until it enters.
  Node* later = Node::create();
  // No parent owns the node yet, so this reference keeps it alive across the frames that run
  // before it is added to the scene.
  engine::RefPtr<Node> keepLater(later);
  engine::RefPtr<EventListenerTouchOneByOne> laterListener(listenOn(later, "later"));
  EXPECT_TRUE(laterListener->isPaused());
  world.tap({1, 1});
  EXPECT_TRUE(log.empty());
  scene->addChild(later);
  // Entering the running scene resumes the listener within addChild itself, with no frame in
  // between.
  EXPECT_FALSE(laterListener->isPaused());

  // Added for a running node: active at once.
  Node* running = Node::create();
  scene->addChild(running, 5);
  listenOn(running, "running", false);
  world.tap({1, 1});
  EXPECT_EQ(log, (Log{"running:began", "later:began", "later:ended"}));

  // A paused node keeps its listeners quiet, also ones added while it is paused.
  running->pause();
  listenOn(running, "running-2", false);
  log.clear();
  world.tap({1, 1});
  EXPECT_EQ(log, (Log{"later:began", "later:ended"}));
  running->resume();
  log.clear();
  world.tap({1, 1});
  // Resuming the node wakes both of its listeners, the one that was paused and the one added
  // during the pause, and they keep their registration order.
  EXPECT_EQ(log, (Log{"running:began", "running-2:began", "later:began", "later:ended"}));

  // Removal with cleanup unregisters.
  later->removeFromParent();
  EXPECT_FALSE(laterListener->isRegistered());
  log.clear();
  world.tap({1, 1});
  EXPECT_EQ(log, (Log{"running:began", "running-2:began"}));
}

TEST_F(DispatcherTest, RemoveAndPauseForTargetReachChildrenOnlyWhenRecursive) {
  Node* parent = Node::create();
  scene->addChild(parent);
  // Held here so that they can be inspected after the dispatcher lets go.
  engine::RefPtr<EventListenerTouchOneByOne> parentListener(listenOn(parent, "parent", false));
  engine::RefPtr<EventListenerTouchOneByOne> childListener(listen(parent, "child", false));

  // The listeners are paused directly through the dispatcher. Without the recursive flag the
  // child's listener stays active, although its node sits under the target.
  dispatcher()->pauseEventListenersForTarget(parent);
  EXPECT_TRUE(parentListener->isPaused());
  EXPECT_FALSE(childListener->isPaused());
  dispatcher()->pauseEventListenersForTarget(parent, true);
  EXPECT_TRUE(childListener->isPaused());
  dispatcher()->resumeEventListenersForTarget(parent, true);
  EXPECT_FALSE(parentListener->isPaused());
  EXPECT_FALSE(childListener->isPaused());

  dispatcher()->removeEventListenersForTarget(parent);
  EXPECT_FALSE(parentListener->isRegistered());
  EXPECT_TRUE(childListener->isRegistered());
  // The parent gets a fresh listener so that the recursive removal has something to remove at both
  // levels. The silent tap at the end covers this one, as no pointer to it was kept.
  listenOn(parent, "parent-again", false);
  dispatcher()->removeEventListenersForTarget(parent, true);
  EXPECT_FALSE(childListener->isRegistered());
  world.tap({1, 1});
  EXPECT_TRUE(log.empty());
}

TEST_F(DispatcherTest, DisabledListenerIsSkippedAndRejectedAddsChangeNothing) {
  auto* listener = listen(scene, "l");
  listener->setEnabled(false);
  world.tap({1, 1});
  EXPECT_TRUE(log.empty());
  listener->setEnabled(true);
  world.tap({1, 1});
  // Switching the listener back on is enough: it kept its registration while it was disabled.
  EXPECT_EQ(log, (Log{"l:began", "l:ended"}));

  // Registered twice, fixed priority 0, or no began callback: refused.
  dispatcher()->addEventListenerWithFixedPriority(listener, 1);
  auto* zero = EventListenerTouchOneByOne::create();
  zero->onTouchBegan = [](Touch*, Event*) { return true; };
  dispatcher()->addEventListenerWithFixedPriority(zero, 0);
  EXPECT_FALSE(zero->isRegistered());
  auto* empty = EventListenerTouchOneByOne::create();
  dispatcher()->addEventListenerWithFixedPriority(empty, 1);
  EXPECT_FALSE(empty->isRegistered());
  log.clear();
  world.tap({1, 1});
  // A single began and a single end show that the second registration of the same listener did not
  // make it hear the touch twice.
  EXPECT_EQ(log, (Log{"l:began", "l:ended"}));
}

TEST_F(DispatcherTest, ListenersChangedDuringDispatchTakeEffectSafely) {
  Node* lowerNode = Node::create();
  scene->addChild(lowerNode, 0);
  auto* lower = listenOn(lowerNode, "lower");
  Node* topNode = Node::create();
  scene->addChild(topNode, 1);
  auto* top = EventListenerTouchOneByOne::create();
  bool first = true;
  // lower is captured as a pointer value and the rest by reference, which works because the taps
  // happen while the test's locals are still in scope.
  top->onTouchBegan = [&, lower](Touch*, Event*) {
    log.push_back("top:began");
    if (first) {
      first = false;
      dispatcher()->removeEventListener(lower);
      listen(scene, "added", true, false, 2);
      // Removing itself mid-call must not free it under its own feet.
      dispatcher()->removeEventListener(top);
    }
    return true;
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(top, topNode);

  world.tap({1, 1});
  // Removal and addition differ in timing. lower is silent at once, although its turn in this
  // event was still to come, while added has to wait for the next event even though its z 2 puts
  // it above top.
  EXPECT_EQ(log, (Log{"top:began"}));
  log.clear();
  world.tap({1, 1});
  EXPECT_EQ(log, (Log{"added:began", "added:ended"}));
}

TEST_F(DispatcherTest, RemovedClaimerGetsNoEnd) {
  engine::RefPtr<EventListenerTouchOneByOne> lower(listen(scene, "lower", true, false, 0));
  Node* topNode = Node::create();
  scene->addChild(topNode, 1);
  auto* top = EventListenerTouchOneByOne::create();
  top->onTouchBegan = [](Touch*, Event*) { return true; };
  // top is above lower, so it hears the move first and takes lower away before lower's turn. lower
  // has claimed the touch, but logs no moved, ended or cancelled after that.
  top->onTouchMoved = [&](Touch*, Event*) { dispatcher()->removeEventListener(lower.get()); };
  dispatcher()->addEventListenerWithSceneGraphPriority(top, topNode);
  drag({1, 1}, {5, 5});
  EXPECT_EQ(log, (Log{"lower:began"}));
  // The claim is dropped together with the registration. The RefPtr is what allows the listener to
  // be inspected here.
  EXPECT_TRUE(lower->claimedTouches().empty());
}

TEST_F(DispatcherTest, StopPropagationStopsLaterListeners) {
  listen(scene, "lower", true, false, 0);
  auto* all = EventListenerTouchAllAtOnce::create();
  all->onTouchesBegan = [this](const std::vector<Touch*>&, Event*) { log.push_back("all:began"); };
  all->onTouchesEnded = [this](const std::vector<Touch*>&, Event*) { log.push_back("all:ended"); };
  dispatcher()->addEventListenerWithFixedPriority(all, 1);
  Node* topNode = Node::create();
  scene->addChild(topNode, 1);
  auto* top = EventListenerTouchOneByOne::create();
  // Declining alone would let the touch through to lower and then to the all-at-once listener.
  // Stopping the event is what keeps both from hearing the began.
  top->onTouchBegan = [this](Touch*, Event* event) {
    log.push_back("top:began");
    event->stopPropagation();
    return false;
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(top, topNode);
  world.tap({1, 1});
  // The ended event is not stopped: nobody claimed, so only the all-at-once listener hears it.
  EXPECT_EQ(log, (Log{"top:began", "all:ended"}));
}

TEST_F(DispatcherTest, AllAtOnceGetsUnswallowedTouchesWithPreviousPositions) {
  world.view()->setMultipleTouchEnabled(true);
  // Swallows only touches on the left half.
  Node* leftNode = Node::create();
  scene->addChild(leftNode);
  auto* left = EventListenerTouchOneByOne::create();
  left->setSwallowTouches(true);
  // Finger 1 goes down at x 100 and is swallowed, finger 2 at x 500 is not. The claim made here
  // holds for the whole gesture, so finger 1 is missing from the moved and ended calls as well.
  left->onTouchBegan = [](Touch* t, Event*) { return t->getLocation().x < 384; };
  dispatcher()->addEventListenerWithSceneGraphPriority(left, leftNode);

  struct Call {
    std::string phase;
    std::vector<Vec2> locations, previous;
  };
  std::vector<Call> calls;
  auto record = [&calls](const char* phase) {
    return [&calls, phase](const std::vector<Touch*>& touches, Event*) {
      Call c{phase, {}, {}};
      for (Touch* t : touches) {
        // Positions are copied out during the call, because a touch's current and previous
        // locations change as the finger goes on.
        c.locations.push_back(t->getLocation());
        c.previous.push_back(t->getPreviousLocation());
      }
      calls.push_back(c);
    };
  };
  auto* all = EventListenerTouchAllAtOnce::create();
  all->onTouchesBegan = record("began");
  all->onTouchesMoved = record("moved");
  all->onTouchesEnded = record("ended");
  dispatcher()->addEventListenerWithSceneGraphPriority(all, scene);

  world.touchDown(1, {100, 100});
  world.touchDown(2, {500, 200});
  world.frames(1);
  // Both fingers move in one platform event.
  intptr_t platformIds[2] = {1, 2};
  Vec2 v0 = world.view()->convertGLToView({120, 110}), v1 = world.view()->convertGLToView({520, 260});
  float xs[2] = {v0.x, v1.x}, ys[2] = {v0.y, v1.y};
  world.view()->handleTouchesMove(2, platformIds, xs, ys);
  world.frames(1);
  world.touchUp(1, {120, 110});
  world.touchUp(2, {530, 270});
  world.frames(1);

  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].phase, "began");
  EXPECT_EQ(calls[0].locations, (std::vector<Vec2>{{500, 200}}));
  EXPECT_EQ(calls[1].phase, "moved");
  EXPECT_EQ(calls[1].locations, (std::vector<Vec2>{{520, 260}}));
  EXPECT_EQ(calls[1].previous, (std::vector<Vec2>{{500, 200}}));
  EXPECT_EQ(calls[2].phase, "ended");
  EXPECT_EQ(calls[2].locations, (std::vector<Vec2>{{530, 270}}));
  // Finger 2 lifts at a point it had not been moved to, so the previous position of the ended call
  // is that of the last move, 520, 260, and differs from its current one.
  EXPECT_EQ(calls[2].previous, (std::vector<Vec2>{{520, 260}}));
}

TEST_F(DispatcherTest, WholeDispatcherSwitchDropsEverythingAndLeaksNoClaim) {
  auto* touch = listen(scene, "t");
  auto* keys = EventListenerKeyboard::create();
  keys->onKeyReleased = [this](KeyCode, Event*) { log.push_back("key"); };
  dispatcher()->addEventListenerWithSceneGraphPriority(keys, scene);

  dispatcher()->setEnabled(false);
  world.tap({1, 1});
  world.pressBack();
  EXPECT_TRUE(log.empty());

  // Began while on, ended while off: nothing more is delivered and the claim is gone.
  dispatcher()->setEnabled(true);
  world.touchDown(0, {1, 1});
  world.frames(1);
  // Makes sure there is a claim to lose. Without this, the empty list checked after the release
  // would prove nothing.
  ASSERT_EQ(touch->claimedTouches().size(), 1u);
  dispatcher()->setEnabled(false);
  world.touchUp(0, {1, 1});
  world.frames(1);
  EXPECT_EQ(log, (Log{"t:began"}));
  EXPECT_TRUE(touch->claimedTouches().empty());

  dispatcher()->setEnabled(true);
  log.clear();
  world.tap({1, 1});
  world.pressBack();
  // After the interrupted gesture, a new tap gives one complete began and ended pair, and keys get
  // through again too.
  EXPECT_EQ(log, (Log{"t:began", "t:ended", "key"}));
}

TEST_F(DispatcherTest, KeyboardListenerEnabledLaterActsOnBackRelease) {
  Log keys;
  auto* listener = EventListenerKeyboard::create();
  listener->onKeyPressed = [&keys](KeyCode key, Event*) {
    keys.push_back("pressed " + std::to_string(static_cast<int>(key)));
  };
  listener->onKeyReleased = [&keys](KeyCode key, Event*) {
    keys.push_back("released " + std::to_string(static_cast<int>(key)));
  };
  // Created off, as the game does, and switched on later.
  listener->setEnabled(false);
  dispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
  world.pressBack();
  EXPECT_TRUE(keys.empty());

  listener->setEnabled(true);
  world.view()->handleKeyEvent(KeyCode::kBack, true);
  world.frames(1);
  // The number is the integer value of kBack. Press and release are sent in separate frames to
  // show that each one calls only its own callback.
  EXPECT_EQ(keys, (Log{"pressed 6"}));
  world.view()->handleKeyEvent(KeyCode::kBack, false);
  world.frames(1);
  EXPECT_EQ(keys, (Log{"pressed 6", "released 6"}));
}

TEST_F(DispatcherTest, KeyboardListenersFollowPriorityAndStop) {
  auto add = [this](Node* node, int priority, const std::string& name, bool stop) {
    auto* l = EventListenerKeyboard::create();
    l->onKeyReleased = [this, name, stop](KeyCode, Event* e) {
      log.push_back(name);
      if (stop) e->stopPropagation();
    };
    // A node selects scene-graph priority and the number is then ignored. With a null node the
    // number is used as the fixed priority.
    if (node)
      dispatcher()->addEventListenerWithSceneGraphPriority(l, node);
    else
      dispatcher()->addEventListenerWithFixedPriority(l, priority);
  };
  Node* high = Node::create();
  scene->addChild(high, 3);
  add(nullptr, 2, "fixed+2", false);
  add(scene, 0, "scene", false);
  add(high, 0, "high", false);
  add(nullptr, -2, "fixed-2", false);
  world.pressBack();
  // Keys follow the same order as touches: the negative priority, then high at z 3 above the
  // scene, then the scene, then the positive priority.
  EXPECT_EQ(log, (Log{"fixed-2", "high", "scene", "fixed+2"}));

  log.clear();
  // At -3 this listener precedes all the others, so stopping the event there leaves its own entry
  // as the only one.
  add(nullptr, -3, "stopper", true);
  world.pressBack();
  EXPECT_EQ(log, (Log{"stopper"}));
}

TEST_F(DispatcherTest, DispatcherRetainsListeners) {
  auto* listener = EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [](Touch*, Event*) { return false; };
  engine::RefPtr<EventListenerTouchOneByOne> watch(listener);
  dispatcher()->addEventListenerWithFixedPriority(listener, 1);
  world.frames(1);  // the release pool lets go of the creation reference
  // One reference is held by watch and one by the dispatcher. After removal only watch is left,
  // and it keeps the listener valid for the last count.
  EXPECT_EQ(listener->getReferenceCount(), 2u);
  dispatcher()->removeEventListener(listener);
  EXPECT_EQ(listener->getReferenceCount(), 1u);
}

}  // namespace
