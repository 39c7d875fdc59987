// The host's tour plays the manicure from the selection to its finale and back.
#include <gmock/gmock.h>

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
using testing::HasSubstr;
using testsupport::hostEvents;

// Runs one leg of the host's tour as a whole and judges it from outside, by the exit status, the
// printed events and the saved pictures. The output is split by event kind, and each expected
// sound is looked up by how its line begins: the quoted name must match in full, while whatever
// follows it is ignored. Sounds are checked for presence, not order.
bool played(const std::vector<std::string>& effects, const std::string& file) {
  for (const std::string& e : effects)
    if (e.rfind("play \"" + file + "\"", 0) == 0) return true;
  return false;
}

// The launch globals are copied when the fixture is built and put back when it goes, so a leg that
// changes them does not affect later tests. The engine singletons are destroyed in the
// destructor's body, which runs before the temporary directories are destroyed as members.
class ManiCureTourLeg : public testing::Test {
 protected:
  ~ManiCureTourLeg() override {
    isIphone5 = saved.iphone5;
    I5_Width = saved.width;
    I5_Height = saved.height;
    engine::SettingsStore::destroyInstance();
    engine::AudioEngine::destroyInstance();
    engine::TextureCache::destroyInstance();
    engine::FileUtils::destroyInstance();
  }
  struct {
    bool iphone5 = isIphone5;
    int width = I5_Width;
    int height = I5_Height;
  } saved;
  testsupport::TempDir writable;
  testsupport::TempDir shots;
};

TEST_F(ManiCureTourLeg, PlaysTheVisitToItsFinaleAndComesBack) {
  host::Options options;
  options.writablePath = writable.path();
  options.shotsDir = shots.path();
  // Starts at a failing value, so 0 has to come from the run itself.
  int status = -1;
  const std::string output = testsupport::playLeg(options, "manicure", status);
  EXPECT_EQ(status, 0) << output;
  EXPECT_THAT(output, testing::Not(HasSubstr("] error ")));

  std::vector<std::string> scenes = hostEvents(output, "scene");
  // Fatal, because size() - 2 below is unsigned and would wrap around with fewer than two scenes.
  ASSERT_GE(scenes.size(), 2u);
  EXPECT_EQ(scenes[scenes.size() - 2], "ManiCure");
  EXPECT_EQ(scenes.back(), "Level_screen");
  const std::vector<std::string> effects = hostEvents(output, "effect");
  for (const char* step : {"ManiCure_water_in_bowl.mp3", "ManiCure_dryer.mp3",
                           "ManiCure_cotton_bud.mp3", "ManiCure_nail_filer.mp3",
                           "ManiCure_cream_apply.mp3", "ManiCure_Nail_Cutter.mp3", "particle.mp3",
                           "wow, her hands looks nice, thank you so much for your help.mp3"})
    EXPECT_TRUE(played(effects, step)) << step;
  EXPECT_THAT(hostEvents(output, "java"), Contains("QebActivity.showInterstitialAd()"));

  for (const char* name : {"06-manicure.png", "06a-manicure-water.png", "06b-manicure-wet.png",
                           "06c-manicure-dry.png", "06d-manicure-remover.png",
                           "06e-manicure-filer.png", "06f-manicure-cream.png",
                           "06g-manicure-cutter.png", "06h-manicure-finale.png",
                           "07-selection.png"}) {
    // A fresh image for each name; loading proves the shot was written and can be decoded, with no
    // comparison of its contents.
    engine::Image image;
    EXPECT_TRUE(image.initWithImageFile(shots.file(name))) << name;
  }
}

}  // namespace
