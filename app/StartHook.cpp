// The native start hook: the engine's library-load hook calls it once, before there is a GL
// surface or any scene. Beside it, the activity scenes a host may open by class name.
#include <memory>

#include "app/ActivityScenes.h"
#include "app/GameApplication.h"
#include "engine/director.h"
#include "engine/jni_helper.h"
#include "engine/log.h"
#include "scenes/design/HandOver.h"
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

// What a tap on the studio's first nail does: finger 1 of the left hand, the hand the studio
// shows when it opens, and the editor pushed over the studio, so that done and back return
// there.
void reachEditorFromStudio() {
  IsPlayArea1 = 1;
  WhichHand = 0;
  isPlayarea_finger_1 = 1;
  engine::Director::getInstance()->pushScene(PlayArea1::scene());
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
      {"PlayArea1", &PlayArea1::scene, "PlayArea", &reachEditorFromStudio},
  };
  return kScenes;
}
