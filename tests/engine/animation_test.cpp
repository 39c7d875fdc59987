/*
 * Checks frame animations: how an Animation works out its duration, and which picture a sprite
 * shows while Animate plays it. The fixture makes three frames of one pixel, each in its own
 * colour and file, and puts a white sprite into a running scene. Tests run an Animate on a sprite,
 * let the world pass 1/60 s frames and ask which frame is displayed just before and just after
 * each change. The rest covers reversing, copying, targets that are not sprites, and the cache
 * that keeps animations by name.
 */
#include "engine/animation.h"

#include <gtest/gtest.h>

#include "engine/actions_interval.h"
#include "engine/scene.h"
#include "engine/texture.h"
#include "sprite_test_util.h"

namespace engine {
namespace {

using namespace spritetest;

class AnimationTest : public SpriteWorldTest {
 protected:
  void SetUp() override {
    SpriteWorldTest::SetUp();
    const Color4B colours[] = {kRed, kGreen, kBlue};
    for (int i = 0; i < 3; ++i) {
      std::string file = writePng("f" + std::to_string(i) + ".png", 1, 1, {colours[i]});
      // Each frame has its own file, so no two of them can be mistaken for each other when the
      // sprite is asked which one it shows.
      frames[i] = SpriteFrame::create(file, Rect(0, 0, 1, 1));
      // Tests drain the release pool while they still use the frames, so the fixture keeps a
      // reference to each until TearDown.
      frames[i]->retain();
    }
    scene = Scene::create();
    world.director()->runWithScene(scene);
    world.frames(1);
    // White and 2 by 2, so it matches none of the frames in either picture or size.
    sprite = Sprite::create(writePng("old.png", 2, 2, std::vector<Color4B>(4, kWhite)));
    scene->addChild(sprite);
  }
  void TearDown() override {
    // Gives back the references from SetUp before the base class cleans up.
    for (SpriteFrame* f : frames) f->release();
    SpriteWorldTest::TearDown();
  }

  // Which of `frames` the sprite shows; -1 for none of them.
  int shown() const {
    for (int i = 0; i < 3; ++i)
      if (sprite->isFrameDisplayed(frames[i])) return i;
    return -1;
  }

  SpriteFrame* frames[3] = {};
  Scene* scene = nullptr;
  Sprite* sprite = nullptr;
};

TEST_F(AnimationTest, DurationIsFramesTimesDelayTimesLoops) {
  Animation* empty = Animation::create();
  EXPECT_EQ(empty->getDuration(), 0);
  EXPECT_FALSE(empty->getRestoreOriginalFrame());
  EXPECT_EQ(empty->getLoops(), 1u);

  Animation* a = Animation::createWithSpriteFrames({frames[0], frames[1], frames[2]}, 0.25f, 2);
  // 3 frames * 0.25 s * 2 loops = 1.5 s. The duration follows later changes too: one loop gives
  // 0.75 s, and four frames at 0.1 s give 0.4 s.
  EXPECT_FLOAT_EQ(a->getDuration(), 1.5f);
  a->setLoops(1);
  EXPECT_FLOAT_EQ(a->getDuration(), 0.75f);
  a->setDelayPerUnit(0.1f);
  EXPECT_FLOAT_EQ(a->getDelayPerUnit(), 0.1f);
  a->addSpriteFrame(frames[0]);
  EXPECT_FLOAT_EQ(a->getDuration(), 0.4f);
  EXPECT_FLOAT_EQ(Animate::create(a)->getDuration(), 0.4f);
}

TEST_F(AnimationTest, FramesAreRetained) {
  // Only the difference counts, because the fixture already holds a reference.
  unsigned before = frames[1]->getReferenceCount();
  Animation* a = Animation::create();
  a->retain();
  a->addSpriteFrame(frames[1]);
  EXPECT_EQ(frames[1]->getReferenceCount(), before + 1);
  a->release();
  // The animation had two references, the test's own and the pool's. Both must go before it dies
  // and lets go of its frame.
  releasepool::drain();
  EXPECT_EQ(frames[1]->getReferenceCount(), before);
}

TEST_F(AnimationTest, OnePictureAfterADelayStaysShown) {
  // As the game changes a picture: a one-frame animation at 0.1 s, run after a delay.
  std::string next = writePng("next.png", 3, 1, std::vector<Color4B>(3, kBlue));
  Animation* animation = Animation::create();
  animation->addSpriteFrameWithFile(next);
  animation->setDelayPerUnit(0.1f);
  // The cache hands out one texture for one file, so the pointer can stand for the picture in the
  // checks below.
  Texture2D* nextTexture = TextureCache::getInstance()->addImage(next);
  sprite->runAction(Sequence::create(DelayTime::create(0.5f), Animate::create(animation)));

  // The delay ends in frame 30. In that same frame the Animate starts and shows its picture, so
  // there is no frame in between with the old one.
  world.frames(29);
  EXPECT_NE(sprite->getTexture(), nextTexture);
  EXPECT_EQ(sprite->getContentSize(), Size(2, 2));
  world.frames(1);
  EXPECT_EQ(sprite->getTexture(), nextTexture);
  // The sprite takes on the size of the new picture as well, 3 by 1 instead of 2 by 2.
  EXPECT_EQ(sprite->getContentSize(), Size(3, 1));
  EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 3, 1));

