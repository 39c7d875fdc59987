#pragma once
// The manicure scene layer.
#include "engine/scene.h"

class ManiCure : public engine::Layer {
 public:
  // A new scene holding one new ManiCure layer after its init; without the layer when the init
  // fails, so the caller always receives a scene.
  static engine::Scene* createScene();

  bool init() override;

 protected:
  ManiCure() = default;
};
