// The welcome popup and the confirmations, and what their answers do. Each popup is a fresh
// layer; an answered confirmation is parked far away, the welcome popup shrinks to nothing.
#include "app/Globals.h"
#include "app/Level_screen.h"
#include "bridge/demoClass.h"
#include "engine/action_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/menu_item.h"
#include "engine/particle_system.h"
#include "engine/sprite.h"
#include "engine/transition.h"
#include "scenes/design/HandOver.h"
#include "scenes/design/PlayArea.h"
#include "scenes/design/StudioNames.h"
#include "scenes/editor/PlayArea1.h"
#include "toolkit/Builders.h"
#include "toolkit/CustomActions.h"
#include "toolkit/DesignSpace.h"

using namespace engine;
using studio::named;

namespace {

// Asks the player before a step that replaces work, and carries out the answer. Each opening
// method hands openPopup its tags and handler methods, then adds text with addPopupLabel; the
// buttons call the handler, which tells the answers apart by the sender's tag. On an answer the
// handler gives the button a tag that no handler tests for, so a second tap on it does nothing.
// PopupState and isMultiLanguagePopupOpen are shared with the rest of the scene and have to be
// cleared on each way out.
constexpr const char* kShadePicture = "black-images.png";
constexpr const char* kBoardPicture = "popup.png";
constexpr const char* kYesPicture = "Setting_yes.png";
constexpr const char* kClosePicture = "Setting_close.png";
constexpr const char* kFont = "Arial Rounded MT Bold";
constexpr const char* kStartOverSound = "0. other button.mp3";

constexpr const char* kWelcomeTitle = "Welcome to Dravelinth";
constexpr const char* kWelcomeText =
    "Tap a nail to zoom in, then you can design each one in your own way, or unify all of them "
    "with \u201cApply to All\u201d!";
constexpr const char* kApplyTitle = "Apply To Both";
constexpr const char* kApplyText = "Apply Both Hands";
constexpr const char* kShapeText =
    "Are you sure you want to choose another kind of nail? All changes will be lost.";
constexpr const char* kSuitText =
    "If you want to design your own nails, these nail stickers will be lost.";
constexpr const char* kStartOverText = "Are you sure to start over? All \n changes will be lost";

const Color3B kTextColour{51, 153, 0};
constexpr int kPopupZ = 11;
constexpr uint8_t kShadeOpacity = 150;
constexpr float kOpenTime = 0.3f;
constexpr float kShrinkTime = 0.8f;
constexpr float kFade = 0.1f;

// Each Yes or Close tag is paired with the value it gets once answered. Two of those values are
// equal, 555555, which is harmless because no handler compares against them.
constexpr int kWelcomeYes = 5555, kWelcomeDone = 5555555;
constexpr int kApplyYes = 101, kCloseTag = 102, kClosedTag = 222222, kApplyDone = 555555;
constexpr int kShapeYes = 121, kShapeDone = 1111221111;
constexpr int kSuitYes = 111, kSuitDone = 111111111;
constexpr int kLevelYes = 108, kLevelClose = 109, kLevelYesDone = 555555, kLevelCloseDone = 55555555;
constexpr int kApplyBothTag = 104;
const Vec2 kConfirmYes{180, 390};

int tagOf(Ref* sender) { return static_cast<Node*>(sender)->getTag(); }

}  // namespace

