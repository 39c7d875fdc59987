#pragma once
// Heap allocations of the whole process so far, counted by the benchmark's operator new.
#include <cstdint>

uint64_t allocationCount();
