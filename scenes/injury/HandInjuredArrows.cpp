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

// Builds four arrows, their marks, a plucker and a dish, and runs the plucking from pick to
// release. The state lives in the sprites: the plucker's tag holds the number of the gripped arrow
// (0 for none), an arrow's tag its stage, and the dish's opacity whether it waits, slides or is
// ready. movePlucker does grip, carry and drop in one pass, and releasePlucker sends an arrow that
// is still gripped back to its home.
constexpr const char* kPluckerOpen = "Hand_inj_use_Plucker-1.png";
constexpr const char* kPluckerShut = "Hand_inj_use_Plucker-2.png";
constexpr const char* kDish = "Hand_inj_Dish.png";
constexpr const char* kMark = "red.png";
constexpr const char* kPick = "thorn pick.mp3";
constexpr const char* kPut = "thorn put.mp3";

// Arrow tags.
constexpr int kInHand = 0;
constexpr int kGripped = 1;
constexpr int kRemoved = 2;
// Dish opacities.
constexpr uint8_t kDishWaiting = 253;
// The three values lie one step apart out of 255, too little to see, so the opacity can carry the
// dish's state.
constexpr uint8_t kDishSliding = 254;
constexpr uint8_t kDishReady = 255;

struct ArrowSpec {
  const char* picture;
  Vec2 anchor;
  Vec2 home;
  Vec2 mark;
};
// Slot 0 is a blank, so arrow numbers 1 to 4 index directly and 0 is free to mean "no arrow" in
// the plucker's tag.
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
  // The touch holds the plucker near its lower right corner, so the gripping tip lies up and to
  // the left of the finger.
  plucker->setAnchorPoint(Vec2(0.9f, 0.1f));
  plucker->setOpacity(0);
  plucker->setTag(0);
  dish = createSprite(gameLayer, kDish, design(-100, 340), 4);
  dish->setAnchorPoint(Vec2(0.7f, 0.55f));
  dish->setScale(s);
  dish->setOpacity(kDishWaiting);
}

void Hand_Injured::pickPlucker() {
  toolIcons[2]->setOpacity(0);
  plucker->setOpacity(255);
  plucker->setPosition(touchPoint);
  for (int k = 1; k <= 4; ++k)
    if (arrows[k]->getTag() == kInHand) hintCircles[k]->setPosition(arrows[k]->getPosition());
}

void Hand_Injured::movePlucker() {
  const float fx = DesignScaleX();
  const float fy = DesignScaleY();
  setNavigationVisible(false);
  plucker->setPosition(touchPoint);
  const float x = touchPoint.x;
  const float y = touchPoint.y;
  // Both reach along y by the picture's width, not its height.
  const float w = plucker->getContentSize().width;
  // With both factors 1, a picture 200 wide and a touch at (500, 400), the tip covers x 320 to 370
  // and y 500 to 550, and the dish window x 280 to 355 and y 480 to 530.
  const Rect tip(x - 0.9f * w * fx, y + 0.5f * w * fy, 50 * fx, 50 * fy);
  const Rect dishWindow(x - 1.1f * w * fx, y + 0.4f * w * fy, 75 * fx, 50 * fy);

  for (int k = 1; k <= 4; ++k) {
    // A plucker with a tag other than 0 already holds an arrow, so it cannot grip a second one; of
    // several arrows under the tip the lowest number wins.
    if (!tip.containsPoint(arrows[k]->getPosition()) || plucker->getTag() != 0 ||
        arrows[k]->getTag() != kInHand)
      continue;
    arrowMarks[k]->setVisible(false);
    play(kPick);
    plucker->setTexture(kPluckerShut);
    plucker->setTag(k);
    hintCircles[k]->setPosition(design(kCircleParked.x, kCircleParked.y));
    arrows[k]->setTag(kGripped);
    break;
  }

  // The tag may have been set just above, so a freshly gripped arrow jumps to the plucker in the
  // same call.
  const int k = plucker->getTag();
  if (k <= 0) return;
  if (dish->getOpacity() == kDishWaiting) {
    dish->setOpacity(kDishSliding);
    // The fade of no length runs after the slide, so the dish turns ready only on arrival, 0.25 s
    // later; until then no drop can happen.
    dish->runAction(Sequence::create(MoveTo::create(0.25f, design(200, 340)), FadeTo::create(0, kDishReady)));
  }
  Sprite* arrow = arrows[k];
  arrow->setPosition(x - 0.85f * w * fx, y - 10 + 0.55f * w * fy);
  arrow->setLocalZOrder(10);
  if (dish->getOpacity() != kDishReady || !dishWindow.containsPoint(dish->getPosition())) return;

  const Vec2 dishAt = dish->getPosition();
  burstLayer->setVisible(true);
  burstLayer->ResetParticle(false, dishAt, 0);
  scheduleHideParticle(this, 0.5f);
  play(kPut);
  arrow->setAnchorPoint(Vec2(0.5f, 0.9f));
  arrow->setPosition(dishAt.x, dishAt.y + 20 * fy);
  // The arrow waits and travels with the same times as the dish below, so it appears to ride out
  // on it.
  arrow->runAction(Sequence::create(DelayTime::create(0.25f), MoveTo::create(0.25f, design(-100, 340))));
  arrow->setTag(kRemoved);
  arrowMarks[k]->setOpacity(0);
  // The dish counts as sliding until it is back out, so an arrow gripped 0.3 s after this drop
  // gets its dish only from 0.5 s on.
  dish->setOpacity(kDishSliding);
  dish->runAction(Sequence::create(DelayTime::create(0.25f), MoveTo::create(0.25f, design(-100, 340)),
                                   FadeTo::create(0, kDishWaiting)));
  hintCircles[k]->setPosition(design(kCircleParked.x, kCircleParked.y));
  plucker->setTag(0);
  plucker->setTexture(kPluckerOpen);

  if (++arrowsRemoved != 4) return;
  toolIcons[2]->setOpacity(100);
  plucker->setPosition(design(25055, 5421485));
  plucker->setOpacity(0);
  burstLayer->setVisible(true);
  burstLayer->ResetParticle(false, design(kHandBurst.x, kHandBurst.y), 0);
  play(kBurstSound);
  spinChecklistIcon(checklistIcon, 0);
  checklistBurstLayer->setVisible(true);
  checklistBurstLayer->ResetParticle(false, checklistIcon->getPosition(), 1.0f);
  play(kBurstSound);
}

void Hand_Injured::releasePlucker() {
  plucker->setOpacity(0);
  toolIcons[2]->setOpacity(255);
  activeTool = 0;
  const int k = plucker->getTag();
  if (k > 0) {
    // A slide-in still running is left to finish.
    dish->setPosition(design(-100, 340));
    dish->setOpacity(kDishWaiting);
    // Only an arrow that was gripped but not dropped gets here, as a drop clears the plucker's
    // tag; its own tag goes back so that it can be gripped again.
    arrows[k]->setTag(kInHand);
    arrows[k]->setPosition(arrowHomes[k]);
    arrows[k]->setLocalZOrder(4);
    // Marks of removed arrows stay at opacity 0, so they stay unseen.
    for (int m = 1; m <= 4; ++m) arrowMarks[m]->setVisible(true);
  }
  for (int m = 1; m <= 4; ++m) hintCircles[m]->setPosition(design(kCircleParked.x, kCircleParked.y));
  plucker->setTag(0);
  plucker->setTexture(kPluckerOpen);
}
