/*
 * Runs the toolkit's custom actions on a sprite and steps the engine frame by frame to pin down
 * when each takes effect. Most checks sit on both sides of a boundary: one frame before a step is
 * due nothing has changed, and on the due frame it has. Sounds are followed through the audio
 * engine by effect id, where kStopped means cut off and kEnded means played to its end. The
 * skeleton tests add a second fixture whose skeleton loops Idle, and they drive it from actions
 * running on the sprite.
 */
#include "toolkit/CustomActions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/skeleton_animation.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "toolkit_scene.h"

using namespace engine;
using State = EffectInfo::State;

namespace {

// The tests need this skeleton to have animations named Idle and Tap and at least one slot.
const std::string kSkeletonJson = std::string(HC_TEST_FIXTURES) + "/skeleton/hand.json";
const std::string kSkeletonAtlas = std::string(HC_TEST_FIXTURES) + "/skeleton/hand.atlas";

// Adds a sprite showing a.png to the scene's layer; actions run on it, and the image tests look
// for that picture being replaced.
class CustomActionsTest : public toolkitsupport::ToolkitScene {
 protected:
  CustomActionsTest() {
    node = Sprite::create("a.png");
    layer->addChild(node);
  }
  // Frames of 1/60 s; 30 is half a second.
  void frames(int n) { world.frames(n); }
  Sprite* node = nullptr;
};

// ---- TlkSoundAction ----

TEST_F(CustomActionsTest, SoundIsCutWhenItsStepEnds) {
  // The clip is longer than the 2 s step, so it can only fall silent in time by being cut.
  audio()->setClipLength("voice.mp3", 5.0);
  node->runAction(
      Sequence::create(DelayTime::create(0.5f), TlkSoundAction::create("voice.mp3", 2.0f, 0)));
  // The 0.5 s delay is 30 frames: after 29 no effect exists yet, and frame 30 must start it.
  frames(29);
  EXPECT_TRUE(audio()->allEffects().empty());
  frames(1);
  ASSERT_EQ(effectFiles(), std::vector<std::string>{"voice.mp3"});
  EXPECT_FALSE(audio()->allEffects()[0].loop);
  frames(119);  // 2.5 s less a frame
  // Effect ids count from 1, so this is the first sound played.
  EXPECT_EQ(effectState(1), State::kPlaying);
  frames(1);
  EXPECT_EQ(effectState(1), State::kStopped);
}

TEST_F(CustomActionsTest, ShorterSoundEndsByItself) {
  audio()->setClipLength("short.mp3", 1.0);
  node->runAction(TlkSoundAction::create("short.mp3", 2.0f, 0));
  // One frame past the 1 s clip. The step runs on to frame 120, and its end must not turn kEnded
  // into kStopped.
  frames(61);
  EXPECT_EQ(effectState(1), State::kEnded);
  frames(60);
  EXPECT_EQ(effectState(1), State::kEnded);
}

TEST_F(CustomActionsTest, SoundOutlivesItsDiscardedAction) {
  struct Case {
    const char* name;
    std::function<void(Node*)> discard;
  };
  const Case cases[] = {
      {"stop all actions", [](Node* n) { n->stopAllActions(); }},
      {"removal with cleanup", [](Node* n) { n->removeFromParent(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new audio engine makes ids start at 1 again, so effect 1 below is this case's own sound.
    AudioEngine::destroyInstance();
    audio()->setClipLength("voice.mp3", 5.0);
    Sprite* target = Sprite::create("a.png");
    layer->addChild(target);
    target->runAction(TlkSoundAction::create("voice.mp3", 2.0f, 0));
    // Halfway through the 2 s step, so the action is discarded while it still has a stop to make.
    frames(60);
    c.discard(target);
    frames(60);  // past the 2 s step
    EXPECT_EQ(effectState(1), State::kPlaying);
    frames(179);  // 4.98 s
    EXPECT_EQ(effectState(1), State::kPlaying);
    // 60 + 60 + 179 = 299 frames is still short of the 5 s clip; two more make 301, or 5.02 s, and
    // it ends by itself.
    frames(2);
    EXPECT_EQ(effectState(1), State::kEnded);
  }
}

TEST_F(CustomActionsTest, ZeroLengthSoundStopsInTheStepItStarts) {
  node->runAction(
      Sequence::create(TlkSoundAction::create("blip.mp3", 0, 0), DelayTime::create(1.0f)));
  frames(1);
  // The effect is listed although already stopped, which shows that it was started and not
  // skipped.
  ASSERT_EQ(audio()->allEffects().size(), 1u);
  EXPECT_EQ(effectState(1), State::kStopped);
}

TEST_F(CustomActionsTest, SoundKeepsFileIdAndLoopAndCopiesFresh) {
  audio()->playEffect("other.mp3");  // so the action's id is not 1
  TlkSoundAction* action = TlkSoundAction::create("loop.mp3", 3.0f, 1);
  node->runAction(action);
  frames(1);
  EXPECT_EQ(action->getFileName(), "loop.mp3");
  // Two different numbers: getIDD() returns the loop argument given to create, getID() the effect
  // id the audio engine handed out.
  EXPECT_EQ(action->getIDD(), 1);
  EXPECT_EQ(action->getID(), 2u);
  EXPECT_TRUE(audio()->getEffect(2)->loop);

  // For a sound, reverse() gives the same thing as clone(): a new action with the same file,
  // length and loop flag.
  for (TlkSoundAction* copy : {action->clone(), action->reverse()}) {
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, action);
    EXPECT_EQ(copy->getFileName(), "loop.mp3");
    EXPECT_FLOAT_EQ(copy->getDuration(), 3.0f);
    EXPECT_EQ(copy->getIDD(), 1);
    EXPECT_EQ(copy->getID(), 0u);  // not started
  }
  // A looping sound still ends with its step.
  frames(179);
  // Frame 1 + 179 = 180 frames, the full 3 s.
  EXPECT_EQ(effectState(2), State::kStopped);
}

// ---- TlkImageChange ----

TEST_F(CustomActionsTest, ImageChangeOfNoLengthSwapsOnTheNextFrame) {
  node->runAction(
      Sequence::create(DelayTime::create(0.5f), TlkImageChange::create("b.png")));
  frames(30);  // the change starts now
  // The change hands the picture to an animation of its own on the sprite, which first shows it
  // one frame later.
  EXPECT_EQ(node->getTexture()->getPath(), "a.png");
  frames(1);
  EXPECT_EQ(node->getTexture()->getPath(), "b.png");
  frames(60);
  EXPECT_EQ(node->getTexture()->getPath(), "b.png");  // not restored
}

TEST_F(CustomActionsTest, ImageChangeWithLengthSwapsAfterItAndEndsItself) {
  bool after = false;
  node->runAction(Sequence::create(TlkImageChange::create("b.png", 0.5f),
                                   CallFunc::create([&] { after = true; })));
  frames(29);
  EXPECT_FALSE(after);
  EXPECT_EQ(node->getTexture()->getPath(), "a.png");
  frames(1);
  // The next action in the sequence can run before the picture changes: the callback comes on
  // frame 30, the swap on frame 31.
  EXPECT_TRUE(after);  // the action itself lasted 0.5 s
  frames(1);
  EXPECT_EQ(node->getTexture()->getPath(), "b.png");
  // Its own one-frame animation is still on the sprite for another 0.1 s.
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
  // Six frames are 0.1 s. Until then the sprite reports a running action although the sequence is
  // over.
  frames(6);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(node->getTexture()->getPath(), "b.png");

  TlkImageChange* copy = TlkImageChange::create("c.png", 0.25f)->clone();
  EXPECT_EQ(copy->getFileName(), "c.png");
  EXPECT_FLOAT_EQ(copy->getDuration(), 0.25f);
}

// ---- z-order and tag ----

TEST_F(CustomActionsTest, OrderAndTagChangesTakeEffectWhenTheirStepStarts) {
  struct Case {
    const char* name;
    // A plain function pointer: the lambdas capture nothing and spell out the base return type so
    // that they all convert to it.
    FiniteTimeAction* (*make)(unsigned);
    // Reads come back as float so that the z-orders and the tag can share one comparison.
    std::function<float(Node*)> read;
  };
  const Case cases[] = {
      {"local z", [](unsigned v) -> FiniteTimeAction* { return TlkZorderLocal::create(v); },
       [](Node* n) { return float(n->getLocalZOrder()); }},
      {"global z", [](unsigned v) -> FiniteTimeAction* { return TlkZorderGlobal::create(v); },
       [](Node* n) { return n->getGlobalZOrder(); }},
      {"tag", [](unsigned v) -> FiniteTimeAction* { return TlkTagChange::create(v); },
       [](Node* n) { return float(n->getTag()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sprite* target = Sprite::create("a.png");
    layer->addChild(target);
    FiniteTimeAction* change = c.make(77);
    EXPECT_FLOAT_EQ(change->getDuration(), 0);
    target->runAction(Sequence::create(DelayTime::create(0.5f), change));
    frames(29);
    // The value must not be set early, neither when the action is created nor when the sequence is
    // started.
    EXPECT_NE(c.read(target), 77);
    frames(1);
    EXPECT_EQ(c.read(target), 77);
  }
  // For these three, getFileName() returns the number passed to create.
  EXPECT_EQ(TlkZorderLocal::create(5)->getFileName(), 5u);
  EXPECT_EQ(TlkZorderGlobal::create(6)->getFileName(), 6u);
  EXPECT_EQ(TlkTagChange::create(7)->getFileName(), 7u);
}

TEST_F(CustomActionsTest, OnlyTheSoundAndImageActionsCopyThemselves) {
  SkeletonAnimation* skeleton = SkeletonAnimation::createWithJsonFile(kSkeletonJson, kSkeletonAtlas);
  const Action* refusing[] = {
      TlkZorderLocal::create(1),         TlkZorderGlobal::create(1),
      TlkTagChange::create(1),           TlkAddAnimation::create(skeleton, "Tap", false),
      TlkSetAnimation::create(skeleton, "Tap", false)};
  for (const Action* a : refusing) {
    // Code that copies or reverses actions must be ready for null from these types.
    EXPECT_EQ(a->clone(), nullptr);
    EXPECT_EQ(a->reverse(), nullptr);
  }
  // The image action can be cloned but, unlike the sound action, has no reverse.
  EXPECT_EQ(TlkImageChange::create("b.png")->reverse(), nullptr);
}

// ---- skeleton animations ----

class SkeletonActionsTest : public CustomActionsTest {
 protected:
  // The base constructor has already run, so the layer exists. Idle loops on track 0 as the
  // animation the actions queue behind or replace.
  SkeletonActionsTest() {
    skeleton = SkeletonAnimation::createWithJsonFile(kSkeletonJson, kSkeletonAtlas);
    layer->addChild(skeleton);
    skeleton->setAnimation(0, "Idle", true);
  }
  SkeletonAnimation* skeleton = nullptr;
};

TEST_F(SkeletonActionsTest, AddQueuesEachTimeAndSetReplaces) {
  // The node the actions run on only times them.
  node->runAction(Sequence::create(DelayTime::create(0.5f),
                                   TlkAddAnimation::create(skeleton, "Tap", false),
                                   TlkAddAnimation::create(skeleton, "Tap", true)));
  frames(29);
  // The queue length leaves out the animation now playing: Idle is current and the count is 0.
  EXPECT_EQ(skeleton->getState().getQueueLength(0), 0u);
  frames(1);
  EXPECT_EQ(skeleton->getCurrent(0)->animationName, "Idle");
  // Both adds take no time and run on frame 30. The same name is queued twice, not merged.
  EXPECT_EQ(skeleton->getState().getQueueLength(0), 2u);

  node->runAction(TlkSetAnimation::create(skeleton, "Tap", true));
  frames(1);
  EXPECT_EQ(skeleton->getCurrent(0)->animationName, "Tap");
  EXPECT_TRUE(skeleton->getCurrent(0)->loop);
  // Setting an animation also throws away the two entries still waiting.
  EXPECT_EQ(skeleton->getState().getQueueLength(0), 0u);
}

TEST_F(SkeletonActionsTest, SetStartsFromTheSetupPose) {
  ASSERT_FALSE(skeleton->getSlots().empty());
  Slot& slot = skeleton->getSlots()[0];
  const float setupAlpha = slot.color.a;
  // The slot is a reference into the skeleton, so this changes what the skeleton itself holds.
  slot.color.a = 0;  // hidden by hand, as scenes hide slots
  frames(1);
  // If Idle wrote this slot's alpha, the final check would prove nothing about the set action.
  ASSERT_EQ(slot.color.a, 0) << "the animation alone must not restore the slot";
  node->runAction(TlkSetAnimation::create(skeleton, "Tap", false));
  frames(1);
  EXPECT_EQ(slot.color.a, setupAlpha);
}

TEST_F(SkeletonActionsTest, ActionKeepsItsNameAndSkeletonPastTheCallers) {
  // Taken before the skeleton and its actions exist; the sprite, layer and fixture skeleton are in
  // both counts and cancel out.
  const std::size_t before = Ref::liveCount();
  {
    SkeletonAnimation* owned = SkeletonAnimation::createWithJsonFile(kSkeletonJson, kSkeletonAtlas);
    layer->addChild(owned);
    std::string name = "Tap";
    // The callback sits in the same sequence, so it runs while the set action, and with it the
    // skeleton, is still held.
    node->runAction(Sequence::create(DelayTime::create(0.5f),
                                     TlkSetAnimation::create(owned, name, false),
                                     CallFunc::create([owned] {
                                       // Still alive: only the action holds it now.
                                       ASSERT_NE(owned->getCurrent(0), nullptr);
                                       EXPECT_EQ(owned->getCurrent(0)->animationName, "Tap");
                                     })));
    // The callback expects Tap, so the action must have copied the text when it was created.
    name.assign("Idle");  // the caller's text changes and goes away
    owned->removeFromParent();
  }
  frames(2);  // the release pool has let go of everything but the action's hold
  frames(30);
  // Once the sequence is over nothing holds the skeleton.
  frames(2);
  // A hold on the skeleton or on an action that was never released would leave this count higher.
  EXPECT_EQ(Ref::liveCount(), before);
}

}  // namespace
