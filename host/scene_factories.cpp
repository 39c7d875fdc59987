/*
 * Keeps one table from class name to a way of opening that scene, shared by the functions here
 * under one mutex. An entry is registered with either a factory or a reach, so the finder for the
 * other kind gives an empty result. The session asks both finders when it opens a class.
 */
#include "host/scene_factories.h"

#include <map>
#include <mutex>

#include "app/ActivityScenes.h"

// Weak: defined beside the game's start hook, absent when the game is not linked in (the
// host's own tests).
std::span<const ActivityScene> activityScenes() __attribute__((weak));

namespace host {
namespace {
struct Entry {
  SceneFactory factory;
  SceneReach reach;
};
std::mutex gMutex;
// Call it with gMutex held; the reference leads to the shared map.
std::map<std::string, Entry>& registry() {
  static std::map<std::string, Entry> entries;
  return entries;
}
}  // namespace

void registerSceneFactory(const std::string& className, SceneFactory factory) {
  std::lock_guard lock(gMutex);
  registry()[className] = Entry{std::move(factory), {}};
}

void registerSceneReach(const std::string& className, SceneReach reach) {
  std::lock_guard lock(gMutex);
  registry()[className] = Entry{{}, std::move(reach)};
}

void unregisterSceneFactory(const std::string& className) {
  std::lock_guard lock(gMutex);
  registry().erase(className);
}

SceneFactory findSceneFactory(const std::string& className) {
  std::lock_guard lock(gMutex);
  auto it = registry().find(className);
  return it == registry().end() ? SceneFactory() : it->second.factory;
}

SceneReach findSceneReach(const std::string& className) {
  std::lock_guard lock(gMutex);
  auto it = registry().find(className);
  return it == registry().end() ? SceneReach() : it->second.reach;
}

std::vector<std::string> sceneFactoryNames() {
  std::lock_guard lock(gMutex);
  std::vector<std::string> names;
  for (const auto& entry : registry()) names.push_back(entry.first);
  return names;
}

// Takes no lock itself: the register functions lock gMutex, which is not recursive.
void registerGameScenes() {
  // A weak function that is not linked in has a null address, and calling it would crash.
  if (!&activityScenes) return;
  for (const ActivityScene& scene : activityScenes()) {
    if (scene.reachedFrom) {
      registerSceneReach(scene.className, SceneReach{scene.reachedFrom, scene.reach});
    } else {
      registerSceneFactory(scene.className, scene.create);
    }
  }
}

}  // namespace host
