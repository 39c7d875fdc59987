#pragma once
// Scenes a script can open by class name (`open CLASS`), as the Java side's own start of an
// activity would. The game's activity table fills it when the game is linked in; tests
// register their own.
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace host {

using SceneFactory = std::function<engine::Scene*()>;

// A second registration under the same name replaces the first.
void registerSceneFactory(const std::string& className, SceneFactory factory);
void unregisterSceneFactory(const std::string& className);
// Empty when nothing is registered under the name.
SceneFactory findSceneFactory(const std::string& className);
// Sorted.
std::vector<std::string> sceneFactoryNames();
// Registers the game's activity scenes, when the game is linked in.
void registerGameScenes();

}  // namespace host
