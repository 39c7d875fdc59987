#include "scenes/injury/Hand_Injured.h"

#include "toolkit/SceneLayer.h"

using namespace engine;

Scene* Hand_Injured::scene() {
  return sceneWithNewLayer([] { return new Hand_Injured(); });
}

bool Hand_Injured::init() { return Layer::init(); }
