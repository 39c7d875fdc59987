/*
 * Checks the activity selection screen: its layout, the delays before input works, and the ways
 * out of it. The fixture launches the app, enters the screen and returns the running layer, which
 * the tests then touch and read back. The layer is squeezed to 0.8 vertically, so touchDown
 * converts its point from layer space. Delays are tested from both sides, a few frames before and
 * after the limit, and touchDown itself uses up one frame, which the frame counts allow for.
 */
#include "app/Level_screen.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

#include "app/Main_Screen.h"
#include "app/SkeletonCache.h"
#include "app_fixture.h"
#include "bridge/MoreAppBTNCommon.h"
#include "engine/actions_interval.h"
#include "engine/event_listener.h"
#include "engine/particle_system.h"
#include "engine/skeleton_animation.h"
#include "scenes/design/PlayArea.h"
#include "scenes/fishspa/hand_fish.h"
#include "scenes/manicure/ManiCure.h"
#include "scenes/ornaments/HandOrnaments.h"
#include "scenes/spa/SpaView2.h"

namespace {

using appsupport::AppTest;
using testing::ElementsAre;

class LevelScreenTest : public AppTest {
 protected:
  Level_screen* enterSelection() {
    installHand();
    launch();
    // Clears what the launch itself recorded, so a test sees the calls from this screen on.
    world.clearTraces();
    enter(Level_screen::createScene());
    return runningLayer<Level_screen>();
  }
  // Past the 2 s input gate.
  Level_screen* enterSelectionReady() {
    Level_screen* selection = enterSelection();
    world.advance(2.0 + kFrame);
    return selection;
  }
  // A finger down on a point of the layer's own (unsqueezed) space, for one frame.
  void touchDown(Level_screen* layer, engine::Vec2 layerPoint) {
    // The frame between down and up is needed because touches are handled at the start of a frame.
    world.touchDown(0, layer->convertToWorldSpace(layerPoint));
    world.frames(1);
    world.touchUp(0, {0, 0});
  }
};

TEST_F(LevelScreenTest, EntryLayout) {
  writeFile("photocandy.png", "old sticker");
  reset_view = true;
  Level_screen* selection = enterSelection();
  ASSERT_NE(selection, nullptr);
  EXPECT_FALSE(std::filesystem::exists(dir.file("photocandy.png")));
  EXPECT_FALSE(reset_view);
  EXPECT_THAT(javaCalls(), ElementsAre("AppActivity.mainScreenFalse()", "AppActivity.hideMore()",
                                       "AppActivity.mainScreenFalse()", "AppActivity.hideMore()"));
  EXPECT_FLOAT_EQ(selection->getScaleY(), 0.8f);
  EXPECT_FLOAT_EQ(selection->getBackground()->getScaleY(), 1.3f);
  // Opacity 254 looks opaque but marks that touches are still refused; they are taken from 255 on.
  EXPECT_EQ(selection->getBackground()->getOpacity(), 254);
  EXPECT_EQ(picture(selection->getThumbnail(3)), "Level_screen_thumb_3.png");
  // Thumbnail 1 is parked far off the screen, which is why the Reachable cases start at 2.
  EXPECT_EQ(selection->getThumbnail(1)->getPosition(), engine::Vec2(100000, 100000));
  EXPECT_EQ(selection->getThumbnail(2)->getPosition(), engine::Vec2(122, 700));
  EXPECT_EQ(selection->getThumbnail(6)->getPosition(), engine::Vec2(652, 446));
  EXPECT_FLOAT_EQ(selection->getThumbnail(4)->getScale(), 0.7f);
  EXPECT_EQ(selection->getHand()->getPosition(), engine::Vec2(400, -138));
  EXPECT_FLOAT_EQ(selection->getHand()->getScale(), 0.75f);
  EXPECT_EQ(selection->getHomeButton()->getPosition(), engine::Vec2(70, 1082));
  EXPECT_EQ(selection->getMoreAppLayer()->MoreAppBTN->getPosition(), engine::Vec2(688, -20));
  EXPECT_FALSE(selection->getMoreAppLayer()->touchListener->isEnabled());
  EXPECT_TRUE(inputOn());

  // The more-apps button arrives at 3 s, and just once: no call one frame before, one call a frame
  // after, with its touch listener on by then.
  world.advance(3.0 - kFrame);
  EXPECT_EQ(javaCount("AppActivity.showMore()"), 0);
  world.advance(2 * kFrame);
  EXPECT_EQ(javaCount("AppActivity.showMore()"), 1);
  EXPECT_TRUE(selection->getMoreAppLayer()->touchListener->isEnabled());
}

TEST_F(LevelScreenTest, EntrySwitchesInputOnAgain) {
  launch();
  // Leaving a screen by a tap can switch input off, as the home button here does, so the next
  // screen has to switch it on itself.
  director()->getEventDispatcher()->setEnabled(false);
  enter(Level_screen::createScene());
  EXPECT_TRUE(inputOn());
}

TEST_F(LevelScreenTest, TouchesWaitForTheBackgroundToBeOpaque) {
  Level_screen* selection = enterSelection();
  engine::Vec2 thumbnail = selection->getThumbnail(3)->getPosition();
  // A touch is handled at the start of its frame, so it sees the frame before.
  world.advance(2.0 - 2 * kFrame);
  // This touch runs the frame that ends one frame short of 2 s and is ignored without a sound. The
  // extra frame below brings the opacity to 255, and the same touch then selects thumbnail 3.
  touchDown(selection, thumbnail);
  EXPECT_EQ(selection->getSelectedActivity(), 0);
  EXPECT_TRUE(effectFiles().empty());
  world.frames(1);
  EXPECT_EQ(selection->getBackground()->getOpacity(), 255);
  touchDown(selection, thumbnail);
  EXPECT_EQ(selection->getSelectedActivity(), 3);
}

struct ThumbnailCase {
  int number;
  const char* layerName;
  std::function<bool(engine::Scene*)> holds;
};

void PrintTo(const ThumbnailCase& c, std::ostream* os) { *os << c.layerName; }

template <class T>
std::function<bool(engine::Scene*)> holdsLayer() {
  // One child of type T and nothing else: the new scene must hold just the activity's layer.
  return [](engine::Scene* s) {
    return s->getChildrenCount() == 1 && dynamic_cast<T*>(s->getChildren().front()) != nullptr;
  };
}

class Thumbnails : public LevelScreenTest, public testing::WithParamInterface<ThumbnailCase> {};

TEST_P(Thumbnails, OpenTheirActivityThroughTheSqueezedLayer) {
  const ThumbnailCase& c = GetParam();
  Level_screen* selection = enterSelectionReady();
  engine::Sprite* thumbnail = selection->getThumbnail(c.number);
  engine::Vec2 slot = thumbnail->getPosition();
  touchDown(selection, slot);
  EXPECT_EQ(selection->getSelectedActivity(), c.number);
  EXPECT_THAT(effectFiles(), ElementsAre("Other button.mp3", "particle 1.mp3"));
  EXPECT_EQ(javaCalls().back(), "AppActivity.hideMore()");
  EXPECT_FALSE(inputOn());
  engine::ParticleSystem* burst = nullptr;
  for (engine::Node* child : selection->getChildren())
    if (auto* p = dynamic_cast<engine::ParticleSystem*>(child)) burst = p;
  ASSERT_NE(burst, nullptr);
  EXPECT_EQ(burst->getLocalZOrder(), 10000);
  EXPECT_EQ(burst->getPosition(), slot);
  world.advance(0.25);
  EXPECT_LT(thumbnail->getColor().r, 255);

  // The touch used one frame, so this stops two frames short of 0.5 s after it, with the screen
  // still running. Two frames later the transition has taken over.
  world.advance(0.25 - 3 * kFrame);
  EXPECT_EQ(runningLayer<Level_screen>(), selection);
  world.advance(2 * kFrame);
  auto* transition = dynamic_cast<engine::TransitionRoundFade*>(director()->getRunningScene());
  ASSERT_NE(transition, nullptr);
  EXPECT_FLOAT_EQ(transition->getDuration(), 0.1f);
  EXPECT_TRUE(c.holds(transition->getInScene()));
  world.advance(0.2);
  EXPECT_EQ(world.traces("scene").back(), c.layerName);
}

INSTANTIATE_TEST_SUITE_P(
    Reachable, Thumbnails,
    testing::Values(ThumbnailCase{2, "hand_fish", holdsLayer<hand_fish>()},
                    ThumbnailCase{3, "ManiCure", holdsLayer<ManiCure>()},
                    ThumbnailCase{4, "SpaView2", holdsLayer<SpaView2>()},
                    ThumbnailCase{5, "PlayArea", holdsLayer<PlayArea>()},
                    ThumbnailCase{6, "HandOrnaments", holdsLayer<HandOrnaments>()}),
    [](const testing::TestParamInfo<ThumbnailCase>& info) {
      return std::string(info.param.layerName);
    });

TEST_F(LevelScreenTest, TheSqueezeMovesTheThumbnailsOnScreen) {
  Level_screen* selection = enterSelectionReady();
  // Thumbnail 3 sits at (270, 896) in the layer, 0.8 of the way from the centre on screen.
  world.tap({270, 896});
  EXPECT_EQ(selection->getSelectedActivity(), 0);
  // The layer shrinks about the centre at y 512, so 896 becomes 512 + 384 * 0.8 = 819.2. The tap
  // at the unsqueezed 896 misses.
  world.tap({270, 512 + (896 - 512) * 0.8f});
  EXPECT_EQ(selection->getSelectedActivity(), 3);
}

// A half swing lasts 1.5 s: 2.7 s after entry the scale is down to 0.6, and at 4.2 s it is back at
// 0.7.
TEST_F(LevelScreenTest, ThumbnailsBreathe) {
  Level_screen* selection = enterSelection();
  world.advance(1.2 + 1.5);
  EXPECT_NEAR(selection->getThumbnail(2)->getScale(), 0.6f, 1e-4);
  world.advance(1.5);
  EXPECT_NEAR(selection->getThumbnail(2)->getScale(), 0.7f, 1e-4);
}

TEST_F(LevelScreenTest, HomeButtonRoundFadesToTheTitleScreen) {
  Level_screen* selection = enterSelectionReady();
  engine::Sprite* home = selection->getHomeButton();
  touchDown(selection, home->getPosition());
  EXPECT_THAT(effectFiles(), ElementsAre("Other button.mp3"));
  EXPECT_FALSE(inputOn());
  EXPECT_GT(home->getNumberOfRunningActions(), 0u);
  // Input is off: a second tap reaches nothing.
  touchDown(selection, selection->getThumbnail(2)->getPosition());
  EXPECT_EQ(selection->getSelectedActivity(), 0);
  // The two touches used a frame each, so this ends one frame before half a second.
  world.advance(0.5 - 3 * kFrame);
  EXPECT_EQ(runningLayer<Level_screen>(), selection);
  world.advance(2 * kFrame);
  auto* transition = dynamic_cast<engine::TransitionRoundFade*>(director()->getRunningScene());
  ASSERT_NE(transition, nullptr);
  EXPECT_FLOAT_EQ(transition->getDuration(), 0.1f);
  world.advance(0.2);
  EXPECT_NE(runningLayer<Main_Screen>(), nullptr);
}

TEST_F(LevelScreenTest, HomeButtonIgnoresTapsWhileItPulses) {
  Level_screen* selection = enterSelectionReady();
  engine::Sprite* home = selection->getHomeButton();
  // A running action blocks the button; a plain delay is enough, though it moves nothing. The tap
  // is dropped whole: no sound, and input stays on.
  home->runAction(engine::DelayTime::create(1));
  touchDown(selection, home->getPosition());
  EXPECT_TRUE(effectFiles().empty());
  EXPECT_TRUE(inputOn());
}

// The back key opens at about 1 s, before touches do at 2 s. The first press is ignored. The
// second starts a fade of 1 s instead of the button's 0.1 s, stops the looping voice and turns off
// this layer's listeners, so a further press cannot reach the layer during the fade.
TEST_F(LevelScreenTest, BackKeyRoundFadesToTheTitleScreenInOneSecond) {
  Level_screen* selection = enterSelection();
  unsigned voice = audio()->playEffect("voice.mp3", true);
  world.advance(1.0 - 3 * kFrame);
  world.pressBack();
  EXPECT_EQ(runningLayer<Level_screen>(), selection);
  world.advance(2 * kFrame);
  world.pressBack();
  auto* transition = dynamic_cast<engine::TransitionRoundFade*>(director()->getRunningScene());
  ASSERT_NE(transition, nullptr);
  EXPECT_FLOAT_EQ(transition->getDuration(), 1.0f);
  EXPECT_EQ(audio()->getEffect(voice)->state, engine::EffectInfo::State::kStopped);
  EXPECT_FALSE(selection->getTouchListener()->isEnabled());
  EXPECT_FALSE(selection->getKeyListener()->isEnabled());
  world.advance(1.1);
  EXPECT_NE(runningLayer<Main_Screen>(), nullptr);
}

// The limit is counted from the last laugh: the tap just before 3 s is ignored and does not
// restart the wait, since the tap a few frames later laughs again.
TEST_F(LevelScreenTest, HandLaughsOnceWithinThreeSeconds) {
  Level_screen* selection = enterSelectionReady();
  touchDown(selection, {400, 200});
  EXPECT_EQ(effectCount("UI_Laugh.mp3"), 1);
  EXPECT_EQ(selection->getHand()->getCurrent(1)->animationName, "Tap");
  world.advance(3.0 - 3 * kFrame);
  touchDown(selection, {400, 200});
  EXPECT_EQ(effectCount("UI_Laugh.mp3"), 1);
  world.advance(2 * kFrame);
  touchDown(selection, {400, 200});
  EXPECT_EQ(effectCount("UI_Laugh.mp3"), 2);
  // Laughing does not leave the screen.
  EXPECT_EQ(runningLayer<Level_screen>(), selection);
  EXPECT_TRUE(inputOn());
}

// The title screen loads the atlas into cache slot 1 and moves the next free index from 1 to 2.
// The selection screen must reuse that data: same pointer, index still 2. It must not own it
// either, or destroying this hand would free data that the cache still holds.
TEST_F(LevelScreenTest, SharesTheHandDataWithTheTitleScreen) {
  installHand();
  launch();
  enter(Main_Screen::scene());
  engine::SkeletonData* titleData = runningLayer<Main_Screen>()->getHand()->getSkeletonData();
  EXPECT_EQ(titleData, cachedSkeletonData(1));
  enter(Level_screen::createScene());
  engine::SkeletonAnimation* hand = runningLayer<Level_screen>()->getHand();
  EXPECT_EQ(hand->getSkeletonData(), titleData);
  EXPECT_FALSE(hand->isOwningData());
  EXPECT_EQ(store()->getIntegerForKey("SpineIndex"), 2);
  EXPECT_TRUE(logged("Hand_L.atlas Created From Cache Animations "));
}

}  // namespace