// Builds the shade, board and buttons that the popups share and points the popup members at them.
// Positions are in design units. The state is 2 for the welcome popup and 1 for the confirmations.
void PlayArea::openPopup(int state, int yesTag, Vec2 yesPosition, PopupAction yesAction,
                         int closeTag, PopupAction closeAction, PopupAction shadeAction,
                         bool shadeEnabled, Vec2 shadePosition) {
  const float sx = DesignScaleX();
  const float sy = DesignScaleY();
  PopupState = state;
  popupLayer = Layer::create();
  addChild(popupLayer, kPopupZ);
  // Starts at nothing and springs slightly past full size before it settles.
  popupLayer->setScale(0);
  popupLayer->runAction(EaseBackOut::create(ScaleTo::create(kOpenTime, 1)));

  // The handler is captured by value, as the item calls it long after this method has returned.
  // The shade is given no tag, so a tap on it matches neither Yes nor Close.
  popupShadeItem = MenuItemImage::create(kShadePicture, kShadePicture,
                                         [this, shadeAction](Ref* s) { (this->*shadeAction)(s); });
  popupShadeItem->setScale(sx, 1.5f * sy);
  // Disabled, it neither fires nor claims a tap; enabled, it catches every tap off the buttons.
  popupShadeItem->setEnabled(shadeEnabled);
  popupShadeMenu = Menu::create(popupShadeItem, nullptr);
  popupShadeMenu->setOpacity(kShadeOpacity);
  popupShadeMenu->setPosition(Vec2(shadePosition.x * sx, shadePosition.y * sy));
  popupLayer->addChild(popupShadeMenu);

  popupBoard = Sprite::create(kBoardPicture);
  popupBoard->setPosition(384 * sx, 525 * sy);
  popupBoard->setScale(sx, sy);
  popupLayer->addChild(popupBoard);

  popupYesItem = MenuItemImage::create(kYesPicture, kYesPicture,
                                       [this, yesAction](Ref* s) { (this->*yesAction)(s); });
  popupYesItem->setTag(yesTag);
  popupYesItem->setScale(DesignScale());
  popupYesMenu = Menu::create(popupYesItem, nullptr);
  popupYesMenu->setPosition(Vec2(yesPosition.x * sx, yesPosition.y * sy));
  popupLayer->addChild(popupYesMenu);

  // With closeTag 0 no close button is made, closeAction may be null, and popupCloseItem and
  // popupCloseMenu keep their earlier values; a handler for such a popup must not use them.
  if (closeTag) {
    popupCloseItem = MenuItemImage::create(kClosePicture, kClosePicture,
                                           [this, closeAction](Ref* s) { (this->*closeAction)(s); });
    popupCloseItem->setTag(closeTag);
    popupCloseItem->setScale(DesignScale());
    popupCloseMenu = Menu::create(popupCloseItem, nullptr);
    popupCloseMenu->setPosition(590 * sx, 390 * sy);
    popupLayer->addChild(popupCloseMenu);
  }
}

// Call it after openPopup, since it measures the current board and adds to the current layer. The
// text wraps 100 units narrower than the board and hangs from the top of a box as tall as the
// board, so position is the middle of that box and not of the words. Label and board get the same
// scale, which keeps the margins in proportion.
Label* PlayArea::addPopupLabel(const char* text, float fontSize, Vec2 position) {
  const Size board = popupBoard->getContentSize();
  Label* label = Label::createWithSystemFont(text, kFont, fontSize, Size(board.width - 100, board.height),
                                             TextHAlignment::kCenter, TextVAlignment::kTop);
  label->setPosition(position.x * DesignScaleX(), position.y * DesignScaleY());
  label->setScale(DesignScaleX(), DesignScaleY());
  label->setColor(kTextColour);
  popupLayer->addChild(label);
  return label;
}

// Sets isMultiLanguagePopupOpen itself. For the nail-shape confirmation that is done beforehand,
// in Nail_scroll_action.
void PlayArea::welcome_message() {
  isMultiLanguagePopupOpen = true;
  openPopup(2, kWelcomeYes, Vec2(380, 360), &PlayArea::welcome_message_action, 0, nullptr,
            &PlayArea::welcome_message_action, false, Vec2(384, 512.0f + I5_Height));
  popupTitle = addPopupLabel(kWelcomeTitle, 45, Vec2(370, 480));
  popupMessage = addPopupLabel(kWelcomeText, 32, Vec2(370, 350));
  runAction(Sequence::create(DelayTime::create(0.5f),
                             TlkSoundAction::create(studio::kPopupOpenSound, 1.0f, 0), nullptr));
  // openPopup gave the button the scale s, so the pulse runs from 0.85 s back to s; plain 0.85 and
  // 1 would change its size on scaled screens.
  const float s = DesignScale();
  popupYesItem->runAction(RepeatForever::create(
      Sequence::create(ScaleTo::create(0.5f, 0.85f * s), ScaleTo::create(0.5f, s), nullptr)));
}

// Ends the welcome and opens the studio for use: until touchReady is set here,
// Background_scroll_action ignores taps.
void PlayArea::welcome_message_action(Ref* sender) {
  if (tagOf(sender) != kWelcomeYes) return;
  PopupState = 0;
  // The popup stays on screen for 0.8 seconds while it shrinks, so without the new tag a second
  // tap would run all of this again.
  popupYesItem->setTag(kWelcomeDone);
  studio::playOnce(studio::kPopupCloseSound);
  studio::playOnce(studio::kOtherButtonSound);
  isMultiLanguagePopupOpen = false;
  touchReady = 1;
  leftHintHand->setVisible(true);
  rightHintHand->setVisible(true);
  popupLayer->runAction(EaseBackIn::create(ScaleTo::create(kShrinkTime, 0)));
  // Two seconds leave the popup time to finish shrinking before Display_Scroll runs;
  // Starting_sound comes earlier, at 0.2.
  scheduleOnce([this](float) { Display_Scroll(); }, 2.0f, "Display_Scroll");
  scheduleOnce([this](float) { Starting_sound(); }, 0.2f, "Starting_sound");
}

