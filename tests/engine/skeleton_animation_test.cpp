/*
 * Checks the scene node that plays a skeleton: a test World supplies the frames, and the node
 * animates only while it is in the running scene. The tests look at bone positions, slot states
 * and listener calls after a given time; SkeletonDrawTest also draws the node off screen and reads
 * the pixels. Lifetimes are followed through reference and live-object counts, which are compared
 * after a further frame has emptied the release pool. Expected numbers come from the hand
 * skeleton, where Tap moves the palm from (0, 10) to (10, 30) in 0.5 s.
 */
#include "engine/skeleton_animation.h"

#include <gtest/gtest.h>

#include "engine/director.h"
#include "engine/image.h"
#include "engine/renderer.h"
#include "engine/scene.h"
#include "engine/texture_cache.h"
#include "gl_test_util.h"
#include "skeleton_test_util.h"
#include "support/world.h"

namespace engine {
namespace {

using gltest::near;
using gltest::pixelAt;
using skeletontest::kFixtureDir;
using skeletontest::kHandAtlas;
using skeletontest::kHandJson;
using skeletontest::LogRecorder;

constexpr float kTol = 1e-3f;

class SkeletonAnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    world.frames(1);
  }
  // Keeps textures from carrying over into the next test. `world` still exists at this point,
  // since members are destroyed after TearDown().
  void TearDown() override { TextureCache::destroyInstance(); }

  // The scene holds the returned node; the pointer is good only until the node is removed from its
  // parent.
  SkeletonAnimation* addHand(Vec2 position = Vec2::ZERO) {
    SkeletonAnimation* hand = SkeletonAnimation::createWithJsonFile(kHandJson, kHandAtlas);
    hand->setPosition(position);
    scene->addChild(hand);
    return hand;
  }

  testsupport::World world;
  Scene* scene = nullptr;
};

TEST_F(SkeletonAnimationTest, AnimatesOnlyWhileRunningAndPlacesBonesFromKeys) {
  SkeletonAnimation* hand = SkeletonAnimation::createWithJsonFile(kHandJson, kHandAtlas);
  // The node is not in the scene yet, so without this reference the release pool would let go of
  // it during the first advance().
  RefPtr<SkeletonAnimation> keep(hand);
  EXPECT_TRUE(hand->isOwningData());
  ASSERT_NE(hand->setAnimation(0, "Tap", false), nullptr);
  Bone* palm = hand->findBone("palm");
  ASSERT_NE(palm, nullptr);
  world.advance(0.25f);
  EXPECT_NEAR(palm->worldX, 0, kTol);  // not in the scene: no updates

  scene->addChild(hand);
  world.advance(0.25f);
  // The quarter second spent outside the scene does not count. Half of Tap's 0.5 s has now played,
  // so the palm is halfway: x from 0 to 10 gives 5, y from 10 to 30 gives 20.
  EXPECT_NEAR(palm->worldX, 5, kTol);
  EXPECT_NEAR(palm->worldY, 20, kTol);
  world.advance(0.3f);  // past the last key
  EXPECT_NEAR(palm->worldX, 10, kTol);
  EXPECT_NEAR(palm->worldY, 30, kTol);
  EXPECT_NEAR(hand->findBone("finger")->worldX, 10, kTol);  // palm scale x 2 moves no y
  // The finger sits 40 above the palm: 30 + 40 = 70.
  EXPECT_NEAR(hand->findBone("finger")->worldY, 70, kTol);
  EXPECT_TRUE(hand->getCurrent(0)->isComplete());
}

TEST_F(SkeletonAnimationTest, QueuedAnimationTakesOverWhenTheFirstEnds) {
  SkeletonAnimation* hand = addHand();
  hand->setAnimation(1, "Tap", false);
  TrackEntry* idle = hand->addAnimation(1, "Idle", true);
  ASSERT_NE(idle, nullptr);
  world.advance(0.49f);
  EXPECT_EQ(hand->getCurrent(1)->animationName, "Tap");
  world.advance(0.02f);
  EXPECT_EQ(hand->getCurrent(1), idle);
  EXPECT_EQ(hand->getCurrent(0), nullptr);
}

TEST_F(SkeletonAnimationTest, CompleteListenerCountsLoopsAndTimeScaleStretchesThem) {
  SkeletonAnimation* hand = addHand();
  int completes = 0;
  hand->setCompleteListener([&](TrackEntry*) { ++completes; });
  // At half speed the 1 s loop takes 2 s, so 1.99 s is just short of the first completion.
  hand->setTimeScale(0.5f);
  EXPECT_FLOAT_EQ(hand->getTimeScale(), 0.5f);
  hand->setAnimation(0, "Idle", true);
  world.advance(1.99f);
  EXPECT_EQ(completes, 0);
  world.advance(0.02f);
  EXPECT_EQ(completes, 1);
  hand->setTimeScale(1);
  // The loop stood at about 1.005 s when the speed went back to 1. Adding 1.98 gives 2.985, past
  // the second end only; the last 0.02 crosses 3.
  world.advance(1.98f);
  EXPECT_EQ(completes, 2);
  world.advance(0.02f);
  EXPECT_EQ(completes, 3);
}

