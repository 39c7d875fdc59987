// The tour's hand-spa leg: the launch, then the hand spa played to its celebration and back to
// the selection, with a screenshot after each phase.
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
using testing::ElementsAre;

// The whole line has to match, so "[t=1.50] scene Level_screen" asked for as "scene" yields
// "Level_screen", and lines of any other form are passed over. The kind goes into the pattern
// unescaped, so it must be plain text.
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

class SpaTour : public testing::Test {
 protected:
  // This body runs before the members are destroyed, so the services are gone before the two
  // temporary folders are, and saved can still be read.
  ~SpaTour() override {
    isIphone5 = saved.iphone5;
    I5_Width = saved.width;
    I5_Height = saved.height;
    engine::SettingsStore::destroyInstance();
    engine::AudioEngine::destroyInstance();
    engine::TextureCache::destroyInstance();
    engine::FileUtils::destroyInstance();
  }
  // The initialisers read the globals while the fixture is being built, before the leg can change
  // them.
  struct {
    bool iphone5 = isIphone5;
    int width = I5_Width;
    int height = I5_Height;
  } saved;
  testsupport::TempDir writable;
  testsupport::TempDir shots;
};

TEST_F(SpaTour, PlaysTheHandSpaToItsCelebrationAndBack) {
  host::Options options;
  options.writablePath = writable.path();
  options.shotsDir = shots.path();
  // Starting at -1 makes the run count as failed unless playLeg reports 0.
  int status = -1;
  const std::string output = testsupport::playLeg(options, "spa", status);
  EXPECT_EQ(status, 0) << output;
  EXPECT_THAT(output, testing::Not(testing::HasSubstr("] error ")));
  EXPECT_THAT(events(output, "scene"),
              ElementsAre("SplashScreen", "Main_Screen", "Level_screen", "SpaView2", "Level_screen"));
  const auto effects = events(output, "effect");
  // The closing quote belongs to the prefix, so the full file name must match, while whatever
  // follows it in the event is ignored.
  auto played = [&](const std::string& file) {
    for (const auto& e : effects)
      if (e.rfind("play \"" + file + "\"", 0) == 0) return true;
    return false;
  };
  // Each phase's finish, then the celebration's burst sound and closing voice.
  for (const char* file : {"Apply some soap.mp3", "Wash it.mp3", "Shower.mp3", "Wipe it nicely.mp3",
                           "spray.mp3", "particle.mp3",
                           "Great mu hands look so perfect,Thank you for your help.mp3"})
    EXPECT_TRUE(played(file)) << file;
  EXPECT_THAT(events(output, "java"), Contains("QebActivity.showInterstitialAd()"));

  const std::string leg = testsupport::tourLeg("spa");
  std::istringstream in(leg);
  int shotCount = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("shot ", 0) != 0) continue;
    engine::Image image;
    // Cutting the five characters of "shot " leaves the picture's name; loading it shows that the
    // file was written and decodes.
    EXPECT_TRUE(image.initWithImageFile(shots.file(line.substr(5)))) << line;
    ++shotCount;
  }
  // Without this floor a script with no shot lines would pass, as the loop would have checked
  // nothing.
  EXPECT_GE(shotCount, 7);
}

}  // namespace
