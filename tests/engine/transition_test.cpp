/*
 * Steps scene transitions frame by frame and checks which scene runs, who gets ticks and touches,
 * when input is off, and what reaches the window. A scene change is only requested by the director
 * call and takes effect in the next step, which is why tests run one frame before looking. The
 * first group uses layers that count their own calls; the second turns scene drawing on, fills the
 * scenes with plain red and blue, and reads window pixels at chosen moments. Times are whole
 * frames of a sixtieth of a second.
 */
#include "engine/transition.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/action.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/event_listener.h"
#include "engine/image.h"
#include "engine/renderer.h"
#include "gl_test_util.h"
#include "support/world.h"

namespace engine {
namespace {

// A screen that counts its life-cycle calls, touches and schedule ticks.
class Screen : public Layer {
 public:
  static Screen* create() {
    auto* l = new Screen();
    l->init();
    l->autorelease();
    return l;
  }
  bool init() override {
    Layer::init();
    // The schedule and the listener are set up once here and not in onEnter, so they must survive
    // an exit and a later return; cleanup is what ends them.
    schedule([this](float) { ++ticks; }, "tick");
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](Touch*, Event*) {
      ++touches;
      // Returning true claims the touch.
      return true;
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
  }
  void onEnter() override {
    ++enters;
    Layer::onEnter();
  }
  void onEnterTransitionDidFinish() override {
    ++finishes;
    Layer::onEnterTransitionDidFinish();
  }
  void onExit() override {
    ++exits;
    Layer::onExit();
  }
  void cleanup() override {
    ++cleanups;
    Layer::cleanup();
  }
  int enters = 0, finishes = 0, exits = 0, cleanups = 0, touches = 0, ticks = 0;
};

Scene* sceneWith(Layer* layer) {
  Scene* scene = Scene::create();
  scene->addChild(layer);
  return scene;
}

class TransitionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    out = Screen::create();
    director()->runWithScene(sceneWith(out));
    world.frames(1);
  }
  Director* director() { return world.director(); }
  bool inputOn() { return director()->getEventDispatcher()->isEnabled(); }

  testsupport::World world;
  // Kept alive by its scene alone. A test that reads its counters after the scene has been
  // replaced needs a reference of its own.
  Screen* out = nullptr;
  // Held for the whole test, so its counters stay readable after its scene is gone. Declared after
  // world, so it is created once world exists and released before world is destroyed.
  RefPtr<Screen> in = Screen::create();
};

TEST_F(TransitionTest, InputIsOffFromTheStartUntilTheStepThatEndsIt) {
  RefPtr<Screen> keepOut(out);
  Scene* inScene = sceneWith(in.get());
  auto* t = TransitionRoundFade::create(0.1f, inScene);
  director()->replaceScene(t);
  EXPECT_TRUE(inputOn());  // asked for, not started
  world.frames(1);         // starts in this step
  EXPECT_FALSE(inputOn());
  EXPECT_EQ(director()->getRunningScene(), t);
  EXPECT_EQ(in->enters, 1);
  // The old scene goes on until the end.
  EXPECT_TRUE(out->isRunning());
  EXPECT_EQ(out->exits, 0);

  world.touchDown(0, {300, 300});
  // The starting step counts as time zero. Four more steps make 0.067 s, the fifth 0.083 s, and
  // the sixth reaches 0.1 s and ends the transition.
  world.frames(4);  // 0.067 s
  world.touchUp(0, {300, 300});
  world.frames(1);  // 0.083 s: just before the end
  EXPECT_FALSE(inputOn());
  EXPECT_EQ(director()->getRunningScene(), t);
  // The touch began and ended while input was off, so neither screen may see it. The tap further
  // down shows that the listener does work once input is back.
  EXPECT_EQ(in->touches + out->touches, 0);

  world.frames(1);  // 0.1 s: ends in this step
  EXPECT_TRUE(inputOn());
  EXPECT_EQ(director()->getRunningScene(), inScene);
  EXPECT_EQ(in->enters, 1);  // no second enter at the hand-over
  EXPECT_EQ(in->finishes, 1);
  EXPECT_EQ(out->exits, 1);
  EXPECT_EQ(out->cleanups, 1);
  EXPECT_FALSE(out->isScheduled("tick"));
  world.tap({300, 300});
  EXPECT_EQ(in->touches, 1);
  EXPECT_EQ(out->touches, 0);
}

