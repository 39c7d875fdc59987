/*
 * Starts hints on a HintAnimation layer and samples its hand, arrow and ring pictures just before
 * and just after each expected change. Times are given from the start of the hint, through at(),
 * which turns them into steps of the simulated clock. The pictures are built once, transparent and
 * far outside the window, and the hints then move, fade and scale those same sprites, so state
 * left by one hint matters to the next.
 */
#include "toolkit/HintAnimation.h"

#include <gtest/gtest.h>

#include "toolkit_scene.h"

namespace {

using namespace engine;

// Where hiding a hint puts its picture. It differs from the position given at creation, so a test
// can tell a hidden picture from one that was not used yet.
constexpr Vec2 kParked{10000, 100000};

class HintAnimationTest : public toolkitsupport::ToolkitScene {
 protected:
  HintAnimationTest() {
    hints = HintAnimation::create();
    layer->addChild(hints);
  }

  // Game time since the hint started; each call advances to the given moment.
  void at(double seconds) {
    // Moments must not go backwards within one hint, since the difference is the time to advance.
    world.advance(seconds - elapsed);
    elapsed = seconds;
  }

  HintAnimation* hints = nullptr;
  // A test that starts a second hint sets this back to 0. Otherwise at(0.45) after at(0.5) would
  // ask for a step of -0.05 s.
  double elapsed = 0;
};

TEST_F(HintAnimationTest, StartsWithThreeTransparentPicturesOutOfReach) {
  for (Sprite* s : {hints->getHand(), hints->getArrow(), hints->getRing()}) {
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getParent(), hints);
    EXPECT_EQ(s->getPosition(), Vec2(1000000, 1000000));
    EXPECT_EQ(s->getOpacity(), 0);
    EXPECT_EQ(s->getLocalZOrder(), 0);
    EXPECT_FLOAT_EQ(s->getScale(), 1);
  }
  Scene* scene = HintAnimation::createScene();
  ASSERT_EQ(scene->getChildrenCount(), 1u);
  EXPECT_NE(dynamic_cast<HintAnimation*>(scene->getChildren().front()), nullptr);
}

TEST_F(HintAnimationTest, OneWayHandEndsHiddenAtItsShiftedStart) {
  Sprite* hand = hints->getHand();
  // The arguments are delay, start x and y, end x and y, number of passes and seconds per move.
  // The hand is drawn 50 to the right of both ends, so it goes from (150, 200) to (350, 400).
  hints->OneWayHintAnimation(0.5f, 100, 200, 300, 400, 3, 1);
  EXPECT_EQ(hand->getPosition(), Vec2(150, 200));

  at(0.45);
  EXPECT_EQ(hand->getOpacity(), 0);
  at(0.55);
  EXPECT_EQ(hand->getOpacity(), 255);
  EXPECT_TRUE(hand->isVisible());
  // 0.05 s into the one-second move: 150 + 0.05 * 200 = 160. At 1.45 the same sum gives 340 and
  // 390.
  EXPECT_NEAR(hand->getPositionX(), 160, 0.5);
  at(1.45);
  EXPECT_TRUE(hand->isVisible());
  EXPECT_NEAR(hand->getPositionX(), 340, 0.5);
  EXPECT_NEAR(hand->getPositionY(), 390, 0.5);
  at(1.55);
  EXPECT_FALSE(hand->isVisible());
  EXPECT_EQ(hand->getPosition(), Vec2(150, 200));

  // Three passes of 1.2 s after the delay.
  at(4.05);
  // The end is due at 0.5 + 3 * 1.2 = 4.1 s, between these two samples.
  EXPECT_EQ(hand->getNumberOfRunningActions(), 1u);
  at(4.15);
  EXPECT_EQ(hand->getNumberOfRunningActions(), 0u);
  EXPECT_FALSE(hand->isVisible());
  EXPECT_EQ(hand->getPosition(), Vec2(150, 200));
}

TEST_F(HintAnimationTest, OneWayArrowEndsShownAtItsStart) {
  Sprite* arrow = hints->getArrow();
  hints->OneWayHintAnimation_ovelt(0, 100, 200, 300, 400, 2, 1);
  at(1.05);
  // The arrow is hidden between passes like the hand, but after the second pass, at 2.4 s, it
  // stays on show.
  EXPECT_FALSE(arrow->isVisible());
  at(1.25);
  EXPECT_TRUE(arrow->isVisible());
  at(2.45);
  EXPECT_EQ(arrow->getNumberOfRunningActions(), 0u);
  EXPECT_TRUE(arrow->isVisible());
  EXPECT_EQ(arrow->getOpacity(), 255);
  EXPECT_EQ(arrow->getPosition(), Vec2(150, 200));
}

