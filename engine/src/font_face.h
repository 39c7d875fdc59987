#pragma once
// FreeType faces shared by labels, and the lookup of font files by name. Private to the engine.
#include <cstdint>
#include <memory>
#include <string>

namespace engine::font {

// What every label falls back to, so that text sizes do not depend on the machine's fonts.
inline constexpr const char* kFallbackFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A TrueType file through the search paths or as an absolute path; the fallback font when it
// is missing (one warning per name).
std::string resolveFontFile(const std::string& file);
// An installed font by its name, matched against file names without spaces, dashes or case
// ("DejaVu Sans Bold" finds DejaVuSans-Bold.ttf); a name ending in .ttf is tried as a file
// first. The fallback font when nothing matches.
std::string resolveSystemFont(const std::string& name);
// The bold face of the font at `path` ("Name-Bold.ttf" beside it), else DejaVu Sans Bold.
std::string boldVariant(const std::string& path);

// One rendered glyph: 8-bit coverage rows, placed relative to the pen on the baseline (y up).
struct GlyphBitmap {
  int width = 0, rows = 0, pitch = 0;
  int left = 0, top = 0;
  const uint8_t* buffer = nullptr;
};

// A face at one pixel size. Metrics are whole pixels, so measuring and drawing agree exactly.
class Face {
 public:
  // Shared per file and size; null when the file is not a readable font.
  static std::shared_ptr<Face> get(const std::string& path, float pixelSize);
  ~Face();
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;

  const std::string& path() const { return path_; }
  int ascender() const { return ascender_; }
  int lineHeight() const { return lineHeight_; }
  // Pen advance of one character, in pixels.
  int advance(char32_t c);
  // Extra space between two neighbours, in pixels (usually 0 or negative).
  int kerning(char32_t left, char32_t right);
  // Valid until the next call on any face.
  bool render(char32_t c, GlyphBitmap& out);

 private:
  Face() = default;
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string path_;
  int ascender_ = 0;
  int lineHeight_ = 0;
};

}  // namespace engine::font