void PlayArea::popup_message() {
  studio::playOnce(studio::kPopupOpenSound);
  // The shade is enabled here, so taps beside the buttons are caught and go no further; the other
  // popups leave it disabled.
  openPopup(1, kApplyYes, kConfirmYes, &PlayArea::popup_menuaction, kCloseTag,
            &PlayArea::popup_menuaction, &PlayArea::popup_menuaction, true, Vec2(384, 512));
  popupMessage2 = addPopupLabel(kApplyTitle, 50, Vec2(370, 490));
  popupMessage = addPopupLabel(kApplyText, 45, Vec2(370, 380));
}

// Moves the layer out of reach without removing it, so the popup members still point to live nodes
// until the next openPopup replaces them.
void PlayArea::parkPopup() { popupLayer->setPosition(studio::kFarPark); }

// Answers the question about both hands, and is also the Close handler of the nail-shape and
// nail-suit confirmations.
void PlayArea::popup_menuaction(Ref* sender) {
  // Comes before the tag test, so the button gets its tag back on either answer and even on a tap
  // on the shade.
  applyBothItem->setTag(kApplyBothTag);
  const int tag = tagOf(sender);
  if (tag == kApplyYes) {
    PopupState = 0;
    popupYesItem->setTag(kApplyDone);
    isMultiLanguagePopupOpen = false;
    parkPopup();
    studio::playOnce(studio::kPopupCloseSound);
    applyToBothHands();
  } else if (tag == kCloseTag) {
    PopupState = 0;
    popupCloseItem->setTag(kClosedTag);
    studio::playOnce(studio::kPopupCloseSound);
    studio::playOnce(studio::kOtherButtonSound);
    isMultiLanguagePopupOpen = false;
    // Undoes the nail tap that opened a nail-suit confirmation.
    IsPlayArea1 = 0;
    parkPopup();
  }
}

void PlayArea::popup_messageRenderLost() {
  studio::playOnce(studio::kPopupOpenSound);
  openPopup(1, kShapeYes, kConfirmYes, &PlayArea::popup_menuaction_Renderlost, kCloseTag,
            &PlayArea::popup_menuaction, &PlayArea::popup_menuaction, false, Vec2(384, 512));
  // The text sits 40 units higher when LanguageID is 1.
  popupMessage = addPopupLabel(kShapeText, 50, Vec2(370, LanguageID == 1 ? 460 : 420));
}

// Does what Nail_scroll_action put off, and also removes the finished designs and stickers of the
// hand in view.
void PlayArea::popup_menuaction_Renderlost(Ref* sender) {
  if (tagOf(sender) != kShapeYes) return;
  const int h = shownHand();
  // The pending value is still a tag: 1003 gives shape 3 here and glow 2 below, as the glows count
  // from 0.
  const int shape = pendingNailShape - 1000;
  studio::playOnce(studio::kPopupCloseSound);
  popupYesItem->setTag(kShapeDone);
  studio::playOnce(studio::kOtherButtonSound);
  isMultiLanguagePopupOpen = false;
  // Cleared so that the next tap on a nail shape is applied at once instead of asking again.
  isApplyRenderTexture = false;
  parkPopup();
  PopupState = 0;
  removeHandDesigns(h);
  for (Sprite* g : nailShapeStripGlow) g->setVisible(false);
  nailShapeStripGlow[pendingNailShape - 1001]->setVisible(true);
  Layer* layer = h ? rightHandLayer : leftHandLayer;
  for (int i = 0; i < kFingers; ++i) {
    const int f = fingerOf(h, i);
    nailBurst(h, i)->resetSystem();
    demoClass::removeSticker(f);
    // Pointers to the array entries, so that the null below lands in the arrays. Code such as
    // Nailsuit_scroll_action tests designSprite for null before using it, and a stale pointer
    // there would lead to a removed sprite.
    for (Sprite** picture : {&designSprite[f - 1], &stickerSprite[f - 1]}) {
      if (*picture) layer->removeChild(*picture, true);
      *picture = nullptr;
    }
  }
  nailSuit(h)->setVisible(false);
  nailSuitChoice[h] = 0;
  setNailShape(h, shape);
  Appriciation();
}

