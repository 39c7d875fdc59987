#include "scenes/manicure/ManiCure.h"

using namespace engine;

Scene* ManiCure::createScene() {
  Scene* scene = Scene::create();
  auto* layer = new ManiCure();
  if (layer->init()) {
    layer->autorelease();
    scene->addChild(layer);
  } else {
    delete layer;
  }
  return scene;
}

bool ManiCure::init() { return Layer::init(); }
