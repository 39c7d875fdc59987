// The studio's idle frames allocate nothing.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "studio_fixture.h"

// Counts heap allocations while `gCounting` is on. Weak, so a stronger counter elsewhere in
// the binary (a sanitizer's) wins; the test then sees nothing counted and skips.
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

class IdleTest : public studiosupport::StudioTest {
 protected:
  // Allocations made by `frames` frames; -1 when this counter does not see them.
  long allocationsOver(int frames) {
    gAllocations = 0;
    gCounting = true;
    void* probe = ::operator new(8);
    const bool seen = gAllocations.load() == 1;
    ::operator delete(probe);
    gAllocations = 0;
    world.frames(frames);
    gCounting = false;
    return seen ? gAllocations.load() : -1;
  }
};

TEST_F(IdleTest, IdleFramesAllocateNothing) {
  for (bool drawing : {false, true}) {
    SCOPED_TRACE(drawing);
    enterReady();
    openCategory(Ring);
    world.director()->setSceneDrawingEnabled(drawing);
    // Everything the visit started has settled; the hints, circles and snow go on.
    world.advance(2);
    const long allocations = allocationsOver(60);
    if (allocations < 0) GTEST_SKIP() << "another allocator counts this binary";
    EXPECT_EQ(allocations, 0);
  }
}

}  // namespace
