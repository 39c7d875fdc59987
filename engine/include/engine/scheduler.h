#pragma once
// Timed callbacks for any target (nodes use themselves). Driven once per frame by the director.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ref.h"

namespace engine {

using SchedulerFunc = std::function<void(float)>;

class Scheduler : public Ref {
 public:
  static constexpr unsigned kRepeatForever = std::numeric_limits<unsigned>::max() - 1;
  // Priority of the action manager's update, ahead of every node update.
  static constexpr int kPrioritySystem = std::numeric_limits<int>::min();

  Scheduler();
  ~Scheduler() override;

  // interval 0 runs every frame. `repeat` counts calls after the first (0 = one call,
  // kRepeatForever = endless). The first call comes after `delay` if it is above 0, otherwise
  // after one interval. Same key and target while a one-shot is pending: restarted with the
  // new delay; while a repeating schedule runs: kept as it is.
  void schedule(const SchedulerFunc& fn, void* target, float interval, unsigned repeat,
                float delay, bool paused, const std::string& key);
  void schedule(const SchedulerFunc& fn, void* target, float interval, bool paused,
                const std::string& key) {
    schedule(fn, target, interval, kRepeatForever, 0.0f, paused, key);
  }
  void unschedule(const std::string& key, void* target);
  bool isScheduled(const std::string& key, void* target) const;
  // Live schedules over all targets: timers not yet removed, and per-frame updates.
  std::size_t getScheduledCount() const;

  // A per-frame update for the target; lower priority runs earlier.
  void scheduleUpdate(const SchedulerFunc& fn, void* target, int priority, bool paused);
  void unscheduleUpdate(void* target);

  // Both timers and update.
  void unscheduleAllForTarget(void* target);
  // Every target's timers and updates, except updates at kPrioritySystem (the action manager).
  void unscheduleAll();

  void pauseTarget(void* target);
  void resumeTarget(void* target);
  bool isTargetPaused(void* target) const;

  // Time multiplier for every schedule (1 = real game time).
  void setTimeScale(float scale) { timeScale_ = scale; }
  float getTimeScale() const { return timeScale_; }

  // Runs updates by priority, then timers. Schedules added during the call start next frame;
  // ones removed during the call do not run again.
  void update(float dt);

 private:
  struct Timer;
  struct Update;
  struct TargetEntry;
  TargetEntry* findEntry(void* target) const;
  TargetEntry& entryFor(void* target, bool paused);
  Timer* findTimer(const TargetEntry& entry, const std::string& key) const;
  void removeTimer(TargetEntry& entry, Timer* timer);
  void removeUpdate(TargetEntry& entry);
  void killEntryIfEmpty(TargetEntry& entry);
  void advanceTimer(TargetEntry& entry, Timer& timer, float dt);
  // After a change outside update(): tidy what is cheap, then free what was removed.
  void settle();
  // Moves removed timers and updates out of the live lists; `compact` also drops dead targets.
  void purge(bool compact);
  void bury();

  std::unordered_map<void*, std::unique_ptr<TargetEntry>> targets_;
  std::vector<std::unique_ptr<Update>> updates_;  // sorted by priority, stable
  std::vector<std::unique_ptr<Update>> pendingUpdates_;  // asked for during update()
  std::vector<TargetEntry*> timerTargets_;  // in order of first schedule
  std::vector<TargetEntry*> dirty_;         // targets holding removed timers
  // Removed timers and updates wait here until no callback can be running; their callbacks
  // may own the last reference to a node whose destructor calls back into the scheduler.
  std::vector<std::unique_ptr<Timer>> deadTimers_;
  std::vector<std::unique_ptr<Update>> deadUpdates_;
  float timeScale_ = 1.0f;
  bool updating_ = false;
  bool updatesDirty_ = false;
  std::size_t deadEntries_ = 0;
  uint64_t generation_ = 0;
};

}  // namespace engine
