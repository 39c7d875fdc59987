#include "scenes/ornaments/HandOrnaments.h"

#include "toolkit/SceneLayer.h"

#include "engine/event_dispatcher.h"
#include "engine/settings_store.h"

using namespace engine;

namespace {
constexpr const char* kStickerKey = "sticker_maintaion";
constexpr const char* kNoTattooKey = "NoTattoUse";
}  // namespace

Scene* HandOrnaments::createScene() {
  return sceneWithNewLayer([] { return new HandOrnaments(); });
}

bool HandOrnaments::init() {
  if (!Layer::init()) return false;
  SettingsStore* store = SettingsStore::getInstance();
  store->setFloatForKey(kStickerKey, 0.0f);
  store->setFloatForKey(kNoTattooKey, 0.0f);
  store->flush();
  getEventDispatcher()->setEnabled(true);
  return true;
}
