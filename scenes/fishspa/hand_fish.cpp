#include "scenes/fishspa/hand_fish.h"

#include "toolkit/SceneLayer.h"

using namespace engine;

Scene* hand_fish::scene() {
  return sceneWithNewLayer([] { return new hand_fish(); });
}

bool hand_fish::init() { return Layer::init(); }
