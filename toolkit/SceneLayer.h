#pragma once
#include "engine/scene.h"

// The scene layer pattern: a new scene holding one new layer (made by `make`, from inside the
// class whose constructor it may reach) after its init. A layer whose init fails is deleted
// and the scene comes back without it, so callers always get a scene.
template <class Make>
engine::Scene* sceneWithNewLayer(Make make) {
  engine::Scene* scene = engine::Scene::create();
  auto* layer = make();
  if (layer->init()) {
    layer->autorelease();
    scene->addChild(layer);
  } else {
    delete layer;
  }
  return scene;
}