  // The animation's 0.1 s end just before and just after: the picture stays.
  world.frames(5);
  // 35 frames have run, and the whole sequence of 0.5 + 0.1 s needs 36.
  EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u);
  world.frames(1);
  EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(sprite->getTexture(), nextTexture);
  world.frames(10);
  EXPECT_EQ(sprite->getTexture(), nextTexture);
}

TEST_F(AnimationTest, RestoresTheOriginalFrameOnlyWhenAsked) {
  for (bool restore : {false, true}) {
    SCOPED_TRACE(restore ? "restore" : "keep");
    // A fresh sprite for each round, so the second does not start with the picture left by the
    // first.
    Sprite* s = Sprite::create(fourColours());
    scene->addChild(s);
    Texture2D* original = s->getTexture();
    Animation* a = Animation::createWithSpriteFrames({frames[2]}, 0.1f);
    a->setRestoreOriginalFrame(restore);
    s->runAction(Animate::create(a));
    // 0.1 s is 6 frames: after 5 the animation's picture is shown, and the 6th ends the action and
    // decides whether the old one comes back.
    world.frames(5);
    EXPECT_TRUE(s->isFrameDisplayed(frames[2]));
    world.frames(1);
    EXPECT_EQ(s->getNumberOfRunningActions(), 0u);
    if (restore) {
      EXPECT_EQ(s->getTexture(), original);
      EXPECT_EQ(s->getTextureRect(), Rect(0, 0, 2, 2));
    } else {
      EXPECT_TRUE(s->isFrameDisplayed(frames[2]));
    }
  }
}

TEST_F(AnimationTest, DiscardedAnimateDoesNotRestore) {
  Animation* a = Animation::createWithSpriteFrames({frames[0], frames[1]}, 0.1f);
  a->setRestoreOriginalFrame(true);
  sprite->runAction(Animate::create(a));
  world.frames(1);
  EXPECT_EQ(shown(), 0);
  // Stopping from outside drops the action without its stop, and restoring belongs to that stop,
  // so the picture stays although restoring was asked for.
  sprite->stopAllActions();
  EXPECT_EQ(shown(), 0);
}

struct FrameAt {
  int framesRun;  // 1/60 s frames since the action started
  int expected;
};

TEST_F(AnimationTest, FrameIAppearsWhenProgressReachesIOverN) {
  sprite->runAction(
      Animate::create(Animation::createWithSpriteFrames({frames[0], frames[1], frames[2]}, 0.1f)));
  // Three frames share 0.3 s, so the picture changes after 6 and 12 frames. The action ends after
  // 18, and 30 shows that the last picture stays.
  const FrameAt table[] = {{1, 0}, {5, 0}, {6, 1}, {11, 1}, {12, 2}, {18, 2}, {30, 2}};
  int run = 0;
  for (const FrameAt& at : table) {
    // The table counts from the start of the action, so only the frames not yet run are added.
    world.frames(at.framesRun - run);
    run = at.framesRun;
    EXPECT_EQ(shown(), at.expected) << "after " << run << " frames";
  }
}

