/*
 * Steps the per-track animation queues by hand and checks which entry is current, when the next
 * one takes over and which events are reported. setAnimation() replaces what a track plays,
 * addAnimation() queues behind it, update() moves time on and fires events, and apply() writes the
 * resulting pose into a SkeletonPose. The fixture's listeners turn each event into a string such
 * as "end Tap@1", so tests can compare order, name and track at once. Expected times rest on the
 * hand skeleton, whose Idle lasts 1 s and Tap 0.5 s.
 */
#include "engine/skeleton_animation_state.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/skeleton_pose.h"
#include "skeleton_test_util.h"

namespace engine {
namespace {

using skeletontest::kHandAtlas;
using skeletontest::kHandJson;
using skeletontest::LogRecorder;

constexpr float kTol = 1e-4f;

class SkeletonAnimationStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data = SkeletonData::createFromFiles(kHandJson, kHandAtlas);
    ASSERT_FALSE(data->isEmpty());
    // The state gets a plain pointer, so the fixture's RefPtr has to keep the data alive for as
    // long as the state exists.
    state = std::make_unique<SkeletonAnimationState>(data.get());
    state->setStartListener([this](TrackEntry* e) { record("start", e); });
    state->setCompleteListener([this](TrackEntry* e) { record("complete", e); });
    state->setEndListener([this](TrackEntry* e) { record("end", e); });
  }
  void TearDown() override {
    // The order counts: first the state that uses the data, then the fixture's reference, then the
    // release pool with whatever it still holds.
    state.reset();
    data = nullptr;
    releasepool::drain();
  }
  void record(const char* what, TrackEntry* e) {
    events.push_back(std::string(what) + " " + e->animationName + "@" +
                     std::to_string(e->trackIndex));
  }
  // Steps of at most 1/60 s, as frames would come.
  void advance(float seconds) {
    // The small limit drops the rounding residue of the repeated subtraction, which would
    // otherwise cost one more tiny update. Zero seconds makes no update at all.
    while (seconds > 1e-7f) {
      float dt = std::min(seconds, 1.0f / 60);
      state->update(dt);
      seconds -= dt;
    }
  }
  std::string currentName(int track = 0) const {
    TrackEntry* e = state->getCurrent(track);
    return e ? e->animationName : "(none)";
  }
  int count(const std::string& event) const {
    return int(std::count(events.begin(), events.end(), event));
  }

  RefPtr<SkeletonData> data;
  std::unique_ptr<SkeletonAnimationState> state;
  std::vector<std::string> events;
};

TEST_F(SkeletonAnimationStateTest, SetAnimationReplacesTheCurrentEntryAndItsQueue) {
  TrackEntry* idle = state->setAnimation(0, "Idle", true);
  ASSERT_NE(idle, nullptr);
  EXPECT_EQ(state->getCurrent(0), idle);
  EXPECT_EQ(idle->animationName, "Idle");
  EXPECT_FLOAT_EQ(idle->duration, 1.0f);
  EXPECT_TRUE(idle->loop);
  EXPECT_EQ(idle->trackIndex, 0);
  EXPECT_FLOAT_EQ(idle->trackTime, 0);
  ASSERT_NE(state->addAnimation(0, "Tap", false), nullptr);
  EXPECT_EQ(state->getQueueLength(0), 1u);

  TrackEntry* tap = state->setAnimation(0, "Tap", false);
  EXPECT_EQ(state->getCurrent(0), tap);
  EXPECT_EQ(state->getQueueLength(0), 0u);
  // The old entry's end comes before the new one's start. The queued Tap was dropped before it
  // started, so it reports neither.
  EXPECT_EQ(events, (std::vector<std::string>{"start Idle@0", "end Idle@0", "start Tap@0"}));
  EXPECT_EQ(state->getCurrent(1), nullptr);
  EXPECT_EQ(state->getCurrent(7), nullptr);
}

