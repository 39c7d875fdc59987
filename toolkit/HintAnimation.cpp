/*
 * Keeps three sprites for the layer's whole life and turns them into hints by running actions on
 * them. They start transparent and far outside the window; a hint stops the sprite's old actions,
 * places it and starts new ones that raise its opacity. Hints using the same sprite replace each
 * other, while hints on different sprites can run together. Hiding a hint parks its sprite for
 * reuse and does not remove it.
 */
#include "toolkit/HintAnimation.h"

#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/touch.h"
#include "toolkit/DesignSpace.h"

using namespace engine;

namespace {

constexpr Vec2 kStartPosition{1000000, 1000000};
// Not the usual parking position: the x is ten times smaller.
constexpr Vec2 kHiddenPosition{10000, 100000};
constexpr float kOneWayShift = 50;
constexpr float kPassPause = 0.2f;
constexpr int kRingZ = 100000;

// One cycle lasts 0.5 + 0.5 + 0.3 + 0.2 = 1.5 s and ends transparent, so it repeats without a
// jump. A new action is built for each caller.
ActionInterval* blink() {
  return Sequence::create(FadeIn::create(0.5f), DelayTime::create(0.5f), FadeOut::create(0.3f),
                          DelayTime::create(0.2f));
}

}  // namespace

HintAnimation* HintAnimation::create() {
  auto* layer = new HintAnimation();
  if (layer->init()) {
    // Handed to the autorelease pool only after init succeeds; a failed layer is still owned here
    // and is deleted directly.
    layer->autorelease();
    return layer;
  }
  delete layer;
  return nullptr;
}

Scene* HintAnimation::createScene() {
  Scene* scene = Scene::create();
  if (HintAnimation* layer = create()) scene->addChild(layer);
  return scene;
}

bool HintAnimation::init() {
  if (!Layer::init()) return false;
  // The scale is set once here, so a hint that changes it leaves its last value for the next hint
  // on that sprite.
  auto make = [this](const char* file) {
    Sprite* sprite = Sprite::create(file);
    sprite->setScale(DesignScale());
    sprite->setPosition(kStartPosition);
    addChild(sprite, 0);
    sprite->setOpacity(0);
    return sprite;
  };
  hand_ = make(kHandImage);
  arrow_ = make(kArrowImage);
  ring_ = make(kRingImage);
  return true;
}

// Stopping the actions leaves position, opacity, scale and visibility as they were at that moment,
// so each hint must set those it depends on.
void HintAnimation::prepare(Sprite* sprite) {
  sprite->stopAllActions();
  sprite->setRotation(float(hintRotation_));
}

void HintAnimation::OneWayHintAnimation(float delay, float x1, float y1, float x2, float y2, int n,
                                        int t) {
  prepare(hand_);
  const float shift = kOneWayShift * DesignScaleX();
  // Only x is shifted: with a width factor of 1, x1 = 100 starts the hand at 150.
  const Vec2 from(x1 + shift, y1), to(x2 + shift, y2);
  hand_->setPosition(from);
  // Show opens the pass because the one before ended hidden. Place runs while the hand is hidden,
  // so the jump back to the start is not seen.
  auto* pass = Sequence::create(Show::create(), MoveTo::create(float(t), to), Hide::create(),
                                Place::create(from), DelayTime::create(kPassPause));
  // The zero-length fade makes the hand opaque in one step after the delay. With n = 3 and t = 2
  // the passes then take 3 x 2.2 = 6.6 s.
  hand_->runAction(Sequence::create(DelayTime::create(delay), FadeIn::create(0),
                                    Repeat::create(pass, unsigned(n))));
}

void HintAnimation::OneWayHintAnimation_ovelt(float delay, float x1, float y1, float x2, float y2,
                                              int n, int t) {
  prepare(arrow_);
  const float shift = kOneWayShift * DesignScaleX();
  const Vec2 from(x1 + shift, y1), to(x2 + shift, y2);
  arrow_->setPosition(from);
  // Show follows the pause, so the arrow reappears at the start point as the next pass begins and
  // stays there after the last one.
  auto* pass = Sequence::create(MoveTo::create(float(t), to), Hide::create(), Place::create(from),
                                DelayTime::create(kPassPause), Show::create());
  arrow_->runAction(Sequence::create(DelayTime::create(delay), FadeIn::create(0),
                                     Repeat::create(pass, unsigned(n))));
}

