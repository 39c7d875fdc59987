/*
 * Checks the easing curves as plain functions first, then the actions that wrap an inner action
 * and feed it curved progress. The curve tests pin both ends and a few inner points, and the
 * wrapper tests compare what a recording inner action receives with those same curves, so a wrong
 * curve and a wrong wrapper fail in different places. The remaining tests step an eased move and
 * an eased sequence through a private manager, then cover removal and reversal. Raw pointers to
 * actions stay usable because the release pool is drained only at the end of each test.
 */
#include "engine/action_ease.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/action_probe.h"
#include "engine/actions_interval.h"

namespace engine {
namespace {

using test::Journal;
using test::ManualActions;

class EaseActions : public ManualActions {};
using test::Probe;

// One curve to test; `name` also becomes the suffix of the generated test name, so it has to be
// unique and alphanumeric.
struct CurveCase {
  const char* name;
  std::function<float(float)> curve;
  std::vector<std::pair<float, float>> known;  // (t, f(t)) worked out by hand
};

class Curve : public ::testing::TestWithParam<CurveCase> {};

// The ends are compared exactly because an action must finish precisely on its target, while the
// inner points allow a rounding error of 2e-6.
TEST_P(Curve, EndsExactlyAndPassesThroughKnownValues) {
  const CurveCase& c = GetParam();
  EXPECT_EQ(c.curve(0), 0.0f);
  EXPECT_EQ(c.curve(1), 1.0f);
  for (auto [t, expected] : c.known) EXPECT_NEAR(c.curve(t), expected, 2e-6) << "t = " << t;
}

// The rate is an exponent: In gives 0.5^2 = 0.25, and Out takes the root, 0.25^(1/2) = 0.5. Most
// combined curves are two half-size copies: BounceInOut at 0.25 is half of BounceIn at 0.5,
// 0.234375 / 2 = 0.1171875. BackInOut breaks that pattern, since half of -0.0876975 is about
// -0.0438 but the expected value is about -0.0997, so it can't be built from backIn and backOut
// unchanged.
INSTANTIATE_TEST_SUITE_P(
    Ease, Curve,
    ::testing::Values(
        CurveCase{"In", [](float t) { return ease::in(t, 2); }, {{0.5f, 0.25f}, {0.1f, 0.01f}}},
        CurveCase{"Out", [](float t) { return ease::out(t, 2); }, {{0.25f, 0.5f}}},
        CurveCase{"InOut",
                  [](float t) { return ease::inOut(t, 2); },
                  {{0.25f, 0.125f}, {0.5f, 0.5f}, {0.75f, 0.875f}}},
        CurveCase{"SineIn", ease::sineIn, {{0.5f, 0.29289322f}}},
        CurveCase{"SineOut", ease::sineOut, {{0.5f, 0.70710678f}}},
        CurveCase{"SineInOut", ease::sineInOut, {{0.25f, 0.14644661f}, {0.5f, 0.5f}}},
        CurveCase{"BackIn", ease::backIn, {{0.5f, -0.0876975f}}},
        CurveCase{"BackOut", ease::backOut, {{0.5f, 1.0876975f}}},
        CurveCase{"BackInOut", ease::backInOut, {{0.25f, -0.09968184f}, {0.75f, 1.09968184f}}},
        CurveCase{
            "BounceOut", ease::bounceOut, {{0.2f, 0.3025f}, {0.5f, 0.765625f}, {0.9f, 0.988125f}}},
        CurveCase{"BounceIn", ease::bounceIn, {{0.5f, 0.234375f}}},
        CurveCase{"BounceInOut", ease::bounceInOut, {{0.25f, 0.1171875f}, {0.75f, 0.8828125f}}},
        CurveCase{"ElasticOut",
                  [](float t) { return ease::elasticOut(t, 0.3f); },
                  {{0.5f, 1.015625f}, {0.1f, 1.25f}}},
        CurveCase{
            "ElasticIn", [](float t) { return ease::elasticIn(t, 0.3f); }, {{0.5f, -0.015625f}}},
        CurveCase{"ElasticInOut",
                  [](float t) { return ease::elasticInOut(t, 0.3f); },
                  {{0.25f, -0.0078125f}, {0.75f, 1.0078125f}}}),
    [](const ::testing::TestParamInfo<CurveCase>& info) { return std::string(info.param.name); });

// Each ease class drives its inner action with its curve.
struct WrapCase {
  const char* name;
  // Builds the ease around the inner action it is given.
  std::function<ActionEase*(ActionInterval*)> wrap;
  // The expected curve, which must use the same rate or period that `wrap` passes on.
  std::function<float(float)> curve;
};

// Uses WithParamInterface because ManualActions already derives from ::testing::Test;
// TestWithParam would add a second Test base.
class EaseWrap : public ManualActions, public ::testing::WithParamInterface<WrapCase> {};

// A Probe stands in as the inner action and stores each progress value it receives, which shows
// the eased value directly instead of through a node's position.
TEST_P(EaseWrap, PassesTheEasedProgressToTheHeldInnerAction) {
  Probe* inner = Probe::create(2);
  ActionEase* eased = GetParam().wrap(inner);
  EXPECT_EQ(eased->getInnerAction(), inner);
  EXPECT_EQ(eased->getDuration(), 2.0f);
  run(eased);
  EXPECT_EQ(inner->starts, 1);
  // With a duration of 2, these steps bring the linear progress to 0.25, 0.5 and 1, and the inner
  // action should see the curve at those points.
  advance(0.5f);
  advance(0.5f);
  advance(1);
  ASSERT_EQ(inner->updates.size(), 3u);
  EXPECT_FLOAT_EQ(inner->updates[0], GetParam().curve(0.25f));
  EXPECT_FLOAT_EQ(inner->updates[1], GetParam().curve(0.5f));
  EXPECT_EQ(inner->updates[2], 1.0f);
  EXPECT_EQ(inner->stops, 1);

  // A clone needs its own inner action, since an action keeps the state of its run. The
  // static_cast checks nothing, so the typeid comparison is what proves that the clone has the
  // same ease class.
  ActionEase* copy = static_cast<ActionEase*>(eased->clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy->getInnerAction(), inner);
  EXPECT_EQ(typeid(*copy), typeid(*eased));
}

// Elastic cases created without a period are compared with 0.3, which pins the default; ElasticOut
// passes 0.45 to show that a given period is used.
INSTANTIATE_TEST_SUITE_P(
    Ease, EaseWrap,
    ::testing::Values(
        WrapCase{"In", [](ActionInterval* a) { return EaseIn::create(a, 3); },
                 [](float t) { return ease::in(t, 3); }},
        WrapCase{"Out", [](ActionInterval* a) { return EaseOut::create(a, 3); },
                 [](float t) { return ease::out(t, 3); }},
        WrapCase{"InOut", [](ActionInterval* a) { return EaseInOut::create(a, 3); },
                 [](float t) { return ease::inOut(t, 3); }},
        WrapCase{"SineIn", [](ActionInterval* a) { return EaseSineIn::create(a); }, ease::sineIn},
        WrapCase{"SineOut", [](ActionInterval* a) { return EaseSineOut::create(a); },
                 ease::sineOut},
        WrapCase{"SineInOut", [](ActionInterval* a) { return EaseSineInOut::create(a); },
                 ease::sineInOut},
        WrapCase{"BackIn", [](ActionInterval* a) { return EaseBackIn::create(a); }, ease::backIn},
        WrapCase{"BackOut", [](ActionInterval* a) { return EaseBackOut::create(a); },
                 ease::backOut},
        WrapCase{"BackInOut", [](ActionInterval* a) { return EaseBackInOut::create(a); },
                 ease::backInOut},
        WrapCase{"BounceIn", [](ActionInterval* a) { return EaseBounceIn::create(a); },
                 ease::bounceIn},
        WrapCase{"BounceOut", [](ActionInterval* a) { return EaseBounceOut::create(a); },
                 ease::bounceOut},
        WrapCase{"BounceInOut", [](ActionInterval* a) { return EaseBounceInOut::create(a); },
                 ease::bounceInOut},
        WrapCase{"ElasticIn", [](ActionInterval* a) { return EaseElasticIn::create(a); },
                 [](float t) { return ease::elasticIn(t, 0.3f); }},
        WrapCase{"ElasticOut", [](ActionInterval* a) { return EaseElasticOut::create(a, 0.45f); },
                 [](float t) { return ease::elasticOut(t, 0.45f); }},
        WrapCase{"ElasticInOut", [](ActionInterval* a) { return EaseElasticInOut::create(a); },
                 [](float t) { return ease::elasticInOut(t, 0.3f); }}),
    [](const ::testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

TEST_F(EaseActions, EasedMoveOvershootsAndLandsExactly) {
  node->setPosition(0, 0);
  run(EaseBackOut::create(MoveTo::create(1, Vec2(100, 0))));
  // 42 frames of 1/60 s are 0.7 s of a one-second move.
  frames(42);  // t = 0.7: past the target
  EXPECT_GT(node->getPositionX(), 100);
  frames(18);
  EXPECT_EQ(node->getPosition(), Vec2(100, 0));
  EXPECT_EQ(running(), 0u);
}

// An ease over a sequence (a tap pulse): the overshoot reaches the last step, and every step
// is stopped once.
TEST_F(EaseActions, EaseOverASequenceDrivesItsStepsOnce) {
  // The two steps last 0.2 s each, so the 24 frames below cover the sequence's 0.4 s exactly.
  Journal journal;
  node->setScale(1);
  Probe* grow = Probe::create(0.2f, &journal, "grow");
  Probe* shrink = Probe::create(0.2f, &journal, "shrink");
  run(EaseBackOut::create(Sequence::create(grow, shrink)));
  frames(24);
  EXPECT_EQ(grow->starts, 1);
  EXPECT_EQ(grow->stops, 1);
  EXPECT_EQ(shrink->starts, 1);
  EXPECT_EQ(shrink->stops, 1);
  // Progress above 1 has to pass through the sequence unclamped: with two equal halves, 1.05 of
  // the whole is (1.05 - 0.5) / 0.5 = 1.1 of the second step.
  EXPECT_GT(*std::max_element(shrink->updates.begin(), shrink->updates.end()), 1.0f);
  EXPECT_EQ(shrink->updates.back(), 1.0f);
  EXPECT_EQ(running(), 0u);
}

// The ease must not forward a stop when it is merely removed half way. `inner` can still be read
// afterwards because the pool holds it until TearDown.
TEST_F(EaseActions, DiscardedEaseDoesNotStopItsInnerAction) {
  Probe* inner = Probe::create(1);
  run(EaseSineOut::create(inner));
  advance(0.5f);
  manager->removeAllActionsFromTarget(node.get());
  EXPECT_EQ(inner->stops, 0);
}

// Uses no fixture, so it has to drain the release pool itself at the end.
TEST(EaseReverse, SwapsInAndOutAroundTheReversedInnerAction) {
  MoveBy* move = MoveBy::create(1, Vec2(10, 0));
  EXPECT_NE(dynamic_cast<EaseSineOut*>(EaseSineIn::create(move)->reverse()), nullptr);
  EXPECT_NE(dynamic_cast<EaseBackIn*>(EaseBackOut::create(move)->reverse()), nullptr);
  EXPECT_NE(dynamic_cast<EaseBounceOut*>(EaseBounceIn::create(move)->reverse()), nullptr);
  EXPECT_NE(dynamic_cast<EaseElasticIn*>(EaseElasticOut::create(move)->reverse()), nullptr);
  EXPECT_NE(dynamic_cast<EaseBackInOut*>(EaseBackInOut::create(move)->reverse()), nullptr);
  // EaseIn reverses to another EaseIn with the inverse rate, 1 / 4 = 0.25, rather than to an
  // EaseOut.
  EaseIn* in = EaseIn::create(move, 4)->reverse();
  EXPECT_FLOAT_EQ(in->getRate(), 0.25f);
  auto* back = dynamic_cast<MoveBy*>(in->getInnerAction());
  ASSERT_NE(back, nullptr);
  EXPECT_NE(back, move);
  // Null is the result when the inner action is a MoveTo, so a caller has to check a reversed ease
  // before using it.
  EXPECT_EQ(EaseSineIn::create(MoveTo::create(1, Vec2(1, 1)))->reverse(), nullptr);
  releasepool::drain();
}

}  // namespace
}  // namespace engine
