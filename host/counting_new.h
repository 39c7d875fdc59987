#pragma once
// Heap allocations of the whole process so far, counted by one replacement of the global
// operator new (host/counting_new.cpp). Only executables link it: game-host for `--stats`, the
// benchmark and the test binaries; the libraries leave operator new alone.
#include <cstdint>

uint64_t countedAllocations();
