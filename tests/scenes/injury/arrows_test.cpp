// Arrow plucking with the plucker and the dish.
#include <gmock/gmock.h>

#include "engine/sprite.h"
#include "engine/texture.h"
#include "injury_fixture.h"
#include "toolkit/ParticleSetup.h"

namespace {

using injurysupport::InjuryTest;

// A held arrow sits at the finger plus (-85, 45). With the finger at kDishFinger (272, 275) that
// gives (187, 320), close to the dish at (200, 340).
const engine::Vec2 kPlucker{265, 78};
const engine::Vec2 kDishFinger{272, 275};

// The tests read state from two values. An arrow's tag is 0 when free, 1 when held by the jaw and
// 2 when in the dish. The dish's opacity is 253 when away, 254 while sliding in and 255 when it
// can take an arrow, so these nearly equal numbers are states and not shades.
class InjuryArrowsTest : public InjuryTest {
 protected:
  void SetUp() override { enterInjury(); }
  // Where the finger holds the jaw on arrow k's tip.
  engine::Vec2 grip(int k) const { return scene->arrowHomes[k] + engine::Vec2(65, -75); }
  // One touch from the pad: grip arrow k, wait for the dish, drop it, lift.
  void pluck(int k) {
    down(kPlucker);
    move(grip(k));
    // Without this wait the dish would still be sliding in and the move onto it would drop
    // nothing.
    world.advance(0.3);
    move(kDishFinger);
    up(kDishFinger);
    // Covers the 0.5 s in which the dish carries the arrow away, so the next pluck starts with the
    // dish gone.
    world.advance(0.6);
  }
  // Tells the open plucker from the closed one by the path of its current texture.
  static std::string picture(engine::Sprite* s) { return s->getTexture()->getPath(); }
};

TEST_F(InjuryArrowsTest, PickShowsThePluckerAndMarksTheArrowsInTheHand) {
  // Tag 2 makes arrow 3 count as already plucked, so the pick puts hint circles on the other three
  // only.
  scene->arrows[3]->setTag(2);
  std::size_t from = effectMark();
  down(kPlucker);
  EXPECT_EQ(scene->activeTool, 2);
  EXPECT_EQ(scene->toolIcons[2]->getOpacity(), 0);
  EXPECT_EQ(scene->plucker->getOpacity(), 255);
  EXPECT_NEAR(scene->plucker->getPositionX(), kPlucker.x, 1e-3);
  EXPECT_NEAR(scene->plucker->getPositionY(), kPlucker.y, 1e-3);
  EXPECT_EQ(playedSince(from, "KINDLY REMOVE ALL THE ARROWS PLEASE.mp3"), 1);
  EXPECT_EQ(playedSince(from, "tap button.mp3"), 1);
  for (int k : {1, 2, 4}) EXPECT_EQ(scene->hintCircles[k]->getPosition(), scene->arrowHomes[k]) << k;
  EXPECT_NE(scene->hintCircles[3]->getPosition(), scene->arrowHomes[3]);
  up(kPlucker);
  EXPECT_EQ(scene->plucker->getOpacity(), 0);
  EXPECT_EQ(scene->toolIcons[2]->getOpacity(), 255);
  // The mark is moved forward so that the second pick is judged alone: it must not repeat the
  // spoken instruction.
  from = effectMark();
  tap(kPlucker);
  EXPECT_EQ(playedSince(from, "KINDLY REMOVE ALL THE ARROWS PLEASE.mp3"), 0);
}

TEST_F(InjuryArrowsTest, LowerNumberedArrowWinsAndOnlyOneIsHeld) {
  // Arrow 2 is moved to within (5, 5) of arrow 1, so one jaw position reaches both tips and the
  // choice falls to the lower number.
  scene->arrows[2]->setPosition(scene->arrowHomes[1] + engine::Vec2(5, 5));
  down(kPlucker);
  move(grip(1));
  EXPECT_EQ(scene->plucker->getTag(), 1);
  EXPECT_EQ(scene->arrows[1]->getTag(), 1);
  EXPECT_EQ(scene->arrows[2]->getTag(), 0);
  EXPECT_FALSE(scene->arrowMarks[1]->isVisible());
  EXPECT_EQ(picture(scene->plucker), "Hand_inj_use_Plucker-2.png");
  EXPECT_EQ(effectFiles().back(), "thorn pick.mp3");
  // The held arrow follows the jaw; another tip under it is left alone.
  move(grip(3));
  EXPECT_EQ(scene->arrows[3]->getTag(), 0);
  // The arrow follows the finger, not its own home. At grip(3) the offsets add up to arrow 3's
  // home plus (65 - 85, -75 + 45), or (-20, -30).
  EXPECT_EQ(scene->arrows[1]->getPosition(), grip(3) + engine::Vec2(-85, 45));
  EXPECT_EQ(scene->arrows[1]->getLocalZOrder(), 10);
}

TEST_F(InjuryArrowsTest, ReleaseSendsTheArrowHomeWithItsMarks) {
  down(kPlucker);
  move(grip(2));
  // Long enough for the slide-in to finish, so the release sends back a dish that has arrived. A
  // release during the slide ends differently, as a later test shows.
  world.advance(0.4);
  move({500, 300});
  up({500, 300});
  EXPECT_EQ(scene->arrows[2]->getTag(), 0);
  // No time passes between the lift and this check: the arrow is put home at once, not moved there
  // by an action.
  EXPECT_EQ(scene->arrows[2]->getPosition(), scene->arrowHomes[2]);
  EXPECT_EQ(scene->arrows[2]->getLocalZOrder(), 4);
  for (int k = 1; k <= 4; ++k) EXPECT_TRUE(scene->arrowMarks[k]->isVisible()) << k;
  EXPECT_EQ(scene->dish->getPosition(), engine::Vec2(-100, 340));
  EXPECT_EQ(scene->dish->getOpacity(), 253);
  EXPECT_EQ(scene->plucker->getTag(), 0);
  EXPECT_EQ(picture(scene->plucker), "Hand_inj_use_Plucker-1.png");
  EXPECT_EQ(scene->activeTool, 0);
}

// The same move onto the dish is made twice. At opacity 254 it is ignored; after 0.25 s the dish
// has arrived with 255 and the arrow drops, while the finger is still down.
TEST_F(InjuryArrowsTest, NoDropWhileTheDishSlidesIn) {
  down(kPlucker);
  move(grip(1));
  EXPECT_EQ(scene->dish->getOpacity(), 254);
  move(kDishFinger);
  EXPECT_EQ(scene->arrowsRemoved, 0);
  world.advance(0.25);
  EXPECT_EQ(scene->dish->getPosition(), engine::Vec2(200, 340));
  EXPECT_EQ(scene->dish->getOpacity(), 255);
  std::size_t from = effectMark();
  move(kDishFinger);
  EXPECT_EQ(scene->arrowsRemoved, 1);
  EXPECT_EQ(scene->arrows[1]->getTag(), 2);
  EXPECT_EQ(scene->arrows[1]->getPosition(), engine::Vec2(200, 360));
  EXPECT_EQ(scene->arrowMarks[1]->getOpacity(), 0);
  EXPECT_EQ(scene->plucker->getTag(), 0);
  EXPECT_EQ(playedSince(from, "thorn put.mp3"), 1);
  up(kDishFinger);
  world.advance(0.5 + kFrame);
  EXPECT_EQ(scene->dish->getPosition(), engine::Vec2(-100, 340));
  EXPECT_EQ(scene->dish->getOpacity(), 253);
  // The arrow leaves with the dish and ends at the dish's own resting place, off to the left.
  EXPECT_EQ(scene->arrows[1]->getPosition(), engine::Vec2(-100, 340));
}

// Lifting 0.1 s into the slide sets the opacity to 253 at once, but the slide runs on and its end
// sets 255. The dish therefore stands ready at (200, 340) with no arrow held.
TEST_F(InjuryArrowsTest, ReleaseDoesNotStopTheDishsSlideIn) {
  down(kPlucker);
  move(grip(1));
  world.advance(0.1);
  up(grip(1));
  EXPECT_EQ(scene->dish->getOpacity(), 253);
  world.advance(0.3);
  EXPECT_EQ(scene->dish->getPosition(), engine::Vec2(200, 340));
  EXPECT_EQ(scene->dish->getOpacity(), 255);
}

// Three arrows leave the icon at 255, so the tool can be picked again. The fourth drop turns it to
// 100, the finished state, and takes the plucker out of the hand's reach during the same move.
TEST_F(InjuryArrowsTest, FourthArrowFinishesTheTreatment) {
  for (int k = 1; k <= 3; ++k) pluck(k);
  EXPECT_EQ(scene->arrowsRemoved, 3);
  EXPECT_EQ(scene->toolIcons[2]->getOpacity(), 255);
  down(kPlucker);
  move(grip(4));
  world.advance(0.3);
  // Marked after the grip and just before the drop, so the count of burst sounds holds nothing
  // from the pluck itself.
  std::size_t from = effectMark();
  move(kDishFinger);
  EXPECT_EQ(scene->arrowsRemoved, 4);
  EXPECT_EQ(scene->toolIcons[2]->getOpacity(), 100);
  EXPECT_EQ(scene->plucker->getPosition(), engine::Vec2(25055, 5421485));
  EXPECT_EQ(scene->plucker->getOpacity(), 0);
  EXPECT_EQ(scene->burstLayer->getBurstPosition(), engine::Vec2(399, 506));
  EXPECT_EQ(scene->checklistBurstLayer->getBurstPosition(), scene->checklistIcon->getPosition());
  world.advance(0.5);
  EXPECT_GT(scene->checklistIcon->getRotation(), 0);
  // Two plays of the scene's own, the hand burst (which replaced the dish's, both asked for in
  // the same step) and the checklist burst 1 s later.
  world.advance(0.6);
  EXPECT_EQ(playedSince(from, "particle 1.mp3"), 4);
  // The tool stays in the finger: the release no longer runs, a drag only hides the buttons.
  up(kDishFinger);
  EXPECT_EQ(scene->activeTool, 2);
  down({600, 600});
  move({620, 620});
  EXPECT_FALSE(scene->menuButton->isVisible());
  up({620, 620});
  EXPECT_TRUE(scene->menuButton->isVisible());
  tap(kPlucker);
  EXPECT_EQ(scene->plucker->getOpacity(), 0);
  // Until another tool is picked, which a single finger still can.
  down({515, 78});
  // The pad places icons 125 apart from x 140, so 515 is 140 + 3 * 125, the fourth tool.
  EXPECT_EQ(scene->activeTool, 4);
  up({515, 78});
}

}  // namespace
