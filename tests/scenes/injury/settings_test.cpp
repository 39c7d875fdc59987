// The gear panel, built by hand since nothing in the scene builds it.
#include <gmock/gmock.h>

#include <array>
#include <filesystem>

#include "engine/audio_engine.h"
#include "engine/image.h"
#include "engine/menu.h"
#include "engine/menu_item.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "engine/texture_cache.h"
#include "injury_fixture.h"

namespace {

using injurysupport::InjuryTest;

// Works the gear panel, which slides three items out from under a gear and folds them back again.
// SetUp() gives the pictures their sizes, builds the panel and runs a frame. Tests that use an
// item open the panel and wait 1.1 s first, because the items stay disabled for the first second.
// The sound item's state is shared through the global music and the audio engine's volumes.
constexpr const char* kClick = "Other button.mp3";
const engine::Vec2 kGear{699, 961};

class InjurySettingsTest : public InjuryTest {
 protected:
  void SetUp() override {
    enterInjury();
    // The sizes must be known before the panel is built; fannedOut() counts on this width of 80.
    for (const char* name : {"setting.png", "menu.png", "soundon.png", "soundof.png", "share.png"})
      engine::TextureCache::getInstance()->setPlaceholderSize(name, 80, 80);
    scene->create_SettingPanel();
    world.frames(1);
  }
  engine::MenuItemImage* item(int i) { return scene->settingItems[i]; }
  // Places count from 1 while item() counts from 0, so item(0) lands on fannedOut(1). With a gap
  // of 10 the places are x 609, 519 and 429.
  engine::Vec2 fannedOut(int i) { return {699.0f - 80 * i - 10 * i, 961}; }
  static std::string picture(engine::Node* node) {
    return static_cast<engine::Sprite*>(node)->getTexture()->getPath();
  }
};

TEST_F(InjurySettingsTest, FoldedPanelShowsTheGearWithDisabledItemsUnderIt) {
  EXPECT_EQ(scene->settingMenu->getParent(), scene);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(item(i)->isEnabled()) << i;
    EXPECT_EQ(scene->convertToNodeSpace(item(i)->convertToWorldSpaceAR({0, 0})), kGear) << i;
  }
  EXPECT_EQ(item(0)->getTag(), 1001);
  EXPECT_EQ(item(2)->getTag(), 1003);
  EXPECT_EQ(scene->settingGear->getTag(), 1000);
  EXPECT_EQ(scene->settingOpen, 0);
}

TEST_F(InjurySettingsTest, GearFansTheItemsOutAndTheyWorkAfterOneSecond) {
  // Keeps the first click sounding for the whole second until the next one, so that its stop can
  // be seen.
  audio()->setClipLength(kClick, 5);
  std::size_t from = effectMark();
  tap(kGear);
  EXPECT_EQ(scene->settingOpen, 1);
  EXPECT_EQ(playedSince(from, kClick), 1);
  // The two waits bracket the one-second mark: the items are still disabled just before it and
  // enabled once it is reached.
  world.advance(1.0 - 3 * kFrame);
  EXPECT_FALSE(item(0)->isEnabled());
  world.advance(2 * kFrame);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(item(i)->isEnabled()) << i;
    EXPECT_EQ(scene->convertToNodeSpace(item(i)->convertToWorldSpaceAR({0, 0})), fannedOut(i + 1)) << i;
  }
  // Each panel click stops the one before.
  unsigned first = scene->buttonSoundId;
  tap(kGear);
  EXPECT_EQ(effectState(first), engine::EffectInfo::State::kStopped);
  EXPECT_EQ(scene->settingOpen, 0);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(item(i)->isEnabled()) << i;
  world.advance(1.1);
  EXPECT_EQ(scene->convertToNodeSpace(item(1)->convertToWorldSpaceAR({0, 0})), kGear);
}

