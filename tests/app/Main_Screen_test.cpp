/*
 * Plays the title screen in a simulated world: a test launches the game, enters the scene, moves
 * the clock by hand and reads node positions, recorded sounds, recorded Java calls and the global
 * switches. The fixture's helpers give the starting point, either the first moment of the entrance
 * or three seconds later. Delays are checked from both sides: the clock stops just short of a
 * deadline, then steps two frames on. The frame that touchDown() spends counts towards such
 * deadlines, so the number of taps is part of a test's arithmetic.
 */
#include "app/Main_Screen.h"

#include <gmock/gmock.h>

#include "app/Level_screen.h"
#include "app_fixture.h"
#include "engine/event_listener.h"
#include "engine/image.h"
#include "bridge/MoreAppBTNCommon.h"
#include "engine/label.h"
#include "engine/particle_system.h"
#include "engine/skeleton_animation.h"
#include "toolkit/ParticleSetup.h"

namespace {

using appsupport::AppTest;
using testing::ElementsAre;

class MainScreenTest : public AppTest {
 protected:
  // The title screen as the splash leaves it, with a hand that can be tapped.
  Main_Screen* enterTitle() {
    installHand();
    launch();
    // Drops what launch() recorded, so the exact lists and counts in the tests begin with the
    // scene's own entrance.
    world.clearTraces();
    enter(Main_Screen::scene());
    return runningLayer<Main_Screen>();
  }
  // Entrance over: the title, the play button and the switches are at rest.
  Main_Screen* enterTitleAtRest() {
    Main_Screen* title = enterTitle();
    // Longer than the last entrance step checked in EntranceTimeline, at 2.7 s. The entrance voice
    // has played once by then, so later counts of that sound start from one.
    world.advance(3.0);
    return title;
  }
  // Presses the middle of the node; its bounding box is in the parent's coordinates, hence the
  // conversion through the parent. One frame runs before the release, which lands at the origin
  // and not on the node, so reactions must not depend on where the finger lifts.
  void touchDown(engine::Node* node) {
    engine::Rect box = node->getBoundingBox();
    world.touchDown(0, node->getParent()->convertToWorldSpace({box.getMidX(), box.getMidY()}));
    world.frames(1);
    world.touchUp(0, {0, 0});
  }
};

// The clock is a running sum over the whole test: the voice at 0.5 s, the Java calls at 1.0 s,
// then the resting places at 1.7, 1.8 and 2.7 s. Changing one advance() shifts every later check.
TEST_F(MainScreenTest, EntranceTimeline) {
  Main_Screen* title = enterTitle();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(audio()->getCurrentMusic(), "MUSIC.mp3");
  EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
  // ElementsAre compares the full list in order, so a missing, extra or swapped call fails.
  EXPECT_THAT(javaCalls(), ElementsAre("AppActivity.hideMore()", "AppActivity.mainScreenFalse()",
                                       "AppActivity.mainScreenFalse()", "AppActivity.hideMore()"));
  EXPECT_FLOAT_EQ(title->getScaleY(), 0.8f);
  EXPECT_FLOAT_EQ(title->getBackground()->getScaleY(), 1.3f);
  EXPECT_EQ(title->getTitle()->getPosition(), engine::Vec2(380, 1300));
  EXPECT_EQ(title->getPlayButton()->getPosition(), engine::Vec2(423, 92));
  EXPECT_FLOAT_EQ(title->getPlayButton()->getScale(), 0);
  // The switches start far below the screen, here at 977 - 1500 = -523, and later rest at 977 + 88
  // = 1065, a rise of 1588.
  EXPECT_FLOAT_EQ(title->getMusicButton()->getPositionY(), 977 - 1500);
  EXPECT_FLOAT_EQ(title->getEffectsButton()->getPositionY(), 846 - 1500);
  EXPECT_EQ(title->getHand()->getPosition(), engine::Vec2(300, -10 - 2.7f * 44));

  world.advance(0.5 - kFrame);
  EXPECT_EQ(effectCount("quenlobarth.mp3"), 0);
  world.advance(2 * kFrame);
  EXPECT_EQ(effectCount("quenlobarth.mp3"), 1);

  // The clock stands one frame past 0.5 s, so taking off two frames stops one frame short of 1.0
  // s.
  world.advance(0.5 - 2 * kFrame);
  EXPECT_EQ(javaCount("AppActivity.showMore()"), 0);
  world.advance(2 * kFrame);
  EXPECT_EQ(javaCount("AppActivity.mainScreenTrue()"), 1);
  EXPECT_EQ(javaCount("AppActivity.showMore()"), 1);

  world.advance(0.7 - kFrame);  // 1.7 s: the play button has grown
  EXPECT_EQ(title->getPlayButton()->getPosition(), engine::Vec2(640, 476));
  EXPECT_FLOAT_EQ(title->getPlayButton()->getScale(), 1);
  world.advance(0.1);  // 1.8 s: the switches have risen
  EXPECT_FLOAT_EQ(title->getMusicButton()->getPositionY(), 977 + 88);
  EXPECT_FLOAT_EQ(title->getEffectsButton()->getPositionY(), 846 + 110);
  world.advance(0.9);  // 2.7 s: the title has dropped and jumped
  EXPECT_EQ(title->getTitle()->getPosition(), engine::Vec2(490, 784));
  // The share button never comes up.
  EXPECT_FLOAT_EQ(title->getShareButton()->getPositionY(), 1007 - 1500);
  // The local position alone does not show what is visible; a point 64 units up the button, taken
  // to world coordinates, still lies below the bottom edge.
  EXPECT_LT(title->getShareButton()->convertToWorldSpace({0, 64}).y, 0);
}

// Local z order decides drawing among siblings, higher numbers later: 20 for the privacy label,
// 100, 1000, and 1000000 for the snow.
TEST_F(MainScreenTest, SnowAndLayers) {
  Main_Screen* title = enterTitle();
  EXPECT_EQ(title->getSnow()->getPosition(), engine::Vec2(384, 1024));
  EXPECT_EQ(title->getSnow()->getLocalZOrder(), 1000000);
  EXPECT_EQ(title->getParticleLayer()->getLocalZOrder(), 1000);
  EXPECT_EQ(title->getMoreAppLayer()->getLocalZOrder(), 100);
  EXPECT_EQ(title->getMoreAppLayer()->MoreAppBTN->getPosition(), engine::Vec2(768 - 80, -20));
  EXPECT_EQ(title->getPrivacyLabel()->getString(), "Privacy Policy");
  EXPECT_EQ(title->getPrivacyLabel()->getLocalZOrder(), 20);
  EXPECT_TRUE(inputOn());
}

// One starting state of the two global switches with the pictures it should give. The ints serve
// twice: 1 or 0 is the switch value and also the expected volume.
struct SwitchCase {
  const char* name;
  int music;
  int effects;
  const char* musicPicture;
  const char* effectsPicture;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace;
// without it a failure would print the parameter as raw bytes.
void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

class TitleSwitchesAtEntry : public MainScreenTest, public testing::WithParamInterface<SwitchCase> {};

TEST_P(TitleSwitchesAtEntry, ShowAndApplyTheSwitchesOfTheProcess) {
  const SwitchCase& c = GetParam();
  ::music = c.music;
  ::effects = c.effects;
  // The globals are set before the scene is built, and the checks below run with no time advanced,
  // so the entry itself has to apply them.
  Main_Screen* title = enterTitle();
  EXPECT_EQ(picture(title->getMusicButton()), c.musicPicture);
  EXPECT_EQ(picture(title->getEffectsButton()), c.effectsPicture);
  // The music was just started; a switch that is off silences it at once.
  EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
  EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), c.music);
  EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), c.effects);
}

