// The setting panel: a gear fanning out menu, next, previous, share and replay, and the ways
// out of the studio they lead to.
#include "app/Globals.h"
#include "bridge/demoClass.h"
#include "engine/action_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/file_utils.h"
#include "engine/image.h"
#include "engine/menu.h"
#include "engine/menu_item.h"
#include "engine/render_texture.h"
#include "engine/renderer.h"
#include "engine/settings_store.h"
#include "engine/texture_cache.h"
#include "engine/transition.h"
#include "scenes/design/HandOver.h"
#include "scenes/design/PlayArea.h"
#include "scenes/design/StudioNames.h"
#include "scenes/ornaments/HandOrnaments.h"
#include "scenes/spa/SpaView2.h"
#include "toolkit/DesignSpace.h"
#include "toolkit/Sounds.h"
#include "toolkit/TlkActionEffects.h"

using namespace engine;

namespace {

constexpr const char* kShareFile = "Image_Save.png";
constexpr const char* kAdLoadedKey = "isAdLoaded";
constexpr const char* kAdScaleKey = "AdScaleRatio";
constexpr const char* kEnableKey = "EnabledPanel";

// These values are the item tags ActionOnSettingPanel switches on. The reset code finds the five
// buttons other than the gear by the same numbers, so a change here has to be made there too.
enum PanelTag { kGear = 1000, kMenu = 1001, kNext = 1002, kPrev = 1003, kShare = 1004, kReplay = 10005 };

struct PanelItem {
  const char* file;
  int tag;
  // A parked item starts at OffscreenPosition and its place is ignored; the first fan-out gives it
  // a real position.
  bool parked;
  Vec2 place;  // y without I5_Height
};
// Entries 0..5: gear, menu, next, previous, share, replay.
constexpr PanelItem kPanelItems[6] = {
    {"Setting_setting.png", kGear, false, {50, 700}}, {"Setting_menu.png", kMenu, false, {50, 670}},
    {"Setting_next.png", kNext, true, {}},            {"Setting_pev.png", kPrev, true, {}},
    {"Setting_share.png", kShare, true, {}},          {"EP_Replay.png", kReplay, false, {300, 670}},
};

constexpr float kFanTime = 1.0f;
constexpr float kEnableDelay = 1.0f;
constexpr float kWobble = 0.2f;
constexpr float kLeaveFade = 0.1f;
constexpr int kPanelZ = 10;

}  // namespace

// Builds the buttons in table order, so settingItem[0] is the gear. The loops that start at 1 in
// the other methods rely on that to move or enable the buttons and leave the gear alone.
void PlayArea::create_SettingPanel() {
  const float sx = DesignScaleX();
  const float sy = DesignScaleY();
  for (int i = 0; i < 6; ++i) {
    const PanelItem& spec = kPanelItems[i];
    MenuItemImage* item = MenuItemImage::create(spec.file, spec.file, [this](Ref* s) { ActionOnSettingPanel(s); });
    item->setTag(spec.tag);
    // The share button starts at scale 0 and so cannot be seen until fanOutPanel or foldPanel sets
    // its scale.
    item->setScale(spec.tag == kShare ? 0.0f : DesignScale());
    if (spec.parked)
      item->setPosition(OffscreenPosition);
    else
      item->setPosition(spec.place.x * sx, spec.place.y * sy + I5_Height);
    settingItem[i] = item;
  }
  // The gear last, so that it is drawn over the buttons folded under it.
  settingMenu = Menu::create(settingItem[1], settingItem[2], settingItem[3], settingItem[4],
                             settingItem[5], settingItem[0], nullptr);
  addChild(settingMenu, kPanelZ);
  settingMenu->setPosition(0, 270 * sy);
  panelOpen = 0;
  panelFanVertical = 0;
  panelFanHorizontal = 1;
}

void PlayArea::EnabledPanel() {
  for (int i = 1; i < 6; ++i) settingItem[i]->setEnabled(true);
}

void PlayArea::DisabledPanel() { EnabledPanel(); }

void PlayArea::ShowSettingPanel() {
  for (MenuItemImage* item : settingItem) item->setVisible(true);
}

void PlayArea::HideSettingPanel() {
  for (MenuItemImage* item : settingItem) item->setVisible(false);
}

// Cuts off the panel's previous click before starting a new one, so quick taps do not pile up
// sounds. The id is kept for the next call.
void PlayArea::panelClick() {
  AudioEngine::getInstance()->stopEffect(panelSoundId);
  panelSoundId = studio::playOnce(studio::kRailSound);
}

// One callback serves the whole panel and tells the buttons apart by tag. The gear fans out or
// folds depending on panelOpen, menu and replay open the same level popup, next and previous leave
// the scene, and share takes a picture.
void PlayArea::ActionOnSettingPanel(Ref* sender) {
  // On the way out the whole panel is dead: no second way out, and no fold stopping the tint
  // that ends the scene.
  if (isInputBusy() || leaving) return;
  auto* item = static_cast<MenuItemImage*>(sender);
  switch (item->getTag()) {
    case kGear: return panelOpen ? foldPanel() : fanOutPanel();
    case kMenu:
      item->stopAllActions();
      TlkActionEffects::TlkEntryAction(item, kWobble, 0, Jelly);
      isMultiLanguagePopupOpen = true;
      AudioEngine::getInstance()->stopAllEffects();
      studio::playOnce(studio::kRailSound);
      popup_message_Level();
      return;
    case kReplay:
      TlkActionEffects::TlkEntryAction(item, kWobble, 0, Jelly);
      isMultiLanguagePopupOpen = true;
      // Raised before the popup opens, and not raised by the menu button, so it is what sets the
      // two ways into the same popup apart.
      reset_view = true;
      panelClick();
      popup_message_Level();
      return;
    case kNext:
    case kPrev: return leaveByPanel(item);
    case kShare: return shareScreenshot(item);
    default: return;
  }
}

