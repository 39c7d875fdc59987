#pragma once
// Heap allocations made between two calls, for tests that check idle frames allocate nothing.
// The test binaries link the one counting operator new (host/counting_new.cpp).
#include <cstdint>

#include "host/counting_new.h"

namespace testsupport {

inline uint64_t& countingStart() {
  static uint64_t start = 0;
  return start;
}

// Always true: the counting operator new is linked into every test binary.
inline bool allocationsCountable() { return true; }
inline void startCountingAllocations() { countingStart() = countedAllocations(); }
inline long stopCountingAllocations() { return static_cast<long>(countedAllocations() - countingStart()); }

}  // namespace testsupport