INSTANTIATE_TEST_SUITE_P(
    Switches, TitleSwitchesAtEntry,
    testing::Values(
        SwitchCase{"BothOn", 1, 1, "setting_sound_on.png", "setting_micon.png"},
        SwitchCase{"MusicOff", 0, 1, "setting_sound_off.png", "setting_micon.png"},
        SwitchCase{"EffectsOff", 1, 0, "setting_sound_on.png", "setting_micoff.png"}),
    [](const testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

TEST_F(MainScreenTest, MusicSwitchActsAfterHalfASecondAndBlocksTheOtherSwitch) {
  Main_Screen* title = enterTitleAtRest();
  touchDown(title->getMusicButton());
  EXPECT_EQ(effectCount("Other button.mp3"), 1);
  touchDown(title->getEffectsButton());  // busy: ignored
  EXPECT_EQ(effectCount("Other button.mp3"), 1);
  // The two taps took a frame each, so this ends one frame short of 0.5 s after the first; the
  // next step ends one frame past it.
  world.advance(0.5 - 3 * kFrame);
  EXPECT_EQ(::music, 1);
  world.advance(2 * kFrame);
  EXPECT_EQ(::music, 0);
  EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 0);
  EXPECT_EQ(picture(title->getMusicButton()), "setting_sound_off.png");
  // The tap made while the screen was busy was dropped, not kept for later.
  EXPECT_EQ(::effects, 1);

  world.advance(2 * kFrame);
  touchDown(title->getEffectsButton());
  EXPECT_EQ(effectCount("Other button.mp3"), 2);
  world.advance(0.5);
  EXPECT_EQ(::effects, 0);
  EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), 0);
  EXPECT_EQ(picture(title->getEffectsButton()), "setting_micoff.png");

  // And both back on.
  touchDown(title->getMusicButton());
  // A little over the half second, so that the next tap is not ignored as the early one above was.
  world.advance(0.6);
  touchDown(title->getEffectsButton());
  world.advance(0.6);
  EXPECT_EQ(::music, 1);
  EXPECT_EQ(::effects, 1);
  EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 1);
  EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), 1);
  EXPECT_EQ(picture(title->getMusicButton()), "setting_sound_on.png");
  EXPECT_EQ(picture(title->getEffectsButton()), "setting_micon.png");
}

