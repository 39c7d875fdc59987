/*
 * Checks how a view maps between frame pixels, counted from the top left, and GL points, counted
 * from the bottom left, under several resolution policies, and then how it delivers touches and
 * keys. The conversion tests build a bare view from a frame size. The input tests run a whole
 * world instead, with a listener that writes each delivered touch into a log. Input calls only
 * queue, so a test feeds input, runs a frame and then compares the log. The ids in the log are the
 * view's own small slot numbers, not the finger ids passed in.
 */
#include "engine/gl_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "engine/event.h"
#include "engine/event_dispatcher.h"
#include "engine/event_listener.h"
#include "engine/ref.h"
#include "engine/touch.h"
#include "support/world.h"

namespace {

using engine::Event;
using engine::EventListenerTouchAllAtOnce;
using engine::GLView;
using engine::KeyCode;
using engine::RefPtr;
using engine::ResolutionPolicy;
using engine::Size;
using engine::Touch;
using engine::Vec2;

// The tolerance absorbs float rounding from scales such as 1080 / 768; the streamed letter names
// the axis that failed.
void expectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3) << "x";
  EXPECT_NEAR(actual.y, expected.y, 1e-3) << "y";
}

// Each view is autoreleased; holding it keeps it past any release-pool drain.
RefPtr<GLView> makeView(Size frame) { return RefPtr<GLView>(GLView::createWithFrameSize("t", frame)); }

// Both scales are 1536 / 768 = 2048 / 1024 = 2. Going to GL divides by the scale and flips y: view
// (300, 500) becomes x = 150 and y = 1024 - 250 = 774.
TEST(GLViewTest, ExactFitConvertsDoubleSizeFrameToDesignUnits) {
  auto view = makeView({1536, 2048});
  view->setDesignResolutionSize(768, 1024, ResolutionPolicy::kExactFit);
  EXPECT_FLOAT_EQ(view->getScaleX(), 2);
  EXPECT_FLOAT_EQ(view->getScaleY(), 2);
  EXPECT_EQ(view->getDesignResolutionSize(), Size(768, 1024));
  EXPECT_EQ(view->getVisibleSize(), Size(768, 1024));
  EXPECT_EQ(view->getVisibleOrigin(), Vec2(0, 0));

  struct Case {
    Vec2 view, gl;
  };
  const Case cases[] = {
      {{0, 0}, {0, 1024}},        // top left of the screen
      {{1536, 2048}, {768, 0}},   // bottom right
      {{300, 500}, {150, 774}},
      {{1000, 2000}, {500, 24}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "view " << c.view.x << "," << c.view.y);
    // The same pair is checked in both directions, so the two conversions must undo each other.
    expectNear(view->convertViewToGL(c.view), c.gl);
    expectNear(view->convertGLToView(c.gl), c.view);
  }
}

// The axes get unequal scales, 1080 / 768 = 1.40625 and 1920 / 1024 = 1.875. The frame's middle
// still lands on the design's middle: 540 / 1.40625 = 384 and 1024 - 960 / 1.875 = 512.
TEST(GLViewTest, ExactFitScalesEachAxisOnItsOwn) {
  auto view = makeView({1080, 1920});
  view->setDesignResolutionSize(768, 1024, ResolutionPolicy::kExactFit);
  EXPECT_FLOAT_EQ(view->getScaleX(), 1080.0f / 768);
  EXPECT_FLOAT_EQ(view->getScaleY(), 1920.0f / 1024);
  expectNear(view->convertViewToGL({540, 960}), {384, 512});
  expectNear(view->convertViewToGL({0, 1920}), {0, 0});
  // A frame change keeps the design resolution and rescales.
  view->setFrameSize(768, 1024);
  EXPECT_FLOAT_EQ(view->getScaleX(), 1);
  EXPECT_FLOAT_EQ(view->getScaleY(), 1);
}