TEST_F(HintAnimationTest, TwoWayHandIsNotShiftedAndEndsWhereItStarted) {
  Sprite* hand = hints->getHand();
  // Hidden first, to show that the hint makes the hand visible by itself.
  hand->setVisible(false);
  hints->TwoWayHintAnimation(0.5f, 100, 200, 300, 400, 2, 1);
  EXPECT_TRUE(hand->isVisible());
  at(1.5);
  EXPECT_EQ(hand->getPosition(), Vec2(300, 400));
  // Each round is one second there and one back, so two rounds after the delay end at 0.5 + 2 * 2
  // = 4.5 s.
  at(4.45);
  EXPECT_EQ(hand->getNumberOfRunningActions(), 1u);
  at(4.55);
  EXPECT_EQ(hand->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(hand->getPosition(), Vec2(100, 200));
  EXPECT_TRUE(hand->isVisible());
  EXPECT_EQ(hand->getOpacity(), 255);
}

TEST_F(HintAnimationTest, HideParksBothAndALaterHintFadesInAgain) {
  hints->OneWayHintAnimation(0, 100, 200, 300, 400, 3, 1);
  hints->RoundHint(Vec2(50, 60), 0);
  at(0.5);
  hints->HideHint();
  for (Sprite* s : {hints->getHand(), hints->getRing()}) {
    EXPECT_EQ(s->getPosition(), kParked);
    EXPECT_EQ(s->getOpacity(), 0);
    EXPECT_EQ(s->getNumberOfRunningActions(), 0u);
  }

  // The next hint starts now, so its moments count from 0 again.
  elapsed = 0;
  hints->BlinkHint(Vec2(70, 80));
  Sprite* hand = hints->getHand();
  EXPECT_EQ(hand->getPosition(), Vec2(70, 80));
  at(0.45);
  EXPECT_LT(hand->getOpacity(), 255);
  EXPECT_GT(hand->getOpacity(), 0);
  at(0.55);
  EXPECT_EQ(hand->getOpacity(), 255);
  at(1.25);
  EXPECT_GT(hand->getOpacity(), 0);
  at(1.35);
  EXPECT_EQ(hand->getOpacity(), 0);
  // For ever: the second round fades in again.
  at(2.05);
  EXPECT_EQ(hand->getOpacity(), 255);
}

TEST_F(HintAnimationTest, HideRoundHintLeavesTheHand) {
  hints->BlinkHint(Vec2(70, 80));
  hints->RoundHint(Vec2(50, 60), 0);
  at(0.6);
  hints->HideRoundHint();
  EXPECT_EQ(hints->getRing()->getPosition(), kParked);
  EXPECT_EQ(hints->getHand()->getPosition(), Vec2(70, 80));
  // The hand's blink survives, because hiding the ring stops the ring's actions alone.
  EXPECT_EQ(hints->getHand()->getNumberOfRunningActions(), 1u);
}

TEST_F(HintAnimationTest, DelayedBlinkGrowsToTheStretchAfterItsDelay) {
  Sprite* hand = hints->getHand();
  hints->BlinkHint(Vec2(70, 80), 1.0f);
  // Scale 0 keeps the hand out of sight during the delay, although its opacity already follows the
  // blink.
  EXPECT_FLOAT_EQ(hand->getScale(), 0);
  at(0.95);
  EXPECT_FLOAT_EQ(hand->getScaleX(), 0);
  EXPECT_EQ(hand->getOpacity(), 255) << "the blink runs during the delay";
  at(1.05);
  EXPECT_FLOAT_EQ(hand->getScaleX(), 1);
  EXPECT_FLOAT_EQ(hand->getScaleY(), 1);
}

TEST_F(HintAnimationTest, RoundHintsShowAfterTheirDelayAndPulse) {
  Sprite* ring = hints->getRing();
  hints->RoundHint(Vec2(50, 60), 1.0f);
  EXPECT_EQ(ring->getLocalZOrder(), 100000);
  EXPECT_EQ(ring->getPosition(), Vec2(50, 60));
  at(0.5);
  // The pulse does not wait for the delay: the scale is at 1.2 while the ring is still
  // transparent.
  EXPECT_NEAR(ring->getScale(), 1.2f, 1e-3);
  at(0.95);
  EXPECT_EQ(ring->getOpacity(), 0);
  at(1.05);
  EXPECT_EQ(ring->getOpacity(), 255);

  elapsed = 0;
  // Called without hiding the first hint, so the scales below also show that the earlier pulse up
  // to 1.2 no longer drives the ring.
  hints->RoundHint_small(Vec2(50, 60), 0.2f);
  EXPECT_FLOAT_EQ(ring->getScale(), 0.5f);
  at(0.5);
  EXPECT_NEAR(ring->getScale(), 0.1f, 1e-3);
  at(1.01);
  EXPECT_NEAR(ring->getScale(), 0.4f, 1e-3);
}

TEST_F(HintAnimationTest, FollowsTheDesignFactors) {
  setWindow(1536, 2048);
  // A new layer is needed because the pictures get their scale when they are created, and the
  // fixture's layer was built before the window grew.
  HintAnimation* big = HintAnimation::create();
  layer->addChild(big);
  EXPECT_FLOAT_EQ(big->getHand()->getScale(), 2);
  big->OneWayHintAnimation(0, 100, 200, 300, 400, 1, 1);
  // The shift to the right follows the window: 100 + 50 * 2 = 200, while the given coordinates are
  // used as they are.
  EXPECT_EQ(big->getHand()->getPosition(), Vec2(200, 200));
  big->BlinkHint(Vec2(0, 0), 0);
  world.frames(2);
  EXPECT_FLOAT_EQ(big->getHand()->getScaleX(), 2);
}

}  // namespace
