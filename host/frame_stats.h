#pragma once
// `--stats`: per scene, how many frames ran, the CPU time each frame's update and drawing took
// and how many heap allocations each frame made. CPU time of the calling thread is a
// measurement of the host, not game time; nothing in the game reads it.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Scene;
enum class FramePhase;
}  // namespace engine

namespace host {

// Heap allocations so far, as the executable's global operator new counts them.
using AllocationCounter = uint64_t (*)();
// The game-host executable installs its counter; without one (the library in tests) the
// allocations are not reported.
void setAllocationCounter(AllocationCounter counter);
AllocationCounter allocationCounter();

class FrameStats {
 public:
  // From the director's frame phase observer. `gameTime` is the game clock at the frame.
  void onPhase(engine::FramePhase phase, const engine::Scene* running, double gameTime);

  struct Spread {
    double median = 0, p99 = 0, worst = 0;
  };
  struct SceneStats {
    std::string name;
    uint64_t frames = 0;
    Spread updateMicros, drawMicros;
    bool allocationsCounted = false;
    Spread allocations;
    uint64_t allocatingFrames = 0;
    // Game time of the last frame that allocated; negative when none did.
    double lastAllocatingTime = -1;
  };
  bool empty() const { return scenes_.empty(); }
  // Forgets every frame so far.
  void reset();
  // In the order the scenes first ran.
  std::vector<SceneStats> summary() const;
  // One line a scene, `stats NAME frames=N update_us=M/P/W draw_us=M/P/W allocs=M/P/W
  // allocating_frames=N last_allocating=t=T`; "stats (no frames)" when none ran.
  std::vector<std::string> lines() const;

 private:
  struct Samples {
    std::string name;
    std::vector<double> update, draw, allocations;
    uint64_t allocatingFrames = 0;
    double lastAllocatingTime = -1;
  };
  Samples& samplesFor(const engine::Scene* running);

  std::vector<Samples> scenes_;
  const engine::Scene* lastScene_ = nullptr;
  std::size_t lastIndex_ = 0;
  bool haveLast_ = false;
  uint64_t frameStartNanos_ = 0, drawStartNanos_ = 0;
  uint64_t frameStartAllocations_ = 0;
};

}  // namespace host
