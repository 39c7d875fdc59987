// The setting buttons' actions, the confirmation popups, the back key and the ways out of the
// editor: back to the studio, a fresh editor, or the selection screen.
#include "app/Globals.h"
#include "app/Level_screen.h"
#include "bridge/demoClass.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/render_texture.h"
#include "engine/settings_store.h"
#include "engine/texture_cache.h"
#include "engine/transition.h"
#include "engine/action_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/audio_engine.h"
#include "scenes/design/HandOver.h"
#include "scenes/editor/EditorKit.h"
#include "scenes/editor/PlayArea1.h"
#include "toolkit/SceneKit.h"
#include "toolkit/TlkActionEffects.h"

using namespace engine;
using namespace editorkit;

namespace {

constexpr const char* kEnabledPanelKey = "PlayArea1.EnabledPanel";
constexpr const char* kShareFile = "Image_Save.png";

constexpr const char* kBackdropFile = "black-images.png";
constexpr const char* kBoardFile = "popup.png";
constexpr const char* kYesFile = "Setting_yes.png";
constexpr const char* kCloseFile = "Setting_close.png";
constexpr const char* kPopupFont = "Arial Rounded MT Bold";
constexpr const char* kApplyQuestion = "Are You Sure to apply this \n design to all nails?";
constexpr const char* kApplyTitle = "All Nails";
constexpr const char* kStartOverQuestion = "Are you sure to start over? All \n changes will be lost";
constexpr const char* kResetTitle = "Reset Title";
constexpr const char* kResetMessage = "Reset Message";

// Handlers recognise a pressed button by its tag alone, so these values must differ from each
// other and from the acted tags below.
constexpr int kApplyYesTag = 101;
constexpr int kApplyCloseTag = 102;
// Tag 108 serves both the start-over and the reset popup; the handler bound in openPopup decides
// which of the two is confirmed.
constexpr int kLevelYesTag = 108;
constexpr int kLevelCloseTag = 109;
// A popup button that has acted gets one of these, so a second press does nothing.
constexpr int kActedYesTag = 555555;
constexpr int kActedCloseTag = 222222;
constexpr int kActedLevelCloseTag = 55555555;
constexpr Vec2 kFarParking{564654592, 56456456};

// Seconds between a confirmed start-over and the scene change. The scene keeps running meanwhile,
// which is why the yes item is retagged first.
constexpr float kEndingDelay = 0.5f;
constexpr float kEndingFade = 0.1f;
constexpr float kBackKeyBusy = 5.0f;

}  // namespace

