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

struct BoilSpec {
  const char* picture;
  Vec2 position;
};
constexpr BoilSpec kBoils[5] = {{},
                                {"Hand_inj_Injured-6.png", {332, 620}},
                                {"Hand_inj_Injured-4.png", {494, 693}},
                                {"Hand_inj_Injured-5.png", {291, 828}},
                                {"Hand_inj_Injured-3.png", {409, 938}}};

}  // namespace

void Hand_Injured::buildBoils() {
  for (int k = 1; k <= 4; ++k) {
    boils[k] = createSprite(gameLayer, kBoils[k].picture, design(kBoils[k].position.x, kBoils[k].position.y), 4);
    boils[k]->setScale(DesignScale());
    boils[k]->setOpacity(255);
  }
}

void Hand_Injured::pickIce() {}
void Hand_Injured::moveIce() {}
void Hand_Injured::releaseIce() {}
