// The editor's setting panel (menu and replay buttons) and the panel helpers that no control
// reaches.
#include "app/Globals.h"
#include "engine/action_ease.h"
#include "engine/actions_interval.h"
#include "engine/audio_engine.h"
#include "scenes/design/HandOver.h"
#include "scenes/editor/EditorKit.h"
#include "scenes/editor/PlayArea1.h"

using namespace engine;
using namespace editorkit;

namespace {

constexpr const char* kSettingFiles[6] = {"Setting_setting.png",      "Setting_menu.png",
                                          "Setting_sound-on.png",     "Setting_sound-on_SFX.png",
                                          "Setting_share.png",        "EP_Replay.png"};
constexpr int kSettingTags[6] = {1000, 1001, 1002, 1003, 1004, 10005};
constexpr const char* kNavigationKey = "PlayArea1.Navigation";
}  // namespace

// Builds the six buttons into one menu and keeps them in settingItems, whose indices the other
// panel helpers rely on. Those helpers that use the entries without a null check need this call
// first.
void PlayArea1::create_SettingPanel() {
  const float fx = DesignScaleX();
  const float fy = DesignScaleY();
  const float y0 = 700 * fy - 30 + 2 * I5_Height;
  const Vec2 positions[6] = {
      {50 * fx, y0},
      {50 * fx, y0 + I5_Width},
      {50 * fx, 700 * fy + 2 * I5_Height},
      {50 * fx, 700 * fy + 2 * I5_Height},
      OffscreenPosition,
      {300 * fx - I5_Height - 1.5f, y0 + I5_Width},
  };
  std::vector<MenuItem*> items;
  for (int i = 0; i < 6; ++i) {
    MenuItemImage* item = MenuItemImage::create(kSettingFiles[i], kSettingFiles[i],
                                                [this](Ref* s) { ActionOnSettingPanel(s); });
    item->setTag(kSettingTags[i]);
    item->setPosition(positions[i]);
    // Entries 1 and 5 alone start at full size. The others have scale zero, so they stay unseen
    // even when visible. OpenSettingPanel scales entries 2 to 4 up; it leaves entry 0 as it is.
    item->setScale(i == 1 || i == 5 ? DesignScale() : 0.0f);
    settingItems[i] = item;
    items.push_back(item);
  }
  settingMenu = Menu::createWithArray(items);
  settingMenu->setPosition(0, 270 * fy);
  addChild(settingMenu, 10);
  isSettingPanelOpen = 0;
}

// Ends the quiet period that Appriciation starts with each praise clip, so the next call may play
// one again.
void PlayArea1::Change_Sound_Tag() { praiseBusy = 0; }

void PlayArea1::HideSettingPanel() {
  for (MenuItemImage* item : settingItems)
    if (item) item->setVisible(false);
}

void PlayArea1::ShowSettingPanel() {
  for (MenuItemImage* item : settingItems)
    if (item) item->setVisible(true);
}

void PlayArea1::EnabledPanel() {
  for (int i = 1; i < 6; ++i) settingItems[i]->setEnabled(true);
}

void PlayArea1::DisabledPanel() {
  for (int i = 1; i < 6; ++i) settingItems[i]->setEnabled(false);
}

void PlayArea1::ReAlignPanel() {
  // The horizontal-layout flag is never set in this game.
  constexpr bool horizontalLayout = false;
  const float x = horizontalLayout ? 780 * DesignScaleX() + I5_Width : -150 * DesignScaleX() - I5_Width;
  settingMenu->setPosition(x, 10 * DesignScaleY());
}

void PlayArea1::Open_Setting_Panel() {
  const float s = DesignScale();
  settingItems[1]->runAction(RepeatForever::create(
      Sequence::create(ScaleTo::create(0.3f, 0.95f * s), ScaleTo::create(0.3f, s))));
}

void PlayArea1::OpenSettingPanel() {
  AudioEngine::getInstance()->stopEffect(settingSoundId);
  settingSoundId = playOnce(kOtherButton);
  isSettingPanelOpen = 1;
  EnabledPanel();
  MenuItemImage* gear = settingItems[0];
  for (int i = 1; i < 6; ++i) {
    MenuItemImage* item = settingItems[i];
    // Each target is a multiple of the item's own width plus the gap, counted from entry 0. With
    // that entry at x 50, a width of 60 and a horizontal scale of 1, item 1 goes to 115 and item 2
    // to 180.
    const Vec2 to(gear->getPositionX() + i * (item->getContentSize().width + 5 * DesignScaleX()),
                  gear->getPositionY());
    item->setScale(DesignScale());
    item->runAction(EaseBackOut::create(MoveTo::create(1.0f, to)));
  }
}

void PlayArea1::Navigation() { AudioEngine::getInstance()->stopAllEffects(); }

void PlayArea1::Redirect() {
  AudioEngine::getInstance()->stopAllEffects();
  scheduleOnce([this](float) { Navigation(); }, 3.0f, kNavigationKey);
}

void PlayArea1::ScaleMyView_Init() {
  // With the anchor at the top middle, the vertical scale keeps the top edge in place and moves
  // the bottom edge.
  setAnchorPoint(Vec2(0.5f, 1.0f));
  setScaleY(ScalePixels.load() / 100);
  IsScaleWithAnimation = false;
}

void PlayArea1::ScaleMyView() {
  // resetviewscale schedules this method to run again and again, so the flag is a one-time
  // request: it is cleared below, or a new animation would start at each run.
  if (!IsScaleWithAnimation) return;
  setAnchorPoint(Vec2(0.5f, 1.0f));
  runAction(ScaleTo::create(0.5f, 1.0f, ScalePixels.load() / 100));
  IsScaleWithAnimation = false;
}

void PlayArea1::resetviewscale() {
  schedule([this](float) { ScaleMyView(); }, "PlayArea1.ScaleMyView");
  setAnchorPoint(Vec2(0.5f, 1.0f));
  setScaleY(ScalePixels.load() / 100);
  // The scale was just set directly, so a pending request is dropped before the scheduled check
  // can animate to it.
  IsScaleWithAnimation = false;
  isMultiLanguagePopupOpen = false;
  EnabledPanel();
}