TEST_F(SkeletonAnimationStateTest, UnknownNameOrTrackWarnsAndChangesNothing) {
  TrackEntry* idle = state->setAnimation(0, "Idle", true);
  state->addAnimation(0, "Tap", false);
  events.clear();
  // Created after the valid calls, so it counts only the warnings of the four bad ones.
  LogRecorder log;
  EXPECT_EQ(state->setAnimation(0, "Wave", true), nullptr);
  EXPECT_EQ(state->addAnimation(0, "Wave", true), nullptr);
  EXPECT_EQ(state->setAnimation(-1, "Tap", true), nullptr);
  // Valid tracks run from 0 to kMaxTracks - 1, so this is the first index past the range.
  EXPECT_EQ(state->setAnimation(SkeletonAnimationState::kMaxTracks, "Tap", true), nullptr);
  EXPECT_EQ(log.warnings.size(), 4u);
  EXPECT_EQ(state->getCurrent(0), idle);
  EXPECT_EQ(state->getQueueLength(0), 1u);
  EXPECT_TRUE(events.empty());
}

// Each case: what plays, how long before the queueing, the delay given, and when (after the
// queueing) the queued entry must take over.
TEST_F(SkeletonAnimationStateTest, QueuedEntryStartsAtItsBoundary) {
  struct Case {
    const char* label;
    const char* first;
    bool loop;
    float before;
    float delay;
    float startsAfter;
  };
  // A positive delay counts from the start of the playing entry: 0.3 given after 0.1 s leaves 0.2.
  // Zero means the end of a one-shot or of the loop iteration in progress: 2.0 - 1.3 = 0.7. A
  // negative delay counts back from that end: 0.5 - 0.2 = 0.3.
  const Case cases[] = {
      {"one-shot ends", "Tap", false, 0, 0, 0.5f},
      {"one-shot, positive delay from its start", "Tap", false, 0.1f, 0.3f, 0.2f},
      {"one-shot, negative delay before its end", "Tap", false, 0, -0.2f, 0.3f},
      {"delay past a one-shot's end", "Tap", false, 0, 0.8f, 0.8f},
      {"loop: end of the first iteration", "Idle", true, 0, 0, 1.0f},
      {"loop: end of the iteration in progress", "Idle", true, 1.3f, 0, 0.7f},
      {"loop: positive delay", "Idle", true, 0, 0.3f, 0.3f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Empties the track so that no entry of the previous case can delay or replace this one.
    state->clearTracks();
    state->setAnimation(0, c.first, c.loop);
    advance(c.before);
    TrackEntry* queued = state->addAnimation(0, "Idle", true, c.delay);
    ASSERT_NE(queued, nullptr);
    EXPECT_NE(state->getCurrent(0), queued);
    // Stops 0.01 s short and then goes 0.02 s on, since frame steps of 1/60 s do not add up to the
    // boundary exactly.
    advance(c.startsAfter - 0.01f);
    EXPECT_NE(state->getCurrent(0), queued) << "too early";
    advance(0.02f);
    ASSERT_EQ(state->getCurrent(0), queued) << "too late";
    EXPECT_NEAR(queued->trackTime, 0.01f, 1e-3f);  // the rest of the step carries over
  }
}

TEST_F(SkeletonAnimationStateTest, AFinishedOneShotHoldsUntilAQueuedEntryTakesOver) {
  TrackEntry* tap = state->setAnimation(0, "Tap", false);
  advance(0.49f);
  EXPECT_FALSE(tap->isComplete());
  EXPECT_EQ(count("complete Tap@0"), 0);
  advance(0.02f);
  EXPECT_TRUE(tap->isComplete());
  EXPECT_EQ(count("complete Tap@0"), 1);
  // Far past the end, time goes on but the pose time stays at 0.5. Completion is not reported
  // again, and the end is reported only when something replaces the entry.
  advance(2.0f);
  EXPECT_EQ(state->getCurrent(0), tap);  // still current, holding its last pose
  EXPECT_FLOAT_EQ(tap->getAnimationTime(), 0.5f);
  EXPECT_EQ(count("complete Tap@0"), 1);
  EXPECT_EQ(count("end Tap@0"), 0);

  TrackEntry* idle = state->addAnimation(0, "Idle", true);
  EXPECT_EQ(state->getCurrent(0), tap);
  // Tap ended about 2 s ago, so the queued entry is due at once, but the change happens in
  // update() and not in addAnimation(). Idle gets just this step's 0.05 s, not the time Tap spent
  // holding.
  state->update(0.05f);
  EXPECT_EQ(state->getCurrent(0), idle);
  EXPECT_NEAR(idle->trackTime, 0.05f, kTol);
  EXPECT_EQ(events.back(), "start Idle@0");
}

TEST_F(SkeletonAnimationStateTest, LoopCompletesOncePerIterationEvenInOneLargeStep) {
  TrackEntry* idle = state->setAnimation(0, "Idle", true);
  advance(0.99f);
  EXPECT_EQ(count("complete Idle@0"), 0);
  advance(0.02f);
  EXPECT_EQ(count("complete Idle@0"), 1);
  // From 1.01 to 3.51 the loop passes 2 and 3, which makes three completions in total.
  advance(2.5f);  // to 3.51
  EXPECT_EQ(count("complete Idle@0"), 3);
  // One step across both 4 and 5 must report twice, not once per update.
  state->update(2.0f);  // to 5.51 at once
  EXPECT_EQ(count("complete Idle@0"), 5);
  EXPECT_NEAR(idle->getAnimationTime(), 0.51f, 1e-3f);
  // A loop has no final end, so it does not count as complete however often it has gone round.
  EXPECT_FALSE(idle->isComplete());
  EXPECT_EQ(count("end Idle@0"), 0);
}

TEST_F(SkeletonAnimationStateTest, ALargeStepRunsThroughTheWholeQueueInOrder) {
  state->setAnimation(1, "Tap", false);
  state->addAnimation(1, "Tap", false);
  TrackEntry* idle = state->addAnimation(1, "Idle", true);
  events.clear();
  // 1.25 s covers both Taps at 0.5 s each and leaves 0.25 s for Idle, all within one update()
  // call.
  state->update(1.25f);
  EXPECT_EQ(state->getCurrent(1), idle);
  EXPECT_NEAR(idle->trackTime, 0.25f, kTol);
  EXPECT_EQ(events, (std::vector<std::string>{"complete Tap@1", "end Tap@1", "start Tap@1",
                                              "complete Tap@1", "end Tap@1", "start Idle@1"}));
}

TEST_F(SkeletonAnimationStateTest, TimeScaleMultipliesTheStep) {
  state->setTimeScale(2);
  EXPECT_FLOAT_EQ(state->getTimeScale(), 2);
  TrackEntry* tap = state->setAnimation(0, "Tap", false);
  // 0.24 x 2 = 0.48 is just short of Tap's end; the next 0.02 adds 0.04 and gives 0.52.
  state->update(0.24f);
  EXPECT_NEAR(tap->trackTime, 0.48f, kTol);
  EXPECT_EQ(count("complete Tap@0"), 0);
  state->update(0.02f);
  EXPECT_EQ(count("complete Tap@0"), 1);

  // A scale of zero freezes the track where it is.
  state->setTimeScale(0);
  state->update(1.0f);
  EXPECT_NEAR(tap->trackTime, 0.52f, kTol);
}

TEST_F(SkeletonAnimationStateTest, ClearingEndsCurrentEntriesAndDropsQueues) {
  state->setAnimation(0, "Idle", true);
  state->setAnimation(1, "Tap", false);
  state->addAnimation(1, "Idle", true);
  events.clear();

  state->clearTrack(1);
  EXPECT_EQ(state->getCurrent(1), nullptr);
  EXPECT_EQ(state->getQueueLength(1), 0u);
  EXPECT_EQ(currentName(0), "Idle");
  EXPECT_EQ(events, (std::vector<std::string>{"end Tap@1"}));  // the queued one never started
  advance(1.0f);
  EXPECT_EQ(state->getCurrent(1), nullptr);  // the dropped entry does not come back

  state->clearTrack(9);  // never used: nothing happens
  state->clearTracks();
  EXPECT_EQ(state->getCurrent(0), nullptr);
  EXPECT_EQ(events.back(), "end Idle@0");
  // An update with no entry on any track must be harmless.
  state->update(0.1f);
}

TEST_F(SkeletonAnimationStateTest, AddingToAnEmptyTrackStartsAtOnceOrAfterItsDelay) {
  TrackEntry* tap = state->addAnimation(1, "Tap", false);
  EXPECT_EQ(state->getCurrent(1), tap);
  EXPECT_EQ(events, (std::vector<std::string>{"start Tap@1"}));

  // The entry is current from the moment it is added, though it is still waiting. Its trackTime
  // stays 0 while the delay runs down, so after 0.31 s it stands at 0.01.
  TrackEntry* idle = state->addAnimation(2, "Idle", true, 0.3f);
  EXPECT_EQ(state->getCurrent(2), idle);
  EXPECT_FLOAT_EQ(idle->delay, 0.3f);
  advance(0.29f);
  EXPECT_FLOAT_EQ(idle->trackTime, 0);
  advance(0.02f);
  EXPECT_NEAR(idle->trackTime, 0.01f, 1e-3f);
}

TEST_F(SkeletonAnimationStateTest, ApplyPosesTracksInOrderSoTrackOneOverridesWhatItKeys) {
  SkeletonPose pose(data.get());
  state->setAnimation(0, "Idle", true);
  state->setAnimation(1, "Tap", false);
  // One step puts Tap on its last pose and Idle in the middle of its loop, where the finger is
  // turned to 110 degrees.
  state->update(0.5f);
  state->apply(pose);
  pose.updateWorldTransform();
  Bone* palm = pose.findBone("palm");
  Bone* finger = pose.findBone("finger");
  EXPECT_NEAR(palm->x, 10, kTol);  // Tap's, not Idle's
  EXPECT_NEAR(palm->y, 30, kTol);
  EXPECT_NEAR(finger->rotation, 110, kTol);  // Idle's: Tap does not key the finger

  // A delayed entry leaves the pose alone until it starts.
  SkeletonPose fresh(data.get());
  state->clearTracks();
  state->addAnimation(0, "Tap", false, 1.0f);
  state->update(0.5f);
  state->apply(fresh);
  EXPECT_FLOAT_EQ(fresh.findBone("palm")->x, 0);
}

TEST_F(SkeletonAnimationStateTest, ListenersMayChangeTheTracksTheyReportOn) {
  std::string endedName;
  state->setEndListener([&](TrackEntry* e) { endedName = e->animationName; });
  state->setCompleteListener([&](TrackEntry* e) {
    // Replaces the track's entry while update() is still handling that very entry. The name check
    // stops Idle's own completions from restarting it.
    if (e->animationName == "Tap") state->setAnimation(0, "Idle", true);
  });
  state->setAnimation(0, "Tap", false);
  advance(0.6f);
  EXPECT_EQ(currentName(0), "Idle");
  EXPECT_EQ(endedName, "Tap");  // still readable while its end is reported

  // A listener that clears everything, itself included.
  state->setStartListener([&](TrackEntry*) {
    // Removes the listener while it is running, then ends the entry that is just being started
    // together with Idle on track 0.
    state->setStartListener(nullptr);
    state->clearTracks();
  });
  // The result is non-null though the listener has already cleared the track, so the test checks
  // the pointer but does not read through it.
  EXPECT_NE(state->setAnimation(1, "Tap", false), nullptr);
  EXPECT_EQ(state->getCurrent(0), nullptr);
  EXPECT_EQ(state->getCurrent(1), nullptr);
  advance(0.1f);
}

}  // namespace
}  // namespace engine
