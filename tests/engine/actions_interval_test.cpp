/*
 * Checks actions that last: the combinators Sequence, Spawn, Repeat and RepeatForever, then the
 * ones that change a node's properties, then clone and reverse. Time goes in through the fixture
 * as single large steps or as 1/60 s frames, and a combinator has to share each step among its
 * children. Probes and journals show which child was started, updated and stopped, and in what
 * order. Where one method is of interest, a test skips the manager and calls startWithTarget,
 * step, update and stop itself, in that order.
 */
#include "engine/actions_interval.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/action_probe.h"
#include "engine/actions_instant.h"

namespace engine {
namespace {

using test::Journal;
using test::ManualActions;

class IntervalActions : public ManualActions {};
using test::Probe;

// The journal is held by reference and must outlive the action, while the text is copied so that a
// temporary can be passed.
CallFunc* note(Journal& journal, const std::string& what) {
  return CallFunc::create([&journal, what] { journal.push_back(what); });
}

// ---- Sequence ----

TEST_F(IntervalActions, OneLargeDeltaRunsEverySequenceCallOnceInOrder) {
  Journal calls;
  node->setPosition(10, 20);
  // The name is copied because it is a parameter of this outer lambda and is gone by the time the
  // callback runs. The recorded x shows whether the move had begun.
  auto call = [&](const char* name) {
    return CallFunc::create([&, name] {
      calls.push_back(std::string(name) + "@" + std::to_string(int(node->getPositionX())));
    });
  };
  // The list takes 2.5 s in all: three delays of 0.5 s and a move of 1 s. The closing null is
  // accepted and adds no step.
  run(Sequence::create(DelayTime::create(0.5f), call("a"), DelayTime::create(0.5f), call("b"),
                       DelayTime::create(0.5f), call("c"), MoveBy::create(1, Vec2(100, 0)),
                       nullptr));
  // One step crosses the ends of all three delays, at 0.5, 1.0 and 1.5 s. The calls must still
  // come one by one, each with x at 10, before the move gets its share: 10 + 100 * 0.5 = 60.
  advance(2.0f);
  EXPECT_EQ(calls, (Journal{"a@10", "b@10", "c@10"}));
  // The 0.5 s left over went into the move.
  EXPECT_FLOAT_EQ(node->getPositionX(), 60);
  EXPECT_EQ(running(), 1u);
  advance(0.5f);
  EXPECT_EQ(node->getPosition(), Vec2(110, 20));
  EXPECT_EQ(calls.size(), 3u);
  EXPECT_EQ(running(), 0u);
}

TEST_F(IntervalActions, SequenceCallRunsInTheFrameThatReachesIt) {
  Journal calls;
  run(Sequence::create(DelayTime::create(0.5f), note(calls, "a")));
  // 29 frames are 0.483 s. The 30th reaches 0.5 s, and since the call is the last step, the
  // sequence ends in that same frame.
  frames(29);
  EXPECT_TRUE(calls.empty());
  frames(1);
  EXPECT_EQ(calls, Journal{"a"});
  EXPECT_EQ(running(), 0u);
}

TEST_F(IntervalActions, SequenceStopsEachStepItMovesPast) {
  Journal journal;
  // The middle step takes no time, so it has to start, update and stop between its two neighbours.
  run(Sequence::create(Probe::create(0.5f, &journal, "a"), Probe::create(0, &journal, "b"),
                       Probe::create(0.5f, &journal, "c")));
  advance(0.25f);
  EXPECT_EQ(journal, (Journal{"a start", "a update 0.50"}));
  journal.clear();
  advance(0.25f);
  // Time stands exactly on the border at 0.5 s. The first step gets its final 1.00 before its
  // stop, the second runs whole, and the third starts with no time left over, hence 0.00.
  EXPECT_EQ(journal, (Journal{"a update 1.00", "a stop", "b start", "b update 1.00", "b stop",
                              "c start", "c update 0.00"}));
  journal.clear();
  advance(0.25f);
  EXPECT_EQ(journal, Journal{"c update 0.50"});
  journal.clear();
  advance(0.25f);  // the last step is stopped by the sequence's own stop
  EXPECT_EQ(journal, (Journal{"c update 1.00", "c stop"}));
}

TEST_F(IntervalActions, SequenceStartsAStepOnlyWhenItIsReached) {
  Probe* later = Probe::create(1);
  run(Sequence::create(DelayTime::create(1), later));
  advance(0.99f);
  EXPECT_EQ(later->starts, 0);
  advance(0.02f);
  EXPECT_EQ(later->starts, 1);
  ASSERT_EQ(later->updates.size(), 1u);
  // 0.99 + 0.02 leaves 0.01 s for the second step. The tolerance covers the digits lost when 1 is
  // taken from a float sum.
  EXPECT_NEAR(later->updates[0], 0.01f, 1e-5);
}

TEST_F(IntervalActions, DiscardedSequenceLeavesItsCurrentStepUnstopped) {
  Probe* current = Probe::create(1);
  run(Sequence::create(current, DelayTime::create(1)));
  advance(0.5f);
  // Removing an action through the manager drops it without calling stop, so the step under way is
  // started but not stopped.
  manager->removeAllActionsFromTarget(node.get());
  EXPECT_EQ(current->starts, 1);
  EXPECT_EQ(current->stops, 0);
}

TEST_F(IntervalActions, SequenceStopStopsTheCurrentStepOnce) {
  Probe* first = Probe::create(1);
  Probe* second = Probe::create(1);
  // Driven by hand, without the manager, so the test owns the sequence and must start it before it
  // steps it.
  RefPtr<Sequence> sequence = Sequence::create(first, second);
  sequence->startWithTarget(node.get());
  // At 1.5 s the first step is over and already stopped by the sequence moving on; the second is
  // half way.
  sequence->step(1.5f);
  sequence->stop();
  // A repeated stop must find no current step, or the second probe would count two stops.
  sequence->stop();
  EXPECT_EQ(first->stops, 1);
  EXPECT_EQ(second->stops, 1);
  EXPECT_EQ(sequence->getTarget(), nullptr);
}

TEST_F(IntervalActions, NestedSequencesRunEveryStepOnce) {
  Journal calls;
  Probe* probe = Probe::create(0.25f);
  // The first inner sequence spans 0 to 0.5 s, with a at its start and b at its end, and c follows
  // at once. The second waits until 1.0 s, runs the probe until 1.25 s and then calls d. A final
  // delay brings the total to 2.25 s.
  run(Sequence::create(
      Sequence::create(note(calls, "a"), DelayTime::create(0.5f), note(calls, "b")),
      note(calls, "c"), Sequence::create(DelayTime::create(0.5f), probe, note(calls, "d")),
      DelayTime::create(1)));
  advance(0.49f);
  EXPECT_EQ(calls, Journal{"a"});
  // At 0.51 s the inner sequence ends and the outer one goes on in the same step, so b and c come
  // together.
  advance(0.02f);
  EXPECT_EQ(calls, (Journal{"a", "b", "c"}));
  advance(5);
  EXPECT_EQ(calls, (Journal{"a", "b", "c", "d"}));
  EXPECT_EQ(probe->starts, 1);
  EXPECT_EQ(probe->stops, 1);
  EXPECT_EQ(probe->updates.back(), 1.0f);
}

TEST_F(IntervalActions, SequenceHoldsItsStepsWithoutCopying) {
  Probe* a = Probe::create(1);
  Probe* b = Probe::create(1);
  // What stands after the null is left out, so the duration is 2 s, not 3.
  Sequence* sequence = Sequence::create(a, b, nullptr, Probe::create(1));  // null ends the list
  ASSERT_EQ(sequence->getStepCount(), 2u);
  EXPECT_EQ(sequence->getStep(0), a);
  EXPECT_EQ(sequence->getStep(1), b);
  EXPECT_FLOAT_EQ(sequence->getDuration(), 2);
  // A vector has no end mark, so here a null is an error and no sequence is made.
  EXPECT_EQ(Sequence::createWithVector({a, nullptr}), nullptr);
}

TEST_F(IntervalActions, EmptySequenceEndsAtOnce) {
  // An empty vector is valid, unlike one holding a null: it gives a sequence that ends in its
  // first step, even one of no time.
  run(Sequence::createWithVector({}));
  advance(0);
  EXPECT_EQ(running(), 0u);
}

// ---- Spawn ----

TEST_F(IntervalActions, SpawnStopsAShorterChildWhenItsTimeIsUp) {
  Probe* shorter = Probe::create(0.5f);
  Probe* longer = Probe::create(1);
  Spawn* spawn = Spawn::create(shorter, longer);
  EXPECT_FLOAT_EQ(spawn->getDuration(), 1);
  run(spawn);
  // Both children start together with the spawn, before any time has passed.
  EXPECT_EQ(shorter->starts, 1);
  EXPECT_EQ(longer->starts, 1);

  advance(0.49f);
  EXPECT_EQ(shorter->stops, 0);
  // 0.51 s is past the shorter child's 0.5 s, so it gets one last update of exactly 1 and then its
  // stop, while the longer one goes on.
  advance(0.02f);
  EXPECT_EQ(shorter->stops, 1);
  EXPECT_EQ(shorter->updates.back(), 1.0f);
  EXPECT_EQ(longer->stops, 0);

  advance(0.48f);
  // The two updates came from the steps at 0.49 s and 0.51 s; the step to 0.99 s added none.
  EXPECT_EQ(shorter->updates.size(), 2u);  // not updated after its stop
  EXPECT_EQ(longer->stops, 0);
  advance(0.02f);
  EXPECT_EQ(longer->stops, 1);
  EXPECT_EQ(longer->updates.back(), 1.0f);
  EXPECT_EQ(running(), 0u);
}

TEST_F(IntervalActions, SpawnMovesAndScalesTogether) {
  run(Spawn::create(MoveBy::create(1, Vec2(100, 0)), ScaleTo::create(0.5f, 3), nullptr));
  advance(0.25f);
  // At 0.25 s the move is a quarter done, but the scaling, half as long, is half done: from 1
  // towards 3 gives 2.
  EXPECT_FLOAT_EQ(node->getPositionX(), 25);
  EXPECT_FLOAT_EQ(node->getScale(), 2);
  advance(0.75f);
  EXPECT_EQ(node->getPosition(), Vec2(100, 0));
  EXPECT_EQ(node->getScale(), 3);
}

TEST_F(IntervalActions, SpawnStopStopsOnlyChildrenNotYetStopped) {
  Probe* shorter = Probe::create(0.5f);
  Probe* longer = Probe::create(1);
  RefPtr<Spawn> spawn = Spawn::create(shorter, longer);
  spawn->startWithTarget(node.get());
  // 0.75 s is past the end of the shorter child and short of the longer one's, so one is already
  // stopped when stop is called.
  spawn->step(0.75f);
  spawn->stop();
  EXPECT_EQ(shorter->stops, 1);
  EXPECT_EQ(longer->stops, 1);
}

TEST_F(IntervalActions, DiscardedSpawnStopsNothingMore) {
  Probe* shorter = Probe::create(0.5f);
  Probe* longer = Probe::create(1);
  run(Spawn::create(shorter, longer));
  advance(0.75f);
  // Dropping the spawn adds no stops: the shorter child keeps the one it got at 0.5 s and the
  // longer one gets none.
  manager->removeAllActionsFromTarget(node.get());
  EXPECT_EQ(shorter->stops, 1);
  EXPECT_EQ(longer->stops, 0);
}

// ---- Repeat ----

TEST_F(IntervalActions, RepeatCrossesSeveralRoundsInOneDelta) {
  Journal calls;
  run(Repeat::create(Sequence::create(DelayTime::create(0.5f), note(calls, "x")), 3));
  // Rounds end at 0.5, 1.0 and 1.5 s. A step to 1.2 s crosses two of them, and the next one
  // reaches the third and ends the repeat.
  advance(1.2f);
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_EQ(running(), 1u);
  advance(0.3f);
  EXPECT_EQ(calls.size(), 3u);
  EXPECT_EQ(running(), 0u);

  Journal more;
  run(Repeat::create(Sequence::create(DelayTime::create(0.5f), note(more, "y")), 3));
  // Far more time than the three rounds need must not cause a fourth.
  advance(10);
  EXPECT_EQ(more.size(), 3u);
}

TEST_F(IntervalActions, RepeatRestartsTheSameInnerActionEachRound) {
  Probe* inner = Probe::create(0.5f);
  run(Repeat::create(inner, 3));
  advance(1.25f);
  // Two rounds are complete at 1.0 s and the third has begun, so the same probe has three starts
  // and two stops.
  EXPECT_EQ(inner->starts, 3);
  EXPECT_EQ(inner->stops, 2);
  EXPECT_FLOAT_EQ(inner->updates.back(), 0.5f);  // 0.25 s into the third round
  advance(0.25f);
  EXPECT_EQ(inner->stops, 3);
  EXPECT_EQ(running(), 0u);
}

TEST_F(IntervalActions, RepeatBoundaryFallsInItsFrame) {
  Journal calls;
  run(Repeat::create(Sequence::create(DelayTime::create(0.5f), note(calls, "x")), 2));
  // Borders lie at frames 30 and 60. Checking the frame before each one shows that rounding in the
  // first round does not push the second out of place.
  frames(29);
  EXPECT_EQ(calls.size(), 0u);
  frames(1);
  EXPECT_EQ(calls.size(), 1u);
  frames(29);
  EXPECT_EQ(calls.size(), 1u);
  frames(1);
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_EQ(running(), 0u);
}

TEST_F(IntervalActions, RepeatOfAnInstantRunsItOncePerRound) {
  Journal calls;
  // Rounds that take no time all fit into one step, so the four calls come in a single frame.
  run(Repeat::create(note(calls, "x"), 4));
  advance(1.0f / 60);
  EXPECT_EQ(calls.size(), 4u);

  Probe* never = Probe::create(1);
  // Zero rounds means the inner action is not even started, and the repeat ends in its first step.
  run(Repeat::create(never, 0));
  advance(1.0f / 60);
  EXPECT_EQ(never->starts, 0);
  EXPECT_EQ(running(), 0u);
}

TEST_F(IntervalActions, RepeatMovesByEachRoundFromWhereTheLastEnded) {
  run(Repeat::create(MoveBy::create(0.5f, Vec2(10, 0)), 3));
  // One round adds 10 and half of the next adds 5, giving 15. That works only if each round reads
  // its start position afresh.
  advance(0.75f);
  EXPECT_FLOAT_EQ(node->getPositionX(), 15);
  advance(0.75f);
  EXPECT_EQ(node->getPositionX(), 30);
}

// ---- RepeatForever ----

TEST_F(IntervalActions, RepeatForeverCarriesTheOvershootIntoTheNextRound) {
  run(RepeatForever::create(MoveBy::create(1, Vec2(100, 0))));
  advance(0.7f);
  EXPECT_FLOAT_EQ(node->getPositionX(), 70);
  // 1.4 s is one round and 0.4 of the next: 100 + 40 = 140. Without the carried time the second
  // round would start at 0.
  advance(0.7f);
  EXPECT_FLOAT_EQ(node->getPositionX(), 140);
  // 3.8 s in all, with borders at 2 and 3 s. Small rounding errors add up over the rounds, hence
  // the tolerance.
  advance(2.4f);  // two boundaries in one step
  EXPECT_NEAR(node->getPositionX(), 380, 1e-3);
  EXPECT_EQ(running(), 1u);
}

TEST_F(IntervalActions, RepeatForeverStopsAndRestartsEachRound) {
  Journal calls;
  Probe* probe = Probe::create(0.25f);
  run(RepeatForever::create(Sequence::create(probe, note(calls, "x"))));
  // 1.1 / 0.25 = 4.4, so four rounds are complete and a fifth has begun: five starts, four stops,
  // four calls.
  advance(1.1f);
  EXPECT_EQ(calls.size(), 4u);
  EXPECT_EQ(probe->starts, 5);
  EXPECT_EQ(probe->stops, 4);
  frames(600);
  EXPECT_EQ(running(), 1u);
}

TEST_F(IntervalActions, RepeatForeverOfNoTimeRunsOncePerFrame) {
  Journal calls;
  // A round of no time uses up none of the step, so repeating until the step is spent would not
  // end. It runs one round in each frame instead.
  run(RepeatForever::create(Sequence::create(note(calls, "x"), nullptr)));
  frames(3);
  EXPECT_EQ(calls.size(), 3u);
}

// ---- Property actions ----

// What a property action may change, read back from the node.
struct Looks {
  Vec2 position;
  float scaleX, scaleY, rotation;
  int opacity;
  Color3B color;
  bool visible;
  // Compares each member exactly, floats included, since the tests ask for exact end values. A
  // member added here must also be filled in by look.
  bool operator==(const Looks&) const = default;
};

Looks look(const Node& n) {
  return {n.getPosition(), n.getScaleX(), n.getScaleY(), n.getRotation(),
          n.getOpacity(),  n.getColor(),  n.isVisible()};
}

// GoogleTest finds this by the type of its argument, so it has to stay in the namespace of Looks.
// The casts make the colour channels print as numbers.
void PrintTo(const Looks& l, std::ostream* os) {
  *os << "pos(" << l.position.x << "," << l.position.y << ") scale(" << l.scaleX << "," << l.scaleY
      << ") rot " << l.rotation << " opacity " << l.opacity << " color(" << int(l.color.r) << ","
      << int(l.color.g) << "," << int(l.color.b) << ") visible " << l.visible;
}

// The action is made by a function because the cases are set up before any test runs, while the
// action should belong to the test that uses it.
struct EndCase {
  const char* name;
  std::function<ActionInterval*()> make;
  std::function<void(Looks&)> expectEnd;  // applied to the start looks
};

class PropertyEnd : public ManualActions, public ::testing::WithParamInterface<EndCase> {
 protected:
  void SetUp() override {
    // The start values are uneven and the two scales differ, so an end that is off by a rounding
    // error, or with x and y mixed up, does not pass by luck.
    node->setPosition(12.3f, -4.1f);
    node->setScaleX(1.5f);
    node->setScaleY(0.5f);
    node->setRotation(350);
    node->setOpacity(100);
    node->setColor(Color3B(10, 200, 30));
  }
};

// A 1 s action stepped in 1/60 s frames lands exactly on its end value in frame 60.
TEST_P(PropertyEnd, LandsExactlyOnItsEndInTheLastFrame) {
  // Taken before the action starts: expectEnd changes only what the action should, so a property
  // touched by mistake also fails the comparison.
  Looks expected = look(*node);
  GetParam().expectEnd(expected);
  run(GetParam().make());
  frames(59);
  EXPECT_NE(look(*node), expected);
  EXPECT_EQ(running(), 1u);
  frames(1);
  EXPECT_EQ(look(*node), expected);
  EXPECT_EQ(running(), 0u);
}

// The expected values repeat the float sums, such as 12.3f + 100.1f, so that they can match
// exactly. RotateBy does not wrap: 350 + 45 stays 395. TintBy is held at the limit: blue 30 + 300
// gives 255, while red becomes 110 and green 100.
INSTANTIATE_TEST_SUITE_P(
    Actions, PropertyEnd,
    ::testing::Values(
        EndCase{"MoveTo", [] { return MoveTo::create(1, Vec2(250.7f, 33.9f)); },
                [](Looks& l) { l.position = Vec2(250.7f, 33.9f); }},
        EndCase{"MoveBy", [] { return MoveBy::create(1, Vec2(100.1f, -7.7f)); },
                [](Looks& l) { l.position = Vec2(12.3f + 100.1f, -4.1f + -7.7f); }},
        EndCase{"JumpTo", [] { return JumpTo::create(1, Vec2(40.3f, 50.1f), 30, 3); },
                [](Looks& l) { l.position = Vec2(40.3f, 50.1f); }},
        EndCase{"JumpBy", [] { return JumpBy::create(1, Vec2(40.3f, 50.1f), 30, 3); },
                [](Looks& l) { l.position = Vec2(12.3f + 40.3f, -4.1f + 50.1f); }},
        EndCase{"ScaleTo", [] { return ScaleTo::create(1, 2.2f, 3.3f); },
                [](Looks& l) { l.scaleX = 2.2f, l.scaleY = 3.3f; }},
        EndCase{"ScaleToUniform", [] { return ScaleTo::create(1, 0.7f); },
                [](Looks& l) { l.scaleX = 0.7f, l.scaleY = 0.7f; }},
        EndCase{"ScaleBy", [] { return ScaleBy::create(1, 2, 3); },
                [](Looks& l) { l.scaleX = 3, l.scaleY = 1.5f; }},
        EndCase{"RotateTo", [] { return RotateTo::create(1, 10); },
                [](Looks& l) { l.rotation = 10; }},
        EndCase{"RotateBy", [] { return RotateBy::create(1, 45); },
                [](Looks& l) { l.rotation = 395; }},
        EndCase{"FadeTo", [] { return FadeTo::create(1, 200); }, [](Looks& l) { l.opacity = 200; }},
        EndCase{"FadeIn", [] { return FadeIn::create(1); }, [](Looks& l) { l.opacity = 255; }},
        EndCase{"FadeOut", [] { return FadeOut::create(1); }, [](Looks& l) { l.opacity = 0; }},
        EndCase{"TintTo", [] { return TintTo::create(1, 0, 100, 255); },
                [](Looks& l) { l.color = Color3B(0, 100, 255); }},
        EndCase{"TintBy", [] { return TintBy::create(1, 100, -100, 300); },
                [](Looks& l) { l.color = Color3B(110, 100, 255); }},
        EndCase{"Sequence",
                [] {
                  // Two halves of 0.5 s make up the same 60 frames, and the absolute move decides
                  // the end wherever the relative one left off.
                  return Sequence::create(MoveBy::create(0.5f, Vec2(1, 1)),
                                          MoveTo::create(0.5f, Vec2(-3, 9)));
                },
                [](Looks& l) { l.position = Vec2(-3, 9); }}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

TEST_F(IntervalActions, PropertyActionsInBetween) {
  node->setPosition(10, 10);
  node->setOpacity(100);
  node->setColor(Color3B(0, 0, 0));
  struct Mid {
    ActionInterval* action;
    float t;
    std::function<void()> check;
  };
  // A quarter of the way to (110, 30) is (35, 15). With two hops, 0.125 is a quarter of the first
  // one, so the height is 30, and 10 + 30 = 40. Blue at half of 255 is 127.5, which is cut to 127.
  std::vector<Mid> cases = {
      {MoveTo::create(1, Vec2(110, 30)), 0.25f,
       [&] { EXPECT_EQ(node->getPosition(), Vec2(35, 15)); }},
      {JumpBy::create(1, Vec2(100, 0), 40, 1), 0.5f,
       [&] { EXPECT_EQ(node->getPosition(), Vec2(60, 50)); }},  // the top of the hop
      {JumpBy::create(1, Vec2(100, 0), 40, 2), 0.125f,
       [&] { EXPECT_EQ(node->getPosition(), Vec2(22.5f, 40)); }},  // 40 * 4 * 0.25 * 0.75 = 30
      {FadeTo::create(1, 200), 0.5f, [&] { EXPECT_EQ(node->getOpacity(), 150); }},
      {TintTo::create(1, 100, 200, 255), 0.5f,
       [&] { EXPECT_EQ(node->getColor(), Color3B(50, 100, 127)); }},
      {ScaleTo::create(1, 3, 5), 0.5f,
       [&] {
         EXPECT_EQ(node->getScaleX(), 2);
         EXPECT_EQ(node->getScaleY(), 3);
       }},
  };
  for (Mid& c : cases) {
    // Several cases move the node, so its position is put back each time. Opacity, colour and
    // scale are each changed by one case only and need no reset.
    node->setPosition(10, 10);
    RefPtr<ActionInterval> keep(c.action);
    c.action->startWithTarget(node.get());
    // Progress is passed in directly, so neither the duration nor a frame length affects the
    // result.
    c.action->update(c.t);
    c.check();
  }
}

struct TurnCase {
  float from, to, halfway;
};

class RotateToWay : public ManualActions, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(RotateToWay, TurnsTheShortWay) {
  node->setRotation(GetParam().from);
  RefPtr<RotateTo> turn = RotateTo::create(1, GetParam().to);
  turn->startWithTarget(node.get());
  turn->update(0.5f);
  // The start angle is shifted by whole turns until it is within 180 degrees of the end. From 350
  // to 10 it begins at -10 and is at 0 half way; from 10 to 350 it begins at 370 and is at 360.
  EXPECT_FLOAT_EQ(node->getRotation(), GetParam().halfway);
  turn->update(1);
  // Since the start was shifted and not the end, the node finishes on the very angle that was
  // asked for.
  EXPECT_EQ(node->getRotation(), GetParam().to);
}

// 720 counts as 0, and -90 as 270 when turning to 180, which gives 225 half way. Exactly half a
// turn, from 0 to 180, goes upwards through 90. Equal angles do not move.
INSTANTIATE_TEST_SUITE_P(Angles, RotateToWay,
                         ::testing::Values(TurnCase{0, 90, 45}, TurnCase{350, 10, 0},
                                           TurnCase{10, 350, 360}, TurnCase{0, 270, 315},
                                           TurnCase{720, 90, 45}, TurnCase{-90, 180, 225},
                                           TurnCase{0, 180, 90}, TurnCase{30, 30, 30}));

TEST_F(IntervalActions, BlinkHidesForTheFirstHalfOfEachBlink) {
  RefPtr<Blink> blink = Blink::create(1, 2);
  blink->startWithTarget(node.get());
  std::vector<bool> seen;
  // Two blinks split the progress at 0.5, and each is hidden for its first 0.25. So 0.1 and 0.6
  // are hidden, 0.3 and 0.8 are shown.
  for (float t : {0.1f, 0.3f, 0.6f, 0.8f}) {
    blink->update(t);
    seen.push_back(node->isVisible());
  }
  EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true}));
  // Puts the node back into a hidden part, so that the stop has something to undo.
  blink->update(0.1f);
  blink->stop();
  EXPECT_TRUE(node->isVisible());
}

// ---- clone and reverse ----

TEST_F(IntervalActions, ReversesRetraceTheirSteps) {
  node->setPosition(5, 5);
  node->setRotation(10);
  node->setScale(2);
  MoveBy* move = MoveBy::create(1, Vec2(30, -20));
  // Four steps of 1 s each. The move and its reverse are separate actions, so both can be in one
  // list.
  run(Sequence::create(move, move->reverse(), RotateBy::create(1, 90)->reverse(),
                       ScaleBy::create(1, 4)->reverse()));
  advance(1);
  EXPECT_EQ(node->getPosition(), Vec2(35, -15));
  advance(1);
  EXPECT_FLOAT_EQ(node->getPositionX(), 5);
  EXPECT_FLOAT_EQ(node->getPositionY(), 5);
  advance(2);
  // Reversed, the turn goes 10 - 90 = -80 and the scaling divides, 2 / 4 = 0.5.
  EXPECT_FLOAT_EQ(node->getRotation(), -80);
  EXPECT_FLOAT_EQ(node->getScale(), 0.5f);
}

TEST_F(IntervalActions, SequenceReverseRunsReversedStepsBackwards) {
  Journal calls;
  Sequence* forward = Sequence::create(note(calls, "a"), DelayTime::create(1), note(calls, "b"));
  Sequence* backward = forward->reverse();
  ASSERT_NE(backward, nullptr);
  EXPECT_FLOAT_EQ(backward->getDuration(), 1);
  run(backward);
  advance(0.5f);
  // The call that was last now comes first, with no delay before it, and the first one waits until
  // 1 s.
  EXPECT_EQ(calls, Journal{"b"});
  advance(0.5f);
  EXPECT_EQ(calls, (Journal{"b", "a"}));
  // MoveTo cannot be reversed, and one such step is enough to make the whole reverse null rather
  // than a shorter sequence.
  EXPECT_EQ(Sequence::create(MoveTo::create(1, Vec2(1, 1)))->reverse(), nullptr);
}

TEST_F(IntervalActions, SpawnReverseEndsItsChildrenTogether) {
  node->setRotation(0);
  Spawn* spawn = Spawn::create(MoveBy::create(1, Vec2(100, 0)), RotateBy::create(0.5f, 90));
  // Played forwards, the turn fills the first half and then rests. Played backwards, the rest must
  // come first, so the turn fills the second half.
  run(spawn->reverse());
  advance(0.5f);
  EXPECT_FLOAT_EQ(node->getPositionX(), -50);
  EXPECT_EQ(node->getRotation(), 0);  // the shorter child waits for the second half
  advance(0.5f);
  EXPECT_EQ(node->getPosition(), Vec2(-100, 0));
  EXPECT_FLOAT_EQ(node->getRotation(), -90);
}

TEST_F(IntervalActions, CloneOfACombinatorCopiesItsChildren) {
  Probe* original = Probe::create(0.5f);
  // Two rounds of 0.5 + 0.5 s give the 2 s expected of the copy.
  Repeat* repeat = Repeat::create(Sequence::create(original, DelayTime::create(0.5f)), 2);
  Repeat* copy = repeat->clone();
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, repeat);
  EXPECT_FLOAT_EQ(copy->getDuration(), 2);
  run(copy);
  advance(3);
  // The probe lies two levels down, inside a sequence inside the repeat, so this shows that the
  // copying reaches all the way.
  EXPECT_EQ(original->starts, 0);  // the copy ran copies
  EXPECT_EQ(running(), 0u);

  // The declared type is FadeTo, so a cast is needed to see that fading in turns into fading out.
  FadeTo* fade = FadeIn::create(1)->reverse();
  EXPECT_NE(dynamic_cast<FadeOut*>(fade), nullptr);
  EXPECT_NE(dynamic_cast<FadeIn*>(FadeOut::create(1)->reverse()), nullptr);
  EXPECT_NE(dynamic_cast<DelayTime*>(DelayTime::create(1)->reverse()), nullptr);
  EXPECT_NE(RepeatForever::create(MoveBy::create(1, Vec2(1, 0)))->reverse(), nullptr);
}

}  // namespace
}  // namespace engine
