// Commands that stand in for the Java side: opening a scene, leaving a picture, checked Java
// calls; the surface limit; frame statistics.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/image.h"
#include "engine/renderer.h"
#include "host/frame_stats.h"
#include "host/output.h"
#include "host/scene_factories.h"
#include "host_probe.h"
#include "support/temp_dir.h"

namespace host {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Running total that the host reads through fakeAllocations. It only grows, so a frame's share is
// the difference between two readings.
uint64_t gFakeAllocations = 0;
// Set from the script by the "rate" method, which lets one run mix frames with and without
// allocations. It is a global because OtherLayer is created by a factory that takes no arguments.
int gAllocationsPerFrame = 0;
uint64_t fakeAllocations() { return gFakeAllocations; }

// Stands in for an activity scene; each update "allocates" as many times as the test asks.
class OtherLayer : public engine::Layer {
 public:
  // Has the signature that registerSceneFactory takes, so a script can open the layer by name.
  static engine::Scene* scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::createAutoreleased<OtherLayer>());
    return scene;
  }
  bool init() override {
    if (!Layer::init()) return false;
    // Without this the layer's update would not run and the fake allocations would stay at zero.
    scheduleUpdate();
    return true;
  }
  void update(float) override { gFakeAllocations += gAllocationsPerFrame; }
};

// Adds to the probe application a second scene that scripts can open, and a temporary writable
// folder for the tests that ask for one.
class HostCommandsTest : public HostWithAppTest {
 protected:
  void SetUp() override {
    HostWithAppTest::SetUp();
    registerSceneFactory("OtherLayer", &OtherLayer::scene);
  }
  // The scene registry and FileUtils outlive a test, so both are put back here; otherwise the next
  // test would still know "OtherLayer" and a writable path whose folder may be gone.
  void TearDown() override {
    unregisterSceneFactory("OtherLayer");
    engine::FileUtils::destroyInstance();
    HostWithAppTest::TearDown();
  }
  testsupport::TempDir writable;
  // Passing these options is a choice of each test; a plain play() leaves the writable path at its
  // default.
  Options withWritable() {
    Options options;
    options.writablePath = writable.path();
    return options;
  }
};

// As the Java side starts an activity: the running scene goes through a 0.1 s round fade.
TEST_F(HostCommandsTest, OpenReplacesTheSceneThroughARoundFade) {
  // The first frame ends at 0.017 and "frames 1" at 0.033, where the fade starts. Five more frames
  // reach 0.117, still inside the 0.1 s fade, and the next one ends it at 0.133, when the new
  // scene is reported.
  Transcript run = play(
      "open OtherLayer\n"
      "tree\n"
      "frames 1\n"
      "tree\n"
      "frames 5\n"
      "java mark before\n"
      "frames 1\n"
      "open Nope\n");
  EXPECT_EQ(run.status, 1);
  std::vector<std::string> trees = run.plainLines();
  // Stops the test before front() could read an empty list.
  ASSERT_GE(trees.size(), 2u);
  // Nothing happens until the next frame, as for any scene change.
  EXPECT_EQ(trees.front(), "Scene pos=(0.0,0.0) z=0");
  EXPECT_THAT(trees, testing::Contains(StartsWith("TransitionRoundFade ")));
  EXPECT_THAT(run.linesOf({"scene", "mark", "error"}),
              ElementsAre("[t=0.017] scene ProbeLayer", "[t=0.117] mark before",
                          "[t=0.133] scene OtherLayer",
                          "[t=0.133] error 8: open: no scene class \"Nope\" (known: OtherLayer)"));
}

