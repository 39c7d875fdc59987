// The tour's ornaments visit, played in the host as a player would.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "engine/image.h"
#include "support/tour_legs.h"

namespace {

using testing::HasSubstr;

using testsupport::hostEvents;

class OrnamentsTourTest : public testsupport::HostRunTest {};

TEST_F(OrnamentsTourTest, PlaysAnkletRingAndStickerToTheCelebrationAndGoesHome) {
  int status = -1;
  const std::string output = testsupport::playLeg(hostOptions(), "ornaments", status);
  EXPECT_EQ(status, 0) << output;
  EXPECT_THAT(output, testing::Not(HasSubstr("] error ")));
  const std::vector<std::string> scenes = hostEvents(output, "scene");
  ASSERT_GE(scenes.size(), 5u) << output;
  EXPECT_EQ(scenes[3], "HandOrnaments");
  EXPECT_EQ(scenes.back(), "Level_screen");
  long celebrations = 0, shimmer = 0;
  for (const std::string& e : hostEvents(output, "effect")) {
    celebrations += e.find("play \"particle 2.mp3\"") != std::string::npos;
    shimmer += e.find("play \"shimmer apply.mp3\"") != std::string::npos;
  }
  EXPECT_EQ(celebrations, 1);
  EXPECT_GE(shimmer, 17);
  for (const char* shot : {"12a-anklet.png", "12d-popup.png", "12f-brushed.png", "12g-hand.png"}) {
    engine::Image image;
    EXPECT_TRUE(image.initWithImageFile(shots.file(shot))) << shot;
  }
}

}  // namespace
