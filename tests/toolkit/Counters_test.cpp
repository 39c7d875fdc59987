#include "toolkit/Counters.h"

#include <gtest/gtest.h>

#include "toolkit_scene.h"

namespace {

using CountersTest = toolkitsupport::ToolkitScene;

TEST_F(CountersTest, CountsFromZeroAndReachesTheFile) {
  EXPECT_EQ(GetValueForKey("Stars"), 0);
  IncrementItem("Stars");
  IncrementItem("Stars");
  DecrementItem("Other");
  EXPECT_EQ(GetValueForKey("Stars"), 2);
  EXPECT_EQ(GetValueForKey("Other"), -1);

  DecrementItem("Stars");
  // Each change is flushed: a store loaded afresh from the file sees it.
  engine::SettingsStore::destroyInstance();
  EXPECT_EQ(GetValueForKey("Stars"), 1);
  EXPECT_EQ(GetValueForKey("Other"), -1);
}

}  // namespace
