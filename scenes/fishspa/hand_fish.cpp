#include "scenes/fishspa/hand_fish.h"

using namespace engine;

Scene* hand_fish::scene() {
  Scene* scene = Scene::create();
  auto* layer = new hand_fish();
  if (layer->init()) {
    layer->autorelease();
    scene->addChild(layer);
  } else {
    delete layer;
  }
  return scene;
}

bool hand_fish::init() { return Layer::init(); }
