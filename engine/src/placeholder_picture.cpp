#include "placeholder_picture.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>

#include "font_face.h"

namespace engine::placeholder {
namespace {

constexpr int kLargestText = 48;
// Below this a name cannot be read; it is then written at this size and clipped.
constexpr int kSmallestText = 7;
constexpr int kSmallestWholeWords = 12;
// Condensed bold fits long file names into narrow buttons; plain bold where it is missing.
const char* const kFonts[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf",
                              "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};

const std::string& fontFile() {
  static const std::string path = [] {
    for (const char* f : kFonts) {
      std::error_code ec;
      if (std::filesystem::exists(f, ec)) return std::string(f);
    }
    return std::string(font::kFallbackFont);
  }();
  return path;
}

// FNV-1a: stable across runs and platforms, so a missing picture keeps its colour.
uint32_t hashName(const std::string& name) {
  uint32_t h = 2166136261u;
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  return h;
}

std::string filepart(const std::string& name) {
  std::size_t slash = name.find_last_of('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

bool breaksAfter(char c) { return c == '_' || c == '-' || c == ' ' || c == '.'; }

int measure(font::Face& face, const std::string& text) {
  int w = 0;
  for (unsigned char c : text) w += face.advance(c);
  return w;
}

// Lines no wider than `width`: breaks after separators or between camel-case words, and
// inside a piece only when the piece alone is too wide and `splitWords` allows it (else
// nothing is returned).
std::vector<std::string> wrap(font::Face& face, const std::string& text, int width, bool splitWords) {
  std::vector<std::string> pieces;
  std::string piece;
  for (std::size_t i = 0; i < text.size(); ++i) {
    piece += text[i];
    // After a separator, and inside camel case ("SelectTattoo").
    const bool camel = i + 1 < text.size() && std::islower(static_cast<unsigned char>(text[i])) &&
                       std::isupper(static_cast<unsigned char>(text[i + 1]));
    if (breaksAfter(text[i]) || camel) pieces.push_back(std::move(piece)), piece.clear();
  }
  if (!piece.empty()) pieces.push_back(piece);

  std::vector<std::string> lines;
  std::string line;
  for (const auto& p : pieces) {
    if (measure(face, line + p) <= width) {
      line += p;
      continue;
    }
    if (!line.empty()) lines.push_back(std::move(line)), line.clear();
    if (!splitWords && measure(face, p) > width) return {};
    for (char c : p) {
      if (!line.empty() && measure(face, line + c) > width) lines.push_back(std::move(line)), line.clear();
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

struct Layout {
  std::shared_ptr<font::Face> face;
  std::vector<std::string> lines;
};

// The largest size at which the name fits: whole words first, down to a size still easy to
// read; then split words, down to the smallest.
Layout fit(const std::string& text, int width, int height) {
  Layout layout;
  const int largest = std::clamp(height, kSmallestText, kLargestText);
  for (bool split : {false, true}) {
    for (int size = largest; size >= (split ? kSmallestText : kSmallestWholeWords); --size) {
      layout.face = font::Face::get(fontFile(), float(size));
      if (!layout.face) return layout;
      layout.lines = wrap(*layout.face, text, width, split);
      if (!layout.lines.empty() && int(layout.lines.size()) * layout.face->lineHeight() <= height)
        return layout;
    }
  }
  return layout;  // the smallest size, clipped
}

}  // namespace

Rgb colourOf(const std::string& name) {
  const uint32_t h = hashName(name);
  auto channel = [](uint32_t v) { return uint8_t(72 + v % 184); };
  return {channel(h & 0xff), channel((h >> 8) & 0xff), channel((h >> 16) & 0xff)};
}

std::vector<uint8_t> draw(const std::string& name, int w, int h) {
  const Rgb fill = colourOf(name);
  const Rgb frame{uint8_t(fill.r * 3 / 5), uint8_t(fill.g * 3 / 5), uint8_t(fill.b * 3 / 5)};
  std::vector<uint8_t> pixels(std::size_t(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
      const Rgb& c = edge ? frame : fill;
      uint8_t* p = &pixels[(std::size_t(y) * w + x) * 4];
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
    }
  }

  const std::string text = filepart(name);
  const int margin = std::clamp(std::min(w, h) / 16, 1, 8) + 1;
  if (text.empty() || w <= 2 * margin || h <= 2 * margin) return pixels;
  Layout layout = fit(text, w - 2 * margin, h - 2 * margin);
  if (!layout.face) return pixels;

  // Dark text on a light fill, light text on a dark one.
  const int luminance = (fill.r * 299 + fill.g * 587 + fill.b * 114) / 1000;
  const uint8_t ink = luminance > 140 ? 20 : 245;
  font::Face& face = *layout.face;
  const int textHeight = int(layout.lines.size()) * face.lineHeight();
  const int top = (h - textHeight) / 2;
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    const std::string& line = layout.lines[i];
    int pen = (w - measure(face, line)) / 2;
    const int baseline = top + int(i) * face.lineHeight() + face.ascender();
    for (unsigned char c : line) {
      font::GlyphBitmap g;
      if (face.render(c, g)) {
        for (int r = 0; r < g.rows; ++r) {
          const int y = baseline - g.top + r;
          if (y < 1 || y >= h - 1) continue;
          for (int col = 0; col < g.width; ++col) {
            const int x = pen + g.left + col;
            if (x < 1 || x >= w - 1) continue;
            const unsigned a = g.buffer[r * g.pitch + col];
            uint8_t* p = &pixels[(std::size_t(y) * w + x) * 4];
            for (int k = 0; k < 3; ++k) p[k] = uint8_t((p[k] * (255 - a) + ink * a + 127) / 255);
          }
        }
      }
      pen += face.advance(c);
    }
  }
  return pixels;
}

}  // namespace engine::placeholder