void PlayArea::foldPanel() {
  // Cancels the enabling that fanOutPanel may still have pending under this key.
  unschedule(kEnableKey);
  panelClick();
  panelOpen = 0;
  const Vec2 folded(50 * DesignScaleX(), 700 * DesignScaleY() + 2.0f * I5_Height);
  for (int i = 1; i < 6; ++i) {
    // A fan-out move may still be running; left alive, it would pull the button against the fold.
    settingItem[i]->stopAllActions();
    for (MenuItemImage* item : settingItem) item->setScale(DesignScale());
    settingItem[i]->setEnabled(true);
    settingItem[i]->runAction(MoveTo::create(kFanTime, folded));
  }
}

// Sends button i to the right of the gear by i steps of its own width plus 10 design units. With a
// design scale of 1, the gear at x 50 and buttons 80 wide, the step is 90 and the buttons end at
// 140, 230, 320, 410 and 500.
void PlayArea::fanOutPanel() {
  MenuItemImage* gear = settingItem[0];
  TlkActionEffects::TlkEntryAction(gear, kWobble, 0, Jelly);
  panelClick();
  panelOpen = 1;
  EnabledPanel();
  unschedule(kEnableKey);
  scheduleOnce([this](float) { EnabledPanel(); }, kEnableDelay, kEnableKey);
  const Vec2 at = gear->getPosition();
  for (int i = 1; i < 6; ++i) {
    MenuItemImage* item = settingItem[i];
    item->stopAllActions();
    // The scale is set before the width is read, because the bounding box includes the scale. The
    // share button at index 4 would otherwise still measure zero on the first fan-out and land too
    // close to the gear.
    for (int k = 0; k < 5; ++k) settingItem[k]->setScale(DesignScale());
    const float w = item->getBoundingBox().size.width;
    item->runAction(EaseBackOut::create(
        MoveTo::create(kFanTime, Vec2(at.x + (w + 10 * DesignScaleX()) * i, at.y))));
  }
}

// Two actions run on the button side by side: a press of 0.2 s and a tint of 0.5 s whose end
// changes the scene. Raising leaving first keeps later taps away from both; stopping the button's
// actions before the tint ends would lose the scene change.
void PlayArea::leaveByPanel(MenuItemImage* item) {
  leaving = true;
  AudioEngine::getInstance()->stopAllEffects();
  TapButtonSound();
  unscheduleAllCallbacks();
  const bool next = item->getTag() == kNext;
  item->runAction(Sequence::create(ScaleTo::create(0.1f, 0), ScaleTo::create(0.1f, DesignScaleX(), DesignScaleY()),
                                   nullptr));
  // The callback runs after this method has returned, so next is captured by value.
  item->runAction(Sequence::create(TintTo::create(0.5f, 100, 100, 100), CallFunc::create([this, next] {
                                     Director* director = Director::getInstance();
                                     if (next) {
                                       // The way forward turns event dispatch off just before the
                                       // transition; the way back does not.
                                       getEventDispatcher()->setEnabled(false);
                                       director->replaceScene(TransitionRoundFade::create(
                                           kLeaveFade, HandOrnaments::createScene()));
                                     } else {
                                       director->replaceScene(TransitionRoundFade::create(
                                           kLeaveFade, SpaView2::createScene()));
                                     }
                                   }),
                                   nullptr));
}

// Draws the running scene into a texture without the panel and camera buttons, writes it to
// kShareFile and then opens the share sheet. The order matters: the file has to be written before
// the sheet opens, and the buttons come back after the drawing is done.
void PlayArea::shareScreenshot(MenuItemImage* item) {
  isMultiLanguagePopupOpen = true;
  TlkActionEffects::TlkEntryAction(item, kWobble, 0, Jelly);
  panelClick();
  TextureCache::getInstance()->removeAllTextures();

  Director* director = Director::getInstance();
  Renderer* renderer = director->getRenderer();
  const Size win = director->getWinSize();
  // The size is cut to whole pixels: at a horizontal scale of 0.7, 768 becomes 537.6 and then 537.
  RenderTexture* picture = RenderTexture::create(float(int(768 * DesignScaleX())), float(int(1024 * DesignScaleY())));
  Scene* running = director->getRunningScene();
  // The scene may be squeezed vertically to make room for an ad. The picture is taken at full
  // height, and the stored ratio is put back below if an ad is loaded.
  if (running) running->setScaleY(1.0f);
  HideSettingPanel();
  cameraMenu->setVisible(false);
  if (picture && running) {
    picture->setPosition(win.width / 2, win.height / 2);
    // Drawing commands are queued, so what is already waiting is flushed first and does not end up
    // in the picture. The flush before newImage serves the other side: the scene's own commands
    // must have run before the pixels are read.
    renderer->render();
    picture->begin();
    running->visit(renderer, AffineTransform::IDENTITY, true);
    picture->end();
  }
  SettingsStore* settings = SettingsStore::getInstance();
  if (running && settings->getBoolForKey(kAdLoadedKey, false))
    running->setScaleY(settings->getFloatForKey(kAdScaleKey, 1.0f));
  if (picture) {
    // Written as the title screen writes the share screenshot: upright, without alpha.
    renderer->render();
    if (Image* image = picture->newImage(true))
      image->saveToFile(FileUtils::getInstance()->getWritablePath() + kShareFile, true);
  }
  renderer->render();
  ShowSettingPanel();
  cameraMenu->setVisible(true);
  demoClass::Open_Share_Sheet();
  // Nothing else would lift the lock once the share sheet has been handed the picture.
  isMultiLanguagePopupOpen = false;
}
