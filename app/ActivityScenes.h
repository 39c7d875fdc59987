#pragma once
// The activity scenes' factories by class name, for a host that starts an activity the way
// the Java side may, without a touch on the selection. Defined beside the native start hook,
// so wherever the game can start, the table is there too.
#include <span>

namespace engine {
class Scene;
}

struct ActivityScene {
  const char* className;
  engine::Scene* (*create)();
  // Set for an activity the player reaches only from another one's scene: that class, and the
  // step that opens this one over it once it runs, as the player's touch would.
  const char* reachedFrom = nullptr;
  void (*reach)() = nullptr;
};

std::span<const ActivityScene> activityScenes();
