/*
 * Checks the skeleton helpers against a small character loaded from JSON, whose animations, slots
 * and bones appear in the listing test. Random choices are made repeatable by scripting the
 * generator's draws. Helpers that report through the log are checked by installing a sink that
 * collects messages into the fixture, so the wording and order of log lines are part of what these
 * tests fix.
 */
#include "toolkit/SkeletonHelpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/random.h"
#include "skeleton_fixture.h"
#include "toolkit_scene.h"

namespace {

using namespace engine;

class SkeletonHelpersTest : public toolkitsupport::ToolkitScene {
 protected:
  SkeletonHelpersTest() {
    skeleton = toolkitsupport::loadSkeleton("tap_character.json");
    layer->addChild(skeleton);
  }
  // The sink installed by recordLog captures this fixture, so it has to be removed before the
  // fixture and its lines are gone.
  ~SkeletonHelpersTest() override { setLogSink(nullptr); }

  // Log lines from now on.
  void recordLog() {
    setLogSink([this](LogLevel, std::string_view, std::string_view message) {
      lines.emplace_back(message);
    });
  }

  float alpha(const char* slot) { return skeleton->findSlot(slot)->color.a; }

  SkeletonAnimation* skeleton = nullptr;
  std::vector<std::string> lines;
};

TEST_F(SkeletonHelpersTest, PicksATapAnimationByOneRandomDraw) {
  struct Case {
    uint32_t draw;
    const char* name;
  };
  // The draw picks among the two matching animations by remainder: 6 % 2 = 0 gives Tap1, and the
  // odd 0xffffffff gives TAP_2. Both spellings count as taps, and "idle", which sits between them
  // in the skeleton, is skipped.
  const std::vector<Case> cases = {{0, "Tap1"}, {1, "TAP_2"}, {6, "Tap1"}, {0xffffffffu, "TAP_2"}};
  for (const Case& c : cases) {
    random::script({c.draw});
    EXPECT_EQ(GetRandomTapAnimation(skeleton), c.name) << c.draw;
  }
}

TEST_F(SkeletonHelpersTest, NoTapAnimationTakesNoDraw) {
  SkeletonAnimation* plain = toolkitsupport::loadSkeleton("no_taps.json");
  random::script({7});
  EXPECT_EQ(GetRandomTapAnimation(plain), kNoTapAnimation);
  // Getting the scripted 7 back proves that the helper left the random sequence untouched.
  EXPECT_EQ(random::next32(), 7u);
}

TEST_F(SkeletonHelpersTest, AnimationDurationsByExactName) {
  EXPECT_FLOAT_EQ(GetAnimationDuration(skeleton, "Tap1"), 0.75f);
  EXPECT_FLOAT_EQ(GetAnimationDuration(skeleton, "idle"), 2.0f);
  // Names are case sensitive, and an unknown one yields a duration of 0.
  EXPECT_FLOAT_EQ(GetAnimationDuration(skeleton, "Idle"), 0.0f);
  EXPECT_FLOAT_EQ(GetAnimationDuration(skeleton, "walk"), 0.0f);
}

TEST_F(SkeletonHelpersTest, ComparesOnlyTrackZero) {
  EXPECT_FALSE(CompareRunningAnimation(skeleton, "idle"));
  // An animation on another track must not count, even when its name matches.
  skeleton->setAnimation(1, "idle", true);
  EXPECT_FALSE(CompareRunningAnimation(skeleton, "idle"));
  skeleton->setAnimation(0, "idle", true);
  EXPECT_TRUE(CompareRunningAnimation(skeleton, "idle"));
  EXPECT_FALSE(CompareRunningAnimation(skeleton, "Idle"));
  EXPECT_FALSE(CompareRunningAnimation(skeleton, "idl"));
}

TEST_F(SkeletonHelpersTest, HidesAndShowsSlotsByNameOrPart) {
  HideSlot(skeleton, "head");
  EXPECT_FLOAT_EQ(alpha("head"), 0);
  // An unknown slot name has to be tolerated without any effect.
  HideSlot(skeleton, "no such slot");
  ShowSlot(skeleton, "head");
  EXPECT_FLOAT_EQ(alpha("head"), 1);

  recordLog();
  HideSlotSubStr(skeleton, "hand");
  EXPECT_FLOAT_EQ(alpha("hand_left"), 0);
  EXPECT_FLOAT_EQ(alpha("hand_right"), 0);
  EXPECT_FLOAT_EQ(alpha("head"), 1);
  // Each slot tried logs its name and the search text, and a match adds its index. "head" is tried
  // but does not contain "hand", so no "Hidden 1" appears.
  const std::vector<std::string> hidden = {
      "Slot hand_left", "Str hand", "Hidden 0", "Slot head",     "Str hand",
      "Slot hand_right", "Str hand", "Hidden 2"};
  EXPECT_EQ(lines, hidden);

  lines.clear();
  ShowSlotSubStr(skeleton, "_right");
  EXPECT_FLOAT_EQ(alpha("hand_right"), 1);
  EXPECT_FLOAT_EQ(alpha("hand_left"), 0);
  // Showing logs the matches alone, unlike hiding, which logs each slot it tries.
  EXPECT_EQ(lines, std::vector<std::string>{"show 2"});
}

TEST_F(SkeletonHelpersTest, ListsAnimationsSlotsAndBones) {
  recordLog();
  PrintAllAnimation(skeleton);
  PrintAllSlots(skeleton);
  PrintAllBones(skeleton);
  PrintAllBonesPosition(skeleton);
  const std::vector<std::string> expected = {
      "Tap1,0.750000", "idle,2.000000", "TAP_2,0.500000", "hand_left", "head", "hand_right",
      "root", "arm", "hand", "X:0.000000,Y:0.000000", "X:30.000000,Y:40.000000"};
  // The extra line is the hand's position, compared below with a tolerance because it comes from
  // trigonometry. Stopping here on a short log keeps the indexing in range.
  ASSERT_GE(lines.size(), expected.size() + 1);
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << i;
  // The hand sits 10 along the arm: rotated 25 degrees and scaled 2 in x.
  float x = 0, y = 0;
  ASSERT_EQ(std::sscanf(lines[expected.size()].c_str(), "X:%f,Y:%f", &x, &y), 2);
  // The 10 units become 20 after scaling, which puts the hand at about (48.13, 48.45).
  EXPECT_NEAR(x, 30 + 20 * std::cos(degreesToRadians(25)), 1e-3);
  EXPECT_NEAR(y, 40 + 20 * std::sin(degreesToRadians(25)), 1e-3);
}

}  // namespace
