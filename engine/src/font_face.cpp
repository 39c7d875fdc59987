/*
 * Finds font files by name and turns them into FreeType faces that labels share. The two resolve
 * functions always return a path, using the fallback font when nothing matches, and that path then
 * goes to Face::get. Face::get keeps one Face per path and size in a process-wide registry, which
 * also owns the FreeType library. Each Face rounds FreeType's 1/64-pixel metrics to whole pixels.
 */
#include "font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/file_utils.h"
#include "engine/log.h"

namespace engine::font {
namespace {

const char* const kFontDirs[] = {"/usr/share/fonts", "/usr/local/share/fonts"};

// Faces stay loaded once made: labels come and go with scenes and reopening files is slow.
// The registry frees them before the library.
struct Registry {
  // Stays null when FreeType fails to start, which makes every Face::get return null.
  FT_Library library = nullptr;
  std::map<std::pair<std::string, long>, std::shared_ptr<Face>> faces;

  Registry() {
    if (FT_Init_FreeType(&library) != 0) {
      logError("Label: FreeType cannot start");
      library = nullptr;
    }
  }
  ~Registry() {
    faces.clear();
    if (library) FT_Done_FreeType(library);
  }
};

Registry& registry() {
  static Registry r;
  return r;
}

// Drops everything but letters and digits and lowers the case, so "Foo-Bar 2" and "foobar2" give
// the same key. The unsigned char matters: isalnum and tolower are undefined for negative values.
std::string normalized(const std::string& name) {
  std::string out;
  for (unsigned char c : name)
    if (std::isalnum(c)) out += char(std::tolower(c));
  return out;
}

bool hasFontExtension(const std::string& name) {
  std::string ext = std::filesystem::path(name).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".ttf" || ext == ".otf";
}

// Installed fonts by normalised file stem; the first path in sorted order wins a tie.
const std::map<std::string, std::string>& installedFonts() {
  static const std::map<std::string, std::string> fonts = [] {
    std::vector<std::string> paths;
    for (const char* dir : kFontDirs) {
      std::error_code ec;
      if (!std::filesystem::is_directory(dir, ec)) continue;
      // The error_code forms keep an unreadable folder from throwing; an error while stepping ends
      // the scan of that root.
      for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
           !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec) && hasFontExtension(it->path().string()))
          paths.push_back(it->path().string());
      }
    }
    // Directory order is not defined, so sorting makes the choice repeatable. emplace below keeps
    // the first entry for a key, which means a file under /usr/local/share/fonts beats one of the
    // same stem under /usr/share/fonts.
    std::sort(paths.begin(), paths.end());
    std::map<std::string, std::string> byName;
    for (const auto& p : paths) byName.emplace(normalized(std::filesystem::path(p).stem().string()), p);
    return byName;
  }();
  return fonts;
}

}  // namespace

std::string resolveFontFile(const std::string& file) {
  std::string path = file.empty() ? std::string() : FileUtils::getInstance()->fullPathForFilename(file);
  if (!path.empty()) return path;
  // Remembers names already reported, since labels may ask for the same missing font again and
  // again.
  static std::set<std::string> warned;
  if (warned.insert(file).second)
    logWarning("Label: font file \"%s\" not found, using %s", file.c_str(), kFallbackFont);
  return kFallbackFont;
}

std::string resolveSystemFont(const std::string& name) {
  if (hasFontExtension(name)) {
    std::string path = FileUtils::getInstance()->fullPathForFilename(name);
    if (!path.empty()) return path;
  }
  const auto& fonts = installedFonts();
  // Only a real font extension is stripped, so a dot elsewhere in a font's name does not cut it
  // short. "Foo-Bar.TTF" is looked up as "foobar".
  std::string key = normalized(hasFontExtension(name) ? std::filesystem::path(name).stem().string() : name);
  auto it = fonts.find(key);
  return it != fonts.end() ? it->second : kFallbackFont;
}

std::string boldVariant(const std::string& path) {
  std::filesystem::path p(path);
  std::string stem = p.stem().string();
  // "-Bold" is five characters and is matched with its case; a path that already ends so is
  // returned unchanged, without checking the disk.
  if (stem.size() >= 5 && stem.compare(stem.size() - 5, 5, "-Bold") == 0) return path;
  std::filesystem::path bold = p.parent_path() / (stem + "-Bold" + p.extension().string());
  std::error_code ec;
  if (std::filesystem::exists(bold, ec)) return bold.string();
  return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
}

