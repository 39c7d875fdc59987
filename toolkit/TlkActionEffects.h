#pragma once
// Canned entry, exit, pulse, shake and jelly moves, built from the node's position and the
// window size at the moment of the call.

namespace engine {
class Menu;
class MenuItem;
class Node;
class Sprite;
}  // namespace engine

enum ActionEffects : int {
  EnterFromTop = 0,
  EnterFromBottom = 1,
  EnterFromLeft = 2,
  EnterFromRightBounce = 3,
  ExitToTop = 4,
  ExitToBottom = 5,
  ExitToLeft = 6,
  ExitToRight = 7,
  PulseShrink = 8,
  PulseShrinkFixed = 9,
  PulseGrow = 10,
  Shake = 11,
  JellyLoop = 12,
  Jelly = 13,
};

class TlkActionEffects {
 public:
  // Values above 13 run nothing. The shake ignores the duration (16 steps of 0.03 s); the
  // jelly moves ignore the delay.
  static void TlkEntryAction(engine::Sprite* node, float duration, float delay,
                             ActionEffects effect);
  static void TlkEntryAction(engine::Sprite* node, float duration, ActionEffects effect);
  static void TlkEntryAction(engine::Sprite* node, ActionEffects effect);
  static void TlkEntryAction(engine::MenuItem* node, float duration, float delay,
                             ActionEffects effect);
  static void TlkEntryAction(engine::MenuItem* node, float duration, ActionEffects effect);
  static void TlkEntryAction(engine::MenuItem* node, ActionEffects effect);
  static void TlkEntryAction(engine::Menu* node, float duration, float delay,
                             ActionEffects effect);
  static void TlkEntryAction(engine::Menu* node, float duration, ActionEffects effect);
  static void TlkEntryAction(engine::Menu* node, ActionEffects effect);

 private:
  static void run(engine::Node* node, float duration, float delay, ActionEffects effect);
};
