#pragma once
// Frame animation: an Animation is a list of sprite frames with a time per frame, and the
// Animate action shows them on a sprite.
#include <map>
#include <string>
#include <vector>

#include "engine/actions_interval.h"
#include "engine/ref.h"
#include "engine/sprite_frame.h"

namespace engine {

// One frame of an animation; it lasts `delayUnits` times the animation's delay per unit.
class AnimationFrame : public Ref {
 public:
  static AnimationFrame* create(SpriteFrame* spriteFrame, float delayUnits);
  bool init(SpriteFrame* spriteFrame, float delayUnits);
  AnimationFrame* clone() const;

  SpriteFrame* getSpriteFrame() const { return spriteFrame_.get(); }
  void setSpriteFrame(SpriteFrame* frame) { spriteFrame_.reset(frame); }
  float getDelayUnits() const { return delayUnits_; }
  void setDelayUnits(float units) { delayUnits_ = units; }

 private:
  RefPtr<SpriteFrame> spriteFrame_;
  float delayUnits_ = 1;
};

class Animation : public Ref {
 public:
  static Animation* create();
  // One unit per frame.
  static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames,
                                           float delayPerUnit = 0, unsigned loops = 1);
  static Animation* create(const std::vector<AnimationFrame*>& frames, float delayPerUnit,
                           unsigned loops = 1);
  bool init() { return true; }
  Animation* clone() const;

  // A frame of one unit.
  void addSpriteFrame(SpriteFrame* frame);
  // A frame of the whole picture (the texture cache's placeholder when it is missing).
  void addSpriteFrameWithFile(const std::string& file);
  const std::vector<RefPtr<AnimationFrame>>& getFrames() const { return frames_; }

  // Seconds per delay unit.
  void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds; }
  float getDelayPerUnit() const { return delayPerUnit_; }
  float getTotalDelayUnits() const;
  // Seconds: total delay units times delay per unit times loops.
  float getDuration() const;
  void setLoops(unsigned loops) { loops_ = loops; }
  unsigned getLoops() const { return loops_; }
  // Whether Animate shows the sprite's first frame again when it completes; false by default.
  void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
  bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }

 private:
  std::vector<RefPtr<AnimationFrame>> frames_;
  float delayPerUnit_ = 0;
  unsigned loops_ = 1;
  bool restoreOriginalFrame_ = false;
};

// Shows an animation's frames on the target sprite (through setSpriteFrame) over the
// animation's duration: frame i appears when the progress of a loop reaches the share of
// time before it, so frame 0 appears on the first update.
class Animate : public ActionInterval {
 public:
  static Animate* create(Animation* animation);
  bool init(Animation* animation);
  Animate* clone() const override;
  // The frames in reverse order, same delays.
  Animate* reverse() const override;
  void startWithTarget(Node* target) override;
  // Restores the sprite's frame from before the start when the animation asks for it.
  void stop() override;
  void update(float progress) override;

  Animation* getAnimation() const { return animation_.get(); }

 private:
  RefPtr<Animation> animation_;
  std::vector<float> splitTimes_;  // start of each frame as a share of one loop
  RefPtr<SpriteFrame> originalFrame_;
  std::size_t nextFrame_ = 0;
  unsigned executedLoops_ = 0;
};

// Animations by name, for the whole process.
class AnimationCache {
 public:
  static AnimationCache* getInstance();
  static void destroyInstance();

  void addAnimation(Animation* animation, const std::string& name);
  Animation* getAnimation(const std::string& name) const;
  void removeAnimation(const std::string& name);

 private:
  AnimationCache() = default;
  std::map<std::string, RefPtr<Animation>> animations_;
};

}  // namespace engine
