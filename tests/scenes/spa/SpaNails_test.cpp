// Cotton and spray on the nails: markers ticked one a move, the clean-nail test with its
// thresholds, key markers and burst points, and the two finishes.
#include <gmock/gmock.h>

#include "engine/render_texture.h"
#include "scenes/spa/spa_fixture.h"
#include "toolkit/ParticleSetup.h"

namespace {

using engine::Vec2;
using spatest::expectNear;
using spatest::SpaTest;

// The opacity of a marker sprite is its state: 255 before the tool reaches it, 254 once ticked,
// 253 on the key marker of a finished nail.
constexpr int kUntouched = 255, kTicked = 254, kClean = 253;

class SpaNails : public SpaTest {
 protected:
  // Has to run before the other helpers, since fingerFor, marker and ticked index by the tool_ and
  // set_ stored here.
  void pickNailTool(int tool) {
    enterReady();
    toPage2();
    pick(tool);
    tool_ = tool;
    set_ = tool == SpaView2::kCotton ? SpaView2::kCottonSet : SpaView2::kSpraySet;
    world.advance(0.3);
  }
  // Where the finger stands for the tool's hit box to be centred on `p`.
  Vec2 fingerFor(Vec2 p) const {
    // The hit box centre is 40 right of and h / 1.3 above the finger for the cotton, and h / 1.08
    // + 50 straight above it for the spray, so the finger is placed by subtracting that offset.
    const float h = spa->handTools[tool_]->getContentSize().height;
    return tool_ == SpaView2::kCotton ? p - Vec2(40, h / 1.3f) : p - Vec2(0, h / 1.08f + 50);
  }
  void over(Vec2 p) {
    // The sign flips on each call, so two calls for the same point put the finger 1 left and then
    // 1 right of it. The second is still a move of 2 units instead of none.
    jitter_ = -jitter_;
    move(fingerFor(p) + Vec2(jitter_, 0));
  }
  engine::Sprite* marker(int i) const { return spa->nailMarkers[set_][i]; }
  // Both ends are included and only 254 counts, so a key that has gone on to 253 drops out of the
  // total.
  int ticked(int first, int last) const {
    int n = 0;
    for (int i = first; i <= last; ++i) n += marker(i)->getOpacity() == kTicked;
    return n;
  }

