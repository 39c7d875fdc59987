// The fish-spa frame: touch order, the tray's pick rule, the checklist panel, navigation,
// voices, bursts and the completion test.
#include "engine/action_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/layer_color.h"
#include "engine/menu.h"
#include "engine/particle_system.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "engine/transition.h"
#include "scenes/fishspa/FishSpaLayout.h"
#include "scenes/fishspa/hand_fish.h"
#include "scenes/injury/Hand_Injured.h"
#include "scenes/manicure/ManiCure.h"
#include "toolkit/DesignSpace.h"
#include "toolkit/Effects.h"
#include "toolkit/SceneKit.h"
#include "toolkit/Sounds.h"

using namespace engine;
using namespace fishspa;

namespace {

constexpr const char* kInstructionVoice = "handFish_I WISH TO GET THE FISH TREATMENT DONE .mp3";
constexpr const char* kPraiseVoices[3] = {nullptr, "handFish_YOU GOING GOOD .mp3",
                                          "handFish_HMM VERY CLEVER .mp3"};
constexpr const char* kPainVoices[3] = {"handFish_AW IT'S BIT PAINFUL .mp3",
                                        "handFish_DO IT GENTLY.mp3",
                                        "handFish_HMM IT'S MUCH BETTER NOW .mp3"};
constexpr const char* kPhaseParticles = "PhaseCompleteParticle.plist";
constexpr const char* kToolParticles = "ToolCompleteParticle.plist";
constexpr const char* kPhaseSound = "particle.mp3";
constexpr const char* kToolSound = "particle 1.mp3";
constexpr int kBurstSystems = 5;
constexpr float kVoiceGuard = 2.0f;
constexpr float kPanelTime = 0.3f;
constexpr float kBounceTime = 0.3f;
constexpr float kLeaveDelay = 0.5f;
constexpr float kNeighbourFade = 0.5f;
constexpr float kCelebrationDelay = 1.0f;
constexpr int kChecklistCancelTag = 1000;
constexpr Vec2 kCelebrationPoint{384, 1024};

// Adds one particle system and starts it. With toolSizes the start size is 4 and the end size is
// 10 plus 0 to 5, so repeated bursts differ a little.
ParticleSystem* addBurst(Node* layer, const char* plist, Vec2 point, int z, bool toolSizes) {
  ParticleSystem* burst = ParticleSystem::create(plist);
  burst->setScale(DesignScaleX(), DesignScaleY());
  if (toolSizes) {
    burst->setStartSize(4);
    burst->setEndSize(10 + static_cast<float>(random::next32() % 6));
  }
  burst->setPosition(point);
  burst->setPositionType(PositionType::kGrouped);
  layer->addChild(burst, z);
  burst->resetSystem();
  return burst;
}

void play(const char* file) { AudioEngine::getInstance()->playEffect(file); }

}  // namespace

// The release passes false, so touchInBoard still holds the point of the last press or move.
void hand_fish::storeTouch(Touch* touch, bool withBoard) {
  // A closed board (scale 0) carries every point out of reach of its controls.
  if (withBoard) touchInBoard = toLayerSpace(touch, needleBoard);
  touchPoint = toLayerSpace(touch, this);
}

// Nothing is picked while the finger holds a tool: with multi-touch on, a second finger's pick
// would take the tool over and leave the first one on the hand, its icon hidden.
bool hand_fish::pickAllowed(Node* node, bool testOpacity) const {
  // Opacity kUsedUp is read as finished, but only where testOpacity is set. The checklist button
  // and tissue box pass false: they are not used up, and soak dims the checklist button with that
  // same value.
  return toolMode == 0 && node->getBoundingBox().containsPoint(touchPoint) &&
         (!testOpacity || node->getOpacity() != kUsedUp) && needleIcon->getTag() == 1 && !fishBusy &&
         bottleIcon->getTag() != kBottleBoardOpenTag && spaIcon->getTag() != 1 &&
         rashIcon->getTag() != 1;
}

