// The cream board on its own, on a plain layer at the window's origin.
#include <gmock/gmock.h>

#include "engine/event_dispatcher.h"
#include "engine/event_listener.h"
#include "fishspa_fixture.h"
#include "scenes/fishspa/HandFish_CreamBoard.h"
#include "toolkit/ParticleSetup.h"

namespace {

using engine::Vec2;
using fishspatest::FishSpaTest;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr const char* kTap = "handFish_tap button.mp3";
constexpr const char* kStir = "STIR.mp3";
constexpr const char* kWrongEven = "handFish_A AW THAT'S A WRONG PICK.mp3";
constexpr const char* kWrongOdd = "handFish_NO IT'S NOT THAT INGREDIENTS .mp3";
// A finger here carries an item 50 above it; with the 90-high ingredient pictures the box then
// meets the first two targets' rectangle at (400, 380) but not the third's at (400, 410).
constexpr Vec2 kLowBowl{402, 300};
constexpr Vec2 kHighBowl{402, 330};

class CreamBoardTest : public FishSpaTest {
 protected:
  // Draws 0, 0, 0 give the recipe 1, 4, 7 unless told otherwise.
  HandFish_CreamBoard* open(std::vector<uint32_t> draws = {0, 0, 0}) {
    engine::random::script(draws);
    engine::Scene* scene = engine::Scene::create();
    host = engine::Layer::create();
    scene->addChild(host);
    enter(scene);
    board = HandFish_CreamBoard::create();
    host->addChild(board);
    return board;
  }
  Vec2 at(engine::Node* node) { return glCentre(node); }
  // Carries recipe ingredient k (1..3) into the bowl.
  void dropRecipe(int k) { drag(at(board->ingredient[board->recipe[k - 1]]), k == 3 ? kHighBowl : kLowBowl); }
  void dropAll() {
    for (int k = 1; k <= 3; ++k) dropRecipe(k);
  }
  // All three in, then a move starts the spoon; the spoon into the bowl. The lift is only
  // queued, so the stirring started in the last frame run.
  void stir() {
    dropAll();
    down(Vec2(10, 10));
    move(Vec2(12, 12));
    up(Vec2(12, 12));
    down(at(board->spoon));
    move(kLowBowl);
    world.touchUp(0, kLowBowl);
  }

