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

// A class the player reaches only from another class's scene (the nail art editor, from the
// studio's nails): `open` opens `from`, and once that scene runs, `reach` opens the class over
// it as the player would.
struct SceneReach {
  std::string from;
  std::function<void()> reach;
};

// A second registration under the same name replaces the first, of either kind.
void registerSceneFactory(const std::string& className, SceneFactory factory);
void registerSceneReach(const std::string& className, SceneReach reach);
void unregisterSceneFactory(const std::string& className);
// Empty when nothing is registered under the name, or it is reached from another class.
SceneFactory findSceneFactory(const std::string& className);
// Empty `from` when the class is not reached from another.
SceneReach findSceneReach(const std::string& className);
// Sorted, both kinds.
std::vector<std::string> sceneFactoryNames();
// Registers the game's activity scenes, when the game is linked in.
void registerGameScenes();

}  // namespace host
