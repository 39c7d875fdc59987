// The water bowl: its hint, pick, drag, drop and release, and the timed water sequence.
#include "app/Globals.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/audio_engine.h"
#include "engine/progress_timer.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "engine/touch.h"
#include "scenes/manicure/ManiCure.h"
#include "scenes/manicure/ManiCureShared.h"
#include "toolkit/Builders.h"
#include "toolkit/CustomActions.h"
#include "toolkit/DesignSpace.h"
#include "toolkit/SceneKit.h"

using namespace engine;
using manicure::design;

namespace {

constexpr const char* kBowlRest = "ManiCure_bowl_thumb.png";
constexpr const char* kBowlUsed = "ManiCure_bowl_used.png";
constexpr const char* kDipVoice = "now dip her hand into the water .mp3";
constexpr float kDipVoiceLength = 2.89f;
constexpr const char* kWaterTube = "ManiCure_water_tube.png";
constexpr const char* kWater = "ManiCure_water.png";
constexpr const char* kWaterSound = "ManiCure_water_in_bowl.mp3";
constexpr float kDrainSoundLength = 2.0f;
constexpr const char* kBubble = "ManiCure_water_drop_2.png";
constexpr const char* kPetalVoice = "Put some flower petals into it.mp3";
constexpr const char* kCoolWater = "Cool water.mp3";
constexpr float kCoolWaterLength = 1.15f;
constexpr const char* kDryerVoice = "Dry the hands with the help of dryer.mp3";

// This place and the three below are in design units and go through design() before use.
constexpr Vec2 kBowlHome{680, 867};
constexpr Vec2 kHintStart{605, 782};
constexpr Vec2 kDryerHintHome{91, 678};
constexpr Vec2 kMissedDropSpot{382, 398};
// The bowl rides this far above the finger, in GL units.
constexpr float kBowlLift = 250;
constexpr float kReach = 110;
constexpr int kBubbleCount = 101;
constexpr int kBowlZ = 50;
constexpr int kWaterZ = 51;
// Marks the hint once the bowl has reached the hand: a release no longer restarts it.
constexpr float kHintArrived = 0.99f;
constexpr float kTallWater = 1.35f;

// Both places are in design units. drift is where the petal ends up, not an offset, and angle is
// likewise the final rotation. growTime rises from 0.5 to 0.9 s, so the petals finish opening one
// after another.
struct Petal {
  const char* image;
  Vec2 start;
  float growTime;
  Vec2 drift;
  float angle;
};
constexpr Petal kPetals[ManiCure::kPetalCount] = {
    {"ManiCure_flower_1.png", {100, 650}, 0.5f, {150, 650}, 60},
    {"ManiCure_flower_2.png", {100, 300}, 0.6f, {150, 350}, -60},
    {"ManiCure_flower_3.png", {600, 650}, 0.7f, {550, 650}, 120},
    {"ManiCure_flower_1.png", {600, 300}, 0.8f, {550, 300}, 60},
    {"ManiCure_flower_2.png", {384, 512}, 0.9f, {400, 650}, 75},
};

}  // namespace

// One round takes 5.5 s: 0.2 to appear, 2.0 to glide to the hand, 0.1 and 0.2 for the fades, and
// 3.0 of pause. The hint returns to its start while unseen. The 111 is added after scaling, so it
// stays the same on every screen size.
void ManiCure::startBowlHintLoop() {
  bowlHint->runAction(RepeatForever::create(Sequence::create(
      FadeTo::create(0.2f, 255), Place::create(design(kHintStart)),
      MoveTo::create(2.0f, Vec2(353 * DesignScaleX(), 341 * DesignScaleY() + 111)),
      FadeTo::create(0.1f, 0), Place::create(design(kHintStart)), FadeTo::create(0.2f, 0),
      DelayTime::create(3.0f))));
}

