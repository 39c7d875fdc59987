/*
 * Provides actions that play a sound, swap a picture, change z order or tag, or switch a
 * skeleton's animation as steps of a sequence. The create() functions allocate an action, pass the
 * arguments to its init and give it to the release pool. The sound, picture, order and tag actions
 * do their work in startWithTarget(), after the base class has recorded the target. The skeleton
 * actions work in update() instead, on the skeleton given at creation and not on the node that
 * runs them.
 */
#include "toolkit/CustomActions.h"

#include "engine/animation.h"
#include "engine/audio_engine.h"
#include "engine/node.h"
#include "engine/skeleton_animation.h"

using namespace engine;

namespace {

constexpr float kImageFrameTime = 0.1f;
constexpr int kAnimationTrack = 0;

// Gives the new object's reference to the release pool, so the caller must run or retain the
// action before the pool is next emptied.
template <class T>
T* pooled(T* action) {
  action->autorelease();
  return action;
}

}  // namespace

// ---- TlkSoundAction ----

TlkSoundAction* TlkSoundAction::create(const std::string& file, float duration, int loop) {
  auto* action = new TlkSoundAction();
  action->init(file, duration, loop);
  return pooled(action);
}

bool TlkSoundAction::init(const std::string& file, float duration, int loop) {
  // The duration is the length of the step and is independent of the sound file: a 2 s effect in a
  // 0.5 s step is cut off at 0.5 s.
  initWithDuration(duration);
  fileName_ = file;
  loop_ = loop;
  return true;
}

void TlkSoundAction::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Any non-zero loop value repeats the effect. The id is kept because stop() needs it to end this
  // very sound and no other.
  effectId_ = AudioEngine::getInstance()->playEffect(fileName_, loop_ != 0, 1.0f, 0.0f, 1.0f);
}

// Only reached when the step completes; an action discarded early never gets here, so its
// sound plays on.
void TlkSoundAction::stop() {
  AudioEngine::getInstance()->stopEffect(effectId_);
  ActionInterval::stop();
}

// Copies only the settings, not the id of a playing effect, so the copy starts a sound of its own.
TlkSoundAction* TlkSoundAction::clone() const { return create(fileName_, duration_, loop_); }

// A sound has no backward form here, so the reverse is the same step again.
TlkSoundAction* TlkSoundAction::reverse() const { return create(fileName_, duration_, loop_); }

// ---- TlkImageChange ----

TlkImageChange* TlkImageChange::create(const std::string& file, float duration) {
  auto* action = new TlkImageChange();
  action->init(file, duration);
  return pooled(action);
}

TlkImageChange* TlkImageChange::create(const std::string& file) {
  auto* action = new TlkImageChange();
  action->init(file);
  return pooled(action);
}

bool TlkImageChange::init(const std::string& file, float duration) {
  initWithDuration(duration);
  fileName_ = file;
  return true;
}

bool TlkImageChange::init(const std::string& file) {
  fileName_ = file;
  return true;
}

// The swap runs as the target's own sequence, so it keeps going after this step is over.
void TlkImageChange::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // An animation of one picture, used to change what the target shows.
  Animation* animation = Animation::create();
  animation->addSpriteFrameWithFile(fileName_);
  animation->setDelayPerUnit(kImageFrameTime);
  // With a duration of 2 the picture is due 2 s after the start, about when this step ends, and
  // the inner sequence lasts 2.1 s in all. Stopping the outer action does not stop it, because it
  // belongs to the target.
  target->runAction(
      Sequence::create(DelayTime::create(duration_), Animate::create(animation)));
}

TlkImageChange* TlkImageChange::clone() const { return create(fileName_, duration_); }

// ---- z-order and tag ----

TlkZorderLocal* TlkZorderLocal::create(const unsigned& value) {
  auto* action = new TlkZorderLocal();
  action->init(value);
  return pooled(action);
}

bool TlkZorderLocal::init(unsigned value) {
  value_ = value;
  return true;
}

void TlkZorderLocal::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // The order is stored unsigned and becomes signed only here, so a -1 passed to create() arrives
  // as -1 again.
  target->setLocalZOrder(static_cast<int>(value_));
}

TlkZorderGlobal* TlkZorderGlobal::create(const unsigned& value) {
  auto* action = new TlkZorderGlobal();
  action->init(value);
  return pooled(action);
}

bool TlkZorderGlobal::init(unsigned value) {
  value_ = value;
  return true;
}

void TlkZorderGlobal::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Goes straight from unsigned to float, which is exact up to 16777216; above that, neighbouring
  // values can end up with the same order.
  target->setGlobalZOrder(static_cast<float>(value_));
}

TlkTagChange* TlkTagChange::create(const unsigned& value) {
  auto* action = new TlkTagChange();
  action->init(value);
  return pooled(action);
}

bool TlkTagChange::init(unsigned value) {
  value_ = value;
  return true;
}

void TlkTagChange::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // The tag is changed when the step starts, so later steps that look the node up must use the new
  // one.
  target->setTag(static_cast<int>(value_));
}

// ---- skeleton animations ----

TlkAddAnimation::TlkAddAnimation() = default;
TlkAddAnimation::~TlkAddAnimation() = default;

TlkAddAnimation* TlkAddAnimation::create(SkeletonAnimation* skeleton, const std::string& name,
                                         bool loop) {
  auto* action = new TlkAddAnimation();
  action->initWithAniamtion(skeleton, name, loop);
  return pooled(action);
}

bool TlkAddAnimation::initWithAniamtion(SkeletonAnimation* skeleton, const std::string& name,
                                        bool loop) {
  skeleton_.reset(skeleton);
  name_ = name;
  loop_ = loop;
  return true;
}

void TlkAddAnimation::update(float) {
  // Queues behind what is already on the track; a delay of 0 starts it when the previous animation
  // ends. Each call adds another entry, whatever the time argument.
  if (skeleton_) skeleton_->addAnimation(kAnimationTrack, name_, loop_, 0);
}

TlkSetAnimation::TlkSetAnimation() = default;
TlkSetAnimation::~TlkSetAnimation() = default;

TlkSetAnimation* TlkSetAnimation::create(SkeletonAnimation* skeleton, const std::string& name,
                                         bool loop) {
  auto* action = new TlkSetAnimation();
  action->initWithAniamtion(skeleton, name, loop);
  return pooled(action);
}

bool TlkSetAnimation::initWithAniamtion(SkeletonAnimation* skeleton, const std::string& name,
                                        bool loop) {
  skeleton_.reset(skeleton);
  name_ = name;
  loop_ = loop;
  return true;
}

void TlkSetAnimation::update(float) {
  if (!skeleton_) return;
  // Resetting the pose clears what the old animation did to bones and slots that the new one does
  // not touch. setAnimation() then replaces the track's content at once, where TlkAddAnimation
  // would wait its turn.
  skeleton_->setToSetupPose();
  skeleton_->setAnimation(kAnimationTrack, name_, loop_);
}
