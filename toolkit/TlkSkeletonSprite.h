#pragma once
// A sprite that follows one bone of a skeleton every frame: its position (the bone's world
// position plus an offset), its rotation and its scale (with the two axes exchanged). The
// sprite is a child of the skeleton node, which it does not retain: the link is weak, and it
// is dropped, together with the bone, once the sprite is under another parent or the skeleton
// is gone; the sprite then stays as it is.
#include <string>
#include <vector>

#include "engine/sprite.h"

namespace engine {
class SkeletonAnimation;
struct Bone;
}  // namespace engine

class TlkSkeletonSprite : public engine::Sprite {
 public:
  // Added as a child of the skeleton node.
  static TlkSkeletonSprite* create(const std::string& file, engine::SkeletonAnimation* skeleton);
  static TlkSkeletonSprite* create(const std::string& file, const engine::Rect& rect,
                                   engine::SkeletonAnimation* skeleton);
  // Empty and attached to nothing.
  static TlkSkeletonSprite* create();

  void update(float dt) override;
  using engine::Sprite::initWithFile;
  virtual bool initWithFile(const std::string& file, engine::SkeletonAnimation* skeleton);
  virtual bool initWithFile(const std::string& file, const engine::Rect& rect,
                            engine::SkeletonAnimation* skeleton);

  // Following starts with the first AttachBone. An unknown bone leaves the sprite where it is.
  void AttachBone(const std::string& name);
  void AttachBone(const std::string& name, float x, float y);
  void AttachBone(const std::string& name, float x, float y, float scaleX, float scaleY,
                  float rotation);

  void SetTrack(int track) { track_ = track; }
  int GetTrack() const { return track_; }
  // Null once the link was dropped.
  engine::SkeletonAnimation* getSkeletonNode() const { return skeleton_.get(); }
  void SetOffsetPosition(float x, float y) {
    offsetX_ = x;
    offsetY_ = y;
  }
  // Degrees.
  void SetOffsetRotation(float rotation) { offsetRotation_ = rotation; }
  void SetOffsetScaleX(float scale) { offsetScaleX_ = scale; }
  void SetOffsetScaleY(float scale) { offsetScaleY_ = scale; }
  void CanUpdateScaling(bool follow) { followScale_ = follow; }
  void CanUpdateRotation(bool follow) { followRotation_ = follow; }
  void CanUpdatePosition(bool follow) { followPosition_ = follow; }
  // Null until a bone of that name was found, and once the link was dropped.
  engine::Bone* GetBone() const { return skeleton_.get() ? bone_ : nullptr; }
  const std::string& GetBoneName() const { return boneName_; }
  bool GetAttachedScaling() const { return followScale_; }
  bool GetAttachedRotation() const { return followRotation_; }
  bool GetAttachedPosition() const { return followPosition_; }
  float GetOffsetX() const { return offsetX_; }
  float GetOffsetY() const { return offsetY_; }
  float GetOffsetRotation() const { return offsetRotation_; }
  float GetOffsetScaleX() const { return offsetScaleX_; }
  float GetOffsetScaleY() const { return offsetScaleY_; }
  // Stored and returned only.
  void SetForcedVisibility(bool forced) { forcedVisibility_ = forced; }
  bool GetForcedVisibility() const { return forcedVisibility_; }
  // Recorded only.
  void ExcludedAnimationInList(const std::string& name) { excludedAnimations_.push_back(name); }
  const std::vector<std::string>& GetExcludedAnimations() const { return excludedAnimations_; }

 protected:
  TlkSkeletonSprite() = default;

 private:
  int track_ = 0;
  // Whether the skeleton lives and the sprite is its child (or not yet in any tree); drops
  // the link for good when not.
  bool stillAttached();

  engine::WeakPtr<engine::SkeletonAnimation> skeleton_;  // the parent
  // A copy: the caller's text may not outlive the call.
  std::string boneName_;
  bool boneNameSet_ = false;
  float offsetX_ = 0, offsetY_ = 0;
  float offsetScaleX_ = 0, offsetScaleY_ = 0;
  float offsetRotation_ = 0;
  bool followScale_ = true, followRotation_ = true, followPosition_ = true;
  bool forcedVisibility_ = false;
  std::vector<std::string> excludedAnimations_;
  engine::Bone* bone_ = nullptr;  // owned by the skeleton's pose; read only while it lives
};
