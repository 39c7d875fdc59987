#pragma once
// The first scene: the splash picture for one second, then the title screen.
#include "engine/scene.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class SplashScreen : public engine::Layer {
 public:
  // A new scene holding one new SplashScreen layer (without it when init fails).
  static engine::Scene* createScene();

  bool init() override;
  // Replaces the running scene by the title screen, with no transition.
  void RunMyScene(float dt);
  // Waits for "isObbLoaded"; nothing schedules it.
  void CheckOBB();

  engine::Sprite* getSplashPicture() const { return splash_; }
  engine::Label* getLoadingLabel() const { return loading_; }

 protected:
  SplashScreen() = default;

 private:
  engine::Sprite* splash_ = nullptr;
  engine::Label* loading_ = nullptr;
};
