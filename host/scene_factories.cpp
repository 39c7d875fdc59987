#include "host/scene_factories.h"

#include <map>
#include <mutex>

#include "app/ActivityScenes.h"

// Weak: defined beside the game's start hook, absent when the game is not linked in (the
// host's own tests).
std::span<const ActivityScene> activityScenes() __attribute__((weak));

namespace host {
namespace {
std::mutex gMutex;
std::map<std::string, SceneFactory>& registry() {
  static std::map<std::string, SceneFactory> factories;
  return factories;
}
}  // namespace

void registerSceneFactory(const std::string& className, SceneFactory factory) {
  std::lock_guard lock(gMutex);
  registry()[className] = std::move(factory);
}

void unregisterSceneFactory(const std::string& className) {
  std::lock_guard lock(gMutex);
  registry().erase(className);
}

SceneFactory findSceneFactory(const std::string& className) {
  std::lock_guard lock(gMutex);
  auto it = registry().find(className);
  return it == registry().end() ? SceneFactory() : it->second;
}

std::vector<std::string> sceneFactoryNames() {
  std::lock_guard lock(gMutex);
  std::vector<std::string> names;
  for (const auto& entry : registry()) names.push_back(entry.first);
  return names;
}

void registerGameScenes() {
  if (!&activityScenes) return;
  for (const ActivityScene& scene : activityScenes()) registerSceneFactory(scene.className, scene.create);
}

}  // namespace host