// While isMultiLanguagePopupOpen is set, every press is dropped. The confirm and close branches of
// the popups and the back key clear it; a new way of closing a popup must do so too, or these
// buttons stay dead.
void PlayArea1::ActionOnSettingPanel(Ref* sender) {
  if (isMultiLanguagePopupOpen) return;
  auto* item = static_cast<MenuItemImage*>(sender);
  AudioEngine* audio = AudioEngine::getInstance();
  switch (item->getTag()) {
    case 1001:
      item->stopAllActions();
      TlkActionEffects::TlkEntryAction(item, 0.2f, 0.0f, ActionEffects::Jelly);
      isMultiLanguagePopupOpen = true;
      // Both start-over buttons open the same popup, so this flag carries the choice to
      // popup_menuaction_Level: false leads to the selection screen, true (tag 10005) to a fresh
      // editor.
      reset_view_2 = false;
      audio->stopAllEffects();
      playOnce(kOtherButton);
      popup_message_Level();
      break;
    case 10005:
      TlkActionEffects::TlkEntryAction(item, 0.2f, 0.0f, ActionEffects::Jelly);
      isMultiLanguagePopupOpen = true;
      reset_view_2 = true;
      audio->stopEffect(settingSoundId);
      settingSoundId = playOnce(kOtherButton);
      popup_message_Level();
      break;
    case 1004: {
      // Unreachable: the share item is parked at scale 0.
      isMultiLanguagePopupOpen = true;
      TlkActionEffects::TlkEntryAction(item, 0.2f, 0.0f, ActionEffects::Jelly);
      audio->stopEffect(settingSoundId);
      settingSoundId = playOnce(kOtherButton);
      TextureCache::getInstance()->removeAllTextures();
      RenderTexture* shot = RenderTexture::create(768 * DesignScaleX(), 1024 * DesignScaleY());
      HideSettingPanel();
      if (shot) {
        shot->setPosition(design(384, 512));
        shot->begin();
        unschedule("PlayArea1.ScaleMyView");
        runAction(ScaleTo::create(0.5f, 1.0f, DesignScaleY()));
        if (Scene* running = Director::getInstance()->getRunningScene()) running->visit();
        shot->end();
        Director::getInstance()->getRenderer()->render();
        scheduleOnce([this](float) { resetviewscale(); }, 0.5f, "PlayArea1.resetviewscale");
        shot->saveToFile(kShareFile);
      }
      ShowSettingPanel();
      demoClass::Open_Share_Sheet();
      break;
    }
    case 1000:
      // Unreachable: the gear has scale 0.
      if (isSettingPanelOpen == 1) {
        unschedule(kEnabledPanelKey);
        audio->stopEffect(settingSoundId);
        settingSoundId = playOnce(kOtherButton);
        isSettingPanelOpen = 0;
        for (MenuItemImage* it : settingItems) it->setScale(DesignScale());
        for (int i = 1; i < 6; ++i) {
          settingItems[i]->setEnabled(true);
          settingItems[i]->runAction(MoveTo::create(
              1.0f, Vec2(50 * DesignScaleX(), 700 * DesignScaleY() + 2 * I5_Height)));
        }
      } else {
        TlkActionEffects::TlkEntryAction(item, 0.2f, 0.0f, ActionEffects::Jelly);
        audio->stopEffect(settingSoundId);
        settingSoundId = playOnce(kOtherButton);
        isSettingPanelOpen = 1;
        settingMenu->setEnabled(true);
        settingItems[2]->setEnabled(true);
        settingItems[3]->setEnabled(true);
        unschedule(kEnabledPanelKey);
        scheduleOnce([this](float) { EnabledPanel(); }, 1.0f, kEnabledPanelKey);
        MenuItemImage* gear = settingItems[0];
        for (MenuItemImage* it : settingItems) it->setScale(DesignScale());
        for (int i = 1; i < 6; ++i) {
          MenuItemImage* button = settingItems[i];
          const Vec2 to(gear->getPositionX() + i * (button->getContentSize().width + 15 * DesignScaleX()),
                        gear->getPositionY());
          button->runAction(EaseBackOut::create(MoveTo::create(1.0f, to)));
        }
      }
      break;
    default:
      break;
  }
}

// Builds the frame shared by the three questions on a new layer. It replaces popupLayer,
// popupBoard and the item pointers, so it must run before addPopupLabel, which measures the board
// and adds to the layer.
void PlayArea1::openPopup(int yesTag, int closeTag, const MenuCallback& yes, const MenuCallback& close,
                          const MenuCallback& backdrop) {
  popupLayer = Layer::create();
  addChild(popupLayer, 11);
  // Starting at 0 lets the popup grow to full size in 0.3 seconds, with a slight overshoot from
  // the ease.
  popupLayer->setScale(0);
  popupLayer->runAction(EaseBackOut::create(ScaleTo::create(0.3f, 1.0f)));

  // The backdrop is a menu item so that it can have a callback. It gets no tag here, while the
  // handlers act only on the tags given to the two buttons below.
  popupBackdropItem = MenuItemImage::create(kBackdropFile, kBackdropFile, backdrop);
  popupBackdropItem->setOpacity(150);
  popupBackdropItem->setScale(DesignScaleX(), 1.5f * DesignScaleY());
  Menu* backdropMenu = Menu::create(popupBackdropItem);
  backdropMenu->setPosition(design(384, 512));
  popupLayer->addChild(backdropMenu);

  popupBoard = addSprite(popupLayer, kBoardFile, {384, 525}, 0);
  stretch(popupBoard);

  // The position goes to the button's own menu; the tag goes to the item, because the item is what
  // the callback receives as sender.
  auto button = [this](const char* file, int tag, const MenuCallback& callback, Vec2 at) {
    MenuItemImage* item = MenuItemImage::create(file, file, callback);
    item->setTag(tag);
    item->setScale(DesignScale());
    Menu* menu = Menu::create(item);
    menu->setPosition(design(at.x, at.y));
    popupLayer->addChild(menu);
    return item;
  };
  popupYesItem = button(kYesFile, yesTag, yes, {180, 390});
  popupCloseItem = button(kCloseFile, closeTag, close, {590, 390});
  // onKeyReleased reads this to choose between closing the popup and leaving the editor, so each
  // closing path sets it back to 0.
  popupOpen = 1;
  playOnce(kPopupOpen);
}