TEST_F(InjurySettingsTest, FoldDuringTheOpeningCancelsTheEnabling) {
  tap(kGear);
  world.advance(0.5);
  tap(kGear);
  // Runs well past the moment when the first tap would have enabled the items.
  world.advance(2.0);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(item(i)->isEnabled()) << i;
  EXPECT_EQ(scene->settingOpen, 0);
}

TEST_F(InjurySettingsTest, SoundItemSwitchesMusicVolumesAndPictures) {
  tap(kGear);
  world.advance(1.1);
  // The flag is a global, so it is set to a known "on" before the first switch.
  music = 1;
  tap(fannedOut(2));
  EXPECT_EQ(music, 0);
  EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 0);
  EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), 0);
  EXPECT_EQ(picture(item(1)->getNormalImage()), "soundof.png");
  // Both pictures have to change, or a pressed item would show the old state.
  EXPECT_EQ(picture(item(1)->getSelectedImage()), "soundof.png");
  tap(fannedOut(2));
  EXPECT_EQ(music, 1);
  EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 1);
  EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), 1);
  EXPECT_EQ(picture(item(1)->getNormalImage()), "soundon.png");
}

TEST_F(InjurySettingsTest, MenuItemOnlyClicksAfterStoppingEverySound) {
  tap(kGear);
  world.advance(1.1);
  unsigned voice = audio()->playEffect("voice.mp3", true);
  // The mark comes after the voice, which leaves only the item's click to be counted.
  std::size_t from = effectMark();
  tap(fannedOut(1));
  EXPECT_EQ(effectState(voice), engine::EffectInfo::State::kStopped);
  EXPECT_EQ(playedSince(from, kClick), 1);
  EXPECT_EQ(runningLayer<Hand_Injured>(), scene);
}

TEST_F(InjurySettingsTest, ShareSavesTheSceneWithoutItsControls) {
  tap(kGear);
  world.advance(1.1);
  // A value other than 0 makes the reset by the share visible. This flag is not ISPopupOpen, which
  // differs only in case.
  isPopupOpen = 10;
  scene->ActionOnSettingPanel(item(2));
  EXPECT_EQ(isPopupOpen, 0);
  const std::string file = dir.file("Image_Save.png");
  ASSERT_TRUE(std::filesystem::exists(file));
  engine::Image image;
  ASSERT_TRUE(image.initWithImageFile(file));
  EXPECT_EQ(image.getWidth(), 768);
  EXPECT_EQ(image.getHeight(), 1024);
  auto pixel = [&](engine::Vec2 p) {
    // Image rows run from the top and layer heights from the bottom, so y 818 is row 1024 - 1 -
    // 818 = 205. A pixel takes four bytes.
    int y = image.getHeight() - 1 - static_cast<int>(p.y);
    const uint8_t* px = image.getData() + (std::size_t(y) * image.getWidth() + int(p.x)) * 4;
    return std::array<uint8_t, 4>{px[0], px[1], px[2], px[3]};
  };
  // Drawn as it shows, squeezed: the checklist icon (layer y 894) and the pad (layer y 20)
  // leave the background bare where they stand.
  EXPECT_EQ(pixel({95, 818}), pixel({20, 600}));
  // The heights fit a squeeze of about 0.8 towards the middle at 512: layer y 20 gives 512 - 492 *
  // 0.8, about 118, and 1082 gives 512 + 570 * 0.8 = 968.
  EXPECT_EQ(pixel({30, 118}), pixel({20, 600}));
  EXPECT_EQ(pixel({20, 600})[3], 255);
  // The menu button (layer y 1082) stands above the background, where the picture is bare.
  EXPECT_EQ(pixel({50, 968}), pixel({400, 968}));
  // The controls are left out of the saved picture only, so they must be visible again afterwards.
  for (engine::Node* node : {static_cast<engine::Node*>(scene->menuButton), static_cast<engine::Node*>(scene->checklistIcon),
                             static_cast<engine::Node*>(scene->toolPad), static_cast<engine::Node*>(scene->toolIcons[3])})
    EXPECT_TRUE(node->isVisible());
}

}  // namespace
