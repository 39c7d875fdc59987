#pragma once
// One texture per picture name for the whole process. A picture that cannot be loaded still
// gives a texture: a flat opaque placeholder, so a missing asset shows as a coloured block
// of the right size instead of stopping the game.
#include <map>
#include <set>
#include <string>

#include "engine/ref.h"

namespace engine {

class Image;
class Texture2D;

class TextureCache {
 public:
  static constexpr int kDefaultPlaceholderSize = 64;
  // The largest side a size table may give: the smallest texture limit GL ES 2 devices have.
  static constexpr int kLargestPlaceholderSide = 4096;

  static TextureCache* getInstance();
  // Drops every texture and setting; the next getInstance starts fresh (tests).
  static void destroyInstance();

  // The texture cached under `name`, else loads it (a relative name through the FileUtils
  // search paths, an absolute path as it is), else a placeholder. Never null.
  Texture2D* addImage(const std::string& name);
  // Caches a texture made from `image` under `key`; a texture already cached there wins.
  // An empty key gives an uncached, autoreleased texture.
  Texture2D* addImage(Image* image, const std::string& key);
  Texture2D* getTextureForKey(const std::string& key) const;

  void removeTexture(Texture2D* texture);
  void removeTextureForKey(const std::string& key);
  // Drops the textures nothing but the cache holds.
  void removeUnusedTextures();
  void removeAllTextures();

  // Placeholder sizes by name; names not listed get kDefaultPlaceholderSize square.
  void setPlaceholderSize(const std::string& name, int w, int h);
  // Reads a table of sizes, one "WIDTH HEIGHT NAME" a line (NAME is the rest of the line;
  // blank lines and lines starting with '#' are skipped). A bad line, or a name listed a
  // second time, is skipped with a warning that gives its line number. False when the file
  // cannot be read.
  bool loadPlaceholderSizes(const std::string& path);
  void clearPlaceholderSizes();
  bool isPlaceholder(const Texture2D* texture) const;

  std::size_t getTextureCount() const { return textures_.size(); }

 private:
  TextureCache() = default;
  Texture2D* makePlaceholder(const std::string& name);

  std::map<std::string, RefPtr<Texture2D>> textures_;
  std::map<std::string, std::pair<int, int>> placeholderSizes_;
  std::set<std::string> warned_;
};

}  // namespace engine
