// The rash tool and the spa tool.
#include <gmock/gmock.h>

#include "fishspa_fixture.h"

namespace {

using engine::Vec2;
using fishspatest::FishSpaTest;
using testing::Contains;

// Covers two tray tools that work by reaching a target while dragged: the rash tool on four rashes
// and the spa tool on five fingertips. A move that reaches a target ends the drag at once, sets
// the icon's tag to 1 and so locks the tray until the treatment is over. A release that reaches
// nothing sends the tool home. The two differ in their hit test, centre in box against boxes
// meeting, and in their lock times of 2.1 s and 2 s, which the waits between treatments must
// exceed.
class RashSpaTest : public FishSpaTest {
 protected:
  void SetUp() override { scene = enterQuietFishSpa(); }
  // The rash tool hangs from the finger (anchor at its bottom): 10 below a rash, its box holds
  // the rash's centre.
  Vec2 onRash(int k) { return onLayer(scene, scene->rash[k]->getPosition() - Vec2(0, 10)); }
  // The spa icon rides 30 above the finger.
  Vec2 onTip(int k) { return onLayer(scene, scene->fingertipMark[k]->getPosition() - Vec2(0, 30)); }
  // The lift is queued without running a frame, so the frame of the move is the last one run and
  // later waits count from the moment of reaching.
  void reachRash(int k) {
    down(glCentre(scene->rashIcon));
    move(onRash(k));
    world.touchUp(0, onRash(k));
  }
  void reachTip(int k) {
    down(glCentre(scene->spaIcon));
    move(onTip(k));
    world.touchUp(0, onTip(k));
  }
  int childrenAtZ(int z) const {
    int n = 0;
    for (auto* child : scene->getChildren()) n += child->getLocalZOrder() == z;
    return n;
  }
  // Finds bursts by their z order and returns one position per emitter, so size() shows whether a
  // burst is up and front() where it is.
  std::vector<Vec2> burstPoints() const {
    std::vector<Vec2> out;
    for (auto* child : scene->getChildren())
      if (child->getLocalZOrder() == 1215752191) out.push_back(child->getPosition());
    return out;
  }
  hand_fish* scene = nullptr;
};

TEST_F(RashSpaTest, ARashIsReachedOnlyWithItsCentreInTheToolsBox) {
  std::size_t mark = effectMark();
  down(glCentre(scene->rashIcon));
  EXPECT_EQ(scene->toolMode, 1);
  EXPECT_THAT(effectsSince(mark), Contains("handFish_KINDLY TREAT THE RASHES .mp3"));
  for (int hint : {5, 6, 7, 8}) EXPECT_TRUE(scene->hintCircle[hint]->isVisible()) << hint;
  // Overlapping the rash picture, its centre below the tool's box.
  move(onLayer(scene, scene->rash[1]->getPosition() + Vec2(0, 5)));
  // The finger is 5 above the rash's centre and the tool stands up from it, so the box begins 5
  // too high. With the finger 10 below, the centre falls inside.
  EXPECT_EQ(scene->rash[1]->getTag(), 1);
  EXPECT_EQ(scene->toolMode, 1);
  EXPECT_FALSE(scene->rashIcon->isVisible());
  move(onRash(1));
  EXPECT_EQ(scene->rash[1]->getTag(), 0);
  EXPECT_EQ(scene->toolMode, 0);
  EXPECT_EQ(scene->rashTreated, 1);
  // Tag 1 is the tray lock: while it stands, no other tool can be picked.
  EXPECT_EQ(scene->rashIcon->getTag(), 1);
  EXPECT_EQ(scene->hintCircle[5]->getTag(), 1);
  // On reaching, the tool leaves the finger and is set 80 below the rash for the treatment.
  EXPECT_EQ(scene->rashTool->getPosition(), scene->rash[1]->getPosition() - Vec2(0, 80));
  EXPECT_THAT(effectsSince(mark), Contains("handFish_round  bowl.mp3"));
  up(onRash(1));
}

TEST_F(RashSpaTest, ARashLocksTheTrayFor21SecondsWithItsBurstAt17) {
  reachRash(2);
  world.advance(1.7 - 2 * kFrame);
  EXPECT_TRUE(burstPoints().empty());
  world.advance(2 * kFrame);
  // Must stop the test on failure, because front() on an empty vector is undefined.
  ASSERT_EQ(burstPoints().size(), 5u);
  EXPECT_EQ(burstPoints().front(), Vec2(516.701f, 460.844f));
  EXPECT_FLOAT_EQ(scene->rash[2]->getScaleX(), 0.0f);
  world.advance(2.1 - 1.7 - 3 * kFrame);
  // Three frames before the 2.1 s mark the lock still holds, so the press on the fish that follows
  // is refused. The frames of that press and its lift run the lock out.
  EXPECT_EQ(scene->rashIcon->getTag(), 1);
  down(glCentre(scene->fishIcon));
  EXPECT_EQ(scene->toolMode, 0);
  up(glCentre(scene->fishIcon));
  EXPECT_EQ(scene->rashIcon->getTag(), 0);
  EXPECT_TRUE(scene->rashIcon->isVisible());
  EXPECT_FALSE(scene->rashTool->isVisible());
  // Back in the tray at 0.8 of its size.
  EXPECT_FLOAT_EQ(scene->rashTool->getScaleX(), 0.8f);
  down(glCentre(scene->fishIcon));
  EXPECT_EQ(scene->toolMode, 3);
}

TEST_F(RashSpaTest, AnEmptyReleaseStillPraisesAndSendsTheToolHomeWithoutABurst) {
  // Scripted before the pick and still there at the release: the pick's own voice is a fixed line
  // and takes no draw.
  engine::random::script({1});
  std::size_t mark = effectMark();
  scene->FunSoundOn();
  down(glCentre(scene->rashIcon));
  scene->FunSoundOn();  // the pick's voice took the guard
  move(onLayer(scene, Vec2(650, 900)));
  up(onLayer(scene, Vec2(650, 900)));
  EXPECT_EQ(scene->toolMode, 0);
  EXPECT_THAT(effectsSince(mark), Contains("handFish_YOU GOING GOOD .mp3"));
  // The hints shown at the pick have to go on an empty release too, not just when a rash is
  // reached.
  EXPECT_FALSE(scene->hintCircle[5]->isVisible());
  world.advance(1);
  EXPECT_TRUE(burstPoints().empty());
  EXPECT_TRUE(scene->rashIcon->isVisible());
}

TEST_F(RashSpaTest, FourRashesTickTheRowAndGreyTheIcon) {
  for (int k = 1; k <= 4; ++k) {
    reachRash(k);
    // Longer than the 2.1 s lock; with a shorter wait the next pick would be refused and its rash
    // left untreated.
    world.advance(2.2);
  }
  EXPECT_TRUE(scene->rowTick[hand_fish::kRowRound]->isVisible());
  EXPECT_EQ(scene->rashIcon->getOpacity(), 150);
  EXPECT_EQ(childrenAtZ(1000000000), 1);
}

TEST_F(RashSpaTest, AFingertipIsReachedWhenTheBoxesMerelyMeet) {
  down(glCentre(scene->spaIcon));
  EXPECT_EQ(scene->toolMode, 2);
  for (int hint = 14; hint <= 18; ++hint) EXPECT_TRUE(scene->hintCircle[hint]->isVisible());
  // Icon 110 high, mark 55 high at half scale: centres 82.5 apart meet at an edge.
  Vec2 tip = scene->fingertipMark[2]->getPosition();
  move(onLayer(scene, tip + Vec2(0, 82.5f - 30 + 2)));
  // Half heights are 55 and 27.5, together 82.5. With the icon 30 above the finger, this move puts
  // the centres 84.5 apart, so the boxes miss; the next one makes it 81.5 and they overlap.
  EXPECT_EQ(scene->fingertipMark[2]->getTag(), 1);
  move(onLayer(scene, tip + Vec2(0, 82.5f - 30 - 1)));
  EXPECT_EQ(scene->fingertipMark[2]->getTag(), 0);
  // The icon snaps from the finger onto the mark's own position.
  EXPECT_EQ(scene->spaIcon->getPosition(), tip);
  EXPECT_EQ(scene->spaIcon->getTag(), 1);
  // This holds the number of the tip reached, not a count: one tip has been treated, and it is
  // number 2.
  EXPECT_EQ(scene->fingertipTreated, 2);
  up(onTip(2));
}

TEST_F(RashSpaTest, ATipLocksTheTrayForTwoSecondsThenItsFingerIsReady) {
  reachTip(1);
  world.advance(2.0 - 2 * kFrame);
  EXPECT_EQ(scene->spaIcon->getTag(), 1);
  // Tip 1 goes with picture 5. The down picture shows during the treatment and gives way to the
  // ready one when the lock ends.
  EXPECT_TRUE(scene->downPicture[5]->isVisible());
  world.advance(2 * kFrame);
  EXPECT_EQ(scene->spaIcon->getTag(), 0);
  EXPECT_TRUE(scene->readyPicture[5]->isVisible());
  EXPECT_FALSE(scene->downPicture[5]->isVisible());
  EXPECT_EQ(scene->handOverlay->getLocalZOrder(), 2);
  EXPECT_EQ(scene->creamPatch->getLocalZOrder(), 2);
  world.advance(0.2);
  // The flight home starts after the lock and is over within these 0.2 s.
  EXPECT_NEAR(scene->spaIcon->getPositionX(), 629.572f, 1e-3);
  ASSERT_FALSE(burstPoints().empty());
  EXPECT_EQ(burstPoints().front(), scene->fingertipMark[1]->getPosition());
}

TEST_F(RashSpaTest, AnEmptySpaReleaseGoesHomeTo629) {
  down(glCentre(scene->spaIcon));
  move(onLayer(scene, Vec2(650, 400)));
  up(onLayer(scene, Vec2(650, 400)));
  world.advance(0.2);
  // An unused tool goes to x 629.0, slightly apart from the 629.572 it returns to after treating a
  // tip, so the two ways home are separate values.
  EXPECT_FLOAT_EQ(scene->spaIcon->getPositionX(), 629.0f);
  EXPECT_EQ(scene->spaIcon->getTag(), 0);
  EXPECT_FALSE(scene->hintCircle[14]->isVisible());
}

TEST_F(RashSpaTest, TheFifthTipTicksTheRowAtOnceAndGreysTheIconTwoSecondsLater) {
  for (int k = 1; k <= 4; ++k) {
    reachTip(k);
    // Covers the 2 s lock and the 0.2 s flight, so the icon lies in the tray again when it is next
    // pressed.
    world.advance(2.2);
  }
  reachTip(5);
  // Checked with no wait: the row is ticked in the frame the fifth tip is reached, while the icon
  // turns grey when the lock ends.
  EXPECT_TRUE(scene->rowTick[hand_fish::kRowSpa]->isVisible());
  world.advance(2.0 - 2 * kFrame);
  EXPECT_EQ(scene->spaIcon->getOpacity(), 255);
  world.advance(2 * kFrame);
  EXPECT_EQ(scene->spaIcon->getOpacity(), 150);
  EXPECT_EQ(childrenAtZ(1000000000), 1);
}

}  // namespace
