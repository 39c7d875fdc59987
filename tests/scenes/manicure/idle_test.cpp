// Idle frames of the manicure allocate nothing: the loops that run while the player waits
// (hints, dripping drops, the pulsing menu) step without touching the heap.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "manicure_fixture.h"

// Counts heap allocations while `gCounting` is on. Weak, so a stronger counter elsewhere in
// the binary wins; the test then notices that this one sees nothing and skips.
namespace {
std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};

void* counted(std::size_t size) noexcept {
  if (gCounting.load(std::memory_order_relaxed)) ++gAllocations;
  return std::malloc(size ? size : 1);
}
void* countedOrThrow(std::size_t size) {
  if (void* p = counted(size)) return p;
  throw std::bad_alloc();
}
}  // namespace

__attribute__((weak)) void* operator new(std::size_t size) { return countedOrThrow(size); }
__attribute__((weak)) void* operator new[](std::size_t size) { return countedOrThrow(size); }
__attribute__((weak)) void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return counted(size); }
__attribute__((weak)) void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return counted(size); }
__attribute__((weak)) void operator delete(void* p) noexcept { std::free(p); }
__attribute__((weak)) void operator delete[](void* p) noexcept { std::free(p); }
__attribute__((weak)) void operator delete(void* p, std::size_t) noexcept { std::free(p); }
__attribute__((weak)) void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
__attribute__((weak)) void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
__attribute__((weak)) void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

using manicuresupport::ManiCureTest;

class ManiCureIdle : public ManiCureTest {
 protected:
  // Allocations over `frames` drawn frames, after a second of warming up.
  long allocationsOver(int frames) {
    world.director()->setSceneDrawingEnabled(true);
    world.advance(1);
    gAllocations = 0;
    gCounting = true;
    world.frames(frames);
    gCounting = false;
    return gAllocations;
  }
  void SetUp() override {
    gCounting = true;
    int* volatile probe = new int(1);  // volatile: a new and delete pair may be elided
    delete probe;
    gCounting = false;
    if (gAllocations == 0) GTEST_SKIP() << "another allocation counter is in the binary";
  }
};

TEST_F(ManiCureIdle, WaitingForTheBowl) {
  enter();
  EXPECT_EQ(allocationsOver(300), 0);  // the bowl hint loops every 5.5 s
}

TEST_F(ManiCureIdle, WetHandWithDrippingDrops) {
  enter();
  runWater();
  EXPECT_EQ(allocationsOver(300), 0);
}

TEST_F(ManiCureIdle, AfterTheFinale) {
  enter();
  openPanel();
  for (int i = 0; i < 4; ++i) layer->toolsDone = i + 1;
  down(engine::Vec2(700, 600));
  up(engine::Vec2(700, 600));
  world.advance(4.5);
  ASSERT_NE(layer->menuButton->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(allocationsOver(300), 0);
}

}  // namespace
