/*
 * Checks what a launch leaves behind and how the splash screen hands over to the title screen. The
 * tests drive the application through the fixture's simulated world, seeding the settings store
 * before the launch where stored values matter. The results are then read back from the store, the
 * globals, the director and the audio engine. Time is moved by world.advance and world.frames, so
 * a hand-over can be pinned to a single frame.
 */
#include "app/GameApplication.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <climits>

#include "app/Main_Screen.h"
#include "app/SplashScreen.h"
#include "app_fixture.h"
#include "engine/gl_view.h"
#include "engine/label.h"

namespace {

using appsupport::AppTest;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class GameApplicationTest : public AppTest {};

TEST_F(GameApplicationTest, StartHookLogsAndMakesTheApplication) {
  engine_app_init(nullptr);
  EXPECT_NE(dynamic_cast<GameApplication*>(engine::Application::getInstance()), nullptr);
  // The count is asserted before logs[0] is read, so an empty log ends the test instead of reading
  // past the end.
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].level, engine::LogLevel::kDebug);
  EXPECT_EQ(logs[0].tag, "main");
  // Nothing runs before the GL surface exists.
  EXPECT_EQ(director()->getRunningScene(), nullptr);
}

TEST_F(GameApplicationTest, LaunchOnAnEmptyStoreWritesTheLaunchKeys) {
  launch();
  EXPECT_EQ(LanguageID, 13);
  EXPECT_EQ(store()->getIntegerForKey("SpineIndex"), 1);
  EXPECT_EQ(store()->getIntegerForKey("SpineResetData"), 1000);
  // The fallback is the opposite of the wanted value, so a key that was never written reads as
  // true and fails.
  EXPECT_FALSE(store()->getBoolForKey("IsAppOpenFirsTime_Spine", true));
  EXPECT_FLOAT_EQ(store()->getFloatForKey("AdScaleRatio"), 1.0f);
  EXPECT_FLOAT_EQ(store()->getFloatForKey("Scale_Ratio"), 1.0f);
  EXPECT_FALSE(store()->getBoolForKey("Ad_Gravity_Bottom", true));
  // 0 is below 1000: the flag reset did not run, so no flag key was written.
  for (const auto& e : store()->entries()) {
    EXPECT_NE(e.key.rfind("SpineDataFlag_", 0), 0u) << e.key;
  }
  // Written through to the file.
  engine::SettingsStore::destroyInstance();
  // Destroying the instance drops the values in memory, so this read has to come from the file.
  EXPECT_EQ(store()->getIntegerForKey("SpineResetData"), 1000);
  EXPECT_FLOAT_EQ(store()->getFloatForKey("Scale_Ratio"), 1.0f);
}

// The seeds are what one registered atlas leaves: name slot 1000 filled, counter at 1001, next
// index 2. The reset walks up to the stored counter inclusive, so it visits 1000, clears the flag
// of Hand_L.atlas, then visits 1001. Afterwards both counters are back at their first values, 1000
// and 1.
TEST_F(GameApplicationTest, LaunchAfterAProcessThatRegisteredOneAtlas) {
  store()->setIntegerForKey("SpineResetData", 1001);
  store()->setStringForKey("1000", "Hand_L.atlas");
  store()->setBoolForKey("SpineDataFlag_Hand_L.atlas", true);
  store()->setIntegerForKey("SpineDataIndexNumber_Hand_L.atlas", 1);
  store()->setIntegerForKey("SpineIndex", 2);
  launch();
  EXPECT_FALSE(store()->getBoolForKey("SpineDataFlag_Hand_L.atlas", true));
  // k = 1001 has no name: the bare prefix is the key then.
  ASSERT_THAT(store()->entries(), Contains(engine::SettingsStore::Entry{"SpineDataFlag_", "bool", "false"}));
  EXPECT_EQ(store()->getIntegerForKey("SpineResetData"), 1000);
  EXPECT_EQ(store()->getIntegerForKey("SpineIndex"), 1);
  // The names themselves stay.
  EXPECT_EQ(store()->getStringForKey("1000"), "Hand_L.atlas");
}

