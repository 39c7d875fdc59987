/*
 * Turns an effect value into an engine action and starts it on a node. The public overloads end in
 * run, passing zero for a time they do not take, and run picks the action by effect. The position
 * read at the start of run is the resting place: entries end there, exits are measured from it and
 * the shake returns to it, so the node should already stand there. Only the shake stops earlier
 * actions.
 */
#include "toolkit/TlkActionEffects.h"

#include <vector>

#include "app/Globals.h"
#include "engine/action_ease.h"
#include "engine/actions_interval.h"
#include "engine/director.h"
#include "engine/menu.h"
#include "engine/menu_item.h"
#include "engine/sprite.h"
#include "toolkit/DesignSpace.h"

using namespace engine;

namespace {

constexpr float kShrink = 0.8f;
constexpr float kGrow = 1.1f;
constexpr float kJellyStretch = 1.2f;
constexpr float kJellyPause = 1.0f;
constexpr float kShakeStep = 0.03f;

// Entries overshoot the target and settle back, the one from the right bounces on arrival, and the
// default, reached by the exits, pulls back a little before leaving.
ActionInterval* slide(ActionEffects effect, float duration, const Vec2& target) {
  MoveTo* move = MoveTo::create(duration, target);
  switch (effect) {
    case EnterFromTop:
    case EnterFromBottom:
    case EnterFromLeft:
      return EaseBackOut::create(move);
    case EnterFromRightBounce:
      return EaseBounceOut::create(move);
    default:
      return EaseBackIn::create(move);
  }
}

// Each of the five steps lasts the full duration, so 0.1 gives half a second. With s at 0.5 the
// axes trade 0.6 and 0.5, and the last step leaves both at 0.5, whatever the scale was before.
Sequence* jelly(float duration, float s) {
  return Sequence::create(ScaleTo::create(duration, kJellyStretch * s, s),
                          ScaleTo::create(duration, s, kJellyStretch * s),
                          ScaleTo::create(duration, kJellyStretch * s, s),
                          ScaleTo::create(duration, s, kJellyStretch * s),
                          ScaleTo::create(duration, s, s));
}

// With p at (100, 100) and both a and b at 1, right is (103, 103), down (100, 96) and left (95,
// 100). The last target is p itself, so no offset is left behind.
Sequence* shake(Vec2 p, float delay, float a, float b, float height) {
  const Vec2 right{p.x + 3 * a, p.y + 3 * b};
  const Vec2 down{p.x, p.y - 4 * b};
  const Vec2 left{p.x - 5 * a, p.y};
  const Vec2 targets[16] = {right, down, left, {p.x + 3 * a, p.y + height / 1024},
                            right, {p.x, p.y - 5 * b}, left, right,
                            down, left, right, right,
                            down, left, right, p};
  std::vector<FiniteTimeAction*> steps{DelayTime::create(delay)};
  for (const Vec2& target : targets) steps.push_back(MoveTo::create(kShakeStep, target));
  return Sequence::createWithVector(steps);
}

}  // namespace

void TlkActionEffects::run(Node* node, float duration, float delay, ActionEffects effect) {
  const Vec2 p = node->getPosition();
  const Size win = Director::getInstance()->getWinSize();
  const float w = win.width;
  const float h = win.height;
  const float s = DesignScale();

  // The node jumps to its starting point before the delay and waits there. From the left, with w
  // at 800 and p.x at 100, it waits at -700 and ends at 100.
  auto slideIn = [&](Vec2 from) {
    node->setPosition(from);
    node->runAction(Sequence::create(DelayTime::create(delay), slide(effect, duration, p)));
  };
  auto slideOut = [&](Vec2 to) {
    node->runAction(Sequence::create(DelayTime::create(delay), slide(effect, duration, to)));
  };
  // Takes twice the duration after the delay. With s at 0.5, PulseShrink goes to 0.4 and then 0.5,
  // while PulseShrinkFixed goes to 0.8 and then 1.
  auto pulse = [&](float low, float rest) {
    node->runAction(Sequence::create(DelayTime::create(delay), ScaleTo::create(duration, low),
                                     ScaleTo::create(duration, rest)));
  };

  switch (effect) {
    case EnterFromTop: slideIn(Vec2(p.x, p.y + h)); break;
    case EnterFromBottom: slideIn(Vec2(p.x, p.y - h)); break;
    case EnterFromLeft: slideIn(Vec2(p.x - w, p.y)); break;
    case EnterFromRightBounce: slideIn(Vec2(p.x + w, p.y)); break;
    case ExitToTop: slideOut(Vec2(p.x, p.y + h)); break;
    // I5_Height is a raw distance in window units.
    case ExitToBottom: slideOut(Vec2(p.x, p.y - h - static_cast<float>(I5_Height))); break;
    case ExitToLeft: slideOut(Vec2(p.x - w, p.y)); break;
    case ExitToRight: slideOut(Vec2(p.x + w, p.y)); break;
    case PulseShrink: pulse(kShrink * s, s); break;
    case PulseShrinkFixed: pulse(kShrink, 1.0f); break;
    case PulseGrow: pulse(kGrow * s, s); break;
    case Shake: {
      // Built before the stop, so it starts from where the node stands now.
      Sequence* moves = shake(p, delay, DesignScaleX(), DesignScaleY(), h);
      // A move still running would pull against these steps. This also ends a JellyLoop, leaving
      // the scale wherever it was.
      node->stopAllActions();
      node->runAction(moves);
      break;
    }
    case JellyLoop:
      node->runAction(
          RepeatForever::create(Sequence::create(DelayTime::create(kJellyPause), jelly(duration, s))));
      break;
    case Jelly: node->runAction(jelly(duration, s)); break;
    default: break;
  }
}

void TlkActionEffects::TlkEntryAction(Sprite* node, float duration, float delay,
                                      ActionEffects effect) {
  run(node, duration, delay, effect);
}
void TlkActionEffects::TlkEntryAction(Sprite* node, float duration, ActionEffects effect) {
  run(node, duration, 0, effect);
}
void TlkActionEffects::TlkEntryAction(Sprite* node, ActionEffects effect) {
  run(node, 0, 0, effect);
}
void TlkActionEffects::TlkEntryAction(MenuItem* node, float duration, float delay,
                                      ActionEffects effect) {
  run(node, duration, delay, effect);
}
void TlkActionEffects::TlkEntryAction(MenuItem* node, float duration, ActionEffects effect) {
  run(node, duration, 0, effect);
}
void TlkActionEffects::TlkEntryAction(MenuItem* node, ActionEffects effect) {
  run(node, 0, 0, effect);
}
void TlkActionEffects::TlkEntryAction(Menu* node, float duration, float delay,
                                      ActionEffects effect) {
  run(node, duration, delay, effect);
}
void TlkActionEffects::TlkEntryAction(Menu* node, float duration, ActionEffects effect) {
  run(node, duration, 0, effect);
}
void TlkActionEffects::TlkEntryAction(Menu* node, ActionEffects effect) {
  run(node, 0, 0, effect);
}
