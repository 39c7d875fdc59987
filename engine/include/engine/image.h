#pragma once
// A picture in memory: RGBA8, row 0 is the top row. Pictures loaded from files carry
// premultiplied alpha, as the renderer expects.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ref.h"

namespace engine {

class Image : public Ref {
 public:
  Image() = default;

  // Loads a PNG from a file path; any colour type and bit depth becomes premultiplied RGBA8.
  bool initWithImageFile(const std::string& path);
  // Copies w x h RGBA8 pixels, top row first.
  bool initWithRawData(const uint8_t* rgba, int w, int h, bool premultiplied);

  const uint8_t* getData() const { return data_.data(); }
  uint8_t* getData() { return data_.data(); }
  std::size_t getDataLen() const { return data_.size(); }
  int getWidth() const { return width_; }
  int getHeight() const { return height_; }
  bool hasPremultipliedAlpha() const { return premultiplied_; }

  // Writes a PNG, replacing an older file. Colour is un-premultiplied first, so a reload gives
  // the same premultiplied pixels back within rounding. `isRGB` drops alpha and keeps the
  // colour as it shows over black.
  bool saveToFile(const std::string& path, bool isRGB = false) const;

 private:
  std::vector<uint8_t> data_;
  int width_ = 0;
  int height_ = 0;
  bool premultiplied_ = false;
};

}  // namespace engine