// Holds the FreeType state out of the header. `advances` remembers measured widths, so measuring
// text again does not load its glyphs again.
struct Face::Impl {
  FT_Face face = nullptr;
  std::unordered_map<char32_t, int> advances;
  ~Impl() {
    if (face) FT_Done_Face(face);
  }
};

// A failed load is logged and not stored, so the next request for the same file tries again.
std::shared_ptr<Face> Face::get(const std::string& path, float pixelSize) {
  Registry& r = registry();
  if (!r.library) return nullptr;
  // Sizes in 1/64 pixel, FreeType's unit.
  const long size64 = std::max(1L, std::lround(pixelSize * 64));
  auto key = std::make_pair(path, size64);
  auto found = r.faces.find(key);
  if (found != r.faces.end()) return found->second;

  std::shared_ptr<Face> face(new Face());
  face->impl_ = std::make_unique<Impl>();
  face->path_ = path;
  if (FT_New_Face(r.library, path.c_str(), 0, &face->impl_->face) != 0) {
    // Keeps the Impl destructor from closing a face that was never opened.
    face->impl_->face = nullptr;
    logError("Label: cannot read font %s", path.c_str());
    return nullptr;
  }
  FT_Face f = face->impl_->face;
  // At 72 dpi one point is one pixel, so the 1/64-point size FreeType expects equals size64. The
  // zero width means "same as the height".
  if (FT_Set_Char_Size(f, 0, size64, 72, 72) != 0) {
    logError("Label: font %s has no size %g", path.c_str(), pixelSize);
    return nullptr;
  }
  // Adding 63 before the shift rounds up, so glyph tops are not cut: 973 (about 15.2 pixels) gives
  // 16.
  face->ascender_ = int((f->size->metrics.ascender + 63) >> 6);
  face->lineHeight_ = int((f->size->metrics.height + 63) >> 6);
  r.faces.emplace(key, face);
  return face;
}

// Defined here because destroying the unique_ptr needs the complete Impl type.
Face::~Face() = default;

int Face::advance(char32_t c) {
  auto it = impl_->advances.find(c);
  if (it != impl_->advances.end()) return it->second;
  // A glyph that cannot be loaded is cached as width 0, so it is not tried again.
  int a = 0;
  if (FT_Load_Char(impl_->face, c, FT_LOAD_DEFAULT) == 0)
    a = int((impl_->face->glyph->advance.x + 32) >> 6);
  impl_->advances.emplace(c, a);
  return a;
}

int Face::kerning(char32_t left, char32_t right) {
  FT_Face f = impl_->face;
  // Many fonts carry no kerning table that FreeType reads; for them the glyph lookups are skipped.
  if (!FT_HAS_KERNING(f)) return 0;
  FT_Vector k{0, 0};
  if (FT_Get_Kerning(f, FT_Get_Char_Index(f, left), FT_Get_Char_Index(f, right), FT_KERNING_DEFAULT, &k) != 0)
    return 0;
  // Rounds to the nearest pixel, for negative values too: -64 + 32 = -32 shifts to -1.
  return int((k.x + 32) >> 6);
}

bool Face::render(char32_t c, GlyphBitmap& out) {
  FT_Face f = impl_->face;
  // Draws into the face's single glyph slot, which the next load on this face overwrites,
  // including one made by advance() for a character not measured before.
  if (FT_Load_Char(f, c, FT_LOAD_DEFAULT | FT_LOAD_RENDER) != 0) return false;
  const FT_Bitmap& b = f->glyph->bitmap;
  // Other modes pack their pixels differently, while GlyphBitmap promises one byte of coverage per
  // pixel.
  if (b.pixel_mode != FT_PIXEL_MODE_GRAY) return false;
  out.width = int(b.width);
  out.rows = int(b.rows);
  out.pitch = b.pitch;
  out.left = f->glyph->bitmap_left;
  out.top = f->glyph->bitmap_top;
  // Borrowed from the glyph slot, not copied; the caller must not free it.
  out.buffer = b.buffer;
  return true;
}

}  // namespace engine::font
