#pragma once
// Renders an object node into a window-sized render texture and erases that picture wherever
// a mask sprite is opaque. The drawing is queued and happens when the next frame renders.
// The mask keeps the object and the mask sprite alive, so their owner may remove them from
// its own layer afterwards.
#include "engine/node.h"
#include "engine/ref.h"
#include "engine/render_texture.h"
#include "engine/sprite.h"

class TlkMask : public engine::Node {
 public:
  static TlkMask* createMaskForObject(engine::Node* object, engine::Sprite* mask);
  bool initWithObject(engine::Node* object, engine::Sprite* mask);

  virtual engine::RenderTexture* getMasked() const { return masked_.get(); }
  // Takes the new texture's reference; does not change the children.
  virtual void setMasked(engine::RenderTexture* masked);

  // Clears to transparent black, draws the object, erases with the mask.
  void mask();
  void maskWithClear(float r, float g, float b, float a);
  // Draws over what the texture holds, then erases.
  void maskWithoutClear();
  // Erases again with the mask where it is now, without redrawing the object.
  void reDrawMask();

  void setObject(engine::Node* object);
  // Also gives the new sprite the erasing blend function.
  void setMask(engine::Sprite* mask);
  engine::Sprite* maskSprite() const { return mask_.get(); }
  engine::Node* getObject() const { return object_.get(); }

  // Every channel under the mask is multiplied by one minus the mask's alpha.
  static constexpr engine::BlendFunc kEraseBlend{engine::gl::kZero, engine::gl::kOneMinusSrcAlpha};
  static constexpr engine::BlendFunc kDisplayBlend{engine::gl::kSrcAlpha,
                                                   engine::gl::kOneMinusSrcAlpha};

 protected:
  TlkMask() = default;

 private:
  void drawInto(bool drawObject);

  // Released with the mask.
  engine::RefPtr<engine::Sprite> mask_;
  engine::RefPtr<engine::Node> object_;
  engine::RefPtr<engine::RenderTexture> masked_;
};
