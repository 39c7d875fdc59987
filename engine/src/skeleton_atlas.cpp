/*
 * Reads a text atlas into pages and regions, and gives out page textures and sizes on demand.
 * parse walks the lines while it tracks whether the next bare name opens a page and which region
 * the properties belong to. A file that cannot be found gives an atlas that is not loaded rather
 * than null. Page images are loaded at first use, so parsing touches none of them.
 */
#include "engine/skeleton_atlas.h"

#include <cstdlib>
#include <sstream>

#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/texture.h"
#include "engine/texture_cache.h"

namespace engine {
namespace {

// Also takes off the \r of files with Windows line ends; a line of blanks becomes empty and so
// ends a page block.
std::string trim(const std::string& s) {
  std::size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  std::size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// "a, b" into two ints; a missing second value repeats the first.
void parsePair(const std::string& value, int& a, int& b) {
  std::size_t comma = value.find(',');
  a = std::atoi(value.substr(0, comma).c_str());
  b = comma == std::string::npos ? a : std::atoi(value.substr(comma + 1).c_str());
}

// The slash stays on, so a page name can be appended directly: "ui/hero.atlas" gives "ui/".
std::string folderOf(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

SkeletonAtlas* SkeletonAtlas::createFromFile(const std::string& atlasFile) {
  auto* atlas = createAutoreleased<SkeletonAtlas>();
  FileUtils* files = FileUtils::getInstance();
  std::string path = files->fullPathForFilename(atlasFile);
  if (path.empty()) return atlas;
  atlas->parse(files->getStringFromFile(path), folderOf(path));
  return atlas;
}

SkeletonAtlas* SkeletonAtlas::createFromText(const std::string& text,
                                             const std::string& pageDirectory) {
  auto* atlas = createAutoreleased<SkeletonAtlas>();
  std::string dir = pageDirectory;
  if (!dir.empty() && dir.back() != '/') dir += '/';
  atlas->parse(text, dir);
  return atlas;
}

void SkeletonAtlas::parse(const std::string& text, const std::string& pageDirectory) {
  std::istringstream in(text);
  std::string raw;
  bool expectPage = true;
  AtlasRegion* region = nullptr;
  while (std::getline(in, raw)) {
    std::string line = trim(raw);
    if (line.empty()) {
      expectPage = true;
      region = nullptr;
      continue;
    }
    std::size_t colon = line.find(':');
    if (colon == std::string::npos) {
      if (expectPage) {
        AtlasPage page;
        page.name = line;
        page.path = pageDirectory + line;
        pages_.push_back(std::move(page));
        expectPage = false;
        region = nullptr;
      } else if (!pages_.empty()) {
        AtlasRegion r;
        r.name = line;
        r.page = int(pages_.size()) - 1;
        regions_.push_back(std::move(r));
        // Points into regions_, which may move its elements when it grows, so it is set anew after
        // every push_back.
        region = &regions_.back();
      }
      continue;
    }
    if (pages_.empty()) continue;
    expectPage = false;
    std::string key = trim(line.substr(0, colon));
    std::string value = trim(line.substr(colon + 1));
    // Before the first region of a page, properties describe the page, and only its size is used.
    if (!region) {
      if (key == "size") parsePair(value, pages_.back().width, pages_.back().height);
      continue;
    }
    if (key == "xy") {
      parsePair(value, region->x, region->y);
    } else if (key == "size") {
      parsePair(value, region->width, region->height);
    } else if (key == "orig") {
      parsePair(value, region->originalWidth, region->originalHeight);
    } else if (key == "offset") {
      parsePair(value, region->offsetX, region->offsetY);
    } else if (key == "rotate") {
      region->rotate = value == "true" || value == "90";
    }
  }
  // A region without orig counts as untrimmed, so its packed size is also its full size.
  for (AtlasRegion& r : regions_) {
    if (r.originalWidth == 0 && r.originalHeight == 0) {
      r.originalWidth = r.width;
      r.originalHeight = r.height;
    }
  }
  loaded_ = !pages_.empty();
}

// The first match wins. Attachments keep the returned pointer, so regions_ must not change after
// parse.
const AtlasRegion* SkeletonAtlas::findRegion(const std::string& name) const {
  for (const AtlasRegion& r : regions_)
    if (r.name == name) return &r;
  return nullptr;
}

Texture2D* SkeletonAtlas::getPageTexture(int page) {
  if (page < 0 || page >= int(pages_.size())) return nullptr;
  AtlasPage& p = pages_[page];
  // A load that fails leaves texture null, so the next call tries again.
  if (!p.texture) p.texture = TextureCache::getInstance()->addImage(p.path);
  return p.texture.get();
}

Size SkeletonAtlas::getPageSize(int page) {
  if (page < 0 || page >= int(pages_.size())) return Size::ZERO;
  const AtlasPage& p = pages_[page];
  // The size in the atlas wins over that of the image, as region coordinates are in its units, and
  // using it spares loading the texture.
  if (p.width > 0 && p.height > 0) return Size(float(p.width), float(p.height));
  Texture2D* texture = getPageTexture(page);
  return texture ? texture->getContentSize() : Size::ZERO;
}

}  // namespace engine
