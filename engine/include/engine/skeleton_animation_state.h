#pragma once
// Which animations play on a skeleton: numbered tracks, each with a current entry and a
// queue of entries waiting to follow it. Lower tracks are applied first, so a higher track
// overrides what it keys.
//
// Queueing rule: an entry added behind another starts `delay` seconds after that one starts
// (in its track time). A delay of 0 or less counts from the end of the previous animation
// instead: after its duration for a one-shot (at once if it already finished), after the
// loop iteration in progress for a looping one; a negative delay starts that much earlier.
// Time beyond the switch carries over into the new entry, so a large step loses nothing.
//
// Events go to the listeners right after the change that caused them, in order; a listener
// may change the tracks. An entry that ended stays readable until its end event is delivered.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ref.h"
#include "engine/skeleton_data.h"

namespace engine {

class SkeletonPose;

struct TrackEntry {
  std::string animationName;
  const AnimationData* animation = nullptr;
  float duration = 0;  // of the animation, seconds
  bool loop = false;
  // Queued entries: seconds after the previous entry's start at which this one starts (the
  // rule above already applied). The first entry of an empty track waits this long before
  // its time runs.
  float delay = 0;
  float trackTime = 0;  // seconds since it started, loops included
  int trackIndex = 0;

  // A one-shot that reached its end (it then holds its last pose).
  bool isComplete() const { return !loop && trackTime >= duration; }
  // Where in the animation the pose is taken from.
  float getAnimationTime() const;

 private:
  friend class SkeletonAnimationState;
  float waitLeft_ = 0;
  bool started_ = false;
  bool completeSent_ = false;
};

using TrackEntryListener = std::function<void(TrackEntry*)>;

class SkeletonAnimationState {
 public:
  static constexpr int kMaxTracks = 16;

  explicit SkeletonAnimationState(SkeletonData* data);
  ~SkeletonAnimationState();
  SkeletonAnimationState(const SkeletonAnimationState&) = delete;
  SkeletonAnimationState& operator=(const SkeletonAnimationState&) = delete;

  // Replaces the track's current entry and drops its queue. Unknown name or bad track:
  // warning, null, track unchanged.
  TrackEntry* setAnimation(int track, const std::string& name, bool loop);
  // Queues behind the track's last entry; on an empty track it starts at once (after
  // `delay`, when positive).
  TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay = 0);
  // Null when nothing plays there.
  TrackEntry* getCurrent(int track = 0) const;
  // Entries waiting behind the current one.
  std::size_t getQueueLength(int track) const;
  void clearTrack(int track);
  void clearTracks();

  void setTimeScale(float scale) { timeScale_ = scale; }
  float getTimeScale() const { return timeScale_; }

  // Advances every track by dt times the time scale.
  void update(float dt);
  // Poses the skeleton: each track's current entry in track order.
  void apply(SkeletonPose& pose) const;

  // Start: an entry became current. Complete: an entry reached the end of a loop iteration
  // or of its one-shot. End: an entry stopped being current (replaced, cleared, followed).
  void setStartListener(TrackEntryListener listener) { startListener_ = std::move(listener); }
  void setCompleteListener(TrackEntryListener listener) { completeListener_ = std::move(listener); }
  void setEndListener(TrackEntryListener listener) { endListener_ = std::move(listener); }
  // Drops every listener; no more events reach them.
  void clearListeners();

 private:
  enum class EventType { kStart, kComplete, kEnd };
  struct Event {
    EventType type;
    TrackEntry* entry;
  };
  struct Track {
    std::unique_ptr<TrackEntry> current;
    std::deque<std::unique_ptr<TrackEntry>> queue;
  };

  bool validTrack(int track) const;
  Track& trackAt(int track);
  std::unique_ptr<TrackEntry> makeEntry(int track, const std::string& name, bool loop);
  void startEntry(Track& t, std::unique_ptr<TrackEntry> entry);
  void endCurrent(Track& t);
  void advance(Track& t, float delta);
  void sendCompletes(TrackEntry& entry, float from, float to);
  void drain();

  RefPtr<SkeletonData> data_;
  std::vector<Track> tracks_;
  float timeScale_ = 1;
  TrackEntryListener startListener_, completeListener_, endListener_;
  std::vector<Event> events_;
  std::vector<std::unique_ptr<TrackEntry>> ended_;  // freed once their events are out
  bool draining_ = false;
};

}  // namespace engine
