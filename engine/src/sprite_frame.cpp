/*
 * Reads sprite sheets described by property lists and keeps their frames by name.
 * addSpriteFramesWithFile finds the list, works out which texture it belongs to, gets that from
 * TextureCache and makes one SpriteFrame per entry, all sharing the texture. The cache holds a
 * reference to each frame, and lookups lend out plain pointers, so a caller that needs a frame
 * beyond its removal must retain it.
 */
#include "engine/sprite_frame.h"

#include <cstdlib>
#include <vector>

#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/plist.h"
#include "engine/texture.h"
#include "engine/texture_cache.h"
#include "engine/value.h"

namespace engine {
namespace {

SpriteFrameCache*& instance() {
  static SpriteFrameCache* cache = nullptr;
  return cache;
}

// The numbers of "{{x,y},{w,h}}" or "{x,y}", in order.
std::vector<float> numbersIn(const std::string& text) {
  std::vector<float> out;
  const char* p = text.c_str();
  while (*p) {
    char* end = nullptr;
    // strtof leaves end at p when no number starts there, and the loop then steps over one
    // character. "{{2,3},{40,50}}" thus yields 2, 3, 40, 50.
    float v = std::strtof(p, &end);
    if (end != p) {
      out.push_back(v);
      p = end;
    } else {
      ++p;
    }
  }
  return out;
}

// Looks up a value under either of two key spellings, the first taking precedence. The result
// refers into the map, so the map must outlive it; a missing key gives the shared null value.
const Value& field(const ValueMap& map, const char* key, const char* otherKey) {
  if (auto it = map.find(key); it != map.end()) return it->second;
  if (auto it = map.find(otherKey); it != map.end()) return it->second;
  return Value::Null;
}

Rect rectFrom(const Value& v) {
  auto n = numbersIn(v.asString());
  // Any other count of numbers counts as malformed and gives an empty rectangle.
  return n.size() == 4 ? Rect(n[0], n[1], n[2], n[3]) : Rect::ZERO;
}

Vec2 pointFrom(const Value& v) {
  auto n = numbersIn(v.asString());
  return n.size() == 2 ? Vec2(n[0], n[1]) : Vec2::ZERO;
}

std::string directoryOf(const std::string& path) {
  auto slash = path.find_last_of('/');
  // The slash is kept so that a file name can be appended directly; a bare name gives an empty
  // string.
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

// ---- SpriteFrame ----

SpriteFrame* SpriteFrame::create(const std::string& file, const Rect& rect) {
  return createWithTexture(TextureCache::getInstance()->addImage(file), rect);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
  return createWithTexture(texture, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                            const Vec2& offset, const Size& originalSize) {
  auto* frame = new SpriteFrame();
  frame->texture_.reset(texture);
  frame->rect_ = rect;
  frame->rotated_ = rotated;
  frame->offset_ = offset;
  frame->originalSize_ = originalSize;
  frame->autorelease();
  return frame;
}

SpriteFrame::~SpriteFrame() = default;

// ---- SpriteFrameCache ----

SpriteFrameCache* SpriteFrameCache::getInstance() {
  if (!instance()) instance() = new SpriteFrameCache();
  return instance();
}

void SpriteFrameCache::destroyInstance() {
  // Frames retained elsewhere survive this, and the next getInstance starts with an empty cache.
  delete instance();
  instance() = nullptr;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistName) {
  FileUtils* files = FileUtils::getInstance();
  std::string path = files->fullPathForFilename(plistName);
  if (path.empty()) {
    logError("SpriteFrameCache: no file \"%s\"", plistName.c_str());
    return;
  }
  ValueMap dict = plist::readDictionary(path);
  const ValueMap& frames = field(dict, "frames", "frames").asValueMap();
  if (frames.empty()) {
    logError("SpriteFrameCache: \"%s\" has no frames", plistName.c_str());
    return;
  }

  std::string textureName =
      field(field(dict, "metadata", "metadata").asValueMap(), "textureFileName", "realTextureFileName")
          .asString();
  // With no texture named in the metadata, the list's own name is used: "ui.plist" leads to
  // "ui.png".
  if (textureName.empty()) {
    auto dot = plistName.find_last_of('.');
    textureName = (dot == std::string::npos ? plistName : plistName.substr(0, dot)) + ".png";
  } else if (!files->isAbsolutePath(textureName)) {
    // A texture next to the list is preferred; otherwise the name stays as written for
    // TextureCache to resolve.
    std::string beside = directoryOf(path) + textureName;
    if (files->isFileExist(beside)) textureName = beside;
  }
  // If the picture can't be loaded this is a placeholder, so the frames are still created.
  Texture2D* texture = TextureCache::getInstance()->addImage(textureName);

  for (const auto& [name, value] : frames) {
    // An existing name keeps its frame, so loading a list twice changes nothing, whereas
    // addSpriteFrame replaces.
    if (frames_.count(name)) continue;
    const ValueMap& f = value.asValueMap();
    Rect rect = rectFrom(field(f, "frame", "textureRect"));
    bool rotated = field(f, "rotated", "textureRotated").asBool();
    Vec2 offset = pointFrom(field(f, "offset", "spriteOffset"));
    const Value& source = field(f, "sourceSize", "spriteSourceSize");
    // Without a source size the frame counts as untrimmed.
    Size original = rect.size;
    if (!source.isNull()) {
      Vec2 s = pointFrom(source);
      original = Size(s.x, s.y);
    }
    frames_[name] = SpriteFrame::createWithTexture(texture, rect, rotated, offset, original);
  }
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
  if (!frame) return;
  frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
  auto it = frames_.find(name);
  // An unknown name gives null without a log message; Sprite's callers report it themselves.
  return it == frames_.end() ? nullptr : it->second.get();
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }

void SpriteFrameCache::removeSpriteFrames() { frames_.clear(); }

}  // namespace engine