TEST_F(MainScreenTest, HandLaughsAndKeepsTheScreenBusyForThreeSeconds) {
  Main_Screen* title = enterTitleAtRest();
  tapAt(title, {300, 300});
  EXPECT_EQ(effectCount("UI_Laugh.mp3"), 1);
  // Must come before the name is read: a track with nothing playing gives null.
  ASSERT_NE(title->getHand()->getCurrent(1), nullptr);
  EXPECT_EQ(title->getHand()->getCurrent(1)->animationName, "Tap");
  tapAt(title, {300, 300});
  touchDown(title->getMusicButton());
  EXPECT_EQ(effectCount("UI_Laugh.mp3"), 1);
  EXPECT_EQ(effectCount("Other button.mp3"), 0);
  world.advance(3.0 - 6 * kFrame);
  // Still inside the three seconds, so this tap is dropped; two frames later the same tap works.
  touchDown(title->getMusicButton());
  EXPECT_EQ(effectCount("Other button.mp3"), 0);
  world.advance(2 * kFrame);
  touchDown(title->getMusicButton());
  EXPECT_EQ(effectCount("Other button.mp3"), 1);
}

TEST_F(MainScreenTest, TitleWigglesOnceWithinTwoSeconds) {
  Main_Screen* title = enterTitleAtRest();
  EXPECT_EQ(effectCount("quenlobarth.mp3"), 1);  // the entrance voice
  touchDown(title->getTitle());
  EXPECT_EQ(effectCount("quenlobarth.mp3"), 2);
  EXPECT_EQ(title->getTitleReady(), 0);
  world.advance(0.1);
  EXPECT_LT(title->getTitle()->getRotation(), 0);
  touchDown(title->getTitle());
  EXPECT_EQ(effectCount("quenlobarth.mp3"), 2);
  world.advance(1.0);
  EXPECT_FLOAT_EQ(title->getTitle()->getRotation(), 0);
  // Two taps and 1.1 s have passed, so this stops one frame short of 2.0 s. The title is already
  // upright at 1.1 s, which shows that the lock outlasts the movement.
  world.advance(2.0 - 1.1 - 3 * kFrame);
  EXPECT_EQ(title->getTitleReady(), 0);
  world.advance(2 * kFrame);
  EXPECT_EQ(title->getTitleReady(), 1);
  touchDown(title->getTitle());
  EXPECT_EQ(effectCount("quenlobarth.mp3"), 3);
}

