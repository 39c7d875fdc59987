#include "scenes/design/PlayArea.h"

using namespace engine;

Scene* PlayArea::scene() {
  Scene* scene = Scene::create();
  auto* layer = new PlayArea();
  if (layer->init()) {
    layer->autorelease();
    scene->addChild(layer);
  } else {
    delete layer;
  }
  return scene;
}

bool PlayArea::init() { return Layer::init(); }
