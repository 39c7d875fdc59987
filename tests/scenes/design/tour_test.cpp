// The studio's leg of the host's tour, played after the launch leg.
#include <gmock/gmock.h>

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
#include "scenes/design/HandOver.h"
#include "support/temp_dir.h"
#include "support/tour_legs.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

// Picks the events of one kind out of the host's printed output and returns their text in order.
// The single test plays the design leg once, keeps the whole output and checks it through this
// function, then opens the pictures left in the two temporary folders. A line "[t=12.50] scene
// PlayArea" asked for with "scene" gives "PlayArea". The kind goes into the pattern as it is, so
// it must hold no regex characters.
std::vector<std::string> events(const std::string& output, const std::string& kind) {
  std::vector<std::string> out;
  std::regex line("^\\[t=[0-9.]+\\] " + kind + " (.*)$");
  std::istringstream in(output);
  for (std::string text; std::getline(in, text);) {
    std::smatch m;
    if (std::regex_match(text, m, line)) out.push_back(m[1]);
  }
  return out;
}

// The globals are copied as the fixture is built, before the leg can change them. The destructor
// body runs before the members go, so the engine services are dropped while both folders still
// exist.
class StudioTourTest : public testing::Test {
 protected:
  ~StudioTourTest() override {
    LanguageID = saved.languageId;
    isIphone5 = saved.iphone5;
    I5_Width = saved.width;
    I5_Height = saved.height;
    reset_view = false;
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

TEST_F(StudioTourTest, OpensTheStudioDecoratesSharesAppliesToBothAndLeavesByTheBackKey) {
  host::Options options;
  options.writablePath = writable.path();
  options.shotsDir = shots.path();
  // Starts at a failing value, so a leg that never reports a status cannot pass.
  int status = -1;
  const std::string output = testsupport::playLeg(options, "design", status);
  EXPECT_EQ(status, 0) << output;
  EXPECT_THAT(output, testing::Not(HasSubstr("] error ")));

  std::vector<std::string> scenes = events(output, "scene");
  // Must stop the test here, since the next line indexes two from the end.
  ASSERT_GE(scenes.size(), 2u) << output;
  EXPECT_EQ(scenes[scenes.size() - 2], "PlayArea");
  EXPECT_EQ(scenes.back(), "Level_screen");
  const std::vector<std::string> effects = events(output, "effect");
  for (const char* file : {"window pop up close.mp3", "background change sparkle.mp3",
                           "0. other button.mp3", "tap button.mp3", "particle 1.mp3"}) {
    EXPECT_THAT(effects, Contains(HasSubstr(std::string("play \"") + file + "\""))) << file;
  }
  EXPECT_THAT(events(output, "java"), Contains("QebActivity.showInterstitialAd()"));

  // The share screenshot of the setting panel.
  engine::Image share;
  EXPECT_TRUE(share.initWithImageFile(writable.file("Image_Save.png")));
  // The count runs over the effects of the whole output, so one more press with this sound
  // anywhere in it changes the total.
  long clicks = 0;
  for (const auto& e : effects) clicks += e.find("\"0. other button.mp3\"") != std::string::npos;
  EXPECT_EQ(clicks, 3);  // the ring icon, the gear, the share button

  // The screenshots need only load as images; their contents are not compared.
  for (const char* name : {"10-studio-welcome.png", "10-studio-background.png",
                           "10-studio-ring.png", "10-studio-both-hands.png",
                           "10-studio-panel.png", "11-selection.png"}) {
    engine::Image image;
    EXPECT_TRUE(image.initWithImageFile(shots.file(name))) << name;
  }
}

}  // namespace
