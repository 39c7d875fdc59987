/*
 * Supplies the callback through which the director adjusts vertical scales at scene changes, once
 * the install call has registered it.
 */
#include "app/SceneChangeRule.h"

#include "engine/scene.h"
#include "engine/settings_store.h"

using namespace engine;

namespace {
constexpr const char* kScaleRatioKey = "Scale_Ratio";
}  // namespace

void applySceneChangeRule(Scene* running, Scene* incoming, SceneChange kind) {
  // A scene merely covered by a push keeps its actions and scale.
  if (kind == SceneChange::kReplace && running) {
    running->stopAllActions();
    running->setScaleY(1.0f);
  }
  float ratio = SettingsStore::getInstance()->getFloatForKey(kScaleRatioKey);
  if (incoming && incoming->getScaleY() != ratio) incoming->setScaleY(ratio);
}

void installSceneChangeRule() { Director::getInstance()->setSceneChangeHook(applySceneChangeRule); }