// Each policy yields one scale for both axes. In the 1536 x 1024 frame the candidates are 2 and 1.
// Show all takes the smaller and centres the design, leaving (1536 - 768) / 2 = 384 pixels at each
// side. No border takes the larger, so the viewport is 2048 high and starts at (1024 - 2048) / 2 =
// -512; only 1024 / 2 = 512 points of height stay visible, from y 256 up. The fixed policies
// stretch the free side of the design to fill the frame.
TEST(GLViewTest, OtherPoliciesKeepTheAspect) {
  struct Case {
    const char* name;
    ResolutionPolicy policy;
    Size frame;
    float scale;
    Size design, visible;
    Vec2 visibleOrigin;
    engine::Rect viewport;
    // Worked for no border: view y 0 lies 512 pixels below the viewport's top, which is 256
    // points, so GL y is 1024 - 256 = 768. For show all it lies 384 points left of the design,
    // hence the negative x.
    Vec2 frameTopLeft;  // in GL points
  };
  const Case cases[] = {
      {"show all", ResolutionPolicy::kShowAll, {1536, 1024}, 1, {768, 1024}, {768, 1024}, {0, 0},
       {384, 0, 768, 1024}, {-384, 1024}},
      {"no border", ResolutionPolicy::kNoBorder, {1536, 1024}, 2, {768, 1024}, {768, 512}, {0, 256},
       {0, -512, 1536, 2048}, {0, 768}},
      {"fixed height", ResolutionPolicy::kFixedHeight, {1536, 1024}, 1, {1536, 1024}, {1536, 1024},
       {0, 0}, {0, 0, 1536, 1024}, {0, 1024}},
      {"fixed width", ResolutionPolicy::kFixedWidth, {768, 2048}, 1, {768, 2048}, {768, 2048}, {0, 0},
       {0, 0, 768, 2048}, {0, 2048}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto view = makeView(c.frame);
    view->setDesignResolutionSize(768, 1024, c.policy);
    EXPECT_FLOAT_EQ(view->getScaleX(), c.scale);
    EXPECT_FLOAT_EQ(view->getScaleY(), c.scale);
    EXPECT_EQ(view->getDesignResolutionSize(), c.design);
    EXPECT_EQ(view->getVisibleSize(), c.visible);
    EXPECT_EQ(view->getVisibleOrigin(), c.visibleOrigin);
    EXPECT_EQ(view->getViewportRect(), c.viewport);
    // The viewport's corner is the design area's top left; the frame's may lie outside it.
    expectNear(view->convertViewToGL(c.viewport.origin), {0, c.design.height});
    expectNear(view->convertViewToGL({0, 0}), c.frameTopLeft);
    expectNear(view->convertGLToView(c.frameTopLeft), {0, 0});
  }
}

// With no design size set, the design follows the frame at scale 1, even after the frame changes:
// in a 100 x 200 frame, view y 20 becomes 200 - 20 = 180.
TEST(GLViewTest, WithoutDesignResolutionTheFrameIsTheDesign) {
  RefPtr<GLView> view(GLView::create("plain"));
  EXPECT_EQ(view->getViewName(), "plain");
  EXPECT_EQ(view->getFrameSize(), Size(768, 1024));
  EXPECT_EQ(view->getDesignResolutionSize(), Size(768, 1024));
  view->setFrameSize(100, 200);
  EXPECT_EQ(view->getDesignResolutionSize(), Size(100, 200));
  expectNear(view->convertViewToGL({10, 20}), {10, 180});
  // A degenerate design resolution is refused.
  view->setDesignResolutionSize(0, 1024, ResolutionPolicy::kExactFit);
  // The refused call must leave both the design size and the scale as they were; a zero width
  // could not serve as a divisor for the scale.
  EXPECT_EQ(view->getDesignResolutionSize(), Size(100, 200));
  EXPECT_FLOAT_EQ(view->getScaleY(), 1);
}

// The attributes are static state shared by every test in the process, so the old ones are saved
// first and put back at the end.
TEST(GLViewTest, ContextAttributesAreProcessWide) {
  const engine::GLContextAttrs saved = GLView::getGLContextAttrs();
  engine::GLContextAttrs attrs;
  attrs.depthBits = 16;
  attrs.stencilBits = 0;
  attrs.multisamplingCount = 4;
  GLView::setGLContextAttrs(attrs);
  EXPECT_EQ(GLView::getGLContextAttrs().depthBits, 16);
  EXPECT_EQ(GLView::getGLContextAttrs().stencilBits, 0);
  EXPECT_EQ(GLView::getGLContextAttrs().multisamplingCount, 4);
  // This field was not set above, so the struct's default must come through unchanged.
  EXPECT_EQ(GLView::getGLContextAttrs().redBits, 8);
  GLView::setGLContextAttrs(saved);
}

// Records every touch the view delivers as "<phase> <touch id> <x>,<y>".
class ViewInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* listener = EventListenerTouchAllAtOnce::create();
    // Makes one callback per phase. The phase is captured as a pointer, which stays valid because
    // the callers pass string literals. Coordinates are rounded to whole points, so small
    // conversion errors cannot upset the text comparison.
    auto record = [this](const char* phase) {
      return [this, phase](const std::vector<Touch*>& touches, Event*) {
        for (Touch* t : touches) {
          log.push_back(std::string(phase) + " " + std::to_string(t->getID()) + " " +
                        std::to_string(std::lround(t->getLocation().x)) + "," +
                        std::to_string(std::lround(t->getLocation().y)));
          // Grows in step with the log, one entry per line. It holds references to the touch
          // objects, not copies, so an older entry shows where its touch is now, not where it was
          // when the line was written.
          seen.emplace_back(t);
        }
      };
    };
    listener->onTouchesBegan = record("began");
    listener->onTouchesMoved = record("moved");
    listener->onTouchesEnded = record("ended");
    listener->onTouchesCancelled = record("cancelled");
    world.director()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
  }

  GLView* view() { return world.view(); }

  // Declared first and therefore destroyed last: the touches held below are released while the
  // world still exists.
  testsupport::World world;
  std::vector<std::string> log;
  std::vector<RefPtr<Touch>> seen;
};

