/*
 * Holds lists of sprite frames with relative delays and plays them on a sprite. An Animation
 * stores the frames, the seconds per delay unit and the loop count. Animate turns the delays into
 * start points within one loop, once, in init; update then walks the frames as progress reaches
 * those points. The frame list must therefore not grow after an Animate was made from it. A cache
 * keeps Animations by name for shared use.
 */
#include "engine/animation.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/sprite.h"
#include "engine/sprite_frame.h"
#include "engine/texture.h"
#include "engine/texture_cache.h"

namespace engine {
namespace {
// Returns a reference to the pointer, so getInstance and destroyInstance can assign through it.
AnimationCache*& cacheInstance() {
  static AnimationCache* cache = nullptr;
  return cache;
}
}  // namespace

// ---- AnimationFrame ----

AnimationFrame* AnimationFrame::create(SpriteFrame* spriteFrame, float delayUnits) {
  return createAutoreleased<AnimationFrame>(spriteFrame, delayUnits);
}

bool AnimationFrame::init(SpriteFrame* spriteFrame, float delayUnits) {
  spriteFrame_.reset(spriteFrame);
  delayUnits_ = delayUnits;
  return true;
}

AnimationFrame* AnimationFrame::clone() const { return create(spriteFrame_.get(), delayUnits_); }

// ---- Animation ----

Animation* Animation::create() { return createAutoreleased<Animation>(); }

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames,
                                             float delayPerUnit, unsigned loops) {
  Animation* animation = create();
  for (SpriteFrame* frame : frames) animation->addSpriteFrame(frame);
  animation->delayPerUnit_ = delayPerUnit;
  animation->loops_ = loops;
  return animation;
}

Animation* Animation::create(const std::vector<AnimationFrame*>& frames, float delayPerUnit,
                             unsigned loops) {
  Animation* animation = create();
  // Null entries are skipped here, because clone and the delay sums dereference the stored frames
  // without a check.
  for (AnimationFrame* frame : frames)
    if (frame) animation->frames_.emplace_back(frame);
  animation->delayPerUnit_ = delayPerUnit;
  animation->loops_ = loops;
  return animation;
}

// The copy gets its own AnimationFrame objects, which still point at the same sprite frames.
// create() sets none of the timing fields from this object, so each is copied by hand; a new field
// has to be added here too.
Animation* Animation::clone() const {
  Animation* copy = create();
  for (const auto& frame : frames_) copy->frames_.emplace_back(frame->clone());
  copy->delayPerUnit_ = delayPerUnit_;
  copy->loops_ = loops_;
  copy->restoreOriginalFrame_ = restoreOriginalFrame_;
  return copy;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
  if (!frame) {
    logError("Animation::addSpriteFrame: no frame");
    return;
  }
  // A frame added this way lasts one unit, so delayPerUnit_ is its time on screen in seconds.
  frames_.emplace_back(AnimationFrame::create(frame, 1));
}

void Animation::addSpriteFrameWithFile(const std::string& file) {
  Texture2D* texture = TextureCache::getInstance()->addImage(file);
  addSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize())));
}

float Animation::getTotalDelayUnits() const {
  float units = 0;
  for (const auto& frame : frames_) units += frame->getDelayUnits();
  return units;
}

// Four frames of one unit at 0.1 seconds with 2 loops give 4 * 0.1 * 2 = 0.8 seconds. A loop count
// of 0 gives a duration of 0.
float Animation::getDuration() const { return getTotalDelayUnits() * delayPerUnit_ * float(loops_); }

// ---- Animate ----

Animate* Animate::create(Animation* animation) { return createAutoreleased<Animate>(animation); }

bool Animate::init(Animation* animation) {
  if (!animation) {
    logError("Animate: no animation");
    return false;
  }
  animation_.reset(animation);
  splitTimes_.clear();
  const float total = animation->getTotalDelayUnits();
  float units = 0;
  for (const auto& frame : animation->getFrames()) {
    // Each entry is the share of one loop that has passed when its frame starts: delays of 1, 1
    // and 2 give 0, 0.25 and 0.5. With no delay at all the starts are 0, which also avoids
    // dividing by zero.
    splitTimes_.push_back(total > 0 ? units / total : 0);
    units += frame->getDelayUnits();
  }
  return initWithDuration(animation->getDuration());
}

