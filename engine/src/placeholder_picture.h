#pragma once
// The picture that stands in for one that cannot be loaded. Private to the engine.
#include <cstdint>
#include <string>
#include <vector>

namespace engine::placeholder {

// The fill colour of a name's placeholder: stable across runs, light enough for dark text.
struct Rgb {
  uint8_t r, g, b;
};
Rgb colourOf(const std::string& name);

// w x h opaque premultiplied RGBA8, top row first: the name's colour, a darker one-pixel
// frame that shows the picture's extent, and the name's file part written across it as
// large as fits (wrapped after '_', '-', ' ' or '.', or between camel-case words, when one line
// is too wide).
std::vector<uint8_t> draw(const std::string& name, int w, int h);

}  // namespace engine::placeholder
