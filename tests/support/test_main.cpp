#include <gtest/gtest.h>

#include "engine/ref.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  int result = RUN_ALL_TESTS();
  // A test that ends between frames leaves its autoreleased objects in the pool; the next
  // frame would have released them, so release them here rather than report them as leaks.
  engine::releasepool::drain();
  return result;
}
