#pragma once
// A rectangle of a texture, possibly packed rotated or trimmed, that a sprite can show.
#include <map>
#include <string>

#include "engine/ref.h"
#include "engine/texture.h"
#include "engine/types.h"

namespace engine {

class SpriteFrame : public Ref {
 public:
  // The rectangle is in texture pixels, origin at the picture's top left. A missing picture
  // gives the texture cache's placeholder.
  static SpriteFrame* create(const std::string& file, const Rect& rect);
  static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
  // `rotated`: packed a quarter turn clockwise, `rect` keeps the upright size. `offset`: the
  // centre of the trimmed rectangle from the centre of `originalSize`, y up.
  static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                        const Vec2& offset, const Size& originalSize);
  ~SpriteFrame() override;

  Texture2D* getTexture() const { return texture_.get(); }
  const Rect& getRect() const { return rect_; }
  bool isRotated() const { return rotated_; }
  const Vec2& getOffset() const { return offset_; }
  const Size& getOriginalSize() const { return originalSize_; }

 private:
  SpriteFrame() = default;
  RefPtr<Texture2D> texture_;
  Rect rect_;
  bool rotated_ = false;
  Vec2 offset_;
  Size originalSize_;
};

// Frames by name, loaded from texture-atlas plists or added one by one.
class SpriteFrameCache {
 public:
  static SpriteFrameCache* getInstance();
  static void destroyInstance();

  // A plist with "frames" (name -> {frame "{{x,y},{w,h}}", offset "{x,y}", rotated,
  // sourceSize "{w,h}"}, or the newer textureRect, spriteOffset, textureRotated,
  // spriteSourceSize) and "metadata" {textureFileName}, looked for next to the plist first.
  // Without metadata the picture is the plist's name with ".png". Names already cached keep
  // their frame.
  void addSpriteFramesWithFile(const std::string& plist);
  // Replaces a frame of the same name.
  void addSpriteFrame(SpriteFrame* frame, const std::string& name);
  SpriteFrame* getSpriteFrameByName(const std::string& name) const;
  void removeSpriteFrameByName(const std::string& name);
  void removeSpriteFrames();
  std::size_t getSpriteFrameCount() const { return frames_.size(); }

 private:
  SpriteFrameCache() = default;
  std::map<std::string, RefPtr<SpriteFrame>> frames_;
};

}  // namespace engine
