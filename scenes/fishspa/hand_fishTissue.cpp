// Tissue wiping: the tissue from the box rubs the bubbles each fish cycle leaves; every 13
// wiped bubbles finish a tissue cycle.
#include "app/Globals.h"
#include "engine/actions_interval.h"
#include "engine/audio_engine.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "scenes/fishspa/FishSpaLayout.h"
#include "scenes/fishspa/hand_fish.h"
#include "toolkit/DesignSpace.h"

using namespace engine;
using namespace fishspa;

namespace {

// Lets the tissue be picked while a visible bubble has opacity left, rubs bubbles away during the
// drag and sends the tissue back on release or when a cycle completes. A bubble's opacity is its
// remaining dirt, and its tag records whether it has been counted. wipedBubbles runs on across
// cycles. The box pulses as an invitation; a drag stops the pulse, and a release starts it again
// if bubbles remain.
constexpr const char* kWipeVoice = "handFish_KINDLY WIPE OFF .mp3";
constexpr float kTissueLift = 130;  // only the point this far above the finger wipes
constexpr int kHeldTissueZ = 100;
constexpr int kRestingTissueZ = 10;
constexpr int kRubStep = 5;
constexpr float kRubSoundGap = 0.4f;

}  // namespace

// toolMode doubles as the search result, so it must not already be 4 on entry.
bool hand_fish::tissuePick() {
  for (int k = 1; k <= kBubbles; ++k) {
    if (bubble[k]->getOpacity() != 0 && bubble[k]->isVisible()) {
      // sendTissueHome shrinks the tissue to 0, so its size must be restored before each use.
      tissue->setScale(DesignScaleX(), DesignScaleY());
      toolMode = 4;
    }
  }
  if (toolMode != 4) return false;
  SettingsStore* store = SettingsStore::getInstance();
  // The stored flag lets the spoken hint play once only, even across restarts.
  if (!store->getBoolForKey(kWipeSoundKey)) {
    store->setBoolForKey(kWipeSoundKey, true);
    store->flush();
    AudioEngine::getInstance()->playEffect(kWipeVoice);
  }
  AudioEngine::getInstance()->playEffect(kTapButtonSound);
  return true;
}

void hand_fish::tissueDrag() {
  hideNavigation();
  tissueBox->stopAllActions();
  boxLid->stopAllActions();
  tissue->setVisible(true);
  tissue->setLocalZOrder(kHeldTissueZ);
  tissue->setPosition(touchPoint + Vec2(0, kTissueLift));
  const Rect wiper = tissue->getBoundingBox();
  for (int k = 1; k <= kBubbles; ++k) {
    Sprite* b = bubble[k];
    const Rect box = b->getBoundingBox();
    // Touching boxes are not enough: the tissue's own position must lie inside the bubble's box.
    if (!wiper.intersectsRect(box) || !box.containsPoint(tissue->getPosition()) || b->getOpacity() == 0)
      continue;
    // Allows one rub sound per 0.4 seconds; without it each touch move would restart the sound.
    if (tissueSoundReady) {
      tissueSoundReady = 0;
      AudioEngine::getInstance()->stopEffect(rubSoundId);
      rubSoundId = AudioEngine::getInstance()->playEffect(kRubSound);
      scheduleOnce([this](float) { setTissueSoundOn(); }, kRubSoundGap, "setTissueSoundOn");
    }
    // Each move over a bubble removes 5, so 255 takes 51 moves. The test stops the unsigned value
    // from wrapping: 3 becomes 0, not 254.
    b->setOpacity(static_cast<uint8_t>(b->getOpacity() > kRubStep ? b->getOpacity() - kRubStep : 0));
  }
  for (int k = 1; k <= kBubbles; ++k) {
    if (bubble[k]->getOpacity() != 0 || bubble[k]->getTag() == 1) continue;
    // Marks the bubble as counted, so later moves do not add it again.
    bubble[k]->setTag(1);
    ++wipedBubbles;
    // Only totals of 13, 26, 39, 52 and 65 go on to finish a cycle.
    if (wipedBubbles % kBubbles != 0 || wipedBubbles > 5 * kBubbles) continue;
    tissueBox->setOpacity(kUsedUp);
    boxLid->setOpacity(kUsedUp);
    showNavigationAndChecklist();
    aapr1();
    Reset_par();
    spinChecklistButton();
    AudioEngine::getInstance()->stopEffect(rubSoundId);
    requestBurst(0, design(kScreenCentre), 0);
    rowTick[kRowBox]->setVisible(true);
    toolMode = 0;
    sendTissueHome(0.1f, kTissueHomeAfterWipe);
  }
}

void hand_fish::tissueRelease() {
  showNavigationAndChecklist();
  AudioEngine::getInstance()->stopEffect(rubSoundId);
  tissue->setLocalZOrder(kRestingTissueZ);
  toolMode = 0;
  sendTissueHome(0.2f, Vec2(691.492f, 840.0f + I5_Width));
  tissueBoxInvitation();
}

// Shrinks and moves over the same time, so the tissue vanishes on arrival. The home is given in
// design coordinates and converted here.
void hand_fish::sendTissueHome(float seconds, Vec2 home) {
  tissue->runAction(
      Spawn::create(ScaleTo::create(seconds, 0), MoveTo::create(seconds, design(home))));
}

void hand_fish::tissueBoxInvitation() {
  // Once per bubble left, as the original does: the pulses pile up on the box.
  for (int k = 1; k <= kBubbles; ++k) {
    if (bubble[k]->getOpacity() == 0) continue;
    for (Sprite* box : {tissueBox, boxLid}) {
      box->setOpacity(255);
      // While the fish are busy the box turns fully opaque but does not pulse.
      if (fishBusy) continue;
      box->runAction(RepeatForever::create(Sequence::create(
          ScaleTo::create(0.2f, 0.9f * DesignScaleX(), 0.9f * DesignScaleY()),
          ScaleTo::create(0.2f, DesignScaleX(), DesignScaleY()))));
    }
  }
}

void hand_fish::setTissueSoundOn() { tissueSoundReady = 1; }
