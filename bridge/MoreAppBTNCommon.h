#pragma once
// The native more-apps button: a layer holding one sprite whose picture the Java part names
// at run time. Hidden until the Java part has both allowed it and named an existing picture
// file; a tap on it is reported to the Java part. Embedding scenes add the layer at z 100 and
// place MoreAppBTN themselves.
#include "engine/event_listener.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/touch.h"

class MoreAppBTNCommon : public engine::Layer {
 public:
  static MoreAppBTNCommon* create();
  // A scene holding one new layer; nothing calls it.
  static engine::Scene* createScene();

  ~MoreAppBTNCommon() override;
  // Until it shows the button: shows it on the first frame in which the Java part's flag is
  // set and its picture file exists, then stops.
  void update(float dt) override;
  bool init() override;

  // The layer takes part in every touch (always true) and never swallows it.
  virtual bool onTouchesBegan(engine::Touch* touch, engine::Event* event);
  virtual void onTouchesMoved(engine::Touch* touch, engine::Event* event);
  virtual void onTouchesEnded(engine::Touch* touch, engine::Event* event);

  void EnableTouch();
  void DisableTouch();
  // Touch off now, on again after `seconds`; an earlier pending switch-on is cancelled.
  void Touch_Method(float seconds);

  // The button (a child at z 20); empty, parked and invisible until shown.
  engine::Sprite* MoreAppBTN = nullptr;
  // Owned by the event dispatcher once added.
  engine::EventListenerTouchOneByOne* touchListener = nullptr;
  // The last touch point, in the layer's space.
  engine::Vec2 touchPoint;

 protected:
  MoreAppBTNCommon() = default;

 private:
  engine::Vec2 toLayer(const engine::Touch* touch) const;
};
