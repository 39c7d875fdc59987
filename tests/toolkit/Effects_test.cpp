/*
 * Runs each node effect on a sprite in a simulated scene and reads scale, colour, position and
 * running action count at chosen moments. The window is twice the design size, so effects that use
 * absolute scales end at 2, while the delayed pulse stays around the node's own scale. Several
 * tests stop one frame before an effect should end and then step that frame, which pins its length
 * exactly.
 */
#include "toolkit/Effects.h"

#include <gtest/gtest.h>

#include "engine/sprite.h"
#include "toolkit_scene.h"

using namespace engine;

namespace {

constexpr float kS = 2.0f;  // DesignScale of the 1536 x 2048 window

class EffectsTest : public toolkitsupport::ToolkitScene {
 protected:
  EffectsTest() {
    setWindow(1536, 2048);
    node = Sprite::create("a.png");
    layer->addChild(node);
  }
  void expectScale(float sx, float sy) const {
    EXPECT_NEAR(node->getScaleX(), sx, 1e-4);
    EXPECT_NEAR(node->getScaleY(), sy, 1e-4);
  }
  std::size_t running() const { return node->getNumberOfRunningActions(); }
  Sprite* node = nullptr;
};

TEST_F(EffectsTest, EndlessPulseUsesAbsoluteScalesAndStacks) {
  node->setScale(5);
  ScaleInOutEffect(node);
  ASSERT_NE(node->getActionByTag(kPulseActionTag), nullptr);
  world.advance(0.5);
  expectScale(1.1f * kS, 1.1f * kS);  // jumped into the pulse's range
  world.advance(0.5);
  expectScale(kS, kS);
  // 101.5 s in all is 101 whole one-second pulses plus half of the next, so any drift in the
  // repeat would show here.
  world.advance(100.5);
  expectScale(1.1f * kS, 1.1f * kS);
  ScaleInOutEffect(node);
  EXPECT_EQ(running(), 2u);
}

TEST_F(EffectsTest, DelayedPulseWorksAroundTheNodesOwnScale) {
  node->setScale(0.5f, 0.7f);
  ScaleInOutEffect(node, 0.3f);
  world.advance(0.3);
  expectScale(0.5f, 0.7f);
  world.advance(0.5);
  expectScale(0.6f, 0.8f);
  world.advance(0.5);
  expectScale(0.5f, 0.7f);
  // The 0.3 s delay is not part of the repeat. If it were, the second growth would be just 0.2 s
  // old here and short of its peak.
  world.advance(0.5);
  expectScale(0.6f, 0.8f);  // it repeats
  EXPECT_EQ(running(), 1u);
}

TEST_F(EffectsTest, DelayedPulseIsRefusedWhileATaggedPulseRuns) {
  ScaleInOutEffectOnce(node);
  ScaleInOutEffect(node, 0.0f);
  // The count stays at 1 because the single pulse carries the tag that the delayed form looks for;
  // once it ends after 0.4 s, the same call is accepted.
  EXPECT_EQ(running(), 1u);
  world.advance(0.4);
  EXPECT_EQ(running(), 0u);
  ScaleInOutEffect(node, 0.0f);
  EXPECT_EQ(running(), 1u);
}

TEST_F(EffectsTest, SinglePulseAndTapPopEndAtTheDesignScale) {
  struct Case {
    const char* name;
    void (*effect)(Node*);
    bool linear;  // the tap pop is eased as a whole, so its midpoint is not 1.1 S
  };
  for (const Case& c : {Case{"pulse once", ScaleInOutEffectOnce, true},
                        Case{"tap", TapEffect, false}}) {
    SCOPED_TRACE(c.name);
    // The round before left the scale at 2. Starting from 1 shows that the effect itself reaches
    // the design scale.
    node->setScale(1);
    c.effect(node);
    world.advance(0.2);
    if (c.linear) expectScale(1.1f * kS, 1.1f * kS);
    world.advance(0.2 - kFrame);
    EXPECT_EQ(running(), 1u);
    world.advance(kFrame);
    EXPECT_EQ(running(), 0u);
    expectScale(kS, kS);
  }
}

TEST_F(EffectsTest, TintGoesGreyAndBack) {
  Tint_effect(node);
  world.advance(0.1);
  EXPECT_EQ(node->getColor(), Color3B(150, 150, 150));
  world.advance(0.1 - kFrame);
  EXPECT_NE(node->getColor(), Color3B::WHITE);
  world.advance(kFrame);
  EXPECT_EQ(node->getColor(), Color3B::WHITE);
  EXPECT_EQ(running(), 0u);
}

TEST_F(EffectsTest, MoveToPositionWaitsThenTakesOneSecond) {
  node->setPosition(10, 10);
  MoveToPositionEffect(node, Vec2(300, 200), 0.5f);
  world.advance(0.5);
  EXPECT_NEAR(node->getPositionX(), 10, 1e-3);
  EXPECT_NEAR(node->getPositionY(), 10, 1e-3);
  world.advance(1.0 - kFrame);
  EXPECT_NE(node->getPosition(), Vec2(300, 200));
  world.advance(kFrame);
  EXPECT_EQ(node->getPosition(), Vec2(300, 200));
  EXPECT_EQ(running(), 0u);
}

TEST_F(EffectsTest, ToolGoesHomeThenAwayAndTheRestingNodeShowsAtTheEnd) {
  Sprite* resting = Sprite::create("rest.png");
  resting->setVisible(false);
  layer->addChild(resting);
  node->setPosition(10, 10);
  ToolBackToPositionEffect(node, resting, Vec2(300, 200), 0.5f);

  world.advance(0.5);
  EXPECT_NEAR(node->getPositionX(), 10, 1e-3);
  EXPECT_NEAR(node->getPositionY(), 10, 1e-3);
  world.advance(1.0 - kFrame);
  // One frame before the end a linear move would still be 290 / 60, about 4.8 points, short on x.
  // The tolerance of 1 therefore also requires the move to slow down as it arrives.
  EXPECT_NEAR(node->getPositionX(), 300, 1);  // almost home
  EXPECT_NEAR(node->getPositionY(), 200, 1);
  EXPECT_FALSE(resting->isVisible());
  world.advance(kFrame);
  EXPECT_EQ(node->getPosition(), Vec2(200000, 200000));
  EXPECT_TRUE(resting->isVisible());
  EXPECT_EQ(running(), 0u);
  EXPECT_EQ(resting->getNumberOfRunningActions(), 0u);
}

}  // namespace
