#pragma once
// Made-up pictures with the character of what the game saves, for timing PNG writing: a
// screen (a painted background with grain, soft shapes with outlines, fine detail such as
// text) and a mostly transparent layer (a sticker or nail design on nothing). Premultiplied
// RGBA8, top row first; the same every run.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace benchpicture {

class Lcg {
 public:
  explicit Lcg(uint32_t seed) : s_(seed) {}
  uint32_t next() { return s_ = s_ * 1664525u + 1013904223u; }
  int in(int lo, int hi) { return lo + int((next() >> 8) % uint32_t(hi - lo + 1)); }

 private:
  uint32_t s_;
};

inline uint8_t clampByte(float v) { return uint8_t(std::clamp(v, 0.0f, 255.0f) + 0.5f); }

// Blends a straight-alpha colour over the premultiplied pixel.
inline void blend(uint8_t* p, float r, float g, float b, float a) {
  const float keep = 1 - a;
  p[0] = clampByte(r * a + p[0] * keep);
  p[1] = clampByte(g * a + p[1] * keep);
  p[2] = clampByte(b * a + p[2] * keep);
  p[3] = clampByte(255 * a + p[3] * keep);
}

// Soft-edged ellipses with a gradient fill and a darker outline, as cartoon sprites are.
inline void drawShapes(std::vector<uint8_t>& px, int w, int h, int count, Lcg& rnd) {
  for (int n = 0; n < count; ++n) {
    const float cx = float(rnd.in(0, w)), cy = float(rnd.in(0, h));
    const float rx = float(rnd.in(20, 160)), ry = float(rnd.in(20, 160));
    const float r = float(rnd.in(0, 255)), g = float(rnd.in(0, 255)), b = float(rnd.in(0, 255));
    const int x0 = std::max(0, int(cx - rx - 2)), x1 = std::min(w - 1, int(cx + rx + 2));
    const int y0 = std::max(0, int(cy - ry - 2)), y1 = std::min(h - 1, int(cy + ry + 2));
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        const float dx = (x - cx) / rx, dy = (y - cy) / ry;
        const float d = std::sqrt(dx * dx + dy * dy);  // 1 on the edge
        const float edge = std::clamp((1 - d) * std::min(rx, ry), 0.0f, 1.0f);
        if (edge <= 0) continue;
        const float outline = d > 1 - 4 / std::min(rx, ry) ? 0.45f : 1.0f;
        const float shade = outline * (1.15f - 0.35f * (dy + 1) / 2);
        blend(&px[(std::size_t(y) * w + x) * 4], r * shade, g * shade, b * shade, edge);
      }
    }
  }
}

// Rows of small glyph-like marks, as labels and fine art detail are.
inline void drawDetail(std::vector<uint8_t>& px, int w, int h, Lcg& rnd) {
  for (int line = 0; line < 12; ++line) {
    const int y0 = rnd.in(0, h - 20), x0 = rnd.in(0, w / 2);
    for (int x = x0; x < std::min(w, x0 + 300); ++x) {
      if (rnd.in(0, 3) == 0) continue;
      for (int y = y0; y < y0 + 16; ++y)
        if (rnd.in(0, 2) == 0) blend(&px[(std::size_t(y) * w + x) * 4], 20, 20, 30, 0.9f);
    }
  }
}

inline std::vector<uint8_t> screen(int w, int h) {
  std::vector<uint8_t> px(std::size_t(w) * h * 4);
  Lcg rnd(7);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &px[(std::size_t(y) * w + x) * 4];
      const float grain = float(rnd.in(-5, 5));
      p[0] = clampByte(120 + 100.0f * x / w + grain);
      p[1] = clampByte(180 - 60.0f * y / h + grain);
      p[2] = clampByte(220 - 40.0f * (x + y) / (w + h) + grain);
      p[3] = 255;
    }
  }
  drawShapes(px, w, h, 40, rnd);
  drawDetail(px, w, h, rnd);
  return px;
}

// About a tenth covered: a few shapes on full transparency.
inline std::vector<uint8_t> mostlyTransparent(int w, int h) {
  std::vector<uint8_t> px(std::size_t(w) * h * 4, 0);
  Lcg rnd(11);
  drawShapes(px, w, h, 6, rnd);
  return px;
}

}  // namespace benchpicture