// A damaged or hostile store: the walk covers only the names a launch can have written,
// one per cache slot, 1000 to 1199.
class FlagResetBound : public GameApplicationTest, public testing::WithParamInterface<int> {};

// A stored counter of 1198 clears the names at 1000 and 1198 and leaves 1199 and 1200; 1200 or
// INT_MAX clears 1199 as well but still not 1200. The fallback true makes an untouched flag count
// as not cleared.
TEST_P(FlagResetBound, StopsAtTheLastCacheSlot) {
  const int stored = GetParam();
  for (int k : {1000, 1198, 1199, 1200})
    store()->setStringForKey(std::to_string(k), "atlas" + std::to_string(k));
  store()->setIntegerForKey("SpineResetData", stored);
  launch();
  for (int k : {1000, 1198, 1199, 1200}) {
    const bool cleared = !store()->getBoolForKey("SpineDataFlag_atlas" + std::to_string(k), true);
    EXPECT_EQ(cleared, k <= std::min(stored, 1199)) << k;
  }
  EXPECT_EQ(store()->getIntegerForKey("SpineResetData"), 1000);
  EXPECT_NE(director()->getRunningScene(), nullptr);
}

// INT_MAX is the extreme: a loop with k <= stored and no cap could not end normally, since no int
// exceeds it.
INSTANTIATE_TEST_SUITE_P(Stored, FlagResetBound, testing::Values(1000, 1198, 1199, 1200, INT_MAX));

// setLocal and setId say whether a key is written at all, so a missing key can be told from a
// stored false or 0.
struct LanguageCase {
  const char* name;
  bool setLocal;
  bool local;
  bool setId;
  int id;
  int expected;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LanguageCase; failures then show the case name instead of raw bytes.
void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.name; }

class LanguageRule : public GameApplicationTest, public testing::WithParamInterface<LanguageCase> {};

