// Icing the boils: the ice, carried from the pad, fades the boil under it step by step.
#include "engine/sprite.h"
#include "scenes/injury/Hand_Injured.h"
#include "scenes/injury/InjuryShared.h"
#include "toolkit/Builders.h"
#include "toolkit/DesignSpace.h"
#include "toolkit/ParticleSetup.h"

using namespace engine;
using namespace injury;

namespace {

// Fades four boils under a piece of ice carried from the tool pad. pickIce circles the boils still
// visible, and each call of moveIce with the ice over a boil takes one step off its opacity,
// hiding it at 0. Once all four are hidden, moveIce marks the tool as done and plays the ending.
// releaseIce puts the ice back but leaves the boils as they are, so a half-faded one goes on from
// there at the next pick.
struct BoilSpec {
  const char* picture;
  Vec2 position;
};
constexpr BoilSpec kBoils[5] = {{},
                                {"Hand_inj_Injured-6.png", {332, 620}},
                                {"Hand_inj_Injured-4.png", {494, 693}},
                                {"Hand_inj_Injured-5.png", {291, 828}},
                                {"Hand_inj_Injured-3.png", {409, 938}}};

constexpr const char* kIceInHand = "ICE_noShadow.png";
constexpr const char* kIcePut = "ice put.mp3";
// 255 is exactly five steps of 51 (204, 153, 102, 51, 0). The test for 0 relies on this: a step
// that does not divide 255 would jump past it.
constexpr int kIcingStep = 51;
const Vec2 kIceSlot{515, 78};

}  // namespace

void Hand_Injured::buildBoils() {
  for (int k = 1; k <= 4; ++k) {
    boils[k] = createSprite(gameLayer, kBoils[k].picture, design(kBoils[k].position.x, kBoils[k].position.y), 4);
    boils[k]->setScale(DesignScale());
    boils[k]->setOpacity(255);
  }
}

void Hand_Injured::pickIce() {
  for (int k = 1; k <= 4; ++k)
    if (boils[k]->isVisible()) hintCircles[k]->setPosition(boils[k]->getPosition());
}

void Hand_Injured::parkBoilCircles() {
  for (int k = 1; k <= 4; ++k) hintCircles[k]->setPosition(design(kCircleParked.x, kCircleParked.y));
}

void Hand_Injured::moveIce() {
  Sprite* ice = toolIcons[4];
  setNavigationVisible(false);
  // The lift along y uses the x factor.
  const Vec2 p(touchPoint.x, touchPoint.y + 70 * DesignScaleX());
  ice->setPosition(p);
  ice->setLocalZOrder(500);
  ice->setTexture(kIceInHand);

  for (int k = 1; k <= 4; ++k) {
    Sprite* boil = boils[k];
    // Hidden boils still take the step.
    if (!boil->getBoundingBox().containsPoint(p)) continue;
    // The circles go at the first contact with any boil and come back only with the next pick.
    parkBoilCircles();
    // Eight bits: below 0 it wraps (0 - 51 gives 205).
    boil->setOpacity(static_cast<uint8_t>(boil->getOpacity() - kIcingStep));
    if (boil->getOpacity() == 0) {
      stopAllSounds();
      hintCircles[k]->setPosition(design(kCircleParked.x, kCircleParked.y));
      boil->setVisible(false);
      burstLayer->setVisible(true);
      burstLayer->ResetParticle(false, boil->getPosition(), 0);
      stopAllSounds();
      scheduleHideParticle(this, 1.0f);
    }
    // Steps one to four sound; the fifth has just hidden the boil and stays silent.
    if (boil->isVisible()) play(kIcePut);
    return;
  }

  // Reached only when the ice lies on no boil, since the loop above returns after a hit. The
  // ending thus comes with a later move, not with the last fading step.
  for (int k = 1; k <= 4; ++k)
    if (boils[k]->isVisible()) return;
  // The opacity drops from 255 to 100 here, so the ending runs only once.
  if (ice->getOpacity() != 255) return;
  ice->setOpacity(100);
  ice->setPosition(design(kIceSlot.x, kIceSlot.y));
  burstLayer->setVisible(true);
  burstLayer->ResetParticle(false, design(kHandBurst.x, kHandBurst.y), 0);
  play(kBurstSound);
  spinChecklistIcon(checklistIcon, 0);
  checklistBurstLayer->setVisible(true);
  checklistBurstLayer->ResetParticle(false, checklistIcon->getPosition(), 1.0f);
  play(kBurstSound);
}

void Hand_Injured::releaseIce() {
  Sprite* ice = toolIcons[4];
  ice->setPosition(design(kIceSlot.x, kIceSlot.y));
  ice->setLocalZOrder(kPadZ);
  ice->setTexture(numbered(kToolIcon, 4));
  activeTool = 0;
  parkBoilCircles();
}