TEST_F(TransitionTest, BothScenesRunWhileItLasts) {
  RefPtr<Screen> keepOut(out);
  director()->replaceScene(TransitionFade::create(0.5f, sceneWith(in.get())));
  world.frames(1);
  // The old screen has been ticking since SetUp, so its count is compared with a starting value.
  int outTicks = out->ticks;
  world.frames(10);
  // Ten and not eleven: the step that starts the transition gives the new scene no tick.
  EXPECT_EQ(in->ticks, 10);
  EXPECT_EQ(out->ticks, outTicks + 10);
  world.advance(0.5);
  outTicks = out->ticks;
  int inTicks = in->ticks;
  world.frames(3);
  EXPECT_EQ(out->ticks, outTicks);
  EXPECT_EQ(in->ticks, inTicks + 3);
}

TEST_F(TransitionTest, HookSeesTheTransitionAndTheHandOver) {
  using Call = std::tuple<Scene*, Scene*, SceneChange>;
  std::vector<Call> calls;
  director()->setSceneChangeHook([&](Scene* running, Scene* incoming, SceneChange kind) {
    calls.emplace_back(running, incoming, kind);
  });
  Scene* outScene = director()->getRunningScene();
  Scene* inScene = sceneWith(in.get());
  auto* t = TransitionFade::create(0.1f, inScene);
  director()->replaceScene(t);
  // The hook has already fired, though no frame has run since the request.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], Call(outScene, t, SceneChange::kReplace));
  world.advance(0.2);
  ASSERT_EQ(calls.size(), 2u);
  // The hand-over counts as a second replacement, with the transition itself as the running scene.
  EXPECT_EQ(calls[1], Call(t, inScene, SceneChange::kReplace));
}

TEST_F(TransitionTest, TraceNamesOnlyRealScenes) {
  class Arrival : public Layer {
   public:
    Arrival() { init(); }
  };
  auto* arrival = new Arrival();
  arrival->autorelease();
  director()->replaceScene(TransitionRoundFade::create(0.1f, sceneWith(arrival)));
  world.advance(0.3);
  // The trace gives the class names of the layers, the first from SetUp, and has no entry for the
  // transition.
  EXPECT_EQ(world.traces("scene"), (std::vector<std::string>{"Screen", "Arrival"}));
}

TEST_F(TransitionTest, PushedThroughATransitionTheOldSceneWaitsBelow) {
  Scene* outScene = director()->getRunningScene();
  Scene* inScene = sceneWith(in.get());
  director()->pushScene(TransitionFade::create(0.1f, inScene));
  world.advance(0.2);
  EXPECT_EQ(director()->getRunningScene(), inScene);
  // The transition has left the stack and the new scene has taken its place, directly above the
  // old one.
  EXPECT_EQ(director()->getScenes(), (std::vector<Scene*>{outScene, inScene}));
  EXPECT_FALSE(out->isRunning());
  EXPECT_EQ(out->cleanups, 0);
  // The old scene is paused, not cleaned up: its schedule stays registered but does not tick until
  // the scene returns.
  EXPECT_TRUE(out->isScheduled("tick"));
  int ticks = out->ticks;
  world.frames(5);
  EXPECT_EQ(out->ticks, ticks);
  director()->popScene();
  world.frames(3);
  EXPECT_TRUE(out->isRunning());
  // Three frames give two ticks, since the first one carries out the pop.
  EXPECT_EQ(out->ticks, ticks + 2);
  // Once in SetUp and once on coming back.
  EXPECT_EQ(out->enters, 2);
  EXPECT_EQ(in->cleanups, 1);
}

TEST_F(TransitionTest, ZeroDurationEndsOnTheNextStep) {
  Scene* inScene = sceneWith(in.get());
  director()->replaceScene(TransitionFade::create(0, inScene));
  // Even with no duration, starting and ending take a step each, so input is off for one frame.
  world.frames(1);
  EXPECT_FALSE(inputOn());
  world.frames(1);
  EXPECT_TRUE(inputOn());
  EXPECT_EQ(director()->getRunningScene(), inScene);
  EXPECT_EQ(in->enters, 1);
}

