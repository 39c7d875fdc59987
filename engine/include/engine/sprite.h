#pragma once
// A textured quad. Sprites show pictures upright; the texture rectangle is in texture pixels
// with its origin at the picture's top left.
#include <string>

#include "engine/node.h"
#include "engine/program_state.h"
#include "engine/renderer.h"
#include "engine/texture.h"

namespace engine {

class SpriteFrame;

class Sprite : public Node {
 public:
  // Empty: no texture and zero size. Given a rectangle (setTextureRect) it draws a white
  // quad of that size in its colour, which makes plain coloured boxes.
  static Sprite* create();
  // A missing picture gives the texture cache's placeholder, never null.
  static Sprite* create(const std::string& file);
  static Sprite* create(const std::string& file, const Rect& rect);
  static Sprite* createWithTexture(Texture2D* texture);
  static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
  // Null without a frame.
  static Sprite* createWithSpriteFrame(SpriteFrame* frame);
  // Null when the sprite frame cache has no frame of that name.
  static Sprite* createWithSpriteFrameName(const std::string& name);
  ~Sprite() override;

  // Every initialiser ends in initWithTexture(texture, rect, rotated), so a subclass that
  // overrides it sees every way of making the sprite.
  bool init() override;
  virtual bool initWithFile(const std::string& file);
  virtual bool initWithFile(const std::string& file, const Rect& rect);
  virtual bool initWithTexture(Texture2D* texture);
  virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
  virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
  virtual bool initWithSpriteFrame(SpriteFrame* frame);
  virtual bool initWithSpriteFrameName(const std::string& name);

  // Shows the whole new picture: texture rectangle and content size follow it. Null keeps
  // the rectangle and draws white. A texture other than the current one also resets the
  // blend function to suit its alpha (premultiplied or not).
  virtual void setTexture(Texture2D* texture);
  void setTexture(const std::string& file);
  Texture2D* getTexture() const { return texture_.get(); }
  // Sets the rectangle and makes it the content size.
  virtual void setTextureRect(const Rect& rect);
  // `untrimmedSize` becomes the content size; the rectangle sits in it at the frame offset.
  virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
  const Rect& getTextureRect() const { return rect_; }
  bool isTextureRectRotated() const { return rectRotated_; }

  // Texture, rectangle, rotation, trim offset and untrimmed size of the frame.
  virtual void setSpriteFrame(SpriteFrame* frame);
  // Unknown names change nothing.
  void setSpriteFrame(const std::string& frameName);
  // A new frame describing what the sprite shows now (autoreleased).
  SpriteFrame* getSpriteFrame() const;
  // Same texture and same rectangle.
  bool isFrameDisplayed(SpriteFrame* frame) const;

  // Mirror the texture coordinates (and the trim offset); the node's scale is untouched.
  void setFlippedX(bool flipped);
  void setFlippedY(bool flipped);
  bool isFlippedX() const { return flippedX_; }
  bool isFlippedY() const { return flippedY_; }

  void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
  const BlendFunc& getBlendFunc() const { return blend_; }
  // The program and uniforms the sprite draws with; null means the standard program.
  void setProgramState(ProgramState* state);
  ProgramState* getProgramState() const { return programState_.get(); }
  // Channels the sprite writes; all by default.
  void setColorMask(const ColorMask& mask) { colorMask_ = mask; }
  const ColorMask& getColorMask() const { return colorMask_; }

  void setOpacity(uint8_t opacity) override;
  void setColor(const Color3B& color) override;
  void updateDisplayedOpacity(uint8_t parentOpacity) override;
  void updateDisplayedColor(const Color3B& parentColor) override;
  // Recomputes the vertex colour from the displayed colour and opacity, premultiplied for
  // premultiplied textures. Runs whenever colour or opacity change.
  virtual void updateColor();
  // The colour the four vertices carry now.
  const Color4B& getVertexColor() const { return quad_[0].color; }

  // One quad of the content rectangle, its corners moved by `transform` on the CPU.
  void draw(Renderer* renderer, const AffineTransform& transform) override;

  // The untransformed quad: bottom left, bottom right, top left, top right.
  const V2F_C4B_T2F* getQuad() const { return quad_; }

 protected:
  Sprite();
  // Recomputes corner positions and texture coordinates from rectangle, offset and flips.
  void updateQuad();

  RefPtr<Texture2D> texture_;
  RefPtr<ProgramState> programState_;
  Rect rect_;
  bool rectRotated_ = false;
  // Trim offset of the frame, y up, before flipping.
  Vec2 unflippedOffset_;
  bool flippedX_ = false, flippedY_ = false;
  BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
  ColorMask colorMask_;
  V2F_C4B_T2F quad_[4];

 private:
  // Takes the texture without touching the rectangle.
  void assignTexture(Texture2D* texture);
  void applyVertexColor();
};

}  // namespace engine
