/*
 * Checks that a TlkSkeletonSprite follows a bone of its skeleton and lets go in time. The fixture
 * loads a skeleton onto the layer and creates the sprite, which makes itself a child of that
 * skeleton. A typical test attaches a bone, runs frames and compares the sprite's transform with
 * the bone's values plus the offsets, because following happens during a frame and not in the
 * setters. The later tests deal with lifetime: the sprite may outlive the skeleton or move to
 * another parent, and must then stop using the bone.
 */
#include "toolkit/TlkSkeletonSprite.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/skeleton_animation.h"
#include "engine/texture_cache.h"
#include "skeleton_fixture.h"
#include "toolkit_scene.h"

namespace {

using namespace engine;

// Bone "arm" of the fixture: world position (30, 40), local rotation 25, scale 2 x 3.
class TlkSkeletonSpriteTest : public toolkitsupport::ToolkitScene {
 protected:
  TlkSkeletonSpriteTest() {
    // Set before the sprite is created, because the sprite takes its 12 x 8 content size from this
    // texture.
    TextureCache::getInstance()->setPlaceholderSize("ring.png", 12, 8);
    skeleton = toolkitsupport::loadSkeleton("tap_character.json");
    skeleton->setPosition(300, 300);
    layer->addChild(skeleton);
    sprite = TlkSkeletonSprite::create("ring.png", skeleton);
  }

  // Puts the sprite somewhere of its own to see whether following moves it.
  void placeByHand() {
    // These values differ from the bone's position, scales and rotation, so any following shows up
    // in expectByHand().
    sprite->setPosition(7, 8);
    sprite->setScale(1.5f);
    sprite->setRotation(10);
  }
  void expectByHand() {
    EXPECT_EQ(sprite->getPosition(), Vec2(7, 8));
    EXPECT_FLOAT_EQ(sprite->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(sprite->getScaleY(), 1.5f);
    EXPECT_FLOAT_EQ(sprite->getRotation(), 10);
  }

  // Neither pointer owns anything: the layer holds the skeleton and the skeleton holds the sprite.
  SkeletonAnimation* skeleton = nullptr;
  TlkSkeletonSprite* sprite = nullptr;
};

TEST_F(TlkSkeletonSpriteTest, IsAChildOfTheSkeleton) {
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->getParent(), skeleton);
  EXPECT_EQ(sprite->getSkeletonNode(), skeleton);
  EXPECT_EQ(sprite->getContentSize(), Size(12, 8));

  TlkSkeletonSprite* part = TlkSkeletonSprite::create("ring.png", Rect(0, 0, 4, 4), skeleton);
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->getParent(), skeleton);
  EXPECT_EQ(part->getContentSize(), Size(4, 4));

  // Without a skeleton there is no parent and nowhere to look a bone up, so attaching leaves the
  // bone null.
  TlkSkeletonSprite* empty = TlkSkeletonSprite::create();
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->getParent(), nullptr);
  empty->AttachBone("arm");
  EXPECT_EQ(empty->GetBone(), nullptr);
}

TEST_F(TlkSkeletonSpriteTest, FollowsTheBoneWithSwappedScales) {
  placeByHand();
  world.frames(1);
  expectByHand();  // nothing attached yet

  // Expected position is the bone's plus the offset: 30 + 5 = 35 and 40 + 6 = 46. The rotation is
  // 40 - 25 = 15.
  sprite->AttachBone("arm", 5, 6, 0.5f, 0.25f, 40);
  // The bone is looked up inside AttachBone(), before any frame has run.
  ASSERT_NE(sprite->GetBone(), nullptr);
  world.frames(1);
  EXPECT_NEAR(sprite->getPositionX(), 35, 1e-4);
  EXPECT_NEAR(sprite->getPositionY(), 46, 1e-4);
  EXPECT_FLOAT_EQ(sprite->getScaleX(), 3.25f);  // bone y scale + offset y
  EXPECT_FLOAT_EQ(sprite->getScaleY(), 2.5f);   // bone x scale + offset x
  EXPECT_FLOAT_EQ(sprite->getRotation(), 15);   // offset minus bone rotation

  // Every frame: the bone moves, the sprite goes with it.
  skeleton->findBone("arm")->x = 100;
  // Setting x changes only the bone's local pose; the world position that the sprite follows is
  // refreshed by this call. The sprite then lands at 100 + 5 = 105.
  skeleton->updateWorldTransform();
  world.frames(1);
  EXPECT_NEAR(sprite->getPositionX(), 105, 1e-4);
}

TEST_F(TlkSkeletonSpriteTest, FollowSwitchesKeepWhatIsOff) {
  sprite->AttachBone("arm", 5, 6);
  sprite->CanUpdatePosition(false);
  sprite->CanUpdateRotation(false);
  placeByHand();
  world.frames(1);
  EXPECT_EQ(sprite->getPosition(), Vec2(7, 8));
  EXPECT_FLOAT_EQ(sprite->getRotation(), 10);
  // Scaling is still on, so the hand-set 1.5 is overwritten by the bone's y scale of 3.
  EXPECT_FLOAT_EQ(sprite->getScaleX(), 3);
  EXPECT_FALSE(sprite->GetAttachedPosition());
  EXPECT_TRUE(sprite->GetAttachedScaling());

  sprite->CanUpdateScaling(false);
  sprite->CanUpdatePosition(true);
  // Scaling is off by now, so this value has to survive the frame, while the position is followed
  // again.
  sprite->setScale(1.5f);
  world.frames(1);
  EXPECT_FLOAT_EQ(sprite->getScaleX(), 1.5f);
  EXPECT_NEAR(sprite->getPositionX(), 35, 1e-4);
}

