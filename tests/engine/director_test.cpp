/*
 * Checks the director's scene stack, frame loop, pausing and reset, and the launch sequence of an
 * application, by stepping a test world frame by frame. A scene change is only requested by the
 * call and takes effect while a frame runs, so most tests ask for a change, run a frame and then
 * look at the result. A busy layer and a counting action record what the engine calls on them, and
 * a flag set in the layer's destructor tells when it was really released. Objects from create()
 * belong to the release pool, so tests that need one after its scene has let go hold their own
 * reference.
 */
#include "engine/director.h"

#include <gtest/gtest.h>

// The umbrella header must stay whole.
#include "engine/engine.h"

#include <string>
#include <tuple>
#include <vector>

#include "engine/action.h"
#include "engine/application.h"
#include "engine/event_dispatcher.h"
#include "engine/event_listener.h"
#include "engine/game_clock.h"
#include "engine/gl_view.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "support/world.h"

namespace gamecode {
// A game-style screen class in a namespace: the trace shows the bare class name.
class TitleLayer : public engine::Layer {
 public:
  // Follows the engine's creation pattern: the new object is handed to the release pool, so it
  // lives on only if something such as a parent takes a reference before the pool drains.
  static TitleLayer* create() {
    auto* l = new TitleLayer();
    l->init();
    l->autorelease();
    return l;
  }
};
// A scene with a class name of its own and no layer, so the trace can be seen to fall back on the
// scene's class.
class PlainScene : public engine::Scene {
 public:
  static PlainScene* create() {
    auto* s = new PlainScene();
    s->init();
    s->autorelease();
    return s;
  }
};
}  // namespace gamecode

namespace engine {
namespace {

// Counts what the engine calls on it, as a game's custom action would see it.
class CountingAction : public ActionInterval {
 public:
  // The counters stay with the caller and are written through raw pointers, so they must outlive
  // the action.
  static CountingAction* create(float duration, int* updates, int* stops) {
    auto* a = new CountingAction();
    a->initWithDuration(duration);
    a->updates_ = updates;
    a->stops_ = stops;
    a->autorelease();
    return a;
  }
  void update(float) override { ++*updates_; }
  // Counts the call and then passes it on, so the action still ends the way the engine expects.
  void stop() override {
    ++*stops_;
    ActionInterval::stop();
  }

 private:
  int* updates_ = nullptr;
  int* stops_ = nullptr;
};

// A screen with a repeating schedule, a long action and a touch listener, counting each.
class BusyLayer : public Layer {
 public:
  // The flag is optional; when given, it must outlive the layer, because the destructor writes to
  // it.
  static BusyLayer* create(bool* destroyed = nullptr) {
    auto* l = new BusyLayer();
    l->destroyed_ = destroyed;
    l->init();
    l->autorelease();
    return l;
  }
  ~BusyLayer() override {
    if (destroyed_) *destroyed_ = true;
  }
  bool init() override {
    Layer::init();
    schedule([this](float) { ++ticks; }, "tick");
    // Far longer than any of these tests runs, so the action never finishes by itself and a change
    // in actionStops can only mean that something stopped it.
    runAction(CountingAction::create(100.0f, &actionUpdates, &actionStops));
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](Touch*, Event*) {
      ++touches;
      return true;
    };
    // Tying the listener to this node lets the engine silence it along with its scene, which the
    // push test relies on.
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
  }
  int ticks = 0, actionUpdates = 0, actionStops = 0, touches = 0;

