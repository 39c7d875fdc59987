#pragma once
// The injured-hand care scene layer.
#include "engine/scene.h"

class Hand_Injured : public engine::Layer {
 public:
  // A new scene holding one new Hand_Injured layer after its init; without the layer when the init
  // fails, so the caller always receives a scene.
  static engine::Scene* scene();

  bool init() override;

 protected:
  Hand_Injured() = default;
};