Animate* Animate::clone() const { return create(animation_->clone()); }

// Each delay travels with its frame, and create works out new split times from the turned list.
// Delays of 1, 1 and 2 become 2, 1 and 1, with starts at 0, 0.5 and 0.75.
Animate* Animate::reverse() const {
  std::vector<AnimationFrame*> frames;
  const auto& source = animation_->getFrames();
  for (auto it = source.rbegin(); it != source.rend(); ++it) frames.push_back((*it)->clone());
  Animation* reversed = Animation::create(frames, animation_->getDelayPerUnit(), animation_->getLoops());
  reversed->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
  return create(reversed);
}

void Animate::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  auto* sprite = dynamic_cast<Sprite*>(target);
  if (!sprite) logError("Animate: the target is not a sprite");
  // Stays null when nothing is to be restored, which is how stop knows to leave the sprite's last
  // frame in place.
  originalFrame_.reset(sprite && animation_->getRestoreOriginalFrame() ? sprite->getSpriteFrame()
                                                                       : nullptr);
  nextFrame_ = 0;
  executedLoops_ = 0;
}

void Animate::stop() {
  // Runs before the base class stops the action, since target_ is still needed to reach the
  // sprite.
  if (originalFrame_)
    if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setSpriteFrame(originalFrame_.get());
  originalFrame_.reset();
  ActionInterval::stop();
}

void Animate::update(float progress) {
  auto* sprite = dynamic_cast<Sprite*>(target_);
  if (!sprite) return;
  const auto& frames = animation_->getFrames();
  const unsigned loops = std::max(animation_->getLoops(), 1u);
  // Frame and loop starts that fall on a frame boundary must not be missed by float rounding.
  const float tolerance = duration_ > 0 ? float(kTimeTolerance) * float(loops) / duration_ : 0;
  // A progress of 1 skips the loop arithmetic and keeps t at 1, so the rest of the final loop is
  // shown and the last frame stays. Multiplied out, 2 loops would give t = 2 and start a third
  // loop at the first frame.
  float t = progress;
  if (t < 1) {
    t *= float(loops);
    auto loop = unsigned(t + tolerance);
    // With 2 loops a progress of 0.75 gives t = 1.5, so loop is 1 and the position inside it 0.5.
    // Entering a new loop starts the frame list over; frames of the previous loop not yet shown
    // are skipped.
    if (loop > executedLoops_) {
      nextFrame_ = 0;
      executedLoops_ = loop;
    }
    // The tolerance can lift loop just above t, for example t = 0.99999 counted as loop 1, and the
    // difference would then be negative.
    t = std::max(t - float(loop), 0.0f);
  }
  // nextFrame_ is kept between calls, so each frame is set once per loop. A long step passes
  // several starts in one call, and the sprite keeps the last of them.
  for (; nextFrame_ < frames.size(); ++nextFrame_) {
    if (splitTimes_[nextFrame_] > t + tolerance) break;
    sprite->setSpriteFrame(frames[nextFrame_]->getSpriteFrame());
  }
}

// ---- AnimationCache ----

AnimationCache* AnimationCache::getInstance() {
  if (!cacheInstance()) cacheInstance() = new AnimationCache();
  return cacheInstance();
}

void AnimationCache::destroyInstance() {
  delete cacheInstance();
  cacheInstance() = nullptr;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
  // A name already in use gets the new animation; a null one leaves the stored entry alone.
  if (animation) animations_[name] = animation;
}

// The cache keeps its own reference, so a caller that needs the animation after removal or
// destruction of the cache must retain it.
Animation* AnimationCache::getAnimation(const std::string& name) const {
  auto it = animations_.find(name);
  return it == animations_.end() ? nullptr : it->second.get();
}

void AnimationCache::removeAnimation(const std::string& name) { animations_.erase(name); }

}  // namespace engine
