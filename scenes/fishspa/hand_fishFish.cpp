// The fish treatment: a fish dragged onto a dry spot starts a cycle of rising water,
// nibbling fish and new bubbles, 10 s from the soak to the free tray.
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/animation.h"
#include "engine/audio_engine.h"
#include "engine/sprite.h"
#include "scenes/fishspa/FishSpaLayout.h"
#include "scenes/fishspa/hand_fish.h"

using namespace engine;
using namespace fishspa;

namespace {

constexpr const char* kSoakVoice = "handFish_SOAK THE HAND IN THE WATER .mp3";
constexpr const char* kFishVoice = "handFish_AW SO MANY FISHES .mp3";
constexpr const char* kWaterLoop = "handFish_water bubble.mp3";
constexpr const char* kEatingLoop = "handFish_fish eating.mp3";
constexpr const char* kSwimFrames[5][3] = {
    {"handWaterFish1.png", "handWaterFish2.png", "handWaterFish3.png"},
    {"handWaterFish21.png", "handWaterFish22.png", "handWaterFish23.png"},
    {"handWaterFish31.png", "handWaterFish32.png", "handWaterFish33.png"},
    {"handWaterFish41.png", "handWaterFish42.png", "handWaterFish43.png"},
    {"handWaterFish51.png", "handWaterFish52.png", "handWaterFish53.png"}};
constexpr Vec2 kFishLift{60, 60};  // fish 5 rides right of and above the finger
constexpr int kCarriedFishZ = 11;
constexpr int kSettledFishZ = 1;
constexpr float kSoakGuard = 1.0f;
constexpr float kVoiceGuard = 2.0f;
// Counted from the soak, fish set off at 1 s, swim frames start at 2 s, nibbling at 1 + 3 = 4 s,
// the return at 1 + 7 = 8 s and the bubbles at 8 + 2 = 10 s.
constexpr float kArriveDelay = 1.0f;
constexpr float kAnimationDelay = 2.0f;
constexpr float kNibbleDelay = 3.0f;
constexpr float kReturnDelay = 7.0f;
constexpr float kBubbleDelay = 2.0f;

}  // namespace

// The tags of fish 1 to 4 record which spots are done. The spots' own tags cannot serve, because
// fishArrive changes them from 0 to 11.
bool hand_fish::allSpotsSoaked() const {
  for (int k = 1; k <= 4; ++k)
    if (fish[k]->getTag() != 0) return false;
  return true;
}

void hand_fish::fishPick() {
  // A circle tagged 1 belongs to a soaked spot and stays hidden. soak finds the circle through
  // kSpotHint, since circles and spots are not numbered alike.
  for (int i = 1; i <= 4; ++i)
    if (hintCircle[i]->getTag() != 1) hintCircle[i]->setVisible(true);
  AudioEngine::getInstance()->playEffect(kTapButtonSound);
  toolMode = 3;
}

void hand_fish::fishDrag() {
  hideNavigation();
  fishIcon->setVisible(false);
  fish[5]->setVisible(true);
  fish[5]->setPosition(touchPoint + kFishLift);
  fish[5]->setLocalZOrder(kCarriedFishZ);
  // Taken after the move, so the test uses the fish's new place and not the finger's.
  const Rect carried = fish[5]->getBoundingBox();
  for (int k = 1; k <= 4; ++k) {
    // Spot tags run 1 for dry, 0 for just soaked and 11 once the fish are on their way. Only a dry
    // spot starts a cycle, and if the fish touches two, the lower number wins.
    if (fishSpot[k]->getTag() == 1 && fishSpot[k]->getBoundingBox().intersectsRect(carried)) {
      soak(k);
      return;
    }
  }
}

void hand_fish::soak(int k) {
  showNavigationAndChecklist();
  if (!voiceBusy) {
    setVoiceBusy(kSoakGuard);
    AudioEngine::getInstance()->playEffect(kSoakVoice);
  }
  // Only the first spot brings the water sound.
  if (k == 1) waterSoundId = AudioEngine::getInstance()->playEffect(kWaterLoop, true);
  scheduleOnce([this](float) { fishAnimation(); }, kAnimationDelay, "fishAnimation");
  hintCircle[kSpotHint[k - 1]]->setTag(1);
  for (int i = 1; i <= 4; ++i) hintCircle[i]->setVisible(false);
  // Ends the drag while the finger may still be down. fishRelease is then skipped, so fish 5 stays
  // on the spot and its icon stays hidden until bubbleGenerate.
  toolMode = 0;
  checklistButton->setOpacity(kUsedUp);
  fish[5]->setPosition(fishSpot[k]->getPosition());
  // pickAllowed refuses tray picks while this is set; bubbleGenerate clears it at the end of the
  // cycle.
  fishBusy = 1;
  fish[5]->setLocalZOrder(kSettledFishZ);
  fishSpot[k]->setTag(0);
  fish[k]->setTag(0);
  waterUp();
}

