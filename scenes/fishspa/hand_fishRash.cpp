// The rash tool (four rashes) and the spa tool (five fingertips).
#include "app/Globals.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/audio_engine.h"
#include "engine/sprite.h"
#include "scenes/fishspa/FishSpaLayout.h"
#include "scenes/fishspa/hand_fish.h"
#include "toolkit/DesignSpace.h"

using namespace engine;
using namespace fishspa;

namespace {

// Handles two tray tools with the same pattern: a pick shows hints for untreated places, a move
// looks for a hit, and timers finish the treatment and free the tool. A hit sets toolMode to 0 at
// once, while tag 1 on the tray icon marks the tool as busy until its timer clears it. Tag 0 on a
// rash or fingertip mark means treated, and tag 1 on a hint circle keeps that hint from showing
// again. rashTreated and fingertipTreated pass the hit place on to the delayed step.
constexpr const char* kRashVoice = "handFish_KINDLY TREAT THE RASHES .mp3";
constexpr const char* kRashSound = "handFish_round  bowl.mp3";
constexpr const char* kSpaSound = "handFish_spa use.mp3";
constexpr Vec2 kRashBelow{0, 80};  // the tool settles this far below the rash
constexpr Vec2 kRashToolTray{385.999f, 170.523f};
constexpr int kCarriedZ = 11;
constexpr float kRashBackDelay = 1.6f;
constexpr float kRashHideDelay = 0.5f;
constexpr float kSpaTime = 2.0f;
constexpr float kSpaLift = 30;

// Must give the same height as trayY in buildNodes, or the spa icon would return beside its
// starting place.
float trayY() { return 200.0f - 3 * I5_Width; }

}  // namespace

// Turns true the moment the last rash is hit, before it has finished shrinking, because rashMove
// clears the tag first.
bool hand_fish::allRashesTreated() const {
  for (int k = 1; k <= 4; ++k)
    if (rash[k]->getTag() != 0) return false;
  return true;
}

bool hand_fish::allTipsTreated() const {
  for (int k = 1; k <= 5; ++k)
    if (fingertipMark[k]->getTag() != 0) return false;
  return true;
}

void hand_fish::rashPick() {
  if (!voiceBusy) {
    setVoiceBusy(2.0f);
    AudioEngine::getInstance()->playEffect(kRashVoice);
  }
  AudioEngine::getInstance()->playEffect(kTapButtonSound);
  toolMode = 1;
  for (int hint : kRashHint)
    if (hintCircle[hint]->getTag() != 1) hintCircle[hint]->setVisible(true);
}

// The large tool stands in for the tray icon while carried. A rash is hit when its position lies
// inside the tool's box, and only the first match counts because the loop returns.
void hand_fish::rashMove() {
  hideNavigation();
  rashTool->setLocalZOrder(kCarriedZ);
  rashIcon->setVisible(false);
  rashTool->setVisible(true);
  rashTool->setPosition(touchPoint);
  for (int k = 1; k <= 4; ++k) {
    if (!rashTool->getBoundingBox().containsPoint(rash[k]->getPosition()) || rash[k]->getScaleX() == 0)
      continue;
    showNavigationAndChecklist();
    AudioEngine::getInstance()->playEffect(kRashSound);
    hintCircle[kRashHint[k - 1]]->setTag(1);
    for (int hint : kRashHint) hintCircle[hint]->setVisible(false);
    rashTreated = k;
    rashIcon->setTag(1);
    rash[k]->setTag(0);
    toolMode = 0;
    // The tool is anchored at its bottom, so 80 below the rash puts its body over it.
    rashTool->setPosition(rash[k]->getPosition() - kRashBelow);
    rashTool->runAction(ScaleTo::create(1.5f, 1.1f * DesignScaleX(), 1.1f * DesignScaleY()));
    rash[k]->runAction(ScaleTo::create(1.5f, 0));
    // The growing and shrinking take 1.5 seconds, so the return at 1.6 starts after both have
    // ended.
    scheduleOnce([this](float) { RoundBack(); }, kRashBackDelay, "RoundBack");
    if (allRashesTreated()) {
      rowTick[kRowRound]->setVisible(true);
      rashIcon->setOpacity(kUsedUp);
    }
    return;
  }
}

