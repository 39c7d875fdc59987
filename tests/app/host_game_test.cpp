// The host with the game linked in: activity scenes opened by class name, and the frame
// statistics of the real executable.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/ActivityScenes.h"
#include "app/Globals.h"
#include "engine/audio_engine.h"
#include "engine/file_utils.h"
#include "engine/scene.h"
#include "engine/settings_store.h"
#include "engine/texture_cache.h"
#include "host/host.h"
#include "host/output.h"
#include "support/temp_dir.h"
#include "support/tour_legs.h"
#include "support/world.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class HostGameTest : public testing::Test {
 protected:
  HostGameTest() {
    engine::FileUtils::destroyInstance();
    engine::AudioEngine::destroyInstance();
    engine::TextureCache::destroyInstance();
  }
  ~HostGameTest() override {
    LanguageID = saved.languageId;
    isIphone5 = saved.iphone5;
    I5_Width = saved.width;
    I5_Height = saved.height;
    engine::SettingsStore::destroyInstance();
    engine::AudioEngine::destroyInstance();
    engine::TextureCache::destroyInstance();
    engine::FileUtils::destroyInstance();
  }
  struct {
    int languageId = LanguageID;
    bool iphone5 = isIphone5;
    int width = I5_Width;
    int height = I5_Height;
  } saved;
  testsupport::TempDir writable;
};

// Each entry's factory makes the class it is named after.
TEST(ActivityScenes, EachNameIsTheClassOfItsScenesLayer) {
  testsupport::World world;
  std::vector<std::string> names;
  for (const ActivityScene& entry : activityScenes()) {
    engine::Scene* scene = entry.create();
    ASSERT_NE(scene, nullptr) << entry.className;
    ASSERT_EQ(scene->getChildrenCount(), 1u) << entry.className;
    EXPECT_EQ(host::className(*scene->getChildren().front()), entry.className);
    names.push_back(entry.className);
  }
  EXPECT_THAT(names, ElementsAre("Hand_Injured", "hand_fish", "ManiCure", "SpaView2", "PlayArea",
                                 "HandOrnaments", "PlayArea1"));
}

// The injured hand has no entry a touch reaches; `open` starts it as the Java side would.
TEST_F(HostGameTest, OpenStartsAnActivityNoTouchReaches) {
  host::Options options;
  options.writablePath = writable.path();
  int status = -1;
  std::string output =
      testsupport::playLeg(options, "launch", status, "open Hand_Injured\nwait 1\nopen Hand\n");
  EXPECT_EQ(status, 1);
  EXPECT_THAT(output, HasSubstr("] scene Hand_Injured\n"));
  EXPECT_THAT(output, HasSubstr(": open: no scene class \"Hand\" (known: HandOrnaments, "
                                "Hand_Injured, ManiCure, PlayArea, PlayArea1, SpaView2, hand_fish)"));
}

// The editor belongs to the studio: `open PlayArea1` opens the studio and, once it runs, the
// editor over it for the first nail, so that done and the back key save finger 1 and return to
// the studio, which shows the design.
class HostOpenEditorTest : public testsupport::HostRunTest {};

