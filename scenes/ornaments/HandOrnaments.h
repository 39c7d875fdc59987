#pragma once
// The ornaments scene layer.
#include "engine/scene.h"

class HandOrnaments : public engine::Layer {
 public:
  // A new scene holding one new HandOrnaments layer after its init; without the layer when
  // the init fails, so the caller always receives a scene.
  static engine::Scene* createScene();

  // Clears "sticker_maintaion" and "NoTattoUse" and switches the event dispatcher on again,
  // which undoes the studio's switch-off before the transition.
  bool init() override;

 protected:
  HandOrnaments() = default;
};