// Runs after a treatment and also directly from rashRelease. In the second case rashTreated is 0,
// so no burst is requested.
void hand_fish::RoundBack() {
  if (allRashesTreated()) {
    Reset_par();
    spinChecklistButton();
  }
  aapr1();
  // Left at 0.8 of its size: later drags show it smaller until a reach grows it again.
  rashTool->runAction(Sequence::create(
      MoveTo::create(0.3f, rashTool->getPosition() + Vec2(10, 10)),
      Spawn::create(ScaleTo::create(0.2f, 0.8f * DesignScaleX(), 0.8f * DesignScaleY()),
                    MoveTo::create(0.2f, design(kRashToolTray)))));
  if (rashTreated >= 1 && rashTreated <= 4) {
    const int k = rashTreated;
    rashTreated = 0;
    requestBurst(0, design(kRashPlaces[k - 1]) - kRashBelow, 0.1f);
  }
  // The moves above last 0.3 + 0.2 = 0.5 seconds, so the tool is hidden just as it reaches the
  // tray, about 2.1 seconds after the hit.
  scheduleOnce([this](float) { RoundVisibleFalse(); }, kRashHideDelay, "RoundVisibleFalse");
}

void hand_fish::RoundVisibleFalse() {
  // Clears the busy mark that rashMove set, which also lets needlePick work again.
  rashIcon->setTag(0);
  rashTool->setVisible(false);
  rashIcon->setVisible(true);
  bool allGone = true;
  for (int k = 1; k <= 4; ++k) allGone = allGone && rash[k]->getScaleX() == 0;
  if (allGone) rashIcon->setOpacity(kUsedUp);
}

void hand_fish::rashRelease() {
  showNavigationAndChecklist();
  toolMode = 0;
  rashTool->setLocalZOrder(1);
  RoundBack();
  for (int hint : kRashHint) hintCircle[hint]->setVisible(false);
}

void hand_fish::spaPick() {
  AudioEngine::getInstance()->playEffect(kTapButtonSound);
  toolMode = 2;
  // Fingertips 1 to 5 use hint circles 14 to 18; fingertip 2, for example, has circle 15.
  for (int k = 1; k <= 5; ++k)
    if (hintCircle[13 + k]->getTag() != 1) hintCircle[13 + k]->setVisible(true);
}

// Compares the icon's box with the hidden marks, taking the first untreated one. The hit clears
// the mark's tag before allTipsTreated is asked, so the current fingertip counts.
void hand_fish::spaMove() {
  hideNavigation();
  spaIcon->setPosition(touchPoint + Vec2(0, kSpaLift));
  for (int k = 1; k <= 5; ++k) {
    Sprite* mark = fingertipMark[k];
    if (mark->getTag() != 1 || !mark->getBoundingBox().intersectsRect(spaIcon->getBoundingBox())) continue;
    showNavigationAndChecklist();
    AudioEngine::getInstance()->playEffect(kSpaSound);
    hintCircle[13 + k]->setTag(1);
    for (int i = 14; i <= 18; ++i) hintCircle[i]->setVisible(false);
    fingertipTreated = k;
    spaIcon->setTag(1);
    toolMode = 0;
    mark->setTag(0);
    spaIcon->setPosition(mark->getPosition());
    spaIcon->runAction(RotateBy::create(kSpaTime, 360));
    // Home after a treatment is 629.572, after an empty release 629.
    spaIcon->runAction(Sequence::create(DelayTime::create(kSpaTime),
                                        MoveTo::create(0.1f, design(629.572f, trayY()))));
    scheduleOnce([this](float) { spareturn(); }, kSpaTime, "spareturn");
    if (allTipsTreated()) {
      rowTick[kRowSpa]->setVisible(true);
      scheduleOnce([this](float) { spaComplete(); }, kSpaTime, "spaComplete");
    }
    return;
  }
}

void hand_fish::spareturn() {
  if (allTipsTreated()) {
    Reset_par();
    spinChecklistButton();
  }
  if (fingertipTreated >= 1 && fingertipTreated <= 5) {
    const int k = fingertipTreated;
    // Raises these above the finger pictures, which stay at z 1, so the newly shown picture does
    // not cover them.
    for (Sprite* over : {handOverlay, fishSpot[1], fishSpot[4], creamPatch}) over->setLocalZOrder(2);
    // The pictures are numbered in the opposite direction to the marks: fingertip 1 swaps picture
    // 5, fingertip 2 picture 4.
    readyPicture[6 - k]->setVisible(true);
    downPicture[6 - k]->setVisible(false);
    aapr1();
    requestBurst(0, fingertipMark[k]->getPosition(), 0.1f);
  }
  spaIcon->setTag(0);
}

void hand_fish::spaComplete() { spaIcon->setOpacity(kUsedUp); }

// Ends a carry that hit nothing. Hints with tag 1 can be skipped, as spaMove hid them at the hit.
void hand_fish::spaRelease() {
  for (int i = 14; i <= 18; ++i)
    if (hintCircle[i]->getTag() != 1) hintCircle[i]->setVisible(false);
  showNavigationAndChecklist();
  spaIcon->setTag(0);
  toolMode = 0;
  spaIcon->runAction(MoveTo::create(0.1f, design(629, trayY())));
}