 private:
  bool* destroyed_ = nullptr;
};

// The scene returned is autoreleased too, so it should go to the director before the next frame
// drains the pool.
Scene* sceneWith(Layer* layer) {
  Scene* scene = Scene::create();
  scene->addChild(layer);
  return scene;
}

class DirectorTest : public ::testing::Test {
 protected:
  Director* director() { return world.director(); }
  testsupport::World world;
};

TEST_F(DirectorTest, FirstSceneEntersOnTheFirstFrameAndIsTraced) {
  auto* layer = gamecode::TitleLayer::create();
  Scene* scene = sceneWith(layer);
  director()->runWithScene(scene);
  // runWithScene only queues the scene; entering it and tracing its name both happen in the first
  // frame.
  EXPECT_EQ(director()->getRunningScene(), nullptr);
  EXPECT_FALSE(layer->isRunning());
  world.frames(1);
  EXPECT_EQ(director()->getRunningScene(), scene);
  EXPECT_TRUE(layer->isRunning());
  EXPECT_EQ(world.traces("scene"), (std::vector<std::string>{"TitleLayer"}));
  EXPECT_EQ(director()->getScenes(), (std::vector<Scene*>{scene}));
}

TEST_F(DirectorTest, TraceNamesTheFirstLayerElseTheScene) {
  // A scene without a layer is named by its own class.
  director()->runWithScene(gamecode::PlainScene::create());
  world.frames(1);
  // A plain node ahead of the layer does not count.
  Scene* mixed = Scene::create();
  mixed->addChild(Node::create());
  mixed->addChild(gamecode::TitleLayer::create());
  world.enter(mixed);
  world.enter(Scene::create());
  // One trace for each scene entered, in order; the last has neither a layer nor a class of its
  // own and so appears as plain Scene.
  EXPECT_EQ(world.traces("scene"), (std::vector<std::string>{"PlainScene", "TitleLayer", "Scene"}));
}

TEST_F(DirectorTest, SceneChangeHookSeesPushesAndReplacements) {
  using Call = std::tuple<Scene*, Scene*, SceneChange>;
  std::vector<Call> calls;
  director()->setSceneChangeHook([&](Scene* running, Scene* incoming, SceneChange kind) {
    calls.emplace_back(running, incoming, kind);
  });
  Scene* first = Scene::create();
  // A replacement before any scene runs is a push.
  director()->replaceScene(first);
  // No frame has run yet, so the hook was called from within the request itself.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], Call(nullptr, first, SceneChange::kPush));
  world.frames(1);
  EXPECT_EQ(director()->getRunningScene(), first);
  Scene* second = Scene::create();
  director()->pushScene(second);
  EXPECT_EQ(calls.at(1), Call(first, second, SceneChange::kPush));
  world.frames(1);
  Scene* third = Scene::create();
  director()->replaceScene(third);
  // The third scene takes the place of the second on the stack while the first stays below, which
  // is why the pop further down leads back to the first.
  EXPECT_EQ(calls.at(2), Call(second, third, SceneChange::kReplace));
  world.frames(1);
  director()->popScene();  // pops are not reported
  world.frames(1);
  EXPECT_EQ(calls.size(), 3u);
  EXPECT_EQ(director()->getRunningScene(), first);
}

TEST_F(DirectorTest, HookRunsBeforeTheChangeAndMayActOnTheRunningScene) {
  // The game's rule: a replacement stops the running scene's actions.
  director()->setSceneChangeHook([](Scene* running, Scene*, SceneChange kind) {
    if (running && kind == SceneChange::kReplace) running->stopAllActions();
  });
  Scene* first = Scene::create();
  int updates = 0, stops = 0;
  first->runAction(CountingAction::create(10.0f, &updates, &stops));
  director()->runWithScene(first);
  world.frames(2);
  EXPECT_EQ(first->getNumberOfRunningActions(), 1u);
  // Keeps the scene valid for the questions asked after its replacement has been requested.
  RefPtr<Scene> keep(first);
  director()->replaceScene(Scene::create());
  // Again no frame has run, so the action can only have been removed by the hook.
  EXPECT_EQ(first->getNumberOfRunningActions(), 0u);
  // stopAllActions drops the action without calling its stop().
  EXPECT_EQ(stops, 0);
}

TEST_F(DirectorTest, PushPausesTheCoveredSceneAndPopResumesIt) {
  auto* below = BusyLayer::create();
  director()->runWithScene(sceneWith(below));
  world.frames(3);
  bool topGone = false;
  auto* top = BusyLayer::create(&topGone);
  director()->pushScene(sceneWith(top));
  world.frames(1);
  EXPECT_FALSE(below->isRunning());
  EXPECT_TRUE(top->isRunning());
  // Read only after the push has taken effect, so that any later change would come from a frame in
  // which this scene was covered.
  int ticks = below->ticks, updates = below->actionUpdates;
  world.frames(10);
  world.tap({384, 512});
  EXPECT_EQ(below->ticks, ticks);
  EXPECT_EQ(below->actionUpdates, updates);
  EXPECT_EQ(below->touches, 0);
  EXPECT_EQ(top->touches, 1);
  EXPECT_GE(top->ticks, 10);

  director()->popScene();
  world.frames(1);
  EXPECT_TRUE(below->isRunning());
  // The flag comes from the destructor, so nothing else still holds a reference to the popped
  // layer.
  EXPECT_TRUE(topGone);  // exited, cleaned up and released
  world.frames(5);
  // Six frames have run since the pop was requested but only five ticks are added: the frame that
  // applies the pop does not tick the uncovered scene, and the covered time is not made up for.
  EXPECT_EQ(below->ticks, ticks + 5);
  EXPECT_EQ(below->actionUpdates, updates + 5);
  EXPECT_EQ(below->actionStops, 0);
  world.tap({384, 512});
  EXPECT_EQ(below->touches, 1);
  // The first scene is traced twice, when it enters and again when the pop uncovers it; the pushed
  // one accounts for the third line.
  EXPECT_EQ(world.traces("scene").size(), 3u);
}

TEST_F(DirectorTest, ReplaceCleansUpTheOldSceneWithoutStoppingItsActions) {
  bool gone = false;
  auto* old = BusyLayer::create(&gone);
  // The extra reference keeps the layer alive once its scene is gone, so its counters and
  // schedules can still be examined.
  RefPtr<BusyLayer> watch(old);
  director()->runWithScene(sceneWith(old));
  world.frames(3);
  director()->replaceScene(Scene::create());
  world.frames(1);
  EXPECT_FALSE(old->isRunning());
  EXPECT_EQ(old->actionStops, 0);
  // Cleaning up removes actions and schedules alike, but without calling stop() on the action.
  EXPECT_EQ(old->getNumberOfRunningActions(), 0u);
  EXPECT_FALSE(old->isScheduled("tick"));
  int ticks = old->ticks;
  world.frames(3);
  EXPECT_EQ(old->ticks, ticks);
  watch.reset();
  // The test held the last reference, so the engine kept none of its own after the cleanup.
  EXPECT_TRUE(gone);
}

TEST_F(DirectorTest, PopWithOneSceneEndsNothing) {
  auto* layer = BusyLayer::create();
  director()->runWithScene(sceneWith(layer));
  world.frames(1);
  // The only scene on the stack cannot be popped: after two more frames it is still running and
  // still listed.
  director()->popScene();
  world.frames(2);
  EXPECT_TRUE(layer->isRunning());
  EXPECT_EQ(director()->getScenes().size(), 1u);
}

TEST_F(DirectorTest, PopToRootEndsEverySceneAboveTheRoot) {
  auto* root = BusyLayer::create();
  director()->runWithScene(sceneWith(root));
  world.frames(1);
  bool middleGone = false, topGone = false;
  director()->pushScene(sceneWith(BusyLayer::create(&middleGone)));
  world.frames(1);
  director()->pushScene(sceneWith(BusyLayer::create(&topGone)));
  world.frames(1);
  EXPECT_EQ(director()->getScenes().size(), 3u);
  // The middle scene is covered and not running at this point, yet it has to be cleaned up and
  // released just like the top one.
  director()->popToRootScene();
  world.frames(1);
  EXPECT_TRUE(middleGone);
  EXPECT_TRUE(topGone);
  EXPECT_TRUE(root->isRunning());
  EXPECT_EQ(director()->getScenes().size(), 1u);
}

TEST_F(DirectorTest, OnlyTheLastOfSeveralChangesInOneFrameEnters) {
  director()->runWithScene(Scene::create());
  world.frames(1);
  bool skippedGone = false;
  auto* skipped = BusyLayer::create(&skippedGone);
  director()->replaceScene(sceneWith(skipped));
  Scene* last = Scene::create();
  // Takes the place of the request still waiting, so the earlier scene is dropped without ever
  // entering.
  director()->replaceScene(last);
  world.frames(1);
  EXPECT_EQ(director()->getRunningScene(), last);
  EXPECT_TRUE(skippedGone);  // never entered; its init's action was dropped with it
}

TEST_F(DirectorTest, SceneChangesFromSchedulesApplyInTheSameStep) {
  Scene* first = Scene::create();
  // The reference is needed because the scene is not used until the timer fires, many frames after
  // the pool has drained.
  RefPtr<Scene> second = Scene::create();
  first->scheduleOnce([&](float) { director()->replaceScene(second.get()); }, 0.5f, "go");
  director()->runWithScene(first);
  world.frames(1);
  // The first frame only enters the scene, so after 0.49 s the 0.5 s delay is still just short;
  // the 0.02 s that follow carry it over.
  world.advance(0.49);
  EXPECT_EQ(director()->getRunningScene(), first);
  world.advance(0.02);
  EXPECT_EQ(director()->getRunningScene(), second.get());
  EXPECT_TRUE(second->isRunning());
}

TEST_F(DirectorTest, PauseStopsSchedulesAndActionsButNotClockOrInput) {
  auto* layer = BusyLayer::create();
  director()->runWithScene(sceneWith(layer));
  world.frames(2);
  director()->pause();
  EXPECT_TRUE(director()->isPaused());
  int ticks = layer->ticks, updates = layer->actionUpdates;
  double clock = gameclock::now();
  world.frames(30);
  // 30 frames of 1/60 s make 0.5 s, so the game clock runs on while the director is paused.
  EXPECT_NEAR(gameclock::now() - clock, 0.5, 1e-6);
  EXPECT_EQ(layer->ticks, ticks);
  EXPECT_EQ(layer->actionUpdates, updates);
  world.tap({10, 10});
  EXPECT_EQ(layer->touches, 1);
  director()->resume();
  world.frames(1);
  // Exactly one more tick: the frames spent paused are not caught up on.
  EXPECT_EQ(layer->ticks, ticks + 1);
  EXPECT_EQ(layer->actionUpdates, updates + 1);
}

TEST_F(DirectorTest, FrameCountersAndClock) {
  EXPECT_EQ(director()->getTotalFrames(), 0u);
  EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 60);
  world.frames(3);
  director()->mainLoop(0.25f);
  EXPECT_EQ(director()->getTotalFrames(), 4u);
  EXPECT_FLOAT_EQ(director()->getDeltaTime(), 0.25f);
  // Three frames of 1/60 s and one of 0.25 s add up to 0.3 s. The long step still counts as a
  // single frame.
  EXPECT_NEAR(gameclock::now(), 0.3, 1e-6);
}