bool hand_fish::onTouchesBegan(Touch* touch, Event*) {
  storeTouch(touch, true);
  auto pressed = [this](Sprite* button) {
    return button->isVisible() && button->getBoundingBox().containsPoint(touchPoint);
  };
  if (pressed(nextButton))
    navigationPress(nextButton);
  else if (pressed(menuButton))
    navigationPress(menuButton);
  else if (pressed(prevButton))
    navigationPress(prevButton);

  // The needle board is asked first, and whichever of its calls accepts the touch ends the search.
  if (needlePick() || needleCancel() || pinPick()) return true;
  if (pickAllowed(rashIcon, true)) {
    rashPick();
  } else if (pickAllowed(spaIcon, true)) {
    spaPick();
  } else if (pickAllowed(fishIcon, true)) {
    fishPick();
  } else if (pickAllowed(checklistButton, false)) {
    openChecklist();
  } else if (pickAllowed(tissueBox, false)) {
    tissuePick();
  } else if (pickAllowed(bottleIcon, true)) {
    bottlePick();
  } else {
    // Reached when no pick was accepted. An open cream board makes pickAllowed fail throughout, so
    // its cancel button is served here.
    creamBoardCancel();
  }
  return true;
}

void hand_fish::onTouchesMoved(Touch* touch, Event*) {
  storeTouch(touch, true);
  // A held pin goes before the tool mode, and the range check also keeps pinDragged a valid index
  // into pin.
  if (pinDragged >= 1 && pinDragged <= 5) {
    pinDrag();
    return;
  }
  switch (toolMode) {
    case 1: rashMove(); break;
    case 2: spaMove(); break;
    case 3: fishDrag(); break;
    case 4: tissueDrag(); break;
    case 10: needleDrag(); break;
    case 18: creamRub(); break;
    default: break;
  }
}

void hand_fish::onTouchesEnded(Touch* touch, Event*) {
  storeTouch(touch, false);
  // Called before the tool's own release resets toolMode, and on each touch end, so it checks its
  // conditions itself.
  bottleRelease();
  if (pinDragged >= 1 && pinDragged <= 5 && pin[pinDragged]->getTag() == pinDragged) {
    pinRelease();
  } else {
    switch (toolMode) {
      case 1: rashRelease(); break;
      case 2: spaRelease(); break;
      case 3: fishRelease(); break;
      case 4: tissueRelease(); break;
      case 10: needleRelease(); break;
      case 18: creamRelease(); break;
      default: break;
    }
  }
  // This cleanup follows any release, also one without a tool, so a raised needle or spa icon
  // returns to the tray's level.
  pinSoundPlayed = 0;
  hintCircle[19]->setVisible(false);
  needleIcon->setLocalZOrder(kTrayZ);
  spaIcon->setLocalZOrder(kTrayZ);
}

void hand_fish::openChecklist() {
  play(kOtherButtonSound);
  hideNavigation();
  checklistPanel->runAction(ScaleTo::create(kPanelTime, 1));
  panelMenu->setEnabled(true);
  cancelMenu->setEnabled(true);
}

void hand_fish::treatment(Ref* item) {
  // Only the cancel item closes the panel; other menu items that call this do nothing.
  if (static_cast<Node*>(item)->getTag() != kChecklistCancelTag) return;
  showNavigation();
  // Stop first, then play, or the button sound would be cut off too.
  AudioEngine::getInstance()->stopAllEffects();
  play(kOtherButtonSound);
  checklistPanel->runAction(ScaleTo::create(kPanelTime, 0));
  panelMenu->setEnabled(false);
  cancelMenu->setEnabled(false);
}

void hand_fish::navigationPress(Sprite* button) {
  // Drops pending bursts, delayed voices and the completion poll, so none of them fires in the
  // half second before the scene changes. Both stops must stand before the runAction below, whose
  // delayed change would otherwise be removed.
  unscheduleAllCallbacks();
  stopAllActions();
  AudioEngine::getInstance()->stopAllEffects();
  TapSound();
  if (button == nextButton) {
    // Blocks a second press during the bounce; the next scene has to switch the dispatcher on
    // again.
    getEventDispatcher()->setEnabled(false);
    button->runAction(Sequence::create(EaseBackIn::create(ScaleTo::create(kBounceTime, 1.1f)),
                                       EaseBackOut::create(ScaleTo::create(kBounceTime, 1.0f))));
  } else {
    button->runAction(Sequence::create(EaseBackIn::create(ScaleTo::create(kBounceTime, 0)),
                                       EaseBackOut::create(ScaleTo::create(kBounceTime, 1))));
  }
  if (button == menuButton) {
    // Input stays on for these 0.5 s.
    leaveToSelection(this, kLeaveDelay);
    return;
  }
  const bool next = button == nextButton;
  runAction(Sequence::create(DelayTime::create(kLeaveDelay), CallFunc::create([next] {
    // The target is built when the delay is over, not at the press.
    Scene* target = next ? ManiCure::createScene() : Hand_Injured::scene();
    Director::getInstance()->replaceScene(TransitionRoundFade::create(kNeighbourFade, target));
  })));
}