TEST_F(MainScreenTest, ATapInsideHandAndTitleTriggersBoth) {
  Main_Screen* title = enterTitleAtRest();
  // Brings the hand under the middle of the title, so one touch falls in both areas and neither
  // may keep it from the other.
  title->getHand()->setPosition(490, 500);
  touchDown(title->getTitle());
  EXPECT_EQ(effectCount("UI_Laugh.mp3"), 1);
  EXPECT_EQ(effectCount("quenlobarth.mp3"), 2);
}

TEST_F(MainScreenTest, PlayRoundFadesToTheSelectionHalfASecondLater) {
  Main_Screen* title = enterTitleAtRest();
  touchDown(title->getPlayButton());
  // The tap's own sound, then the burst's, which cuts it (a new burst layer's first burst
  // stops every playing effect).
  EXPECT_THAT(effectFiles(), ElementsAre("quenlobarth.mp3", "particle 1.mp3", "particle 1.mp3"));
  EXPECT_FALSE(inputOn());
  EXPECT_EQ(title->getPlayReady(), 0);
  EXPECT_EQ(title->getParticleLayer()->getChildrenCount(), 1u);
  world.advance(0.5 - 3 * kFrame);
  // The title layer is still the first child of the running scene, so no transition has replaced
  // it yet.
  EXPECT_EQ(director()->getRunningScene()->getChildren().front(), title);
  world.advance(2 * kFrame);
  auto* transition = dynamic_cast<engine::TransitionRoundFade*>(director()->getRunningScene());
  ASSERT_NE(transition, nullptr);
  EXPECT_FLOAT_EQ(transition->getDuration(), 0.1f);
  EXPECT_EQ(javaCount("QebActivity.showInterstitialAd()"), 0);
  // Outlasts the 0.1 s transition, after which the selection scene runs by itself and input is on
  // again.
  world.advance(0.2);
  EXPECT_NE(runningLayer<Level_screen>(), nullptr);
  EXPECT_TRUE(inputOn());
}

TEST_F(MainScreenTest, PlayAfterTheJavaPartAskedForAnAdvertFades) {
  Main_Screen* title = enterTitleAtRest();
  // Set before the tap; the same path then makes one advert call and leaves by a different
  // transition.
  isshowFullAdAtLevelScreenFromService = true;
  touchDown(title->getPlayButton());
  world.advance(0.5);
  EXPECT_EQ(javaCount("QebActivity.showInterstitialAd()"), 1);
  // Ruled out on its own, since the cast to TransitionFade below would also accept a derived
  // class.
  EXPECT_EQ(dynamic_cast<engine::TransitionRoundFade*>(director()->getRunningScene()), nullptr);
  auto* fade = dynamic_cast<engine::TransitionFade*>(director()->getRunningScene());
  ASSERT_NE(fade, nullptr);
  EXPECT_FLOAT_EQ(fade->getDuration(), 0.1f);
  world.advance(0.2);
  EXPECT_NE(runningLayer<Level_screen>(), nullptr);
}

TEST_F(MainScreenTest, BackKeyCallsTheJavaPartAfterTheFirstSecond) {
  Main_Screen* title = enterTitle();
  world.advance(1.0 - 3 * kFrame);
  world.pressBack();
  EXPECT_EQ(javaCount("AppActivity.getInstance()"), 0);
  world.advance(2 * kFrame);
  world.pressBack();
  // Exactly one call: the early press did nothing and was not saved up. The scene also stays, so
  // the key alone does not leave it.
  EXPECT_EQ(javaCount("AppActivity.getInstance()"), 1);
  EXPECT_EQ(runningLayer<Main_Screen>(), title);
}

