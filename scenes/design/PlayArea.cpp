#include "scenes/design/PlayArea.h"

#include "toolkit/SceneLayer.h"

using namespace engine;

Scene* PlayArea::scene() {
  return sceneWithNewLayer([] { return new PlayArea(); });
}

bool PlayArea::init() { return Layer::init(); }