// The caller's finger 7 shows up as slot 0, and one touch object serves the whole stroke. Each new
// position pushes the current one into the previous location, while the start location stays at
// the first touch down.
TEST_F(ViewInputTest, TouchLivesFromDownToUpWithItsHistory) {
  world.touchDown(7, {100, 200});
  EXPECT_TRUE(log.empty());  // queued only
  world.frames(1);
  world.touchMove(7, {110, 230});
  world.frames(1);
  // The move and the lift are queued in the same frame, but they are not merged: the move arrives
  // first and so becomes the previous location seen at the end.
  world.touchMove(7, {130, 260});
  world.touchUp(7, {140, 270});
  world.frames(1);

  EXPECT_EQ(log, (std::vector<std::string>{"began 0 100,200", "moved 0 110,230", "moved 0 130,260",
                                           "ended 0 140,270"}));
  ASSERT_EQ(seen.size(), 4u);
  Touch* touch = seen[0].get();
  for (auto& t : seen) EXPECT_EQ(t.get(), touch);
  EXPECT_EQ(touch->getStartLocation(), Vec2(100, 200));
  EXPECT_EQ(touch->getPreviousLocation(), Vec2(130, 260));
  EXPECT_EQ(touch->getLocationInView(), view()->convertGLToView({140, 270}));
  // Only this test holds it now: the view let go at the end.
  seen.resize(1);
  // Three of the four references were just dropped, so a count of one means that neither the view
  // nor a release pool still holds the touch.
  EXPECT_EQ(touch->getReferenceCount(), 1u);
}

// A move or lift needs a finger that is down, and a second touch down of the same id changes
// nothing: the stroke keeps its start at 10,10. Cancelling ends the stroke, so the lift after it
// finds no finger.
TEST_F(ViewInputTest, UnknownAndRepeatedIdsAreIgnored) {
  world.touchMove(3, {10, 10});
  world.touchUp(3, {10, 10});
  world.frames(1);
  EXPECT_TRUE(log.empty());

  world.touchDown(3, {10, 10});
  world.touchDown(3, {20, 20});  // already down
  world.touchCancel(3, {30, 30});
  world.touchUp(3, {40, 40});  // gone already
  world.frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"began 0 10,10", "cancelled 0 30,30"}));
}

// With the switch off, the second finger is turned away when it goes down, so its later move and
// lift yield nothing either. With it on, events keep the order of the calls, which is why slot 1
// moves before slot 0. Both fingers are up at the end of a case, so the next one starts with free
// slots.
TEST_F(ViewInputTest, MultiTouchSwitchDecidesAboutASecondFinger) {
  struct Case {
    bool multiTouch;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {false, {"began 0 100,100", "moved 0 110,110", "ended 0 110,110"}},
      {true,
       {"began 0 100,100", "began 1 500,500", "moved 1 510,520", "moved 0 110,110",
        "ended 1 510,520", "ended 0 110,110"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.multiTouch ? "on" : "off");
    log.clear();
    view()->setMultipleTouchEnabled(c.multiTouch);
    EXPECT_EQ(view()->isMultipleTouchEnabled(), c.multiTouch);
    world.touchDown(10, {100, 100});
    world.frames(1);
    world.touchDown(11, {500, 500});
    world.frames(1);
    world.touchMove(11, {510, 520});
    world.touchMove(10, {110, 110});
    world.frames(1);
    world.touchUp(11, {510, 520});
    world.touchUp(10, {110, 110});
    world.frames(1);
    EXPECT_EQ(log, c.expected);
  }
}

TEST_F(ViewInputTest, FifteenFingersAtMostAndFreedIdsAreReused) {
  view()->setMultipleTouchEnabled(true);
  // Puts down one finger more than the limit, ids 100 to 115. Finger 100 + i takes slot i, and 115
  // finds none left.
  for (int i = 0; i < GLView::kMaxTouches + 1; ++i) world.touchDown(100 + i, {float(i), 0});
  world.frames(1);
  ASSERT_EQ(log.size(), 15u);
  EXPECT_EQ(log.front(), "began 0 0,0");
  EXPECT_EQ(log.back(), "began 14 14,0");
  // The sixteenth finger was never down.
  log.clear();
  world.touchMove(115, {50, 50});
  // Finger 103 held slot 3. Once it is lifted, that is the only free slot, so the next new finger
  // must get it.
  world.touchUp(103, {3, 0});
  world.frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"ended 3 3,0"}));
  log.clear();
  world.touchDown(200, {7, 7});
  world.frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"began 3 7,7"}));
}

