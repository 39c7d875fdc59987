/*
 * Checks how a ProgressTimer shows part of a sprite's picture, as a bar or as a radial sweep, and
 * how progress actions move its percentage over time. The drawing tests set type, midpoint, change
 * rate and percentage, render the timer alone into a small image and compare single pixels. The
 * action tests instead put the timer in a running scene and step whole frames, comparing the
 * percentage with values worked out from the frame count. Pictures are written as PNG files by the
 * shared sprite fixture, and pixel rows are counted from the top.
 */
#include "engine/progress_timer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene.h"
#include "sprite_test_util.h"

namespace engine {
namespace {

using namespace spritetest;

class ProgressTimerTest : public SpriteWorldTest {
 protected:
  // 40 x 10: the left quarter red, the rest green, so a squeezed picture would show green
  // where a cut one shows red.
  Sprite* quarterRed() {
    // Pixels go in row by row, ten rows of forty, which is the order the size given to writePng
    // implies.
    std::vector<Color4B> pixels;
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 40; ++x) pixels.push_back(x < 10 ? kRed : kGreen);
    return Sprite::create(writePng("bar.png", 40, 10, pixels));
  }

  // A timer running in the scene, so actions step.
  ProgressTimer* runningTimer() {
    // The scene runs for one frame before the timer joins it, so that frame never counts towards
    // an action a test starts later.
    Scene* scene = Scene::create();
    world.director()->runWithScene(scene);
    world.frames(1);
    ProgressTimer* timer = ProgressTimer::create(quarterRed());
    scene->addChild(timer);
    return timer;
  }
};

TEST_F(ProgressTimerTest, DefaultsAndPercentageClamps) {
  ProgressTimer* timer = ProgressTimer::create(quarterRed());
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->getContentSize(), Size(40, 10));
  EXPECT_EQ(timer->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
  EXPECT_EQ(timer->getPercentage(), 0);
  EXPECT_EQ(timer->getType(), ProgressTimer::Type::kRadial);
  EXPECT_EQ(timer->getMidpoint(), Vec2(0.5f, 0.5f));
  EXPECT_EQ(timer->getBarChangeRate(), Vec2(1, 1));
  EXPECT_EQ(timer->getSprite()->getParent(), nullptr);

  // Values outside 0 to 100 are pulled to the nearer end, so -5 gives 0 and 150 gives 100. The
  // 42.5 case shows that fractions are kept and not rounded to whole percents.
  const std::pair<float, float> cases[] = {{-5, 0}, {0, 0}, {42.5f, 42.5f}, {100, 100}, {150, 100}};
  for (auto [in, out] : cases) {
    timer->setPercentage(in);
    EXPECT_EQ(timer->getPercentage(), out) << in;
  }
}

TEST_F(ProgressTimerTest, BarRectGrowsFromTheMidpointAlongChangingAxes) {
  struct Case {
    Vec2 midpoint, rate;
    float percent;
    Rect shown;
  };
  // Rects are fractions of the picture. An axis with rate 1 shrinks to the percentage and one with
  // rate 0 stays full. The expected origin is the midpoint times the part left out: midpoint 1 at
  // 25 % gives 1 * (1 - 0.25) = 0.75, and midpoint 0.5 at 50 % gives 0.25. At 0 % only the
  // changing axis collapses, so the height is still 1.
  const Case cases[] = {
      {{0, 0.5f}, {1, 0}, 25, {0, 0, 0.25f, 1}},        // fills from the left
      {{1, 0.5f}, {1, 0}, 25, {0.75f, 0, 0.25f, 1}},    // from the right
      {{0.5f, 0.5f}, {1, 0}, 50, {0.25f, 0, 0.5f, 1}},  // both ways from the middle
      {{0.5f, 0}, {0, 1}, 40, {0, 0, 1, 0.4f}},         // from the bottom
      {{0, 0}, {1, 1}, 50, {0, 0, 0.5f, 0.5f}},         // from the lower-left corner
      {{0, 0.5f}, {1, 0}, 0, {0, 0, 0, 1}},
      {{0, 0.5f}, {1, 0}, 100, {0, 0, 1, 1}},
  };
  ProgressTimer* timer = ProgressTimer::create(quarterRed());
  timer->setType(ProgressTimer::Type::kBar);
  // One timer serves all the cases, so each must set midpoint, rate and percentage again, or it
  // would inherit them from the case before.
  for (const Case& c : cases) {
    timer->setMidpoint(c.midpoint);
    timer->setBarChangeRate(c.rate);
    timer->setPercentage(c.percent);
    const Rect r = timer->getBarRect();
    EXPECT_NEAR(r.origin.x, c.shown.origin.x, 1e-6) << c.percent;
    EXPECT_NEAR(r.origin.y, c.shown.origin.y, 1e-6) << c.percent;
    EXPECT_NEAR(r.size.width, c.shown.size.width, 1e-6) << c.percent;
    EXPECT_NEAR(r.size.height, c.shown.size.height, 1e-6) << c.percent;
  }
}

TEST_F(ProgressTimerTest, BarAtQuarterDrawsTheLeftQuarterOfThePicture) {
  ProgressTimer* timer = ProgressTimer::create(quarterRed());
  timer->setType(ProgressTimer::Type::kBar);
  timer->setMidpoint(Vec2(0, 0.5f));
  timer->setBarChangeRate(Vec2(1, 0));
  // With the anchor in the middle, (20, 5) lays the 40 x 10 picture exactly over the target, so
  // image columns equal picture columns.
  timer->setPosition(20, 5);

  EXPECT_TRUE(near(pixelAt(drawAlone(40, 10, {timer}), 0, 5), kNone, 0));  // 0 %: nothing
  timer->setPercentage(25);
  // At 25 % the bar covers 40 * 0.25 = 10 columns, 0 to 9. Columns 9 and 10 sit on either side of
  // that edge, and the top and bottom rows show that the full height is drawn.
  Image* image = drawAlone(40, 10, {timer});
  for (int y : {0, 9}) {
    EXPECT_TRUE(near(pixelAt(image, 0, y), kRed));
    EXPECT_TRUE(near(pixelAt(image, 9, y), kRed));  // last column of the shown quarter
    EXPECT_TRUE(near(pixelAt(image, 10, y), kNone, 0));
    EXPECT_TRUE(near(pixelAt(image, 39, y), kNone, 0));
  }
  timer->setPercentage(100);
  image = drawAlone(40, 10, {timer});
  EXPECT_TRUE(near(pixelAt(image, 9, 5), kRed));
  EXPECT_TRUE(near(pixelAt(image, 10, 5), kGreen));
  EXPECT_TRUE(near(pixelAt(image, 39, 5), kGreen));

  // The timer's colour and opacity tint the picture.
  timer->setOpacity(128);
  // Opacity 128 scales the colour together with the alpha, because the result is premultiplied:
  // opaque green becomes (0, 128, 0, 128). The tolerance of 2 leaves room for rounding.
  EXPECT_TRUE(near(pixelAt(drawAlone(40, 10, {timer}), 39, 5), {0, 128, 0, 128}, 2));
}

TEST_F(ProgressTimerTest, RadialSweepsClockwiseFromTwelve) {
  // The type and midpoint stay at their defaults, radial about the centre. A plain white square
  // makes alpha alone tell whether a pixel was swept.
  Sprite* sprite = Sprite::create(writePng("square.png", 20, 20, std::vector<Color4B>(400, kWhite)));
  ProgressTimer* timer = ProgressTimer::create(sprite);
  timer->setPosition(10, 10);
  struct Case {
    float percent;
    bool topRight, bottomRight, bottomLeft, topLeft;
  };
  // Each further 25 % uncovers one more quadrant, clockwise from the top right. The samples lie
  // well inside the quadrants, so the edges of the sweep do not matter.
  const Case cases[] = {{25, true, false, false, false},
                        {50, true, true, false, false},
                        {75, true, true, true, false},
                        {100, true, true, true, true}};
  for (const Case& c : cases) {
    timer->setPercentage(c.percent);
    Image* image = drawAlone(20, 20, {timer});
    // Sample the middle of each quadrant; rows count from the top.
    EXPECT_EQ(pixelAt(image, 15, 5).a == 255, c.topRight) << c.percent;
    EXPECT_EQ(pixelAt(image, 15, 15).a == 255, c.bottomRight) << c.percent;
    EXPECT_EQ(pixelAt(image, 5, 15).a == 255, c.bottomLeft) << c.percent;
    EXPECT_EQ(pixelAt(image, 5, 5).a == 255, c.topLeft) << c.percent;
  }
}

TEST_F(ProgressTimerTest, ProgressToReachesItsTargetAtTheEndOfItsDuration) {
  ProgressTimer* timer = runningTimer();
  timer->setPercentage(20);
  timer->runAction(ProgressTo::create(1.0f, 80));
  // A frame is 1/60 s here, so 30 frames are half of the one-second action: 20 + (80 - 20) * 0.5 =
  // 50.
  world.frames(30);
  EXPECT_NEAR(timer->getPercentage(), 50, 0.01);  // from where it was at the start
  // After 59 of 60 frames the value is about 79, still short of the target. The last frame must
  // land on exactly 80 and also remove the action.
  world.frames(29);
  EXPECT_LT(timer->getPercentage(), 80);
  EXPECT_GT(timer->getPercentage(), 78);
  world.frames(1);
  EXPECT_EQ(timer->getPercentage(), 80);
  EXPECT_EQ(timer->getNumberOfRunningActions(), 0u);
}

TEST_F(ProgressTimerTest, ProgressFromToAndItsReverse) {
  ProgressTimer* timer = runningTimer();
  timer->setPercentage(90);
  RefPtr<ProgressFromTo> fromTo(ProgressFromTo::create(0.5f, 10, 60));  // outlives the frames
  // The timer runs a clone, which leaves fromTo itself free to supply the reverse once the clone
  // has finished.
  timer->runAction(fromTo->clone());
  world.frames(1);
  EXPECT_NEAR(timer->getPercentage(), 10 + 50.0f / 30, 0.01);  // starts at `from`, not at 90
  // Half a second is 30 frames, and 29 have now passed, giving about 58.3.
  world.frames(28);
  EXPECT_LT(timer->getPercentage(), 60);
  world.frames(1);
  EXPECT_EQ(timer->getPercentage(), 60);

  // The reverse goes from 60 back to 10 in the same 30 frames, so after 29 it is near 11.7.
  timer->runAction(fromTo->reverse());
  world.frames(29);
  EXPECT_GT(timer->getPercentage(), 10);
  world.frames(1);
  EXPECT_EQ(timer->getPercentage(), 10);
}

}  // namespace
}  // namespace engine