TEST_F(AnimationTest, LoopsStartOverAtFrameZero) {
  sprite->runAction(Animate::create(Animation::createWithSpriteFrames({frames[0], frames[1]}, 0.1f, 2)));
  // One loop is 12 frames and both take 24. At 12 the first picture is back, but at 24 the end
  // must keep the last one instead of starting a third loop.
  const FrameAt table[] = {{5, 0}, {6, 1}, {11, 1}, {12, 0}, {17, 0}, {18, 1}, {24, 1}};
  int run = 0;
  for (const FrameAt& at : table) {
    world.frames(at.framesRun - run);
    run = at.framesRun;
    EXPECT_EQ(shown(), at.expected) << "after " << run << " frames";
  }
  EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(AnimationTest, DelayUnitsWeighFrames) {
  Animation* a = Animation::create(
      {AnimationFrame::create(frames[0], 2), AnimationFrame::create(frames[1], 1)}, 0.1f);
  // The duration counts units, not frames: (2 + 1) * 0.1 = 0.3 s. The first picture holds for 0.2
  // s, so it changes in frame 12.
  EXPECT_FLOAT_EQ(a->getDuration(), 0.3f);
  sprite->runAction(Animate::create(a));
  world.frames(11);
  EXPECT_EQ(shown(), 0);
  world.frames(1);
  EXPECT_EQ(shown(), 1);
}

TEST_F(AnimationTest, ReverseAndClone) {
  Animate* forward = Animate::create(Animation::createWithSpriteFrames({frames[0], frames[1], frames[2]}, 0.1f));
  Animate* backward = forward->reverse();
  ASSERT_NE(backward, nullptr);
  EXPECT_FLOAT_EQ(backward->getDuration(), forward->getDuration());
  sprite->runAction(backward);
  Sprite* other = Sprite::create(fourColours());
  scene->addChild(other);
  Animate* copy = forward->clone();
  ASSERT_NE(copy, nullptr);
  // The copy has an animation of its own, so changing one does not change the other.
  EXPECT_NE(copy->getAnimation(), forward->getAnimation());
  other->runAction(copy);

  // Both run side by side on two sprites: after one frame each shows its first picture, which is
  // the last of the set for the reversed one. After 13 frames, past 0.2 s, they have swapped ends.
  world.frames(1);
  EXPECT_EQ(shown(), 2);
  EXPECT_TRUE(other->isFrameDisplayed(frames[0]));
  world.frames(12);
  EXPECT_EQ(shown(), 0);
  EXPECT_TRUE(other->isFrameDisplayed(frames[2]));
}

TEST_F(AnimationTest, NonSpriteTargetIsLeftAlone) {
  Node* node = Node::create();
  scene->addChild(node);
  // A plain node has no picture to change, yet the action must run out its 6 frames and end like
  // any other.
  node->runAction(Animate::create(Animation::createWithSpriteFrames({frames[0]}, 0.1f)));
  world.frames(10);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(AnimationTest, CacheKeepsAnimationsByName) {
  Animation* a = Animation::createWithSpriteFrames({frames[0]}, 0.1f);
  AnimationCache::getInstance()->addAnimation(a, "walk");
  // The pool gives up its reference here, so the cache alone keeps the animation alive for the
  // lookup.
  releasepool::drain();
  EXPECT_EQ(AnimationCache::getInstance()->getAnimation("walk"), a);
  // That was the last reference, so a must not be used from here on. An unknown name gives null.
  AnimationCache::getInstance()->removeAnimation("walk");
  EXPECT_EQ(AnimationCache::getInstance()->getAnimation("walk"), nullptr);
}

}  // namespace
}  // namespace engine