TEST(DirectorWindow, WinSizeIsTheDesignResolution) {
  testsupport::World world;
  Director* d = world.director();
  // The frame is twice the design size in both directions, so window pixels and design units
  // differ and cannot be confused in the checks below.
  GLView* view = GLView::createWithFrameSize("big", Size(1536, 2048));
  view->setDesignResolutionSize(768, 1024, ResolutionPolicy::kExactFit);
  d->setOpenGLView(view);
  EXPECT_EQ(d->getWinSize(), Size(768, 1024));
  EXPECT_EQ(d->getWinSizeInPixels(), Size(1536, 2048));
  EXPECT_EQ(d->convertToGL({0, 0}), Vec2(0, 1024));
  // Results in the window's coordinates are in frame pixels with y pointing down: x becomes 384 *
  // 2 = 768, and the top of the design area, y = 1024, becomes 0.
  EXPECT_EQ(d->convertToUI({384, 1024}), Vec2(768, 0));
  // Layers made now fill the design window.
  RefPtr<Layer> layer = Layer::create();
  EXPECT_EQ(layer->getContentSize(), Size(768, 1024));
  d->setOpenGLView(nullptr);
  EXPECT_EQ(d->getWinSize(), Size(768, 1024));
  // With no view there is no frame to measure, so the pixel size falls back to the design size.
  EXPECT_EQ(d->getWinSizeInPixels(), Size(768, 1024));
}