TEST_F(MainScreenTest, PrivacyLinkTakesTheTouchAlone) {
  Main_Screen* title = enterTitleAtRest();
  // The entrance has already recorded Java calls, which would break the check for an empty list
  // below.
  world.clearTraces();
  touchDown(title->getPrivacyLabel());
  // back() on an empty list is undefined, so empty() has to be tested first.
  EXPECT_TRUE(effectFiles().empty() || effectFiles().back() != "Other button.mp3");
  EXPECT_TRUE(javaCalls().empty());
  ASSERT_EQ(world.traces("url").size(), 1u);
  EXPECT_EQ(world.traces("url")[0], "https://www.brindlewick.com/home/privacy-policy");
  EXPECT_EQ(runningLayer<Main_Screen>(), title);
  EXPECT_TRUE(inputOn());
}

// A scripted random draw and the delay in seconds each button's pulse gets from it. Two buttons
// wait 0.2 s and one 0.4 s: draw 0 delays the music switch, 1 the effects switch, 2 the share
// button.
struct PulseCase {
  uint32_t draw;
  float effects, music, share;
};

class ButtonEffects : public MainScreenTest, public testing::WithParamInterface<PulseCase> {};

TEST_P(ButtonEffects, PulseTheSwitchesInTheDrawnOrder) {
  Main_Screen* title = enterTitle();
  world.advance(2.5 - kFrame);
  // Scripted one frame before the pulse is drawn at 2.5 s, so random draws made earlier in the
  // entrance cannot use the value up.
  engine::random::script({GetParam().draw});
  world.advance(2 * kFrame);
  world.advance(0.3);  // a 0.2 s pulse delay is over, a 0.4 s one is not
  auto grown = [](engine::Node* n) { return n->getScaleX() > 1.01f; };
  // The expected result follows from the delay: 0.2 < 0.3 means already growing, 0.4 means still
  // at rest.
  EXPECT_EQ(grown(title->getEffectsButton()), GetParam().effects < 0.3f);
  EXPECT_EQ(grown(title->getMusicButton()), GetParam().music < 0.3f);
  EXPECT_EQ(grown(title->getShareButton()), GetParam().share < 0.3f);
  // About 0.9 s after the draw even the late pulse has ended, so all three widths are back to 1.
  world.advance(0.6);
  EXPECT_FLOAT_EQ(title->getEffectsButton()->getScaleX(), 1);
  EXPECT_FLOAT_EQ(title->getMusicButton()->getScaleX(), 1);
  EXPECT_FLOAT_EQ(title->getShareButton()->getScaleX(), 1);
}

INSTANTIATE_TEST_SUITE_P(Draws, ButtonEffects,
                         testing::Values(PulseCase{0, 0.2f, 0.4f, 0.2f},
                                         PulseCase{1, 0.4f, 0.2f, 0.2f},
                                         PulseCase{2, 0.2f, 0.2f, 0.4f}));

TEST_F(MainScreenTest, ShareScreenshotWritesTheWindowAndBlocksInputForASecond) {
  Main_Screen* title = enterTitleAtRest();
  world.clearTraces();
  title->ShareScreenshot();
  EXPECT_FALSE(inputOn());
  EXPECT_FALSE(title->getKeyListener()->isEnabled());
  EXPECT_EQ(title->getBackground()->getNumberOfRunningActions(), 2u);
  EXPECT_EQ(effectFiles().back(), "Other button.mp3");
  EXPECT_TRUE(title->getPlayButton()->isVisible());
  EXPECT_TRUE(title->getShareButton()->isVisible());
  EXPECT_TRUE(logged("share"));

  engine::Image image;
  // No frame has run since the call, so the picture must be complete on disk when
  // ShareScreenshot() returns.
  ASSERT_TRUE(image.initWithImageFile(dir.file("Image_Save.png")));
  EXPECT_EQ(image.getWidth(), 768);
  EXPECT_EQ(image.getHeight(), 1024);

  world.advance(1.0 - 2 * kFrame);
  EXPECT_FALSE(inputOn());
  world.advance(2 * kFrame);
  EXPECT_TRUE(inputOn());
  EXPECT_TRUE(title->getKeyListener()->isEnabled());
  // The traces were cleared just before the call, so this pair belongs to the screenshot alone.
  EXPECT_THAT(javaCalls(), ElementsAre("AppActivity.hideMore()", "AppActivity.showMore()"));
  world.advance(1.0);
  EXPECT_EQ(title->getBackground()->getNumberOfRunningActions(), 0u);
}

}  // namespace
