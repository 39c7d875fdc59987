#pragma once
// One skeleton's current pose over shared skeleton data: bones with local and world
// transforms, slots with colour and attachment. Animations write only what they key, so a
// value set by hand (a slot's alpha, say) stays until a key or a setup reset changes it.
#include <string>
#include <vector>

#include "engine/ref.h"
#include "engine/skeleton_data.h"
#include "engine/types.h"

namespace engine {

struct Bone {
  std::string name;
  const BoneData* data = nullptr;
  Bone* parent = nullptr;
  // Local pose, relative to the parent; degrees counter-clockwise.
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  // World pose, in the skeleton node's space; refreshed by updateWorldTransform. The matrix
  // maps bone space to node space: (a x + c y + worldX, b x + d y + worldY).
  float a = 1, b = 0, c = 0, d = 1;
  float worldX = 0, worldY = 0;
  float worldRotation = 0, worldScaleX = 1, worldScaleY = 1;
};

struct Slot {
  std::string name;
  const SlotData* data = nullptr;
  Bone* bone = nullptr;
  Color4F color{1, 1, 1, 1};  // multiplies the attachment; alpha 0 hides it
  std::string attachmentName;  // empty: nothing shown
};

class SkeletonPose {
 public:
  // Starts in the setup pose with world transforms computed.
  explicit SkeletonPose(SkeletonData* data);
  SkeletonPose(const SkeletonPose&) = delete;
  SkeletonPose& operator=(const SkeletonPose&) = delete;

  SkeletonData* getData() const { return data_.get(); }
  // Addresses stay valid for the pose's life.
  std::vector<Bone>& getBones() { return bones_; }
  const std::vector<Bone>& getBones() const { return bones_; }
  std::vector<Slot>& getSlots() { return slots_; }
  const std::vector<Slot>& getSlots() const { return slots_; }
  Bone* findBone(const std::string& name);
  Slot* findSlot(const std::string& name);

  void setToSetupPose();
  void setBonesToSetupPose();
  void setSlotsToSetupPose();

  // Writes every property the animation keys, as it is at `time` seconds into it.
  void apply(const AnimationData& animation, float time);
  void updateWorldTransform();

  // The slot's current attachment; null when it shows none.
  const RegionAttachment* getAttachment(const Slot& slot) const;
  // The attachment's quad in node space from the world transforms: bottom left, bottom
  // right, top left, top right. False when the slot has no attachment.
  bool computeQuad(const Slot& slot, Vec2 out[4]) const;

 private:
  RefPtr<SkeletonData> data_;
  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
};

}  // namespace engine
