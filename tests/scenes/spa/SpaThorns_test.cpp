// The thorns behind the page that is never shown: reached here by sliding the page layer to
// page 0 and, where the phase must run, clearing its flag.
#include <gmock/gmock.h>

#include "scenes/spa/spa_fixture.h"
#include "toolkit/ParticleSetup.h"

namespace {

using engine::Vec2;
using spatest::expectNear;
using spatest::SpaTest;

constexpr float kFrame = testsupport::World::kFrame;
// The tip marker stands at (finger x - 90, finger y + 190) with the 200-unit tweezers.
const Vec2 kTip(-90, 190);
const Vec2 kPlate(590, 337);

class SpaThorns : public SpaTest {
 protected:
  void pickTweezers(bool phaseOpen) {
    enterReady();
    spa->phaseDone[SpaView2::kThornPhase] = !phaseOpen;
    spa->pageLayer->setPositionX(0);
    pick(SpaView2::kTweezers);
  }
  void tipTo(Vec2 p) { move(p - kTip); }
};

TEST_F(SpaThorns, WithTheFlagSetTheTweezersGripNothing) {
  pickTweezers(false);
  tipTo(spa->thornPoints[1]);
  EXPECT_FALSE(spa->holdingThorn);
  EXPECT_TRUE(spa->thorns[1]->isVisible());
  world.advance(0.3);
  EXPECT_EQ(spa->tray->getPosition(), Vec2(977, 301));
  EXPECT_EQ(effectCount("Thorns pick.mp3"), 0);
}

TEST_F(SpaThorns, GripSlidesTheTrayInAndTheFirstGripSpeaksOnce) {
  pickTweezers(true);
  EXPECT_EQ(effectCount("Remove the Thorns.mp3"), 1);
  release();
  world.advance(2.0);  // the tweezers' own voice is over
  pick(SpaView2::kTweezers);
  tipTo(spa->thornPoints[2]);
  EXPECT_TRUE(spa->holdingThorn);
  EXPECT_EQ(spa->heldThorn, 2);
  EXPECT_FALSE(spa->thorns[2]->isVisible());
  EXPECT_EQ(effectCount("Thorns pick.mp3"), 1);
  EXPECT_EQ(effectCount("Going Great.mp3"), 1);
  EXPECT_EQ(spa->thorns[1]->getOpacity(), 254);
  world.advance(0.3);
  expectNear(spa->tray->getPosition(), Vec2(677, 301));
  EXPECT_EQ(spa->handTools[SpaView2::kTweezers]->getTexture()->getPath(), "Spa_Use_Tool11.png");
  // A touch-up returns the thorn; it can be gripped again, without the voice.
  up(spa->touchPoint);
  EXPECT_FALSE(spa->holdingThorn);
  EXPECT_TRUE(spa->thorns[2]->isVisible());
  world.advance(0.3);
  EXPECT_NEAR(spa->tray->getPositionX(), 1027, 0.5f);
  world.advance(2.5);
  pick(SpaView2::kTweezers);
  tipTo(spa->thornPoints[2]);
  EXPECT_TRUE(spa->holdingThorn);
  EXPECT_EQ(effectCount("Going Great.mp3"), 1);
}

TEST_F(SpaThorns, DropOnThePlateBurstsAndPraises) {
  pickTweezers(true);
  tipTo(spa->thornPoints[3]);
  ASSERT_TRUE(spa->holdingThorn);
  world.advance(0.3);
  // Just beside the plate: nothing.
  tipTo(kPlate + Vec2(-22, 0));
  EXPECT_TRUE(spa->holdingThorn);
  tipTo(kPlate);
  EXPECT_FALSE(spa->holdingThorn);
  EXPECT_EQ(spa->heldThorn, 0);
  EXPECT_FALSE(spa->thorns[3]->isVisible());
  EXPECT_EQ(effectCount("Thorn put in plate.mp3"), 1);
  EXPECT_TRUE(spa->trayThorn->isVisible());
  expectNear(spa->burstLayer->getBurstPosition(), Vec2(402, 385));
  EXPECT_EQ(spa->selectedTool, SpaView2::kTweezers);  // three thorns are left
  world.advance(0.3 + kFrame);
  EXPECT_FALSE(spa->trayThorn->isVisible());
  world.advance(0.4);
  EXPECT_TRUE(spa->praiseBusy);
  EXPECT_NEAR(spa->tray->getPositionX(), 1027, 0.5f);
}

TEST_F(SpaThorns, TheLastThornFinishesThePhase) {
  pickTweezers(true);
  for (int k : {1, 2, 4}) spa->thorns[k]->setVisible(false);
  tipTo(spa->thornPoints[3]);
  tipTo(kPlate);
  EXPECT_TRUE(spa->phaseDone[SpaView2::kThornPhase]);
  EXPECT_EQ(spa->selectedTool, SpaView2::kNoTool);
  EXPECT_TRUE(spa->touchLocked);
  EXPECT_TRUE(spa->toolPanel->isVisible());
  world.advance(0.3);
  EXPECT_EQ(spa->handTools[SpaView2::kTweezers]->getPosition(), Vec2(100000, 100000));
  EXPECT_TRUE(spa->panelIcons[SpaView2::kTweezers]->isVisible());
}

}  // namespace
