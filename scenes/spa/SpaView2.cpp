#include "scenes/spa/SpaView2.h"

using namespace engine;

Scene* SpaView2::createScene() {
  Scene* scene = Scene::create();
  if (SpaView2* layer = create()) scene->addChild(layer);
  return scene;
}

SpaView2* SpaView2::create() {
  auto* layer = new SpaView2();
  if (layer->init()) {
    layer->autorelease();
    return layer;
  }
  delete layer;
  return nullptr;
}

bool SpaView2::init() { return Layer::init(); }
