// Arrow plucking: the plucker grips an arrow by its tip and drops it onto the dish that
// slides in from the left.
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/sprite.h"
#include "scenes/injury/Hand_Injured.h"
#include "scenes/injury/InjuryShared.h"
#include "toolkit/Builders.h"
#include "toolkit/DesignSpace.h"
#include "toolkit/ParticleSetup.h"

using namespace engine;
using namespace injury;

namespace {

constexpr const char* kPluckerOpen = "Hand_inj_use_Plucker-1.png";
constexpr const char* kPluckerShut = "Hand_inj_use_Plucker-2.png";
constexpr const char* kDish = "Hand_inj_Dish.png";
constexpr const char* kMark = "red.png";

struct ArrowSpec {
  const char* picture;
  Vec2 anchor;
  Vec2 home;
  Vec2 mark;
};
constexpr ArrowSpec kArrows[5] = {
    {},
    {"Hand_inj_Injured-0_new.png", {0.1f, 0.9f}, {245, 560}, {325, 530}},
    {"Hand_inj_Injured-0_new.png", {0.1f, 0.9f}, {220, 800}, {300, 772}},
    {"Hand_inj_Injured-1_new.png", {0.9f, 0.9f}, {550, 630}, {470, 600}},
    {"Hand_inj_Injured-1_new.png", {0.9f, 0.9f}, {570, 430}, {490, 401}},
};

}  // namespace

void Hand_Injured::buildArrows() {
  const float s = DesignScale();
  for (int k = 1; k <= 4; ++k) {
    arrowHomes[k] = design(kArrows[k].home.x, kArrows[k].home.y);
    arrows[k] = createSprite(gameLayer, kArrows[k].picture, arrowHomes[k], 4);
    arrows[k]->setAnchorPoint(kArrows[k].anchor);
    arrows[k]->setTag(0);
    arrowMarks[k] = createSprite(gameLayer, kMark, design(kArrows[k].mark.x, kArrows[k].mark.y), 4);
    arrowMarks[k]->setScale(s);
  }
  plucker = createSprite(gameLayer, kPluckerOpen, design(384, 855), 10);
  plucker->setAnchorPoint(Vec2(0.9f, 0.1f));
  plucker->setOpacity(0);
  plucker->setTag(0);
  dish = createSprite(gameLayer, kDish, design(-100, 340), 4);
  dish->setAnchorPoint(Vec2(0.7f, 0.55f));
  dish->setScale(s);
  dish->setOpacity(253);
}

void Hand_Injured::pickPlucker() {}
void Hand_Injured::movePlucker() {}
void Hand_Injured::releasePlucker() {}
