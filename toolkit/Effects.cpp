/*
 * Builds short scale, tint and move actions and starts them on the node passed in, so each call
 * returns at once and the motion plays out over later frames. Scales, positions and durations are
 * worked out at the call and stored in the actions; a window or node that changes afterwards does
 * not alter a running effect.
 */
#include "toolkit/Effects.h"

#include "engine/action_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/node.h"
#include "toolkit/DesignSpace.h"

using namespace engine;

namespace {

constexpr float kPulseStep = 0.5f;
constexpr float kPulseOnceStep = 0.2f;
constexpr float kPulseGrowth = 1.1f;
constexpr float kTintStep = 0.1f;
constexpr Color3B kTintGrey{150, 150, 150};
constexpr float kMoveTime = 1.0f;
// Not the usual parking position: the tool is put out of reach somewhere else.
constexpr Vec2 kToolAway{200000, 200000};
// Nothing calls the delayed pulse; a repeat inside a sequence needs a count, and this one
// outlasts any visit to a scene.
constexpr unsigned kDelayedPulseRepeats = 100000;

}  // namespace

void ScaleInOutEffect(Node* node) {
  float s = DesignScale();
  auto* pulse = RepeatForever::create(Sequence::create(
      ScaleTo::create(kPulseStep, kPulseGrowth * s), ScaleTo::create(kPulseStep, s)));
  pulse->setTag(kPulseActionTag);
  node->runAction(pulse);
}

void ScaleInOutEffect(Node* node, float delay) {
  if (node->getActionByTag(kPulseActionTag)) return;
  // Read before the delay starts, so the pulse returns to the scale the node has now. The 0.1 is
  // added, not multiplied: a node at 0.5 swings to 0.6.
  float sx = node->getScaleX();
  float sy = node->getScaleY();
  auto* pulse = Sequence::create(ScaleTo::create(kPulseStep, sx + 0.1f, sy + 0.1f),
                                 ScaleTo::create(kPulseStep, sx, sy));
  pulse->setTag(kPulseActionTag);
  node->runAction(
      Sequence::create(DelayTime::create(delay), Repeat::create(pulse, kDelayedPulseRepeats)));
}

void ScaleInOutEffectOnce(Node* node) {
  float s = DesignScale();
  auto* pulse = Sequence::create(ScaleTo::create(kPulseOnceStep, kPulseGrowth * s),
                                 ScaleTo::create(kPulseOnceStep, s));
  // Ending on S leaves the node at the design scale, whatever scale it had before.
  pulse->setTag(kPulseActionTag);
  node->runAction(pulse);
}

void Tint_effect(Node* node) {
  // Ends on white, not on the colour the node had before.
  node->runAction(Sequence::create(TintTo::create(kTintStep, kTintGrey),
                                   TintTo::create(kTintStep, Color3B::WHITE)));
}

void TapEffect(Node* node) {
  float s = DesignScale();
  auto* pop = Sequence::create(ScaleTo::create(kPulseOnceStep, kPulseGrowth * s, kPulseGrowth * s),
                               ScaleTo::create(kPulseOnceStep, s));
  pop->setTag(kTapActionTag);
  // The ease wraps the pair, so it bends the timing of the whole 0.4 s and not of each half.
  node->runAction(EaseBackOut::create(pop));
}

void MoveToPositionEffect(Node* node, const Vec2& target, float delay) {
  auto* move = EaseBackOut::create(MoveTo::create(kMoveTime, target));
  move->setTag(kMoveActionTag);
  node->runAction(Sequence::create(DelayTime::create(delay), move));
}

void ToolBackToPositionEffect(Node* tool, Node* restingNode, const Vec2& home, float delay) {
  auto* move = EaseSineOut::create(MoveTo::create(kMoveTime, home));
  move->setTag(kMoveActionTag);
  // Place comes last, so the jump away happens only once the glide has finished.
  auto* back = Sequence::create(DelayTime::create(delay), move, Place::create(kToolAway));
  tool->runAction(back);
  // The two sequences run on different nodes and are matched by length alone: a delay of 0.5 s
  // gives 0.5 + 1 + 0 = 1.5 s before the resting node is shown.
  restingNode->runAction(
      Sequence::create(DelayTime::create(back->getDuration()), Show::create()));
}