TEST_F(TlkSkeletonSpriteTest, UnknownBoneLeavesTheSpriteWhereItIs) {
  // The fixture has no bone called "tail". The lookup gives null, and the frames that follow must
  // leave the transform alone.
  sprite->AttachBone("tail", 5, 6);
  EXPECT_EQ(sprite->GetBone(), nullptr);
  placeByHand();
  world.frames(3);
  expectByHand();
}

TEST_F(TlkSkeletonSpriteTest, KeepsItsOwnCopyOfTheBoneName) {
  char name[8];
  std::strcpy(name, "arm");
  sprite->AttachBone(name);
  // Overwriting the caller's buffer would change the name to "xyz" if the sprite had kept only the
  // pointer.
  std::strcpy(name, "xyz");
  EXPECT_EQ(sprite->GetBoneName(), "arm");
  world.frames(1);
  EXPECT_NEAR(sprite->getPositionX(), 30, 1e-4);
}

// The sprite outlives its skeleton in someone else's hands: it must not read the freed bone
// (the sanitizer build catches a read).
TEST_F(TlkSkeletonSpriteTest, LinkIsDroppedWhenTheSpriteLeavesOrTheSkeletonGoes) {
  enum class Way { kMovedElsewhere, kSkeletonDies };
  for (Way way : {Way::kMovedElsewhere, Way::kSkeletonDies}) {
    SCOPED_TRACE(int(way));
    SkeletonAnimation* body = toolkitsupport::loadSkeleton("tap_character.json");
    layer->addChild(body);
    // This reference keeps the ring alive while it has no parent and after the skeleton has died.
    RefPtr<TlkSkeletonSprite> ring(TlkSkeletonSprite::create("ring.png", body));
    ring->AttachBone("arm", 5, 6);
    world.frames(1);
    EXPECT_NEAR(ring->getPositionX(), 35, 1e-4);

    if (way == Way::kMovedElsewhere) {
      // Passing false skips the cleanup of actions and scheduled callbacks, so the link has to be
      // dropped because the parent changed, not because of cleanup.
      ring->removeFromParentAndCleanup(false);
      layer->addChild(ring.get());
      world.frames(1);
      EXPECT_EQ(ring->getSkeletonNode(), nullptr);
      body->removeFromParent();
    } else {
      // Only the layer still holds the body, so removing it lets it die; the body pointer must not
      // be used after this.
      body->removeFromParent();  // the ring goes out with it, still its child
      world.frames(1);
      EXPECT_EQ(ring->getParent(), nullptr);
      layer->addChild(ring.get());
    }
    // Set by hand after the link should be gone: if the ring still followed the bone, the three
    // frames would overwrite these values.
    ring->setPosition(7, 8);
    ring->setScale(1.5f);
    world.frames(3);
    EXPECT_EQ(ring->getPosition(), Vec2(7, 8));
    EXPECT_FLOAT_EQ(ring->getScaleX(), 1.5f);
    EXPECT_EQ(ring->getSkeletonNode(), nullptr);
    EXPECT_EQ(ring->GetBone(), nullptr);
    ring->AttachBone("arm");  // nothing to look in any more
    EXPECT_EQ(ring->GetBone(), nullptr);
    ring->removeFromParent();
  }
}

// A weak link: the sprite does not keep its skeleton alive.
TEST_F(TlkSkeletonSpriteTest, DoesNotHoldItsSkeleton) {
  const unsigned before = skeleton->getReferenceCount();
  TlkSkeletonSprite::create("ring.png", skeleton)->AttachBone("arm");
  EXPECT_EQ(skeleton->getReferenceCount(), before);
  // Taken off and put back on the same living skeleton, it follows again.
  RefPtr<TlkSkeletonSprite> held(sprite);
  sprite->AttachBone("arm");
  // Unlike the move to the layer above, no frame passes before the sprite is back on the same
  // skeleton, and the bone is not attached again.
  sprite->removeFromParentAndCleanup(false);
  skeleton->addChild(sprite);
  world.frames(1);
  EXPECT_NEAR(sprite->getPositionX(), 30, 1e-4);
  EXPECT_EQ(sprite->getSkeletonNode(), skeleton);
}

TEST_F(TlkSkeletonSpriteTest, StoresItsSettings) {
  // The numbers differ between the offset settings, so a setter that wrote to the wrong field
  // would be noticed.
  sprite->SetTrack(2);
  sprite->SetOffsetPosition(1, 2);
  sprite->SetOffsetRotation(3);
  sprite->SetOffsetScaleX(4);
  sprite->SetOffsetScaleY(5);
  sprite->SetForcedVisibility(true);
  sprite->ExcludedAnimationInList("idle");
  EXPECT_EQ(sprite->GetTrack(), 2);
  EXPECT_FLOAT_EQ(sprite->GetOffsetX(), 1);
  EXPECT_FLOAT_EQ(sprite->GetOffsetY(), 2);
  EXPECT_FLOAT_EQ(sprite->GetOffsetRotation(), 3);
  EXPECT_FLOAT_EQ(sprite->GetOffsetScaleX(), 4);
  EXPECT_FLOAT_EQ(sprite->GetOffsetScaleY(), 5);
  EXPECT_TRUE(sprite->GetForcedVisibility());
  EXPECT_EQ(sprite->GetExcludedAnimations(), std::vector<std::string>{"idle"});
  EXPECT_TRUE(sprite->GetAttachedRotation());
}

}  // namespace
