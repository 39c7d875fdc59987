#pragma once
// Heap allocations made by this benchmark executable so far (its global operator new).
#include <cstdint>

uint64_t benchAllocationCount();
