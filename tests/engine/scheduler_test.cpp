/*
 * Checks when scheduled callbacks fire, first on a bare Scheduler stepped by hand and then through
 * nodes run by a director. The hand-stepped tests pass exact time steps to update() and count
 * calls, so the expected numbers follow from the sum of the steps. The address of a local variable
 * serves as the target, and a string key tells apart the timers of one target. In the node tests a
 * scene must enter before its nodes' schedules move. Two tests also count heap allocations over
 * steady frames.
 */
#include "engine/scheduler.h"
#include "support/allocation_counter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/actions_interval.h"
#include "engine/scene.h"
#include "support/world.h"


namespace engine {
namespace {

// ---- Timing of single schedules, on a scheduler stepped by hand ----

struct TimingCase {
  const char* name;
  float interval;
  // Calls after the first, so 2 gives three calls in all and 0 makes a one-shot.
  unsigned repeat;
  // Seconds before the first call; with 0 a repeating timer waits one interval instead.
  float delay;
  std::vector<float> steps;
  std::vector<int> callsAfterStep;  // cumulative
};

class SchedulerTiming : public ::testing::TestWithParam<TimingCase> {};

TEST_P(SchedulerTiming, FiresOnTheRightStep) {
  const TimingCase& c = GetParam();
  Scheduler scheduler;
  int target = 0;
  int calls = 0;
  scheduler.schedule([&](float) { ++calls; }, &target, c.interval, c.repeat, c.delay, false, "k");
  // A fatal check, because the loop indexes both lists by i and would read past the end of a
  // shorter callsAfterStep.
  ASSERT_EQ(c.steps.size(), c.callsAfterStep.size());
  for (std::size_t i = 0; i < c.steps.size(); ++i) {
    scheduler.update(c.steps[i]);
    EXPECT_EQ(calls, c.callsAfterStep[i]) << "after step " << i;
  }
}

constexpr unsigned kForever = Scheduler::kRepeatForever;

// The expected counts follow from the running sum of the steps. In CatchUp, 0.35 s passes the
// deadlines at 0.1, 0.2 and 0.3, 0.39 s adds none and 0.41 s passes 0.4, giving 3, 3, 4. In
// DelayThenCatchUp, 0.95 s passes 0.5, 0.7 and 0.9. Case names become part of the test names, so
// they must be unique and use only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SchedulerTiming,
    ::testing::Values(
        // One-shots: exactly once, when the delay is reached.
        TimingCase{"OnceAfterDelay", 0, 0, 0.5f, {0.49f, 0.02f, 1.0f}, {0, 1, 1}},
        TimingCase{"OnceWithoutDelayOnNextUpdate", 0, 0, 0, {0.001f, 0.5f}, {1, 1}},
        TimingCase{"OnceOneLargeStep", 0, 0, 0.5f, {3.0f, 3.0f}, {1, 1}},
        // Repeating: first call after one interval, then every interval.
        TimingCase{"EveryInterval", 0.25f, kForever, 0, {0.24f, 0.02f, 0.23f, 0.02f}, {0, 1, 1, 2}},
        // A step spanning several intervals fires once per interval and keeps the rest.
        TimingCase{"CatchUp", 0.1f, kForever, 0, {0.35f, 0.04f, 0.02f}, {3, 3, 4}},
        TimingCase{"RepeatCountsCallsAfterTheFirst", 0.1f, 2, 0, {1.0f, 1.0f}, {3, 3}},
        // With a delay the first call comes at the delay, later ones every interval.
        TimingCase{"DelayThenInterval", 0.2f, kForever, 0.5f, {0.49f, 0.02f, 0.18f, 0.02f}, {0, 1, 1, 2}},
        TimingCase{"DelayThenCatchUp", 0.2f, kForever, 0.5f, {0.95f}, {3}},
        // Interval 0: every frame; with a delay, every frame once the delay is over.
        TimingCase{"EveryFrame", 0, kForever, 0, {0.001f, 0.001f, 5.0f}, {1, 2, 3}},
        TimingCase{"EveryFrameAfterDelay", 0, kForever, 0.3f, {0.29f, 0.02f, 0.001f}, {0, 1, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Scheduler, SixtyFramesReachOneSecond) {
  // Float frame steps must not push a one-second deadline into the 61st frame.
  Scheduler scheduler;
  int target = 0;
  int calls = 0;
  scheduler.schedule([&](float) { ++calls; }, &target, 0, 0, 1.0f, false, "k");
  // 59 frames make about 0.983 s, short of the deadline. The float sum after the 60th can round to
  // just under 1.0 and must still count as reached.
  for (int i = 0; i < 59; ++i) scheduler.update(1.0f / 60);
  EXPECT_EQ(calls, 0);
  scheduler.update(1.0f / 60);
  EXPECT_EQ(calls, 1);
}

TEST(Scheduler, CountsLiveSchedulesOverAllTargets) {
  Scheduler scheduler;
  int a = 0, b = 0;
  scheduler.schedule([](float) {}, &a, 0, 0, 0.2f, false, "once");
  scheduler.schedule([](float) {}, &a, 0.1f, kForever, 0, false, "repeat");
  scheduler.scheduleUpdate([](float) {}, &b, 0, false);
  EXPECT_EQ(scheduler.getScheduledCount(), 3u);
  scheduler.update(0.25f);  // the one-shot has run
  EXPECT_EQ(scheduler.getScheduledCount(), 2u);
  scheduler.unscheduleAllForTarget(&a);
  scheduler.unscheduleUpdate(&b);
  EXPECT_EQ(scheduler.getScheduledCount(), 0u);
}

// A timer's callback gets its own period, not the length of the step. Within 0.25 s the 0.1 s
// timer runs twice with 0.1 each, the every-frame timer gets the full 0.25, and the one-shot gets
// its 0.2 s delay.
TEST(Scheduler, CallbacksGetTheTimeTheyCover) {
  Scheduler scheduler;
  int a = 0, b = 0, c = 0;
  std::vector<float> interval, frame, once;
  scheduler.schedule([&](float dt) { interval.push_back(dt); }, &a, 0.1f, kForever, 0, false, "i");
  scheduler.schedule([&](float dt) { frame.push_back(dt); }, &b, 0, kForever, 0, false, "f");
  scheduler.schedule([&](float dt) { once.push_back(dt); }, &c, 0, 0, 0.2f, false, "o");
  scheduler.update(0.25f);
  EXPECT_EQ(interval, (std::vector<float>{0.1f, 0.1f}));
  EXPECT_EQ(frame, (std::vector<float>{0.25f}));
  EXPECT_EQ(once, (std::vector<float>{0.2f}));
}

// Asking again at 0.3 s with the same key and target replaces the pending call: the deadline moves
// from 0.5 s to 0.3 + 0.5 = 0.8 s, and only the new callback runs.
TEST(Scheduler, OneShotAskedAgainRestartsWithNewDelayAndCallback) {
  Scheduler scheduler;
  int target = 0;
  int first = 0, second = 0;
  scheduler.schedule([&](float) { ++first; }, &target, 0, 0, 0.5f, false, "k");
  scheduler.update(0.3f);
  scheduler.schedule([&](float) { ++second; }, &target, 0, 0, 0.5f, false, "k");
  scheduler.update(0.49f);  // 0.79 s: the first deadline (0.5) has passed unnoticed
  EXPECT_EQ(first + second, 0);
  scheduler.update(0.02f);  // 0.81 s
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  scheduler.update(1.0f);
  EXPECT_EQ(second, 1);
}

// Unlike a one-shot, a repeating timer asked for again neither restarts its wait nor swaps its
// callback. The call still comes at 0.5 s; a restart at 0.3 s would have put it off to 0.8 s.
TEST(Scheduler, RepeatingAskedAgainKeepsItsPhaseAndCallback) {
  Scheduler scheduler;
  int target = 0;
  int first = 0, second = 0;
  scheduler.schedule([&](float) { ++first; }, &target, 0.5f, kForever, 0, false, "k");
  scheduler.update(0.3f);
  scheduler.schedule([&](float) { ++second; }, &target, 0.5f, kForever, 0, false, "k");
  scheduler.update(0.19f);  // 0.49 s
  EXPECT_EQ(first, 0);
  scheduler.update(0.02f);  // 0.51 s: on the original phase
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
}

TEST(Scheduler, UnscheduleInsideOwnCallbackFinishesTheCallOnly) {
  Scheduler scheduler;
  int target = 0;
  // The callback owns state it touches after unscheduling itself; the sanitizer build catches
  // a callback destroyed while it runs.
  auto calls = std::make_shared<int>(0);
  // calls is captured by value, so the closure holds a share of the counter. The increment after
  // unschedule() reads that captured pointer, which is valid only while the scheduler keeps the
  // running closure alive.
  scheduler.schedule(
      [&scheduler, &target, calls](float) {
        scheduler.unschedule("k", &target);
        ++*calls;
      },
      &target, 0.1f, kForever, 0, false, "k");
  scheduler.update(0.55f);  // would catch up five calls
  EXPECT_EQ(*calls, 1);
  EXPECT_FALSE(scheduler.isScheduled("k", &target));
  scheduler.update(1.0f);
  EXPECT_EQ(*calls, 1);
}

// A one-shot that schedules its own key again must not be dropped when its callback returns. The
// second call needs another 0.5 s: 0.48 s is too early and 0.51 s is enough, whether or not the
// 0.01 s left over from the first step counts.
TEST(Scheduler, RestartInsideOwnCallbackWaitsForTheNewDelay) {
  Scheduler scheduler;
  int target = 0;
  int calls = 0;
  std::function<void(float)> fire = [&](float) {
    ++calls;
    scheduler.schedule(fire, &target, 0, 0, 0.5f, false, "k");
  };
  scheduler.schedule(fire, &target, 0, 0, 0.5f, false, "k");
  scheduler.update(0.51f);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(scheduler.isScheduled("k", &target));
  scheduler.update(0.48f);
  EXPECT_EQ(calls, 1);
  scheduler.update(0.03f);
  EXPECT_EQ(calls, 2);
}

// Schedules added by a running callback must wait for the next update, even with no delay, with a
// priority below 0, or on the target whose own timer is running.
TEST(Scheduler, SchedulesAddedDuringUpdateStartNextFrame) {
  Scheduler scheduler;
  int a = 0, b = 0;
  int timerCalls = 0, updateCalls = 0;
  scheduler.schedule(
      [&](float) {
        scheduler.schedule([&](float) { ++timerCalls; }, &a, 0, kForever, 0, false, "added");
        scheduler.scheduleUpdate([&](float) { ++updateCalls; }, &b, -5, false);
      },
      &a, 0, 0, 0, false, "adder");
  scheduler.update(0.016f);
  EXPECT_EQ(timerCalls, 0);
  EXPECT_EQ(updateCalls, 0);
  scheduler.update(0.016f);
  EXPECT_EQ(timerCalls, 1);
  EXPECT_EQ(updateCalls, 1);
}

// Removal takes effect within the running update: a's timer was added before b's and runs first,
// so b's timer is gone before its turn and gets no call.
TEST(Scheduler, RemovedDuringUpdateDoNotRunAgain) {
  Scheduler scheduler;
  int a = 0, b = 0, c = 0;
  int bCalls = 0, cCalls = 0;
  scheduler.schedule(
      [&](float) {
        scheduler.unscheduleAllForTarget(&b);
        scheduler.unscheduleUpdate(&c);
      },
      &a, 0, kForever, 0, false, "remover");
  scheduler.schedule([&](float) { ++bCalls; }, &b, 0, kForever, 0, false, "b");
  scheduler.scheduleUpdate([&](float) { ++cCalls; }, &c, 0, false);
  scheduler.update(0.016f);  // updates run before timers, so c ran once
  EXPECT_EQ(bCalls, 0);
  EXPECT_EQ(cCalls, 1);
  scheduler.update(0.016f);
  EXPECT_EQ(bCalls, 0);
  EXPECT_EQ(cCalls, 1);
}

// Lower priorities run first, and equal ones in the order they were scheduled: p0a precedes p0b,
// and both precede p5, which was added earlier. Only the addresses in t matter, as distinct
// targets.
TEST(Scheduler, UpdatesRunByPriorityStableAndBeforeTimers) {
  Scheduler scheduler;
  int t[5];
  std::vector<std::string> order;
  scheduler.schedule([&](float) { order.push_back("timer"); }, &t[0], 0, kForever, 0, false, "k");
  scheduler.scheduleUpdate([&](float) { order.push_back("p5"); }, &t[1], 5, false);
  scheduler.scheduleUpdate([&](float) { order.push_back("p0a"); }, &t[2], 0, false);
  scheduler.scheduleUpdate([&](float) { order.push_back("p0b"); }, &t[3], 0, false);
  scheduler.scheduleUpdate([&](float) { order.push_back("system"); }, &t[4], Scheduler::kPrioritySystem,
                           false);
  scheduler.update(0.016f);
  EXPECT_EQ(order, (std::vector<std::string>{"system", "p0a", "p0b", "p5", "timer"}));
}

// Pausing holds both the timer and the update of a target. The 2 s step does not count towards the
// 0.5 s delay, so after resuming 0.49 s is too little and 0.51 s is enough.
TEST(Scheduler, PausedTargetsDoNotAdvance) {
  Scheduler scheduler;
  int target = 0, other = 0;
  int calls = 0, updates = 0;
  scheduler.schedule([&](float) { ++calls; }, &target, 0, 0, 0.5f, false, "k");
  scheduler.scheduleUpdate([&](float) { ++updates; }, &target, 0, false);
  scheduler.pauseTarget(&target);
  EXPECT_TRUE(scheduler.isTargetPaused(&target));
  EXPECT_FALSE(scheduler.isTargetPaused(&other));
  scheduler.update(2.0f);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(updates, 0);
  scheduler.resumeTarget(&target);
  scheduler.update(0.49f);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(updates, 1);
  scheduler.update(0.02f);
  EXPECT_EQ(calls, 1);
}

TEST(Scheduler, SchedulingPausedStartsPaused) {
  Scheduler scheduler;
  int target = 0;
  int calls = 0;
  scheduler.schedule([&](float) { ++calls; }, &target, 0, kForever, 0, true, "k");
  scheduler.update(0.1f);
  EXPECT_EQ(calls, 0);
  scheduler.resumeTarget(&target);
  scheduler.update(0.1f);
  EXPECT_EQ(calls, 1);
}

TEST(Scheduler, UnscheduleAllKeepsSystemUpdates) {
  Scheduler scheduler;
  int a = 0, b = 0;
  int system = 0, game = 0;
  scheduler.scheduleUpdate([&](float) { ++system; }, &a, Scheduler::kPrioritySystem, false);
  scheduler.scheduleUpdate([&](float) { ++game; }, &b, 0, false);
  scheduler.schedule([&](float) { ++game; }, &b, 0, kForever, 0, false, "k");
  scheduler.unscheduleAll();
  scheduler.update(0.1f);
  EXPECT_EQ(system, 1);
  EXPECT_EQ(game, 0);
  EXPECT_FALSE(scheduler.isScheduled("k", &b));
}

TEST(Scheduler, TimeScaleStretchesEverySchedule) {
  Scheduler scheduler;
  int target = 0;
  int calls = 0;
  // At half speed 0.99 s passed in counts as 0.495 s and 1.01 s as 0.505 s, on either side of the
  // 0.5 s delay.
  scheduler.setTimeScale(0.5f);
  scheduler.schedule([&](float) { ++calls; }, &target, 0, 0, 0.5f, false, "k");
  scheduler.update(0.99f);
  EXPECT_EQ(calls, 0);
  scheduler.update(0.02f);
  EXPECT_EQ(calls, 1);
}

TEST(Scheduler, SteadyFramesDoNotAllocate) {
  testsupport::startCountingAllocations();
  // One known allocation proves that counting works; otherwise a counter that never moved would
  // let the zero check below pass.
  auto* probe = new int(1);
  EXPECT_EQ(testsupport::stopCountingAllocations(), 1);  // the counter sees this binary's news
  delete probe;

  Scheduler scheduler;
  // The first hundred elements are timer targets and the second hundred update targets. The vector
  // keeps its size, so their addresses stay put.
  std::vector<int> targets(200);
  int calls = 0;
  for (int i = 0; i < 100; ++i) {
    scheduler.schedule([&](float) { ++calls; }, &targets[i], i % 3 * 0.05f, kForever, 0, false, "t");
    scheduler.scheduleUpdate([&](float) { ++calls; }, &targets[100 + i], i % 4, false);
  }
  for (int i = 0; i < 10; ++i) scheduler.update(1.0f / 60);
  testsupport::startCountingAllocations();
  for (int i = 0; i < 100; ++i) scheduler.update(1.0f / 60);
  // Stored first and compared afterwards, so that the assertion's own work falls outside the
  // counted stretch.
  const long allocations = testsupport::stopCountingAllocations();
  EXPECT_EQ(allocations, 0);
  EXPECT_GT(calls, 0);
}

TEST(Scheduler, SteadyEngineFramesDoNotAllocate) {
  testsupport::startCountingAllocations();
  auto* probe = new int(1);
  EXPECT_EQ(testsupport::stopCountingAllocations(), 1);  // the counter sees this binary's news
  delete probe;

  testsupport::World world;
  Scene* scene = Scene::create();
  Layer* layer = Layer::create();
  scene->addChild(layer);
  int calls = 0;
  for (int i = 0; i < 100; ++i) {
    Node* n = Node::create();
    n->setLocalZOrder(i % 7);
    layer->addChild(n);
    n->schedule([&](float) { ++calls; }, 0.1f, "tick");
    n->runAction(RepeatForever::create(
        Sequence::create(MoveBy::create(0.5f, {10, 0}), MoveBy::create(0.5f, {-10, 0}))));
  }
  world.director()->runWithScene(scene);
  // 90 frames are 1.5 s, longer than the 1 s action sequence, so the repeating actions have
  // started over once before counting begins. The 120 counted frames, 2 s, include further
  // restarts and many 0.1 s ticks.
  world.frames(90);
  testsupport::startCountingAllocations();
  world.frames(120);
  const long allocations = testsupport::stopCountingAllocations();
  EXPECT_EQ(allocations, 0);
  EXPECT_GT(calls, 0);
}

// ---- Node schedules through the director ----

// Schedules in init, as game layers do, before the scene runs.
class InitScheduler : public Layer {
 public:
  // The returned layer is autoreleased, so a caller that runs frames must first give it a parent
  // or hold it in a RefPtr.
  static InitScheduler* create() {
    auto* l = new InitScheduler();
    l->init();
    l->autorelease();
    return l;
  }
  // The node is not running yet, so all three schedules are made now but gain no time until the
  // layer enters a running scene.
  bool init() override {
    Layer::init();
    scheduleOnce([this](float) { ++onceCalls; }, 0.5f, "once");
    schedule([this](float) { ++everyFrame; }, "frame");
    scheduleUpdate();
    return true;
  }
  void update(float) override { ++updates; }
  int onceCalls = 0, everyFrame = 0, updates = 0;
};

class NodeSchedules : public ::testing::Test {
 protected:
  // Hands the scene to the director, which enters it during the next frame; tests therefore step
  // one frame before they rely on the layer running.
  Scene* runLayer(Layer* layer) {
    Scene* scene = Scene::create();
    scene->addChild(layer);
    world.director()->runWithScene(scene);
    return scene;
  }
  testsupport::World world;
};

TEST_F(NodeSchedules, SchedulesMadeInInitStartWhenTheSceneEnters) {
  // Held in a RefPtr because the layer has no parent while the first second of frames runs.
  RefPtr<InitScheduler> layer = InitScheduler::create();
  world.advance(1.0);  // not running: nothing moves
  EXPECT_EQ(layer->everyFrame + layer->updates + layer->onceCalls, 0);
  runLayer(layer.get());
  world.frames(1);  // enters after this frame's schedules
  EXPECT_TRUE(layer->isRunning());
  EXPECT_EQ(layer->everyFrame, 0);
  // The delay counts from entering the scene, not from init: the earlier 1 s adds nothing, 0.49 s
  // is too early and 0.51 s is enough.
  world.advance(0.49);
  EXPECT_EQ(layer->onceCalls, 0);
  EXPECT_GT(layer->everyFrame, 0);
  EXPECT_EQ(layer->updates, layer->everyFrame);
  world.advance(0.02);
  EXPECT_EQ(layer->onceCalls, 1);
}

// The 0.3 s already waited survives the 2 s pause: 0.3 + 0.19 = 0.49 s is too early, and 0.02 s
// more passes 0.5 s. The zero-delay call made during the pause runs soon after the resume.
TEST_F(NodeSchedules, PausedNodeWaitsAndResumesWhereItStood) {
  Layer* layer = Layer::create();
  runLayer(layer);
  world.frames(1);
  int calls = 0;
  layer->scheduleOnce([&](float) { ++calls; }, 0.5f, "k");
  world.advance(0.3);
  layer->pause();
  world.advance(2.0);
  EXPECT_EQ(calls, 0);
  // Scheduled while paused: waits too.
  int later = 0;
  layer->scheduleOnce([&](float) { ++later; }, 0, "later");
  world.frames(2);
  EXPECT_EQ(later, 0);
  layer->resume();
  world.advance(0.19);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(later, 1);
  world.advance(0.02);
  EXPECT_EQ(calls, 1);
}

TEST_F(NodeSchedules, RemovedWithCleanupDropsSchedulesWithoutCleanupKeepsThem) {
  Layer* layer = Layer::create();
  runLayer(layer);
  world.frames(1);
  // The RefPtrs keep both nodes alive once they leave the layer, so both can be queried and one
  // added back, which resumes its schedule without a new schedule() call.
  RefPtr<Node> kept = Node::create();
  RefPtr<Node> cleaned = Node::create();
  layer->addChild(kept.get());
  layer->addChild(cleaned.get());
  int keptCalls = 0, cleanedCalls = 0;
  kept->schedule([&](float) { ++keptCalls; }, "k");
  cleaned->schedule([&](float) { ++cleanedCalls; }, "k");
  kept->removeFromParentAndCleanup(false);
  cleaned->removeFromParent();
  EXPECT_TRUE(kept->isScheduled("k"));
  EXPECT_FALSE(cleaned->isScheduled("k"));
  world.frames(3);  // the kept one is not running: paused
  EXPECT_EQ(keptCalls, 0);
  layer->addChild(kept.get());
  world.frames(3);
  EXPECT_EQ(keptCalls, 3);
  EXPECT_EQ(cleanedCalls, 0);
}

TEST_F(NodeSchedules, NodeRemovedInsideItsOwnCallbackStaysAliveUntilTheCallEnds) {
  Layer* layer = Layer::create();
  runLayer(layer);
  world.frames(1);
  struct Victim : Node {
    static Victim* create() {
      auto* v = new Victim();
      v->autorelease();
      return v;
    }
    ~Victim() override { *gone = true; }
    // Must be set before the node can die, since the destructor writes through it. It points to a
    // local of the test, which outlives the node.
    bool* gone = nullptr;
    int afterRemoval = 0;
  };
  bool gone = false;
  Victim* victim = Victim::create();
  victim->gone = &gone;
  layer->addChild(victim);
  victim->schedule(
      [victim](float) {
        victim->removeFromParent();
        victim->afterRemoval = 1;  // still alive here
        victim->setTag(7);
      },
      "k");
  // The node is destroyed by the end of this frame, so victim must not be used afterwards; the
  // local flag carries the result.
  world.frames(1);
  EXPECT_TRUE(gone);
  EXPECT_EQ(layer->getChildrenCount(), 0u);
}

TEST_F(NodeSchedules, UnscheduleAllCallbacksIncludesUpdate) {
  // Needs no RefPtr, since the scene holds the layer before any frame runs.
  auto* layer = InitScheduler::create();
  runLayer(layer);
  world.frames(2);
  int before = layer->updates;
  layer->unscheduleAllCallbacks();
  world.frames(40);
  EXPECT_EQ(layer->updates, before);
  EXPECT_FALSE(layer->isScheduled("frame"));
  EXPECT_FALSE(layer->isScheduled("once"));
}

}  // namespace
}  // namespace engine
