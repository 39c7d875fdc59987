// The frame of the three touch handlers: the order of their checks, the tool pick rule with
// the first-pick voices, the checklist board, the all-done test and the navigation presses.
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/sprite.h"
#include "engine/touch.h"
#include "engine/transition.h"
#include "scenes/fishspa/hand_fish.h"
#include "scenes/injury/Hand_Injured.h"
#include "scenes/injury/InjuryShared.h"
#include "toolkit/Effects.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/SceneKit.h"
#include "toolkit/Sounds.h"

using namespace engine;
using namespace injury;

namespace {

constexpr const char* kCelebrationSound = "particle.mp3";
constexpr float kLeaveDelay = 0.5f;
constexpr float kNextFade = 0.5f;
constexpr uint8_t kCelebrated = 254;
constexpr uint8_t kNotCelebrated = 255;

// Tool values held in activeTool, by pad icon; the bandage (3) works through its popup.
constexpr int kToolValue[6] = {0, 1, 2, 0, 4, 5};

const char* firstPickLine(int n) {
  switch (n) {
    case 1: return "X-RAY PLEASE .mp3";
    case 2: return "KINDLY REMOVE ALL THE ARROWS PLEASE.mp3";
    case 3: return "COVER THE SCAR WITH THE BANDAGE .mp3";
    case 4:
      return randomBit() ? "APPLY SOME ICE ON THEM .mp3" : "OH I HAVE GOT SOME BOILS ON MY HANDS .mp3";
    default:
      return randomBit() ? "PUT ON SOME HAND SENITIZER .mp3" : "AW MY HAND IS SO DIRTY .mp3";
  }
}

}  // namespace

void Hand_Injured::storeTouch(Touch* touch) { touchPoint = toLayerSpace(touch, this); }

bool Hand_Injured::onTouchesBegan(Touch* touch, Event*) {
  storeTouch(touch);
  // With multi-touch on every finger shares the one held tool. A finger that took it over
  // would leave the first finger's tool out with nothing left to put it away, so while another
  // finger holds a tool this touch picks nothing, as a single finger would.
  toolHeldElsewhere =
      !touchListener->claimedTouches().empty() && (activeTool != 0 || selectedBand != 0);
  if (nextButton->isVisible() && nextButton->getBoundingBox().containsPoint(touchPoint)) pressNext();
  if (menuButton->isVisible() && menuButton->getBoundingBox().containsPoint(touchPoint)) pressMenu();

  if (isPopupOpen == 10) {
    touchBonePopup();
    return true;
  }
  if (!ISPopupOpen) {
    for (int n = 1; n <= 4; ++n) {
      if (!pickTool(n)) continue;
      if (n == 3) return false;  // the bandage popup takes the next touch
      break;
    }
  }
  pickTool(5);

  touchBandPopup();
  touchGermPopup(touch);

  if (checklistIcon->getBoundingBox().containsPoint(touchPoint) && bandPopup->getPositionX() != 0 &&
      germPopup->getPositionX() != 0 && !ISPopupOpen) {
    openChecklist();
    return false;
  }
  Vec2 inChecklist = toLayerSpace(touch, checklistLayer);
  if (checklistClose->getBoundingBox().containsPoint(inChecklist)) closeChecklist();
  return true;
}

bool Hand_Injured::pickTool(int n) {
  if (toolHeldElsewhere || isPopupOpen != 0 || ISPopupOpen || !hitAtOpacity(toolIcons[n], touchPoint, 255))
    return false;
  if (kToolValue[n] != 0) activeTool = kToolValue[n];
  if (toolVoicePlayed[n] == 0) {
    toolVoicePlayed[n] = 1;
    const char* line = firstPickLine(n);
    stopAllSounds();
    play(line);
  }
  // The one tap of the pick; the tools' own pick steps do not play it again.
  play(kTapButton);
  switch (n) {
    case 1: pickXray(); break;
    case 2: pickPlucker(); break;
    case 3: pickBandage(); break;
    case 4: pickIce(); break;
    default: pickSpray(); break;
  }
  return true;
}