void HintAnimation::TwoWayHintAnimation(float delay, float x1, float y1, float x2, float y2, int n,
                                        int t) {
  prepare(hand_);
  // A one-way hint may have left the hand hidden, and this pass has no Show of its own.
  hand_->setVisible(true);
  const Vec2 from(x1, y1), to(x2, y2);
  hand_->setPosition(from);
  // The second move ends where the first began, so repeats join up without a Place. One pass takes
  // 2t seconds.
  auto* pass = Sequence::create(MoveTo::create(float(t), to), MoveTo::create(float(t), from));
  hand_->runAction(Sequence::create(DelayTime::create(delay), FadeIn::create(0),
                                    Repeat::create(pass, unsigned(n))));
}

void HintAnimation::BlinkHint(Vec2 point) {
  prepare(hand_);
  hand_->setVisible(true);
  hand_->setPosition(point);
  hand_->runAction(RepeatForever::create(blink()));
}

void HintAnimation::BlinkHint(Vec2 point, float delay) {
  prepare(hand_);
  // Zero scale keeps the hand unseen during the delay although the blink below is already running.
  // The two actions can overlap because one changes scale and the other opacity.
  hand_->setScale(0);
  hand_->runAction(Sequence::create(DelayTime::create(delay),
                                    ScaleTo::create(0, DesignScaleX(), DesignScaleY())));
  hand_->setVisible(true);
  hand_->setPosition(point);
  hand_->runAction(RepeatForever::create(blink()));
}

void HintAnimation::RoundHint(Vec2 point, float delay) {
  prepare(ring_);
  const float s = DesignScale();
  ring_->setScale(s);
  ring_->setLocalZOrder(kRingZ);
  ring_->runAction(Sequence::create(DelayTime::create(delay), FadeTo::create(0.01f, 255),
                                    ScaleTo::create(0, 0.8f * s)));
  ring_->setVisible(true);
  ring_->setPosition(point);
  // Runs beside the delayed sequence above, so the pulse does not wait for the delay; a ring that
  // was parked stays transparent until the fade. One cycle takes 1.02 s.
  ring_->runAction(RepeatForever::create(
      Sequence::create(ScaleTo::create(0.5f, 1.2f * s), DelayTime::create(0.01f),
                       ScaleTo::create(0.5f, 0.8f * s), DelayTime::create(0.01f))));
}

void HintAnimation::RoundHint_small(Vec2 point, float delay) {
  prepare(ring_);
  const float s = DesignScale();
  ring_->setScale(0.5f * s);
  ring_->setLocalZOrder(kRingZ);
  ring_->runAction(Sequence::create(DelayTime::create(delay), FadeTo::create(0.01f, 255),
                                    ScaleTo::create(0, 0.4f * s)));
  ring_->setVisible(true);
  ring_->setPosition(point);
  // Shares the ring with RoundHint, so either call replaces the other. The swing here is down to
  // 0.1 S and back up to 0.4 S.
  ring_->runAction(RepeatForever::create(
      Sequence::create(ScaleTo::create(0.5f, 0.1f * s), DelayTime::create(0.01f),
                       ScaleTo::create(0.5f, 0.4f * s), DelayTime::create(0.01f))));
}

// Leaves the visible flag alone: the sprite is hidden by distance and opacity.
void HintAnimation::park(Sprite* sprite) {
  sprite->stopAllActions();
  sprite->setPosition(kHiddenPosition);
  sprite->setOpacity(0);
}

void HintAnimation::HideHint() {
  park(hand_);
  park(ring_);
}

void HintAnimation::HideRoundHint() { park(ring_); }

void HintAnimation::rememberTouch(Touch* touch) {
  // A null touch keeps the last remembered location.
  if (touch) touchLocation_ = convertTouchToNodeSpace(touch);
}

void HintAnimation::onTouchesBegan(Touch* touch, Event*) { rememberTouch(touch); }
void HintAnimation::onTouchesMoved(Touch* touch, Event*) { rememberTouch(touch); }
void HintAnimation::onTouchesEnded(Touch* touch, Event*) { rememberTouch(touch); }