  engine::Layer* host = nullptr;
  HandFish_CreamBoard* board = nullptr;
};

TEST_F(CreamBoardTest, DrawsOneRecipeNumberPerRowAndShowsOnlyItsCards) {
  struct Case {
    std::vector<uint32_t> draws;
    std::vector<int> recipe;
  };
  for (const Case& c : {Case{{0, 0, 0}, {1, 4, 7}}, Case{{5, 7, 2}, {3, 5, 9}}, Case{{4, 2, 3}, {2, 6, 7}}}) {
    open(c.draws);
    EXPECT_THAT(board->recipe, ElementsAre(c.recipe[0], c.recipe[1], c.recipe[2]));
    for (int n = 1; n <= 9; ++n) {
      bool inRecipe = n == c.recipe[0] || n == c.recipe[1] || n == c.recipe[2];
      EXPECT_EQ(board->card[n]->isVisible(), inRecipe) << n;
    }
  }
}

TEST_F(CreamBoardTest, InitTellsTheJavaPartAndReportsNoScreenChange) {
  world.clearTraces();
  open();
  EXPECT_THAT(javaCalls(), ElementsAre("AppActivity.hideMore()", "AppActivity.mainScreenFalse()"));
  EXPECT_TRUE(board->isTouchSwitchOn());
  EXPECT_EQ(board->jarCream->getOpacity(), 0);
  EXPECT_EQ(board->spoon->getTag(), 1);
}

TEST_F(CreamBoardTest, TouchOrderRecipeFirstThenSpoonThenWrongOnlyWithNothingInTheFinger) {
  open();
  // A recipe ingredient in the finger keeps wrong ones from being picked by a second finger.
  world.touchDown(0, at(board->ingredient[1]));
  world.frames(1);
  EXPECT_EQ(board->ingredientState[0], 1);
  world.touchDown(1, at(board->ingredient[2]));
  world.frames(1);
  EXPECT_EQ(board->wrongItemDragged, 0);
  world.touchUp(1, at(board->ingredient[2]));
  world.touchUp(0, at(board->ingredient[1]));
  world.frames(1);
  // The spoon cannot be taken before the three are in.
  down(at(board->spoon));
  EXPECT_EQ(board->spoonState, 0);
  up(at(board->spoon));
  // A wrong one alone is picked.
  std::size_t mark = effectMark();
  down(at(board->ingredient[2]));
  EXPECT_EQ(board->wrongItemDragged, 1);
  EXPECT_EQ(board->wrongItem, 2);
  EXPECT_EQ(effectsSince(mark).front(), kTap);
  up(at(board->ingredient[2]));
}

TEST_F(CreamBoardTest, TheThirdIngredientNeedsTheTargetThirtyHigher) {
  open();
  drag(at(board->ingredient[7]), kLowBowl);
  EXPECT_EQ(board->ingredientState[2], 0);
  EXPECT_EQ(board->ingredient[7]->getPosition(), board->ingredientHome[2]);
  std::size_t mark = effectMark();
  drag(at(board->ingredient[1]), kLowBowl);
  EXPECT_EQ(board->ingredientState[0], 2);
  EXPECT_EQ(board->card[1]->getOpacity(), 150);
  EXPECT_THAT(effectsSince(mark), Contains("OBJECT DROP.mp3"));
  down(at(board->ingredient[7]));
  mark = effectMark();
  move(kHighBowl);
  world.touchUp(0, kHighBowl);
  EXPECT_EQ(board->ingredientState[2], 2);
  // The drop's burst comes 1.5 s later through the board's own burst layer.
  world.advance(1.5 - 2 * kFrame);
  EXPECT_THAT(effectsSince(mark), Not(Contains("particle 1.mp3")));
  world.advance(2 * kFrame);
  EXPECT_THAT(effectsSince(mark), Contains("particle 1.mp3"));
}

TEST_F(CreamBoardTest, AllInPassesOnceAndTheSpoonPulsesFromTheNextMove) {
  open();
  dropAll();
  // The third drop's own move ran the test before the drop: nothing yet.
  EXPECT_EQ(board->spoonState, 0);
  // A plain tap does not start it either.
  world.tap(Vec2(10, 10));
  EXPECT_EQ(board->spoonState, 0);
  down(Vec2(10, 10));
  move(Vec2(11, 11));
  EXPECT_EQ(board->spoonState, 1);
  EXPECT_THAT(board->ingredientState, ElementsAre(0, 0, 2));
  world.advance(0.1);
  EXPECT_LT(board->spoon->getScaleX(), 1.0f);
  up(Vec2(11, 11));
  // Not again: the first two are back at 0.
  move(Vec2(12, 12));
  EXPECT_THAT(board->ingredientState, ElementsAre(0, 0, 2));
}

TEST_F(CreamBoardTest, AReleaseAfterAWrongDragStartsTheSpoon) {
  world.view()->setMultipleTouchEnabled(true);
  open();
  dropRecipe(1);
  dropRecipe(2);
  // One finger holds a wrong ingredient while the other drops the third: that move carries
  // the wrong one too, so it ends with lastDragged 4 and the test is left to the release.
  world.touchDown(0, at(board->ingredient[2]));
  world.frames(1);
  world.touchDown(1, at(board->ingredient[7]));
  world.frames(1);
  world.touchMove(1, kHighBowl);
  world.frames(1);
  EXPECT_EQ(board->ingredientState[2], 2);
  EXPECT_EQ(board->lastDragged, 4);
  EXPECT_EQ(board->spoonState, 0);
  world.touchUp(1, kHighBowl);
  world.frames(1);
  EXPECT_EQ(board->spoonState, 1);
  EXPECT_FALSE(board->pointingHand->isVisible());
  // The wrong one went home with that release.
  EXPECT_EQ(board->wrongItemDragged, 0);
  EXPECT_EQ(board->ingredient[2]->getPosition(), board->wrongItemHome);
  world.touchUp(0, at(board->ingredient[2]));
  world.frames(1);
}

TEST_F(CreamBoardTest, TheSpoonReleasedOutsideTheBowlGoesHomeAndPulsesOn) {
  open();
  dropAll();
  down(Vec2(10, 10));
  move(Vec2(11, 11));
  up(Vec2(11, 11));
  std::size_t mark = effectMark();
  drag(at(board->spoon), Vec2(600, 600));
  EXPECT_EQ(board->spoonState, 1);
  EXPECT_EQ(board->spoon->getPosition(), Vec2(543, 227));
  EXPECT_EQ(board->spoon->getTag(), 2);
  EXPECT_THAT(effectsSince(mark), Contains("handFish_STIR IT WELL WITH THE SPOON .mp3"));
  float before = board->spoon->getScaleX();
  world.advance(0.05);
  EXPECT_NE(board->spoon->getScaleX(), before);
  // No second stir voice, however long the guard has been free.
  world.advance(3);
  mark = effectMark();
  drag(at(board->spoon), Vec2(600, 600));
  EXPECT_THAT(effectsSince(mark), Not(Contains("handFish_STIR IT WELL WITH THE SPOON .mp3")));
}

TEST_F(CreamBoardTest, TheFirstRecipeNumberDecidesTheColourAndTheStirSound) {
  struct Case {
    uint32_t firstDraw;
    int select;
    engine::Color3B colour;
    bool stirSound;
  };
  for (const Case& c : {Case{0, 1, {255, 51, 51}, true}, Case{1, 2, {51, 255, 153}, false},
                        Case{2, 1, {255, 51, 51}, true}}) {
    open({c.firstDraw, 2, 1});
    std::size_t mark = effectMark();
    stir();
    EXPECT_EQ(board->spoonState, 3);
    EXPECT_EQ(creamSelect, c.select);
    EXPECT_EQ(board->bowlCream->getColor(), c.colour);
    EXPECT_EQ(board->jarCream->getColor(), c.colour);
    EXPECT_EQ(board->spoonCream->getColor(), c.colour);
    EXPECT_EQ(countSince(mark, kStir), c.stirSound ? 1 : 0) << c.firstDraw;
  }
}

TEST_F(CreamBoardTest, TimelineToTheReadyMarkerAlsoWhenParked) {
  for (bool parked : {false, true}) {
    open();
    stir();
    if (parked) {
      board->setLocalZOrder(-12);
      board->setPosition(100000, 100000);
    }
    std::size_t mark = effectMark();
    // The stirring's own frame counts towards its timers.
    world.advance(5.3 - 2 * kFrame);
    EXPECT_NE(board->spoon->getLocalZOrder(), 100);
    world.advance(2 * kFrame);
    EXPECT_EQ(board->spoon->getLocalZOrder(), 100);
    EXPECT_EQ(board->jar->getLocalZOrder(), 101);
    EXPECT_EQ(board->jarCap->getLocalZOrder(), 101);
    world.advance(7.5 - 5.3 - 2 * kFrame);
    EXPECT_EQ(countSince(mark, "BOTTLE OPEN.mp3"), 0);
    world.advance(2 * kFrame);
    EXPECT_EQ(countSince(mark, "BOTTLE OPEN.mp3"), 1);
    world.advance(12.0 - 7.5 - 2 * kFrame);
    EXPECT_EQ(countSince(mark, "BOTTLE CLOSE.mp3"), 0);
    world.advance(2 * kFrame);
    EXPECT_EQ(countSince(mark, "BOTTLE CLOSE.mp3"), 1);
    EXPECT_EQ(board->spoon->getPosition(), Vec2(543, 227));
    EXPECT_EQ(board->jarCream->getOpacity(), 255);
    world.advance(14.0 - 12.0 - 2 * kFrame);
    EXPECT_NE(board->jarCream->getTag(), HandFish_CreamBoard::kReadyMarker) << parked;
    world.advance(2 * kFrame);
    EXPECT_EQ(board->jarCream->getTag(), HandFish_CreamBoard::kReadyMarker) << parked;
  }
}

TEST_F(CreamBoardTest, EveryWrongPickSpeaksAndCutsTheLastOneEvenWhileAVoiceIsBusy) {
  engine::random::script({0, 0, 0, 2, 3});
  open({0, 0, 0, 2, 3});
  world.tap(at(board->ingredient[2]));
  unsigned first = board->wrongVoiceId;
  EXPECT_EQ(audio()->getEffect(first)->file, kWrongEven);
  EXPECT_EQ(board->voiceBusy, 1);
  world.tap(at(board->ingredient[3]));
  EXPECT_EQ(effectState(first), engine::EffectInfo::State::kStopped);
  EXPECT_EQ(audio()->getEffect(board->wrongVoiceId)->file, kWrongOdd);
  // The guard frees 2 s after the last pick.
  world.advance(2.0 - 3 * kFrame);
  EXPECT_EQ(board->voiceBusy, 1);
  world.advance(2 * kFrame);
  EXPECT_EQ(board->voiceBusy, 0);
}

TEST_F(CreamBoardTest, WhatATapPicksGoesHomeAtTouchEndEvenWithoutAMove) {
  open();
  // An earlier drag leaves lastDragged at 1.
  drag(at(board->ingredient[1]), Vec2(600, 150));
  ASSERT_EQ(board->lastDragged, 1);
  world.tap(at(board->ingredient[2]));
  EXPECT_EQ(board->wrongItemDragged, 0);
  // So the next wrong pick is answered.
  std::size_t mark = effectMark();
  world.tap(at(board->ingredient[3]));
  EXPECT_EQ(board->wrongItem, 3);
  EXPECT_EQ(countSince(mark, kTap), 1);
  // It does not ride along on the next drag of a recipe ingredient.
  Vec2 home3 = board->ingredient[3]->getPosition();
  drag(at(board->ingredient[4]), Vec2(600, 150));
  EXPECT_EQ(board->ingredient[3]->getPosition(), home3);
  // A recipe ingredient tapped without a move leaves the finger too.
  world.tap(at(board->ingredient[1]));
  EXPECT_EQ(board->ingredientState[0], 0);
}

TEST_F(CreamBoardTest, BackKeySilencesEveryEffectFromOneSecondAndTouchesReachTheLayerBelow) {
  open();
  int below = 0;
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [&below](engine::Touch*, engine::Event*) { return ++below > 0; };
  host->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, host);
  unsigned early = audio()->playEffect("loop.mp3", true);
  world.advance(1.0 - 3 * kFrame);
  world.pressBack();
  EXPECT_EQ(effectState(early), engine::EffectInfo::State::kPlaying);
  world.advance(2 * kFrame);
  world.pressBack();
  EXPECT_EQ(effectState(early), engine::EffectInfo::State::kStopped);
  world.tap(at(board->ingredient[1]));
  EXPECT_EQ(below, 1);
  EXPECT_EQ(board->ingredientState[0], 0);
}

}  // namespace
