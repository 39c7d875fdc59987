#pragma once
// An offscreen picture that nodes are drawn into. Drawing between begin() and end() is queued
// with the director's renderer and carried out when the frame is rendered or when the
// renderer's queue is flushed (Renderer::render()). The render texture itself is a node that
// shows its picture through its display sprite: its content size is its pixel size and its
// anchor the middle, so one placed at the window's centre covers a window of its size.
#include <string>

#include "engine/node.h"
#include "engine/renderer.h"
#include "engine/sprite.h"

namespace engine {

class Image;

class RenderTexture : public Node {
 public:
  // Sizes are truncated to whole pixels (a 768.5 wide window gives 768). Null when the
  // size is not at least one pixel each way or GL fails.
  static RenderTexture* create(float width, float height);
  ~RenderTexture() override;
  virtual bool initWithWidthAndHeight(float width, float height);

  // Opens the texture for drawing; nodes visited until end() are drawn with their own
  // transform as if their parent were the window. Pairs may nest, also across textures.
  void begin();
  // Opens and clears, ahead of anything drawn into it until end(). Channels 0..1, stored as
  // given (the target holds premultiplied colour).
  void beginWithClear(float r, float g, float b, float a);
  void end();
  // Clears (queued like drawing).
  void clear(float r, float g, float b, float a);

  // Shows the target's texture upright (flipped in y); blends ONE, ONE_MINUS_SRC_ALPHA
  // unless changed.
  Sprite* getSprite() const { return sprite_.get(); }
  RenderTarget* getRenderTarget() const { return target_.get(); }
  int getPixelsWide() const;
  int getPixelsHigh() const;

  // Flushes the renderer's queue, then reads the picture, premultiplied (upright unless
  // `flipImage` is false). Autoreleased; null without GL.
  Image* newImage(bool flipImage = true);
  // Flushes, then writes a PNG; a relative name goes into the writable folder. Replaces an
  // older file. `isRGBA` false writes RGB (the picture as it shows over black).
  bool saveToFile(const std::string& fileName, bool isRGBA = true);

  // Draws the display sprite at the render texture's global z, with children of negative z
  // before it and the others after.
  using Node::visit;
  void visit(Renderer* renderer, const AffineTransform& parentTransform, bool parentVisible) override;

 protected:
  RenderTexture();
  RefPtr<RenderTarget> target_;
  RefPtr<Sprite> sprite_;  // not a child
};

}  // namespace engine