// Polled until the layer is finished: six ticked rows, thirteen wiped bubbles and four fish rounds
// are needed together.
void hand_fish::levelcomplete() {
  int faded = 0;
  // The comparison adds 0 or 1, so a bubble at opacity 9 counts as wiped and one at 10 does not.
  for (int k = 1; k <= kBubbles; ++k) faded += bubble[k]->getOpacity() < 10;
  for (Row row : {kRowFish, kRowBottle, kRowRound, kRowNiddle, kRowSpa})
    if (!rowTick[row]->isVisible()) return;
  if (faded != kBubbles || !rowTick[kRowBox]->isVisible() || fishRounds < 4) return;

  // The last wipe can complete the level with the tissue still under the finger, so it is
  // silenced, dropped and sent home here.
  if (toolMode == 4) {
    AudioEngine::getInstance()->stopEffect(rubSoundId);
    toolMode = 0;
    sendTissueHome(0.1f, kTissueHomeAfterWipe);
  }
  // The conditions stay true from now on; without this the celebration would be requested over and
  // over.
  unschedule("levelcomplete");
  requestBurst(1, design(kCelebrationPoint), kCelebrationDelay);
  // Only for the second until the burst, because ResetTimer shows the navigation again.
  hideNavigation();
}

void hand_fish::ResetParticle(bool phaseComplete, Vec2 position, float delay) {
  requestBurst(phaseComplete ? 1 : 0, position, delay);
}

// Holds a single request: kind and point are overwritten and the pending timer restarts, so of two
// requests close together only the later one bursts.
void hand_fish::requestBurst(int kind, Vec2 point, float delay) {
  burstKind = kind;
  burstPoint = point;
  scheduleOnce([this](float) { ResetTimer(); }, delay, "ResetTimer");
}

void hand_fish::ResetTimer() {
  const bool phase = burstKind != 0;
  play(phase ? kPhaseSound : kToolSound);
  // Five systems on the same point make one dense burst.
  for (int i = 0; i < kBurstSystems; ++i)
    addBurst(this, phase ? kPhaseParticles : kToolParticles, burstPoint, kBurstZ, !phase);
  if (phase) ScaleInOutEffect(menuButton);
  showNavigation();
}

// Bursts at once, without sound or timer, and so leaves a request waiting in requestBurst
// untouched.
void hand_fish::Reset_par() {
  addBurst(this, kToolParticles, design(kSmallBurstPoint), kSmallBurstZ, true);
  showNavigation();
}

void hand_fish::setVoiceBusy(float seconds) {
  voiceBusy = 1;
  // A new call restarts the pending timer, so the guard runs from the latest voice: 2 s set at 1 s
  // ends at 3 s.
  scheduleOnce([this](float) { FunSoundOn(); }, seconds, "FunSoundOn");
}

void hand_fish::FunSoundOn() { voiceBusy = 0; }

void hand_fish::fishTreatmentDone() {
  // A line that finds the guard set is dropped, not queued.
  if (voiceBusy) return;
  setVoiceBusy(kVoiceGuard);
  play(kInstructionVoice);
}

void hand_fish::aapr1() {
  if (voiceBusy) return;
  setVoiceBusy(kVoiceGuard);
  // One draw in three says nothing yet holds the guard.
  if (const char* line = kPraiseVoices[random::next32() % 3]) play(line);
}

// Unlike aapr1, this has no silent entry, so a call that passes the guard is heard.
void hand_fish::aapr() {
  if (voiceBusy) return;
  setVoiceBusy(kVoiceGuard);
  play(kPainVoices[random::next32() % 3]);
}

// A relative full turn, so the button ends at the angle it started from.
void hand_fish::spinChecklistButton() { checklistButton->runAction(RotateBy::create(1.0f, 360)); }
