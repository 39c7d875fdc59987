// The gear panel: menu, sound and share fanned out to the gear's left. Nothing in the scene
// builds or opens it.
#include "app/Globals.h"
#include "bridge/demoClass.h"
#include "engine/action_ease.h"
#include "engine/actions_interval.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/menu.h"
#include "engine/menu_item.h"
#include "engine/render_texture.h"
#include "engine/renderer.h"
#include "engine/sprite.h"
#include "engine/texture_cache.h"
#include "scenes/injury/Hand_Injured.h"
#include "scenes/injury/InjuryShared.h"
#include "toolkit/DesignSpace.h"

using namespace engine;
using namespace injury;

namespace {

// Stacks three menu items on a gear button, fans them out to its left and folds them back.
// create_SettingPanel must run first, since the other methods use the items it makes; taps on the
// gear and the items all arrive in ActionOnSettingPanel, which tells them apart by tag.
// settingOpen decides which way the next tap on the gear goes. The items are disabled while folded
// and while fanning out, until a timer enables them.
constexpr const char* kGear = "setting.png";
constexpr const char* kMenuItem = "menu.png";
constexpr const char* kSoundOn = "soundon.png";
constexpr const char* kSoundOff = "soundof.png";
constexpr const char* kShare = "share.png";
constexpr const char* kClick = "Other button.mp3";
constexpr const char* kShareFile = "Image_Save.png";
constexpr const char* kEnableKey = "EnabledPanel";
constexpr int kGearTag = 1000;
constexpr int kMenuTag = 1001;
constexpr int kSoundTag = 1002;
constexpr int kShareTag = 1003;
// Used for the moves and for the enabling timer alike, so the items become usable just as they
// arrive.
constexpr float kFanTime = 1.0f;

void setSoundPictures(MenuItemImage* item, bool on) {
  const char* file = on ? kSoundOn : kSoundOff;
  // The normal and the pressed picture are both replaced, so a press does not show the old state;
  // each needs a sprite of its own, as a node has only one parent.
  item->setNormalImage(Sprite::create(file));
  item->setSelectedImage(Sprite::create(file));
}

}  // namespace

void Hand_Injured::create_SettingPanel() {
  auto callback = [this](Ref* sender) { ActionOnSettingPanel(static_cast<MenuItemImage*>(sender)); };
  settingGear = MenuItemImage::create(kGear, kGear, callback);
  settingGear->setTag(kGearTag);
  // The first picture follows the current sound state, which may already be off when the panel is
  // built.
  const char* sound = music == 1 ? kSoundOn : kSoundOff;
  settingItems[0] = MenuItemImage::create(kMenuItem, kMenuItem, callback);
  settingItems[1] = MenuItemImage::create(sound, sound, callback);
  settingItems[2] = MenuItemImage::create(kShare, kShare, callback);
  settingItems[0]->setTag(kMenuTag);
  settingItems[1]->setTag(kSoundTag);
  settingItems[2]->setTag(kShareTag);
  for (MenuItemImage* item : {settingItems[0], settingItems[1], settingItems[2], settingGear}) {
    item->setScale(DesignScale());
    item->setPosition(design(199, 711));
  }
  // The gear is passed last, so it lies over the three items stacked on the same spot.
  settingMenu = Menu::create(settingItems[0], settingItems[1], settingItems[2], settingGear);
  settingMenu->setPosition(design(500, 250));
  addChild(settingMenu, 1);
  for (MenuItemImage* item : settingItems) item->setEnabled(false);
  settingOpen = 0;
}

void Hand_Injured::EnabledPanel() {
  for (MenuItemImage* item : settingItems) item->setEnabled(true);
}

void Hand_Injured::DisabledPanel() {
  for (MenuItemImage* item : settingItems) item->setEnabled(false);
}

void Hand_Injured::OpenSettingPanel() { fanOutSettingItems(false); }

