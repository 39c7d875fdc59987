// The host's built-in tour played end to end with the game linked in.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/Globals.h"
#include "engine/audio_engine.h"
#include "engine/file_utils.h"
#include "engine/image.h"
#include "engine/settings_store.h"
#include "engine/texture_cache.h"
#include "host/host.h"
#include "host/options.h"
#include "support/temp_dir.h"
#include "support/tour_legs.h"

namespace {

using testing::HasSubstr;

using testsupport::hostEvents;

// Shot names as the tour script writes them, in order.
std::vector<std::string> shotNames(const std::string& script) {
  std::vector<std::string> out;
  std::istringstream in(script);
  for (std::string text; std::getline(in, text);) {
    if (text.rfind("shot ", 0) == 0) out.push_back(text.substr(5));
  }
  return out;
}

class TourTest : public testing::Test {
 protected:
  TourTest() {
    engine::FileUtils::destroyInstance();
    engine::AudioEngine::destroyInstance();
    engine::TextureCache::destroyInstance();
  }
  ~TourTest() override {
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
  testsupport::TempDir shots;
};

TEST_F(TourTest, PlaysFromLaunchThroughTheSelectionAndLeavesEveryScreenshot) {
#if defined(__SANITIZE_ADDRESS__)
  // Each activity's leg runs under the sanitizers in its own test; the whole road once more
  // would only double the run.
  GTEST_SKIP() << "the legs cover the tour in the sanitizer build";
#endif
  host::Options options;
  options.writablePath = writable.path();
  options.shotsDir = shots.path();
  std::ifstream file(host::tourScriptPath());
  ASSERT_TRUE(file) << host::tourScriptPath();
  std::stringstream script;
  script << file.rdbuf();

  std::istringstream in(script.str());
  std::ostringstream out;
  EXPECT_EQ(host::Host(testsupport::tourOptions(options)).run(in, out), 0) << out.str();
  const std::string output = out.str();
  EXPECT_THAT(output, testing::Not(HasSubstr("] error ")));

  // The road the tour takes as far as the activity scenes let it go.
  std::vector<std::string> scenes = hostEvents(output, "scene");
  ASSERT_GE(scenes.size(), 4u) << output;
  EXPECT_EQ(scenes[0], "SplashScreen");
  EXPECT_EQ(scenes[1], "Main_Screen");
  EXPECT_EQ(scenes[2], "Level_screen");
  EXPECT_THAT(scenes, testing::Contains("hand_fish"));
  std::vector<std::string> java = hostEvents(output, "java");
  EXPECT_THAT(java, testing::Contains("AppActivity.showMore()"));
  EXPECT_THAT(hostEvents(output, "effect"), testing::Contains("play \"particle 1.mp3\" id=2"));
  // The launch keys, printed by the tour's closing `settings`.
  EXPECT_THAT(output, HasSubstr("Scale_Ratio = float:1\n"));
  EXPECT_THAT(output, HasSubstr("1000 = string:Hand_L.atlas\n"));

  std::vector<std::string> names = shotNames(script.str());
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    engine::Image image;
    ASSERT_TRUE(image.initWithImageFile(shots.file(name))) << name;
    EXPECT_EQ(image.getWidth(), testsupport::kTourSurfaceWidth) << name;
    EXPECT_EQ(image.getHeight(), testsupport::kTourSurfaceHeight) << name;
  }
}

}  // namespace
