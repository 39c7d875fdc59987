// A finger moving where it picks nothing starts nothing, and its frames allocate nothing, in
// every scene of the game: the touch's way from the view through the dispatcher to the
// scene's handlers takes nothing from the heap once it has been walked.
#include <gtest/gtest.h>

#include <string>

#include "app/ActivityScenes.h"
#include "app/Level_screen.h"
#include "app/Main_Screen.h"
#include "app/SplashScreen.h"
#include "app_fixture.h"
#include "scenes/editor/PlayArea1.h"
#include "support/allocation_counter.h"

namespace {

using appsupport::AppTest;

struct BareFingerCase {
  const char* scene;
  // Seconds from the scene's entry to the finger going down: its entrance is over and no
  // timer of its own is due for the length of the moves.
  double settle;
  engine::Vec2 from;  // on screen; the moves go 1 point right and 1 down a frame
  // Puts the scene's layer into a state where that finger picks nothing, if it needs one;
  // what it starts is over when it returns.
  void (*prepare)(testsupport::World&, engine::Node* layer) = nullptr;
};

void PrintTo(const BareFingerCase& c, std::ostream* os) { *os << c.scene; }

engine::Scene* sceneNamed(const std::string& name) {
  if (name == "SplashScreen") return SplashScreen::createScene();
  if (name == "Main_Screen") return Main_Screen::scene();
  if (name == "Level_screen") return Level_screen::createScene();
  for (const ActivityScene& entry : activityScenes())
    if (name == entry.className) return entry.create();
  return nullptr;
}

// The editor paints with its brush wherever a finger goes; with the flower prints' strip open
// a finger off the nail does nothing.
void openFlowerPrints(testsupport::World& world, engine::Node* layer) {
  engine::Node* tab = static_cast<PlayArea1*>(layer)->tabItems[1004 - 1001];
  engine::Size size = tab->getContentSize();
  world.tap(tab->convertToWorldSpace({size.width / 2, size.height / 2}));
  world.advance(1);
}

class BareFinger : public AppTest, public testing::WithParamInterface<BareFingerCase> {};

TEST_P(BareFinger, MovesStartNothingAndAllocateNothing) {
  const BareFingerCase& c = GetParam();
  installHand();
  launch();
  world.director()->setSceneDrawingEnabled(true);
  engine::Scene* scene = sceneNamed(c.scene);
  ASSERT_NE(scene, nullptr) << c.scene;
  enter(scene);
  world.advance(c.settle);
  if (c.prepare) c.prepare(world, scene->getChildren().front());

  engine::Vec2 at = c.from;
  auto move = [&] {
    at += engine::Vec2(1, -1);
    world.touchMove(0, at);
    world.frames(1);
  };
  world.touchDown(0, at);
  world.frames(1);
  // The first moves may still grow buffers that are kept from then on.
  move();
  move();
  world.clearTraces();
  const std::size_t logLines = logs.size();
  testsupport::startCountingAllocations();
  for (int i = 0; i < 30; ++i) move();
  const long allocations = testsupport::stopCountingAllocations();
  // Nothing started: no sound, Java call, scene or log line.
  EXPECT_TRUE(world.traces().empty()) << world.traces().front().first << " "
                                      << world.traces().front().second;
  EXPECT_EQ(logs.size(), logLines);
  EXPECT_EQ(allocations, 0);
  EXPECT_EQ(world.director()->getRunningScene(), scene);
  world.touchUp(0, at);
  world.frames(1);
}

INSTANTIATE_TEST_SUITE_P(
    EveryScene, BareFinger,
    testing::Values(BareFingerCase{"SplashScreen", 0.2, {30, 1000}},
                    BareFingerCase{"Main_Screen", 2.6, {30, 1000}},
                    BareFingerCase{"Level_screen", 3, {384, 580}},
                    BareFingerCase{"Hand_Injured", 4, {30, 1000}},
                    BareFingerCase{"hand_fish", 4, {30, 1000}},
                    BareFingerCase{"ManiCure", 4, {30, 1000}},
                    BareFingerCase{"SpaView2", 6.5, {30, 1000}},
                    BareFingerCase{"PlayArea", 4, {30, 1000}},
                    BareFingerCase{"HandOrnaments", 4, {30, 1000}},
                    BareFingerCase{"PlayArea1", 4, {30, 1000}, openFlowerPrints}),
    [](const testing::TestParamInfo<BareFingerCase>& info) { return std::string(info.param.scene); });

}  // namespace
