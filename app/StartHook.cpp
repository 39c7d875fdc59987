// The native start hook: the engine's library-load hook calls it once, before there is a GL
// surface or any scene. Beside it, the activity scenes a host may open by class name.
#include <memory>

#include "app/ActivityScenes.h"
#include "app/GameApplication.h"
#include "engine/jni_helper.h"
#include "engine/log.h"
#include "scenes/design/PlayArea.h"
#include "scenes/editor/PlayArea1.h"
#include "scenes/fishspa/hand_fish.h"
#include "scenes/injury/Hand_Injured.h"
#include "scenes/manicure/ManiCure.h"
#include "scenes/ornaments/HandOrnaments.h"
#include "scenes/spa/SpaView2.h"

namespace {

constexpr const char* kLogTag = "main";

// The one application, deleted at process exit.
std::unique_ptr<GameApplication>& applicationHolder() {
  static std::unique_ptr<GameApplication> holder;
  return holder;
}

}  // namespace

extern "C" void engine_app_init(JNIEnv*) {
  engine::logPrint(engine::LogLevel::kDebug, kLogTag, "engine_app_init: starting the game");
  // A host that starts the game again in one process gets a fresh application.
  applicationHolder().reset();
  applicationHolder() = std::make_unique<GameApplication>();
}

std::span<const ActivityScene> activityScenes() {
  static constexpr ActivityScene kScenes[] = {
      {"Hand_Injured", &Hand_Injured::scene},   {"hand_fish", &hand_fish::scene},
      {"ManiCure", &ManiCure::createScene},     {"SpaView2", &SpaView2::createScene},
      {"PlayArea", &PlayArea::scene},           {"HandOrnaments", &HandOrnaments::createScene},
      {"PlayArea1", &PlayArea1::scene},
  };
  return kScenes;
}
