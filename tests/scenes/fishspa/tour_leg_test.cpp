// The tour's fish-spa leg played in the host.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
using testing::Not;
using testsupport::hostEvents;

// Counts the lines that begin with the prefix: rfind with position 0 can match only at the start,
// and the comparison adds 1 or 0. An empty prefix would count every line. Passing the closing
// quote of a file name pins the whole name while ignoring what the line says after it.
long countPrefix(const std::vector<std::string>& lines, const std::string& prefix) {
  long n = 0;
  for (const auto& l : lines) n += l.rfind(prefix, 0) == 0;
  return n;
}

// The leg runs inside the test process, so it shares the globals and engine singletons with other
// tests. The fixture drops the singletons on both sides and puts the globals back.
class FishSpaLegTest : public testing::Test {
 protected:
  FishSpaLegTest() {
    engine::FileUtils::destroyInstance();
    engine::AudioEngine::destroyInstance();
    engine::TextureCache::destroyInstance();
  }
  // The destructor body runs before the members are destroyed, so the singletons go while the
  // temporary directories still exist.
  ~FishSpaLegTest() override {
    LanguageID = saved.languageId;
    isIphone5 = saved.iphone5;
    I5_Width = saved.width;
    I5_Height = saved.height;
    engine::SettingsStore::destroyInstance();
    engine::AudioEngine::destroyInstance();
    engine::TextureCache::destroyInstance();
    engine::FileUtils::destroyInstance();
  }
  // The initialisers copy the globals while the fixture is constructed, which is before the leg
  // can change them.
  struct {
    int languageId = LanguageID;
    bool iphone5 = isIphone5;
    int width = I5_Width;
    int height = I5_Height;
  } saved;
  testsupport::TempDir writable;
  testsupport::TempDir shots;
};

TEST_F(FishSpaLegTest, PlaysTheWholeFishSpaToItsCelebrationAndBackToTheSelection) {
  host::Options options;
  options.writablePath = writable.path();
  options.shotsDir = shots.path();
  // Starts at a failing value, so the check for 0 passes only once playLeg has set it.
  int status = -1;
  const std::string output = testsupport::playLeg(options, "fishspa", status);
  EXPECT_EQ(status, 0) << output;
  EXPECT_THAT(output, Not(HasSubstr("] error ")));

  std::vector<std::string> scenes = hostEvents(output, "scene");
  // An ASSERT, because the index 3 and back() below need the entries to be there.
  ASSERT_GE(scenes.size(), 5u) << output;
  EXPECT_EQ(scenes[3], "hand_fish");
  EXPECT_EQ(scenes.back(), "Level_screen");
  EXPECT_THAT(hostEvents(output, "java"), Contains("QebActivity.showInterstitialAd()"));

  // The counts are exact, so a sound played twice fails just as a missing one does.
  std::vector<std::string> effects = hostEvents(output, "effect");
  EXPECT_EQ(countPrefix(effects, "play \"handFish_fish eating.mp3\""), 4) << output;
  EXPECT_EQ(countPrefix(effects, "play \"handFish_water bubble.mp3\""), 1);
  EXPECT_EQ(countPrefix(effects, "play \"handFish_round  bowl.mp3\""), 4);
  EXPECT_EQ(countPrefix(effects, "play \"handFish_spa use.mp3\""), 5);
  EXPECT_EQ(countPrefix(effects, "play \"BOTTLE CLOSE.mp3\""), 1);
  EXPECT_EQ(countPrefix(effects, "play \"handFish_KINDLY WIPE OFF .mp3\""), 1);
  // The celebration, once.
  EXPECT_EQ(countPrefix(effects, "play \"particle.mp3\""), 1);

  for (const char* name :
       {"04-fish-spa.png", "04a-fish-cycle.png", "04b-fish-bubbles.png", "04c-fish-checklist.png",
        "04d-cream-board.png", "04e-cream-stirring.png", "04f-cream-rubbing.png",
        "04g-tissue-wiping.png", "04h-celebration.png", "05-selection.png"}) {
    // Loading the picture proves that the file was written and can be decoded, not just that its
    // name exists.
    engine::Image image;
    EXPECT_TRUE(image.initWithImageFile(shots.file(name))) << name;
  }
}

}  // namespace
