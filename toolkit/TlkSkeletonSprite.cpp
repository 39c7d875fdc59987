/*
 * Ties a sprite to a skeleton and copies one bone's pose onto it at each update. Initialising
 * stores the weak link and schedules the update, and the factories then add the sprite to the
 * skeleton. AttachBone comes after that, since it searches through the link at once. The link is
 * checked again before a frame reads the bone.
 */
#include "toolkit/TlkSkeletonSprite.h"

#include "engine/skeleton_animation.h"
#include "engine/texture_cache.h"

using namespace engine;

namespace {

// Init runs before the sprite gets a parent, so a failed one is deleted without ever reaching the
// skeleton. With a null skeleton the sprite is returned without a parent.
template <class Init>
TlkSkeletonSprite* attached(TlkSkeletonSprite* sprite, SkeletonAnimation* skeleton, Init init) {
  if (!init(sprite)) {
    delete sprite;
    return nullptr;
  }
  sprite->autorelease();
  if (skeleton) skeleton->addChild(sprite);
  return sprite;
}

}  // namespace

TlkSkeletonSprite* TlkSkeletonSprite::create(const std::string& file, SkeletonAnimation* skeleton) {
  return attached(new TlkSkeletonSprite(), skeleton,
                  [&](TlkSkeletonSprite* s) { return s->initWithFile(file, skeleton); });
}

TlkSkeletonSprite* TlkSkeletonSprite::create(const std::string& file, const Rect& rect,
                                             SkeletonAnimation* skeleton) {
  return attached(new TlkSkeletonSprite(), skeleton,
                  [&](TlkSkeletonSprite* s) { return s->initWithFile(file, rect, skeleton); });
}

TlkSkeletonSprite* TlkSkeletonSprite::create() {
  auto* sprite = new TlkSkeletonSprite();
  if (sprite->init()) {
    sprite->autorelease();
    return sprite;
  }
  delete sprite;
  return nullptr;
}

bool TlkSkeletonSprite::initWithFile(const std::string& file, SkeletonAnimation* skeleton) {
  Texture2D* texture = TextureCache::getInstance()->addImage(file);
  if (!texture) return false;
  skeleton_ = skeleton;
  scheduleUpdate();
  return initWithTexture(texture);
}

bool TlkSkeletonSprite::initWithFile(const std::string& file, const Rect& rect,
                                     SkeletonAnimation* skeleton) {
  Texture2D* texture = TextureCache::getInstance()->addImage(file);
  if (!texture) return false;
  skeleton_ = skeleton;
  scheduleUpdate();
  return initWithTexture(texture, rect);
}

// The search happens only here, so an unknown name is not tried again until the next call. Offsets
// set earlier stay in force.
void TlkSkeletonSprite::AttachBone(const std::string& name) {
  bone_ = stillAttached() ? skeleton_.get()->findBone(name) : nullptr;
  boneName_ = name;
  boneNameSet_ = true;
}

void TlkSkeletonSprite::AttachBone(const std::string& name, float x, float y) {
  AttachBone(name);
  offsetX_ = x;
  offsetY_ = y;
}

void TlkSkeletonSprite::AttachBone(const std::string& name, float x, float y, float scaleX,
                                   float scaleY, float rotation) {
  AttachBone(name, x, y);
  offsetScaleX_ = scaleX;
  offsetScaleY_ = scaleY;
  offsetRotation_ = rotation;
}

// Dropping is final: a sprite moved to another parent and later put back does not follow again.
// The bone is cleared too, as it belongs to the skeleton.
bool TlkSkeletonSprite::stillAttached() {
  SkeletonAnimation* skeleton = skeleton_.get();
  // Before it is added (and while it is out of every tree) the sprite runs no update.
  if (skeleton && (getParent() == skeleton || !getParent())) return true;
  skeleton_.reset();
  bone_ = nullptr;
  return false;
}

void TlkSkeletonSprite::update(float dt) {
  Sprite::update(dt);
  // With no bone of that name the sprite keeps its own place, scale and rotation.
  if (!boneNameSet_ || !bone_ || !stillAttached()) return;
  // Offsets are added, not multiplied, so zero keeps the bone's scale. Bone scales of 1 in x and 2
  // in y with an x offset of 0.5 give the sprite 2 in x and 1.5 in y.
  if (followScale_) {
    // The axes are exchanged on purpose.
    setScaleX(bone_->scaleY + offsetScaleY_);
    setScaleY(bone_->scaleX + offsetScaleX_);
  }
  // The bone's angle is subtracted: an offset of 10 and a bone at 30 give -20.
  if (followRotation_) setRotation(offsetRotation_ - bone_->rotation);
  if (followPosition_) setPosition(bone_->worldX + offsetX_, bone_->worldY + offsetY_);
}