void ManiCure::fun_BowlIndiaction_Hand() {
  // Restarted after a release: aimed at (353, 341), with no trailing fade.
  bowlHint->runAction(RepeatForever::create(Sequence::create(
      FadeTo::create(0.2f, 255), Place::create(design(kHintStart)),
      MoveTo::create(2.0f, design(Vec2(353, 341))), FadeTo::create(0, 0),
      Place::create(design(kHintStart)), DelayTime::create(3.0f))));
}

// Refuses a bowl that still has something running, such as the dip voice or the 15 s delay from
// fun_WaterBowlAction. Once selectedTool is set, the touch handlers pass moves to dragBowl and the
// end of the touch to releaseBowl.
void ManiCure::pickBowl() {
  if (isBusy(bowl) || !bowl->getBoundingBox().containsPoint(touchPoint)) return;
  bowl->setTexture(kBowlUsed);
  dryerHint->stopAllActions();
  dryerHint->setScale(0);
  manicure::stopAllEffects();
  selectedTool = kBowl;
  Hide_Setting();
  bowlArrow->setScale(1);
  bowlArrow->runAction(RepeatForever::create(Sequence::create(
      MoveBy::create(0.5f, Vec2(0, -10)), MoveBy::create(0.5f, Vec2(0, 10)))));
  bowlHint->runAction(FadeTo::create(0, 0));
  manicure::playOnce(manicure::kTapSound);
  // The voice keeps the bowl busy, so it cannot be picked again before it ends.
  bowl->runAction(Sequence::create(DelayTime::create(0.1f),
                                   TlkSoundAction::create(kDipVoice, kDipVoiceLength, 0)));
}

// Follows the finger and ends the drag itself when the bowl is near enough to the hand. Clearing
// selectedTool there keeps later moves and the release away from dragBowl and releaseBowl, so the
// bowl is not sent home in the middle of the dip.
void ManiCure::dragBowl(Touch* touch) {
  bowl->setLocalZOrder(1000);
  // GL points, not the layer's: the bowl trails the finger by up to one move.
  Vec2 current = touch->getLocation();
  Vec2 previous = touch->getPreviousLocation();
  float d = current.distance(previous);
  // Only the last pass counts, as nothing is drawn in between. With d = 10 it ends at k = 9, nine
  // tenths of the way back to the previous point. With d = 0 the loop does not run, so there is no
  // division by zero and the bowl stays put.
  for (int k = 0; k < d; ++k)
    bowl->setPosition(current + (previous - current) * (k / d) + Vec2(0, kBowlLift));

  if (bowl->getPosition().distance(bowlTarget->getPosition()) <= kReach) {
    markBusy(this, 3.0f, false);
    selectedTool = kNothing;
    Show_Setting();
    bowl->setVisible(false);
    bowlTarget->setVisible(true);
    // The 0.5 s hop and the 0.3 s fade end just as fun_WaterBowlAction starts, 0.8 s after the
    // arrival.
    bowlTarget->runAction(Sequence::create(FadeTo::create(0, 255),
                                           JumpBy::create(0.5f, Vec2(-10, 0), 10, 1),
                                           FadeTo::create(0.3f, 0)));
    scheduleOnce([this](float) { fun_WaterBowlAction(); }, 0.8f, "fun_WaterBowlAction");
    bowlArrow->stopAllActions();
    bowlArrow->setScale(0);
    bowlHint->setScale(kHintArrived);
    bowlHint->stopAllActions();
  }
  // Picking the bowl does not stop the hint's loop, so each move hides the hint again and puts it
  // back at its start.
  bowlHint->runAction(Sequence::create(FadeTo::create(0, 0), Place::create(design(kHintStart))));
}

