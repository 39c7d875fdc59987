// Touches on the studio, the hand switch and apply-to-both buttons, the back key and the view
// scale the Java part asks for.
#include "app/Level_screen.h"
#include "bridge/demoClass.h"
#include "engine/action_ease.h"
#include "engine/actions_interval.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/event_listener.h"
#include "engine/menu.h"
#include "engine/menu_item.h"
#include "engine/sprite.h"
#include "engine/texture_cache.h"
#include "engine/transition.h"
#include "scenes/design/HandOver.h"
#include "scenes/design/PlayArea.h"
#include "scenes/design/StudioNames.h"
#include "scenes/editor/PlayArea1.h"
#include "toolkit/DesignSpace.h"
#include "toolkit/SceneKit.h"

using namespace engine;

namespace {

// Turns taps and the back key into changes of the studio's state. Button handlers first check
// isInputBusy and touchReady, and several use a button's tag as state, not just as an identity.
// onTouchesBegan converts one touch into three coordinate spaces, then offers it to the nails, the
// rings and the tool rail. onKeyReleased goes by PopupState: it closes an open popup, or else
// leaves through leaveStudio, which the leaving flag allows once.
constexpr int kToggleOpenTag = 111;
constexpr int kToggleClosedTag = 101;
constexpr int kLeftLookTag = 102;
constexpr int kRightLookTag = 103;
constexpr int kApplyBothTag = 104;
constexpr int kWelcomeAnsweredTag = 5555555;
// Set on the yes button when the player has left the studio; it has nothing to do with the left
// hand.
constexpr int kLeftTag = 555555;
constexpr int kClosedTag = 222222;
constexpr float kSwitchLock = 1.0f;
constexpr float kSlideOutTime = 1.5f;
constexpr float kSlideInTime = 0.5f;
constexpr float kWelcomeShrink = 0.8f;
constexpr float kLeaveFade = 0.1f;
constexpr float kViewScaleTime = 0.5f;
constexpr float kStripDelay = 2.0f;
constexpr float kVoiceDelay = 0.2f;
constexpr const char* kStripKey = "Display_Scroll";
constexpr const char* kVoiceKey = "Starting_sound";
// Design canvas points that go through scaled() before use: x -500 parks the panel to the left, x
// 153 brings it in.
const Vec2 kSlideOut{-500, 571};
const Vec2 kSlideIn{153, 571};

Vec2 scaled(Vec2 p) { return Vec2(p.x * DesignScaleX(), p.y * DesignScaleY()); }

}  // namespace

void PlayArea::slideOut() {
  slidePanel->runAction(MoveTo::create(kSlideOutTime, scaled(kSlideOut)));
  // The tag records the panel's state, so the next press of the toggle slides it in.
  sidePanelToggleItem->setTag(kToggleClosedTag);
}

void PlayArea::Small_Side_Pannel_1(Ref*) {
  TextureCache::getInstance()->removeUnusedTextures();
  if (isInputBusy() || !touchReady) return;
  // A press during a slide is ignored, as a second move would compete with the first for the
  // panel's position.
  if (slidePanel->getNumberOfRunningActions() != 0) return;
  if (sidePanelToggleItem->getTag() == kToggleClosedTag) {
    studio::playOnce(studio::kTapSound);
    slidePanel->runAction(EaseBounceOut::create(MoveTo::create(kSlideInTime, scaled(kSlideIn))));
    sidePanelToggleItem->setTag(kToggleOpenTag);
  } else if (sidePanelToggleItem->getTag() == kToggleOpenTag) {
    studio::playOnce(studio::kTapSound);
    slidePanel->runAction(MoveTo::create(kSlideOutTime, scaled(kSlideOut)));
    sidePanelToggleItem->setTag(kToggleClosedTag);
  }
}

void PlayArea::Small_Side_Pannel_2(Ref* sender) {
  TextureCache::getInstance()->removeUnusedTextures();
  if (isInputBusy() || !touchReady || isBusy(background)) return;
  // Locks the switch for one second, so quick repeated taps cannot flip the hands back and forth.
  markBusy(background, kSwitchLock, true);
  const int tag = static_cast<Node*>(sender)->getTag();
  if (tag != kLeftLookTag && tag != kRightLookTag) return;
  // The tag names the hand being left: 102 shows the right hand and 103 the left.
  const bool toRight = tag == kLeftLookTag;
  AudioEngine::getInstance()->stopAllEffects();
  studio::playOnce(studio::kTapSound);
  leftHandMenu->setVisible(!toRight);
  rightHandMenu->setVisible(toRight);
  leftHandLayer->setVisible(!toRight);
  rightHandLayer->setVisible(toRight);
  slideOut();
  // Slots 0 to 4 of designSprite belong to the left hand and 5 to 9 to the right. One design on
  // the newly shown hand is enough to set the flag.
  const int first = toRight ? 5 : 0;
  for (int f = first; f < first + kFingers; ++f)
    if (designSprite[f]) isApplyRenderTexture = true;
}

void PlayArea::Small_Side_Pannel_3(Ref* sender) {
  if (isInputBusy() || !touchReady) return;
  if (static_cast<Node*>(sender)->getTag() != kApplyBothTag) return;
  leftHintHand->setVisible(false);
  rightHintHand->setVisible(false);
  studio::playOnce(studio::kTapSound);
  // With tag 0 a further press fails the test above while the message is up; closing it with the
  // back key restores the tag.
  applyBothItem->setTag(0);
  popup_message();
  slideOut();
}

