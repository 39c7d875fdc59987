// The cream bottle: a pick opens a new cream board; once its cream is ready the bottle rubs it
// into the hand's cream patch.
#include "engine/actions_interval.h"
#include "engine/audio_engine.h"
#include "engine/particle_system.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "scenes/fishspa/FishSpaLayout.h"
#include "scenes/fishspa/HandFish_CreamBoard.h"
#include "scenes/fishspa/hand_fish.h"
#include "toolkit/DesignSpace.h"

using namespace engine;
using namespace fishspa;

HandFish_CreamBoard* (*hand_fish::creamBoardFactory)() = &HandFish_CreamBoard::create;

namespace {

constexpr const char* kMakeVoice = "handFish_LET'S MAKE THE CREAM NOW .mp3";
constexpr const char* kIngredientsVoice =
    "handFish_PUT ALL THE INGREDIENTS AS PER THE INDICAION IN THE BOWL .mp3";
constexpr const char* kReadyEven = "handFish_WOW THE CREAM IS READY NOW .mp3";
constexpr const char* kReadyOdd = "handFish_APPLY SOME NICE CREAM .mp3";
constexpr const char* kApplyVoice = "handFish_KINDLY APPLY THE CREAM ON THE HAND .mp3";
constexpr Color3B kRed{255, 51, 51};
constexpr Color3B kMint{51, 255, 153};
constexpr float kVoiceGuard = 2.0f;
// Slightly longer than the voice guard: at 2.01 s the flag has been cleared at 2.0 s, so
// CreamSOund is not turned away by the guard of the line before it.
constexpr float kIngredientsDelay = 2.01f;
constexpr float kRubSoundGap = 0.4f;
constexpr const char* kPollKey = "CreamViewComplete";

// Repeats until the caller stops the node's actions.
void pulse(Node* node) {
  node->runAction(RepeatForever::create(
      Sequence::create(ScaleTo::create(0.2f, 0.9f * DesignScaleX(), 0.9f * DesignScaleY()),
                       ScaleTo::create(0.2f, DesignScaleX(), DesignScaleY()))));
}

}  // namespace

// A pick has two meanings. Once creamReady is set it only enters mode 18, and the moves that
// follow rub the cream in; before that it replaces the board with a new one and starts polling it.
void hand_fish::bottlePick() {
  tissueBox->stopAllActions();
  boxLid->stopAllActions();
  hideNavigation();
  if (creamReady) {
    toolMode = 18;
    return;
  }
  if (!voiceBusy) {
    setVoiceBusy(kVoiceGuard);
    AudioEngine::getInstance()->playEffect(kMakeVoice);
    scheduleOnce([this](float) { CreamSOund(); }, kIngredientsDelay, "CreamSOund");
  }
  AudioEngine::getInstance()->playEffect(kTapButtonSound);
  // Removed with cleanup, so the old board's timers and actions end with it and cannot set a
  // marker later.
  if (Cream) removeChild(Cream, true);
  Cream = creamBoardFactory();
  // Without a board the tag stays: 13 would lock the tray with nothing to cancel.
  if (!Cream) return;
  bottleIcon->setTag(kBottleBoardOpenTag);
  addChild(Cream);
  Cream->setLocalZOrder(kOpenBoardZ);
  schedule([this](float) { CreamViewComplete(); }, kPollKey);
}

void hand_fish::CreamSOund() {
  // The board can be closed during the delay; a z-order below 2 then keeps the line from being
  // spoken over the tray.
  if (!Cream || Cream->getLocalZOrder() < 2 || voiceBusy) return;
  setVoiceBusy(kVoiceGuard);
  AudioEngine::getInstance()->playEffect(kIngredientsVoice);
}

bool hand_fish::creamBoardCancel() {
  if (!Cream || creamReady) return false;
  // In the scene's space: a parked board's button lies far off the screen.
  const Rect box = Cream->getNodeToParentTransform().applyToRect(Cream->cancelButton->getBoundingBox());
  if (!box.containsPoint(touchPoint)) return false;
  // Stops the poll first, so a cancelled board is no longer watched for its marker.
  unschedule(kPollKey);
  AudioEngine::getInstance()->playEffect(kOtherButtonSound);
  tissueBoxInvitation();
  showNavigationAndChecklist();
  if (Cream->getLocalZOrder() == kParkedBoardZ) return true;
  AudioEngine::getInstance()->stopAllEffects();
  // stopAllEffects has just cut the button sound begun above, so it is played again.
  AudioEngine::getInstance()->playEffect(kOtherButtonSound);
  // Anything but the open tag lets pickAllowed accept tray picks again.
  bottleIcon->setTag(1);
  Cream->setLocalZOrder(kParkedBoardZ);
  Cream->setPosition(design(OffscreenPosition));
  Cream->setTouchSwitch(false);
  return true;
}

