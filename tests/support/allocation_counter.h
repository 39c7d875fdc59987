#pragma once
// Heap allocations of the game's test binary, for tests that check idle frames allocate
// nothing. One counting operator new serves every such test (two would leave all but one
// counting nothing). It is weak, so a stronger one (a sanitizer's) wins; the counter then sees
// nothing and `allocationsCountable` says so.

namespace testsupport {

// Whether this binary's operator new is the counting one.
bool allocationsCountable();
// Allocations made between the two calls.
void startCountingAllocations();
long stopCountingAllocations();

}  // namespace testsupport
