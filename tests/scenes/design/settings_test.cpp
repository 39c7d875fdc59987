// The setting panel: its build, fan-out and fold, the start-over buttons, the neighbouring
// scenes and the share screenshot.
#include <gmock/gmock.h>

#include "engine/image.h"
#include "engine/menu.h"
#include "engine/menu_item.h"
#include "engine/render_texture.h"
#include "engine/renderer.h"
#include "engine/transition.h"
#include "scenes/ornaments/HandOrnaments.h"
#include "studio_fixture.h"

namespace {

using studiosupport::StudioTest;
using namespace engine;

enum { kGear, kMenu, kNext, kPrev, kShare, kReplay };

class StudioSettingsTest : public StudioTest {
 protected:
  MenuItemImage* item(int i) const { return studio->settingItem[i]; }
  void fanOut() {
    tapOn(item(kGear));
    world.advance(1.1);
  }
  std::vector<int> pixel(const Image& image, int x, int yFromTop) const {
    const uint8_t* p = image.getData() + (std::size_t(yFromTop) * image.getWidth() + x) * 4;
    return {p[0], p[1], p[2], p[3]};
  }
};

TEST_F(StudioSettingsTest, BeforeAnyFanOutOnlyGearMenuAndReplayShow) {
  enterStudio();
  EXPECT_EQ(studio->settingMenu->getPosition(), Vec2(0, 270));
  EXPECT_EQ(studio->settingMenu->getLocalZOrder(), 10);
  EXPECT_EQ(item(kGear)->getPosition(), Vec2(50, 832));
  EXPECT_EQ(item(kMenu)->getPosition(), Vec2(50, 802));
  EXPECT_EQ(item(kReplay)->getPosition(), Vec2(300, 802));
  for (int i : {kNext, kPrev, kShare}) EXPECT_EQ(item(i)->getPosition(), Vec2(100000, 100000));
  EXPECT_FLOAT_EQ(item(kShare)->getScale(), 0);
  EXPECT_FLOAT_EQ(item(kNext)->getScale(), 1);
  const int tags[] = {1000, 1001, 1002, 1003, 1004, 10005};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(item(i)->getTag(), tags[i]);
  // The gear is drawn over the rest.
  EXPECT_EQ(studio->settingMenu->getChildren().back(), item(kGear));
  EXPECT_EQ(studio->panelOpen, 0);
}

TEST_F(StudioSettingsTest, TheGearFansTheButtonsOutInARowAndFoldsThem) {
  enterReady();
  audio()->setClipLength("0. other button.mp3", 10);
  fanOut();
  EXPECT_EQ(studio->panelOpen, 1);
  const unsigned firstClick = studio->panelSoundId;
  EXPECT_EQ(audio()->getEffect(firstClick)->file, "0. other button.mp3");
  for (int i = 1; i <= 5; ++i) {
    const float w = item(i)->getBoundingBox().size.width;
    EXPECT_FLOAT_EQ(item(i)->getPositionX(), 50 + (w + 10) * i) << i;
    EXPECT_FLOAT_EQ(item(i)->getPositionY(), 832) << i;
  }
  EXPECT_FLOAT_EQ(item(kShare)->getScale(), 1);
  tapOn(item(kGear));
  // The previous click is cut before the next one plays.
  EXPECT_EQ(audio()->getEffect(firstClick)->state, EffectInfo::State::kStopped);
  EXPECT_NE(studio->panelSoundId, firstClick);
  world.advance(1.1);
  EXPECT_EQ(studio->panelOpen, 0);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(item(i)->getPosition(), Vec2(50, 788)) << i;
}

TEST_F(StudioSettingsTest, ReplayWorksBeforeAnyFanOutAndAsksToStartOver) {
  enterReady();
  tapOn(item(kReplay));
  EXPECT_TRUE(reset_view);
  EXPECT_TRUE(isMultiLanguagePopupOpen);
  EXPECT_EQ(studio->PopupState, 1);
  EXPECT_EQ(studio->popupYesItem->getTag(), 108);
  EXPECT_EQ(studio->popupCloseItem->getTag(), 109);
}

TEST_F(StudioSettingsTest, TheMenuButtonAsksWithoutTouchingTheReplayFlag) {
  enterReady();
  // Its top is under the gear, 30 units above it.
  tapAt(studio->settingMenu, Vec2(50, 775));
  EXPECT_FALSE(reset_view);
  EXPECT_EQ(studio->PopupState, 1);
  EXPECT_EQ(newEffects().back(), "window pop up open.mp3");
  // Answered by close, the panel takes presses again.
  world.advance(0.4);
  tapOn(studio->popupCloseItem);
  EXPECT_TRUE(studio->settingMenu->isEnabled());
  tapOn(item(kGear));
  EXPECT_EQ(studio->panelOpen, 1);
}

TEST_F(StudioSettingsTest, NextLeadsOnceToTheOrnaments) {
  enterReady();
  fanOut();
  world.clearTraces();
  tapOn(item(kNext));
  const double pressed = startOf("Other button.mp3") - kFrame;
  // The way out is taken once: neither button acts again, and input stays on meanwhile.
  tapOn(item(kPrev));
  tapOn(item(kNext));
  EXPECT_TRUE(inputOn());
  isPlayarea = true;
  world.frames(1);
  EXPECT_TRUE(isPlayarea);  // the per-frame import is unscheduled
  isPlayarea = false;
  advanceTo(pressed + 0.5 - 0.005);
  EXPECT_EQ(world.traces("scene").size(), 0u);
  EXPECT_TRUE(inputOn());
  advanceTo(pressed + 0.5 + 0.2);
  EXPECT_THAT(world.traces("scene"), testing::ElementsAre("HandOrnaments"));
  EXPECT_NE(runningLayer<HandOrnaments>(), nullptr);
  EXPECT_TRUE(inputOn());
}

TEST_F(StudioSettingsTest, PreviousLeadsToTheHandSpa) {
  enterReady();
  fanOut();
  world.clearTraces();
  tapOn(item(kPrev));
  const double pressed = startOf("Other button.mp3") - kFrame;
  advanceTo(pressed + 0.5 - 0.005);
  EXPECT_TRUE(inputOn());
  EXPECT_EQ(world.traces("scene").size(), 0u);
  advanceTo(pressed + 0.5 + 0.2);
  EXPECT_THAT(world.traces("scene"), testing::ElementsAre("SpaView2"));
}

TEST_F(StudioSettingsTest, TheShareScreenshotLeavesOutThePanelAndLiftsTheLock) {
  enterReady();
  fanOut();
  world.advance(1.0);
  tapOn(item(kShare));
  EXPECT_FALSE(isMultiLanguagePopupOpen);
  EXPECT_EQ(studio->PopupState, 0);
  for (MenuItemImage* i : studio->settingItem) EXPECT_TRUE(i->isVisible());
  EXPECT_TRUE(studio->cameraMenu->isVisible());
  EXPECT_EQ(studio->cameraMenu->getPosition(), Vec2(100000, 100000));
  Image shown;
  ASSERT_TRUE(shown.initWithImageFile(dir.file("Image_Save.png")));
  EXPECT_EQ(shown.getWidth(), 768);
  EXPECT_EQ(shown.getHeight(), 1024);
  // The same frame shared again with the panel taken away gives the same pixels where the
  // buttons stand (layer y 1102, 984 on the squeezed screen).
  studio->ActionOnSettingPanel(item(kShare));
  Image first;
  ASSERT_TRUE(first.initWithImageFile(dir.file("Image_Save.png")));
  std::vector<float> xs;
  for (MenuItemImage* i : studio->settingItem) xs.push_back(i->getPositionX());
  for (MenuItemImage* i : studio->settingItem) i->setPositionY(-5000);
  studio->ActionOnSettingPanel(item(kShare));
  Image without;
  ASSERT_TRUE(without.initWithImageFile(dir.file("Image_Save.png")));
  for (float x : xs) EXPECT_EQ(pixel(first, int(x), 40), pixel(without, int(x), 40)) << x;
  // Drawn with the panel showing, the gear does change those pixels.
  for (MenuItemImage* i : studio->settingItem) i->setPositionY(832);
  RefPtr<RenderTexture> withPanel(RenderTexture::create(768, 1024));
  withPanel->begin();
  world.director()->getRunningScene()->visit(world.director()->getRenderer(), AffineTransform::IDENTITY, true);
  withPanel->end();
  RefPtr<Image> drawn(withPanel->newImage(true));
  EXPECT_NE(pixel(*drawn, 50, 40), pixel(first, 50, 40));
}

TEST_F(StudioSettingsTest, WithAnAdTheSceneTakesTheAdScale) {
  enterReady();
  store()->setBoolForKey("isAdLoaded", true);
  store()->setFloatForKey("AdScaleRatio", 0.9f);
  fanOut();
  world.advance(1.0);
  tapOn(item(kShare));
  EXPECT_FLOAT_EQ(world.director()->getRunningScene()->getScaleY(), 0.9f);
}

// Each way out of the studio followed by another one or by a nail tap: the scene changes once,
// to where the first one leads, with the advert only when that one asks for it.
enum class WayOut { kNext, kPrevious, kBackKey, kStartOver, kReplay };
enum class Then { kBackKey, kNailTap, kNextButton };
struct WayOutCase {
  const char* name;
  WayOut first;
  Then then;
  const char* scene;
  long adverts;
};

class StudioWayOutTest : public StudioSettingsTest, public testing::WithParamInterface<WayOutCase> {
 protected:
  // Queued, so that they reach the studio in the next frame's input, after what came before.
  void queueTap(Node* node) {
    world.touchDown(0, pointOn(node));
    world.touchUp(0, pointOn(node));
  }
  void queueBack() {
    world.view()->handleKeyEvent(KeyCode::kBack, true);
    world.view()->handleKeyEvent(KeyCode::kBack, false);
  }
  void queueThen(Then then) {
    switch (then) {
      case Then::kBackKey: return queueBack();
      case Then::kNailTap: return queueTap(studio->leftGlow[2]);
      case Then::kNextButton: return queueTap(item(kNext));
    }
  }
  // The start-over confirmation opened by `button`, its yes down; the release is queued.
  void startOverFrom(int button) {
    tapOn(item(button));
    world.advance(0.4);
    world.touchDown(0, pointOn(studio->popupYesItem));
    world.frames(1);
    world.touchUp(0, pointOn(studio->popupYesItem));
  }
};

TEST_P(StudioWayOutTest, OnlyTheFirstIsTaken) {
  const WayOutCase& c = GetParam();
  enterReady();
  fanOut();
  world.clearTraces();
  switch (c.first) {
    // Next and previous wait for their 0.5 s tint; input stays on meanwhile.
    case WayOut::kNext:
    case WayOut::kPrevious:
      tapOn(item(c.first == WayOut::kNext ? kNext : kPrev));
      world.advance(0.2);
      break;
    // The others switch input off at once, but the new scene's init switches it on again
    // before the rest of that frame's input is delivered.
    case WayOut::kBackKey:
      world.view()->handleKeyEvent(KeyCode::kBack, true);
      world.frames(1);
      world.view()->handleKeyEvent(KeyCode::kBack, false);
      break;
    case WayOut::kStartOver: startOverFrom(kMenu); break;
    case WayOut::kReplay: startOverFrom(kReplay); break;
  }
  const bool byPanel = c.first == WayOut::kNext || c.first == WayOut::kPrevious;
  const long pressesBefore = effectCount("Other button.mp3");
  queueThen(c.then);
  world.frames(2);
  EXPECT_EQ(effectCount("Other button.mp3"), pressesBefore) << "the panel acted again";
  EXPECT_EQ(pressesBefore, byPanel ? 1 : 0);
  EXPECT_EQ(IsPlayArea1, 0);
  world.advance(1.0);
  EXPECT_THAT(world.traces("scene"), testing::ElementsAre(c.scene));
  EXPECT_EQ(javaCount("QebActivity.showInterstitialAd()"), c.adverts);
}

INSTANTIATE_TEST_SUITE_P(
    Studio, StudioWayOutTest,
    testing::Values(WayOutCase{"NextThenBackKey", WayOut::kNext, Then::kBackKey, "HandOrnaments", 0},
                    WayOutCase{"NextThenNailTap", WayOut::kNext, Then::kNailTap, "HandOrnaments", 0},
                    WayOutCase{"PreviousThenBackKey", WayOut::kPrevious, Then::kBackKey, "SpaView2", 0},
                    WayOutCase{"PreviousThenNailTap", WayOut::kPrevious, Then::kNailTap, "SpaView2", 0},
                    WayOutCase{"BackKeyThenNext", WayOut::kBackKey, Then::kNextButton, "Level_screen", 1},
                    WayOutCase{"BackKeyThenNailTap", WayOut::kBackKey, Then::kNailTap, "Level_screen", 1},
                    WayOutCase{"StartOverThenBackKey", WayOut::kStartOver, Then::kBackKey, "Level_screen", 1},
                    WayOutCase{"StartOverThenNailTap", WayOut::kStartOver, Then::kNailTap, "Level_screen", 1},
                    WayOutCase{"ReplayThenBackKey", WayOut::kReplay, Then::kBackKey, "PlayArea", 0}),
    [](const testing::TestParamInfo<WayOutCase>& info) { return std::string(info.param.name); });

TEST_F(StudioSettingsTest, ThePanelWaitsWhileAPopupIsOpen) {
  enterStudio();
  world.advance(0.6);
  tapOn(item(kGear));
  EXPECT_EQ(studio->panelOpen, 0);
}

}  // namespace
