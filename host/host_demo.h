#pragma once
// The host's own screen, shown when no game application is linked in: a few coloured boxes,
// one moving back and forth, and a marker that follows taps (each tap is logged).
#include "engine/scene.h"

namespace engine {
class Renderer;
}

namespace host {

class HostDemo : public engine::Layer {
 public:
  static constexpr const char* kMoverName = "mover";
  static constexpr const char* kMarkerName = "marker";

  // A scene holding the demo layer.
  static engine::Scene* createScene();
  static HostDemo* create();
  bool init() override;
  // The background.
  void draw(engine::Renderer* renderer, const engine::AffineTransform& transform) override;

 protected:
  HostDemo() = default;
  template <class T, class... Args>
  friend T* engine::createAutoreleased(Args&&... args);
};

}  // namespace host