// With the flag off, a stored 26 is ignored and 13 stays. With it on, the id is taken as stored:
// 999 comes through unchanged, and a missing id gives 0, not 13.
TEST_P(LanguageRule, ChoosesTheStoredIdOnlyWhenTheLocalFlagIsSet) {
  const LanguageCase& c = GetParam();
  if (c.setLocal) store()->setBoolForKey("IsLocalAppLanguage", c.local);
  if (c.setId) store()->setIntegerForKey("MyMultiLanguageID", c.id);
  launch();
  EXPECT_EQ(LanguageID, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageRule,
    testing::Values(LanguageCase{"Unset", false, false, false, 0, 13},
                    LanguageCase{"NotLocal", true, false, true, 26, 13},
                    LanguageCase{"Local", true, true, true, 26, 26},
                    LanguageCase{"LocalOutOfAnyTable", true, true, true, 999, 999},
                    LanguageCase{"LocalWithoutId", true, true, false, 0, 0}),
    [](const testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

// Width and height are scaled apart: 1280 / 768 is about 1.67 and 800 / 1024 is about 0.78, so the
// 768 by 1024 design fills the window and is stretched.
TEST_F(GameApplicationTest, LaunchSetsGlobalsFrameRateAndDesignResolution) {
  // A landscape window of another size: the launch decides nothing by it.
  world.view()->setFrameSize(1280, 800);
  launch();
  EXPECT_TRUE(isIphone5);
  EXPECT_EQ(I5_Width, 44);
  EXPECT_EQ(I5_Height, 44);
  EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 60);
  EXPECT_FALSE(director()->isDisplayStats());
  EXPECT_FLOAT_EQ(director()->getWinSize().width, 768);
  EXPECT_FLOAT_EQ(director()->getWinSize().height, 1024);
  EXPECT_FLOAT_EQ(world.view()->getScaleX(), 1280.0f / 768);
  EXPECT_FLOAT_EQ(world.view()->getScaleY(), 800.0f / 1024);
  // The view the director had is the one used.
  EXPECT_EQ(director()->getOpenGLView(), world.view());
}

TEST_F(GameApplicationTest, LaunchMakesItsOwnViewWhenTheDirectorHasNone) {
  director()->setOpenGLView(nullptr);
  launch();
  ASSERT_NE(director()->getOpenGLView(), nullptr);
  // The name tells that launch itself made this view.
  EXPECT_EQ(director()->getOpenGLView()->getViewName(), "AndroidSampleProject");
  EXPECT_NE(runningLayer<SplashScreen>(), nullptr);
}

// Every attribute is first set to a value launch must not leave, so a field it forgot would show
// as 1, or as 4 for multisampling.
TEST_F(GameApplicationTest, AsksForTheGLContextAttributes) {
  engine::GLView::setGLContextAttrs(engine::GLContextAttrs{1, 1, 1, 1, 1, 1, 4});
  launch();
  engine::GLContextAttrs a = engine::GLView::getGLContextAttrs();
  EXPECT_EQ(a.redBits, 8);
  EXPECT_EQ(a.greenBits, 8);
  EXPECT_EQ(a.blueBits, 8);
  EXPECT_EQ(a.alphaBits, 8);
  EXPECT_EQ(a.depthBits, 24);
  EXPECT_EQ(a.stencilBits, 8);
  EXPECT_EQ(a.multisamplingCount, 0);
}

TEST_F(GameApplicationTest, LanguageDictionaryIsKeptForTheProcess) {
  writeResource("MultiLanguage.plist",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
            "<key>Play</key><string>Jouer</string></dict></plist>\n");
  launch();
  ASSERT_NE(towerPositions, nullptr);
  ASSERT_EQ(towerPositions->count("Play"), 1u);
  EXPECT_EQ(towerPositions->at("Play").asString(), "Jouer");
}

// A missing file gives an empty dictionary, not a null pointer. The null check is an ASSERT
// because the line after it dereferences the pointer.
TEST_F(GameApplicationTest, MissingLanguageDictionaryLeavesAnEmptyOne) {
  launch();
  ASSERT_NE(towerPositions, nullptr);
  EXPECT_TRUE(towerPositions->empty());
}

struct SwitchCase {
  const char* name;
  int music;
  int effects;
};

void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

class BackgroundAndForeground : public GameApplicationTest,
                                public testing::WithParamInterface<SwitchCase> {};

// Going to the background sets both volumes to 0, so coming back has to consult the switches: with
// EffectsOff the music returns to 1.0 and the effects stay at 0. The looping effect resumes in
// either case; the switch decides its volume, not its state.
TEST_P(BackgroundAndForeground, RestoresOnlyTheVolumesWhoseSwitchIsOn) {
  launch();
  ::music = GetParam().music;
  ::effects = GetParam().effects;
  audio()->playBackgroundMusic("MUSIC.mp3", true);
  unsigned id = audio()->playEffect("long.mp3", true);
  auto* app = engine::Application::getInstance();

  app->applicationDidEnterBackground();
  EXPECT_TRUE(director()->isPaused());
  EXPECT_EQ(audio()->getEffect(id)->state, engine::EffectInfo::State::kPaused);
  EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), 0);
  EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 0);
  // Silenced, not stopped.
  EXPECT_TRUE(audio()->isBackgroundMusicPlaying());

  app->applicationWillEnterForeground();
  EXPECT_FALSE(director()->isPaused());
  EXPECT_EQ(audio()->getEffect(id)->state, engine::EffectInfo::State::kPlaying);
  EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), GetParam().music == 1 ? 1.0f : 0.0f);
  EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), GetParam().effects == 1 ? 1.0f : 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Switches, BackgroundAndForeground,
                         testing::Values(SwitchCase{"BothOn", 1, 1}, SwitchCase{"MusicOff", 0, 1},
                                         SwitchCase{"EffectsOff", 1, 0},
                                         SwitchCase{"BothOff", 0, 0}),
                         [](const testing::TestParamInfo<SwitchCase>& info) {
                           return std::string(info.param.name);
                         });

