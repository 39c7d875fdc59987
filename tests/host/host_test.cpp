/*
 * Runs short scripts through the host and compares the stamped lines it prints with the expected
 * ones. Most tests use the probe application; the last one has no application and gets the host's
 * demo scene. Game time moves in steps of 1/60 s and one frame runs before the first script line,
 * so a line that advances nothing is stamped 0.017. Some tests change engine singletons or global
 * registries and restore them before they end, because these outlive a run.
 */
#include "host/host.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/application.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/event_listener.h"
#include "engine/file_utils.h"
#include "engine/gl_view.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/settings_store.h"
#include "engine/touch.h"
#include "engine/trace.h"
#include "host/java_methods.h"
#include "host_probe.h"
#include "support/temp_dir.h"

namespace host {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// 29 frames end at 0.483 and the 30th at 0.500. The wait of 0.01 is shorter than a frame and so
// becomes one frame of that length, to 0.510; the wait of 0.05 is exactly three frames, to 0.560.
TEST_F(HostWithAppTest, StampsLinesWithGameTimeAndEndsWaitsWithAShorterFrame) {
  Transcript run = play(
      "java mark start\n"
      "frames 28\n"
      "java mark before\n"
      "frames 1\n"
      "java mark half\n"
      "wait 0.01\n"
      "java mark short\n"
      "wait 0.05\n"
      "java mark three\n");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_THAT(run.linesOf({"mark"}),
              ElementsAre("[t=0.017] mark start", "[t=0.483] mark before", "[t=0.500] mark half",
                          "[t=0.510] mark short", "[t=0.560] mark three"));
  EXPECT_THAT(run.linesOf({"scene"}), ElementsAre(HasSubstr("] scene ProbeLayer")));
}

// The surface is twice the design size each way, yet script and listener both speak design
// coordinates, so 100,200 has to come back unchanged.
TEST_F(HostWithAppTest, TapReachesTheListenerAtTheScriptsPointOnALargerSurface) {
  Options options;
  options.width = 1536;
  options.height = 2048;
  Transcript run = play("tap 100 200\njava mark\n", options);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_THAT(run.linesOf({"touch", "mark"}),
              ElementsAre("[t=0.033] touch began 0 (100.0,200.0)",
                          "[t=0.050] touch ended 0 (100.0,200.0)", "[t=0.050] mark"));
}

// 0.05 s is three frames, so the way of 300 each way is split into steps of 100. Down and up take
// a frame of their own, which makes five frames in all.
TEST_F(HostWithAppTest, DragMovesOncePerFrameAndEndsOnTheTarget) {
  Transcript run = play("drag 100 200 400 500 0.05\n");
  EXPECT_THAT(run.linesOf({"touch"}),
              ElementsAre("[t=0.033] touch began 0 (100.0,200.0)",
                          "[t=0.050] touch moved 0 (200.0,300.0)",
                          "[t=0.067] touch moved 0 (300.0,400.0)",
                          "[t=0.083] touch moved 0 (400.0,500.0)",
                          "[t=0.100] touch ended 0 (400.0,500.0)"));
}

// The engine numbers fingers by slot, whatever ids the platform gave them.
TEST_F(HostWithAppTest, FingersMoveWithoutAdvancingTime) {
  // "down", "move" and "up" only queue their event; the next "frames" line delivers it, so both
  // fingers begin at 0.033. Platform ids 1 and 2 show up as slots 0 and 1.
  Transcript run = play(
      "down 1 10 20\n"
      "down 2 30 40\n"
      "frames 1\n"
      "move 2 35 45\n"
      "up 1 10 20\n"
      "frames 1\n"
      "up 2 35 45\n"
      "frames 1\n");
  EXPECT_THAT(run.linesOf({"touch"}),
              ElementsAre("[t=0.033] touch began 0 (10.0,20.0)",
                          "[t=0.033] touch began 1 (30.0,40.0)",
                          "[t=0.050] touch moved 1 (35.0,45.0)",
                          "[t=0.050] touch ended 0 (10.0,20.0)",
                          "[t=0.067] touch ended 1 (35.0,45.0)"));
}

TEST_F(HostWithAppTest, BackKeyIsPressedThenReleasedAFrameLater) {
  // The command runs two frames itself, so the key is released even though the script ends right
  // after it.
  Transcript run = play("back\n");
  EXPECT_THAT(run.linesOf({"key"}),
              ElementsAre("[t=0.033] key pressed 6", "[t=0.050] key released 6"));
}

TEST_F(HostWithAppTest, NoGameTimePassesInTheBackground) {
  // One second of waiting ends at 1.017. The wait and the five frames between "pause" and "resume"
  // add nothing, so the mark after them has the same time, and the last wait brings it to 1.517.
  Transcript run = play("wait 1\npause\nwait 1\nframes 5\nresume\njava mark\nwait 0.5\njava mark\n");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_THAT(run.linesOf({"app", "mark"}),
              ElementsAre("[t=1.017] app background", "[t=1.017] app foreground",
                          "[t=1.017] mark", "[t=1.517] mark"));
}

TEST_F(HostWithAppTest, PauseTwiceOrResumeWithoutPauseIsAnError) {
  // A wrong line changes nothing: the second "pause" leaves the game in the background, so the
  // "resume" after it still works.
  Transcript run = play("resume\npause\npause\nresume\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.linesOf({"error", "app"}),
              ElementsAre("[t=0.017] error 1: resume: not in the background",
                          "[t=0.017] app background",
                          "[t=0.017] error 3: pause: already in the background",
                          "[t=0.017] app foreground"));
}

TEST_F(HostWithAppTest, TreeListsTheRunningScene) {
  Transcript run = play("tree\n");
  EXPECT_EQ(run.status, 0) << run.output;
  // Indentation shows the depth. Scene and layer print just position and z, while the hand also
  // lists the properties that differ from their defaults.
  EXPECT_THAT(run.plainLines(),
              ElementsAre("Scene pos=(0.0,0.0) z=0", "  ProbeLayer pos=(0.0,0.0) z=0",
                          "    Node tag=7 name=hand pos=(10.3,20.0) z=3 scale=(0.5,2) hidden "
                          "opacity=128"));
}

TEST_F(HostWithAppTest, SetWritesTheStoreAndSettingsListsItSorted) {
  testsupport::TempDir dir;
  Options options;
  options.writablePath = dir.path();
  // The lines cover a value with two spaces in a row, which must survive, a key that looks like a
  // number, and a key set twice, where the later value counts.
  Transcript run = play(
      "set zeta int 3\n"
      "set alpha string hello  world\n"
      "set 1000 bool true\n"
      "set mid double 0.25\n"
      "set zeta int 4\n"
      "settings\n",
      options);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(std::filesystem::exists(dir.file(engine::SettingsStore::kFileName)));

  // What the store reads back from its file is what was printed, in key order.
  engine::SettingsStore::destroyInstance();
  // The new store has to look in the folder the run wrote to, so the path is set again before the
  // store is created.
  engine::FileUtils::getInstance()->setWritablePath(dir.path());
  std::vector<std::string> expected;
  for (const auto& e : engine::SettingsStore::getInstance()->entries()) {
    expected.push_back(e.key + " = " + e.type + ":" + e.value);
  }
  EXPECT_EQ(run.plainLines(), expected);
  // Guards the indexing below; four entries also show that setting "zeta" again replaced it and
  // added nothing.
  ASSERT_EQ(expected.size(), 4u);
  EXPECT_THAT(expected[0], testing::StartsWith("1000 = bool:"));
  EXPECT_EQ(expected[1], "alpha = string:hello  world");
  // Only the start is compared, because the store may write a double with more digits.
  EXPECT_THAT(expected[2], testing::StartsWith("mid = double:0.25"));
  EXPECT_EQ(expected[3], "zeta = int:4");
  // Both singletons point at the temporary folder, which is deleted when the test returns, so they
  // are dropped first.
  engine::SettingsStore::destroyInstance();
  engine::FileUtils::destroyInstance();
}

TEST_F(HostWithAppTest, ErrorsNameTheLineAndTheScriptGoesOn) {
  Transcript run = play(
      "# comment\n"
      "jump 1\n"
      "wait soon\n"
      "java nosuch 1 2\n"
      "java mark \"after errors\"\n"
      "quit\n"
      "java mark never\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.linesOf({"error", "mark"}),
              ElementsAre("[t=0.017] error 2: unknown command \"jump\"",
                          "[t=0.017] error 3: \"soon\" is not a number of seconds",
                          "[t=0.017] error 4: unknown java method nosuch",
                          "[t=0.017] mark after errors"));
}

// Numbers a typing slip gives run no frames at all: no wait of days, no frame count that
// overflows, no drag that becomes one move.
TEST_F(HostWithAppTest, TimesBeyondADayAndNumbersThatAreNotFiniteRunNothing) {
  // A day is 86400 s, or 86400 x 60 = 5184000 frames. The path's seconds are counted for each of
  // its two points, so 2 x 86400 = 172800 s is over the limit although the number typed equals it.
  Transcript run = play(
      "wait 1e9\n"
      "wait 1e20\n"
      "frames 99999999999\n"
      "drag 1 2 3 4 1e300\n"
      "path 86400 1 2 3 4\n"
      "tap nan 1\n"
      "hold inf 1 2\n"
      "java mark after\n");
  EXPECT_EQ(run.status, 1);
  // The final mark at 0.017 shows that no frame ran for any of the refused lines, and no touch
  // line appears, so no finger went down either.
  EXPECT_THAT(run.linesOf({"error", "mark", "touch"}),
              ElementsAre("[t=0.017] error 1: a wait of 1e+09 s is beyond a day of game time (86400 s)",
                          "[t=0.017] error 2: a wait of 1e+20 s is beyond a day of game time (86400 s)",
                          "[t=0.017] error 3: frames 99999999999 is beyond a day of game time "
                          "(5184000 frames)",
                          "[t=0.017] error 4: a drag time of 1e+300 s is beyond a day of game time "
                          "(86400 s)",
                          "[t=0.017] error 5: a path of 172800 s is beyond a day of game time (86400 s)",
                          "[t=0.017] error 6: \"nan\" is not a finite number",
                          "[t=0.017] error 7: \"inf\" is not a finite number",
                          "[t=0.017] mark after"));
}

TEST_F(HostWithAppTest, LogLinesCarryTheirLevel) {
  Transcript run = play("java warn paint\n");
  EXPECT_EQ(run.status, 0);
  // A warning carries its letter and a plain message has none. The line break in the second
  // message is printed as a space, which keeps one message on one stamped line.
  EXPECT_THAT(run.linesOf({"log"}),
              ElementsAre("[t=0.017] log W: careful with paint", "[t=0.017] log plain second line"));
}

TEST_F(HostWithAppTest, AGameThatDoesNotLaunchPlaysNothing) {
  // Has to be set before play(), since the host launches the application during the run.
  app_.launches = false;
  Transcript run = play("java mark\n");
  EXPECT_EQ(run.status, 1);
  // The single error carries no line number and time 0.000: the run ended before the script was
  // read, so there is no mark.
  EXPECT_THAT(run.linesOf({"error", "mark"}),
              ElementsAre("[t=0.000] error the application did not finish launching"));
}

TEST_F(HostWithAppTest, OptionsReachTheEngineBeforeTheGameStarts) {
  testsupport::TempDir writable;
  Options options;
  options.writablePath = writable.path();
  options.resourcePaths = {"/res/a/", "/res/b/"};
  options.seed = 77;
  // Reads the settings from inside the run, when the game is already up, and draws one random
  // number to show the seed.
  registerJavaMethod("where", [](const std::vector<std::string>&) {
    std::string paths;
    for (const auto& p : engine::FileUtils::getInstance()->getSearchPaths()) paths += p + ";";
    engine::trace("where", paths + " " + engine::FileUtils::getInstance()->getWritablePath() +
                               " " + std::to_string(engine::random::next32()));
  });
  Transcript run = play("java where\n", options);
  unregisterJavaMethod("where");
  // Seeding again and drawing once repeats the number the script got. This holds only while
  // nothing between the host's seeding and the "java" line draws a number, so a random draw in the
  // probe game's start would break the test.
  engine::random::seed(77);
  const std::string draw = std::to_string(engine::random::next32());
  EXPECT_THAT(run.linesOf({"where"}),
              ElementsAre("[t=0.017] where /res/a/;/res/b/; " + writable.path() + " " + draw));
  // The made-up search paths would otherwise still be in force for the next test.
  engine::FileUtils::destroyInstance();
}

TEST_F(HostWithAppTest, SinksAreGoneAfterTheRun) {
  // The output stream lives inside play() and is gone once it returns, so a sink of the host that
  // was still registered would write to a dead stream at the trace below.
  play("frames 1\n");
  std::vector<std::string> seen;
  int id = engine::addTraceSink([&](std::string_view k, std::string_view) { seen.emplace_back(k); });
  engine::trace("after", "");
  // The sink refers to the local list, so it is removed before that list goes out of scope.
  engine::removeTraceSink(id);
  EXPECT_THAT(seen, ElementsAre("after"));
}

// A picture of the demo: the given size, with the demo's background in the top left corner.
bool isDemoShot(const std::string& path, int width, int height) {
  engine::RefPtr<engine::Image> image = engine::adopt(new engine::Image());
  // A file that cannot be read as a picture counts as not a demo shot, so the caller gets a plain
  // failure and no pixel is touched.
  if (!image->initWithImageFile(path)) return false;
  // The data starts with the top row, so its first three bytes are the red, green and blue of the
  // top left corner.
  const uint8_t* topLeft = image->getData();
  return image->getWidth() == width && image->getHeight() == height && topLeft[0] == 250 &&
         topLeft[1] == 228 && topLeft[2] == 236;
}

// Without the game's application the host plays its demo scene; the game's own tour is
// tested with the game.
constexpr const char* kDemoScript = R"(wait 0.5
tree
shot demo-start.png
tap 384 512
wait 0.25
tap 200 800
drag 100 200 600 200 0.5
wait 1
tree
shot demo-after-taps.png
)";

