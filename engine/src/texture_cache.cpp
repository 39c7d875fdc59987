#include "engine/texture_cache.h"

#include <vector>

#include "engine/file_utils.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/texture.h"

namespace engine {
namespace {

TextureCache*& instance() {
  static TextureCache* cache = nullptr;
  return cache;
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
  uint32_t hash = hashName(name);
  const uint8_t r = hash & 0xff, g = (hash >> 8) & 0xff, b = (hash >> 16) & 0xff;
  std::vector<uint8_t> pixels(std::size_t(w) * h * 4);
  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    pixels[i] = r;
    pixels[i + 1] = g;
    pixels[i + 2] = b;
    pixels[i + 3] = 255;
  }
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

void TextureCache::clearPlaceholderSizes() { placeholderSizes_.clear(); }

bool TextureCache::isPlaceholder(const Texture2D* texture) const {
  return texture && texture->placeholder_;
}

}  // namespace engine
