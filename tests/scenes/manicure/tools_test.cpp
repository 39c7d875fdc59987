// The nail tools on the hand, and the finale they lead to.
#include <gmock/gmock.h>

#include "engine/particle_system.h"
#include "manicure_fixture.h"
#include "toolkit/Effects.h"

namespace {

using engine::Vec2;
using manicuresupport::ManiCureTest;

// Where the finger goes so that the tool's working point lands on `target` (offsets of the
// carried tools and their touching points).
Vec2 removerFinger(Vec2 target) { return target - Vec2(30, 50); }
Vec2 eraserFinger(Vec2 target) { return target; }
// Undoes the cream tip's offset: a spot at (410, 480) needs the finger at (300, 400).
Vec2 creamFinger(Vec2 spot) { return spot - Vec2(110, 80); }
// Undoes the cutter tip's offset: a tip at (230, 390) needs the finger at (300, 400).
Vec2 cutterFinger(Vec2 tip) { return tip + Vec2(70, 10); }

// Starts every test on an open panel and supplies one helper per tool that picks it, works all its
// targets and checks the layer's counter. The helpers can be chained in different orders because
// letGo() waits until the next pick is accepted. cleanAll() must come before fileAll() for the
// filer to need its full count of strokes, since cleaning is what brings up the stain that filing
// removes.
class ManiCureTools : public ManiCureTest {
 protected:
  void SetUp() override {
    enter();
    openPanel();
    ASSERT_TRUE(layer->panelCreated);
  }
  // `n` moves about one point (half a unit either side, so each is a real move).
  void strokes(Vec2 finger, int n) {
    // Offsets alternate -0.5, +0.5, beginning with -0.5, so an odd count ends at -0.5. Callers
    // that go on from there shift the next finger point to avoid repeating it.
    for (int k = 0; k < n; ++k) move(finger + Vec2(k % 2 ? 0.5f : -0.5f, 0));
  }
  // The wait covers the glide home and the lock after the release, so that a pick may follow
  // directly.
  void letGo() {
    up(Vec2(700, 600));
    world.advance(1.1);
  }
  void cleanAll() {
    pick(0);
    // The loop stops on the counter as well as the index, because a stroke aimed at one nail can
    // also work on its neighbour and finish it early.
    for (int i = 0; i < ManiCure::kNails && layer->nailsCleaned < 5; ++i)
      strokes(removerFinger(layer->pinkNails[i]->getPosition()), 36);
    ASSERT_EQ(layer->nailsCleaned, 5);
    letGo();
  }
  void fileAll() {
    pick(2);
    for (int i = 0; i < ManiCure::kNails && layer->nailsFiled < 5; ++i)
      strokes(eraserFinger(layer->beforeCutNails[i]->getPosition()), 36);
    ASSERT_EQ(layer->nailsFiled, 5);
    letGo();
  }
  // With release set to false the finger stays down, for tests that look at the state before the
  // touch ends.
  void creamAll(bool release = true) {
    pick(1);
    for (int j = 0; j < ManiCure::kSpots && layer->creamSpotsDone < 3; ++j)
      strokes(creamFinger(layer->creamBlobs[j]->getPosition()), 12);
    ASSERT_EQ(layer->creamSpotsDone, 3);
    if (release) letGo();
  }
  void cutAll(bool release = true) {
    pick(3);
    // One move per tip is enough: the cutter clips at the first touch, unlike the tools that need
    // repeated strokes.
    for (int j = 0; j < ManiCure::kNails; ++j) move(cutterFinger(layer->nailTips[j]->getPosition()));
    ASSERT_EQ(layer->nailsCut, 5);
    if (release) letGo();
  }
  // A burst is a particle system attached directly to the node; deeper descendants are not
  // searched.
  bool hasBurst(engine::Node* node) const {
    for (engine::Node* child : node->getChildren())
      if (dynamic_cast<engine::ParticleSystem*>(child)) return true;
    return false;
  }
};

TEST_F(ManiCureTools, RemoverReachesBelowEightyFiveOnly) {
  pick(0);
  const Vec2 nail = layer->pinkNails[0]->getPosition();
  // The remover works strictly closer than 85. At exactly 85 the nail keeps opacity 255; at 84.9
  // one stroke takes 7 off the paint (255 to 248) and adds 7 to the stain under it (1 to 8).
  move(removerFinger(nail + Vec2(85, 0)));
  // Compared exactly, to make sure the tool is on the boundary itself and not a rounding error to
  // one side of it.
  EXPECT_EQ(layer->removerTool->getPosition().x, nail.x + 85);
  EXPECT_EQ(layer->pinkNails[0]->getOpacity(), 255);
  EXPECT_TRUE(layer->removerHints[0]->isVisible());  // a stroke that reaches nothing changes nothing
  move(removerFinger(nail + Vec2(84.9f, 0)));
  EXPECT_EQ(layer->pinkNails[0]->getOpacity(), 248);
  EXPECT_EQ(layer->yellowNails[0]->getOpacity(), 8);
  for (engine::Sprite* hint : layer->removerHints) EXPECT_FALSE(hint->isVisible());
  EXPECT_EQ(effectFiles().back(), "ManiCure_cotton_bud.mp3");
}

// Each stroke moves the opacities by 7: after 35 the paint is at 255 - 245 = 10 and the stain at 1
// + 245 = 246. The 36th would give 3 and 253, but it finishes the nail and sets them to 0 and 255.
TEST_F(ManiCureTools, RemoverCleansANailInThirtySixStrokes) {
  pick(0);
  const Vec2 finger = removerFinger(layer->pinkNails[0]->getPosition());
  strokes(finger, 35);
  EXPECT_EQ(layer->pinkNails[0]->getOpacity(), 10);
  EXPECT_EQ(layer->yellowNails[0]->getOpacity(), 246);
  EXPECT_EQ(layer->nailsCleaned, 0);
  // 35 strokes take 35 frames, less than the 1.15 s guard: the sound came once.
  EXPECT_EQ(effectCount("ManiCure_cotton_bud.mp3"), 1);
  // The 35 strokes ended half a unit left of the finger point; shifted by half a unit, this one
  // lands on the point itself and so is a new position.
  strokes(finger + Vec2(0.5f, 0), 1);
  EXPECT_EQ(layer->pinkNails[0]->getOpacity(), 0);
  EXPECT_EQ(layer->yellowNails[0]->getOpacity(), 255);
  EXPECT_EQ(layer->nailsCleaned, 1);
  EXPECT_FLOAT_EQ(layer->removerHints[0]->getScaleX(), 0);
  EXPECT_TRUE(hasBurst(layer->yellowNails[0]));
  // Finishing a nail starts the particle sound and then a voice, so the voice is last in the list
  // and its id is the one the layer keeps.
  EXPECT_EQ(effectFiles()[effectFiles().size() - 2], "particle 1.mp3");
  EXPECT_EQ(layer->lastVoiceId, audio()->allEffects().back().id);
  // A clean nail takes no further strokes.
  strokes(finger, 3);
  EXPECT_EQ(layer->nailsCleaned, 1);
  EXPECT_EQ(layer->yellowNails[0]->getOpacity(), 255);
}

TEST_F(ManiCureTools, OneStrokeWorksOnTwoNeighbouringNails) {
  pick(0);
  // The midpoint is within reach of both nails. A stroke is applied to each nail in reach, not
  // just to the nearest, while the first nail stays untouched.
  Vec2 between = (layer->pinkNails[1]->getPosition() + layer->pinkNails[2]->getPosition()) * 0.5f;
  move(removerFinger(between));
  EXPECT_EQ(layer->pinkNails[1]->getOpacity(), 248);
  EXPECT_EQ(layer->pinkNails[2]->getOpacity(), 248);
  EXPECT_EQ(layer->pinkNails[0]->getOpacity(), 255);
}

TEST_F(ManiCureTools, HandZoomIsIgnoredByTheNailTests) {
  pick(0);
  // The zoom takes 0.2 s, so by now the hand is at its full 1.1.
  world.advance(0.3);
  ASSERT_FLOAT_EQ(layer->handLayer->getScaleX(), 1.1f);
  // 80 is only 5 inside the reach of 85, which leaves little room for an error brought in by the
  // zoomed hand.
  move(removerFinger(layer->pinkNails[4]->getPosition() + Vec2(80, 0)));
  EXPECT_EQ(layer->pinkNails[4]->getOpacity(), 248);
}

TEST_F(ManiCureTools, RemoverFinishesAfterTheFifthNailAndGlidesToItsFinishPoint) {
  cleanAll();
  EXPECT_EQ(layer->toolsDone, 1);
  EXPECT_FLOAT_EQ(layer->ticks[0]->getScaleX(), 1);
  EXPECT_FALSE(layer->removerTool->isVisible());
  // A remover that has done all five nails rests at (80, 106), not at the (80, 217) where an
  // unfinished one returns.
  EXPECT_EQ(layer->removerTool->getPosition(), Vec2(80, 106));
  EXPECT_TRUE(layer->toolThumbs[0]->isVisible());
  EXPECT_TRUE(layer->removerBottle->isVisible());
  // Taken again it follows the finger but does nothing, and stays silent.
  long voices = effectCount("Remove the nail paint.mp3");
  pick(0);
  EXPECT_EQ(effectCount("Remove the nail paint.mp3"), voices);
  move(removerFinger(layer->pinkNails[0]->getPosition()));
  EXPECT_EQ(layer->nailsCleaned, 5);
  letGo();
}

// The filer trades the stain for the shine by 7 a stroke: after 35 strokes 255 - 245 = 10 and 0 +
// 245 = 245. The 36th ends the nail at 0 and 255.
TEST_F(ManiCureTools, FilerAfterTheRemoverTakesThirtySixStrokes) {
  cleanAll();
  pick(2);
  const Vec2 finger = eraserFinger(layer->beforeCutNails[0]->getPosition());
  strokes(finger, 35);
  EXPECT_EQ(layer->yellowNails[0]->getOpacity(), 10);
  EXPECT_EQ(layer->beforeCutNails[0]->getOpacity(), 245);
  strokes(finger + Vec2(0.5f, 0), 1);
  EXPECT_TRUE(layer->nailFiled[0]);
  EXPECT_EQ(layer->yellowNails[0]->getOpacity(), 0);
  EXPECT_EQ(layer->beforeCutNails[0]->getOpacity(), 255);
  EXPECT_FLOAT_EQ(layer->eraserHints[0]->getScaleX(), 0);
  EXPECT_TRUE(hasBurst(layer->beforeCutNails[0]));
}

TEST_F(ManiCureTools, FilerReachesBelowSeventyOnly) {
  pick(2);
  const Vec2 nail = layer->beforeCutNails[3]->getPosition();
  // The filer's reach is strictly below 70. At exactly 70 the stain stays at its starting 1; at
  // 69.9 a single stroke finishes it, because only that 1 was left to remove.
  move(eraserFinger(nail + Vec2(70, 0)));
  EXPECT_EQ(layer->yellowNails[3]->getOpacity(), 1);
  move(eraserFinger(nail + Vec2(69.9f, 0)));
  EXPECT_TRUE(layer->nailFiled[3]);
}

// Out of the usual order a step would leave 0..255; it stops at the end instead of wrapping.
TEST_F(ManiCureTools, FilerOnAPaintedNailStopsAtZeroAndFilesAtOnce) {
  pick(2);
  move(eraserFinger(layer->beforeCutNails[0]->getPosition()));
  EXPECT_TRUE(layer->nailFiled[0]);
  EXPECT_EQ(layer->yellowNails[0]->getOpacity(), 0);  // not 250
  EXPECT_EQ(layer->beforeCutNails[0]->getOpacity(), 255);
  EXPECT_EQ(layer->nailsFiled, 1);
}

TEST_F(ManiCureTools, RemoverOnAFiledNailKeepsTheShineAt255) {
  pick(2);
  move(eraserFinger(layer->beforeCutNails[0]->getPosition()));
  ASSERT_TRUE(layer->nailFiled[0]);
  letGo();
  pick(0);
  const Vec2 finger = removerFinger(layer->pinkNails[0]->getPosition());
  strokes(finger, 1);
  EXPECT_EQ(layer->pinkNails[0]->getOpacity(), 248);
  EXPECT_EQ(layer->beforeCutNails[0]->getOpacity(), 255);  // not 4
  // Cleaning a nail that is already filed must not bring the stain back.
  EXPECT_EQ(layer->yellowNails[0]->getOpacity(), 0);
  // Together with the single stroke above this makes the 36 that clean a nail, so filing first
  // does not change the remover's count.
  strokes(finger, 35);
  EXPECT_EQ(layer->pinkNails[0]->getOpacity(), 0);
  EXPECT_EQ(layer->beforeCutNails[0]->getOpacity(), 255);
  EXPECT_EQ(layer->nailsCleaned, 1);
}

TEST_F(ManiCureTools, CreamSpotIsDoneAtTheTwelfthStroke) {
  pick(1);
  const Vec2 finger = creamFinger(layer->creamBlobs[0]->getPosition());
  strokes(finger, 11);
  // A stroke grows the blob by 0.07: 11 strokes give 0.77. The 12th would give 0.84 but completes
  // the spot at scale 1, and later strokes leave it there.
  EXPECT_NEAR(layer->creamBlobs[0]->getScaleX(), 0.77, 1e-5);
  EXPECT_EQ(layer->creamSpotsDone, 0);
  strokes(finger + Vec2(0.5f, 0), 1);
  EXPECT_FLOAT_EQ(layer->creamBlobs[0]->getScaleX(), 1);
  EXPECT_EQ(layer->creamSpotsDone, 1);
  EXPECT_FLOAT_EQ(layer->creamHints[0]->getScaleX(), 0);
  EXPECT_TRUE(hasBurst(layer->creamBlobs[0]));
  strokes(finger, 2);
  EXPECT_FLOAT_EQ(layer->creamBlobs[0]->getScaleX(), 1);
}

TEST_F(ManiCureTools, ThirdSpotSendsTheCreamHomeAndTheSkinClearsTwoSecondsLater) {
  // The finger stays down on purpose: the third spot itself ends the carry and starts the glide
  // home, with no release needed.
  creamAll(false);
  EXPECT_EQ(layer->selectedTool, ManiCure::kNothing);
  EXPECT_GT(layer->creamTool->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(layer->toolsDone, 1);
  // The skin holds at full opacity until 2 s have passed; the next wait adds the second in which
  // it fades, and the blobs are gone with it.
  world.advance(2 - 2 * kFrame);
  EXPECT_EQ(layer->drySkin->getOpacity(), 255);
  world.advance(2 * kFrame + 1);
  EXPECT_EQ(layer->drySkin->getOpacity(), 0);
  for (engine::Sprite* spot : layer->creamBlobs) EXPECT_FLOAT_EQ(spot->getScaleX(), 0);
  up(Vec2(700, 600));
}

TEST_F(ManiCureTools, CutterClipsATipOnceItsArrowIsDone) {
  pick(3);
  move(cutterFinger(layer->nailTips[0]->getPosition()));
  EXPECT_EQ(layer->nailsCut, 1);
  EXPECT_TRUE(layer->nailClipped[0]);
  EXPECT_TRUE(layer->finalNails[0]->isVisible());
  EXPECT_FALSE(layer->beforeCutNails[0]->isVisible());
  EXPECT_TRUE(layer->nailTips[0]->isVisible());
  // The cut swaps the cutter's picture for 0.1 s and then puts the first one back.
  EXPECT_EQ(picture(layer->cutterTool), "ManiCure_naiCutter_Used_2.png");
  EXPECT_TRUE(hasBurst(layer->finalNails[0]));
  for (engine::Sprite* hint : layer->cutterHints) EXPECT_FALSE(hint->isVisible());
  world.advance(0.1 + kFrame);
  EXPECT_EQ(picture(layer->cutterTool), "ManiCure_naiCutter_Used_1.png");
  // The tip flies off while its arrow, at scale 0, keeps the cutter from clipping it again.
  world.advance(1);
  EXPECT_EQ(layer->nailTips[0]->getPosition(), Vec2(2000, 2000));
  // Puts the flown tip back within the cutter's reach, so that only the finished arrow can prevent
  // a second clip.
  layer->nailTips[0]->setPosition(142, 750);
  move(cutterFinger(layer->nailTips[0]->getPosition()));
  EXPECT_EQ(layer->nailsCut, 1);
}

TEST_F(ManiCureTools, FilingAfterCuttingBurstsOnTheClippedNail) {
  pick(3);
  move(cutterFinger(layer->nailTips[2]->getPosition()));
  ASSERT_TRUE(layer->nailClipped[2]);
  letGo();
  // Cutting has already put a burst on this node, so hasBurst() could not show a new one; the
  // counts before and after filing are compared instead.
  int bursts = 0;
  for (engine::Node* child : layer->finalNails[2]->getChildren())
    bursts += dynamic_cast<engine::ParticleSystem*>(child) != nullptr;
  pick(2);
  move(eraserFinger(layer->beforeCutNails[2]->getPosition()));
  ASSERT_TRUE(layer->nailFiled[2]);
  int after = 0;
  for (engine::Node* child : layer->finalNails[2]->getChildren())
    after += dynamic_cast<engine::ParticleSystem*>(child) != nullptr;
  EXPECT_EQ(after, bursts + 1);
  EXPECT_FALSE(hasBurst(layer->beforeCutNails[2]));
  EXPECT_FALSE(layer->beforeCutNails[2]->isVisible());  // faded in while hidden
  EXPECT_EQ(layer->beforeCutNails[2]->getOpacity(), 255);
}

TEST_F(ManiCureTools, FinaleComesOnceAtTheReleaseAfterTheFourthTool) {
  cleanAll();
  fileAll();
  creamAll();
  world.advance(3);  // the cream has soaked in
  cutAll(false);
  EXPECT_EQ(layer->toolsDone, 4);
  // The fourth tool alone does not start the finale; the end of the touch does, and it resets the
  // counter to 0 so that later touch ends do not start it again.
  EXPECT_EQ(effectCount("particle.mp3"), 0);
  up(Vec2(700, 600));
  EXPECT_EQ(layer->toolsDone, 0);
  EXPECT_EQ(effectCount("particle.mp3"), 1);
  EXPECT_TRUE(layer->menuButton->isVisible());
  auto voice = lastEffect("wow, her hands looks nice, thank you so much for your help.mp3");
  ASSERT_TRUE(voice);
  // Every touch is refused while the finale runs; the menu keeps working.
  world.advance(1);
  down(Vec2(400, 400));
  up(Vec2(400, 400));
  EXPECT_EQ(effectCount("particle.mp3"), 1);
  // The menu starts to pulse 3.92 s into the finale. The second already waited and the frames of
  // the refused touch are taken off, leaving a small margin before the check.
  world.advance(3.92 - 1 - 4 * kFrame);
  EXPECT_EQ(layer->menuButton->getActionByTag(kPulseActionTag), nullptr);
  world.advance(3 * kFrame);
  EXPECT_NE(layer->menuButton->getActionByTag(kPulseActionTag), nullptr);
  // Later touch ends find nothing to celebrate.
  world.advance(1);
  down(Vec2(400, 400));
  up(Vec2(400, 400));
  EXPECT_EQ(effectCount("particle.mp3"), 1);
}

// When the cream is the last tool, its skin is still clearing at the release, so the finale comes
// 1.5 s later. The waits bracket that moment.
TEST_F(ManiCureTools, FinaleWaitsWhileTheLastCreamSoaksIn) {
  cleanAll();
  fileAll();
  cutAll();
  creamAll(false);
  up(Vec2(700, 600));
  world.advance(1.5 - 3 * kFrame);
  EXPECT_EQ(effectCount("particle.mp3"), 0);
  world.advance(2 * kFrame);
  EXPECT_EQ(effectCount("particle.mp3"), 1);
}

TEST_F(ManiCureTools, MenuWorksDuringTheFinale) {
  cleanAll();
  fileAll();
  creamAll();
  cutAll(false);
  up(Vec2(700, 600));
  // Running actions on the layer show that the finale is still in progress when the menu is
  // touched.
  ASSERT_GT(layer->getNumberOfRunningActions(), 0u);
  // Old traces are dropped so that the ad call and the scene change can only stem from this touch.
  world.clearTraces();
  down(layer->menuButton->getPosition());
  up(layer->menuButton->getPosition());
  world.advance(0.7);
  EXPECT_THAT(javaCalls(), testing::Contains("QebActivity.showInterstitialAd()"));
  EXPECT_EQ(world.traces("scene").back(), "Level_screen");
}

}  // namespace
