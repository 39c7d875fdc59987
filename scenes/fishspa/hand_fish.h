#pragma once
// The fish-spa scene layer.
#include "engine/scene.h"

class hand_fish : public engine::Layer {
 public:
  // A new scene holding one new hand_fish layer after its init; without the layer when the init
  // fails, so the caller always receives a scene.
  static engine::Scene* scene();

  bool init() override;

 protected:
  hand_fish() = default;
};
