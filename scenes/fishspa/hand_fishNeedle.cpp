// The acupressure needle board: the needle icon onto the big hint circle opens it, and each
// pin goes onto its colour point. Its tray icon is parked, so no player reaches it.
#include "engine/actions_interval.h"
#include "engine/audio_engine.h"
#include "engine/layer_color.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"
#include "scenes/fishspa/FishSpaLayout.h"
#include "scenes/fishspa/hand_fish.h"

using namespace engine;
using namespace fishspa;

namespace {

// Takes the needle from the tray to the big hint circle, which opens the board, and then takes
// five pins from the board's tray to their colour points. The icon is followed with touchPoint,
// the board's children with touchInBoard. pinDragged names the pin in hand, or 0, while pinsPlaced
// and the pin tags hold the progress. The board ends either by needleCancel, which clears
// unfinished progress, or by niddleToolcomplete after the fifth pin.
constexpr const char* kNeedleVoice = "handFish_I NEED SOME ACCUPRESSURE TREATMENT .mp3";
constexpr const char* kPinsVoice = "handFish_TIME TO INSERT THE PINS .mp3";
constexpr const char* kPinSound = "handFish_pin put.mp3";
constexpr int kBigHint = 19;
constexpr int kCarriedZ = 100;
constexpr int kCarriedPinZ = 11;
constexpr float kVoiceGuard = 2.0f;
constexpr float kBoardTime = 0.1f;
constexpr float kShadowDelay = 0.1f;

}  // namespace

// Returns true when the touch takes the needle. Tag 1 on spaIcon or rashIcon means that tool is
// still treating, and tag 1 on the big hint means the board has been opened and not cancelled.
bool hand_fish::needlePick() {
  // Not while another tool is in the finger, as for the tray's other picks.
  if (toolMode != 0 || !needleIcon->getBoundingBox().containsPoint(touchPoint) ||
      needleIcon->getOpacity() == kUsedUp || needleIcon->getTag() != 1 || fishBusy ||
      bottleIcon->getTag() == kBottleBoardOpenTag || spaIcon->getTag() == 1 ||
      rashIcon->getTag() == 1 || hintCircle[kBigHint]->getTag() == 1)
    return false;
  hideNavigation();
  if (!voiceBusy) {
    setVoiceBusy(kVoiceGuard);
    AudioEngine::getInstance()->playEffect(kNeedleVoice);
  }
  AudioEngine::getInstance()->playEffect(kTapButtonSound);
  toolMode = 10;
  hintCircle[kBigHint]->setVisible(true);
  if (pinsPlaced != 5) {
    for (int k = 1; k <= 5; ++k) {
      pin[k]->setPosition(design(kPinTray[k - 1]));
      pin[k]->setRotation(0);
    }
  }
  return true;
}

// Cancelling with three pins placed takes the bar from 60 to 0, gives all five pins their own tags
// back and zeroes the count. After five pins nothing is reset.
bool hand_fish::needleCancel() {
  if (!boardCancel->getBoundingBox().containsPoint(touchInBoard)) return false;
  // Must come before the button sound below, which it would otherwise cut off.
  AudioEngine::getInstance()->stopAllEffects();
  tissueBoxInvitation();
  showNavigationAndChecklist();
  if (pinsPlaced != 5) {
    // The placed pins stay where they are until the next needle pick.
    bar->setPercentage(0);
    for (int k = 1; k <= 5; ++k) pin[k]->setTag(k);
    pinsPlaced = 0;
  }
  hintCircle[kBigHint]->setTag(0);
  AudioEngine::getInstance()->playEffect(kOtherButtonSound);
  needleIcon->setTag(1);
  needleBoard->runAction(ScaleTo::create(kBoardTime, 0));
  return true;
}

// If pins overlap under the finger, the lowest number wins. Placed pins carry tag 0 and are
// skipped.
bool hand_fish::pinPick() {
  for (int k = 1; k <= 5; ++k) {
    if (!pin[k]->getBoundingBox().containsPoint(touchInBoard) || pin[k]->getTag() != k) continue;
    hintCircle[kPinHint[k - 1]]->setVisible(true);
    AudioEngine::getInstance()->playEffect(kTapButtonSound);
    pinDragged = k;
    return true;
  }
  return false;
}

