/*
 * Loads each picture once per name and shares the texture among its users. addImage by name falls
 * back to a generated placeholder when loading fails, so its callers get a texture either way; the
 * overload that takes an Image returns null instead. Placeholder sizes can be set by hand or read
 * from a file, and must be in place before the name is first requested. The map holds one
 * reference to each cached texture.
 */
#include "engine/texture_cache.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "engine/file_utils.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/texture.h"
#include "placeholder_picture.h"

namespace engine {
namespace {

TextureCache*& instance() {
  static TextureCache* cache = nullptr;
  return cache;
}

}  // namespace

TextureCache* TextureCache::getInstance() {
  if (!instance()) instance() = new TextureCache();
  return instance();
}

void TextureCache::destroyInstance() {
  delete instance();
  instance() = nullptr;
}

Texture2D* TextureCache::addImage(const std::string& name) {
  // The key is the name as given, not the resolved path, so two spellings of one file load it
  // twice. Cached placeholders are returned here too, without another attempt to load.
  if (auto it = textures_.find(name); it != textures_.end()) return it->second.get();

  RefPtr<Texture2D> texture;
  std::string path = name.empty() ? std::string() : FileUtils::getInstance()->fullPathForFilename(name);
  if (!path.empty()) {
    auto image = adopt(new Image());
    if (image->initWithImageFile(path)) {
      auto t = adopt(new Texture2D());
      if (t->initWithImage(image.get())) texture = t;
    }
  }
  if (!texture) {
    // insert reports whether the name is new, so each name is warned about once, even if its
    // texture is later removed and requested again.
    if (warned_.insert(name).second)
      logWarning("TextureCache: cannot load image \"%s\", using a placeholder", name.c_str());
    return makePlaceholder(name);
  }
  texture->path_ = name;
  textures_[name] = texture;
  return texture.get();
}

Texture2D* TextureCache::makePlaceholder(const std::string& name) {
  int w = kDefaultPlaceholderSize, h = kDefaultPlaceholderSize;
  if (auto it = placeholderSizes_.find(name); it != placeholderSizes_.end()) {
    w = it->second.first;
    h = it->second.second;
  }
  std::vector<uint8_t> pixels = placeholder::draw(name, w, h);
  auto texture = adopt(new Texture2D());
  // Without a GL context the texture keeps its size and still stands in for the picture.
  texture->initWithData(pixels.data(), w, h);
  texture->width_ = w;
  texture->height_ = h;
  texture->placeholder_ = true;
  texture->path_ = name;
  textures_[name] = texture;
  return texture.get();
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
  if (!key.empty()) {
    // A key already in use returns its cached texture, and the image passed in is ignored.
    if (auto it = textures_.find(key); it != textures_.end()) return it->second.get();
  }
  if (!image) return nullptr;
  auto texture = adopt(new Texture2D());
  if (!texture->initWithImage(image)) return nullptr;
  if (key.empty()) {
    // Handed out through the release pool, like a created object.
    texture->retain();
    texture->autorelease();
    return texture.get();
  }
  texture->path_ = key;
  textures_[key] = texture;
  return texture.get();
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
  auto it = textures_.find(key);
  return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeTexture(Texture2D* texture) {
  if (!texture) return;
  for (auto it = textures_.begin(); it != textures_.end(); ++it) {
    if (it->second.get() == texture) {
      textures_.erase(it);
      return;
    }
  }
}

void TextureCache::removeTextureForKey(const std::string& key) { textures_.erase(key); }

void TextureCache::removeUnusedTextures() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    // A count of 1 means that only this map still holds the texture. erase returns the next entry,
    // so the loop advances by itself only when it keeps one.
    if (it->second->getReferenceCount() == 1)
      it = textures_.erase(it);
    else
      ++it;
  }
}

void TextureCache::removeAllTextures() { textures_.clear(); }

void TextureCache::setPlaceholderSize(const std::string& name, int w, int h) {
  if (w <= 0 || h <= 0) return;
  placeholderSizes_[name] = {w, h};
}

bool TextureCache::loadPlaceholderSizes(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    logError("TextureCache: cannot read the placeholder sizes in %s", path.c_str());
    return false;
  }
  std::map<std::string, int> firstLine;
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos || text[start] == '#') continue;
    auto bad = [&](const char* why) {
      logWarning("TextureCache: %s:%d: %s: \"%s\"", path.c_str(), number, why, text.c_str());
    };
    const char* p = text.c_str() + start;
    char* end = nullptr;
    long sides[2] = {0, 0};
    bool numbers = true;
    for (long& side : sides) {
      errno = 0;
      side = std::strtol(p, &end, 10);
      // Each number must end at a blank, so "64x32 a.png" is rejected, and so is "64 32", whose
      // second number ends the line. errno catches values too large for long.
      if (end == p || errno != 0 || (*end != ' ' && *end != '\t')) numbers = false;
      if (!numbers) break;
      p = end;
      while (*p == ' ' || *p == '\t') ++p;
    }
    if (!numbers || *p == '\0') {
      bad("expected WIDTH HEIGHT NAME");
      continue;
    }
    auto inRange = [](long side) { return side >= 1 && side <= kLargestPlaceholderSide; };
    if (!inRange(sides[0]) || !inRange(sides[1])) {
      bad("each side must be 1 to 4096 pixels");
      continue;
    }
    // The rest of the line is the name, inner spaces included: "64 32 my button.png" gives "my
    // button.png".
    std::string name(p);
    // firstLine lasts for one call, so repeats are detected within a file only; a size from an
    // earlier file or setPlaceholderSize is overwritten. Rejected lines never get here and don't
    // claim the name.
    if (auto [it, fresh] = firstLine.emplace(name, number); !fresh) {
      logWarning("TextureCache: %s:%d: \"%s\" is already listed on line %d; the first size holds",
                 path.c_str(), number, name.c_str(), it->second);
      continue;
    }
    placeholderSizes_[name] = {int(sides[0]), int(sides[1])};
  }
  // Bad lines are logged and skipped; only a file that can't be opened gives false.
  return true;
}

void TextureCache::clearPlaceholderSizes() { placeholderSizes_.clear(); }

bool TextureCache::isPlaceholder(const Texture2D* texture) const {
  return texture && texture->placeholder_;
}

}  // namespace engine
