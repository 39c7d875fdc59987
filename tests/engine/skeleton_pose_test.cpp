/*
 * Checks how a SkeletonPose starts from the setup pose, takes on animation values and turns them
 * into world transforms and quads. The fixture holds one pose of the "hand" skeleton along with
 * pointers to the bones and the slot that the tests read. An animation is applied first and the
 * world transforms are updated after it. Values that the animation does not key keep what was last
 * set until a reset to the setup pose.
 */
#include "engine/skeleton_pose.h"

#include <gtest/gtest.h>

#include "skeleton_test_util.h"

namespace engine {
namespace {

using skeletontest::kHandAtlas;
using skeletontest::kHandJson;

// An absolute tolerance, because results that pass through a rotation may miss 0 by a tiny amount,
// which EXPECT_FLOAT_EQ, being relative, would reject.
constexpr float kTol = 1e-4f;

class SkeletonPoseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data = SkeletonData::createFromFiles(kHandJson, kHandAtlas);
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can use these pointers
    // without checking them again.
    ASSERT_FALSE(data->isEmpty());
    pose = std::make_unique<SkeletonPose>(data.get());
    palm = pose->findBone("palm");
    finger = pose->findBone("finger");
    nail = pose->findSlot("nail");
    ASSERT_TRUE(palm && finger && nail);
  }
  void TearDown() override {
    // The pose was built from a raw pointer to the data, so it goes first.
    pose.reset();
    data = nullptr;
    releasepool::drain();
  }
  // This does not reset the pose, so successive calls build on what earlier ones left behind.
  void applyAt(const char* animation, float time) {
    pose->apply(*data->findAnimation(animation), time);
    pose->updateWorldTransform();
  }

  RefPtr<SkeletonData> data;
  std::unique_ptr<SkeletonPose> pose;
  Bone* palm = nullptr;
  Bone* finger = nullptr;
  Slot* nail = nullptr;
};

TEST_F(SkeletonPoseTest, StartsInTheSetupPoseWithWorldTransforms) {
  EXPECT_EQ(palm->parent, pose->findBone("root"));
  EXPECT_EQ(nail->bone, finger);
  EXPECT_EQ(nail->attachmentName, "nail");
  EXPECT_FLOAT_EQ(nail->color.g, 128 / 255.0f);
  EXPECT_NEAR(palm->worldX, 0, kTol);
  EXPECT_NEAR(palm->worldY, 10, kTol);
  EXPECT_NEAR(finger->worldX, 0, kTol);
  EXPECT_NEAR(finger->worldY, 50, kTol);
  EXPECT_NEAR(finger->worldRotation, 90, kTol);
  EXPECT_NEAR(finger->worldScaleX, 1, kTol);
  EXPECT_EQ(pose->findBone("thumb"), nullptr);
  EXPECT_EQ(pose->findSlot("thumb"), nullptr);
}

TEST_F(SkeletonPoseTest, TapKeysInterpolateLinearlyFromTheSetupPose) {
  struct Case {
    float time;
    float palmX, palmY, palmScaleX;
    float fingerX, fingerY;
    float nailAlpha;
    const char* attachment;
  };
  // Scale is keyed only at 0.5: setup before, 2 from then on. The attachment key is a step.
  const Case cases[] = {
      {0.0f, 0, 10, 1, 0, 50, 1.0f, "nail"},
      {0.24f, 4.8f, 19.6f, 1, 4.8f, 59.6f, 0.52f, "nail"},
      {0.25f, 5, 20, 1, 5, 60, 0.5f, "nail_painted"},
      {0.5f, 10, 30, 2, 10, 70, 0.0f, "nail_painted"},
      {0.8f, 10, 30, 2, 10, 70, 0.0f, "nail_painted"},  // holds the last key
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    pose->setToSetupPose();
    applyAt("Tap", c.time);
    EXPECT_NEAR(palm->worldX, c.palmX, kTol);
    EXPECT_NEAR(palm->worldY, c.palmY, kTol);
    EXPECT_NEAR(palm->scaleX, c.palmScaleX, kTol);
    EXPECT_NEAR(finger->worldX, c.fingerX, kTol);
    EXPECT_NEAR(finger->worldY, c.fingerY, kTol);
    EXPECT_NEAR(nail->color.a, c.nailAlpha, kTol);
    EXPECT_NEAR(nail->color.g, 1, kTol);  // the key replaces the setup tint
    EXPECT_EQ(nail->attachmentName, c.attachment);
  }
}