TEST(DirectorReset, EndsEverySceneAndLeavesNothingBehind) {
  // Clears away what earlier tests left behind, so that the count taken next is a true baseline.
  Director::reset();
  std::size_t before = Ref::liveCount();
  // These live outside the inner block because the layers write to them when destroyed, which may
  // be as late as the end of the world.
  bool belowGone = false, topGone = false;
  BusyLayer* below = nullptr;
  int belowExits = 0;
  {
    testsupport::World world;
    below = BusyLayer::create(&belowGone);
    Scene* scene = sceneWith(below);
    world.director()->runWithScene(scene);
    world.frames(2);
    world.director()->pushScene(sceneWith(BusyLayer::create(&topGone)));
    world.frames(2);
    EXPECT_FALSE(below->isRunning());
    // Pending work of every kind: a one-shot, an autoreleased node, a queued touch.
    below->scheduleOnce([&](float) { ++belowExits; }, 5.0f, "later");
    Node::create();
    world.touchDown(0, {1, 1});
    // Called while the world still exists, to show that the director can be used straight away
    // with its state back at the start.
    Director::reset();
    EXPECT_TRUE(belowGone);
    EXPECT_TRUE(topGone);
    EXPECT_EQ(world.director()->getRunningScene(), nullptr);
    EXPECT_TRUE(world.director()->getEventDispatcher()->isEnabled());
    EXPECT_FALSE(world.director()->isPaused());
    EXPECT_EQ(world.director()->getTotalFrames(), 0u);
  }
  // Autoreleased objects count as live until the pool drains, so it must be emptied before the
  // counts are compared.
  releasepool::drain();
  EXPECT_EQ(Ref::liveCount(), before);
  EXPECT_EQ(belowExits, 0);
}

