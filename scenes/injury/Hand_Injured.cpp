#include "scenes/injury/Hand_Injured.h"

using namespace engine;

Scene* Hand_Injured::scene() {
  Scene* scene = Scene::create();
  auto* layer = new Hand_Injured();
  if (layer->init()) {
    layer->autorelease();
    scene->addChild(layer);
  } else {
    delete layer;
  }
  return scene;
}

bool Hand_Injured::init() { return Layer::init(); }