// Deals with a bowl let go short of the hand, since an arrival has already cleared selectedTool.
void ManiCure::releaseBowl() {
  manicure::stopAllEffects();
  bowl->setTexture(kBowlRest);
  selectedTool = kNothing;
  // Drops what is left of the pick's delay and voice action. It must precede the move, which it
  // would otherwise cancel too.
  bowl->stopAllActions();
  bowl->runAction(MoveTo::create(0.3f, design(kBowlHome)));
  bowl->setLocalZOrder(kBowlZ);
  bowlArrow->stopAllActions();
  bowlArrow->setScale(0);
  bowlTarget->runAction(Sequence::create(DelayTime::create(1.0f),
                                         Place::create(design(kMissedDropSpot)), Hide::create(),
                                         CallFunc::create([this] { bowl->setVisible(true); })));
  // Outlasts the 0.3 s glide, so the bowl cannot be picked up on its way home.
  markBusy(this, 0.5f, false);
  bowlHint->stopAllActions();
  if (bowlHint->getScaleX() == 1.0f)
    scheduleOnce([this](float) { fun_BowlIndiaction_Hand(); }, 1.0f, "fun_BowlIndiaction_Hand");
}

// Starts everything at once and lets delays form the timeline, in seconds from this call: water
// rises 0 to 5, petal voice 4, petals open from 4.1, drains start at 12, petals gather 12.5 to 13,
// panel back at 14, dryer voice and tube fade 15, dryer and bowl back in front at 16. Changing one
// time means checking the others against it.
void ManiCure::fun_WaterBowlAction() {
  if (isBusy(dryerHint)) {
    dryerHint->stopAllActions();
    dryerHint->runAction(
        Sequence::create(ScaleTo::create(0.1f, 0), Place::create(design(kDryerHintHome))));
  }
  panelLocked = true;
  if (panelCreated)
    for (Sprite* thumb : toolThumbs) thumb->setOpacity(100);
  // Both go behind the background until the sequence puts them back.
  dryer->setLocalZOrder(0);
  bowl->setLocalZOrder(0);

  waterTube = createSprite(handLayer, kWaterTube, design(Vec2(384, 512)), kWaterZ);
  waterTube->setOpacity(0);
  waterTube->runAction(FadeTo::create(0.3f, 255));

  water = ProgressTimer::create(Sprite::create(kWater));
  water->setType(ProgressTimer::Type::kBar);
  // Pins the bar to its lower left corner, so the water grows from there and not from the middle.
  water->setMidpoint(Vec2(0, 0));
  water->setPercentage(0);
  water->setPosition(384, 512);
  addChild(water, kWaterZ);
  water->runAction(Spawn::create(ProgressTo::create(5.0f, 100), CallFunc::create([] {
    manicure::playOnce(kWaterSound);
  })));

  fun_WaterEffect();
  scheduleOnce([this](float) { fun_FlowerVoiceOver(); }, 4.0f, "fun_FlowerVoiceOver");

  for (int i = 0; i < kPetalCount; ++i) {
    const Petal& p = kPetals[i];
    Sprite* petal = createSprite(this, p.image, design(p.start), kWaterZ);
    petal->setScale(0, 0);
    petal->runAction(Sequence::create(
        DelayTime::create(4.1f), ScaleTo::create(p.growTime, 1),
        Spawn::create(MoveTo::create(15.0f, design(p.drift)), RotateTo::create(15.0f, p.angle))));
    petals[i] = petal;
  }

  // Two drains at once; the second, started later, is applied after the first and decides
  // the level: down to about a third by t = 14, then empty at t = 17.
  water->runAction(Sequence::create(DelayTime::create(12.0f), ProgressTo::create(3.0f, 0)));
  water->runAction(Sequence::create(DelayTime::create(12.0f),
                                    TlkSoundAction::create(kWaterSound, kDrainSoundLength, 0),
                                    ProgressTo::create(3.0f, 0)));
  // These run alongside the drift, which for the first petal lasts until 4.1 + 0.5 + 15 = 19.6.
  // From 13 on the scale is 0, so the rest of the drift is not seen.
  for (Sprite* petal : petals) {
    petal->runAction(Sequence::create(
        DelayTime::create(12.5f), Spawn::create(MoveTo::create(0.5f, design(Vec2(384, 512))),
                                                ScaleTo::create(0.5f, 0))));
  }
  scheduleOnce([this](float) { fun_DryerVoiceOver(); }, 15.0f, "fun_DryerVoiceOver");
  waterTube->runAction(Sequence::create(DelayTime::create(15.0f), FadeTo::create(1.3f, 0)));

  // The bowl can be made visible this early because its z order of 0 keeps it behind the
  // background until the dryer's action lifts both.
  bowl->setPosition(design(kBowlHome));
  bowl->setVisible(true);
  bowl->setOpacity(254);
  // Moves nothing; it keeps the bowl busy so that pickBowl refuses it for 15 s.
  bowl->runAction(DelayTime::create(15.0f));
  scheduleOnce([this](float) { fun_WaterDrop_Action(); }, 15.0f, "fun_WaterDrop_Action");
  dryer->runAction(Sequence::create(DelayTime::create(16.0f), CallFunc::create([this] {
    dryer->setLocalZOrder(kBowlZ);
    bowl->setLocalZOrder(kBowlZ);
  })));
  if (panelCreated) scheduleOnce([this](float) { fun_PanelEnable(); }, 14.0f, "fun_PanelEnable");
  scheduleOnce([this](float) { fun_Dryer_Indication_Hand(); }, 16.0f, "fun_Dryer_Indication_Hand");
  if (isIphone5) {
    waterTube->setScaleY(kTallWater);
    water->setScaleY(kTallWater);
  }
}

