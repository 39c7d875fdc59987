#pragma once
// A node that shows an animated skeleton. Every frame it advances its tracks, poses the
// skeleton (setup values plus what the playing animations key, track 0 first) and draws each
// slot's region attachment in slot order, tinted by slot colour times the node's colour.
#include <memory>
#include <string>

#include "engine/node.h"
#include "engine/skeleton_animation_state.h"
#include "engine/skeleton_data.h"
#include "engine/skeleton_pose.h"

namespace engine {

class SkeletonAnimation : public Node {
 public:
  // Autoreleased. The data is retained either way; `ownsData` only records that no one else
  // shares it. Null data gives an empty skeleton.
  static SkeletonAnimation* createWithData(SkeletonData* data, bool ownsData = false);
  // Autoreleased, on data of its own; missing files give an empty skeleton.
  static SkeletonAnimation* createWithJsonFile(const std::string& jsonFile,
                                               const std::string& atlasFile, float scale = 1.0f);
  ~SkeletonAnimation() override;
  bool init(SkeletonData* data, bool ownsData);
  bool init() override { return init(nullptr, false); }

  SkeletonData* getSkeletonData() const { return pose_->getData(); }
  bool isOwningData() const { return ownsData_; }

  // Tracks: see skeleton_animation_state.h for the queueing rule and the listeners.
  TrackEntry* setAnimation(int track, const std::string& name, bool loop);
  TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay = 0);
  TrackEntry* getCurrent(int track = 0) const { return state_->getCurrent(track); }
  void clearTracks();
  void clearTrack(int track = 0);
  // Multiplies the time the tracks advance by.
  void setTimeScale(float scale) { state_->setTimeScale(scale); }
  float getTimeScale() const { return state_->getTimeScale(); }
  void setStartListener(TrackEntryListener listener);
  void setCompleteListener(TrackEntryListener listener);
  void setEndListener(TrackEntryListener listener);

  // Setup resets also refresh the world transforms.
  void setToSetupPose();
  void setBonesToSetupPose();
  void setSlotsToSetupPose();
  // After changing bones by hand, to see the change before the next frame.
  void updateWorldTransform() { pose_->updateWorldTransform(); }
  Bone* findBone(const std::string& name) const { return pose_->findBone(name); }
  Slot* findSlot(const std::string& name) const { return pose_->findSlot(name); }
  // In the data's order.
  std::vector<Bone>& getBones() const { return pose_->getBones(); }
  std::vector<Slot>& getSlots() const { return pose_->getSlots(); }
  SkeletonPose& getPose() const { return *pose_; }
  SkeletonAnimationState& getState() const { return *state_; }

  void update(float dt) override;
  // Union of the shown attachments' quads (slots with alpha above 0) in the parent's space;
  // a zero rectangle at the position when none shows.
  Rect getBoundingBox() const override;
  void draw(Renderer* renderer, const AffineTransform& transform) override;

 protected:
  template <class T, class... Args>
  friend T* createAutoreleased(Args&&... args);
  SkeletonAnimation() = default;

 private:
  std::unique_ptr<SkeletonPose> pose_;
  std::unique_ptr<SkeletonAnimationState> state_;
  bool ownsData_ = false;
};

}  // namespace engine
