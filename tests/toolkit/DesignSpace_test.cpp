#include "toolkit/DesignSpace.h"

#include <gtest/gtest.h>

#include "toolkit_scene.h"

namespace {

using DesignSpaceTest = toolkitsupport::ToolkitScene;

TEST_F(DesignSpaceTest, FactorsPickTheReferenceByOrientation) {
  struct Case {
    float w, h, x, y;
  };
  const Case cases[] = {
      {768, 1024, 1, 1},                  // the design size itself
      {1536, 2048, 2, 2},                 // portrait: 768 across, 1024 up
      {1024, 768, 1, 1},                  // landscape: 1024 across, 768 up
      {1536, 1024, 1.5f, 1024 / 768.0f},  // landscape, not the design ratio
      {600, 1200, 600 / 768.0f, 1200 / 1024.0f},
      {1000, 1000, 1000 / 1024.0f, 1000 / 1024.0f},  // square: neither narrower nor wider
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
    setWindow(c.w, c.h);
    EXPECT_FLOAT_EQ(DesignScaleX(), c.x);
    EXPECT_FLOAT_EQ(DesignScaleY(), c.y);
    EXPECT_FLOAT_EQ(DesignScale(), (c.x + c.y) / 2);
  }
}

}  // namespace
