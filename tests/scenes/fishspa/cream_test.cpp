// The cream bottle: boards per pick, the cancel, the ready poll and the rubbing.
#include <gmock/gmock.h>

#include "engine/particle_system.h"
#include "fishspa_fixture.h"

namespace {

using engine::Vec2;
using fishspatest::FishSpaTest;
using testing::Contains;
using testing::Not;

// Plays the cream bottle's part of the fish spa with simulated touches and checks the scene's
// state and the sounds it plays. A pick puts a new board into Cream, which the scene then polls
// through CreamViewComplete. Either the ready marker on the board's jarCream or the cancel button
// parks the board and sets the bottle's tag back to 1. The tests set the marker by hand instead of
// mixing a cream, and once it has been seen the bottle can be rubbed over the patch until its
// opacity reaches 0.
constexpr const char* kMakeVoice = "handFish_LET'S MAKE THE CREAM NOW .mp3";
constexpr const char* kIngredientsVoice =
    "handFish_PUT ALL THE INGREDIENTS AS PER THE INDICAION IN THE BOWL .mp3";
constexpr const char* kReadyEven = "handFish_WOW THE CREAM IS READY NOW .mp3";
constexpr const char* kApplyVoice = "handFish_KINDLY APPLY THE CREAM ON THE HAND .mp3";

class CreamTest : public FishSpaTest {
 protected:
  void SetUp() override { scene = enterQuietFishSpa(); }
  // The factory is static, so a replacement left by one test would reach the next. Restoring it
  // here also covers a test that stops early.
  void TearDown() override { hand_fish::creamBoardFactory = &HandFish_CreamBoard::create; }
  void pickBottle() { world.tap(glCentre(scene->bottleIcon)); }
  Vec2 cancelPoint() { return onLayer(scene, Cream->cancelButton->getPosition()); }
  // The board's cream is ready and the poll has seen it.
  void creamIsReady(int select) {
    // The pick has to come first because it replaces Cream; a marker set before it would sit on
    // the old board.
    pickBottle();
    scene->FunSoundOn();
    // Set before the frame below, in which the poll sees the marker and colours the bottle from
    // this value.
    creamSelect = select;
    Cream->jarCream->setTag(HandFish_CreamBoard::kReadyMarker);
    world.frames(1);
  }
  // The finger that puts the smoke (20 above it) on the patch's centre.
  Vec2 onPatch() { return onLayer(scene, scene->creamPatch->getPosition() - Vec2(0, 20)); }
  hand_fish* scene = nullptr;
};

TEST_F(CreamTest, EveryPickOpensANewBoardOnTopAndLocksTheTray) {
  engine::RefPtr<HandFish_CreamBoard> first(Cream);  // kept, so no new board takes its place
  std::size_t mark = effectMark();
  pickBottle();
  EXPECT_NE(Cream, first.get());
  EXPECT_EQ(Cream->getParent(), scene);
  EXPECT_EQ(Cream->getLocalZOrder(), 2062656871);
  // Tag 13 marks the tray as locked while a board is open; tag 1 means the bottle can be picked
  // again.
  EXPECT_EQ(scene->bottleIcon->getTag(), 13);
  EXPECT_TRUE(scene->isScheduled("CreamViewComplete"));
  EXPECT_THAT(effectsSince(mark), Contains(kMakeVoice));
  EXPECT_FALSE(scene->menuButton->isVisible());
  // The old board is gone from the scene.
  for (auto* child : scene->getChildren()) EXPECT_NE(child, static_cast<engine::Node*>(first.get()));
  // Tag 13 refuses every pick, the bottle's own too.
  HandFish_CreamBoard* open = Cream;
  down(glCentre(scene->fishIcon));
  EXPECT_EQ(scene->toolMode, 0);
  up(glCentre(scene->fishIcon));
  pickBottle();
  EXPECT_EQ(Cream, open);
  // Cancelled, the next pick brings yet another board.
  engine::RefPtr<HandFish_CreamBoard> cancelled(Cream);
  world.tap(cancelPoint());
  EXPECT_EQ(scene->bottleIcon->getTag(), 1);
  // Cancelling only parks the board far off screen, so Cream still points to it. It leaves the
  // scene with the next pick, as the null parent at the end shows.
  EXPECT_EQ(Cream->getLocalZOrder(), -12);
  EXPECT_EQ(Cream->getPosition(), Vec2(100000, 100000));
  EXPECT_FALSE(Cream->isTouchSwitchOn());
  EXPECT_FALSE(scene->isScheduled("CreamViewComplete"));
  pickBottle();
  EXPECT_NE(Cream, cancelled.get());
  EXPECT_EQ(cancelled->getParent(), nullptr);
}

TEST_F(CreamTest, TheIngredientsVoiceComesAt201SecondsUnlessTheBoardWasCancelled) {
  for (bool cancel : {false, true}) {
    // Each pass enters a new scene, so no timer or board from the pass before can affect the
    // count.
    scene = enterQuietFishSpa();
    std::size_t mark = effectMark();
    pickBottle();
    double elapsed = kFrame;  // the tap's lift
    if (cancel) {
      world.advance(1.5);
      world.tap(cancelPoint());
      // A tap takes two frames, press and lift. The first tap added only one to elapsed because
      // the time is counted from its press.
      elapsed += 1.5 + 2 * kFrame;
      EXPECT_EQ(countSince(mark, "Other button.mp3"), 2);
    }
    // Stops two frames short of 2.01 s, and the three frames below end one frame past it. The
    // voice is thus pinned to a narrow window in both passes.
    world.advance(2.01 - elapsed - 2 * kFrame);
    EXPECT_EQ(countSince(mark, kIngredientsVoice), 0);
    world.advance(3 * kFrame);
    EXPECT_EQ(countSince(mark, kIngredientsVoice), cancel ? 0 : 1) << cancel;
  }
}

TEST_F(CreamTest, TheReadyPollColoursTheBottleParksTheBoardAndPulses) {
  struct Case {
    int select;
    engine::Color3B colour;
  };
  for (const Case& c : {Case{1, {255, 51, 51}}, Case{2, {51, 255, 153}}}) {
    scene = enterQuietFishSpa();
    world.advance(2.1);
    engine::random::script({0, 0, 0, 0});  // the board's recipe, then the even ready voice
    std::size_t mark = effectMark();
    // No stirring happens here, so the colour follows the value passed in and not the recipe. Both
    // passes draw a recipe starting with 1, yet the second must turn out green.
    creamIsReady(c.select);
    EXPECT_EQ(scene->creamReady, 1);
    EXPECT_EQ(scene->bottleCream->getOpacity(), 255);
    EXPECT_EQ(scene->bottleCream->getColor(), c.colour);
    EXPECT_EQ(scene->bottleIcon->getTag(), 1);
    EXPECT_EQ(Cream->getLocalZOrder(), -12);
    EXPECT_EQ(Cream->getPosition(), Vec2(100000, 100000));
    EXPECT_GT(scene->bottleIcon->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(scene->menuButton->isVisible());
    EXPECT_THAT(effectsSince(mark), Contains(kReadyEven));
    // The burst a hundredth later; the apply voice when the guard frees at 2 s.
    world.advance(2 * kFrame);
    EXPECT_EQ(countSince(mark, "particle 1.mp3"), 1);
    world.advance(2.0);
    EXPECT_EQ(countSince(mark, kApplyVoice), 1);
  }
}

TEST_F(CreamTest, ABusyVoiceSkipsBothCreamReadyVoices) {
  pickBottle();
  // Makes the voice guard busy after the pick. creamIsReady() is not used because it calls
  // FunSoundOn() before setting the marker.
  scene->aapr();
  std::size_t mark = effectMark();
  Cream->jarCream->setTag(HandFish_CreamBoard::kReadyMarker);
  // Three seconds run past the 2 s at which the apply voice would otherwise follow, so its absence
  // is not just a matter of timing. The cream still becomes ready: the guard holds back voices,
  // not progress.
  world.advance(3);
  EXPECT_EQ(scene->creamReady, 1);
  EXPECT_THAT(effectsSince(mark), Not(Contains(kReadyEven)));
  EXPECT_THAT(effectsSince(mark), Not(Contains("handFish_APPLY SOME NICE CREAM .mp3")));
  EXPECT_THAT(effectsSince(mark), Not(Contains(kApplyVoice)));
}

TEST_F(CreamTest, Rubbing255MovesOverThePatchFinishesTheBottle) {
  creamIsReady(1);
  // Lets the burst of the ready cream pass before the mark, so the burst counted at the end
  // belongs to the finished rubbing.
  world.advance(2.5);
  std::size_t mark = effectMark();
  down(glCentre(scene->bottleIcon));
  EXPECT_EQ(scene->toolMode, 18);
  // Moves off the patch only move the smoke.
  move(onLayer(scene, Vec2(650, 900)));
  EXPECT_EQ(scene->creamPatch->getOpacity(), 255);
  EXPECT_FALSE(scene->bottleIcon->isVisible());
  // Each move over the patch takes 1 off its opacity: 255 - 254 leaves 1, still unfinished, and
  // the next move brings it to 0.
  for (int i = 0; i < 254; ++i) move(onPatch());
  EXPECT_EQ(scene->creamPatch->getOpacity(), 1);
  EXPECT_FALSE(scene->rowTick[hand_fish::kRowBottle]->isVisible());
  move(onPatch());
  EXPECT_EQ(scene->creamPatch->getOpacity(), 0);
  EXPECT_TRUE(scene->rowTick[hand_fish::kRowBottle]->isVisible());
  // The tool is dropped within the last move, while the finger is still down; the lift further on
  // finds nothing in hand.
  EXPECT_EQ(scene->toolMode, 0);
  // Opacity 150 shows the bottle as used up, though it is visible again.
  EXPECT_EQ(scene->bottleIcon->getOpacity(), 150);
  EXPECT_TRUE(scene->bottleIcon->isVisible());
  EXPECT_EQ(scene->creamSmoke->getPosition(), Vec2(2342423, 4343));
  EXPECT_GT(countSince(mark, "handFish_tissue drag.mp3"), 5);
  up(onPatch());
  world.frames(1);
  EXPECT_GE(countSince(mark, "particle 1.mp3"), 1);
  // Used up: no new pick.
  down(glCentre(scene->bottleIcon));
  EXPECT_EQ(scene->toolMode, 0);
}

TEST_F(CreamTest, ALiftMidRubBringsTheBottleBackAndTheNextPickGoesOn) {
  creamIsReady(2);
  down(glCentre(scene->bottleIcon));
  // Progress is kept in the patch's opacity, so a lift does not lose it: 255 - 100 = 155, and 155
  // more moves after the second pick finish the job.
  for (int i = 0; i < 100; ++i) move(onPatch());
  up(onPatch());
  EXPECT_EQ(scene->toolMode, 0);
  EXPECT_TRUE(scene->bottleIcon->isVisible());
  EXPECT_TRUE(scene->menuButton->isVisible());
  EXPECT_EQ(scene->creamSmoke->getPosition(), Vec2(2342423, 4343));
  EXPECT_EQ(scene->creamPatch->getOpacity(), 155);
  down(glCentre(scene->bottleIcon));
  for (int i = 0; i < 155; ++i) move(onPatch());
  EXPECT_EQ(scene->creamPatch->getOpacity(), 0);
  EXPECT_TRUE(scene->rowTick[hand_fish::kRowBottle]->isVisible());
}

TEST_F(CreamTest, APickWithoutABoardLeavesTheTagAndNothingLooksForTheBoard) {
  // Stands for a board that could not be created. The pick must then leave the tray unlocked,
  // since there would be no cancel button to unlock it.
  hand_fish::creamBoardFactory = [] { return static_cast<HandFish_CreamBoard*>(nullptr); };
  const int tag = scene->bottleIcon->getTag();
  pickBottle();
  EXPECT_EQ(Cream, nullptr);
  EXPECT_EQ(scene->bottleIcon->getTag(), tag);
  world.advance(3);  // the ingredients voice's time passes
  // Called directly so that the poll meets a null Cream whether or not it was scheduled.
  scene->CreamViewComplete();
  EXPECT_EQ(scene->creamReady, 0);
  // A tap where a board's cancel would be, and the tray still answers.
  world.tap(onLayer(scene, Vec2(660, 850)));
  down(glCentre(scene->fishIcon));
  // Mode 3 proves the fish was really picked; with the tray locked by tag 13 the same press leaves
  // the mode at 0.
  EXPECT_EQ(scene->toolMode, 3);
  up(glCentre(scene->fishIcon));
  // With the real factory back, the same scene opens a board normally, so the failed pick left
  // nothing behind that blocks the next one.
  hand_fish::creamBoardFactory = &HandFish_CreamBoard::create;
  pickBottle();
  EXPECT_NE(Cream, nullptr);
  EXPECT_EQ(scene->bottleIcon->getTag(), 13);
}

}  // namespace
