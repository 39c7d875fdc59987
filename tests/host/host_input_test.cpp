// Fingers as a script moves them: held paths and several fingers in one event.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host_probe.h"

namespace host {
namespace {

using testing::ElementsAre;

TEST_F(HostWithAppTest, PathGoesDownMovesThroughEachPointAndLiftsAtTheEnd) {
  Transcript run = play("path 0.05 100 200 400 500 400 200\njava mark after\n");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_THAT(run.linesOf({"touch", "mark"}),
              ElementsAre("[t=0.033] touch began 0 (100.0,200.0)",
                          "[t=0.050] touch moved 0 (200.0,300.0)",
                          "[t=0.067] touch moved 0 (300.0,400.0)",
                          "[t=0.083] touch moved 0 (400.0,500.0)",
                          "[t=0.100] touch moved 0 (400.0,400.0)",
                          "[t=0.117] touch moved 0 (400.0,300.0)",
                          "[t=0.133] touch moved 0 (400.0,200.0)",
                          "[t=0.150] touch ended 0 (400.0,200.0)", "[t=0.150] mark after"));
}

// The finger stays down between lines; later lines go on from where it is.
TEST_F(HostWithAppTest, HoldKeepsTheFingerDownForLaterLinesUntilLift) {
  Transcript run = play(
      "hold 0.05 100 200 400 500\n"
      "java mark held\n"
      "wait 0.1\n"
      "hold 0 400 200\n"
      "move 0 300 200\n"
      "frames 1\n"
      "path 0.02 200 200\n"
      "hold 0 10 10\n"
      "lift\n");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_THAT(run.linesOf({"touch", "mark"}),
              ElementsAre("[t=0.033] touch began 0 (100.0,200.0)",
                          "[t=0.050] touch moved 0 (200.0,300.0)",
                          "[t=0.067] touch moved 0 (300.0,400.0)",
                          "[t=0.083] touch moved 0 (400.0,500.0)", "[t=0.083] mark held",
                          // Time 0 is still one move.
                          "[t=0.200] touch moved 0 (400.0,200.0)",
                          "[t=0.217] touch moved 0 (300.0,200.0)",
                          // A path from a held finger lifts it at its end.
                          "[t=0.233] touch moved 0 (200.0,200.0)",
                          "[t=0.250] touch ended 0 (200.0,200.0)",
                          // A hold of one point with no finger down only puts it down.
                          "[t=0.267] touch began 0 (10.0,10.0)",
                          "[t=0.283] touch ended 0 (10.0,10.0)"));
}

// As a device sends them: one multi-pointer move each frame, with every finger's previous
// location; a finger moved twice before a frame gives two events, so no move is lost.
TEST_F(HostWithAppTest, MovesBetweenTwoFramesReachTheViewAsOneEvent) {
  Transcript run = play(
      "down 1 100 100\n"
      "down 2 300 300\n"
      "frames 1\n"
      "move 1 110 120\n"
      "move 2 290 280\n"
      "frames 1\n"
      "move 2 280 260\n"
      "move 1 120 140\n"
      "move 1 130 160\n"
      "frames 1\n"
      "up 1 130 160\n"
      "up 2 280 260\n"
      "frames 1\n");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_THAT(run.linesOf({"moves"}),
              ElementsAre("[t=0.050] moves 0 (100.0,100.0)->(110.0,120.0) "
                          "1 (300.0,300.0)->(290.0,280.0)",
                          "[t=0.067] moves 1 (290.0,280.0)->(280.0,260.0) "
                          "0 (110.0,120.0)->(120.0,140.0)",
                          "[t=0.067] moves 0 (120.0,140.0)->(130.0,160.0)"));
  EXPECT_THAT(run.linesOf({"touch"}),
              testing::IsSupersetOf({"[t=0.083] touch ended 0 (130.0,160.0)",
                                     "[t=0.083] touch ended 1 (280.0,260.0)"}));
}

TEST_F(HostWithAppTest, FingersThatAreNotDownOrAlreadyDownAreErrors) {
  Transcript run = play(
      "move 3 1 1\n"
      "up 3 1 1\n"
      "lift\n"
      "path 1 10 10\n"
      "down 3 5 5\n"
      "down 3 6 6\n"
      "up 3 5 5\n"
      "frames 1\n"
      "hold 0 20 20\n"
      "tap 1 1\n"
      "drag 1 1 2 2 0\n"
      "down 0 1 1\n"
      "lift\n"
      "move 0 1 1\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.linesOf({"error", "touch"}),
              ElementsAre("[t=0.017] error 1: move: finger 3 is not down",
                          "[t=0.017] error 2: up: finger 3 is not down",
                          "[t=0.017] error 3: lift: no finger is held",
                          "[t=0.017] error 4: path: give at least two points when no finger is held",
                          "[t=0.017] error 6: down: finger 3 is already down",
                          "[t=0.033] touch began 0 (5.0,5.0)", "[t=0.033] touch ended 0 (5.0,5.0)",
                          "[t=0.050] touch began 0 (20.0,20.0)",
                          "[t=0.050] error 10: tap: finger 0 is down (lift it first)",
                          "[t=0.050] error 11: drag: finger 0 is down (lift it first)",
                          "[t=0.050] error 12: down: finger 0 is already down",
                          "[t=0.067] touch ended 0 (20.0,20.0)",
                          "[t=0.067] error 14: move: finger 0 is not down"));
}

}  // namespace
}  // namespace host
