// Idle frames of the manicure allocate nothing: the loops that run while the player waits
// (hints, dripping drops, the pulsing menu) step without touching the heap.
#include <gtest/gtest.h>

#include "manicure_fixture.h"
#include "support/allocation_counter.h"

namespace {

using manicuresupport::ManiCureTest;

class ManiCureIdle : public ManiCureTest {
 protected:
  // Allocations over `frames` drawn frames, after a second of warming up.
  long allocationsOver(int frames) {
    world.director()->setSceneDrawingEnabled(true);
    world.advance(1);
    testsupport::startCountingAllocations();
    world.frames(frames);
    return testsupport::stopCountingAllocations();
  }
  void SetUp() override {
    if (!testsupport::allocationsCountable()) GTEST_SKIP() << "another allocator counts this binary";
  }
};

TEST_F(ManiCureIdle, WaitingForTheBowl) {
  enter();
  EXPECT_EQ(allocationsOver(300), 0);  // the bowl hint loops every 5.5 s
}

TEST_F(ManiCureIdle, WetHandWithDrippingDrops) {
  enter();
  runWater();
  EXPECT_EQ(allocationsOver(300), 0);
}

TEST_F(ManiCureIdle, AfterTheFinale) {
  enter();
  openPanel();
  for (int i = 0; i < 4; ++i) layer->toolsDone = i + 1;
  down(engine::Vec2(700, 600));
  up(engine::Vec2(700, 600));
  world.advance(4.5);
  ASSERT_NE(layer->menuButton->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(allocationsOver(300), 0);
}

}  // namespace
