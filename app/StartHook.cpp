// The native start hook: the engine's library-load hook calls it once, before there is a GL
// surface or any scene.
#include <memory>

#include "app/GameApplication.h"
#include "engine/jni_helper.h"
#include "engine/log.h"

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
