// The host's tour leg of the injured hand, played after the launch leg.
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
#include "support/temp_dir.h"
#include "support/tour_legs.h"

namespace {

using testing::Contains;

// Runs the host's whole injury leg into temporary folders and judges it by its printed log, its
// exit status and the pictures it leaves. events() picks the log lines of one kind and keeps the
// text after the kind word, and count() tallies exact matches among them. The fixture throws away
// the engine's singletons before and after, so the leg starts on fresh services.
std::vector<std::string> events(const std::string& output, const std::string& kind) {
  std::vector<std::string> out;
  // For kind "scene" the line "[t=1.5] scene Hand_Injured" yields "Hand_Injured". The kind goes
  // into the pattern as it is, so it must hold no regex characters.
  std::regex line("^\\[t=[0-9.]+\\] " + kind + " (.*)$");
  std::istringstream in(output);
  for (std::string text; std::getline(in, text);) {
    std::smatch m;
    if (std::regex_match(text, m, line)) out.push_back(m[1]);
  }
  return out;
}

long count(const std::vector<std::string>& lines, const std::string& line) {
  long n = 0;
  for (const auto& l : lines) n += l == line;
  return n;
}

class InjuryLegTest : public testing::Test {
 protected:
  InjuryLegTest() {
    engine::FileUtils::destroyInstance();
    engine::AudioEngine::destroyInstance();
    engine::TextureCache::destroyInstance();
  }
  // The globals outlive the test, so the values from before the leg are put back for whatever runs
  // next in this process.
  ~InjuryLegTest() override {
    LanguageID = saved.languageId;
    isIphone5 = saved.iphone5;
    I5_Width = saved.width;
    I5_Height = saved.height;
    engine::SettingsStore::destroyInstance();
    engine::AudioEngine::destroyInstance();
    engine::TextureCache::destroyInstance();
    engine::FileUtils::destroyInstance();
  }
  // These initializers copy the globals while the fixture is being constructed, before the leg can
  // change them.
  struct {
    int languageId = LanguageID;
    bool iphone5 = isIphone5;
    int width = I5_Width;
    int height = I5_Height;
  } saved;
  testsupport::TempDir writable;
  testsupport::TempDir shots;
};

TEST_F(InjuryLegTest, PlaysTheInjuredHandAndComesBackToTheSelection) {
  host::Options options;
  options.writablePath = writable.path();
  options.shotsDir = shots.path();
  // Starts at a failing value, so a status that is not filled in cannot pass for success.
  int status = -1;
  const std::string output = testsupport::playLeg(options, "injury", status);
  EXPECT_EQ(status, 0) << output;
  EXPECT_THAT(output, testing::Not(testing::HasSubstr("] error ")));

  std::vector<std::string> scenes = events(output, "scene");
  // An assertion, since the next line indexes the fourth entry and a shorter list would be read
  // out of bounds.
  ASSERT_GE(scenes.size(), 5u) << output;
  EXPECT_EQ(scenes[3], "Hand_Injured");
  EXPECT_EQ(scenes.back(), "Level_screen");

  std::vector<std::string> effects = events(output, "effect");
  EXPECT_THAT(effects, Contains(testing::HasSubstr("play \"I THINK I HAVE A FRACTURE .mp3\"")));
  long joints = 0;
  // Searched as a part of the line, because an effect event carries more text than the file name.
  for (const auto& e : effects) joints += e.find("play \"bone joint.mp3\"") != std::string::npos;
  EXPECT_EQ(joints, 5);
  EXPECT_EQ(count(events(output, "java"), "QebActivity.showInterstitialAd()"), 1);
  // Every treatment finished, and the celebration once: its own "particle.mp3" at the
  // touch-up and the phase burst's, 0.7 s later.
  for (const char* line : {"thorn put.mp3", "bandage.mp3", "insect kill.mp3"}) {
    long n = 0;
    for (const auto& e : effects) n += e.find("play \"" + std::string(line) + "\"") != std::string::npos;
    // One sound per success: five germs killed, four thorns pulled and three bandages placed.
    EXPECT_EQ(n, std::string(line) == "insect kill.mp3" ? 5 : std::string(line) == "thorn put.mp3" ? 4 : 3) << line;
  }
  EXPECT_THAT(effects, Contains(testing::HasSubstr("play \"AHH THEY ARE ALL GONE NOW .mp3\"")));
  long celebrations = 0;
  for (const auto& e : effects) celebrations += e.find("play \"particle.mp3\"") != std::string::npos;
  EXPECT_EQ(celebrations, 2);

  for (const char* name :
       {"injury-01-scene.png", "injury-02-lens.png", "injury-03-popup.png", "injury-04-bone-set.png",
        "injury-05-checklist.png", "injury-06-arrows.png", "injury-07-bandage-popup.png",
        "injury-08-bandaged.png", "injury-09-iced.png", "injury-10-germs.png",
        "injury-11-celebration.png", "injury-99-selection.png"}) {
    engine::Image image;
    EXPECT_TRUE(image.initWithImageFile(shots.file(name))) << name;
  }
}

}  // namespace