// The 2 s in the background exceed the splash's 1 s, so the splash would be gone if game time had
// run. After the return, 1.1 s are enough for the hand-over.
TEST_F(GameApplicationTest, BackgroundStopsGameTime) {
  launch();
  engine_app_init(nullptr);  // a fresh application does not disturb the running scene
  auto* app = engine::Application::getInstance();
  app->applicationDidEnterBackground();
  world.advance(2.0);
  EXPECT_NE(runningLayer<SplashScreen>(), nullptr);
  app->applicationWillEnterForeground();
  world.advance(1.1);
  EXPECT_NE(runningLayer<Main_Screen>(), nullptr);
}

class SplashScreenTest : public GameApplicationTest {};

TEST_F(SplashScreenTest, ShowsThePictureAndAHiddenLabel) {
  launch();
  auto* splash = runningLayer<SplashScreen>();
  ASSERT_NE(splash, nullptr);
  EXPECT_THAT(world.traces("scene"), ElementsAre("SplashScreen"));
  EXPECT_THAT(javaCalls(), ElementsAre("AppActivity.hideMore()"));
  engine::Sprite* splashPicture = splash->getSplashPicture();
  EXPECT_EQ(picture(splashPicture), "Splash.png");
  EXPECT_EQ(splashPicture->getPosition(), engine::Vec2(384, 512));
  EXPECT_FLOAT_EQ(splashPicture->getScaleX(), 1);
  EXPECT_FLOAT_EQ(splashPicture->getScaleY(), 1);
  engine::Label* label = splash->getLoadingLabel();
  EXPECT_EQ(label->getString(), "Loading...");
  EXPECT_EQ(label->getOpacity(), 0);
  EXPECT_EQ(label->getColor(), engine::Color3B::BLACK);
  EXPECT_EQ(label->getPosition(), engine::Vec2(384, 150));
  EXPECT_EQ(splash->getChildrenCount(), 2u);
}

// One frame short of a second the splash still runs, and the next frame replaces it. A scene stack
// of size 1 shows that the title took the splash's place and was not pushed on top.
TEST_F(SplashScreenTest, HandsOverToTheTitleScreenAfterOneSecondWithoutTransition) {
  launch();
  world.advance(1.0 - kFrame);
  EXPECT_NE(runningLayer<SplashScreen>(), nullptr);
  world.frames(1);
  EXPECT_NE(runningLayer<Main_Screen>(), nullptr);
  EXPECT_EQ(dynamic_cast<engine::TransitionScene*>(director()->getRunningScene()), nullptr);
  EXPECT_THAT(world.traces("scene"), ElementsAre("SplashScreen", "Main_Screen"));
  EXPECT_EQ(director()->getScenes().size(), 1u);
}

// With the flag unset the call must neither hurry nor delay the hand-over, which still falls on
// the frame at 1 s.
TEST_F(SplashScreenTest, CheckOBBDoesNothingUntilTheFlagIsSet) {
  launch();
  runningLayer<SplashScreen>()->CheckOBB();
  world.advance(1.0 - kFrame);
  EXPECT_NE(runningLayer<SplashScreen>(), nullptr);
  world.frames(1);
  EXPECT_NE(runningLayer<Main_Screen>(), nullptr);
}

// The call comes at 0.2 s, so the hand-over falls at 0.7 s and not at the 1 s first planned. The
// call also clears the flag, so a second call would find it unset.
TEST_F(SplashScreenTest, CheckOBBWithTheFlagHandsOverHalfASecondLater) {
  launch();
  world.advance(0.2);
  store()->setBoolForKey("isObbLoaded", true);
  runningLayer<SplashScreen>()->CheckOBB();
  EXPECT_FALSE(store()->getBoolForKey("isObbLoaded", true));
  // The pending hand-over restarts with the shorter delay.
  world.advance(0.5 - kFrame);
  EXPECT_NE(runningLayer<SplashScreen>(), nullptr);
  world.frames(1);
  EXPECT_NE(runningLayer<Main_Screen>(), nullptr);
}

}  // namespace