Label* PlayArea1::addPopupLabel(const char* text, float size, Vec2 at) {
  // The text box takes the board's unscaled width less a margin: with a board 600 wide and a
  // DesignScaleX of 1, lines wrap at 500.
  const Size board = popupBoard->getContentSize();
  Label* label = Label::createWithSystemFont(text, kPopupFont, size,
                                             Size(board.width - 100 * DesignScaleX(), board.height),
                                             TextHAlignment::kCenter, TextVAlignment::kCenter);
  label->setTextColor(Color4B(51, 153, 0, 255));
  label->setPosition(design(at.x, at.y));
  stretch(label);
  popupLayer->addChild(label, 1);
  return label;
}

void PlayArea1::popup_message() {
  auto handler = [this](Ref* s) { popup_menuaction(s); };
  openPopup(kApplyYesTag, kApplyCloseTag, handler, handler, handler);
  popupTitle = addPopupLabel(kApplyQuestion, 45, {370, 490});
  popupMessage = addPopupLabel(kApplyTitle, 45, {370, 380});
}

void PlayArea1::popup_message_Level() {
  auto level = [this](Ref* s) { popup_menuaction_Level(s); };
  // Yes and close need popup_menuaction_Level, which knows tags 108 and 109; only the backdrop
  // goes to popup_menuaction.
  openPopup(kLevelYesTag, kLevelCloseTag, level, level, [this](Ref* s) { popup_menuaction(s); });
  // This popup has a single label, so the pointer must not go on naming the title of an earlier
  // popup.
  popupTitle = nullptr;
  popupMessage = addPopupLabel(kStartOverQuestion, 45, {370, 400});
}

void PlayArea1::popup_message_Reset() {
  auto plain = [this](Ref* s) { popup_menuaction(s); };
  // Close carries the apply popup's tag 102, so popup_menuaction can close this popup as well;
  // only yes needs a handler of its own.
  openPopup(kLevelYesTag, kApplyCloseTag, [this](Ref* s) { popup_menuaction_reset(s); }, plain, plain);
  popupTitle = addPopupLabel(kResetTitle, 50, {370, 490});
  popupMessage = addPopupLabel(kResetMessage, 45, {370, 380});
}

// Moves the layer far away but keeps it as a child, so the item whose callback is running stays
// alive. popupLayer points to it until the next openPopup.
void PlayArea1::parkPopup() {
  if (popupLayer) popupLayer->setPosition(kFarParking);
}

void PlayArea1::popup_menuaction(Ref* sender) {
  auto* item = static_cast<MenuItem*>(sender);
  if (item->getTag() == kApplyYesTag) {
    // IsPlayArea1 falls to 0 here and in saveAndPop, so a confirmation arriving once leaving has
    // begun neither saves nor pops again.
    if (IsPlayArea1 != 1) return;
    DisableKeyBack();
    popupOpen = 0;
    IsPlayArea1 = 0;
    playOnce(kPopupClose);
    playOnce(kOtherButton);
    item->setTag(kActedYesTag);
    isMultiLanguagePopupOpen = false;
    parkPopup();
    // Must be set before saveDesign: targetFingers then returns the whole chosen hand, and
    // left_finger stores the nail print for each of its fingers.
    isApplyToAll = true;
    // The save reads pieces from this layer's children, so it comes before the scene is popped.
    saveDesign();
    editPanel->runAction(MoveTo::create(0.25f, design(kPanelParkedX, kPanelY)));
    Director::getInstance()->popScene();
  } else if (item->getTag() == kApplyCloseTag) {
    popupOpen = 0;
    playOnce(kPopupClose);
    item->setTag(kActedCloseTag);
    playOnce(kOtherButton);
    isMultiLanguagePopupOpen = false;
    parkPopup();
  }
}

