#include "toolkit/TextFormat.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ref.h"
#include "toolkit_scene.h"

namespace {

using TextFormatTest = toolkitsupport::ToolkitScene;

TEST_F(TextFormatTest, FormatsOneNumberIntoTextThatLastsTheFrame) {
  std::size_t before = engine::Ref::liveCount();
  const char* a = getFormatedString("Image_Save_Hand_%d.png", 7);
  const char* b = getFormatedString("%05d", -42);
  // Both texts are still valid side by side until the frame ends.
  EXPECT_STREQ(a, "Image_Save_Hand_7.png");
  EXPECT_STREQ(b, "-0042");
  EXPECT_EQ(engine::Ref::liveCount(), before + 2);
  world.frames(1);
  EXPECT_EQ(engine::Ref::liveCount(), before);
}

}  // namespace
