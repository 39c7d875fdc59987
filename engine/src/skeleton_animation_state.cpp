/*
 * Plays animations on numbered tracks, each with one current entry and a queue behind it. Changes
 * to a track do not call listeners directly: they record events and move finished entries to
 * ended_, and drain delivers the events once the tracks are consistent, then frees those entries.
 * A listener may therefore call back into the class, and its events join the walk in progress.
 * update moves time on, and apply writes the result to a pose as a separate step.
 */
#include "engine/skeleton_animation_state.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/skeleton_pose.h"

namespace engine {

// A loop wraps and a one-shot holds its last moment: with duration 2 and trackTime 5 the loop
// reads 1 and the one-shot 2.
float TrackEntry::getAnimationTime() const {
  if (duration <= 0) return 0;
  return loop ? std::fmod(trackTime, duration) : std::min(trackTime, duration);
}

SkeletonAnimationState::SkeletonAnimationState(SkeletonData* data) : data_(data) {}

SkeletonAnimationState::~SkeletonAnimationState() { clearListeners(); }

void SkeletonAnimationState::clearListeners() {
  startListener_ = nullptr;
  completeListener_ = nullptr;
  endListener_ = nullptr;
}

bool SkeletonAnimationState::validTrack(int track) const {
  return track >= 0 && track < kMaxTracks;
}

// Growing the list can move every Track, so a reference from an earlier call must not be kept
// across this one. Callers have checked the range through makeEntry.
SkeletonAnimationState::Track& SkeletonAnimationState::trackAt(int track) {
  if (track >= int(tracks_.size())) tracks_.resize(track + 1);
  return tracks_[track];
}

std::unique_ptr<TrackEntry> SkeletonAnimationState::makeEntry(int track, const std::string& name,
                                                             bool loop) {
  if (!validTrack(track)) {
    logWarning("Skeleton: no track %d (0 to %d)", track, kMaxTracks - 1);
    return nullptr;
  }
  const AnimationData* animation = data_ ? data_->findAnimation(name) : nullptr;
  if (!animation) {
    logWarning("Skeleton: no animation \"%s\"", name.c_str());
    return nullptr;
  }
  auto entry = std::make_unique<TrackEntry>();
  entry->animationName = animation->name;
  entry->animation = animation;
  entry->duration = animation->duration;
  entry->loop = loop;
  entry->trackIndex = track;
  return entry;
}

TrackEntry* SkeletonAnimationState::setAnimation(int track, const std::string& name, bool loop) {
  auto entry = makeEntry(track, name, loop);
  if (!entry) return nullptr;
  TrackEntry* result = entry.get();
  Track& t = trackAt(track);
  // Queued entries never started, so they get no end event; they wait in ended_ so that pointers
  // to them last until drain has finished.
  for (auto& queued : t.queue) ended_.push_back(std::move(queued));
  t.queue.clear();
  endCurrent(t);
  startEntry(t, std::move(entry));
  drain();
  return result;
}

TrackEntry* SkeletonAnimationState::addAnimation(int track, const std::string& name, bool loop,
                                                 float delay) {
  auto entry = makeEntry(track, name, loop);
  if (!entry) return nullptr;
  TrackEntry* result = entry.get();
  Track& t = trackAt(track);
  if (!t.current) {
    // On an idle track the entry becomes current and its start event goes out now; waitLeft_ only
    // holds back its time and its effect on the pose.
    entry->delay = std::max(delay, 0.0f);
    entry->waitLeft_ = entry->delay;
    startEntry(t, std::move(entry));
    drain();
    return result;
  }
  const TrackEntry& last = t.queue.empty() ? *t.current : *t.queue.back();
  // A delay of zero or less counts from the end of the entry before, in that entry's track time. A
  // loop of 2 at trackTime 5 ends its pass at 6, so -0.5 gives 5.5.
  if (delay <= 0) {
    float d = last.duration;
    float end = last.loop && d > 0 ? d * (1 + std::floor(last.trackTime / d))
                                   : std::max(d, last.trackTime);
    delay = std::max(end + delay, 0.0f);
  }
  entry->delay = delay;
  t.queue.push_back(std::move(entry));
  return result;
}

TrackEntry* SkeletonAnimationState::getCurrent(int track) const {
  if (track < 0 || track >= int(tracks_.size())) return nullptr;
  return tracks_[track].current.get();
}

std::size_t SkeletonAnimationState::getQueueLength(int track) const {
  if (track < 0 || track >= int(tracks_.size())) return 0;
  return tracks_[track].queue.size();
}

void SkeletonAnimationState::clearTrack(int track) {
  if (track < 0 || track >= int(tracks_.size())) return;
  Track& t = tracks_[track];
  for (auto& queued : t.queue) ended_.push_back(std::move(queued));
  t.queue.clear();
  endCurrent(t);
  drain();
}

void SkeletonAnimationState::clearTracks() {
  for (Track& t : tracks_) {
    for (auto& queued : t.queue) ended_.push_back(std::move(queued));
    t.queue.clear();
    endCurrent(t);
  }
  drain();
}

void SkeletonAnimationState::startEntry(Track& t, std::unique_ptr<TrackEntry> entry) {
  entry->started_ = true;
  t.current = std::move(entry);
  events_.push_back({EventType::kStart, t.current.get()});
}

void SkeletonAnimationState::endCurrent(Track& t) {
  if (!t.current) return;
  // The event holds a raw pointer; moving the unique_ptr into ended_ keeps the object at the same
  // address until the event is delivered.
  events_.push_back({EventType::kEnd, t.current.get()});
  ended_.push_back(std::move(t.current));
}

void SkeletonAnimationState::update(float dt) {
  float delta = std::max(dt * timeScale_, 0.0f);
  // No listener runs before drain(), so the track list cannot change under this loop.
  for (Track& t : tracks_) advance(t, delta);
  drain();
}

void SkeletonAnimationState::advance(Track& t, float delta) {
  TrackEntry* e = t.current.get();
  if (!e) return;
  if (e->waitLeft_ > 0) {
    if (delta < e->waitLeft_) {
      e->waitLeft_ -= delta;
      return;
    }
    delta -= e->waitLeft_;
    e->waitLeft_ = 0;
  }
  // Each pass may switch to the next entry and hand it the time left over. At 0.9 with a delay of
  // 1.0, a step of 0.3 ends the old entry at 1.0 and moves the new one on by 0.2, so a long frame
  // can pass several short entries.
  for (;;) {
    float from = e->trackTime;
    float to = from + delta;
    if (!t.queue.empty() && to >= t.queue.front()->delay) {
      // A delay that already lies behind switches at once, without turning time back.
      float switchAt = std::max(t.queue.front()->delay, from);
      sendCompletes(*e, from, switchAt);
      e->trackTime = switchAt;
      delta = to - switchAt;
      std::unique_ptr<TrackEntry> next = std::move(t.queue.front());
      t.queue.pop_front();
      endCurrent(t);
      startEntry(t, std::move(next));
      e = t.current.get();
      continue;
    }
    sendCompletes(*e, from, to);
    e->trackTime = to;
    return;
  }
}

void SkeletonAnimationState::sendCompletes(TrackEntry& e, float from, float to) {
  float d = e.duration;
  if (d <= 0 || !e.loop) {
    // A one-shot completes once; so does an empty looping animation, which would otherwise
    // complete without end.
    if (!e.completeSent_ && to >= d && (to > from || d <= 0)) {
      e.completeSent_ = true;
      events_.push_back({EventType::kComplete, &e});
    }
    return;
  }
  // Counts the loop ends passed: with d = 2, going from 1.5 to 4.5 gives 2 - 0 = 2 events.
  long iterations = long(std::floor(to / d)) - long(std::floor(from / d));
  for (long i = 0; i < iterations; ++i) events_.push_back({EventType::kComplete, &e});
}

// Higher tracks are applied after lower ones, and nothing here resets the pose first.
void SkeletonAnimationState::apply(SkeletonPose& pose) const {
  for (const Track& t : tracks_) {
    const TrackEntry* e = t.current.get();
    if (!e || e->waitLeft_ > 0) continue;
    pose.apply(*e->animation, e->getAnimationTime());
  }
}

void SkeletonAnimationState::drain() {
  if (draining_) return;
  draining_ = true;
  // Listeners may add events (and entries) while this runs; the index walk picks them up.
  for (std::size_t i = 0; i < events_.size(); ++i) {
    // Event and listener are copied because the call may grow events_ or replace the listener that
    // is running.
    Event ev = events_[i];
    TrackEntryListener fn = ev.type == EventType::kStart      ? startListener_
                            : ev.type == EventType::kComplete ? completeListener_
                                                              : endListener_;
    if (fn) fn(ev.entry);
  }
  events_.clear();
  // Freed last, because events point at these entries. Pointers to ended entries are dead from
  // here on.
  ended_.clear();
  draining_ = false;
}

}  // namespace engine
