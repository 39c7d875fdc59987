// The needle board: out of reach as the scene stands, and working once its icon is placed.
#include <gmock/gmock.h>

#include "engine/layer_color.h"
#include "engine/progress_timer.h"
#include "fishspa_fixture.h"

namespace {

using engine::Vec2;
using fishspatest::FishSpaTest;
using testing::Contains;
using testing::Not;

// Drives the needle board from its tray icon to its closing. Dragging the icon onto the big hint
// circle opens the board, then five pins are laid one by one, each on its own colour point, while
// pinsPlaced and the bar keep count. The fifth pin closes the board for good and greys the icon; a
// cancel closes it early and resets the count. Pin positions are in the board's space and the hint
// circle's in the layer's, so touches go through onBoard or onLayer. openBoard must run before any
// pin is touched.
class NeedleTest : public FishSpaTest {
 protected:
  void SetUp() override { scene = enterQuietFishSpa(); }
  // Converts through the board itself, so the result follows the board's current place and scale;
  // it is useful for touches once the board is open.
  Vec2 onBoard(Vec2 p) { return scene->needleBoard->convertToWorldSpace(p); }
  // Needle icon placed in the tray, picked and dragged onto the big hint circle.
  void openBoard() {
    scene->needleIcon->setPosition(540, 300);
    down(glCentre(scene->needleIcon));
    move(onLayer(scene, Vec2(384, 492)));
    up(onLayer(scene, Vec2(384, 492)));
    // The board grows to full size in this tenth of a second; pin points converted earlier would
    // be taken at a smaller scale.
    world.advance(0.1);
  }
  // Grips the pin 40 above its position. The point is worked out afresh on each call, since pins
  // move.
  Vec2 pinGrip(int k) { return onBoard(scene->pin[k]->getPosition() + Vec2(0, 40)); }
  // The finger that lays pin k (hanging 10 above it) on colour point p.
  Vec2 onPoint(int p) { return onBoard(scene->colourPoint[p]->getPosition() - Vec2(0, 45)); }
  void placePin(int k) {
    down(pinGrip(k));
    // Pins and points are numbered in opposite directions: pin 1 belongs on point 5, pin 2 on
    // point 4, pin 5 on point 1.
    move(onPoint(6 - k));
    up(onPoint(6 - k));
  }
  hand_fish* scene = nullptr;
};

TEST_F(NeedleTest, NothingOfTheParkedBoardAnswersATouch) {
  // A board cancel stops playing loops, so this loop still playing at the end shows that no hidden
  // cancel took a tap.
  unsigned loop = audio()->playEffect("loop.mp3", true);
  std::size_t mark = effectMark();
  // Where the closed board's cancel would lie, in the window and in the layer.
  world.tap(Vec2(677.552f, 518.322f));
  world.tap(onLayer(scene, Vec2(677.552f, 518.322f + 384)));
  world.tap(onLayer(scene, Vec2(182, -160 + 384)));
  EXPECT_TRUE(effectsSince(mark).empty());
  EXPECT_EQ(effectState(loop), engine::EffectInfo::State::kPlaying);
  EXPECT_EQ(scene->needleIcon->getTag(), 1);
  EXPECT_EQ(scene->pinDragged, 0);
  EXPECT_FLOAT_EQ(scene->needleBoard->getScaleX(), 0.0f);
}

TEST_F(NeedleTest, ThePlacedIconOpensTheBoardOnTheBigHintCircle) {
  scene->needleIcon->setPosition(540, 300);
  std::size_t mark = effectMark();
  down(glCentre(scene->needleIcon));
  EXPECT_EQ(scene->toolMode, 10);
  EXPECT_TRUE(scene->hintCircle[19]->isVisible());
  EXPECT_THAT(effectsSince(mark), Contains("handFish_I NEED SOME ACCUPRESSURE TREATMENT .mp3"));
  move(onLayer(scene, Vec2(384, 492)));
  // The board is claimed during the move, before the finger lifts: the icon's tag drops to 0,
  // which also blocks the rest of the tray.
  EXPECT_EQ(scene->needleIcon->getTag(), 0);
  EXPECT_EQ(scene->hintCircle[19]->getTag(), 1);
  EXPECT_EQ(countSince(mark, "handFish_pin put.mp3"), 1);
  move(onLayer(scene, Vec2(384, 493)));
  // The finger moves on within the circle by one unit; the count staying at 1 shows the drop is
  // handled once per drag.
  EXPECT_EQ(countSince(mark, "handFish_pin put.mp3"), 1);
  up(onLayer(scene, Vec2(384, 493)));
  world.advance(0.1);
  EXPECT_FLOAT_EQ(scene->needleBoard->getScaleX(), 1.0f);
}

TEST_F(NeedleTest, APinSnapsOnlyOntoItsOwnPoint) {
  openBoard();
  down(pinGrip(1));
  EXPECT_EQ(scene->pinDragged, 1);
  EXPECT_TRUE(scene->hintCircle[13]->isVisible());
  // Point 4 is pin 2's, so pin 1 passes over it and stays in the finger with its shadow hidden.
  move(onPoint(4));
  EXPECT_EQ(scene->pin[1]->getTag(), 1);
  EXPECT_FALSE(scene->pinShadow[1]->isVisible());
  move(onPoint(5));
  // A free pin carries its own number as tag and a placed one 0. Placing happens in the move, so
  // pinDragged is already 0 before the lift.
  EXPECT_EQ(scene->pin[1]->getTag(), 0);
  EXPECT_EQ(scene->pinDragged, 0);
  EXPECT_EQ(scene->pinsPlaced, 1);
  // One pin of five fills a fifth of the bar.
  EXPECT_FLOAT_EQ(scene->bar->getPercentage(), 20.0f);
  EXPECT_EQ(scene->pin[1]->getPosition(), Vec2(340.187f, 28.179f));
  up(onPoint(5));
  world.advance(0.2);
  // The pin snaps into position at once, but its tilt is reached over time, hence the wait.
  EXPECT_FLOAT_EQ(scene->pin[1]->getRotation(), -40.0f);
}

TEST_F(NeedleTest, APinLetGoOffItsPointFliesBackAndItsShadowFollows) {
  openBoard();
  down(pinGrip(3));
  move(onBoard(Vec2(650, 200)));
  up(onBoard(Vec2(650, 200)));
  // Still hidden right after the release: the shadow returns with the pin's arrival, not when the
  // finger lets go.
  EXPECT_FALSE(scene->pinShadow[3]->isVisible());
  world.advance(0.1);
  EXPECT_EQ(scene->pin[3]->getPosition(), Vec2(369, -200));
  EXPECT_TRUE(scene->pinShadow[3]->isVisible());
  EXPECT_EQ(scene->pinDragged, 0);
}

TEST_F(NeedleTest, PainForEachPinBeforeTheFifthThenPraiseAndTheBoardCloses) {
  openBoard();
  for (int k = 1; k <= 4; ++k) {
    // The voice of the previous pin still holds the guard, as placing takes just a few frames;
    // without this the next line would be refused.
    scene->FunSoundOn();
    engine::random::script({1});
    std::size_t mark = effectMark();
    placePin(k);
    EXPECT_THAT(effectsSince(mark), Contains("handFish_DO IT GENTLY.mp3")) << k;
  }
  scene->FunSoundOn();
  // Draw 2 tells the lists apart: as pain it would give "MUCH BETTER NOW", so hearing "VERY
  // CLEVER" proves the fifth pin praises.
  engine::random::script({2});
  std::size_t mark = effectMark();
  placePin(5);
  EXPECT_THAT(effectsSince(mark), Contains("handFish_HMM VERY CLEVER .mp3"));
  EXPECT_EQ(scene->pinsPlaced, 5);
  EXPECT_FLOAT_EQ(scene->bar->getPercentage(), 100.0f);
  // Opacity 150 marks the icon as used up, while tag 1 frees the tray again for the other tools.
  EXPECT_EQ(scene->needleIcon->getOpacity(), 150);
  EXPECT_EQ(scene->needleIcon->getTag(), 1);
  EXPECT_FALSE(scene->handOverlay->isVisible());
  world.advance(1.4 + kFrame);
  EXPECT_EQ(scene->needleBoard->getPosition(), Vec2(0, -1300));
}

TEST_F(NeedleTest, ACancelWithThreePlacedEmptiesTheBarButLeavesThePins) {
  openBoard();
  for (int k = 1; k <= 3; ++k) placePin(k);
  const Vec2 placed = scene->pin[2]->getPosition();
  unsigned loop = audio()->playEffect("loop.mp3", true);
  world.tap(onBoard(scene->boardCancel->getPosition()));
  EXPECT_EQ(effectState(loop), engine::EffectInfo::State::kStopped);
  EXPECT_FLOAT_EQ(scene->bar->getPercentage(), 0.0f);
  // The count goes back from 3 to 0 and every pin gets its number back as tag, so all five can be
  // dragged anew. The pictures stay where they were laid until the next pick.
  EXPECT_EQ(scene->pinsPlaced, 0);
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(scene->pin[k]->getTag(), k);
  EXPECT_EQ(scene->pin[2]->getPosition(), placed);
  EXPECT_EQ(scene->needleIcon->getTag(), 1);
  world.advance(0.1);
  EXPECT_FLOAT_EQ(scene->needleBoard->getScaleX(), 0.0f);
  // The next needle pick sends them back.
  down(glCentre(scene->needleIcon));
  // The reset belongs to the pick, not to the cancel: position and tilt are back as soon as the
  // icon is pressed, before the board opens again.
  EXPECT_EQ(scene->pin[2]->getPosition(), Vec2(266, -200));
  EXPECT_FLOAT_EQ(scene->pin[2]->getRotation(), 0.0f);
}

}  // namespace