void PlayArea1::popup_menuaction_Level(Ref* sender) {
  auto* item = static_cast<MenuItem*>(sender);
  AudioEngine* audio = AudioEngine::getInstance();
  if (item->getTag() == kLevelYesTag) {
    DisableKeyBack();
    popupOpen = 0;
    // The scene change is half a second away; with the new tag, a second press in that time
    // matches no branch and cannot queue another one.
    item->setTag(kActedYesTag);
    isMultiLanguagePopupOpen = false;
    playOnce(kPopupClose);
    audio->stopAllEffects();
    playOnce(kOtherButton);
    Scrollbefore();
    // Both hands' shapes go back to 1 here, whatever the studio below still shows.
    CurrentView = fingureColorValue = fingureNailShapeValue = LeftNail = RightNail = 1;
    if (reset_view_2) {
      playOnce(kPopupClose);
      playOnce(kOtherButton);
      parkPopup();
      demoClass::removeSticker(isPlayarea_finger_1);
      // The stored nail print is cleared before the wait, so the new editor, created only inside
      // the delayed callback, finds 0 for this finger.
      SettingsStore::getInstance()->setIntegerForKey(FingerDesign::nailPaintKey(isPlayarea_finger_1), 0);
      runAction(Sequence::create(DelayTime::create(kEndingDelay), CallFunc::create([] {
        Director::getInstance()->replaceScene(TransitionRoundFade::create(kEndingFade, PlayArea1::scene()));
      })));
    } else {
      // The selection becomes the only scene, the studio below included.
      runAction(Sequence::create(DelayTime::create(kEndingDelay), CallFunc::create([] {
        demoClass::ShowFullScreenAd();
        Director* director = Director::getInstance();
        // replaceScene swaps only the top scene. Without this pop, the scenes below would stay on
        // the stack under the selection.
        director->popToRootScene();
        director->replaceScene(TransitionFade::create(kEndingFade, Level_screen::createScene()));
      })));
    }
  } else if (item->getTag() == kLevelCloseTag) {
    popupOpen = 0;
    reset_view_2 = false;
    item->setTag(kActedLevelCloseTag);
    audio->stopAllEffects();
    playOnce(kOtherButton);
    isMultiLanguagePopupOpen = false;
    playOnce(kPopupClose);
    parkPopup();
  }
}

void PlayArea1::popup_menuaction_reset(Ref* sender) {
  auto* item = static_cast<MenuItem*>(sender);
  if (item->getTag() != kLevelYesTag) return;
  popupOpen = 0;
  playOnce(kPopupClose);
  playOnce(kOtherButton);
  item->setTag(kActedYesTag);
  isMultiLanguagePopupOpen = false;
  parkPopup();
  demoClass::removeSticker(isPlayarea_finger_1);
  Director::getInstance()->replaceScene(PlayArea1::scene());
  SettingsStore::getInstance()->setIntegerForKey(FingerDesign::nailPaintKey(isPlayarea_finger_1), 0);
}

// The back key first closes an open popup; only with none open does it save and leave.
void PlayArea1::onKeyReleased(KeyCode key, Event*) {
  if (key != KeyCode::kBack) return;
  if (popupOpen == 1) {
    engine::log("playrea1 :: 1");
    playOnce(kPopupClose);
    // Overwrites the close tag, be it 102 or 109, so a late press on the parked button matches no
    // branch.
    if (popupCloseItem) popupCloseItem->setTag(kActedCloseTag);
    playOnce(kTapButton);
    isMultiLanguagePopupOpen = false;
    parkPopup();
    popupOpen = 0;
    return;
  }
  engine::log("playrea1 :: 2");
  // ColorAction sets the same busy mark on the background, so a back press right after a tint
  // choice is dropped too.
  if (isBusy(background)) return;
  markBusy(background, kBackKeyBusy, true);
  AudioEngine::getInstance()->stopAllEffects();
  saveAndPop();
  engine::log("playrea1 :: 3");
}

// Leaves isApplyToAll as it stands, so that flag decides whether one finger or the whole hand is
// written. As in the apply branch, saving comes before popping.
void PlayArea1::saveAndPop() {
  editPanel->runAction(MoveTo::create(0.25f, design(kPanelParkedX, kPanelY)));
  IsPlayArea1 = 0;
  isPlayarea = true;
  saveDesign();
  Director::getInstance()->popScene();
}
