#pragma once
// A layer of three hint pictures (a pointing hand, an arrow and a ring) that shows the player
// where to drag or tap: a hand sliding one way or back and forth, a blinking hand, a pulsing
// ring. Each hint first stops what its sprite was doing.
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/types.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

class HintAnimation : public engine::Layer {
 public:
  static constexpr const char* kHandImage = "Common_Indication_Hand.png";
  static constexpr const char* kArrowImage = "Common_ArrowIndication.png";
  static constexpr const char* kRingImage = "Common_Indication_Round.png";

  static HintAnimation* create();
  // A new scene holding one new HintAnimation layer.
  static engine::Scene* createScene();
  bool init() override;

  // n: repeat count; t: seconds of one move. Both points are shifted right by 50 design
  // units. Each pass ends hidden back at the start.
  void OneWayHintAnimation(float delay, float x1, float y1, float x2, float y2, int n, int t);
  // The same with the arrow, shown again at the end of each pass.
  void OneWayHintAnimation_ovelt(float delay, float x1, float y1, float x2, float y2, int n, int t);
  // There and back n times, unshifted.
  void TwoWayHintAnimation(float delay, float x1, float y1, float x2, float y2, int n, int t);
  void BlinkHint(engine::Vec2 point);
  // Starts at scale 0 and jumps to the stretch factors after the delay, blinking meanwhile.
  void BlinkHint(engine::Vec2 point, float delay);
  void RoundHint(engine::Vec2 point, float delay);
  void RoundHint_small(engine::Vec2 point, float delay);
  // Stops hand and ring and parks them, transparent.
  void HideHint();
  void HideRoundHint();

  // Only remember the touch in the layer's space; no listener is bound to them.
  virtual void onTouchesBegan(engine::Touch* touch, engine::Event* event);
  virtual void onTouchesMoved(engine::Touch* touch, engine::Event* event);
  virtual void onTouchesEnded(engine::Touch* touch, engine::Event* event);

  engine::Sprite* getHand() const { return hand_; }
  engine::Sprite* getArrow() const { return arrow_; }
  engine::Sprite* getRing() const { return ring_; }
  engine::Vec2 getTouchLocation() const { return touchLocation_; }

 protected:
  HintAnimation() = default;

 private:
  // Stops the sprite's actions and applies the stored rotation.
  void prepare(engine::Sprite* sprite);
  void park(engine::Sprite* sprite);
  void rememberTouch(engine::Touch* touch);

  // Children of the layer; the tree holds them.
  engine::Sprite* hand_ = nullptr;
  engine::Sprite* ring_ = nullptr;
  engine::Sprite* arrow_ = nullptr;
  int hintRotation_ = 0;  // whole degrees; nothing changes it
  engine::Vec2 touchLocation_;
};