TEST_F(TransitionTest, ASceneChangeDuringTheTransitionCutsItShort) {
  RefPtr<Screen> keepOut(out);
  director()->replaceScene(TransitionFade::create(1.0f, sceneWith(in.get())));
  world.frames(5);
  EXPECT_FALSE(inputOn());
  Scene* other = Scene::create();
  director()->replaceScene(other);
  world.frames(1);
  EXPECT_EQ(director()->getRunningScene(), other);
  // The transition never reached its own end, so its exit has to switch input back on, or it would
  // stay off for good.
  EXPECT_TRUE(inputOn());
  EXPECT_FALSE(in->isRunning());
  // Both scenes held by the transition are shut down with it, including the new one that never
  // finished entering.
  EXPECT_EQ(in->exits, 1);
  EXPECT_EQ(in->cleanups, 1);
  EXPECT_FALSE(out->isRunning());
  EXPECT_EQ(out->cleanups, 1);
  // Longer than the second the transition would have lasted; a surviving timer would by now have
  // replaced the running scene.
  world.advance(1.5);  // the old transition's timer is gone with it
  EXPECT_EQ(director()->getRunningScene(), other);
}

// ---- Drawing ----

// A full-window quad of one colour.
class Fill : public Layer {
 public:
  static Fill* create(Color4B color) {
    auto* f = new Fill();
    f->init();
    f->color_ = color;
    f->autorelease();
    return f;
  }
  void draw(Renderer* renderer, const AffineTransform& transform) override {
    const Size& s = getContentSize();
    QuadCommand q;
    Vec2 corners[4] = {{0, 0}, {s.width, 0}, {0, s.height}, {s.width, s.height}};
    // The vertices are handed over already transformed, so the layer's transform is applied to
    // each corner here.
    for (int i = 0; i < 4; ++i) q.verts[i] = {transform.apply(corners[i]), color_, 0, 0};
    renderer->addQuad(q);
  }

 private:
  Color4B color_;
};

class TransitionDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    // Switched on before the first frame, so that frame already paints the window red. If the
    // check below fails, the test body is not run.
    director()->setSceneDrawingEnabled(true);
    director()->runWithScene(sceneWith(Fill::create(kRed)));
    world.frames(1);
    ASSERT_TRUE(near(pixel(384, 512), kRed));
  }
  Director* director() { return world.director(); }
  // Row 0 is the top of the window.
  Color4B pixel(int x, int y) {
    Image* image = director()->getRenderer()->readWindowPixels();
    return gltest::pixelAt(image, x, y);
  }
  // A tolerance of 2 absorbs rounding in the blend, as half of 255 is 127.5.
  static ::testing::AssertionResult near(Color4B a, Color4B b) { return gltest::near(a, b, 2); }

  static constexpr Color4B kRed{255, 0, 0, 255};
  static constexpr Color4B kBlue{0, 0, 255, 255};
  testsupport::World world;
};

// The first half of the duration covers the old scene with black and the second half uncovers the
// new one, so at a quarter and at three quarters the cover is half opaque.
TEST_F(TransitionDrawing, FadeDarkensTheOldSceneThenLightensTheNewOne) {
  director()->replaceScene(TransitionFade::create(1.0f, sceneWith(Fill::create(kBlue))));
  world.frames(1);  // starts: nothing covered yet
  EXPECT_TRUE(near(pixel(384, 512), kRed));
  world.advance(0.25);  // a quarter: red under half black
  EXPECT_TRUE(near(pixel(384, 512), Color4B(127, 0, 0, 255)));
  world.advance(0.5);  // three quarters: blue under half black
  EXPECT_TRUE(near(pixel(10, 10), Color4B(0, 0, 127, 255)));
  // 1.05 s in all, past the end, so the new scene shows with no cover left.
  world.advance(0.3);
  EXPECT_TRUE(near(pixel(384, 512), kBlue));
}

TEST_F(TransitionDrawing, RoundFadeOpensACircleFromTheCentre) {
  director()->replaceScene(TransitionRoundFade::create(1.0f, sceneWith(Fill::create(kBlue))));
  world.frames(1);
  // The window centre is (384, 512) and the half diagonal is the root of 384² + 512², which is
  // 640. Points 150 and 170 pixels from the centre lie on either side of the radius of 160.
  world.advance(0.25);  // radius a quarter of the half diagonal (640): 160
  EXPECT_TRUE(near(pixel(384, 512), kBlue));
  EXPECT_TRUE(near(pixel(384 + 150, 512), kBlue));
  EXPECT_TRUE(near(pixel(384 + 170, 512), kRed));
  EXPECT_TRUE(near(pixel(2, 2), kRed));
  world.advance(0.5);  // radius 480: the corners are still out
  // 472 pixels above the centre, just inside the radius of 480, while the point (2, 2) is about
  // 637 away.
  EXPECT_TRUE(near(pixel(384, 40), kBlue));
  EXPECT_TRUE(near(pixel(2, 2), kRed));
  world.advance(0.3);
  EXPECT_TRUE(near(pixel(2, 2), kBlue));
}

}  // namespace
}  // namespace engine