  int tool_ = 0;
  int set_ = 0;
  float jitter_ = 1;
};

// One nail for one tool: its markers run from first to last inclusive, key is the marker that must
// be among the ticked ones, needed is the count that cleans the nail, and burst is where the burst
// must appear.
struct NailCase {
  int tool;
  int nail, first, last, key, needed;
  Vec2 burst;
};
// GoogleTest finds this by argument lookup and names a failing case with it instead of dumping the
// raw bytes of the struct.
void PrintTo(const NailCase& c, std::ostream* os) { *os << "tool " << c.tool << " nail " << c.nail; }

class NailThresholds : public SpaNails, public testing::WithParamInterface<NailCase> {};

// One short of the count with the key ticked stays unclean; the next tick cleans the nail.
TEST_P(NailThresholds, NailIsCleanOnceEnoughMarkersAndItsKeyAreTicked) {
  const NailCase& c = GetParam();
  pickNailTool(c.tool);
  const Vec2 key = spa->nailCheckPoints[c.key];
  // Keep the marker farthest from the key untouched; tick the others but one.
  int far = c.first;
  for (int i = c.first; i <= c.last; ++i)
    if (spa->nailCheckPoints[i].distance(key) > spa->nailCheckPoints[far].distance(key)) far = i;
  int preset = 0;
  // Stops two short of the count, because the two moves below add one tick each. Nail 1 has 12
  // markers and needs 11: 9 are preset, the key makes 10 and the far marker 11, which leaves one
  // untouched.
  for (int i = c.first; i <= c.last && preset < c.needed - 2; ++i)
    if (i != c.key && i != far) {
      marker(i)->setOpacity(kTicked);
      ++preset;
    }
  over(key);
  EXPECT_EQ(marker(c.key)->getOpacity(), kTicked);
  EXPECT_EQ(ticked(c.first, c.last), c.needed - 1);
  over(spa->nailCheckPoints[far]);
  // The move that brings the last needed tick also turns the key from 254 to 253, with no further
  // move or wait.
  EXPECT_EQ(marker(c.key)->getOpacity(), kClean);
  expectNear(spa->burstLayer->getBurstPosition(), c.burst);
  world.advance(0.5);
  EXPECT_TRUE(spa->praiseBusy);
  // The other tool's set is untouched: the nail is still dirty for it.
  EXPECT_EQ(spa->nailMarkers[1 - set_][c.key]->getOpacity(), kUntouched);
}

// In each row needed is one less than the number of markers: 25 to 38 are 14 markers and need 13,
// the ranges of 12 need 11. The burst point depends on the tool too: nail 2 bursts at y 863 for
// the cotton and 913 for the spray.
INSTANTIATE_TEST_SUITE_P(
    Nails, NailThresholds,
    testing::Values(NailCase{SpaView2::kCotton, 1, 1, 12, 1, 11, {104, 693}},
                    NailCase{SpaView2::kCotton, 2, 13, 24, 15, 11, {172, 863}},
                    NailCase{SpaView2::kCotton, 3, 25, 38, 30, 13, {312, 930}},
                    NailCase{SpaView2::kCotton, 4, 39, 50, 45, 11, {470, 918}},
                    NailCase{SpaView2::kCotton, 5, 51, 62, 60, 11, {711, 590}},
                    NailCase{SpaView2::kSpray, 2, 13, 24, 15, 11, {172, 913}},
                    NailCase{SpaView2::kSpray, 3, 25, 38, 30, 13, {312, 980}},
                    NailCase{SpaView2::kSpray, 5, 51, 62, 60, 11, {761, 649}}));

TEST_F(SpaNails, UntouchedKeyKeepsTheNailUnclean) {
  pickNailTool(SpaView2::kCotton);
  // Markers 2 to 12 are 11 ticks, which already meets the count of nail 1, so only the missing
  // key, marker 1, holds the nail back.
  for (int i = 2; i <= 12; ++i) marker(i)->setOpacity(kTicked);
  over(spa->nailCheckPoints[40]);  // a move elsewhere runs the test too
  EXPECT_EQ(marker(1)->getOpacity(), kUntouched);
  over(spa->nailCheckPoints[1]);
  EXPECT_EQ(marker(1)->getOpacity(), kClean);
}

TEST_F(SpaNails, OneMarkerAMoveAndAStrokeErasesTheNailLayer) {
  pickNailTool(SpaView2::kCotton);
  const Vec2 p = spa->nailCheckPoints[5];  // with point 8 under the 40-unit hit box
  // Two markers lie under the hit box at this point. The first move ticks one, the second ticks
  // the other, and the third finds nothing left to tick.
  for (int expected : {1, 2, 2}) {
    over(p);
    EXPECT_EQ(ticked(1, 12), expected);
  }
  EXPECT_EQ(marker(8)->getOpacity(), kTicked);
  // The cotton stamps H above the finger, the hit box H / 1.3 above it.
  const Vec2 stamp = fingerFor(p) + Vec2(40, 70);
  EXPECT_EQ(alphaAt(spa->nailBlackDirtTexture, stamp), 0);
  // The cotton erases the black layer only. The yellow one keeps its paint at the very point of
  // the stamp.
  EXPECT_GT(alphaAt(spa->nailYellowDirtTexture, stamp), 0);
  EXPECT_GT(alphaAt(spa->nailBlackDirtTexture, Vec2(600, 400)), 0);
}

TEST_F(SpaNails, CottonRubsOverTheNailPicturesWithItsGuard) {
  pickNailTool(SpaView2::kCotton);
  over(spa->nailCheckPoints[5]);
  EXPECT_EQ(effectCount("cotton rub.mp3"), 1);
  // Stops two frames short of the 0.5 s guard, so the next move must stay silent. The two frames
  // added after it take the wait past the guard.
  world.advance(0.5 - 2 * testsupport::World::kFrame);
  over(spa->nailCheckPoints[6]);
  EXPECT_EQ(effectCount("cotton rub.mp3"), 1);
  world.advance(2 * testsupport::World::kFrame);
  over(spa->nailCheckPoints[7]);
  EXPECT_EQ(effectCount("cotton rub.mp3"), 2);
}

TEST_F(SpaNails, SprayFinishClearsItsLayerStopsItsLoopAndGoesHome) {
  pickNailTool(SpaView2::kSpray);
  const unsigned loop = spa->loopSoundId;
  ASSERT_TRUE(audio()->isEffectPlaying(loop));
  // Nails 1 to 4 count as finished through their keys alone, which leaves nail 5 as the last one.
  // Its 11 ticks below already meet the count, so ticking key 60 cleans the nail and ends the
  // phase in the same move.
  for (int key : {1, 15, 30, 45}) marker(key)->setOpacity(kClean);
  for (int i = 51; i <= 62; ++i)
    if (i != 60) marker(i)->setOpacity(kTicked);
  over(spa->nailCheckPoints[60]);
  EXPECT_TRUE(spa->phaseDone[SpaView2::kSprayPhase]);
  EXPECT_FALSE(spa->phaseDone[SpaView2::kCottonPhase]);
  EXPECT_FALSE(audio()->isEffectPlaying(loop));
  EXPECT_FALSE(spa->sprayParticle->isActive());
  // This is the middle of the hand, away from the last stroke: the finish clears the whole yellow
  // layer and leaves the black one to the cotton.
  EXPECT_EQ(alphaAt(spa->nailYellowDirtTexture, Vec2(371, 648)), 0);
  EXPECT_GT(alphaAt(spa->nailBlackDirtTexture, Vec2(371, 648)), 0);
  // No touch-up is sent here. The finish itself puts the spray away and brings the panel back.
  EXPECT_EQ(spa->selectedTool, SpaView2::kNoTool);
  EXPECT_TRUE(spa->touchLocked);
  EXPECT_TRUE(spa->toolPanel->isVisible());
  world.advance(0.25);
  EXPECT_EQ(spa->handTools[SpaView2::kSpray]->getPosition(), Vec2(100000, 100000));
  EXPECT_FALSE(spa->touchLocked);
  // Moving the finished spray now changes nothing.
  pick(SpaView2::kSpray);
  const auto before = pixelsOf(spa->nailYellowDirtTexture);
  over(spa->nailCheckPoints[20]);
  EXPECT_EQ(pixelsOf(spa->nailYellowDirtTexture), before);
  EXPECT_EQ(marker(20)->getOpacity(), kUntouched);
}

TEST_F(SpaNails, CottonFinishGoesHomeToItsPoint) {
  pickNailTool(SpaView2::kCotton);
  for (int key : {1, 15, 30, 45}) marker(key)->setOpacity(kClean);
  for (int i = 51; i <= 62; ++i)
    if (i != 60) marker(i)->setOpacity(kTicked);
  over(spa->nailCheckPoints[60]);
  ASSERT_TRUE(spa->phaseDone[SpaView2::kCottonPhase]);
  EXPECT_EQ(alphaAt(spa->nailBlackDirtTexture, Vec2(371, 648)), 0);
  const Vec2 home(286, 105);
  const Vec2 start = spa->handTools[SpaView2::kCotton]->getPosition();
  // Two frames before the 0.2 s trip ends, less than 15 percent of the way may be left, for
  // example under 45 units of a 300-unit trip. A share is used because the start depends on where
  // the finger stood.
  world.advance(0.2 - 2 * testsupport::World::kFrame);
  EXPECT_LT(spa->handTools[SpaView2::kCotton]->getPosition().distance(home),
            0.15f * start.distance(home));
}

}  // namespace