void PlayArea::popup_messageLost() {
  studio::playOnce(studio::kPopupOpenSound);
  openPopup(1, kSuitYes, kConfirmYes, &PlayArea::popup_menuaction_lost, kCloseTag,
            &PlayArea::popup_menuaction, &PlayArea::popup_menuaction, false, Vec2(384, 512));
  popupMessage = addPopupLabel(kSuitText, 50, Vec2(370, 420));
}

// Takes the suit off, brings the nails back and goes on to the nail editor. Choosing Close instead
// leads to popup_menuaction, which keeps the suit.
void PlayArea::popup_menuaction_lost(Ref* sender) {
  if (tagOf(sender) != kSuitYes) return;
  PopupState = 0;
  popupYesItem->setTag(kSuitDone);
  studio::playOnce(studio::kPopupCloseSound);
  studio::playOnce(studio::kOtherButtonSound);
  isMultiLanguagePopupOpen = false;
  parkPopup();
  // -1 when neither hand is visible; then no hand is touched, but the editor still opens.
  const int h = leftHandLayer->isVisible() ? 0 : rightHandLayer->isVisible() ? 1 : -1;
  if (h >= 0) {
    removeHandDesigns(h);
    nailSuitChoice[h] = 0;
    for (int i = 0; i < kFingers; ++i) {
      if (Sprite* design = designSprite[fingerOf(h, i) - 1]) design->setVisible(true);
      nail(h, i)->setVisible(true);
      glow(h, i)->setVisible(true);
    }
    nailSuit(h)->setVisible(false);
  }
  // Pushed, not replaced, so this scene and its state wait underneath until the editor is popped.
  Director::getInstance()->pushScene(PlayArea1::scene());
}

void PlayArea::popup_message_Level() {
  studio::playOnce(studio::kPopupOpenSound);
  // Both answers share one handler, so Close has its own tag, 109, instead of the 102 that
  // popup_menuaction expects.
  openPopup(1, kLevelYes, kConfirmYes, &PlayArea::popup_menuaction_Level, kLevelClose,
            &PlayArea::popup_menuaction_Level, &PlayArea::popup_menuaction, false, Vec2(384, 512));
  popupMessage = addPopupLabel(kStartOverText, 45, Vec2(370, 400));
}

// Yes resets the shared choices and leaves the scene; Close only restores the settings menu and
// drops the request. settingMenu can be null, hence the tests.
void PlayArea::popup_menuaction_Level(Ref* sender) {
  const int tag = tagOf(sender);
  AudioEngine* audio = AudioEngine::getInstance();
  if (tag == kLevelYes) {
    leaving = true;
    popupYesItem->setTag(kLevelYesDone);
    isMultiLanguagePopupOpen = false;
    if (settingMenu) settingMenu->setEnabled(false);
    studio::playOnce(studio::kPopupCloseSound);
    PopupState = 0;
    audio->stopAllEffects();
    studio::playOnce(kStartOverSound);
    All_Scroll_Hide();
    // These globals outlive the scene. They must be reset before PlayArea::scene() below, because
    // buildSceneNodes picks its pictures by CurrentView.
    CurrentView = 1;
    fingureColorValue = 1;
    fingureNailShapeValue = 1;
    LeftNail = 1;
    RightNail = 1;
    // The next scene's init switches input on again.
    getEventDispatcher()->setEnabled(false);
    // reset_view tells the two uses of this popup apart: true starts the studio afresh, false
    // shows a full-screen ad and goes to the level screen.
    if (reset_view) {
      Director::getInstance()->replaceScene(TransitionRoundFade::create(kFade, PlayArea::scene()));
    } else {
      demoClass::ShowFullScreenAd();
      Director::getInstance()->replaceScene(TransitionFade::create(kFade, Level_screen::createScene()));
    }
  } else if (tag == kLevelClose) {
    popupCloseItem->setTag(kLevelCloseDone);
    audio->stopAllEffects();
    // Played after stopAllEffects, which would otherwise cut it off as well.
    studio::playOnce(kStartOverSound);
    studio::playOnce(studio::kPopupCloseSound);
    if (settingMenu) settingMenu->setEnabled(true);
    PopupState = 0;
    isMultiLanguagePopupOpen = false;
    // Withdraws the restart request, so that a later Yes doesn't follow it by accident.
    reset_view = false;
    parkPopup();
  }
}
