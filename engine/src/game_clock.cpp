#include "engine/game_clock.h"

#include <atomic>

namespace engine::gameclock {
namespace {
// Read from the Java part's threads too (log time stamps), so keep it atomic.
std::atomic<double> gNow{0.0};
}  // namespace

double now() { return gNow.load(std::memory_order_relaxed); }
void advance(double dt) { gNow.store(gNow.load(std::memory_order_relaxed) + dt, std::memory_order_relaxed); }
void reset() { gNow.store(0.0); }

}  // namespace engine::gameclock