TEST_F(SkeletonAnimationTest, ClearingKeepsThePoseAndSetupPoseRestoresIt) {
  SkeletonAnimation* hand = addHand();
  std::vector<std::string> ended;
  hand->setEndListener([&](TrackEntry* e) { ended.push_back(e->animationName); });
  hand->setAnimation(0, "Idle", true);
  hand->setAnimation(1, "Tap", false);
  world.advance(0.3f);
  Bone* palm = hand->findBone("palm");
  Slot* nail = hand->findSlot("nail");
  EXPECT_GT(palm->worldX, 5);
  EXPECT_EQ(nail->attachmentName, "nail_painted");

  hand->clearTrack(1);
  EXPECT_EQ(hand->getCurrent(1), nullptr);
  EXPECT_NE(hand->getCurrent(0), nullptr);
  hand->clearTracks();
  EXPECT_EQ(hand->getCurrent(0), nullptr);
  // The order follows the calls: track 1 was cleared alone, then the rest.
  EXPECT_EQ(ended, (std::vector<std::string>{"Tap", "Idle"}));
  world.advance(0.1f);
  EXPECT_GT(palm->worldX, 5);  // nothing plays, nothing moves back by itself

  // Bones and slots are reset separately: the palm and finger return at once, without a frame,
  // while the nail keeps its painted attachment until the slots are reset too.
  hand->setBonesToSetupPose();
  EXPECT_NEAR(palm->worldX, 0, kTol);
  EXPECT_NEAR(palm->worldY, 10, kTol);
  EXPECT_NEAR(hand->findBone("finger")->rotation, 90, kTol);
  EXPECT_EQ(nail->attachmentName, "nail_painted");
  hand->setSlotsToSetupPose();
  EXPECT_EQ(nail->attachmentName, "nail");
  EXPECT_FLOAT_EQ(nail->color.a, 1);
  EXPECT_FLOAT_EQ(nail->color.r, 1);
  // The nail's setup colour is a tint, not white, so a reset to plain white would fail here.
  EXPECT_FLOAT_EQ(nail->color.g, 128 / 255.0f);

  hand->setAnimation(0, "Tap", false);
  world.advance(0.4f);
  // Resets bones and slots in one call. No frame runs before the checks, because Tap is still
  // playing and would pose the skeleton again.
  hand->setToSetupPose();
  EXPECT_NEAR(palm->worldX, 0, kTol);
  EXPECT_EQ(nail->attachmentName, "nail");
}

TEST_F(SkeletonAnimationTest, MissingFilesGiveAWorkingEmptySkeleton) {
  LogRecorder log;
  SkeletonAnimation* hand =
      SkeletonAnimation::createWithJsonFile(kFixtureDir + "none.json", kFixtureDir + "none.atlas");
  ASSERT_NE(hand, nullptr);
  // Two files are absent, but the node is to report that in a single warning.
  EXPECT_EQ(log.warnings.size(), 1u);
  EXPECT_TRUE(hand->getSkeletonData()->isEmpty());
  hand->setPosition(100, 200);
  scene->addChild(hand);
  EXPECT_EQ(hand->setAnimation(0, "Idle", true), nullptr);
  EXPECT_EQ(hand->addAnimation(1, "Tap", false), nullptr);
  EXPECT_EQ(hand->getCurrent(0), nullptr);
  EXPECT_EQ(hand->findBone("palm"), nullptr);
  EXPECT_EQ(hand->findSlot("nail"), nullptr);
  hand->clearTracks();
  hand->setToSetupPose();
  world.advance(0.5f);
  // With nothing to draw, the box shrinks to zero size at the node's own position.
  EXPECT_EQ(hand->getBoundingBox(), Rect(100, 200, 0, 0));

  // Null data must also give a usable node, backed by an empty skeleton instead of a null pointer.
  SkeletonAnimation* bare = SkeletonAnimation::createWithData(nullptr);
  ASSERT_NE(bare, nullptr);
  EXPECT_TRUE(bare->getSkeletonData()->isEmpty());
}

