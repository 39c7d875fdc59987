// Soap, shower and towel: what each move counts, the fresh starts and the finishes.
#include <gmock/gmock.h>

#include "engine/render_texture.h"
#include "scenes/spa/spa_fixture.h"
#include "toolkit/ParticleSetup.h"

namespace {

using engine::Vec2;
using spatest::expectNear;
using spatest::SpaTest;

constexpr float kFrame = testsupport::World::kFrame;
// Where the finger stands for the brush centre to land on a point.
const Vec2 kShowerBrush(125, 180);
// The offset is taken from the target to get the finger: to wipe at (267, 516) the finger goes to
// (267, 461), before the sideways jitter.
const Vec2 kTowelBrush(0, 55);

class SpaWash : public SpaTest {
 protected:
  // One move with the brush centred on `target`, a little to either side each time so that
  // every move stamps.
  void brushOver(Vec2 target, Vec2 brushOffset) {
    // The sign flips first, so the moves go 2 units left, then 2 right: two moves on one target
    // still lie 4 units apart.
    jitter_ = -jitter_;
    move(target - brushOffset + Vec2(jitter_, 0));
  }
  // Moves over every drop point in order, then again, until `done` or `rounds` are over.
  template <class Done>
  int sweepDrops(Vec2 brushOffset, Done done, int rounds = 3) {
    // The limit on rounds makes a count that stops growing end in a failed check instead of an
    // endless loop. The condition is tested before a move, not after the last one, so callers
    // check the result themselves.
    int moves = 0;
    for (int r = 0; r < rounds; ++r)
      for (int i = 1; i <= SpaView2::kDrops; ++i) {
        if (done()) return moves;
        brushOver(spa->dropPoints[i], brushOffset);
        ++moves;
      }
    return moves;
  }
  float jitter_ = 2;
};

TEST_F(SpaWash, SoapCountsOneBubbleAMoveAndFinishesAtFiftyTwo) {
  enterReady();
  pick(SpaView2::kSoap);
  // Bubbles 1 to 3 lie under the brush together: one a move.
  const Vec2 cluster(146, 607);
  for (int expected = 1; expected <= 3; ++expected) {
    brushOver(cluster, Vec2());
    EXPECT_EQ(spa->soapCount, expected);
  }
  // A bubble's opacity doubles as its mark: 255 is still to be soaped, 254 has been counted. The
  // two look alike on screen.
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(spa->bubbles[i]->getOpacity(), 254);

  // Bubbles overlap, so a move may count a neighbour instead of the one aimed at; further rounds
  // pick up those left over. Both loops stop at 51, one short of the finish.
  for (int round = 0; round < 3 && spa->soapCount < 51; ++round)
    for (int i = 4; i <= SpaView2::kBubbles && spa->soapCount < 51; ++i)
      brushOver(spa->bubbles[i]->getPosition(), Vec2());
  ASSERT_EQ(spa->soapCount, 51);
  EXPECT_FALSE(spa->phaseDone[SpaView2::kSoapPhase]);
  // The last count needs a bubble that is still at 255, as one at 254 would add nothing.
  int bubble = 1;
  while (spa->bubbles[bubble]->getOpacity() != 255) ++bubble;
  brushOver(spa->bubbles[bubble]->getPosition(), Vec2());

  EXPECT_TRUE(spa->phaseDone[SpaView2::kSoapPhase]);
  EXPECT_EQ(spa->soapCount, 0);
  EXPECT_EQ(spa->selectedTool, SpaView2::kNoTool);
  EXPECT_TRUE(spa->touchLocked);
  EXPECT_TRUE(spa->toolPanel->isVisible());
  EXPECT_EQ(spa->menuButton->getOpacity(), 255);
  // The finish fills in the bubbles that were not reached, so all are shown and marked as counted.
  for (int i = 1; i <= SpaView2::kBubbles; ++i) {
    EXPECT_EQ(spa->bubbles[i]->getOpacity(), 254);
    EXPECT_TRUE(spa->bubbles[i]->isVisible());
  }
  EXPECT_FALSE(spa->soapParticle->isVisible());
  EXPECT_EQ(alphaAt(spa->soapLayerTexture, Vec2(371, 648)), 0);
  expectNear(spa->burstLayer->getBurstPosition(), Vec2(469, 261));
  EXPECT_TRUE(spa->soapLayerActive);  // the next towel or shower pick folds the foam back
  // The praise follows the finish by about 0.4 s: still silent two frames before, started by the
  // end of them.
  world.advance(0.4 - 2 * kFrame);
  EXPECT_FALSE(spa->praiseBusy);
  world.advance(2 * kFrame);
  EXPECT_TRUE(spa->praiseBusy);
  EXPECT_EQ(spa->handTools[SpaView2::kSoap]->getPosition(), Vec2(100000, 100000));
  // Lifting the finger after the finish changes nothing more.
  up(spa->touchPoint);
  EXPECT_EQ(spa->selectedTool, SpaView2::kNoTool);
}

TEST_F(SpaWash, SoapingAgainAfterAShowerPickCountsOnTop) {
  enterReady();
  pick(SpaView2::kSoap);
  brushOver(Vec2(146, 607), Vec2());
  release();
  pick(SpaView2::kShower);
  release();
  EXPECT_FALSE(spa->bubbles[1]->isVisible());
  pick(SpaView2::kSoap);
  // The shower's pick hid the bubble and the new soap pick makes it countable again, yet the count
  // of 1 is kept, so soaping the same spot gives 2.
  EXPECT_EQ(spa->bubbles[1]->getOpacity(), 255);
  brushOver(Vec2(146, 607), Vec2());
  EXPECT_EQ(spa->soapCount, 2);
}

TEST_F(SpaWash, ShowerCountsOneDryDropAMoveAndTheSharedPointTwice) {
  enterReady();
  pick(SpaView2::kShower);
  // Tag 254 marks a drop as already wet and 255 as dry. Leaving only 34 and 36 dry means no
  // neighbour under the brush can add to the count.
  for (int i = 1; i <= SpaView2::kDrops; ++i)
    if (i != 34 && i != 36) spa->drops[i]->setTag(254);
  const Vec2 shared = spa->dropPoints[34];
  EXPECT_EQ(shared, spa->dropPoints[36]);
  brushOver(shared, kShowerBrush);
  EXPECT_EQ(spa->showerCount, 1);
  // Both drops lie under the brush, but one move wets only the first, 34; drop 36 waits for the
  // second move, and the third finds nothing dry.
  EXPECT_EQ(spa->drops[34]->getTag(), 254);
  EXPECT_EQ(spa->drops[36]->getTag(), 255);
  EXPECT_TRUE(spa->drops[34]->isVisible());
  brushOver(shared, kShowerBrush);
  EXPECT_EQ(spa->showerCount, 2);
  EXPECT_EQ(spa->drops[36]->getTag(), 254);
  brushOver(shared, kShowerBrush);
  EXPECT_EQ(spa->showerCount, 2);
}

TEST_F(SpaWash, DropElevenSpeaksWhenNoToolVoicePlays) {
  enterReady();
  pick(SpaView2::kShower);  // its own first-use voice holds the tool voices for 2 s
  brushOver(spa->dropPoints[11], kShowerBrush);
  EXPECT_TRUE(spa->drops[11]->isVisible());
  // The drop comes out, but its voice is left out, not put off, because the pick's own voice is
  // still holding the flag.
  EXPECT_EQ(effectCount("Feeling Good.mp3"), 0);
  release();
  world.advance(2.0);
  // Hiding the drop lets the next pass bring it out again, now that the 2 s are over and the voice
  // is free to play.
  spa->drops[11]->setVisible(false);
  pick(SpaView2::kShower);
  brushOver(spa->dropPoints[11], kShowerBrush);
  EXPECT_EQ(effectCount("Feeling Good.mp3"), 1);
  EXPECT_TRUE(spa->toolVoiceBusy);
  world.advance(1.5 - 2 * kFrame);
  EXPECT_TRUE(spa->toolVoiceBusy);
  world.advance(2 * kFrame);
  EXPECT_FALSE(spa->toolVoiceBusy);
}

TEST_F(SpaWash, ShowerFinishesAtSixtyTwoWithoutPraise) {
  enterReady();
  pick(SpaView2::kShower);
  // The id is kept now so that this very loop can be looked up after the finish.
  const unsigned loop = spa->loopSoundId;
  sweepDrops(kShowerBrush, [&] { return spa->showerCount == 61; });
  ASSERT_EQ(spa->showerCount, 61);
  EXPECT_FALSE(spa->phaseDone[SpaView2::kShowerPhase]);
  // The first sweep stopped at 61 of 62, so a single dry drop is enough here. Starting again from
  // drop 1 may take many moves that count nothing.
  sweepDrops(kShowerBrush, [&] { return spa->phaseDone[SpaView2::kShowerPhase]; });
  ASSERT_TRUE(spa->phaseDone[SpaView2::kShowerPhase]);
  EXPECT_EQ(spa->showerCount, 0);
  for (int i = 1; i <= SpaView2::kDrops; ++i) EXPECT_EQ(spa->drops[i]->getTag(), 254);
  EXPECT_FALSE(audio()->isEffectPlaying(loop));
  EXPECT_FALSE(spa->showerParticle->isVisible());
  EXPECT_EQ(alphaAt(spa->handDirtTexture, Vec2(371, 648)), 0);
  expectNear(spa->burstLayer->getBurstPosition(), Vec2(371, 648));
  // One second is well past the 0.4 s after which soap and towel praise.
  world.advance(1.0);
  EXPECT_FALSE(spa->praiseBusy);
}

TEST_F(SpaWash, TowelBeforeTheShowerCountsEveryWetDropUnderIt) {
  enterReady();
  pick(SpaView2::kTowel);
  // Picking the towel turns all drops wet, so it has something to wipe even if the shower was not
  // used.
  for (int i = 1; i <= SpaView2::kDrops; ++i) EXPECT_EQ(spa->drops[i]->getTag(), 254);
  brushOver(Vec2(267, 516), kTowelBrush);
  // One towel move takes in several drops at once, unlike the shower's one a move; a wiped drop
  // goes on from 254 to 253.
  EXPECT_GE(spa->towelCount, 3);
  EXPECT_EQ(spa->drops[27]->getTag(), 253);
}

TEST_F(SpaWash, TowelFinishHidesEveryDropAndPraises) {
  enterReady();
  pick(SpaView2::kShower);
  // One pass need not wet all the drops, since two share a point; the towel's pick makes up for
  // the rest.
  for (int i = 1; i <= SpaView2::kDrops; ++i) brushOver(spa->dropPoints[i], kShowerBrush);
  release();
  pick(SpaView2::kTowel);
  sweepDrops(kTowelBrush, [&] { return spa->phaseDone[SpaView2::kTowelPhase]; });
  ASSERT_TRUE(spa->phaseDone[SpaView2::kTowelPhase]);
  EXPECT_EQ(spa->towelCount, 0);
  for (int i = 1; i <= SpaView2::kDrops; ++i) {
    EXPECT_FALSE(spa->drops[i]->isVisible());
    EXPECT_EQ(spa->drops[i]->getTag(), 253);
  }
  EXPECT_EQ(alphaAt(spa->handDirtTexture, Vec2(371, 648)), 0);
  world.advance(0.4);
  EXPECT_TRUE(spa->praiseBusy);
}

// Each pick after another tool starts afresh; the same tool again continues its run.
TEST_F(SpaWash, FreshStartsFollowTheToolPickedBefore) {
  enterReady();
  pick(SpaView2::kShower);
  brushOver(spa->dropPoints[1], kShowerBrush);
  brushOver(spa->dropPoints[1], kShowerBrush);
  // The second move may wet a neighbour or nothing, so the count is saved, not assumed.
  const int counted = spa->showerCount;
  ASSERT_GT(counted, 0);
  release();
  pick(SpaView2::kShower);
  EXPECT_EQ(spa->showerCount, counted);
  release();
  pick(SpaView2::kTowel);
  EXPECT_EQ(spa->panelIcons[SpaView2::kShower]->getOpacity(), 255);
  // Only a drop or two had been showered, so 254 on all of them comes from the towel's pick.
  for (int i = 1; i <= SpaView2::kDrops; ++i) EXPECT_EQ(spa->drops[i]->getTag(), 254);
  release();
  pick(SpaView2::kShower);
  // The towel came in between, so the shower starts over: count 0 and all drops dry at 255.
  EXPECT_EQ(spa->showerCount, 0);
  for (int i = 1; i <= SpaView2::kDrops; ++i) EXPECT_EQ(spa->drops[i]->getTag(), 255);
}

TEST_F(SpaWash, ShowerAfterAFinishedTowelCountsAgainFromZero) {
  enterReady();
  pick(SpaView2::kTowel);
  sweepDrops(kTowelBrush, [&] { return spa->phaseDone[SpaView2::kTowelPhase]; });
  ASSERT_TRUE(spa->phaseDone[SpaView2::kTowelPhase]);
  // The phase ended with the finger still down. It has to be lifted, and the lock waited out,
  // before another tool can be picked.
  up(spa->touchPoint);
  world.advance(0.3);
  pick(SpaView2::kShower);
  for (int i = 1; i <= SpaView2::kDrops; ++i) EXPECT_EQ(spa->drops[i]->getTag(), 255);
  brushOver(spa->dropPoints[5], kShowerBrush);
  EXPECT_EQ(spa->showerCount, 1);
}

TEST_F(SpaWash, DropsDripForEver) {
  enter();
  world.frames(7);
  const Vec2 home = spa->dropPoints[1];
  world.advance(1.0);
  EXPECT_NEAR(spa->drops[1]->getPositionY(), home.y - 10, 0.5f);
  // Fade out 0.3 s, wait 0.05 s, jump back, fade in 0.3 s, and down again.
  world.advance(0.75);
  // The fades and the wait take 0.65 s of the 0.75 s, leaving 0.1 s of the new fall; at 10 units a
  // second that is 1 unit below home.
  EXPECT_NEAR(spa->drops[1]->getPositionY(), home.y - 1, 0.5f);
  // A single action still running shows that the rounds do not pile up on the drop.
  EXPECT_EQ(spa->drops[1]->getNumberOfRunningActions(), 1u);
}

}  // namespace