// Uses HostTest, not HostWithAppTest, because a ProbeApp would be played in place of the demo.
TEST_F(HostTest, DemoScriptPlaysAndWritesItsShots) {
  // Stops here if another test left an application alive; the demo checks below would then fail
  // for a reason that is hard to see.
  ASSERT_EQ(engine::Application::getInstance(), nullptr);
  testsupport::TempDir shots;
  Options options;
  options.shotsDir = shots.path();
  std::istringstream script(kDemoScript);
  std::ostringstream out;
  int status = Host(options).run(script, out);
  // Filled in field order, status first and output second, to get the line filters for a run made
  // without play().
  Transcript run{status, out.str()};
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_THAT(run.linesOf({"scene"}), ElementsAre(HasSubstr("] scene HostDemo")));
  // 384,512 is the centre of the 768 x 1024 design area, so the tap also shows that script points
  // reach the demo unscaled.
  EXPECT_THAT(run.linesOf({"log"}), testing::Contains(HasSubstr("log tap at (384.0,512.0)")));
  EXPECT_THAT(run.plainLines(), testing::Contains(HasSubstr("DemoBox name=mover")));
  // Counted because the loop over an empty folder would check nothing and pass; at least one shot
  // must have been written.
  int written = 0;
  for (const auto& entry : std::filesystem::directory_iterator(shots.path())) {
    EXPECT_TRUE(isDemoShot(entry.path().string(), 768, 1024)) << entry.path();
    ++written;
  }
  EXPECT_GE(written, 1);
}

}  // namespace
}  // namespace host
