// Tissue wiping.
#include <gmock/gmock.h>

#include "engine/settings_store.h"
#include "fishspa_fixture.h"

namespace {

using engine::Vec2;
using fishspatest::FishSpaTest;
using testing::Contains;
using testing::Not;

// The space before the extension belongs to the file name. The tests compare whole strings, so
// dropping it would make Contains fail and Not(Contains) pass for nothing.
constexpr const char* kWipeVoice = "handFish_KINDLY WIPE OFF .mp3";
constexpr const char* kRub = "handFish_tissue drag.mp3";

// Each test starts in a quiet scene whose bubbles have already been generated. A touch is built
// from pick(), then move() calls, then up(), and nothing lifts the finger on its own. A test that
// picks without lifting therefore still has a finger down for its next step.
class TissueTest : public FishSpaTest {
 protected:
  void SetUp() override {
    scene = enterQuietFishSpa();
    renew();
  }
  // What the end of a fish cycle does to the bubbles and the box.
  void renew() {
    // The short wait after generating lets time pass before a test reads opacities or touches the
    // box.
    scene->bubbleGenerate();
    world.advance(0.2);
  }
  // The finger that puts the tissue's wiping point on bubble k.
  Vec2 under(int k) { return onLayer(scene, scene->bubble[k]->getPosition() - Vec2(0, 130)); }
  void pick() { down(glCentre(scene->tissueBox)); }
  // Picks the tissue, rubs bubble k `moves` times, lifts, and lets the tissue glide home.
  void wipe(int k, int moves = 50) {
    // One full touch. With the default 50 moves at 5 opacity each, a fresh bubble goes from 250 to
    // 0 and is counted; fewer moves leave it partly wiped and uncounted.
    pick();
    for (int i = 0; i < moves; ++i) move(under(k));
    up(under(k));
    // The glide home takes 0.2 s, so 0.25 s has the tissue back before the next pick.
    world.advance(0.25);
  }
  hand_fish* scene = nullptr;
};

// Each move over the bubble takes 5 off its opacity: after 49 moves 250 - 245 = 5 is left and
// nothing is counted, and the 50th reaches 0, raises wipedBubbles and sets the tag to 1. Bubble 4
// is checked as well, since a rub must not reach its neighbour.
TEST_F(TissueTest, FiftyRubsTakeABubbleFrom250ToZeroAndOnlyZeroCounts) {
  ASSERT_EQ(scene->bubble[3]->getOpacity(), 250);
  pick();
  EXPECT_EQ(scene->toolMode, 4);
  for (int i = 0; i < 49; ++i) move(under(3));
  EXPECT_EQ(scene->bubble[3]->getOpacity(), 5);
  EXPECT_EQ(scene->wipedBubbles, 0);
  EXPECT_EQ(scene->bubble[3]->getTag(), 0);
  move(under(3));
  EXPECT_EQ(scene->bubble[3]->getOpacity(), 0);
  EXPECT_EQ(scene->wipedBubbles, 1);
  EXPECT_EQ(scene->bubble[3]->getTag(), 1);
  EXPECT_EQ(scene->bubble[4]->getOpacity(), 250);
  // It stays counted once.
  move(under(3));
  // A 51st move on an empty bubble must leave the count alone, or rubbing one spot would run up
  // the total that ticks the box row.
  EXPECT_EQ(scene->wipedBubbles, 1);
  EXPECT_TRUE(scene->bubble[3]->isVisible());
}

// The first move puts the finger on the bubble itself, so the tissue ends up 130 above it and
// wipes nothing. The second puts the finger 130 below, and exactly one step of 5 comes off.
TEST_F(TissueTest, OnlyThePoint130AboveTheFingerWipes) {
  pick();
  move(onLayer(scene, scene->bubble[3]->getPosition()));
  EXPECT_NEAR(scene->tissue->getPositionY(), scene->bubble[3]->getPositionY() + 130, 1e-3);
  EXPECT_EQ(scene->bubble[3]->getOpacity(), 250);
  move(under(3));
  EXPECT_EQ(scene->bubble[3]->getOpacity(), 245);
  EXPECT_EQ(scene->tissue->getLocalZOrder(), 100);
  EXPECT_FALSE(scene->menuButton->isVisible());
}

// The first move starts the sound and the next 23 fall inside its 0.4 s. Two further moves cross
// that limit, which stops the old sound and starts a new one, so two rubs never overlap.
TEST_F(TissueTest, TheRubSoundRestartsAtMostEveryFourTenths) {
  std::size_t mark = effectMark();
  pick();
  for (int i = 0; i < 24; ++i) move(under(1));  // 0.4 s of moves
  EXPECT_EQ(countSince(mark, kRub), 1);
  // The id is kept because the restart overwrites rubSoundId, and the old sound's state could not
  // be looked up afterwards.
  unsigned first = scene->rubSoundId;
  for (int i = 0; i < 2; ++i) move(under(1));
  EXPECT_EQ(countSince(mark, kRub), 2);
  EXPECT_EQ(effectState(first), engine::EffectInfo::State::kStopped);
  up(under(1));
  EXPECT_EQ(effectState(scene->rubSoundId), engine::EffectInfo::State::kStopped);
}

// The instruction is heard even though aapr() has taken the guard, and the tap sound still comes
// last. The stored flag silences later picks in the same visit, yet a newly entered scene speaks
// again.
TEST_F(TissueTest, TheWipeInstructionComesOncePerVisitEvenOverAVoice) {
  scene->aapr();  // takes the guard
  std::size_t mark = effectMark();
  pick();
  EXPECT_THAT(effectsSince(mark), Contains(kWipeVoice));
  EXPECT_THAT(effectsSince(mark).back(), "handFish_tap button.mp3");
  up(glCentre(scene->tissueBox));
  // Dropping the store makes the next read come from a new instance, so the flag must have been
  // saved and not just held in memory.
  engine::SettingsStore::destroyInstance();
  EXPECT_TRUE(store()->getBoolForKey("isWipeSound", false));
  mark = effectMark();
  pick();
  up(glCentre(scene->tissueBox));
  EXPECT_THAT(effectsSince(mark), Not(Contains(kWipeVoice)));
  scene = enterQuietFishSpa();
  renew();
  mark = effectMark();
  pick();
  EXPECT_THAT(effectsSince(mark), Contains(kWipeVoice));
}

TEST_F(TissueTest, WithNoBubbleToWipeTheBoxDoesNothing) {
  // Entered again without renew(), so this scene has not had the bubbles that SetUp generated in
  // the earlier one.
  scene = enterQuietFishSpa();
  std::size_t mark = effectMark();
  pick();
  EXPECT_EQ(scene->toolMode, 0);
  EXPECT_TRUE(effectsSince(mark).empty());
}

// The count runs on over renew(): ten bubbles, then two, then one make 13, although bubbles 1 to 3
// are wiped twice. It does not stop there, as ten more bring it to 23.
TEST_F(TissueTest, MilestonesCountAcrossCyclesAndTheBoxRowTicksAtThirteen) {
  for (int k = 1; k <= 10; ++k) wipe(k);
  EXPECT_EQ(scene->wipedBubbles, 10);
  EXPECT_FALSE(scene->rowTick[hand_fish::kRowBox]->isVisible());
  renew();  // all thirteen again, the wiped ones too
  for (int k = 1; k <= 2; ++k) wipe(k);
  EXPECT_EQ(scene->wipedBubbles, 12);
  std::size_t mark = effectMark();
  pick();
  for (int i = 0; i < 50; ++i) move(under(3));
  EXPECT_EQ(scene->wipedBubbles, 13);
  EXPECT_TRUE(scene->rowTick[hand_fish::kRowBox]->isVisible());
  // The thirteenth bubble takes the tissue out of the hand while the finger is still down, so the
  // mode is 0 before any up().
  EXPECT_EQ(scene->toolMode, 0);
  EXPECT_EQ(scene->tissueBox->getOpacity(), 150);
  EXPECT_TRUE(scene->menuButton->isVisible());
  // The tissue goes back into the box in 0.1 s; the burst runs next frame.
  world.advance(0.1 - 2 * kFrame);
  // The checks sit just before and just after the end of the 0.1 s move, so a shorter or a longer
  // one fails.
  EXPECT_GT(scene->tissue->getScaleX(), 0.0f);
  world.advance(2 * kFrame);
  EXPECT_FLOAT_EQ(scene->tissue->getScaleX(), 0.0f);
  EXPECT_EQ(scene->tissue->getPosition(), Vec2(691.492f, 840.510f));
  EXPECT_EQ(countSince(mark, "particle 1.mp3"), 1);
  up(under(3));
  for (int k = 4; k <= 13; ++k) wipe(k);
  EXPECT_EQ(scene->wipedBubbles, 23);
}

// An ordinary release takes 0.2 s and ends at y 884, unlike the return at the thirteenth bubble,
// which takes 0.1 s and ends at 840.510.
TEST_F(TissueTest, AReleasedTissueGlidesHomeAndTheBoxInvitesAgain) {
  pick();
  for (int i = 0; i < 3; ++i) move(under(1));
  up(under(1));
  EXPECT_EQ(scene->toolMode, 0);
  EXPECT_EQ(scene->tissue->getLocalZOrder(), 10);
  EXPECT_EQ(scene->tissueBox->getOpacity(), 255);
  // The running action is the pulse that invites the next pick; full opacity alone would not prove
  // it.
  EXPECT_GT(scene->tissueBox->getNumberOfRunningActions(), 0u);
  world.advance(0.2 - 2 * kFrame);
  EXPECT_GT(scene->tissue->getScaleX(), 0.0f);
  world.advance(2 * kFrame);
  EXPECT_FLOAT_EQ(scene->tissue->getScaleX(), 0.0f);
  EXPECT_EQ(scene->tissue->getPosition(), Vec2(691.492f, 884));
}

// fishBusy matters at two moments: it refuses a pick, and at a release it holds back the pulse
// while the box still returns to full opacity.
TEST_F(TissueTest, NoPickOrPulseDuringAFishCycle) {
  scene->fishBusy = 1;
  pick();
  EXPECT_EQ(scene->toolMode, 0);
  up(glCentre(scene->tissueBox));
  scene->tissueBox->stopAllActions();
  // The invitation brightens the box but does not pulse it.
  scene->fishBusy = 0;
  wipe(1, 1);
  // Actions left from the previous release are cleared here, so the zero at the end speaks only
  // for the release made while busy.
  scene->tissueBox->stopAllActions();
  scene->boxLid->stopAllActions();
  scene->fishBusy = 1;
  pick();  // refused
  scene->fishBusy = 0;
  pick();
  // Set between pick and lift, because a pick made while busy would be refused and there would be
  // no tissue to release.
  scene->fishBusy = 1;
  up(under(1));
  EXPECT_EQ(scene->tissueBox->getOpacity(), 255);
  EXPECT_EQ(scene->tissueBox->getNumberOfRunningActions(), 0u);
}

}  // namespace