void Hand_Injured::openChecklist() {
  play(kTapButton);
  checklistLayer->setPosition(0, 0);
  ISPopupOpen = true;
  setNavigationVisible(false);
  bool boilsGone = true;
  for (int k = 1; k <= 4; ++k) boilsGone = boilsGone && !boils[k]->isVisible();
  const bool done[6] = {false,
                        xrayDone,
                        arrowsRemoved == 4,
                        bandsPlaced[1] == 1 && bandsPlaced[2] == 1 && bandsPlaced[3] == 1,
                        boilsGone,
                        germsKilled == 5};
  // A tick once shown stays.
  for (int row = 1; row <= 5; ++row)
    if (done[row]) checklistTicks[row]->setVisible(true);
}

void Hand_Injured::closeChecklist() {
  stopAllSounds();
  play(kTapButton);
  checklistLayer->setPosition(kPopupParked);
  ISPopupOpen = false;
  if (isPopupOpen == 10) isPopupOpen = 0;
  setNavigationVisible(true);
}

void Hand_Injured::onTouchesMoved(Touch* touch, Event*) {
  storeTouch(touch);
  if (activeTool == 5 && !ISPopupOpen) moveSpray();
  if (selectedBand >= 1 && selectedBand <= 3)
    moveBand();
  else
    finishBandage();
  if (activeTool == 4 && !ISPopupOpen && toolIcons[4]->getOpacity() == 255) moveIce();
  if (isPopupOpen == 10 && activeTool >= 11) moveBonePart();
  if (isPopupOpen == 0) {
    if (activeTool == 2 && !ISPopupOpen) movePlucker();
    if (activeTool == 1) moveXray();
  }
}

void Hand_Injured::onTouchesEnded(Touch* touch, Event*) {
  storeTouch(touch);
  if (!ISPopupOpen && isPopupOpen != 10) setNavigationVisible(true);
  if (activeTool == 5) releaseSpray();
  releaseBand();
  if (activeTool == 4) releaseIce();
  if (isPopupOpen == 10 && activeTool >= 11 && activeTool <= 15) releaseBonePart();
  if (isPopupOpen == 0 && activeTool == 2 && arrowsRemoved <= 3) releasePlucker();
  if (isPopupOpen == 0 && activeTool == 1) releaseXray();
  checkAllDone(false);
  toolIcons[5]->setLocalZOrder(kPadZ);
}

void Hand_Injured::checkAllDone(bool fromBonePuzzle) {
  bool boilsGone = true;
  for (int k = 1; k <= 4; ++k) boilsGone = boilsGone && !boils[k]->isVisible();
  if (germsKilled == 5 && arrowsRemoved == 4 && bandsPlaced[3] == 1 && bandsPlaced[2] == 1 &&
      bandsPlaced[1] == 1 && boilsGone && xrayDone && burstLayer->getOpacity() == kNotCelebrated) {
    celebrate(fromBonePuzzle);
  }
}

void Hand_Injured::celebrate(bool fromBonePuzzle) {
  burstLayer->setVisible(true);
  // The phase burst shows at the top centre whatever the position.
  burstLayer->ResetParticle(true, Vec2(1, 1), 0);
  burstLayer->setOpacity(kCelebrated);
  if (fromBonePuzzle) {
    play(kBurstSound);
  } else {
    play(kCelebrationSound);
    ScaleInOutEffect(menuButton);
  }
  setNavigationVisible(true);
}

void Hand_Injured::stopForNavigation(Sprite* button) {
  unscheduleAllCallbacks();
  stopAllActions();
  stopAllSounds();
  TapSound();
  getEventDispatcher()->setEnabled(false);
  ScaleInOutEffectOnce(button);
}

void Hand_Injured::pressMenu() {
  stopForNavigation(menuButton);
  leaveToSelection(this, kLeaveDelay);
}

void Hand_Injured::pressNext() {
  stopForNavigation(nextButton);
  runAction(Sequence::create(DelayTime::create(kLeaveDelay), CallFunc::create([] {
    Director::getInstance()->replaceScene(TransitionRoundFade::create(kNextFade, hand_fish::scene()));
  })));
}