// Each call appends another 101 sprites to bubbles and animates just those. On a second dip the
// size is 202 and the loop starts at 101, leaving the first batch alone.
void ManiCure::fun_WaterEffect() {
  if (dropsPlaced) {
    for (Sprite* drop : drops) {
      drop->stopAllActions();
      drop->runAction(FadeTo::create(0.5f, 0));
    }
  }
  for (int i = 0; i < kBubbleCount; ++i) {
    Sprite* bubble = createSprite(this, kBubble, Vec2(), kWaterZ);
    bubbles.push_back(bubble);
  }
  for (std::size_t i = bubbles.size() - kBubbleCount; i < bubbles.size(); ++i) {
    int x = random::uniformInt(1, 600);
    int y = random::uniformInt(-10, -5);
    int wait = random::uniformInt(1, 3);
    int dx = random::uniformInt(0, 600);
    int dy = random::uniformInt(200, 800);
    // A bubble starts below the bottom edge, waits 1 to 3 s, then rises for 7 s while fading for
    // 10. About 30% of its opacity is left when the rise ends and goes in the last 3 s, so it has
    // vanished 11 to 13 s after the call.
    bubbles[i]->runAction(Sequence::create(
        FadeTo::create(0, 255), Place::create(Vec2(x, y)), DelayTime::create(wait),
        Spawn::create(MoveBy::create(7.0f, Vec2(dx, dy)), FadeTo::create(10.0f, 0))));
  }
}

// Called 4 s into the sequence, so the voice delayed by 6 s comes at 10, ahead of the drains. As
// it is still a pending action, the stop below does not affect it; the petal voice has to start
// after that stop.
void ManiCure::fun_FlowerVoiceOver() {
  voiceRunner->runAction(Sequence::create(
      DelayTime::create(6.0f), TlkSoundAction::create(kCoolWater, kCoolWaterLength, 0)));
  manicure::stopAllEffects();
  lastVoiceId = manicure::playOnce(kPetalVoice);
}

// Stops one voice by its id instead of all effects, so a water sound under another id can go on.
void ManiCure::fun_DryerVoiceOver() {
  AudioEngine::getInstance()->stopEffect(lastVoiceId);
  lastVoiceId = manicure::playOnce(kDryerVoice);
}
