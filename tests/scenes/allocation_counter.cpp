/*
 * Replaces the global allocation functions with malloc-based ones that count calls while a flag is
 * up. A caller brackets the code to be measured between start and stop, and stop returns the
 * count. The flag and the counter are process-wide, so allocations from other threads are counted
 * too, and measurements cannot be nested.
 */
#include "support/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};

// malloc(0) may return null, which operator new must not do on success, so a size of 0 asks for 1
// byte.
void* counted(std::size_t size) noexcept {
  if (gCounting.load(std::memory_order_relaxed)) ++gAllocations;
  return std::malloc(size ? size : 1);
}
void* countedOrThrow(std::size_t size) {
  if (void* p = counted(size)) return p;
  throw std::bad_alloc();
}
}  // namespace

// Every plain form, so that no allocator pairs a foreign new with this delete.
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

namespace testsupport {

// The definitions above are weak, so a strong one elsewhere wins and the probe then counts 0.
// Calling operator new directly matters, because a compiler may drop an unused new expression. The
// probe resets the counter, so it must not run inside a measurement.
bool allocationsCountable() {
  startCountingAllocations();
  void* probe = ::operator new(8);
  const long seen = stopCountingAllocations();
  ::operator delete(probe);
  return seen == 1;
}

void startCountingAllocations() {
  gAllocations = 0;
  gCounting = true;
}

long stopCountingAllocations() {
  gCounting = false;
  return gAllocations.load();
}

}  // namespace testsupport
