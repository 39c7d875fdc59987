// Thorns: the tweezers grip one thorn at a time and drop it onto the plate of a tray that
// slides in from the right. The phase starts done, so in play the tweezers grip nothing.
#include "engine/action_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/audio_engine.h"
#include "engine/sprite.h"
#include "scenes/spa/SpaDetail.h"
#include "scenes/spa/SpaView2.h"
#include "toolkit/Builders.h"
#include "toolkit/CustomActions.h"
#include "toolkit/ParticleSetup.h"

using namespace engine;
using namespace spa;

namespace {

constexpr const char* kThornPicture = "Spa_Thorn2.png";
constexpr const char* kLastThornPicture = "Spa_Thorn1.png";
constexpr const char* kEmptyTweezers = "Spa_Use_Tool1.png";
constexpr const char* kGrippingTweezers = "Spa_Use_Tool11.png";
constexpr const char* kGripVoice = "Going Great.mp3";
constexpr const char* kPickSound = "Thorns pick.mp3";
constexpr const char* kPlateSound = "Thorn put in plate.mp3";

constexpr Vec2 kThornPoints[SpaView2::kThorns] = {{429, 606}, {568, 468}, {402, 385}, {236, 469}};
constexpr Vec2 kTweezersHome{373, 114};
constexpr float kTrayOut = 350;  // raw

// The corner scales with the screen, but the 25 by 25 size does not.
Rect plate() { return Rect(579 * fx(), 325 * fy(), 25, 25); }

}  // namespace

void SpaView2::buildThorns() {
  // thorns and thornPoints count from 1 and the table from 0, hence the shift. That leaves 0 free
  // in heldThorn to mean no thorn.
  for (int i = 1; i <= kThorns; ++i) {
    thornPoints[i] = design(kThornPoints[i - 1]);
    thorns[i] = createSprite(this, i == 4 ? kLastThornPicture : kThornPicture, thornPoints[i], 5);
  }
}

void SpaView2::tweezersMove() {
  if (!phaseDone[kThornPhase]) {
    for (int k = 1; k <= kThorns; ++k) {
      // tipMarker stands for the tip of the tweezers, and followFinger must have moved it first. A
      // hidden thorn is already gripped or dropped, so it is passed over.
      if (thorns[k]->getBoundingBox().intersectsRect(tipMarker->getBoundingBox()) && !holdingThorn &&
          thorns[k]->isVisible()) {
        gripThorn(k);
        break;
      }
    }
  }
  if (tipMarker->getBoundingBox().intersectsRect(plate()) && holdingThorn) dropThorn();
}

void SpaView2::gripThorn(int k) {
  AudioEngine* audio = AudioEngine::getInstance();
  // The first thorn's opacity marks whether the grip line has been played: 255 before, 254 after.
  if (thorns[1]->getOpacity() == 255 && !toolVoiceBusy) {
    thorns[1]->setOpacity(254);
    toolVoiceBusy = true;
    audio->playEffect(kGripVoice);
    scheduleOnce([this](float) { Reset_ToolVocal(); }, 2.0f, "Reset_ToolVocal");
  }
  // The tray may still be sliding out after the last drop. Stopping that slide keeps it from
  // carrying the tray off again, and MoveTo brings the tray in from wherever it stopped.
  tray->stopAllActions();
  tray->runAction(EaseElasticOut::create(MoveTo::create(0.2f, design(677, 301)), 1.0f));
  audio->playEffect(kPickSound);
  heldThorn = k;
  holdingThorn = true;
  thorns[k]->setVisible(false);
  Sprite* tweezers = handTools[kTweezers];
  tweezers->runAction(TlkImageChange::create(kGrippingTweezers, 0));
  squeeze(tweezers);
}

void SpaView2::dropThorn() {
  holdingThorn = false;
  AudioEngine::getInstance()->playEffect(kPlateSound);
  Sprite* tweezers = handTools[kTweezers];
  tweezers->runAction(TlkImageChange::create(kEmptyTweezers, 0));
  tray->runAction(Sequence::create(DelayTime::create(0.2f), MoveBy::create(0.2f, Vec2(kTrayOut, 0))));
  // Reads heldThorn, so it must come before the reset to 0 below. The burst appears where the
  // thorn was on the hand, not on the plate.
  if (burstLayer && heldThorn >= 1) burstLayer->ResetParticle(false, thornPoints[heldThorn], 0.1f);
  scheduleOnce([this](float) { Appricaition(); }, 0.65f, "Appricaition");
  trayThorn->setVisible(true);
  trayThorn->runAction(Sequence::create(DelayTime::create(0.3f), Hide::create()));
  heldThorn = 0;
  // A gripped thorn stays hidden unless releaseThorn brings it back, so one still visible means
  // the phase goes on with the tweezers in hand.
  for (int k = 1; k <= kThorns; ++k)
    if (thorns[k]->isVisible()) return;
  phaseDone[kThornPhase] = true;
  closeTool(kTweezers, kTweezersHome);
  Phase_Complete();
}

// A touch-up with a gripped thorn puts it back where it was.
void SpaView2::releaseThorn() {
  tray->stopAllActions();
  tray->runAction(MoveBy::create(0.2f, Vec2(kTrayOut, 0)));
  handTools[kTweezers]->runAction(TlkImageChange::create(kEmptyTweezers, 0));
  holdingThorn = false;
  // Visible again, it can be gripped once more, and dropThorn does not take it for removed.
  if (heldThorn >= 1) thorns[heldThorn]->setVisible(true);
}
