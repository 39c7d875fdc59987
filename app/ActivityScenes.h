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
};

std::span<const ActivityScene> activityScenes();