void hand_fish::CreamViewComplete() {
  // Besides the marker, creamReady is tested so that the steps below run once, although the poll
  // itself goes on.
  if (!Cream || Cream->jarCream->getTag() != HandFish_CreamBoard::kReadyMarker || creamReady) return;
  if (creamSelect == 1 || creamSelect == 2) {
    bottleCream->setOpacity(255);
    bottleCream->setColor(creamSelect == 1 ? kRed : kMint);
  }
  if (!voiceBusy) {
    setVoiceBusy(kVoiceGuard);
    AudioEngine::getInstance()->playEffect(random::next32() % 2 == 0 ? kReadyEven : kReadyOdd);
    scheduleOnce([this](float) { Creamapply(); }, kVoiceGuard, "Creamapply");
  }
  showNavigationAndChecklist();
  creamReady = 1;
  requestBurst(0, design(kScreenCentre), 0.01f);
  bottleIcon->setTag(1);
  Cream->setLocalZOrder(kParkedBoardZ);
  Cream->setPosition(design(OffscreenPosition));
  // A patch that is already clear needs no cream, so the bottle does not pulse for it.
  if (creamPatch->getOpacity() != 0) {
    bottleIcon->stopAllActions();
    pulse(bottleIcon);
  }
  tissueBoxInvitation();
}

void hand_fish::Creamapply() {
  if (voiceBusy) return;
  setVoiceBusy(kVoiceGuard);
  AudioEngine::getInstance()->playEffect(kApplyVoice);
}

// Runs on each finger move in mode 18. A move over the patch takes one step of opacity, so a patch
// at 200 needs 200 such moves and the pace follows the number of events, not time.
void hand_fish::creamRub() {
  hideNavigation();
  bottleIcon->setVisible(false);
  // Moves come far faster than the sound lasts, so the flag lets it restart at most once per 0.4
  // s.
  if (tissueSoundReady) {
    tissueSoundReady = 0;
    AudioEngine::getInstance()->stopEffect(rubSoundId);
    rubSoundId = AudioEngine::getInstance()->playEffect(kRubSound);
    scheduleOnce([this](float) { setTissueSoundOn(); }, kRubSoundGap, "setTissueSoundOn");
  }
  // Must be set before the overlap test, which looks at where the smoke now stands.
  creamSmoke->setPosition(touchPoint + Vec2(0, 20));
  // A particle system's box is the point it stands on.
  if (creamSmoke->getBoundingBox().intersectsRect(creamPatch->getBoundingBox()) &&
      creamPatch->getOpacity() > 0)
    creamPatch->setOpacity(creamPatch->getOpacity() - 1);
  if (creamPatch->getOpacity() != 0) return;
  showNavigationAndChecklist();
  bottleIcon->stopAllActions();
  rowTick[kRowBottle]->setVisible(true);
  spinChecklistButton();
  Reset_par();
  bottleIcon->setVisible(true);
  creamSmoke->setPosition(design(kSmokeParked));
  aapr1();
  requestBurst(0, design(kScreenCentre), 0);
  // Ends the rub under the finger: later moves and the release find no tool, so the bottle and
  // smoke had to be put back here, as creamRelease would do.
  toolMode = 0;
  // This opacity doubles as a finished mark, since pickAllowed refuses a bottle that has it.
  bottleIcon->setOpacity(kUsedUp);
}

void hand_fish::creamRelease() {
  showNavigationAndChecklist();
  bottleIcon->setVisible(true);
  creamSmoke->setPosition(design(kSmokeParked));
  toolMode = 0;
}

// Runs on each touch end, whatever the tool. It brings back the navigation that bottlePick hid
// when no board is open, for example after the factory returned null and the tag stayed as it was.
void hand_fish::bottleRelease() {
  if (bottleIcon->getBoundingBox().containsPoint(touchPoint) && bottleIcon->getOpacity() != kUsedUp &&
      !fishBusy && bottleIcon->getTag() != kBottleBoardOpenTag && needleIcon->getTag() == 1 &&
      spaIcon->getTag() != 1 && rashIcon->getTag() != 1)
    showNavigationAndChecklist();
}
