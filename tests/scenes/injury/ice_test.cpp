// Icing the boils.
#include <gmock/gmock.h>

#include "engine/sprite.h"
#include "engine/texture.h"
#include "injury_fixture.h"
#include "toolkit/ParticleSetup.h"

namespace {

using injurysupport::InjuryTest;

// Plays the icing of the four boils: the finger picks up the ice, and a move that brings its point
// over a boil takes one step off that boil's opacity until it bursts and hides. over() finds the
// finger point for a boil and ice() repeats such moves, so down(kIce) has to come first.
const engine::Vec2 kIce{515, 78};
constexpr const char* kIcePut = "ice put.mp3";

class InjuryIceTest : public InjuryTest {
 protected:
  void SetUp() override { enterInjury(); }
  // The finger that puts the ice point (70 above it) on boil k, nudged by `dx`.
  engine::Vec2 over(int k, float dx = 0) const {
    return scene->boils[k]->getPosition() + engine::Vec2(dx, -70);
  }
  // `n` moves with the ice point on boil k, the finger already down.
  void ice(int k, int n) {
    // Successive moves within one call differ by 3, while a call with n = 1 uses the unshifted
    // point.
    for (int i = 0; i < n; ++i) move(over(k, i % 2 ? 3.0f : 0.0f));
  }
  static std::string picture(engine::Sprite* s) { return s->getTexture()->getPath(); }
};

TEST_F(InjuryIceTest, PickMarksTheVisibleBoilsAndCarriesTheIceAboveTheFinger) {
  scene->boils[2]->setVisible(false);
  down(kIce);
  EXPECT_EQ(scene->activeTool, 4);
  EXPECT_EQ(scene->toolIcons[4]->getOpacity(), 255);
  for (int k : {1, 3, 4}) EXPECT_EQ(scene->hintCircles[k]->getPosition(), scene->boils[k]->getPosition()) << k;
  EXPECT_NE(scene->hintCircles[2]->getPosition(), scene->boils[2]->getPosition());
  move({600, 300});
  // The point goes to world space and back through the squeezed view, so small rounding is
  // allowed. The height is the finger's 300 plus 70.
  EXPECT_NEAR(scene->toolIcons[4]->getPositionX(), 600, 1e-3);
  EXPECT_NEAR(scene->toolIcons[4]->getPositionY(), 370, 1e-3);
  EXPECT_EQ(scene->toolIcons[4]->getLocalZOrder(), 500);
  EXPECT_EQ(picture(scene->toolIcons[4]), "ICE_noShadow.png");
  up({600, 300});
  EXPECT_EQ(scene->toolIcons[4]->getPosition(), kIce);
  EXPECT_EQ(scene->toolIcons[4]->getLocalZOrder(), 6);
  EXPECT_EQ(picture(scene->toolIcons[4]), "Hand_inj_Panel_Tool_4.png");
  EXPECT_EQ(scene->activeTool, 0);
}

TEST_F(InjuryIceTest, FiveStepsFadeABoilAwayWithABurstAndHiddenBoilsWrap) {
  down(kIce);
  std::size_t from = effectMark();
  // One step takes 51 of 255, so four steps leave 51 and the fifth reaches exactly 0.
  const int expected[] = {204, 153, 102, 51};
  for (int step = 0; step < 4; ++step) {
    ice(1, 1);
    EXPECT_EQ(scene->boils[1]->getOpacity(), expected[step]) << step;
    EXPECT_EQ(scene->hintCircles[3]->getPosition(), engine::Vec2(10101, 10101));
  }
  EXPECT_EQ(playedSince(from, kIcePut), 4);
  ice(1, 1);
  EXPECT_EQ(scene->boils[1]->getOpacity(), 0);
  EXPECT_FALSE(scene->boils[1]->isVisible());
  // The fifth step bursts the boil instead of playing the icing sound, so the count stays at four.
  EXPECT_EQ(playedSince(from, kIcePut), 4);
  EXPECT_EQ(scene->burstLayer->getBurstPosition(), scene->boils[1]->getPosition());
  // Hidden, it still takes the movement: 0 - 51 wraps to 205, silently.
  ice(1, 1);
  EXPECT_EQ(scene->boils[1]->getOpacity(), 205);
  EXPECT_EQ(playedSince(from, kIcePut), 4);
  EXPECT_EQ(scene->boils[2]->getOpacity(), 255);
}

TEST_F(InjuryIceTest, OneBoilPerMoveTheLowestNumbered) {
  scene->boils[3]->setPosition(scene->boils[2]->getPosition());
  down(kIce);
  ice(2, 1);
  EXPECT_EQ(scene->boils[2]->getOpacity(), 204);
  EXPECT_EQ(scene->boils[3]->getOpacity(), 255);
}

TEST_F(InjuryIceTest, BurstOfAFinishedBoilCutsTheIcingSound) {
  // A clip this long cannot end by itself during the test, so a stopped state proves the cut.
  audio()->setClipLength(kIcePut, 5);
  down(kIce);
  // Four steps bring boil 4 down to 51; the sound of the fourth is the one the burst must stop.
  ice(4, 4);
  unsigned last = audio()->allEffects().back().id;
  ice(4, 1);
  EXPECT_EQ(effectState(last), engine::EffectInfo::State::kStopped);
}

TEST_F(InjuryIceTest, DoneOnlyOnAMoveOffAllFourBoils) {
  // With the other three hidden, five steps on boil 1 finish all four.
  for (int k = 2; k <= 4; ++k) scene->boils[k]->setVisible(false);
  down(kIce);
  ice(1, 5);
  EXPECT_FALSE(scene->boils[1]->isVisible());
  // Lifting at once leaves the treatment open.
  up(over(1));
  EXPECT_EQ(scene->toolIcons[4]->getOpacity(), 255);
  down(kIce);
  std::size_t from = effectMark();
  move({650, 300});
  EXPECT_EQ(scene->toolIcons[4]->getOpacity(), 100);
  EXPECT_EQ(scene->toolIcons[4]->getPosition(), kIce);
  // The icon goes home and dims while the finger is still down, yet keeps its carried picture.
  EXPECT_EQ(picture(scene->toolIcons[4]), "ICE_noShadow.png");
  EXPECT_EQ(scene->burstLayer->getBurstPosition(), engine::Vec2(399, 506));
  // The scene's two and the hand burst's own, which fires in the same frame.
  EXPECT_EQ(playedSince(from, "particle 1.mp3"), 3);
  world.advance(0.5);
  EXPECT_GT(scene->checklistIcon->getRotation(), 0);
  up({650, 300});
  EXPECT_EQ(scene->toolIcons[4]->getOpacity(), 100);
  tap(kIce);
  EXPECT_EQ(scene->activeTool, 0);
}

TEST_F(InjuryIceTest, MovesWhileAPopupIsOpenDoNothing) {
  down(kIce);
  // Set after the pick, so the test shows that the flag alone stops both the icing and the
  // dragging.
  ISPopupOpen = true;
  ice(1, 2);
  EXPECT_EQ(scene->boils[1]->getOpacity(), 255);
  EXPECT_EQ(scene->toolIcons[4]->getPosition(), kIce);
}

}  // namespace
