#pragma once
#include "engine/node.h"

namespace engine {

// The root of a screen. Window-sized; the anchor does not move it, and it scales about its
// centre.
class Scene : public Node {
 public:
  static Scene* create();
  bool init() override;

 protected:
  Scene();
};

// A window-sized container that scales about the window's centre (a layer with vertical scale
// 0.8 is squeezed about y = half the window height).
class Layer : public Node {
 public:
  static Layer* create();
  bool init() override;

 protected:
  Layer();
};

}  // namespace engine