TEST_F(HostOpenEditorTest, TheEditorOpensOverTheStudioAndReturnsThere) {
  struct Case {
    const char* name;
    const char* leave;
  };
  const Case cases[] = {{"done", "tap 200 554"}, {"back key", "back"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempDir folder;
    host::Options options = hostOptions();
    options.writablePath = folder.path();
    std::istringstream in(testsupport::tourLeg("launch") + "open PlayArea1\nwait 1.5\n" + c.leave +
                          "\nwait 1\n");
    std::ostringstream out;
    const int status = host::Host(testsupport::tourOptions(options)).run(in, out);
    const std::string output = out.str();
    EXPECT_EQ(status, 0) << output;
    EXPECT_THAT(output, testing::Not(HasSubstr("] error ")));
    EXPECT_THAT(output, testing::Not(HasSubstr("no scene below")));
    const std::vector<std::string> scenes = testsupport::hostEvents(output, "scene");
    ASSERT_GE(scenes.size(), 4u) << output;
    EXPECT_THAT(std::vector<std::string>(scenes.end() - 4, scenes.end()),
                ElementsAre("Level_screen", "PlayArea", "PlayArea1", "PlayArea"));
    auto saved = [&folder](const std::string& name) {
      return engine::FileUtils::getInstance()->isFileExist(folder.file(name));
    };
    EXPECT_TRUE(saved("NailPaintData1.plist"));
    EXPECT_TRUE(saved("Image_PhotoSave_Hand1.png"));
    EXPECT_FALSE(saved("NailPaintData0.plist"));
    EXPECT_FALSE(saved("Image_Save_Hand_0.png"));
    // The studio took the design onto its nail.
    EXPECT_TRUE(saved("MyImage.png"));
  }
}

// Runs the game-host executable on `script`; what it printed, errors included.
std::string runGameHost(const std::string& script, const std::string& writable, int& status) {
  const std::string scriptPath = writable + "script.txt";
  std::ofstream(scriptPath) << script;
  const std::string command = std::string(HC_GAME_HOST) + " --stats --writable " + writable +
                              " --script " + scriptPath + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {};
  std::string output;
  std::array<char, 4096> buffer;
  while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
  status = pclose(pipe);
  return output;
}

std::vector<std::string> statsLines(const std::string& output) {
  std::vector<std::string> lines;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("stats ")) lines.push_back(line);
  }
  return lines;
}

// Once its intro and first button pulse are over, the title's frames allocate nothing until
// its next event (the voice ends at 4.517 s).
TEST_F(HostGameTest, TheTitlesSteadyFramesAllocateNothing) {
  int status = -1;
  std::string output = runGameHost("wait 3.6\nstats\nframes 53\nstats\nwait 0.6\ntap 640 483\nwait 1\n",
                                   writable.path(), status);
  EXPECT_EQ(status, 0) << output;
  std::vector<std::string> lines = statsLines(output);
  ASSERT_EQ(lines.size(), 6u) << output;
  // The launch allocates, and the executable counts it.
  EXPECT_THAT(lines[0], testing::StartsWith("stats SplashScreen frames=60 "));
  EXPECT_THAT(lines[0], testing::Not(HasSubstr("allocating_frames=0 ")));
  const std::regex steady(
      "stats Main_Screen frames=53 update_us=\\d+/\\d+/\\d+ draw_us=\\d+/\\d+/\\d+ "
      "allocs=0/0/0 allocating_frames=0 last_allocating=none");
  EXPECT_TRUE(std::regex_match(lines[2], steady)) << lines[2];
  // The play button's round fade to the selection: most of its frames allocate nothing
  // either (its render target is made once). Counted in the optimised build only: the
  // sanitizer build's unoptimised code allocates where the optimiser does not.
#ifdef NDEBUG
  EXPECT_TRUE(std::regex_search(lines[4], std::regex("^stats TransitionRoundFade frames=6 .* allocs=0/")))
      << lines[4];
#endif
}

// A bare finger over the hand spa, once its opening is over, picks nothing: its moves, whether
// a held path or one script line a move, run frames that allocate nothing. The host reads
// each line between two frames, outside their counts.
TEST_F(HostGameTest, ABareFingersMovesOverTheHandSpaAllocateNothing) {
  std::string script = "open SpaView2\nwait 6.5\nhold 0.1 30 1000\nhold 0.1 31 999\nstats\n";
  for (int i = 1; i <= 30; ++i)
    script += "move 0 " + std::to_string(31 + i) + " " + std::to_string(999 - i) + "\nframes 1\n";
  script += "stats\nhold 0.5 100 950\nstats\nlift\n";
  int status = -1;
  std::string output = runGameHost(script, writable.path(), status);
  EXPECT_EQ(status, 0) << output;
  std::vector<std::string> lines = statsLines(output);
  ASSERT_EQ(lines.size(), 6u) << output;
  const std::regex moves(
      "stats SpaView2 frames=30 update_us=\\d+/\\d+/\\d+ draw_us=\\d+/\\d+/\\d+ "
      "allocs=0/0/0 allocating_frames=0 last_allocating=none");
  EXPECT_TRUE(std::regex_match(lines[3], moves)) << lines[3];
  EXPECT_TRUE(std::regex_match(lines[4], moves)) << lines[4];
  // Nothing the finger did reached the output.
  EXPECT_EQ(output.find("effect play", output.find(lines[2])), std::string::npos) << output;
}

}  // namespace