// ---- Application ----

class RecordingApp : public Application {
 public:
  // The flag becomes the result of the launch callback, which run() turns into its exit code.
  explicit RecordingApp(bool launches) : launches_(launches) {}
  void initGLContextAttrs() override {
    calls.push_back("attrs");
    // The base class sets the default attributes, which the run test checks for; without this call
    // the odd ones would stay.
    Application::initGLContextAttrs();
  }
  bool applicationDidFinishLaunching() override {
    calls.push_back("launch");
    return launches_;
  }
  void applicationDidEnterBackground() override { calls.push_back("background"); }
  void applicationWillEnterForeground() override { calls.push_back("foreground"); }
  std::vector<std::string> calls;

 private:
  bool launches_;
};

// A host measures the update and the drawing apart; the release pool is empty by the end.
TEST_F(DirectorTest, PhaseObserverSeesUpdateThenDrawingThenTheEnd) {
  std::vector<std::string> seen;
  // Subtracted from later counts so that only objects made during the frame show up, not those of
  // the world.
  std::size_t liveAtStart = Ref::liveCount();
  int target = 0;
  director()->getScheduler()->scheduleUpdate(
      [&](float) {
        seen.push_back("update");
        Node::create();  // autoreleased: gone once the pool drains
      },
      &target, 0, false);
  director()->setFramePhaseObserver([&](FramePhase phase) {
    // Indexed by the phase's numeric value, so the names must stay in the order of the enum.
    const char* names[] = {"kUpdate", "kDraw", "kEnd"};
    seen.push_back(std::string(names[static_cast<int>(phase)]) + " " +
                   std::to_string(Ref::liveCount() - liveAtStart));
  });
  world.frames(1);
  // The number is how many extra objects are alive when a phase is announced. The node made in the
  // update is still in the pool when drawing begins, hence 1, and is gone by the end, hence 0.
  // kUpdate comes before the scheduled callback, so a phase is announced as it starts.
  EXPECT_EQ(seen, (std::vector<std::string>{"kUpdate 0", "update", "kDraw 1", "kEnd 0"}));
  // An empty function removes the observer, so the next frame records only the scheduled update.
  director()->setFramePhaseObserver({});
  seen.clear();
  world.frames(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"update"}));
  // The callback refers to locals of this test and must be gone before they are; the address of
  // target is what identifies it.
  director()->getScheduler()->unscheduleUpdate(&target);
}

TEST(ApplicationTest, RunSetsContextAttributesThenLaunches) {
  GLContextAttrs odd;
  // A value unlike the default, so the check after run() can tell that the attributes were really
  // set again.
  odd.depthBits = 0;
  GLView::setGLContextAttrs(odd);
  {
    RecordingApp app(true);
    EXPECT_EQ(Application::getInstance(), &app);
    EXPECT_EQ(app.run(), 0);
    EXPECT_EQ(app.calls, (std::vector<std::string>{"attrs", "launch"}));
    // The default asks for the standard attributes.
    EXPECT_EQ(GLView::getGLContextAttrs().depthBits, GLContextAttrs{}.depthBits);
  }
  // The application registers itself when constructed and clears the entry when destroyed.
  EXPECT_EQ(Application::getInstance(), nullptr);
  RecordingApp failing(false);
  // A launch that reports failure has to reach the caller as a non-zero exit code.
  EXPECT_NE(failing.run(), 0);
}

}  // namespace
}  // namespace engine