TEST_F(SkeletonAnimationTest, SharedDataOutlivesEveryNodeThatUsesIt) {
  // Taken before the data is created, so the count has to return to it once the block has released
  // both nodes and the data.
  std::size_t baseline = Ref::liveCount();
  {
    RefPtr<SkeletonData> data(SkeletonData::createFromFiles(kHandJson, kHandAtlas));
    SkeletonAnimation* first = SkeletonAnimation::createWithData(data.get());
    SkeletonAnimation* second = SkeletonAnimation::createWithData(data.get(), false);
    EXPECT_FALSE(first->isOwningData());
    scene->addChild(first);
    scene->addChild(second);
    world.frames(1);  // the release pool lets go of the new objects
    const unsigned sharedByTwo = data->getReferenceCount();
    EXPECT_GT(sharedByTwo, 1u);

    first->setAnimation(0, "Tap", false);
    second->setAnimation(0, "Tap", false);
    world.advance(0.2f);
    first->removeFromParent();
    world.frames(1);
    // The first node has given back its share while the test and the second node still hold
    // theirs.
    EXPECT_LT(data->getReferenceCount(), sharedByTwo);
    EXPECT_GT(data->getReferenceCount(), 1u);
    EXPECT_FALSE(data->isEmpty());
    world.advance(0.3f);
    // 0.2 s and 0.3 s, plus the frame in between, bring Tap to its end, where the palm's x is 10.
    EXPECT_NEAR(second->findBone("palm")->worldX, 10, kTol);  // animates from the shared data
    second->removeFromParent();
    world.frames(1);
    // What remains is the test's own reference, which goes at the end of the block.
    EXPECT_EQ(data->getReferenceCount(), 1u);
    EXPECT_EQ(data->getAnimations().size(), 2u);
  }
  EXPECT_EQ(Ref::liveCount(), baseline);

  // Owned data dies with its node.
  scene->addChild(SkeletonAnimation::createWithJsonFile(kHandJson, kHandAtlas), 0, "hand");
  world.frames(1);
  EXPECT_GT(Ref::liveCount(), baseline);
  scene->removeChildByName("hand");
  world.frames(1);
  EXPECT_EQ(Ref::liveCount(), baseline);
}