// A class reached from another (the editor from the studio): the other opens through the
// fade, and the step runs once on the first frame after it has taken over; an open before
// then drops the step.
TEST_F(HostCommandsTest, OpenOfAClassReachedFromAnotherRunsItsStepOnceThatOneRuns) {
  // Eight frames carry the first open through the fade (0.133) and the pushed scene (0.150). The
  // second "open Covered" is replaced by "open OtherLayer" before a frame runs, so eight more
  // frames bring just one scene, at 0.267, and the step count stays 1.
  int steps = 0;
  std::string runningAtStep;
  // The step captures this test's locals by reference, so it must not run once the test has
  // returned.
  registerSceneReach("Covered", SceneReach{"OtherLayer", [&] {
                       ++steps;
                       // Reads the first child of the running scene. During the fade the running
                       // scene is the transition itself, so finding OtherLayer here shows that the
                       // step waited for the takeover.
                       runningAtStep = className(*engine::Director::getInstance()->getRunningScene()
                                                      ->getChildren()
                                                      .front());
                       engine::Director::getInstance()->pushScene(OtherLayer::scene());
                     }});
  Transcript run = play(
      "open Covered\n"
      "frames 8\n"
      "open Covered\n"
      "open OtherLayer\n"
      "frames 8\n");
  unregisterSceneFactory("Covered");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(runningAtStep, "OtherLayer");
  EXPECT_THAT(run.linesOf({"scene"}),
              ElementsAre("[t=0.017] scene ProbeLayer", "[t=0.133] scene OtherLayer",
                          "[t=0.150] scene OtherLayer", "[t=0.267] scene OtherLayer"));
}