// Carries the icon 20 above the finger until its box meets the hint circle's box. That circle
// pulses, so the target grows and shrinks.
void hand_fish::needleDrag() {
  hideNavigation();
  if (!voiceBusy) {
    setVoiceBusy(kVoiceGuard);
    AudioEngine::getInstance()->playEffect(kPinsVoice);
  }
  needleIcon->setPosition(touchPoint + Vec2(0, 20));
  needleIcon->setLocalZOrder(kCarriedZ);
  if (!needleIcon->getBoundingBox().intersectsRect(hintCircle[kBigHint]->getBoundingBox())) return;
  tissueBox->stopAllActions();
  boxLid->stopAllActions();
  toolMode = 0;
  // Blocks another needlePick while the board is open; cancelling or completing sets it back to 1.
  needleIcon->setTag(0);
  if (!pinSoundPlayed) {
    pinSoundPlayed = 1;
    AudioEngine::getInstance()->playEffect(kPinSound);
  }
  hintCircle[kBigHint]->setTag(1);
  hintCircle[kBigHint]->setVisible(false);
  needleBoard->runAction(ScaleTo::create(kBoardTime, 1));
}

void hand_fish::needleRelease() {
  showNavigationAndChecklist();
  toolMode = 0;
}

// Needs pinDragged between 1 and 5, since it indexes the arrays directly. For example, pin 2
// follows the finger until it meets colour point 4.
void hand_fish::pinDrag() {
  const int k = pinDragged;
  pin[k]->setPosition(touchInBoard + Vec2(0, 10));
  pinShadow[k]->setVisible(false);
  pin[k]->setLocalZOrder(kCarriedPinZ);
  hideNavigation();
  // A pin snaps onto its own point only: pin k belongs to point 6 - k.
  if (!pin[k]->getBoundingBox().intersectsRect(colourPoint[6 - k]->getBoundingBox())) return;
  const PinPlacement& placement = kPinPlacements[k - 1];
  AudioEngine::getInstance()->playEffect(kPinSound);
  hintCircle[kPinHint[k - 1]]->setVisible(false);
  requestBurst(0, design(placement.burst), 0);
  pin[k]->setLocalZOrder(1);
  pin[k]->setPosition(design(placement.placed));
  pin[k]->runAction(RotateTo::create(0.2f, placement.rotation));
  pin[k]->setTag(0);
  // Clearing this ends the drag, so later moves and the shadow timer leave the placed pin alone.
  pinDragged = 0;
  ++pinsPlaced;
  bar->setPercentage(bar->getPercentage() + 20);
  niddleToolcomplete();
}

// pinDragged stays set on purpose: funniddleShadow reads it 0.1 seconds later, as the pin arrives
// back in the tray, and then clears it.
void hand_fish::pinRelease() {
  const int k = pinDragged;
  hintCircle[kPinHint[k - 1]]->setVisible(false);
  pin[k]->setLocalZOrder(1);
  scheduleOnce([this](float) { funniddleShadow(); }, kShadowDelay, "funniddleShadow");
  pin[k]->runAction(MoveTo::create(0.1f, design(kPinTray[k - 1])));
}

void hand_fish::funniddleShadow() {
  // The range test comes first because it protects the array index that follows it.
  if (pinDragged < 1 || pinDragged > 5 || pin[pinDragged]->getTag() != pinDragged) return;
  pinShadow[pinDragged]->setVisible(true);
  pinDragged = 0;
}

// Pins one to four only call aapr; the fifth finishes the tool.
void hand_fish::niddleToolcomplete() {
  if (pinsPlaced != 5) {
    aapr();
    return;
  }
  aapr1();
  toolMode = 0;
  showNavigation();
  handOverlay->setVisible(false);
  needleIcon->setTag(1);
  // After 1.2 seconds the board slides away at full scale, unlike a cancel, which shrinks it. The
  // used-up opacity set below keeps needlePick from taking the icon again.
  needleBoard->runAction(
      Sequence::create(DelayTime::create(1.2f), MoveTo::create(0.2f, design(0, -1300))));
  needleIcon->setOpacity(kUsedUp);
  boardHand->setTexture("handFish_hand1.png");
  rowTick[kRowNiddle]->setVisible(true);
  spinChecklistButton();
  tissueBoxInvitation();
  Reset_par();
}
