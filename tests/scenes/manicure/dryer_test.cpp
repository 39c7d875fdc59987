// The water drops and the hair dryer.
#include <gmock/gmock.h>

#include "engine/particle_system.h"
#include "manicure_fixture.h"

namespace {

using engine::Vec2;
using manicuresupport::ManiCureTest;

// A dried drop is moved to this far-off point and stays a child in `drops`. The tests compare with
// it exactly, so the position must be set to these very values and not merely somewhere off
// screen.
constexpr Vec2 kParked{100000, 100000};

class ManiCureDryer : public ManiCureTest {
 protected:
  // Drops placed by the drop step alone, held still, and the dryer in the finger.
  void holdDryerOverStillDrops() {
    // Calling the drop step directly skips the whole water sequence. Stopping the actions then
    // ends the drip, so a drop position read by a test stays valid until the dryer takes that
    // drop. A failed ASSERT in here leaves only this helper, and the calling test's body still
    // runs on.
    enter();
    layer->fun_WaterDrop_Action();
    for (engine::Sprite* drop : layer->drops) drop->stopAllActions();
    down(centre(layer->dryerHitArea));
    ASSERT_EQ(layer->selectedTool, ManiCure::kDryer);
  }
  int parkedDrops() const {
    // Each comparison adds 0 or 1, so the sum is the number of drops at the parking point.
    int n = 0;
    for (engine::Sprite* drop : layer->drops) n += drop->getPosition() == kParked;
    return n;
  }
};

TEST_F(ManiCureDryer, DryerCannotBeTakenBeforeTheFirstDrops) {
  enter();
  world.advance(1.5);
  ASSERT_EQ(layer->waterTube, nullptr);
  down(centre(layer->dryerHitArea));
  EXPECT_EQ(layer->selectedTool, ManiCure::kNothing);
  EXPECT_EQ(effectCount("ManiCure_dryer.mp3"), 0);
  move(Vec2(300, 500));
  EXPECT_EQ(layer->dryer->getPosition(), Vec2(75, 703));
  up(Vec2(300, 500));
}

TEST_F(ManiCureDryer, DryerWaitsForTheTubeToFadeOut) {
  enter();
  startWater();
  world.advance(16.3 - 3 * kFrame);
  // Placed drops are not enough to free the dryer: the first press is refused though `dropsPlaced`
  // is already true, and the same press three frames later succeeds.
  ASSERT_TRUE(layer->dropsPlaced);
  down(centre(layer->dryerHitArea));
  EXPECT_EQ(layer->selectedTool, ManiCure::kNothing);
  up(centre(layer->dryerHitArea));
  world.advance(3 * kFrame);
  down(centre(layer->dryerHitArea));
  EXPECT_EQ(layer->selectedTool, ManiCure::kDryer);
}

TEST_F(ManiCureDryer, PickStartsTheStreamAndTheLoopingSound) {
  enter();
  runWater();
  down(centre(layer->dryerHitArea));
  EXPECT_TRUE(layer->dryerParticles->isVisible());
  // The pick puts the stream 120 right of and 120 above the dryer's home of (75, 703). Once the
  // finger moves, the offset is taken from the finger and becomes (100, 120).
  EXPECT_EQ(layer->dryerParticles->getPosition(), Vec2(195, 823));
  EXPECT_EQ(layer->dryerParticles->getLocalZOrder(), 1000);
  EXPECT_FLOAT_EQ(layer->dryerHint->getScaleX(), 0);
  EXPECT_FALSE(layer->menuButton->isVisible());
  auto loop = lastEffect("ManiCure_dryer.mp3");
  ASSERT_TRUE(loop);
  EXPECT_TRUE(loop->loop);
  // The tap sound comes just before the loop, hence the last entry but one.
  EXPECT_EQ(effectFiles()[effectFiles().size() - 2], "tap button.mp3");
  // Wet drops wait, so the bowl keeps still.
  EXPECT_EQ(layer->bowl->getNumberOfRunningActions(), 0u);
}

TEST_F(ManiCureDryer, DropIsTakenWithinOneHundredOnly) {
  holdDryerOverStillDrops();
  Vec2 drop = layer->drops[0]->getPosition();
  // The stream stands 100 right of and 120 above the finger.
  move(drop + Vec2(100, 0) - Vec2(100, 120));
  // The limit is strict: at a distance of exactly 100 the drop stays, at 99.9 it is parked.
  EXPECT_EQ(layer->dryerParticles->getPosition(), drop + Vec2(100, 0));
  EXPECT_EQ(layer->drops[0]->getPosition(), drop);
  move(drop + Vec2(99.9f, 0) - Vec2(100, 120));
  EXPECT_EQ(layer->drops[0]->getPosition(), kParked);
}

TEST_F(ManiCureDryer, DryerStopsAtTheRightWhileTheStreamFollowsTheFinger) {
  holdDryerOverStillDrops();
  move(Vec2(700, 300));
  // The dryer's x is capped at 650 but the stream's is not: a finger at (700, 300) gives 700 + 100
  // = 800 and 300 + 120 = 420. Back at x = 640, below the cap, the dryer is under the finger
  // again.
  expectNear(layer->dryer->getPosition(), Vec2(650, 300));
  EXPECT_EQ(layer->dryer->getLocalZOrder(), 100);
  expectNear(layer->dryerParticles->getPosition(), Vec2(800, 420));
  move(Vec2(640, 300));
  expectNear(layer->dryer->getPosition(), Vec2(640, 300));
}

TEST_F(ManiCureDryer, ThirtiethDropCompletesAndParksEveryDrop) {
  holdDryerOverStillDrops();
  // Every drop within reach of one move: the completion parks them all, so the count does not
  // go past thirty.
  for (engine::Sprite* drop : layer->drops) drop->setPosition(400, 500);
  // The stream lands on (300 + 100, 380 + 120) = (400, 500), right on the stacked drops. Thirty
  // are counted, then all 48 are parked and the counter returns to 0. The tool is put down while
  // the finger is still on the screen.
  move(Vec2(300, 380));
  EXPECT_TRUE(layer->dryingDone);
  EXPECT_EQ(layer->dropsDried, 0);
  EXPECT_EQ(parkedDrops(), 48);
  EXPECT_FALSE(layer->dropsWet);
  EXPECT_EQ(layer->selectedTool, ManiCure::kNothing);
  EXPECT_FALSE(layer->dryerParticles->isVisible());
  EXPECT_FALSE(sounding("ManiCure_dryer.mp3"));
  EXPECT_TRUE(sounding("particle 1.mp3"));
  EXPECT_EQ(layer->lastVoiceId, audio()->allEffects().back().id);
  EXPECT_TRUE(layer->menuButton->isVisible());
  EXPECT_TRUE(layer->isScheduled("fun_CreatePanel"));
  // Further moves and the release do nothing.
  move(Vec2(500, 300));
  EXPECT_NE(layer->dryer->getPosition(), Vec2(500, 300));
  up(Vec2(500, 300));
}

TEST_F(ManiCureDryer, CompletionLocksForASecondAndBuildsThePanelThreeSecondsLater) {
  holdDryerOverStillDrops();
  for (engine::Sprite* drop : layer->drops) drop->setPosition(400, 500);
  move(Vec2(300, 380));
  // Timers and actions started by a touch count the frame that delivered it.
  up(Vec2(300, 380));
  world.advance(1 - 3 * kFrame);
  EXPECT_GT(layer->getNumberOfRunningActions(), 0u);
  world.advance(2 * kFrame);
  EXPECT_EQ(layer->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(layer->dryer->getPosition(), Vec2(75, 703));
  EXPECT_EQ(layer->dryer->getLocalZOrder(), 50);
  EXPECT_EQ(layer->dryerParticles->getPosition(), Vec2(210, 835));
  // The waits so far add up to 3 s less four frames here, still without a panel; two more frames
  // bring it.
  world.advance(2 - 3 * kFrame);
  EXPECT_FALSE(layer->panelCreated);
  world.advance(2 * kFrame);
  ASSERT_TRUE(layer->panelCreated);
  EXPECT_LT(layer->panelLayer->getPositionX(), -340);  // sliding in from (-377, 0)
}

TEST_F(ManiCureDryer, LiftingEarlyKeepsTheCountAndRestartsTheHint) {
  holdDryerOverStillDrops();
  move(layer->drops[0]->getPosition() - Vec2(100, 120));
  int dried = layer->dropsDried;
  // Neighbouring drops may lie in reach of the same move, so the count is only bounded: above 0,
  // but short of the 30 that would complete the drying.
  ASSERT_GT(dried, 0);
  ASSERT_LT(dried, 30);
  up(Vec2(200, 200));
  EXPECT_EQ(layer->dropsDried, dried);
  EXPECT_EQ(layer->dryer->getPosition(), Vec2(75, 703));
  EXPECT_FALSE(layer->dryerParticles->isVisible());
  EXPECT_FALSE(sounding("ManiCure_dryer.mp3"));
  EXPECT_GT(layer->dryerHint->getNumberOfRunningActions(), 0u);
  // No lock follows a release: the dryer can be taken again at once, counting on.
  down(centre(layer->dryerHitArea));
  ASSERT_EQ(layer->selectedTool, ManiCure::kDryer);
  Vec2 next;
  // Fewer than 30 of the 48 drops are gone, so this loop surely finds one; the last unparked drop
  // wins.
  for (engine::Sprite* drop : layer->drops)
    if (drop->getPosition() != kParked) next = drop->getPosition();
  move(next - Vec2(100, 120));
  EXPECT_GT(layer->dropsDried, dried);
}

TEST_F(ManiCureDryer, ADropCountsOncePerDropStepWhileTheOthersDrip) {
  enter();
  runWater();
  down(centre(layer->dryerHitArea));
  const Vec2 home = layer->drops[0]->getPosition();
  move(home - Vec2(100, 120));
  ASSERT_EQ(layer->drops[0]->getPosition(), kParked);
  // A parked drop keeps out of reach through the drip loop's moves (a full round is at most
  // 7.2 s).
  for (int second = 0; second < 8; ++second) {
    // Eight steps of one second outlast the longest round, so a drop brought back by the drip
    // would show up in one of them.
    world.advance(1);
    EXPECT_EQ(layer->drops[0]->getPosition(), kParked) << second;
  }
  up(Vec2(200, 200));
}

TEST_F(ManiCureDryer, AfterDryingTheDryerFindsNoDropsAndTheBowlPulses) {
  enter();
  runWater();
  dryHand();
  ASSERT_TRUE(layer->dryingDone);
  // Lets the one-second lock that follows completion run out, as the dryer could not be taken
  // during it.
  world.advance(1.1);
  down(centre(layer->dryerHitArea));
  ASSERT_EQ(layer->selectedTool, ManiCure::kDryer);
  EXPECT_GT(layer->bowl->getNumberOfRunningActions(), 0u);
  move(Vec2(300, 400));
  EXPECT_EQ(layer->dropsDried, 0);
  world.advance(0.3);
  EXPECT_GT(layer->bowl->getScaleX(), 1.05f);
  up(Vec2(300, 400));
  // The release stops the pulse and restores the scale at once, with no frame in between, so the
  // bowl is not left enlarged.
  EXPECT_FLOAT_EQ(layer->bowl->getScaleX(), 1);
  EXPECT_EQ(layer->bowl->getNumberOfRunningActions(), 0u);
  // The hint stays off once the drying is done.
  EXPECT_EQ(layer->dryerHint->getNumberOfRunningActions(), 0u);
}

TEST_F(ManiCureDryer, ASecondDryingBuildsNoSecondPanel) {
  enter();
  runWater();
  dryHand();
  world.advance(4);
  ASSERT_TRUE(layer->panelCreated);
  engine::Layer* panel = layer->panelLayer;
  runWater();
  ASSERT_TRUE(layer->dropsWet);
  dryHand();
  EXPECT_TRUE(layer->dryingDone);
  EXPECT_FALSE(layer->isScheduled("fun_CreatePanel"));
  // Longer than the three-second delay of the first panel, so a wrongly started second one would
  // have appeared by now.
  world.advance(4);
  EXPECT_EQ(layer->panelLayer, panel);
  // The unchanged pointer alone would miss an extra layer added beside the first, so the scene's
  // direct children that are layers at z-order 100 are counted too.
  int panels = 0;
  for (engine::Node* child : layer->getChildren())
    panels += engine::isLayer(child) && child->getLocalZOrder() == 100;
  EXPECT_EQ(panels, 1);
}

}  // namespace