// The camera's photo: a flat picture of the given size and colour, or a copy of a resource.
TEST_F(HostCommandsTest, PictureWritesIntoTheWritableFolder) {
  testsupport::TempDir resources;
  {
    // Two pixels of four bytes each, matching the 2 x 1 size given below.
    const uint8_t pixels[] = {10, 20, 30, 255, 40, 50, 60, 255};
    engine::RefPtr<engine::Image> source = engine::adopt(new engine::Image());
    ASSERT_TRUE(source->initWithRawData(pixels, 2, 1, false));
    ASSERT_TRUE(source->saveToFile(resources.file("hand.png")));
  }
  Options options = withWritable();
  options.resourcePaths = {resources.path()};
  // One line for each form of the command: a size with a colour, a size alone, which gives opaque
  // mid grey, and the name of a resource. The first target lies in a subfolder that nothing in the
  // test creates.
  Transcript run = play(
      "picture photos/Camera_Screen_Full_main.png 4 3 FF000080\n"
      "picture grey.png 2 2\n"
      "picture copy.png hand.png\n",
      options);
  EXPECT_EQ(run.status, 0) << run.output;

  engine::RefPtr<engine::Image> flat = engine::adopt(new engine::Image());
  ASSERT_TRUE(flat->initWithImageFile(writable.file("photos/Camera_Screen_Full_main.png")));
  EXPECT_EQ(flat->getWidth(), 4);
  EXPECT_EQ(flat->getHeight(), 3);
  // The last pixel shows that the fill reached the end of the data: 4 x 3 pixels of 4 bytes are 48
  // bytes, so it starts at byte 44.
  const uint8_t* last = flat->getData() + flat->getDataLen() - 4;
  // Loaded pictures are premultiplied: half-transparent red reads back as half red.
  EXPECT_EQ((std::vector<int>{last[0], last[1], last[2], last[3]}),
            (std::vector<int>{128, 0, 0, 128}));
  engine::RefPtr<engine::Image> grey = engine::adopt(new engine::Image());
  ASSERT_TRUE(grey->initWithImageFile(writable.file("grey.png")));
  // Red and alpha of the first pixel, the default grey and full opacity.
  EXPECT_EQ((std::vector<int>{grey->getData()[0], grey->getData()[3]}), (std::vector<int>{128, 255}));

  // Reads the whole file in binary mode, so the comparison below covers the encoded bytes. A copy
  // that was decoded and saved again could hold the same pixels and still fail.
  auto bytes = [](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_EQ(bytes(writable.file("copy.png")), bytes(resources.file("hand.png")));
}

TEST_F(HostCommandsTest, PicturesOutsideTheFolderOrTooBigAreRefused) {
  // Asked at run time because the limit depends on the GL driver; one pixel more must be refused
  // on whatever machine runs the test.
  const int limit = engine::queryGLLimits().maxTextureSize;
  Transcript run = play(
      "picture ../escape.png 1 1\n"
      "picture /tmp/absolute.png 1 1\n"
      "picture a.png missing.png\n"
      "picture big.png " + std::to_string(limit + 1) + " 1\n"
      "picture fits.png 1 1\n",
      withWritable());
  EXPECT_EQ(run.status, 1);
  // The number after "error" is the script line. The time stays at 0.017 because a picture command
  // advances no frame.
  EXPECT_THAT(
      run.linesOf({"error"}),
      ElementsAre(
          "[t=0.017] error 1: picture: \"../escape.png\" must be a file name inside the writable folder",
          "[t=0.017] error 2: picture: \"/tmp/absolute.png\" must be a file name inside the writable folder",
          "[t=0.017] error 3: picture: no resource \"missing.png\"",
          "[t=0.017] error 4: picture: " + std::to_string(limit + 1) +
              " x 1 is beyond the GL texture limit of " + std::to_string(limit) + " pixels a side"));
  // A refused size must leave no file behind, not even an empty one.
  EXPECT_FALSE(std::filesystem::exists(writable.file("big.png")));
  // The fifth line still works after four refusals: an error sets the exit status but does not
  // stop the script.
  EXPECT_TRUE(std::filesystem::exists(writable.file("fits.png")));
}

// Checked as the Java compiler would check the call.
TEST_F(HostCommandsTest, JavaCallsWithTheWrongArgumentsAreRefused) {
  using T = JavaType;
  registerJavaMethod(
      "flag", [](const std::vector<std::string>& a) { engine::trace("flag", a.at(0)); },
      {{T::kBoolean}});
  // An explicit empty list means "takes no arguments" and is enforced. A method registered without
  // the list, as "mark" is in the fixture, accepts any number of them.
  registerJavaMethod("none", [](const std::vector<std::string>&) { engine::trace("none", ""); },
                     JavaParameters{});
  // Traces how many words arrive. The separator is passed on as a word of its own, so "a b | c"
  // gives 4 and a lone "|", two empty arrays, gives 1.
  registerJavaMethod(
      "lists", [](const std::vector<std::string>& a) { engine::trace("lists", std::to_string(a.size())); },
      {{T::kStringArray, T::kStringArray}});
  // A single array takes the whole rest of the line, so no separator is needed: "-3 4" arrives as
  // 2 words.
  registerJavaMethod(
      "ints", [](const std::vector<std::string>& a) { engine::trace("ints", std::to_string(a.size())); },
      {{T::kIntArray}});
  Transcript run = play(
      "java flag\n"
      "java flag yes\n"
      "java flag true false\n"
      "java none 1\n"
      "java lists a b\n"
      "java lists a | b | c\n"
      "java ints 1 x\n"
      "java ints 99999999999\n"
      "java flag false\n"
      "java none\n"
      "java lists a b | c\n"
      "java lists |\n"
      "java ints -3 4\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.linesOf({"error", "flag", "none", "lists", "ints"}),
              ElementsAre("[t=0.017] error 1: java flag(boolean) takes 1 argument, got 0",
                          "[t=0.017] error 2: java flag(boolean): \"yes\" is not a boolean (true or false)",
                          "[t=0.017] error 3: java flag(boolean) takes 1 argument, got 2",
                          "[t=0.017] error 4: java none() takes 0 arguments, got 1",
                          "[t=0.017] error 5: java lists(String[], String[]) takes 2 arguments "
                          "separated by \"|\", got 1",
                          "[t=0.017] error 6: java lists(String[], String[]) takes 2 arguments "
                          "separated by \"|\", got 3",
                          "[t=0.017] error 7: java ints(int[]): \"x\" is not an int",
                          "[t=0.017] error 8: java ints(int[]): \"99999999999\" is not an int",
                          "[t=0.017] flag false", "[t=0.017] none", "[t=0.017] lists 4",
                          "[t=0.017] lists 1", "[t=0.017] ints 2"));
  // The method registry is global and the fixture removes only its own methods, so the ones added
  // here have to go as well.
  for (const char* name : {"flag", "none", "lists", "ints"}) unregisterJavaMethod(name);
}

TEST_F(HostCommandsTest, ASurfaceBeyondTheGLLimitIsRefused) {
  const engine::GLLimits limits = engine::queryGLLimits();
  // A surface has to fit both the texture and the viewport limits, so the smallest of the three
  // decides.
  const int most = std::min({limits.maxTextureSize, limits.maxViewportWidth, limits.maxViewportHeight});
  Options options;
  // Only the width goes over; the height stays at its default of 1024, which the message shows.
  options.width = most + 1;
  Transcript run = play("java mark\n", options);
  EXPECT_EQ(run.status, 1);
  // Time 0.000 and the absent mark show that the refusal comes before the first frame and before
  // any script line.
  EXPECT_THAT(run.linesOf({"error", "mark"}),
              ElementsAre("[t=0.000] error --size " + std::to_string(most + 1) +
                          "x1024 is beyond the GL limit of " + std::to_string(most) +
                          " pixels a side"));
}

// Frames are counted per scene, a transition on its own; allocations as the counter says.
TEST_F(HostCommandsTest, StatsCountFramesAndAllocationsPerScene) {
  // The host takes a plain function pointer, which is why the fake counter is a free function over
  // a global.
  setAllocationCounter(&fakeAllocations);
  registerJavaMethod("rate", [](const std::vector<std::string>& a) {
    gAllocationsPerFrame = std::stoi(a.at(0));
  });
  Options options;
  options.stats = true;
  // The first frame and 9 more end at 0.167, and the 0.5 s wait ends at 0.667. "stats" prints what
  // was gathered and starts afresh, so the last ten frames form a block of their own, printed when
  // the run ends.
  Transcript run = play(
      "frames 9\n"
      "open OtherLayer\n"
      "wait 0.5\n"
      "stats\n"
      "java rate 3\n"
      "frames 2\n"
      "java rate 0\n"
      "frames 8\n",
      options);
  // The counter is global too; left in place it would make the next test's "uncounted" output
  // fail.
  setAllocationCounter(nullptr);
  unregisterJavaMethod("rate");
  EXPECT_EQ(run.status, 0) << run.output;

  // NAME frames=N, then the spreads of update and drawing in microseconds.
  const std::regex line(
      "stats (\\w+) frames=(\\d+) update_us=\\d+/\\d+/\\d+ draw_us=\\d+/\\d+/\\d+ (.*)");
  std::vector<std::string> seen;
  int fadeAndOther = 0;
  for (const std::string& text : run.plainLines()) {
    // Times in microseconds differ from run to run, so the pattern only requires digits there and
    // captures the parts that are fixed: name, frame count and allocations.
    std::smatch m;
    ASSERT_TRUE(std::regex_match(text, m, line)) << text;
    seen.push_back(m[1].str() + " " + m[3].str());
    // The second and third lines are the fade and the scene after it. Only their sum is fixed, 0.5
    // s at 60 frames a second, so a frame may fall on either side of the takeover.
    if (seen.size() == 2 || seen.size() == 3) fadeAndOther += std::stoi(m[2]);
    if (seen.size() == 1 || seen.size() == 4) {
      EXPECT_EQ(m[2], "10") << text;
    }
  }
  // The first frame and 9 more; then 30 frames of fade and the new scene; then 10.
  EXPECT_EQ(fadeAndOther, 30);
  // In the last block two of ten frames allocate three times each, at 0.683 and 0.700, which gives
  // the two allocating frames and the time of the latest one.
  EXPECT_THAT(seen, ElementsAre("ProbeLayer allocs=0/0/0 allocating_frames=0 last_allocating=none",
                                "TransitionRoundFade allocs=0/0/0 allocating_frames=0 last_allocating=none",
                                "OtherLayer allocs=0/0/0 allocating_frames=0 last_allocating=none",
                                "OtherLayer allocs=0/3/3 allocating_frames=2 last_allocating=t=0.700"));
}

TEST_F(HostCommandsTest, StatsWithoutCountersOrTheOptionSayWhatIsMissing) {
  // Asking for statistics the host was not told to gather is a script error, not an empty report.
  Transcript plain = play("stats\n");
  EXPECT_EQ(plain.status, 1);
  EXPECT_THAT(plain.linesOf({"error"}),
              ElementsAre("[t=0.017] error 1: stats: the host runs without --stats"));
  Options options;
  options.stats = true;
  Transcript uncounted = play("stats\nstats\n", options);
  EXPECT_EQ(uncounted.status, 0);
  // The first call prints and clears the gathered frames. The second finds none and says so, and
  // the end of the run adds no third line.
  EXPECT_THAT(uncounted.plainLines(), ElementsAre(HasSubstr(" allocs=uncounted"), "stats (no frames)"));
}

}  // namespace
}  // namespace host