void hand_fish::fishRelease() {
  for (int i = 1; i <= 4; ++i) hintCircle[i]->setVisible(false);
  showNavigationAndChecklist();
  toolMode = 0;
  fishIcon->setVisible(true);
  fish[5]->setVisible(false);
}

void hand_fish::waterUp() {
  tissueBox->stopAllActions();
  boxLid->stopAllActions();
  // The tray is free 2 s after fishReturn, but the water takes 5 s to sink, so a quick second soak
  // meets a layer still moving down. Stopping it and starting from the low point keeps the two
  // moves from fighting.
  waterLayer->stopAllActions();
  waterLayer->setPosition(design(kWaterDown));
  waterLayer->runAction(MoveTo::create(3.0f, design(kWaterUp)));
  scheduleOnce([this](float) { fishArrive(); }, kArriveDelay, "fishArrive");
}

void hand_fish::fishArrive() {
  for (int k = 1; k <= 4; ++k) {
    if (fishSpot[k]->getTag() != 0) continue;
    // Marks the spot as served, so the next round's search passes over it and finds the newly
    // soaked one.
    fishSpot[k]->setTag(11);
    for (int f = 1; f <= 4; ++f)
      fish[f]->runAction(MoveTo::create(3.0f, design(kFishTargets[k - 1][f - 1])));
    // The spot waits 3 s for the fish to arrive and then fades for 4 s, gone just as fishReturn
    // comes at 7 s.
    fishSpot[k]->runAction(Sequence::create(DelayTime::create(3.0f), FadeOut::create(4.0f)));
    break;
  }
  scheduleOnce([this](float) { fishAction(); }, kNibbleDelay, "fishAction");
  scheduleOnce([this](float) { fishReturn(); }, kReturnDelay, "fishReturn");
}

void hand_fish::fishAnimation() {
  for (int f = 1; f <= 5; ++f) {
    Animation* swim = Animation::create();
    // Forward and back through three pictures: five frames of 0.2 s make a one-second loop.
    for (int frame : {0, 1, 2, 1, 0}) swim->addSpriteFrameWithFile(kSwimFrames[f - 1][frame]);
    swim->setDelayPerUnit(0.2f);
    fish[f]->runAction(RepeatForever::create(Animate::create(swim)));
  }
}

void hand_fish::fishAction() {
  if (!voiceBusy) {
    setVoiceBusy(kVoiceGuard);
    AudioEngine::getInstance()->playEffect(kFishVoice);
  }
  AudioEngine::getInstance()->stopEffect(waterSoundId);
  eatSoundId = AudioEngine::getInstance()->playEffect(kEatingLoop, true);
  for (int f : {1, 5})
    fish[f]->runAction(RepeatForever::create(Sequence::create(
        ScaleTo::create(0.15f, 1.03f, 1), ScaleTo::create(0.15f, 1, 1))));
  // The delay is inside the repeat, so the cycles last 0.3, 0.4 and 0.5 s and the three fish keep
  // falling out of step.
  const float lead[3] = {0.1f, 0.2f, 0.3f};
  for (int f = 2; f <= 4; ++f)
    fish[f]->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(lead[f - 2]), ScaleTo::create(0.1f, 1.03f, 1),
                         ScaleTo::create(0.1f, 1, 1))));
}

void hand_fish::fishReturn() {
  AudioEngine::getInstance()->stopEffect(eatSoundId);
  for (int f = 1; f <= 5; ++f) {
    // The swim and nibble loops never end by themselves, so they are removed before the way out is
    // started.
    fish[f]->stopAllActions();
    // Place jumps the fish from its exit to its start, ready for the next round.
    fish[f]->runAction(Sequence::create(MoveTo::create(2.0f, design(kFish[f - 1].exit)),
                                        Place::create(design(kFish[f - 1].start))));
  }
  waterLayer->runAction(
      Sequence::create(DelayTime::create(1.0f), MoveTo::create(4.0f, design(kWaterDown))));
  if (allSpotsSoaked()) {
    rowTick[kRowFish]->setVisible(true);
    fishIcon->setOpacity(kUsedUp);
    aapr1();
  } else {
    aapr();
  }
  scheduleOnce([this](float) { bubbleGenerate(); }, kBubbleDelay, "bubbleGenerate");
}

void hand_fish::bubbleGenerate() {
  checklistButton->setOpacity(255);
  if (allSpotsSoaked()) {
    Reset_par();
    spinChecklistButton();
  }
  requestBurst(0, design(kScreenCentre), 0.1f);
  fishBusy = 0;
  // Each round brings back the whole set of bubbles, even those already wiped, so levelcomplete
  // needs them wiped again after the last soak.
  for (int k = 1; k <= kBubbles; ++k) {
    bubble[k]->setTag(0);
    bubble[k]->setVisible(true);
    bubble[k]->setOpacity(250);
  }
  for (Sprite* box : {tissueBox, boxLid}) {
    box->setOpacity(255);
    box->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.2f, 0.9f), ScaleTo::create(0.2f, 1))));
  }
  fishIcon->setVisible(true);
  // Counted at the end of the cycle; levelcomplete asks for at least four.
  ++fishRounds;
}
