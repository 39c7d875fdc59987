// The water drops on the wet hand and the hair dryer that blows them away.
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/audio_engine.h"
#include "engine/particle_system.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "scenes/manicure/ManiCure.h"
#include "scenes/manicure/ManiCureShared.h"
#include "toolkit/Builders.h"
#include "toolkit/DesignSpace.h"
#include "toolkit/SceneKit.h"

using namespace engine;
using manicure::design;

namespace {

constexpr const char* kDrop = "ManiCure_water_drop.png";
constexpr const char* kDryerSound = "ManiCure_dryer.mp3";

constexpr Vec2 kDryerHome{75, 703};
constexpr Vec2 kStreamHome{210, 835};
constexpr Vec2 kDryerHintHome{91, 678};
constexpr Vec2 kDryerHintTarget{359, 326};
// Offsets of the air stream, raw: from the dryer when picked, from the finger while dragged.
constexpr Vec2 kStreamFromDryer{120, 120};
constexpr Vec2 kStreamFromFinger{100, 120};
constexpr float kDryerRightmost = 650;
constexpr float kStreamReach = 100;
constexpr Vec2 kDropShift{-9, 30};
constexpr int kDropZ = 52;

// Where each drop sits before the common shift: over the palm, the fingers and the wrist.
constexpr Vec2 kDropPoints[ManiCure::kDrops] = {
    {187, 564}, {202, 527}, {209, 486}, {235, 449}, {262, 600}, {290, 560}, {318, 520},
    {346, 480}, {374, 440}, {402, 400}, {430, 360}, {458, 320}, {486, 280}, {300, 640},
    {340, 610}, {380, 580}, {420, 550}, {460, 520}, {500, 490}, {540, 460}, {580, 430},
    {615, 400}, {250, 700}, {300, 720}, {350, 740}, {400, 756}, {450, 730}, {500, 690},
    {550, 640}, {600, 590}, {260, 400}, {300, 360}, {340, 320}, {380, 280}, {420, 240},
    {460, 200}, {500, 160}, {540, 120}, {320, 180}, {360, 140}, {400, 100}, {440, 60},
    {480, 41},  {560, 300}, {520, 380}, {230, 520}, {400, 480}, {335, 381}};

// Out of reach for the rest of this drop step. The drip loop's moves would carry a parked
// drop back onto its path, so the loop ends here; the drop is out of sight anyway.
void parkDrop(Sprite* drop) {
  drop->stopAllActions();
  drop->setPosition(design(OffscreenPosition));
}

}  // namespace

void ManiCure::fun_WaterDrop_Action() {
  dryingDone = false;
  if (drops.empty()) {
    for (int k = 0; k < kDrops; ++k) drops.push_back(createSprite(handLayer, kDrop, Vec2(), kDropZ));
  }
  for (int k = 0; k < kDrops; ++k) drops[k]->setPosition(design(kDropPoints[k]));
  for (Sprite* drop : drops) drop->setPosition(drop->getPosition() + kDropShift);
  for (Sprite* drop : drops) {
    int wait = random::uniformInt(0, 3);
    drop->runAction(RepeatForever::create(Sequence::create(
        FadeTo::create(0, 255), DelayTime::create(wait),
        Spawn::create(MoveBy::create(4.0f, Vec2(0, -40)), FadeTo::create(4.0f, 0)),
        MoveBy::create(0, Vec2(0, 40)), FadeTo::create(0.2f, 255))));
  }
  dropsPlaced = true;
  dropsWet = true;
}

void ManiCure::fun_Dryer_Indication_Hand() {
  if (dryingDone || dryerParticles->isVisible()) return;
  if (!isBusy(dryerHint)) {
    dryerHint->setScale(1);
    dryerHint->setOpacity(255);
    dryerHint->runAction(RepeatForever::create(Sequence::create(
        FadeTo::create(0.2f, 255), Place::create(design(kDryerHintHome)),
        MoveTo::create(1.0f, design(kDryerHintTarget)), FadeTo::create(0.1f, 0),
        Place::create(design(kDryerHintHome)), DelayTime::create(2.0f),
        FadeTo::create(0.2f, 255))));
  }
  dryer->setOpacity(255);
}

void ManiCure::pickDryer() {
  // Until the tube has faded out at the end of the first sequence there is nothing to dry.
  if (!dropsPlaced || isBusy(waterTube) ||
      !dryerHitArea->getBoundingBox().containsPoint(touchPoint))
    return;
  dryerHint->stopAllActions();
  dryerHint->setScale(0);
  Hide_Setting();
  selectedTool = kDryer;
  dryerParticles->setLocalZOrder(1000);
  dryerParticles->setPosition(dryer->getPosition() + kStreamFromDryer);
  dryerParticles->setVisible(true);
  dryerHint->stopAllActions();
  dryerHint->setOpacity(0);
  manicure::stopAllEffects();
  manicure::playOnce(manicure::kTapSound);
  AudioEngine::getInstance()->playEffect(kDryerSound, true, 1.0f, 0.0f, 1.0f);
  // No wet drops wait: the bowl pulses, pointing to a new water sequence.
  if (!dropsWet)
    bowl->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.3f, 1.2f), ScaleTo::create(0.3f, 1))));
}

void ManiCure::dragDryer() {
  dryer->setPosition(touchPoint);
  if (dryer->getPositionX() > kDryerRightmost) dryer->setPositionX(kDryerRightmost);
  dryerParticles->setVisible(true);
  dryer->setLocalZOrder(100);
  // The stream follows the finger, not the clamped dryer.
  dryerParticles->setPosition(touchPoint + kStreamFromFinger);
  dryerParticles->setLocalZOrder(1000);
  if (!dropsPlaced) return;
  for (Sprite* drop : drops) {
    if (dryerParticles->getPosition().distance(drop->getPosition()) >= kStreamReach) continue;
    parkDrop(drop);
    if (++dropsDried == kDropsToDry) completeDrying();
  }
}

void ManiCure::completeDrying() {
  dryingDone = true;
  dropsDried = 0;
  ParticleSystem* burst = ParticleSystem::create(manicure::kToolBurst);
  burst->setScale(1);
  burst->setPosition(384, 512);
  addChild(burst, 1000);
  dryerParticles->setVisible(false);
  markBusy(this, 1.0f, false);
  dryer->runAction(Sequence::create(MoveTo::create(1.0f, design(kDryerHome)), CallFunc::create([this] {
    dryerParticles->setPosition(design(kStreamHome));
    dryer->setLocalZOrder(50);
  })));
  manicure::stopAllEffects();
  selectedTool = kNothing;
  Show_Setting();
  manicure::playOnce(manicure::kBurstSound);
  if (!panelCreated) scheduleOnce([this](float) { fun_CreatePanel(); }, 3.0f, "fun_CreatePanel");
  // Parked drops are out of reach, so the rest of this move counts none.
  for (Sprite* drop : drops) parkDrop(drop);
  dropsWet = false;
  fun_AppricialSound();
}

void ManiCure::releaseDryer() {
  manicure::stopAllEffects();
  dryer->setLocalZOrder(50);
  selectedTool = kNothing;
  dryer->setPosition(design(kDryerHome));
  dryerParticles->setPosition(design(kStreamHome));
  dryerParticles->setVisible(false);
  bowl->stopAllActions();
  bowl->setScale(1);
  dryerHint->stopAllActions();
  dryerHint->setOpacity(0);
  if (!dryingDone) fun_Dryer_Indication_Hand();
}
