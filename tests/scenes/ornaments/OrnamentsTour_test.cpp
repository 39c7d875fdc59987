// The tour's ornaments visit, played in the host as a player would.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <regex>
#include <sstream>

#include "engine/image.h"
#include "host/host.h"
#include "support/tour_legs.h"

namespace {

using testing::HasSubstr;

using testsupport::hostEvents;

class OrnamentsTourTest : public testsupport::HostRunTest {};

// The placed sticker's line of each `tree` the host printed, in order.
std::vector<std::string> stickerLines(const std::string& output) {
  std::vector<std::string> out;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);)
    if (line.find("Sprite ") != std::string::npos && line.find("picture=stickerGold6.png") != std::string::npos)
      out.push_back(line);
  return out;
}

// A number the tree line shows after `key`, or `otherwise` when the line has none (the tree
// leaves out rotation 0 and scale 1).
double treeNumber(const std::string& line, const std::string& key, double otherwise) {
  std::smatch m;
  if (!std::regex_search(line, m, std::regex(key + "\\(?(-?[0-9.e+-]+)"))) return otherwise;
  return std::stod(m[1]);
}

TEST_F(OrnamentsTourTest, PlaysAnkletRingAndStickerToTheCelebrationAndGoesHome) {
  // The leg, with the scene's tree printed after the one-finger drag and after the two-finger
  // turn.
  std::string leg = testsupport::tourLeg("ornaments");
  for (const std::string mark : {"shot 12h-dragged.png\n", "shot 12i-turned.png\n"}) {
    const auto at = leg.find(mark);
    ASSERT_NE(at, std::string::npos) << mark;
    leg.insert(at + mark.size(), "tree\n");
  }
  std::istringstream in(testsupport::tourLeg("launch") + leg);
  std::ostringstream out;
  const int status = host::Host(testsupport::tourOptions(hostOptions())).run(in, out);
  const std::string output = out.str();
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
  for (const char* shot : {"12a-anklet.png", "12d-popup.png", "12f-brushed.png", "12g-hand.png",
                           "12i-turned.png"}) {
    engine::Image image;
    EXPECT_TRUE(image.initWithImageFile(shots.file(shot))) << shot;
  }

  // Dragged by one finger: moved, neither turned nor scaled. Then the two fingers, upright and
  // 80 apart, end (52, 90) window units apart (x right, y down): the sticker turns by the
  // finger line's angle and scales by the ratio of the distances, about its centre.
  const std::vector<std::string> lines = stickerLines(output);
  ASSERT_EQ(lines.size(), 2u) << output;
  EXPECT_THAT(lines[0], HasSubstr("pos=(420.0,472.0)"));
  EXPECT_EQ(treeNumber(lines[0], "rotation=", 0), 0);
  EXPECT_EQ(treeNumber(lines[0], "scale=", 1), 1);
  const double turn = std::atan2(52.0, 90.0) * 180 / std::numbers::pi;
  const double growth = std::hypot(52.0, 90.0) / 80;
  EXPECT_THAT(lines[1], HasSubstr("pos=(420.0,472.0)"));
  EXPECT_NEAR(treeNumber(lines[1], "rotation=", 0), turn, 0.01) << lines[1];
  EXPECT_NEAR(treeNumber(lines[1], "scale=", 1), growth, 0.001) << lines[1];
}

}  // namespace
