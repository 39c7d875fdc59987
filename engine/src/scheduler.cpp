#include "engine/scheduler.h"

#include <algorithm>

namespace engine {
namespace {
// Sums of float frame steps land a hair either side of a deadline; this keeps "after 0.5 s"
// from slipping a whole frame. Far below any frame length.
constexpr double kEpsilon = 1e-6;
}  // namespace

struct Scheduler::Timer {
  std::string key;
  SchedulerFunc fn;
  double interval = 0;
  double delay = 0;
  double elapsed = 0;
  unsigned repeat = 0;  // calls after the first
  unsigned calls = 0;
  bool useDelay = false;
  bool removed = false;
  uint64_t generation = 0;  // made during the pass with this number: waits for the next one

  bool forever() const { return repeat == kRepeatForever; }
  bool finished() const { return !forever() && calls > repeat; }
};

struct Scheduler::Update {
  SchedulerFunc fn;
  TargetEntry* entry = nullptr;
  int priority = 0;
  bool removed = false;
};

struct Scheduler::TargetEntry {
  void* target = nullptr;
  bool paused = false;
  bool dead = false;   // logically gone; dropped at the next compaction unless revived
  bool dirty = false;  // holds removed timers (listed in dirty_)
  std::vector<std::unique_ptr<Timer>> timers;  // removed ones linger until the purge
  std::size_t liveTimers = 0;
  Update* update = nullptr;  // the live one
};

Scheduler::Scheduler() = default;

std::size_t Scheduler::getScheduledCount() const {
  std::size_t count = 0;
  for (const auto& [target, entry] : targets_) {
    if (entry->dead) continue;
    count += entry->liveTimers + (entry->update ? 1 : 0);
  }
  return count;
}

Scheduler::~Scheduler() {
  // Callbacks die outside the containers: a dying callback may release a node whose
  // destructor unschedules itself here.
  auto targets = std::move(targets_);
  auto updates = std::move(updates_);
  auto pending = std::move(pendingUpdates_);
  auto deadTimers = std::move(deadTimers_);
  auto deadUpdates = std::move(deadUpdates_);
  timerTargets_.clear();
  targets_.clear();
  updating_ = true;  // nothing is purged or buried from here on
}

Scheduler::TargetEntry* Scheduler::findEntry(void* target) const {
  auto it = targets_.find(target);
  if (it == targets_.end() || it->second->dead) return nullptr;
  return it->second.get();
}

Scheduler::TargetEntry& Scheduler::entryFor(void* target, bool paused) {
  auto it = targets_.find(target);
  if (it != targets_.end()) {
    TargetEntry& e = *it->second;
    if (e.dead) {
      e.dead = false;
      e.paused = paused;
      --deadEntries_;
    }
    return e;
  }
  auto entry = std::make_unique<TargetEntry>();
  entry->target = target;
  entry->paused = paused;
  TargetEntry* raw = entry.get();
  targets_.emplace(target, std::move(entry));
  timerTargets_.push_back(raw);
  return *raw;
}

Scheduler::Timer* Scheduler::findTimer(const TargetEntry& entry, const std::string& key) const {
  for (const auto& t : entry.timers)
    if (!t->removed && t->key == key) return t.get();
  return nullptr;
}

void Scheduler::removeTimer(TargetEntry& entry, Timer* timer) {
  if (timer->removed) return;
  timer->removed = true;
  --entry.liveTimers;
  if (!entry.dirty) {
    entry.dirty = true;
    dirty_.push_back(&entry);
  }
}

void Scheduler::removeUpdate(TargetEntry& entry) {
  if (!entry.update) return;
  entry.update->removed = true;
  entry.update = nullptr;
  updatesDirty_ = true;
}

void Scheduler::killEntryIfEmpty(TargetEntry& entry) {
  if (!entry.dead && entry.liveTimers == 0 && !entry.update) {
    entry.dead = true;
    ++deadEntries_;
  }
}

void Scheduler::settle() {
  if (updating_) return;
  // Outside a pass only the cheap part; dead entries wait for the next pass unless they pile up.
  purge(deadEntries_ > 256 && deadEntries_ * 2 > timerTargets_.size());
  bury();
}

void Scheduler::schedule(const SchedulerFunc& fn, void* target, float interval, unsigned repeat,
                         float delay, bool paused, const std::string& key) {
  TargetEntry& e = entryFor(target, paused);
  if (Timer* old = findTimer(e, key)) {
    if (old->repeat != 0) return;  // a repeating schedule keeps its phase
    removeTimer(e, old);           // a pending one-shot starts over
  }
  auto t = std::make_unique<Timer>();
  t->key = key;
  t->fn = fn;
  t->interval = std::max(0.0f, interval);
  t->delay = std::max(0.0f, delay);
  t->useDelay = delay > 0;
  t->repeat = repeat;
  t->generation = updating_ ? generation_ : 0;
  e.timers.push_back(std::move(t));
  ++e.liveTimers;
  settle();
}

void Scheduler::unschedule(const std::string& key, void* target) {
  TargetEntry* e = findEntry(target);
  if (!e) return;
  Timer* t = findTimer(*e, key);
  if (!t) return;
  removeTimer(*e, t);
  killEntryIfEmpty(*e);
  settle();
}

bool Scheduler::isScheduled(const std::string& key, void* target) const {
  const TargetEntry* e = findEntry(target);
  return e && findTimer(*e, key);
}

void Scheduler::scheduleUpdate(const SchedulerFunc& fn, void* target, int priority, bool paused) {
  TargetEntry& e = entryFor(target, paused);
  if (e.update) {
    if (e.update->priority == priority) return;
    removeUpdate(e);
  }
  auto u = std::make_unique<Update>();
  u->fn = fn;
  u->entry = &e;
  u->priority = priority;
  e.update = u.get();
  if (updating_) {
    pendingUpdates_.push_back(std::move(u));
  } else {
    auto at = std::upper_bound(updates_.begin(), updates_.end(), priority,
                               [](int p, const std::unique_ptr<Update>& x) { return p < x->priority; });
    updates_.insert(at, std::move(u));
    settle();
  }
}

void Scheduler::unscheduleUpdate(void* target) {
  TargetEntry* e = findEntry(target);
  if (!e || !e->update) return;
  removeUpdate(*e);
  killEntryIfEmpty(*e);
  settle();
}

void Scheduler::unscheduleAllForTarget(void* target) {
  TargetEntry* e = findEntry(target);
  if (!e) return;
  for (auto& t : e->timers) removeTimer(*e, t.get());
  removeUpdate(*e);
  killEntryIfEmpty(*e);
  settle();
}

void Scheduler::unscheduleAll() {
  // The system updates (the action manager) are engine plumbing, not game schedules.
  for (auto& [target, e] : targets_) {
    if (e->dead) continue;
    for (auto& t : e->timers) removeTimer(*e, t.get());
    if (e->update && e->update->priority != kPrioritySystem) removeUpdate(*e);
    killEntryIfEmpty(*e);
  }
  settle();
}

void Scheduler::pauseTarget(void* target) {
  if (TargetEntry* e = findEntry(target)) e->paused = true;
}

void Scheduler::resumeTarget(void* target) {
  if (TargetEntry* e = findEntry(target)) e->paused = false;
}

bool Scheduler::isTargetPaused(void* target) const {
  const TargetEntry* e = findEntry(target);
  return e && e->paused;
}

void Scheduler::advanceTimer(TargetEntry& e, Timer& t, float dt) {
  t.elapsed += dt;
  if (t.useDelay) {
    if (t.elapsed + kEpsilon < t.delay) return;
    t.elapsed -= t.delay;
    t.useDelay = false;
    ++t.calls;
    t.fn(static_cast<float>(t.delay));
    if (t.removed) return;
    if (t.finished()) {
      removeTimer(e, &t);
      return;
    }
    if (t.interval <= 0) {
      t.elapsed = 0;  // every frame from the next one on
      return;
    }
  } else if (t.interval <= 0) {
    ++t.calls;
    t.fn(dt);
    if (!t.removed && t.finished()) removeTimer(e, &t);
    t.elapsed = 0;
    return;
  }
  // One call per whole interval that has passed; the remainder carries over.
  while (!t.removed && !e.paused && t.elapsed + kEpsilon >= t.interval) {
    t.elapsed -= t.interval;
    ++t.calls;
    t.fn(static_cast<float>(t.interval));
    if (!t.removed && t.finished()) removeTimer(e, &t);
  }
}

void Scheduler::update(float dt) {
  if (updating_) return;
  dt *= timeScale_;
  updating_ = true;
  ++generation_;

  // Updates and targets added during the pass sit past the ends noted here.
  for (std::size_t i = 0, n = updates_.size(); i < n; ++i) {
    Update& u = *updates_[i];
    if (u.removed || u.entry->paused) continue;
    u.fn(dt);
  }
  for (std::size_t i = 0, n = timerTargets_.size(); i < n; ++i) {
    TargetEntry& e = *timerTargets_[i];
    if (e.dead) continue;
    for (std::size_t j = 0; j < e.timers.size() && !e.paused; ++j) {
      Timer& t = *e.timers[j];
      if (t.removed || t.generation == generation_) continue;
      advanceTimer(e, t, dt);
    }
    if (e.liveTimers == 0) killEntryIfEmpty(e);
  }

  updating_ = false;
  if (!pendingUpdates_.empty()) {
    for (auto& u : pendingUpdates_) {
      if (u->removed) {
        deadUpdates_.push_back(std::move(u));
        continue;
      }
      int p = u->priority;
      auto at = std::upper_bound(updates_.begin(), updates_.end(), p,
                                 [](int q, const std::unique_ptr<Update>& x) { return q < x->priority; });
      updates_.insert(at, std::move(u));
    }
    pendingUpdates_.clear();
  }
  purge(true);
  bury();
}

void Scheduler::purge(bool compact) {
  for (TargetEntry* e : dirty_) {
    for (auto& t : e->timers)
      if (t->removed) deadTimers_.push_back(std::move(t));
    std::erase_if(e->timers, [](const std::unique_ptr<Timer>& t) { return !t; });
    e->dirty = false;
  }
  dirty_.clear();
  if (updatesDirty_) {
    updatesDirty_ = false;
    for (auto& u : updates_)
      if (u->removed) deadUpdates_.push_back(std::move(u));
    std::erase_if(updates_, [](const std::unique_ptr<Update>& u) { return !u; });
  }
  if (compact && deadEntries_ > 0) {
    deadEntries_ = 0;
    std::erase_if(timerTargets_, [this](TargetEntry* e) {
      if (!e->dead) return false;
      targets_.erase(e->target);
      return true;
    });
  }
}

void Scheduler::bury() {
  if (deadTimers_.empty() && deadUpdates_.empty()) return;
  // Swap out first: a dying callback may remove more schedules, which land in the (now empty)
  // members and are buried by that nested call.
  std::vector<std::unique_ptr<Timer>> timers;
  std::vector<std::unique_ptr<Update>> updates;
  timers.swap(deadTimers_);
  updates.swap(deadUpdates_);
  timers.clear();
  updates.clear();
  // Keep the capacity so that steady frames do not allocate.
  if (deadTimers_.empty()) deadTimers_.swap(timers);
  if (deadUpdates_.empty()) deadUpdates_.swap(updates);
}

}  // namespace engine
