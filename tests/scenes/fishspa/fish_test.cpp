// The fish treatment: pick, drag, soak and the 10 s cycle.
#include <gmock/gmock.h>

#include "engine/particle_system.h"
#include "fishspa_fixture.h"

namespace {

using engine::Vec2;
using fishspatest::FishSpaTest;
using testing::Contains;
using testing::Not;

constexpr const char* kWaterLoop = "handFish_water bubble.mp3";
constexpr const char* kEatingLoop = "handFish_fish eating.mp3";
constexpr const char* kSoakVoice = "handFish_SOAK THE HAND IN THE WATER .mp3";
constexpr const char* kFishVoice = "handFish_AW SO MANY FISHES .mp3";

class FishTest : public FishSpaTest {
 protected:
  void SetUp() override {
    scene = enterFishSpa();
    world.advance(5.1);  // past the opening lines and their guard
  }
  // Fish 5 rides 60 right and above the finger, anchored at its right edge: this finger
  // point centres it on the spot.
  Vec2 onSpot(int k) { return gl(scene, scene->fishSpot[k]->getPosition() - Vec2(5, 60)); }
  // Pick and one move onto spot k; the lift is only queued, so the soak's frame was the last.
  void soak(int k) {
    down(glCentre(scene->fishIcon));
    move(onSpot(k));
    world.touchUp(0, onSpot(k));
  }
  // A whole cycle on spot k, to the free tray.
  void cycle(int k) {
    soak(k);
    world.advance(10.2);
  }
  bool visibleHints(std::initializer_list<int> expected) {
    for (int i = 1; i <= 4; ++i) {
      bool want = std::find(expected.begin(), expected.end(), i) != expected.end();
      if (scene->hintCircle[i]->isVisible() != want) return false;
    }
    return true;
  }
  int childrenAtZ(int z) const {
    int n = 0;
    for (auto* child : scene->getChildren()) n += child->getLocalZOrder() == z;
    return n;
  }
  hand_fish* scene = nullptr;
};

TEST_F(FishTest, PickShowsTheUntreatedSpotsHintsAndTakesTheFish) {
  std::size_t mark = effectMark();
  down(glCentre(scene->fishIcon));
  EXPECT_EQ(scene->toolMode, 3);
  EXPECT_TRUE(visibleHints({1, 2, 3, 4}));
  EXPECT_THAT(effectsSince(mark), testing::ElementsAre("handFish_tap button.mp3"));
  up(glCentre(scene->fishIcon));
  cycle(2);
  // Spot 2's circle is number 4.
  EXPECT_EQ(scene->hintCircle[4]->getTag(), 1);
  down(glCentre(scene->fishIcon));
  EXPECT_TRUE(visibleHints({1, 2, 3}));
}

TEST_F(FishTest, AnEmptyReleaseBringsTheFishBackToTheTray) {
  down(glCentre(scene->fishIcon));
  move(gl(scene, Vec2(650, 700)));
  EXPECT_FALSE(scene->fishIcon->isVisible());
  EXPECT_TRUE(scene->fish[5]->isVisible());
  EXPECT_EQ(scene->fish[5]->getPosition(), Vec2(710, 760));
  EXPECT_FALSE(scene->menuButton->isVisible());
  up(gl(scene, Vec2(650, 700)));
  EXPECT_EQ(scene->toolMode, 0);
  EXPECT_TRUE(scene->fishIcon->isVisible());
  EXPECT_FALSE(scene->fish[5]->isVisible());
  EXPECT_TRUE(scene->menuButton->isVisible());
  EXPECT_TRUE(visibleHints({}));
  EXPECT_EQ(scene->fishBusy, 0);
}

TEST_F(FishTest, ADragOverATreatedSpotGoesOnToAnUntreatedOne) {
  cycle(1);
  down(glCentre(scene->fishIcon));
  move(onSpot(1));
  EXPECT_EQ(scene->toolMode, 3);
  move(onSpot(3));
  EXPECT_EQ(scene->toolMode, 0);
  EXPECT_EQ(scene->fishSpot[3]->getTag(), 0);
  EXPECT_EQ(scene->fish[5]->getPosition(), scene->fishSpot[3]->getPosition());
}

TEST_F(FishTest, TheCycleTimeline) {
  std::size_t mark = effectMark();
  soak(1);
  EXPECT_EQ(scene->fishSpot[1]->getTag(), 0);
  EXPECT_EQ(scene->fish[1]->getTag(), 0);
  EXPECT_EQ(scene->fish[2]->getTag(), 1);
  EXPECT_EQ(scene->fishBusy, 1);
  EXPECT_EQ(scene->toolMode, 0);
  EXPECT_EQ(scene->checklistButton->getOpacity(), 150);
  EXPECT_TRUE(scene->menuButton->isVisible());
  EXPECT_TRUE(visibleHints({}));
  EXPECT_THAT(effectsSince(mark), Contains(kSoakVoice));
  EXPECT_TRUE(playing(kWaterLoop));

  // 1 s: the fish set off; the soak voice's guard is free.
  world.advance(1.0 - 3 * kFrame);
  EXPECT_EQ(scene->fishSpot[1]->getTag(), 0);
  EXPECT_EQ(scene->voiceBusy, 1);
  world.advance(2 * kFrame);
  EXPECT_EQ(scene->fishSpot[1]->getTag(), 11);
  EXPECT_EQ(scene->voiceBusy, 0);
  // 2 s: the swim animation.
  std::size_t before = scene->fish[3]->getNumberOfRunningActions();
  world.advance(1.0 - 2 * kFrame);
  EXPECT_EQ(scene->fish[3]->getNumberOfRunningActions(), before);
  world.advance(2 * kFrame);
  EXPECT_EQ(scene->fish[3]->getNumberOfRunningActions(), before + 1);
  // 3 s: the water is up. 4 s: the fish are there and nibble; the loops change over.
  world.advance(1.0);
  EXPECT_EQ(scene->waterLayer->getPosition(), Vec2(0, 384));
  world.advance(1.0 - 2 * kFrame);
  EXPECT_FALSE(playing(kEatingLoop));
  EXPECT_EQ(countSince(mark, kFishVoice), 0);
  world.advance(2 * kFrame);
  EXPECT_TRUE(playing(kEatingLoop));
  EXPECT_FALSE(playing(kWaterLoop));
  EXPECT_EQ(countSince(mark, kFishVoice), 1);
  EXPECT_EQ(scene->fish[2]->getPosition(), Vec2(154.421f, 558.899f));
  EXPECT_GE(scene->fishSpot[1]->getOpacity(), 250);  // the fade has just begun
  // 8 s: the spot has faded, the fish leave, the eating stops; a pain line.
  world.advance(4.0 - 2 * kFrame);
  EXPECT_TRUE(playing(kEatingLoop));
  world.advance(2 * kFrame);
  EXPECT_FALSE(playing(kEatingLoop));
  EXPECT_EQ(scene->fishSpot[1]->getOpacity(), 0);
  EXPECT_FALSE(scene->rowTick[hand_fish::kRowFish]->isVisible());
  // 10 s: the bubbles and the free tray, the burst a tenth later.
  world.advance(2.0 - 2 * kFrame);
  EXPECT_EQ(scene->fishBusy, 1);
  EXPECT_FALSE(scene->bubble[5]->isVisible());
  world.advance(2 * kFrame);
  EXPECT_EQ(scene->fishBusy, 0);
  EXPECT_EQ(scene->fishRounds, 1);
  for (int k = 1; k <= hand_fish::kBubbles; ++k) {
    EXPECT_TRUE(scene->bubble[k]->isVisible());
    EXPECT_EQ(scene->bubble[k]->getOpacity(), 250);
  }
  EXPECT_EQ(scene->tissueBox->getOpacity(), 255);
  EXPECT_EQ(scene->checklistButton->getOpacity(), 255);
  EXPECT_TRUE(scene->fishIcon->isVisible());
  EXPECT_EQ(childrenAtZ(1215752191), 0);
  world.advance(0.1 + kFrame);
  EXPECT_EQ(childrenAtZ(1215752191), 5);
  EXPECT_EQ(countSince(mark, "particle 1.mp3"), 1);
  // 13 s: the water is down, the fish wait at their start points.
  world.advance(3.0);
  EXPECT_EQ(scene->waterLayer->getPosition(), Vec2(0, -1384));
  EXPECT_EQ(scene->fish[1]->getPosition(), Vec2(1578.675f, 639.730f));
}

TEST_F(FishTest, OnlySpotOneBringsTheWaterSound) {
  for (int k : {2, 3, 4, 1}) {
    std::size_t mark = effectMark();
    cycle(k);
    EXPECT_EQ(countSince(mark, kWaterLoop), k == 1 ? 1 : 0) << k;
    EXPECT_EQ(countSince(mark, kEatingLoop), 1) << k;
    EXPECT_FALSE(playing(kWaterLoop));
    EXPECT_FALSE(playing(kEatingLoop));
  }
}

TEST_F(FishTest, TheFourthCycleTicksTheRowPraisesAndSpinsTheChecklistButton) {
  for (int k : {1, 2, 3}) cycle(k);
  EXPECT_EQ(scene->fishRounds, 3);
  EXPECT_FALSE(scene->rowTick[hand_fish::kRowFish]->isVisible());
  soak(4);
  world.advance(8.0 - 2 * kFrame);
  EXPECT_FALSE(scene->rowTick[hand_fish::kRowFish]->isVisible());
  engine::random::script({1});
  scene->FunSoundOn();
  std::size_t mark = effectMark();
  world.advance(2 * kFrame);
  EXPECT_TRUE(scene->rowTick[hand_fish::kRowFish]->isVisible());
  EXPECT_EQ(scene->fishIcon->getOpacity(), 150);
  EXPECT_THAT(effectsSince(mark), Contains("handFish_YOU GOING GOOD .mp3"));
  world.advance(2.0);
  EXPECT_EQ(scene->fishRounds, 4);
  EXPECT_EQ(childrenAtZ(1000000000), 1);
  EXPECT_NE(scene->checklistButton->getNumberOfRunningActions(), 0u);
  // Used up: the tray refuses the fish now.
  world.advance(1.0);
  down(glCentre(scene->fishIcon));
  EXPECT_EQ(scene->toolMode, 0);
}

}  // namespace
