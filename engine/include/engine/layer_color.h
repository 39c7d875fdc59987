#pragma once
#include "engine/scene.h"

namespace engine {

// A window-sized (or given-size) layer filled with one colour: one untextured quad of its
// displayed colour at its displayed opacity.
class LayerColor : public Layer {
 public:
  // Transparent black.
  static LayerColor* create();
  // The colour's alpha becomes the layer's opacity.
  static LayerColor* create(const Color4B& color);
  static LayerColor* create(const Color4B& color, float width, float height);
  bool init() override;
  virtual bool initWithColor(const Color4B& color);
  virtual bool initWithColor(const Color4B& color, float width, float height);

  void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
  const BlendFunc& getBlendFunc() const { return blend_; }
  // Premultiplied, as it is drawn.
  Color4B getVertexColor() const;
  void draw(Renderer* renderer, const AffineTransform& transform) override;

 protected:
  LayerColor() = default;
  BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
};

}  // namespace engine