TEST_F(SkeletonPoseTest, RotationIsAddedToTheSetupRotationAndMovesChildren) {
  applyAt("Idle", 0.25f);
  EXPECT_NEAR(finger->rotation, 100, kTol);
  EXPECT_NEAR(finger->worldRotation, 100, kTol);
  EXPECT_NEAR(palm->worldY, 12, kTol);
  // There is no reset in between, yet the result is 90 + 20 = 110 and not 120: the key's angle is
  // added to the setup rotation, not to the current one.
  applyAt("Idle", 0.5f);
  EXPECT_NEAR(finger->worldRotation, 110, kTol);
  EXPECT_NEAR(finger->worldY, 54, kTol);
}

TEST_F(SkeletonPoseTest, UnkeyedValuesStayAsSetAndSetupResetsThem) {
  Slot* palmSlot = pose->findSlot("palm");
  palmSlot->color.a = 0;
  applyAt("Tap", 0.5f);  // keys the nail's colour, not the palm's
  EXPECT_FLOAT_EQ(palmSlot->color.a, 0);
  EXPECT_NEAR(palm->x, 10, kTol);

  pose->setBonesToSetupPose();
  EXPECT_FLOAT_EQ(palm->x, 0);
  EXPECT_FLOAT_EQ(palm->scaleX, 1);
  EXPECT_FLOAT_EQ(palmSlot->color.a, 0);  // slots untouched
  pose->setSlotsToSetupPose();
  EXPECT_FLOAT_EQ(palmSlot->color.a, 1);
  EXPECT_EQ(nail->attachmentName, "nail");
  EXPECT_FLOAT_EQ(nail->color.a, 1);
  EXPECT_FLOAT_EQ(nail->color.g, 128 / 255.0f);
}

TEST_F(SkeletonPoseTest, QuadsFollowBonesRegionTrimAndAttachmentOffsets) {
  Vec2 q[4];
  // Palm: 20 x 32 centred 16 above the bone; the region covers 16 of the 20 (trimmed 1 of 10
  // texels on the left, 1 on the right).
  ASSERT_TRUE(pose->computeQuad(*pose->findSlot("palm"), q));
  // Corners run bottom left, bottom right, top left, top right. One texel is 20 / 10 = 2 units, so
  // the left edge is -10 + 2 = -8; vertically the centre is 10 + 16 = 26, plus and minus 16.
  const Vec2 palmQuad[4] = {{-8, 10}, {8, 10}, {-8, 42}, {8, 42}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(q[i].x, palmQuad[i].x, kTol) << i;
    EXPECT_NEAR(q[i].y, palmQuad[i].y, kTol) << i;
  }
  // Nail: 10 x 10 starting at the finger's root; the finger points up, so the nail's bottom
  // edge lies on the right.
  ASSERT_TRUE(pose->computeQuad(*nail, q));
  // In bone space the nail spans x 0 to 10 and y -5 to 5. A 90 degree turn maps (x, y) to (-y, x),
  // so the bottom left (0, -5) lands at (5, 0), then at (5, 50) from the finger's origin.
  const Vec2 nailQuad[4] = {{5, 50}, {5, 60}, {-5, 50}, {-5, 60}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(q[i].x, nailQuad[i].x, kTol) << i;
    EXPECT_NEAR(q[i].y, nailQuad[i].y, kTol) << i;
  }
  nail->attachmentName = "";
  EXPECT_FALSE(pose->computeQuad(*nail, q));
  nail->attachmentName = "no such";
  EXPECT_FALSE(pose->computeQuad(*nail, q));
}

}  // namespace
}  // namespace engine
