// The water bowl and the timed water sequence.
#include <gmock/gmock.h>

#include "engine/progress_timer.h"
#include "manicure_fixture.h"

namespace {

using engine::Vec2;
using manicuresupport::ManiCureTest;

// Carries the bowl by touch, in GL coordinates, and follows the timed sequence that its arrival
// starts. After a move the bowl is 250 above the previous finger point plus one unit towards the
// new one, so a first point one unit short of the second lands it exactly above the second. Tests
// of the timeline begin at startWater(), which returns at t = 0, and bracket each event by a few
// frames. at() needs waterStart set first and a sound that has already played, since it reads the
// result of lastEffect() unchecked.
class ManiCureWater : public ManiCureTest {
 protected:
  // Picks the bowl and makes two GL moves; the second decides where the bowl lands.
  void carryBowl(Vec2 first, Vec2 second) {
    down(centre(layer->bowl));
    moveGl(first);
    moveGl(second);
  }
  // Start of a sound relative to the water sequence's t = 0.
  double at(const std::string& file) const { return lastEffect(file)->startTime - waterStart; }
  double waterStart = 0;
};

TEST_F(ManiCureWater, PickShowsTheArrowAndPlaysTheDipVoice) {
  // Longer than the 2.89 s after which the voice is cut, so the cut is what ends it.
  audio()->setClipLength("now dip her hand into the water .mp3", 5);
  enter();
  world.advance(1);
  down(centre(layer->bowl));
  EXPECT_EQ(layer->selectedTool, ManiCure::kBowl);
  EXPECT_EQ(picture(layer->bowl), "ManiCure_bowl_used.png");
  EXPECT_FALSE(layer->menuButton->isVisible());
  EXPECT_FLOAT_EQ(layer->bowlArrow->getScaleX(), 1);
  EXPECT_EQ(layer->bowlHint->getOpacity(), 0);
  EXPECT_EQ(effectFiles().back(), "tap button.mp3");
  // The tap comes at once and the voice 0.1 s later, so the last started sound changes between the
  // two checks.
  world.advance(0.1 + kFrame);
  EXPECT_EQ(effectFiles().back(), "now dip her hand into the water .mp3");
  world.advance(2.89 - 3 * kFrame);
  EXPECT_TRUE(sounding("now dip her hand into the water .mp3"));
  // The voice keeps the bowl busy until it is cut.
  EXPECT_GT(layer->bowl->getNumberOfRunningActions(), 0u);
  world.advance(2 * kFrame);
  EXPECT_FALSE(sounding("now dip her hand into the water .mp3"));
}

TEST_F(ManiCureWater, BowlTrailsTheFingerByOneMove) {
  enter();
  carryBowl(Vec2(680, 300), Vec2(680, 310));
  // From the first point: 300 + 250 + 1 = 551, not the 560 that the finger's current point would
  // give.
  EXPECT_EQ(layer->bowl->getPosition(), Vec2(680, 551));
  EXPECT_EQ(layer->bowl->getLocalZOrder(), 1000);
}

TEST_F(ManiCureWater, ArrivalAtOneHundredTenButNotBeyond) {
  struct Case {
    float x;
    bool arrives;
  };
  // The target is at (382, 479) and the bowl rides at 229 + 250 = 479, so the distance is purely
  // horizontal: 110 still counts as an arrival, 110.01 does not.
  for (Case c : {Case{382 + 110.0f, true}, Case{382 + 110.01f, false}}) {
    // Each case needs a new scene, because an arrival changes the bowl and starts the sequence.
    enter();
    carryBowl(Vec2(c.x - 1, 229), Vec2(c.x, 229));
    EXPECT_EQ(layer->bowl->getPosition(), Vec2(c.x, 479));
    EXPECT_EQ(layer->selectedTool == ManiCure::kNothing, c.arrives) << c.x;
    EXPECT_EQ(layer->isScheduled("fun_WaterBowlAction"), c.arrives) << c.x;
    EXPECT_EQ(!layer->bowl->isVisible(), c.arrives) << c.x;
    up(Vec2(c.x, 229));
  }
}

TEST_F(ManiCureWater, ArrivalLocksTheSceneForThreeSecondsAndMarksTheHint) {
  enter();
  dropBowl();
  // A scale of 0.99 looks the same but differs from 1; it records that the bowl has arrived once.
  EXPECT_FLOAT_EQ(layer->bowlHint->getScaleX(), 0.99f);
  EXPECT_FLOAT_EQ(layer->bowlArrow->getScaleX(), 0);
  EXPECT_TRUE(layer->bowlTarget->isVisible());
  EXPECT_TRUE(layer->menuButton->isVisible());
  world.advance(3 - 3 * kFrame);
  EXPECT_GT(layer->getNumberOfRunningActions(), 0u);
  world.advance(2 * kFrame);
  EXPECT_EQ(layer->getNumberOfRunningActions(), 0u);
}

TEST_F(ManiCureWater, MissedDropSendsTheBowlHomeAndMovesTheDropSpot) {
  enter();
  // The bowl ends at (600, 451), about 220 from the target and so well outside the reach of 110.
  carryBowl(Vec2(600, 200), Vec2(600, 201));
  up(Vec2(600, 201));
  EXPECT_EQ(picture(layer->bowl), "ManiCure_bowl_thumb.png");
  EXPECT_EQ(layer->bowl->getLocalZOrder(), 50);
  EXPECT_FLOAT_EQ(layer->bowlArrow->getScaleX(), 0);
  EXPECT_TRUE(layer->isScheduled("fun_BowlIndiaction_Hand"));
  world.advance(0.3);
  EXPECT_EQ(layer->bowl->getPosition(), Vec2(680, 867));
  // The drop spot moves one second after the miss, from y 479 down to 398; the 0.3 s already
  // waited are taken off.
  world.advance(1 - 0.3 - 3 * kFrame);
  EXPECT_EQ(layer->bowlTarget->getPosition(), Vec2(382, 479));
  world.advance(2 * kFrame);
  EXPECT_EQ(layer->bowlTarget->getPosition(), Vec2(382, 398));
  EXPECT_FALSE(layer->bowlTarget->isVisible());
  EXPECT_TRUE(layer->bowl->isVisible());
  // The hint runs again, now aimed at (353, 341).
  EXPECT_GT(layer->bowlHint->getNumberOfRunningActions(), 0u);
  world.advance(0.2 + 2.0 - 3 * kFrame);
  // The hint is in motion, so its position is checked only roughly.
  EXPECT_NEAR(layer->bowlHint->getPositionX(), 353, 15);
  EXPECT_NEAR(layer->bowlHint->getPositionY(), 341, 15);  // not 452: the restarted form
  // The new spot is the one the bowl must reach now.
  world.advance(0.5);
  // The new spot is 81 lower, so the finger is too: 229 - 81 = 148, and 148 + 250 = 398.
  carryBowl(Vec2(382, 229 - 81 - 1), Vec2(382, 229 - 81));
  EXPECT_EQ(layer->selectedTool, ManiCure::kNothing);
  EXPECT_TRUE(layer->isScheduled("fun_WaterBowlAction"));
}

TEST_F(ManiCureWater, AfterTheFirstArrivalAReleaseNoLongerRestartsTheHint) {
  enter();
  runWater();
  carryBowl(Vec2(600, 200), Vec2(600, 201));
  up(Vec2(600, 201));
  EXPECT_FALSE(layer->isScheduled("fun_BowlIndiaction_Hand"));
  // The hint stays at rest, since the first arrival has ended its purpose.
  EXPECT_EQ(layer->bowlHint->getNumberOfRunningActions(), 0u);
}

TEST_F(ManiCureWater, SequenceSoundsComeAtTheirTimes) {
  // Long clips, so the cuts show.
  audio()->setClipLength("Cool water.mp3", 5);
  audio()->setClipLength("ManiCure_water_in_bowl.mp3", 5);
  enter();
  world.advance(1);
  startWater();
  world.frames(1);
  // Read now because the same file plays again at 12 s, after which lastEffect() would return that
  // later start.
  waterStart = lastEffect("ManiCure_water_in_bowl.mp3")->startTime;

  world.advance(16.5);
  EXPECT_NEAR(at("Put some flower petals into it.mp3"), 4, 2 * kFrame);
  EXPECT_NEAR(at("Cool water.mp3"), 10, 2 * kFrame);
  // The clip is 5 s long but ends 1.15 s after its start at 10 s, which shows the cut.
  EXPECT_NEAR(lastEffect("Cool water.mp3")->endTime - waterStart, 11.15, 2 * kFrame);
  EXPECT_NEAR(at("ManiCure_water_in_bowl.mp3"), 12, 2 * kFrame);
  // The second pouring sound is cut after 2 s, from 12 s to 14 s.
  EXPECT_NEAR(lastEffect("ManiCure_water_in_bowl.mp3")->endTime - waterStart, 14, 2 * kFrame);
  EXPECT_NEAR(at("Dry the hands with the help of dryer.mp3"), 15, 2 * kFrame);
  EXPECT_EQ(effectCount("ManiCure_water_in_bowl.mp3"), 2);
  EXPECT_EQ(audio()->allEffects()[0].file, "Oh no, her hands are bit dry, she needs a manicure treatment.mp3");
}

TEST_F(ManiCureWater, PetalVoiceCutsEverythingAndKeepsItsId) {
  enter();
  world.advance(1);
  startWater();
  world.advance(4 - kFrame);
  EXPECT_EQ(effectCount("Put some flower petals into it.mp3"), 0);
  world.advance(2 * kFrame);
  auto petal = lastEffect("Put some flower petals into it.mp3");
  ASSERT_TRUE(petal);
  EXPECT_EQ(layer->lastVoiceId, petal->id);
  // Whatever was still sounding has been stopped, so the petal voice is the only effect left.
  for (const auto& e : audio()->playingEffects()) EXPECT_EQ(e.id, petal->id) << e.file;
  // Cool water waits on the voice runner, not on the petal voice.
  EXPECT_GT(layer->voiceRunner->getNumberOfRunningActions(), 0u);
}

TEST_F(ManiCureWater, WaterFillsThenTheLaterDrainDecides) {
  enter();
  startWater();
  engine::ProgressTimer* water = layer->water;
  EXPECT_EQ(water->getType(), engine::ProgressTimer::Type::kBar);
  // A bar with its midpoint at the bottom left fills from the bottom up.
  EXPECT_EQ(water->getMidpoint(), Vec2(0, 0));
  EXPECT_EQ(water->getPosition(), Vec2(384, 512));
  EXPECT_FLOAT_EQ(water->getScaleY(), 1.35f);
  EXPECT_EQ(water->getLocalZOrder(), 51);
  world.advance(5);
  EXPECT_FLOAT_EQ(water->getPercentage(), 100);
  world.advance(9 - kFrame);  // t = 14
  EXPECT_NEAR(water->getPercentage(), 100.0 / 3, 1.5);
  world.advance(1.5);  // t = 15.5: the first drain is over, the second goes on from a third
  // The second drain takes 3 s from the third that was left at t = 14: halfway through, at 15.5,
  // about 16.7 remains, and at 17 nothing.
  EXPECT_NEAR(water->getPercentage(), 100.0 / 3 * 1.5 / 3, 1.5);
  world.advance(1.5 + kFrame);
  EXPECT_FLOAT_EQ(water->getPercentage(), 0);
}

TEST_F(ManiCureWater, BowlDryerAndDropsFollowTheTimeline) {
  enter();
  startWater();
  EXPECT_TRUE(layer->panelLocked);
  EXPECT_EQ(layer->dryer->getLocalZOrder(), 0);
  EXPECT_EQ(layer->bowl->getLocalZOrder(), 0);
  EXPECT_TRUE(layer->bowl->isVisible());
  EXPECT_EQ(layer->bowl->getOpacity(), 254);
  EXPECT_EQ(layer->bubbles.size(), 101u);
  // Up to 15 s there are no drops at all; the 48 appear together at that moment, and the bowl's
  // own actions stop with them.
  world.advance(15 - 2 * kFrame);
  EXPECT_TRUE(layer->drops.empty());
  EXPECT_GT(layer->bowl->getNumberOfRunningActions(), 0u);
  world.advance(2 * kFrame);
  EXPECT_EQ(layer->drops.size(), 48u);
  EXPECT_TRUE(layer->dropsWet);
  EXPECT_EQ(layer->bowl->getNumberOfRunningActions(), 0u);
  // At 16 s the dryer and the bowl return to order 50 and the dryer to full opacity, which makes
  // the dryer the next thing to use; its hint starts then.
  world.advance(1 - 2 * kFrame);
  EXPECT_EQ(layer->dryer->getLocalZOrder(), 0);
  EXPECT_EQ(layer->dryer->getOpacity(), 100);
  world.advance(2 * kFrame);
  EXPECT_EQ(layer->dryer->getLocalZOrder(), 50);
  EXPECT_EQ(layer->bowl->getLocalZOrder(), 50);
  EXPECT_EQ(layer->dryer->getOpacity(), 255);
  EXPECT_GT(layer->dryerHint->getNumberOfRunningActions(), 0u);
  world.advance(0.3);
  EXPECT_EQ(layer->waterTube->getOpacity(), 0);
  EXPECT_EQ(layer->waterTube->getNumberOfRunningActions(), 0u);
}

TEST_F(ManiCureWater, BubblesRiseFromBelowTheHand) {
  enter();
  startWater();
  // One frame lets the bubbles take their starting places without rising far from them.
  world.frames(1);
  for (engine::Sprite* bubble : layer->bubbles) {
    Vec2 p = bubble->getPosition();
    EXPECT_GE(p.x, 1);
    EXPECT_LE(p.x, 600);
    EXPECT_GE(p.y, -10);
    EXPECT_LE(p.y, -5);
  }
  world.advance(11);
  for (engine::Sprite* bubble : layer->bubbles) EXPECT_GT(bubble->getPositionY(), 190);
}

TEST_F(ManiCureWater, ASecondSequenceLeavesTheFirstInTheTreeAndFadesTheDrops) {
  enter();
  runWater();
  engine::Sprite* firstTube = layer->waterTube;
  engine::Sprite* drop = layer->drops[0];
  startWater();
  EXPECT_NE(layer->waterTube, firstTube);
  EXPECT_EQ(firstTube->getParent(), layer->handLayer);
  // The second sequence adds its 101 bubbles to the first 101 in the list.
  EXPECT_EQ(layer->bubbles.size(), 202u);
  world.advance(0.5);
  EXPECT_EQ(drop->getOpacity(), 0);
  world.advance(15);
  // The drops are reused: after the second sequence the list still begins with the same sprite,
  // wet again.
  EXPECT_EQ(layer->drops[0], drop);
  EXPECT_TRUE(layer->dropsWet);
}

}  // namespace
