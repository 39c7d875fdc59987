#include "scenes/manicure/ManiCure.h"

#include "toolkit/SceneLayer.h"

using namespace engine;

Scene* ManiCure::createScene() {
  return sceneWithNewLayer([] { return new ManiCure(); });
}

bool ManiCure::init() { return Layer::init(); }
