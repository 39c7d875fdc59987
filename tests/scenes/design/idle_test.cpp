// The studio's idle frames allocate nothing.
#include <gtest/gtest.h>

#include "studio_fixture.h"
#include "support/allocation_counter.h"

namespace {

class IdleTest : public studiosupport::StudioTest {
 protected:
  // Allocations made by `frames` frames; -1 when this counter does not see them.
  long allocationsOver(int frames) {
    if (!testsupport::allocationsCountable()) return -1;
    testsupport::startCountingAllocations();
    world.frames(frames);
    return testsupport::stopCountingAllocations();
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
