/*
 * Checks how one action behaves from start to stop when time is pushed in by hand. A Probe or a
 * small local action goes to the fixture's run, which starts it; advance and frames then step it,
 * and the recorded starts, updates and stops are compared with what the summed time should give.
 * The last tests need no time: they cover the defaults of an action that overrides little, and
 * read error lines through a log sink that is swapped in for the length of one test.
 */
#include "engine/action.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action_probe.h"
#include "engine/actions_interval.h"
#include "engine/log.h"

namespace engine {
namespace {

using test::ManualActions;

class ActionStep : public ManualActions {};
using test::Probe;

// Collects error lines while alive.
class ErrorLog {
 public:
  ErrorLog() {
    // The sink holds this, so an ErrorLog must stay where it was built for as long as the sink is
    // set.
    setLogSink([this](LogLevel level, std::string_view, std::string_view message) {
      if (level == LogLevel::kError) lines.emplace_back(message);
    });
  }
  // Taking the sink out here, before lines is destroyed, keeps a later log call from writing into
  // a dead vector.
  ~ErrorLog() { setLogSink(nullptr); }
  std::vector<std::string> lines;
};

struct FrameCase {
  float duration;
  float dt;
  int framesToEnd;
};

class IntervalTiming : public ManualActions, public ::testing::WithParamInterface<FrameCase> {};

// The first step counts its dt, so an action ends in the frame where the summed frame times
// reach its duration: never one frame early, never one late.
TEST_P(IntervalTiming, EndsInTheFrameThatReachesItsDuration) {
  const FrameCase c = GetParam();
  // The fixture's node takes the probe in run, and the probe stays readable through this pointer
  // for the checks below.
  Probe* probe = Probe::create(c.duration);
  run(probe);

  frames(c.framesToEnd - 1, c.dt);
  EXPECT_EQ(running(), 1u);
  EXPECT_EQ(probe->stops, 0);
  // One update for each frame so far. This is an ASSERT because back and front below need a vector
  // that is not empty; the smallest case has two frames and so leaves one update here.
  ASSERT_EQ(probe->updates.size(), static_cast<std::size_t>(c.framesToEnd - 1));
  EXPECT_LT(probe->updates.back(), 1.0f);
  // The first update already counts its own frame: 2 s in steps of 0.25 s begins at 0.125, not at
  // 0.
  EXPECT_NEAR(probe->updates.front(), c.dt / c.duration, 1e-6);

  frames(1, c.dt);
  EXPECT_EQ(running(), 0u);
  EXPECT_EQ(probe->stops, 1);
  // Compared exactly, because the last progress is held at 1 even when time runs over: 0.4 s of a
  // 0.3 s action would otherwise give 1.33.
  EXPECT_EQ(probe->updates.back(), 1.0f);
}

// Most durations are whole numbers of frames, such as 0.7 s * 60 = 42, where rounding in the float
// sum could shift the end by a frame. The last one is not: 0.2 s is short of 0.3 s, 0.4 s is past
// it, so it ends in frame 2.
INSTANTIATE_TEST_SUITE_P(
    Frames, IntervalTiming,
    ::testing::Values(FrameCase{1.0f, 1.0f / 60, 60}, FrameCase{0.5f, 1.0f / 60, 30},
                      FrameCase{0.1f, 1.0f / 60, 6}, FrameCase{0.7f, 1.0f / 60, 42},
                      FrameCase{1.2f, 1.0f / 60, 72}, FrameCase{3.0f, 1.0f / 60, 180},
                      FrameCase{1.0f, 1.0f / 30, 30}, FrameCase{2.0f, 0.25f, 8},
                      FrameCase{0.3f, 0.2f, 2}));

TEST_F(ActionStep, ProgressIsTheElapsedFractionFromTheFirstStep) {
  Probe* probe = Probe::create(2.0f);
  run(probe);
  EXPECT_EQ(probe->starts, 1);  // started by addAction, before any frame
  EXPECT_TRUE(probe->updates.empty());
  advance(0.5f);
  advance(1.0f);
  // 0.5 / 2 = 0.25 and 1.5 / 2 = 0.75. These fractions are exact in binary, so plain equality
  // works.
  EXPECT_EQ(probe->updates, (std::vector<float>{0.25f, 0.75f}));
  EXPECT_FLOAT_EQ(probe->getElapsed(), 1.5f);
}

TEST_F(ActionStep, ZeroDurationGivesExactlyOneUpdateWithOne) {
  Probe* probe = Probe::create(0);
  run(probe);
  // Even a step of no time completes it, and the progress is 1 rather than the result of 0 / 0.
  advance(0);
  EXPECT_EQ(probe->updates, std::vector<float>{1.0f});
  EXPECT_EQ(probe->stops, 1);
  EXPECT_EQ(running(), 0u);
  frames(3);
  EXPECT_EQ(probe->updates.size(), 1u);
}

TEST_F(ActionStep, NegativeDurationCountsAsZero) {
  Probe* probe = Probe::create(-1.0f);
  EXPECT_EQ(probe->getDuration(), 0.0f);
  run(probe);
  advance(1.0f / 60);
  EXPECT_EQ(probe->updates, std::vector<float>{1.0f});
}

TEST_F(ActionStep, OvershootIsTheTimePastTheEnd) {
  Probe* probe = Probe::create(1.0f);
  // The manager lets go of the probe in the step that ends it, and the overshoot is read after
  // that, so the test holds its own reference.
  probe->retain();
  run(probe);
  advance(0.75f);
  EXPECT_EQ(probe->getOvershoot(), 0.0f);
  advance(0.5f);
  // 0.75 + 0.5 is 1.25 s, which is 0.25 s past the duration of 1 s.
  EXPECT_FLOAT_EQ(probe->getOvershoot(), 0.25f);
  probe->release();
}

// A game instant action: its work happens in its one update.
class CountingInstant : public ActionInstant {
 public:
  static CountingInstant* create() { return createAutoreleased<CountingInstant>(); }
  bool init() { return true; }
  void update(float progress) override {
    ActionInstant::update(progress);
    updates.push_back(progress);
  }
  std::vector<float> updates;
};

TEST_F(ActionStep, InstantActionUpdatesOnceWithOneAndIsDone) {
  CountingInstant* instant = CountingInstant::create();
  run(instant);
  // Being started is not enough: an instant action is done once its update has run.
  EXPECT_FALSE(instant->isDone());
  advance(0.5f);
  EXPECT_EQ(instant->updates, std::vector<float>{1.0f});
  EXPECT_EQ(running(), 0u);
}

TEST_F(ActionStep, StopClearsTheTargetButKeepsTheOriginal) {
  Probe* probe = Probe::create(0.1f);
  // Held for the same reason as any action read after its end: both targets are checked once the
  // manager has dropped it.
  probe->retain();
  run(probe);
  EXPECT_EQ(probe->getTarget(), node.get());
  advance(0.2f);
  EXPECT_EQ(probe->getTarget(), nullptr);
  EXPECT_EQ(probe->getOriginalTarget(), node.get());
  probe->release();
}

// An action that overrides nothing it could be copied or reversed with.
class Bare : public ActionInterval {
 public:
  static Bare* create() { return createAutoreleased<Bare>(); }
  bool init() { return initWithDuration(1); }
};

TEST(ActionDefaults, CloneAndReverseLogAFailedAssertionAndYieldNull) {
  ErrorLog errors;
  Bare* bare = Bare::create();
  EXPECT_EQ(bare->clone(), nullptr);
  EXPECT_EQ(bare->reverse(), nullptr);
  // MoveTo knows its end but no way back, so this is the third call that logs; the count below
  // expects one line from each of the three.
  EXPECT_EQ(MoveTo::create(1, Vec2(1, 1))->reverse(), nullptr);
  ASSERT_EQ(errors.lines.size(), 3u);
  for (const std::string& line : errors.lines)
    EXPECT_NE(line.find("Assert failed"), std::string::npos);
  // There is no fixture here, so the test empties the pool of the actions it created.
  releasepool::drain();
}

TEST(ActionDefaults, ActionsStartWithoutTagAndTarget) {
  Probe* probe = Probe::create(1);
  EXPECT_EQ(probe->getTag(), Action::kInvalidTag);
  EXPECT_EQ(probe->getTarget(), nullptr);
  probe->setTag(7);
  EXPECT_EQ(probe->getTag(), 7);
  releasepool::drain();
}

}  // namespace
}  // namespace engine
