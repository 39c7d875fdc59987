#pragma once
// A GL texture, RGBA8 with premultiplied alpha.
//
// Orientation: the picture's top row is uploaded first, so texture coordinate t = 0 is the
// TOP of a picture and t = 1 its bottom; a quad shows a picture upright when its top
// vertices take v = 0. A render target's texture is filled bottom row first (GL draws y up),
// so the same coordinates show it upside down: flip v to show it upright.
#include <string>

#include "engine/ref.h"
#include "engine/types.h"

namespace engine {

class Image;

class Texture2D : public Ref {
 public:
  Texture2D() = default;
  ~Texture2D() override;

  bool initWithImage(Image* image);
  // `rgba` holds w x h premultiplied RGBA8 pixels, top row first.
  bool initWithData(const void* rgba, int w, int h);
  // Transparent black, for render targets.
  bool initEmpty(int w, int h);

  // The GL texture name; 0 before init.
  unsigned getName() const { return name_; }
  int getPixelsWide() const { return width_; }
  int getPixelsHigh() const { return height_; }
  Size getContentSize() const { return Size(float(width_), float(height_)); }
  bool hasPremultipliedAlpha() const { return premultiplied_; }

  // Nearest-neighbour sampling.
  void setAliasTexParameters();
  // Linear sampling, the default.
  void setAntiAliasTexParameters();
  bool isAntiAliased() const { return antiAliased_; }

  // The texture cache key it was loaded under; empty for textures made elsewhere.
  const std::string& getPath() const { return path_; }

 private:
  friend class TextureCache;
  bool upload(const void* rgba, int w, int h, bool premultiplied);
  void applyFilter();

  unsigned name_ = 0;
  int width_ = 0;
  int height_ = 0;
  bool premultiplied_ = true;
  bool antiAliased_ = true;
  bool placeholder_ = false;
  std::string path_;
};

}  // namespace engine
