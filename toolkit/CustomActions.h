#pragma once
// Actions that put a side effect into a sequence or spawn: a bounded sound, a picture swap,
// z-order and tag changes, and skeleton animation changes. Each does its work when its step
// starts (the skeleton ones when updated), so a delay, a voice and a move read as one sequence.
//
// Only TlkSoundAction (clone, reverse) and TlkImageChange (clone) copy themselves; the others
// keep the engine's refusing clone and reverse, so they go straight into sequences and spawns.
#include <string>

#include "engine/actions_interval.h"
#include "engine/ref.h"

namespace engine {
class SkeletonAnimation;
}

// Plays its sound when started and stops it when the action completes, so the duration is
// the longest the sound may play. Discarded early (stop-all, cleanup) it leaves the sound
// playing to its natural end.
class TlkSoundAction : public engine::ActionInterval {
 public:
  static TlkSoundAction* create(const std::string& file, float duration, int loop);

  void startWithTarget(engine::Node* target) override;
  void stop() override;
  void update(float) override {}

  virtual const std::string& getFileName() const { return fileName_; }
  // The id the audio engine gave the sound; 0 before the start.
  virtual unsigned getID() const { return effectId_; }
  // The loop flag.
  virtual int getIDD() const { return loop_; }
  virtual bool init(const std::string& file, float duration, int loop);
  // A fresh action from the stored file, duration and loop flag.
  TlkSoundAction* clone() const override;
  // The same sound: played backwards it is the same action.
  TlkSoundAction* reverse() const override;

 protected:
  TlkSoundAction() = default;

 private:
  std::string fileName_;
  unsigned effectId_ = 0;
  int loop_ = 0;
};

// When started, runs on its target a separate sequence: a delay of this action's duration,
// then a one-frame animation (0.1 s) of the picture, which stays shown afterwards.
class TlkImageChange : public engine::ActionInterval {
 public:
  static TlkImageChange* create(const std::string& file, float duration);
  static TlkImageChange* create(const std::string& file);

  void startWithTarget(engine::Node* target) override;
  void update(float) override {}

  virtual const std::string& getFileName() const { return fileName_; }
  virtual bool init(const std::string& file, float duration);
  virtual bool init(const std::string& file);
  TlkImageChange* clone() const override;

 protected:
  TlkImageChange() = default;

 private:
  std::string fileName_;
};

// Zero-length: sets the target's local z-order when started.
class TlkZorderLocal : public engine::ActionInterval {
 public:
  static TlkZorderLocal* create(const unsigned& value);
  void startWithTarget(engine::Node* target) override;
  void update(float) override {}
  // The stored value (named as the other custom actions name their payload).
  virtual unsigned getFileName() const { return value_; }
  virtual bool init(unsigned value);

 protected:
  TlkZorderLocal() = default;

 private:
  unsigned value_ = 0;
};

// Zero-length: sets the target's global z-order (the value as a float) when started.
class TlkZorderGlobal : public engine::ActionInterval {
 public:
  static TlkZorderGlobal* create(const unsigned& value);
  void startWithTarget(engine::Node* target) override;
  void update(float) override {}
  virtual unsigned getFileName() const { return value_; }
  virtual bool init(unsigned value);

 protected:
  TlkZorderGlobal() = default;

 private:
  unsigned value_ = 0;
};

// Zero-length: sets the target's tag when started.
class TlkTagChange : public engine::ActionInterval {
 public:
  static TlkTagChange* create(const unsigned& value);
  void startWithTarget(engine::Node* target) override;
  void update(float) override {}
  virtual unsigned getFileName() const { return value_; }
  virtual bool init(unsigned value);

 protected:
  TlkTagChange() = default;

 private:
  unsigned value_ = 0;
};

// Zero-length: queues the animation on track 0 of the given skeleton, after what plays there.
// The node it runs on only times it. The skeleton is retained and the name copied, so the
// action may outlive the caller's text and the skeleton's place in the tree.
class TlkAddAnimation : public engine::ActionInterval {
 public:
  static TlkAddAnimation* create(engine::SkeletonAnimation* skeleton, const std::string& name,
                                 bool loop);
  bool initWithAniamtion(engine::SkeletonAnimation* skeleton, const std::string& name, bool loop);
  void update(float progress) override;

 protected:
  TlkAddAnimation();
  ~TlkAddAnimation() override;

 private:
  engine::RefPtr<engine::SkeletonAnimation> skeleton_;
  std::string name_;
  bool loop_ = false;
};

// Zero-length: resets the skeleton to its setup pose and sets the animation on track 0,
// replacing what plays there. Holds its skeleton and name as TlkAddAnimation does.
class TlkSetAnimation : public engine::ActionInterval {
 public:
  static TlkSetAnimation* create(engine::SkeletonAnimation* skeleton, const std::string& name,
                                 bool loop);
  bool initWithAniamtion(engine::SkeletonAnimation* skeleton, const std::string& name, bool loop);
  void update(float progress) override;

 protected:
  TlkSetAnimation();
  ~TlkSetAnimation() override;

 private:
  engine::RefPtr<engine::SkeletonAnimation> skeleton_;
  std::string name_;
  bool loop_ = false;
};