// The reset forgets the finger and throws away the queued move without sending a cancel: the log
// still holds only the first touch down. The later lift then belongs to an unknown finger and is
// ignored.
TEST_F(ViewInputTest, ResetDropsFingersAndQueuedInput) {
  world.touchDown(1, {10, 10});
  world.frames(1);
  world.touchMove(1, {20, 20});
  view()->handleKeyEvent(KeyCode::kBack, false);
  view()->resetInput();
  world.touchUp(1, {20, 20});
  world.frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"began 0 10,10"}));
  // A dropped finger is gone for good; a new one starts afresh.
  world.touchDown(1, {30, 30});
  world.frames(1);
  EXPECT_EQ(log.back(), "began 0 30,30");
}

TEST_F(ViewInputTest, InputFromOtherThreadsArrivesOnTheNextFrameInOrder) {
  view()->setMultipleTouchEnabled(true);
  std::vector<std::string> keys;
  auto* keyboard = engine::EventListenerKeyboard::create();
  keyboard->onKeyPressed = [&keys](KeyCode k, Event*) { keys.push_back("down " + std::to_string(int(k))); };
  keyboard->onKeyReleased = [&keys](KeyCode k, Event*) { keys.push_back("up " + std::to_string(int(k))); };
  world.director()->getEventDispatcher()->addEventListenerWithFixedPriority(keyboard, 1);

  constexpr int kThreads = 4, kStrokes = 50;
  // Thread t draws on its own row; view y of row t is 100 t + 50, so its GL y is 974 - 100 t.
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([this, t] {
      // Each thread uses its own number as finger id and ends a stroke before the next, so at most
      // four fingers are down at once, well under the limit.
      const intptr_t id[1] = {t};
      const float y[1] = {100.0f * t + 50};
      for (int i = 0; i < kStrokes; ++i) {
        const float x0[1] = {float(i)}, x1[1] = {float(i + 1)};
        view()->handleTouchesBegin(1, id, x0, y);
        view()->handleTouchesMove(1, id, x1, y);
        view()->handleTouchesEnd(1, id, x1, y);
      }
      if (t == 0) {
        view()->handleKeyEvent(KeyCode::kBack, true);
        view()->handleKeyEvent(KeyCode::kBack, false);
      }
    });
  }
  // Joining first makes sure all input is queued before the frame runs. The empty logs then show
  // that the handlers did not call the listeners from the worker threads.
  for (auto& thread : threads) thread.join();
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(keys.empty());
  world.frames(1);

  EXPECT_EQ(keys, (std::vector<std::string>{"down 6", "up 6"}));
  // Must hold before the loop below, which uses one index for both the touches and the log lines:
  // 4 x 50 x 3 = 600.
  ASSERT_EQ(log.size(), std::size_t(kThreads * kStrokes * 3));
  std::vector<std::vector<std::string>> rows(kThreads);
  for (std::size_t i = 0; i < seen.size(); ++i) {
    // The touch may have moved on since its line was logged, but a stroke never leaves its row, so
    // y still names the thread: (974 - 774) / 100 = 2.
    int row = int(std::lround((974 - seen[i]->getLocation().y) / 100));
    ASSERT_GE(row, 0);
    ASSERT_LT(row, kThreads);
    // Drop the touch id: which slot a finger gets depends on how the threads interleaved.
    const std::string& line = log[i];
    // Keeps the first word and the last, so "began 2 7,774" becomes "began 7,774".
    rows[row].push_back(line.substr(0, line.find(' ')) + line.substr(line.rfind(' ')));
  }
  // Threads may interleave freely, but the events of each one must arrive complete and in the
  // order it sent them.
  for (int t = 0; t < kThreads; ++t) {
    SCOPED_TRACE(t);
    std::vector<std::string> expected;
    const std::string y = "," + std::to_string(974 - 100 * t);
    for (int i = 0; i < kStrokes; ++i) {
      expected.push_back("began " + std::to_string(i) + y);
      expected.push_back("moved " + std::to_string(i + 1) + y);
      expected.push_back("ended " + std::to_string(i + 1) + y);
    }
    EXPECT_EQ(rows[t], expected);
  }
}

}  // namespace