bool PlayArea::onTouchesBegan(Touch* touch, Event*) {
  // All three points are stored before the busy test, so they are current even for a touch that is
  // otherwise ignored.
  const Vec2 gl = Director::getInstance()->convertToGL(touch->getLocationInView());
  railTouchPoint = toolRail->convertToNodeSpace(gl);
  handTouchPoint = shownHandLayer()->convertToNodeSpace(gl);
  touchPoint = convertToNodeSpace(gl);
  if (isInputBusy()) return true;

  const int h = leftHandLayer->isVisible() ? 0 : rightHandLayer->isVisible() ? 1 : -1;
  // On the way out a nail tap would push the editor over the scene that is leaving.
  if (h >= 0 && !leaving) {
    for (int i = 0; i < kFingers; ++i) {
      // Hidden glows (under a nail suit) still take the tap.
      if (glow(h, i)->getBoundingBox().containsPoint(handTouchPoint)) {
        tapNail(h, i);
        // A touch opens at most one nail, the first whose glow box contains it.
        break;
      }
    }
  }
  // Rings react only while their category is chosen, and only on the visible hand.
  if (currentCategory == Ring) {
    if (leftHandLayer->isVisible())
      tapRing(0);
    else if (rightHandLayer->isVisible())
      tapRing(1);
  }
  tapRail();
  return true;
}

void PlayArea::tapNail(int hand, int i) {
  studio::playOnce(studio::kTapSound);
  leftHintHand->setVisible(false);
  rightHintHand->setVisible(false);
  // These values say which finger is being edited and must be set before the editor scene is
  // pushed. left_finger_1_schedule later reads the finger number to find the saved result.
  IsPlayArea1 = 1;
  WhichHand = hand;
  isPlayarea_finger_1 = fingerOf(hand, i);
  // A nail suit covers the nails, so a message appears instead of the editor.
  if (nailSuit(hand)->isVisible()) {
    popup_messageLost();
    return;
  }
  nailSuitChoice[hand] = 0;
  // Pushed, not replaced, so the studio stays on the scene stack to be returned to.
  Director::getInstance()->pushScene(PlayArea1::scene());
}

// Only touchPoint follows the finger; the rail and hand points keep their values from the start of
// the touch.
void PlayArea::onTouchesMoved(Touch* touch, Event*) { touchPoint = toLayerSpace(touch, this); }

void PlayArea::onTouchesEnded(Touch* touch, Event*) { touchPoint = toLayerSpace(touch, this); }

void PlayArea::onKeyReleased(KeyCode key, Event*) {
  if (key != KeyCode::kBack) return;
  // State 2 is the welcome popup. Closing it makes the studio ready for touches and starts the
  // voice after 0.2 seconds and the strip after 2.
  if (PopupState == 2) {
    PopupState = 0;
    popupYesItem->setTag(kWelcomeAnsweredTag);
    studio::playOnce(studio::kPopupCloseSound);
    studio::playOnce(studio::kTapSound);
    touchReady = 1;
    leftHintHand->setVisible(true);
    rightHintHand->setVisible(true);
    popupLayer->runAction(EaseBackIn::create(ScaleTo::create(kWelcomeShrink, 0)));
    scheduleOnce([this](float) { Display_Scroll(); }, kStripDelay, kStripKey);
    scheduleOnce([this](float) { Starting_sound(); }, kVoiceDelay, kVoiceKey);
    return;
  }
  if (PopupState == 1) {
    PopupState = 0;
    popupCloseItem->setTag(kClosedTag);
    studio::playOnce(studio::kPopupCloseSound);
    studio::playOnce(studio::kTapSound);
    IsPlayArea1 = 0;
    isMultiLanguagePopupOpen = false;
    reset_view = false;
    // Undoes the 0 set by Small_Side_Pannel_3, without which the apply button would stay dead.
    if (applyBothItem->getTag() == 0) applyBothItem->setTag(kApplyBothTag);
    popupLayer->setPosition(studio::kFarPark);
    return;
  }
  // A second press during the fade would start another scene change.
  if (leaving) return;
  popupYesItem->setTag(kLeftTag);
  leaveStudio();
}

void PlayArea::leaveStudio() {
  leaving = true;
  All_Scroll_Hide();
  CurrentView = 1;
  fingureColorValue = 1;
  fingureNailShapeValue = 1;
  LeftNail = 1;
  RightNail = 1;
  PopupState = 0;
  AudioEngine::getInstance()->stopAllEffects();
  // Keeps touches and keys from reaching either scene during the fade. This method does not enable
  // the dispatcher again.
  getEventDispatcher()->setEnabled(false);
  demoClass::ShowFullScreenAd();
  Director::getInstance()->replaceScene(TransitionFade::create(kLeaveFade, Level_screen::createScene()));
}

void PlayArea::ScaleMyView() {
  if (!IsScaleWithAnimation) return;
  // Pivoting on the top edge keeps the top in place, so the view shrinks or grows at the bottom.
  setAnchorPoint(Vec2(0.5f, 1.0f));
  // ScalePixels is a percentage of the full height, so 100 leaves it unchanged; the width stays at
  // full scale.
  runAction(ScaleTo::create(kViewScaleTime, 1.0f, ScalePixels / 100));
  IsScaleWithAnimation = false;
}

void PlayArea::ScaleMyView_Init() {
  setAnchorPoint(Vec2(0.5f, 1.0f));
  setScaleY(ScalePixels / 100);
  // Clearing the flag keeps a later ScaleMyView from animating to a scale already applied here.
  IsScaleWithAnimation = false;
}