void Hand_Injured::fanOutSettingItems(bool eased) {
  // Stops the previous click, so quick taps do not pile up; the new id is kept for the next stop.
  AudioEngine::getInstance()->stopEffect(buttonSoundId);
  buttonSoundId = play(kClick);
  settingOpen = 1;
  DisabledPanel();
  // A timer left from an earlier opening would enable the items before this fan is over.
  unschedule(kEnableKey);
  scheduleOnce([this](float) { EnabledPanel(); }, kFanTime, kEnableKey);
  Vec2 gear = settingGear->getPosition();
  for (int i = 1; i <= 3; ++i) {
    MenuItemImage* item = settingItems[i - 1];
    // A fold still running would pull against the new move.
    item->stopAllActions();
    item->setScale(DesignScale());
    // The frame includes the scale, so the width is right only after the setScale above.
    float w = item->getBoundingBox().size.width;
    // With the gear at x 400, items 80 wide on screen and a factor of 1, the items go to 310, 220
    // and 130, each 10 clear of its neighbour.
    MoveTo* move = MoveTo::create(kFanTime, Vec2(gear.x - w * i - 10 * DesignScaleX() * i, gear.y));
    // The eased move overshoots a little and settles back; a tap on the gear uses it,
    // OpenSettingPanel moves evenly.
    if (eased)
      item->runAction(EaseBackOut::create(move));
    else
      item->runAction(move);
  }
}

void Hand_Injured::ActionOnSettingPanel(MenuItemImage* item) {
  AudioEngine* audio = AudioEngine::getInstance();
  switch (item->getTag()) {
    case kGearTag: {
      if (settingOpen == 1) {
        // Closing within the first second must cancel the timer, or it would enable the items
        // after they have been folded.
        unschedule(kEnableKey);
        audio->stopEffect(buttonSoundId);
        buttonSoundId = play(kClick);
        settingOpen = 0;
        for (MenuItemImage* other : settingItems) {
          other->stopAllActions();
          other->setScale(DesignScale());
          other->setEnabled(false);
          other->runAction(MoveTo::create(kFanTime, settingGear->getPosition()));
        }
        return;
      }
      fanOutSettingItems(true);
      return;
    }
    case kMenuTag:
      stopAllSounds();
      play(kClick);
      return;
    case kSoundTag:
      audio->stopEffect(buttonSoundId);
      buttonSoundId = play(kClick);
      if (music == 1) {
        // Flag, both volumes and the picture change together; create_SettingPanel chooses its
        // picture by the flag alone.
        music = 0;
        audio->setBackgroundMusicVolume(0);
        audio->setEffectsVolume(0);
        setSoundPictures(item, false);
      } else {
        music = 1;
        audio->setBackgroundMusicVolume(1.0f);
        audio->setEffectsVolume(1.0f);
        setSoundPictures(item, true);
      }
      return;
    case kShareTag: {
      audio->stopEffect(buttonSoundId);
      buttonSoundId = play(kClick);
      TextureCache::getInstance()->removeAllTextures();
      RenderTexture* shot = RenderTexture::create(768 * DesignScaleX(), 1024 * DesignScaleY());
      Size win = Director::getInstance()->getWinSize();
      // Controls that should not be in the shared picture; they are hidden only while it is drawn.
      Node* hidden[] = {menuButton, previousButton, nextButton, checklistIcon, toolPad,
                        toolIcons[1], toolIcons[2], toolIcons[3], toolIcons[4], toolIcons[5]};
      for (Node* node : hidden) node->setVisible(false);
      // Without a render target nothing is drawn or saved, but the controls still come back and
      // the share sheet still opens.
      if (shot) {
        shot->setPosition(win.width / 2, win.height / 2);
        shot->begin();
        visit();
        shot->end();
        // visit() only queues the drawing; rendering here fills the texture before the controls
        // are shown again and the picture is saved.
        Director::getInstance()->getRenderer()->render();
      }
      if (isPopupOpen == 10) isPopupOpen = 0;
      for (Node* node : hidden) node->setVisible(true);
      if (shot) shot->saveToFile(FileUtils::getInstance()->getWritablePath() + kShareFile, true);
      setVisible(true);
      demoClass::Open_Share_Sheet();
      return;
    }
    default:
      return;
  }
}
