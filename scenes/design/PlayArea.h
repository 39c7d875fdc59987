#pragma once
// The nail design studio scene layer.
#include "engine/scene.h"

class PlayArea : public engine::Layer {
 public:
  // A new scene holding one new PlayArea layer after its init; without the layer when the init
  // fails, so the caller always receives a scene.
  static engine::Scene* scene();

  bool init() override;

 protected:
  PlayArea() = default;
};
