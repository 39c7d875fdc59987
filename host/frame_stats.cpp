/*
 * Collects one time and allocation sample a frame and reduces them to median, 99th percentile and
 * worst for each scene name. onPhase needs a frame's phases in the order update, draw, end: the
 * first two only store readings, and the end turns them into samples in the running scene's entry.
 * summary() works on copies of the sample lists, so it can be called in the middle of a run, and
 * lines() formats what it returns.
 */
#include "host/frame_stats.h"

#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/director.h"
#include "engine/scene.h"
#include "engine/transition.h"
#include "host/output.h"

namespace host {
namespace {

AllocationCounter gCounter = nullptr;

uint64_t threadCpuNanos() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<uint64_t>(now.tv_sec) * 1'000'000'000u + static_cast<uint64_t>(now.tv_nsec);
}

// A transition by its own class; a scene by its first layer (the game's screen class), as the
// director's "scene" lines name it.
std::string statsName(const engine::Scene& scene) {
  // Tested before the children, so a transition is never named after a layer it holds.
  if (dynamic_cast<const engine::TransitionScene*>(&scene)) return className(scene);
  for (const engine::Node* child : scene.getChildren()) {
    if (dynamic_cast<const engine::Layer*>(child)) return className(*child);
  }
  return className(scene);
}

// Nearest rank: the smallest sample with at least `fraction` of them at or below it.
double rank(const std::vector<double>& sorted, double fraction) {
  if (sorted.empty()) return 0;
  // With 10 samples, 0.5 gives 5, the fifth smallest at index 4, and 0.99 gives ceil(9.9) = 10,
  // which is the worst sample. The clamp below keeps the index valid for any fraction.
  auto at = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
  return sorted[std::clamp<std::size_t>(at, 1, sorted.size()) - 1];
}

// Taken by value: sorting must not disturb the recorded lists.
FrameStats::Spread spread(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  if (samples.empty()) return {};
  return {rank(samples, 0.5), rank(samples, 0.99), samples.back()};
}

std::string formatSpread(const FrameStats::Spread& s, const char* format) {
  char text[96];
  std::snprintf(text, sizeof text, format, s.median, s.p99, s.worst);
  return text;
}

}  // namespace

void setAllocationCounter(AllocationCounter counter) { gCounter = counter; }
AllocationCounter allocationCounter() { return gCounter; }

FrameStats::Samples& FrameStats::samplesFor(const engine::Scene* running) {
  // `haveLast_` is needed because null is a valid running scene: without it, a first frame with no
  // scene would match the initial `lastScene_` and index an empty vector.
  if (haveLast_ && running == lastScene_) return scenes_[lastIndex_];
  std::string name = running ? statsName(*running) : std::string("(no scene)");
  // Scenes with the same name share one entry, so a screen opened twice is reported once.
  auto it = std::find_if(scenes_.begin(), scenes_.end(),
                         [&](const Samples& s) { return s.name == name; });
  if (it == scenes_.end()) {
    scenes_.push_back({});
    scenes_.back().name = std::move(name);
    it = scenes_.end() - 1;
  }
  lastScene_ = running;
  // An index rather than a pointer, since a later push_back may move the entries.
  lastIndex_ = static_cast<std::size_t>(it - scenes_.begin());
  haveLast_ = true;
  return *it;
}

void FrameStats::onPhase(engine::FramePhase phase, const engine::Scene* running, double gameTime) {
  // Read the clocks first, so what is recorded here is not part of the frame.
  const uint64_t now = threadCpuNanos();
  const uint64_t allocations = gCounter ? gCounter() : 0;
  switch (phase) {
    case engine::FramePhase::kUpdate:
      frameStartNanos_ = now;
      frameStartAllocations_ = allocations;
      break;
    case engine::FramePhase::kDraw: drawStartNanos_ = now; break;
    case engine::FramePhase::kEnd: {
      Samples& s = samplesFor(running);
      // Nanoseconds to microseconds: 2,500,000 becomes 2500.
      s.update.push_back(static_cast<double>(drawStartNanos_ - frameStartNanos_) / 1000);
      s.draw.push_back(static_cast<double>(now - drawStartNanos_) / 1000);
      const uint64_t made = allocations - frameStartAllocations_;
      s.allocations.push_back(static_cast<double>(made));
      if (made > 0) {
        ++s.allocatingFrames;
        s.lastAllocatingTime = gameTime;
      }
      break;
    }
  }
}

void FrameStats::reset() {
  scenes_.clear();
  // `lastIndex_` refers to an entry that is now gone, so the shortcut in samplesFor must be
  // switched off with it.
  haveLast_ = false;
}

std::vector<FrameStats::SceneStats> FrameStats::summary() const {
  std::vector<SceneStats> out;
  for (const Samples& s : scenes_) {
    SceneStats stats;
    stats.name = s.name;
    stats.frames = s.update.size();
    stats.updateMicros = spread(s.update);
    stats.drawMicros = spread(s.draw);
    // Without a counter the recorded samples are all 0, which would read as frames that allocated
    // nothing, so they are marked uncounted instead.
    stats.allocationsCounted = gCounter != nullptr;
    if (stats.allocationsCounted) {
      stats.allocations = spread(s.allocations);
      stats.allocatingFrames = s.allocatingFrames;
      stats.lastAllocatingTime = s.lastAllocatingTime;
    }
    out.push_back(std::move(stats));
  }
  return out;
}

std::vector<std::string> FrameStats::lines() const {
  std::vector<std::string> out;
  if (scenes_.empty()) out.push_back("stats (no frames)");
  for (const SceneStats& s : summary()) {
    std::string line = "stats " + s.name + " frames=" + std::to_string(s.frames);
    line += formatSpread(s.updateMicros, " update_us=%.0f/%.0f/%.0f");
    line += formatSpread(s.drawMicros, " draw_us=%.0f/%.0f/%.0f");
    if (!s.allocationsCounted) {
      line += " allocs=uncounted";
    } else {
      line += formatSpread(s.allocations, " allocs=%.0f/%.0f/%.0f");
      line += " allocating_frames=" + std::to_string(s.allocatingFrames);
      if (s.lastAllocatingTime < 0) {
        line += " last_allocating=none";
      } else {
        char at[48];
        std::snprintf(at, sizeof at, " last_allocating=t=%.3f", s.lastAllocatingTime);
        line += at;
      }
    }
    out.push_back(std::move(line));
  }
  return out;
}

}  // namespace host
