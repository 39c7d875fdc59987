#pragma once
// The hand-spa scene layer.
#include "engine/scene.h"

class SpaView2 : public engine::Layer {
 public:
  // A new scene holding the layer of SpaView2::create; an empty scene when there is none.
  static engine::Scene* createScene();
  // Allocate, init, hand to the release pool; null when the init fails.
  static SpaView2* create();

  bool init() override;

 protected:
  SpaView2() = default;
};