TEST_F(SkeletonAnimationTest, AListenerMayRemoveItsOwnNode) {
  SkeletonAnimation* hand = addHand();
  // Measured with the node alive, so a lower count at the end shows that the node has really been
  // freed.
  std::size_t baseline = Ref::liveCount();
  int ends = 0;
  hand->setEndListener([&](TrackEntry*) { ++ends; });
  // A plain pointer is captured on purpose of lifetime: a counted reference inside the node's own
  // listener would keep the node alive in a cycle.
  hand->setCompleteListener([hand](TrackEntry*) { hand->removeFromParent(); });
  hand->setAnimation(0, "Tap", false);
  hand->addAnimation(0, "Idle", true);
  world.advance(0.6f);
  EXPECT_EQ(scene->getChildrenCount(), 0u);
  EXPECT_EQ(ends, 1);  // Tap ended when Idle took over; the dying node reports nothing more
  EXPECT_LT(Ref::liveCount(), baseline);

  // The same from a call made outside the frame.
  SkeletonAnimation* other = addHand();
  // After this frame the release pool has let go and the scene alone holds the node, so the
  // removal inside the listener gives up the last outside reference while setAnimation() is still
  // running.
  world.frames(1);
  bool removed = false;
  other->setStartListener([other, &removed](TrackEntry*) {
    other->removeFromParent();
    removed = true;
  });
  other->setAnimation(0, "Idle", true);
  // Checked through a local flag, as `other` may no longer be used once its listener has removed
  // it.
  EXPECT_TRUE(removed);
  EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(SkeletonAnimationTest, SlotAlphaHidesAndShowsAndAnimationsLeaveItAlone) {
  SkeletonAnimation* hand = addHand();
  Slot* palm = hand->findSlot("palm");
  ASSERT_NE(palm, nullptr);
  // The palm and nail regions together: x from -8 to 8, y from 10 to 60.
  EXPECT_EQ(hand->getBoundingBox(), Rect(-8, 10, 16, 50));

  // A slot with zero alpha drops out of the box, leaving the nail's 10 x 10 square from (-5, 50).
  palm->color.a = 0;  // hidden: only the nail counts
  Rect box = hand->getBoundingBox();
  EXPECT_NEAR(box.getMinX(), -5, kTol);
  EXPECT_NEAR(box.getMinY(), 50, kTol);
  EXPECT_NEAR(box.size.width, 10, kTol);
  EXPECT_NEAR(box.size.height, 10, kTol);

  hand->setAnimation(0, "Idle", true);  // keys no colour
  world.advance(0.5f);
  EXPECT_FLOAT_EQ(hand->findSlot("palm")->color.a, 0);
  palm->color.a = 1;
  // A full second has passed, so the box can be compared with the setup values again.
  world.advance(0.5f);  // Idle is back at its start pose
  EXPECT_FLOAT_EQ(palm->color.a, 1);
  box = hand->getBoundingBox();
  EXPECT_NEAR(box.getMinY(), 10, kTol);
  EXPECT_NEAR(box.getMaxY(), 60, kTol);
}

TEST_F(SkeletonAnimationTest, BoundingBoxIsInTheParentsSpace) {
  struct Case {
    Vec2 position;
    float scale;
    Rect expected;
  };
  // Scale applies to the local box before the position is added. In the last case x is 100 + 2 x
  // -8 = 84, y is 200 + 2 x 10 = 220, and the size doubles to 32 x 100.
  const Case cases[] = {{{0, 0}, 1, {-8, 10, 16, 50}},
                        {{100, 200}, 1, {92, 210, 16, 50}},
                        {{100, 200}, 2, {84, 220, 32, 100}}};
  SkeletonAnimation* hand = addHand();
  for (const Case& c : cases) {
    hand->setPosition(c.position);
    hand->setScale(c.scale);
    Rect box = hand->getBoundingBox();
    EXPECT_NEAR(box.origin.x, c.expected.origin.x, kTol);
    EXPECT_NEAR(box.origin.y, c.expected.origin.y, kTol);
    EXPECT_NEAR(box.size.width, c.expected.size.width, kTol);
    EXPECT_NEAR(box.size.height, c.expected.size.height, kTol);
  }
}

class SkeletonDrawTest : public SkeletonAnimationTest {
 protected:
  // The hand drawn at (32, 0) into a fresh 64 x 64 target, read back upright.
  Image* drawHand(SkeletonAnimation* hand) {
    RenderTarget* target = RenderTarget::create(64, 64);
    // The target must be pushed while visit() records the quads; the drawing itself happens in
    // render(), after the pop. Reading the pixels therefore has to come last.
    renderer.pushRenderTarget(target);
    hand->visit(&renderer, AffineTransform::IDENTITY);
    renderer.popRenderTarget();
    renderer.render();
    return target->readPixels();
  }
  // Target pixels are y up; image rows run from the top.
  static Color4B at(Image* image, int x, int y) { return pixelAt(image, x, 63 - y); }

  // Separate from the one that draws the scene, so getQuadCount() covers only the hand. The count
  // is per render and does not add up over several drawHand() calls.
  Renderer renderer;
};

TEST_F(SkeletonDrawTest, DrawsEachSlotsRegionTintedAndUpright) {
  SkeletonAnimation* hand = addHand({32, 0});
  // At x = 32 the skeleton's middle falls on the middle of the target: the palm covers columns 24
  // to 40, and the nail covers 27 to 37 in rows 50 to 60.
  Image* image = drawHand(hand);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(renderer.getQuadCount(), 2);
  EXPECT_TRUE(near(at(image, 32, 38), {255, 0, 0, 255}));  // the picture's top half
  EXPECT_TRUE(near(at(image, 32, 14), {128, 0, 0, 255}));  // its bottom half
  EXPECT_TRUE(near(at(image, 22, 30), {0, 0, 0, 0}));      // trimmed away
  EXPECT_TRUE(near(at(image, 32, 55), {0, 128, 0, 255}));  // green nail, tint ff8080
  EXPECT_TRUE(near(at(image, 32, 62), {0, 0, 0, 0}));

  // The rotated region: its left half (blue) lies towards the finger's root.
  hand->findSlot("nail")->attachmentName = "nail_painted";
  // The nail's tint still applies to the new region: it halves green and blue and leaves red
  // alone, so full blue comes out as 128.
  image = drawHand(hand);
  EXPECT_TRUE(near(at(image, 32, 53), {0, 0, 128, 255}));
  EXPECT_TRUE(near(at(image, 32, 57), {255, 128, 0, 255}));
}

TEST_F(SkeletonDrawTest, SlotAlphaAndNodeOpacityPremultiply) {
  SkeletonAnimation* hand = addHand({32, 0});
  hand->setOpacity(128);
  hand->findSlot("nail")->color.a = 0;
  Image* image = drawHand(hand);
  // The hidden nail must not produce a quad at all, rather than a transparent one.
  EXPECT_EQ(renderer.getQuadCount(), 1);
  // The node's opacity scales the colour as well as the alpha: 255 x 128 / 255 = 128 for both. The
  // tolerance of 2 allows for rounding.
  EXPECT_TRUE(near(at(image, 32, 38), {128, 0, 0, 128}, 2));
  EXPECT_TRUE(near(at(image, 32, 55), {0, 0, 0, 0}));

  SkeletonAnimation* empty = SkeletonAnimation::createWithData(nullptr);
  drawHand(empty);
  EXPECT_EQ(renderer.getQuadCount(), 0);
}

}  // namespace
}  // namespace engine
