#pragma once
// The texture atlas a skeleton's region attachments are cut from.
//
// Text format, one item a line, blank lines between pages:
//
//   hand.png              page: a picture file, relative to the atlas file's folder
//   size: 256, 128        page properties ("key: value", unindented or not; all optional;
//   filter: Linear, Linear   "size" is the page size in pixels, otherwise the texture's)
//   palm                  region: a name line with no colon
//     xy: 2, 2            top-left corner on the page, pixels, y down
//     size: 40, 60        upright size of the packed picture
//     rotate: true        stored turned 90 degrees clockwise (then it covers 60 x 40)
//     orig: 48, 64        size before transparent edges were cut away (default: size)
//     offset: 4, 2        packed picture's bottom-left inside the original, y up (default 0)
//
// A line with a colon belongs to the latest region, or to the page before its first region.
// Unknown keys are ignored. Page textures load on first use, through the texture cache.
#include <string>
#include <vector>

#include "engine/ref.h"
#include "engine/types.h"

namespace engine {

class Texture2D;

struct AtlasPage {
  std::string name;  // as the atlas writes it
  std::string path;  // what the texture cache is asked for
  int width = 0, height = 0;  // 0 until known (size line or loaded texture)
  RefPtr<Texture2D> texture;  // null until first use
};

struct AtlasRegion {
  std::string name;
  int page = 0;
  int x = 0, y = 0;
  int width = 0, height = 0;
  bool rotate = false;
  int originalWidth = 0, originalHeight = 0;
  int offsetX = 0, offsetY = 0;
};

class SkeletonAtlas : public Ref {
 public:
  // Autoreleased. A missing file gives an empty atlas; isLoaded() tells.
  static SkeletonAtlas* createFromFile(const std::string& atlasFile);
  // Autoreleased; page names resolve against `pageDirectory` (may be empty).
  static SkeletonAtlas* createFromText(const std::string& text, const std::string& pageDirectory);

  // False when the file could not be read or the text has no page.
  bool isLoaded() const { return loaded_; }
  const std::vector<AtlasPage>& getPages() const { return pages_; }
  const std::vector<AtlasRegion>& getRegions() const { return regions_; }
  // First region with that name; null when none.
  const AtlasRegion* findRegion(const std::string& name) const;
  // Loads the page's texture on first call; null for a bad index.
  Texture2D* getPageTexture(int page);
  // The page's size in pixels: its size line, else its texture's (loading it).
  Size getPageSize(int page);

 private:
  template <class T, class... Args>
  friend T* createAutoreleased(Args&&... args);
  SkeletonAtlas() = default;
  bool init() { return true; }
  void parse(const std::string& text, const std::string& pageDirectory);

  bool loaded_ = false;
  std::vector<AtlasPage> pages_;
  std::vector<AtlasRegion> regions_;
};

}  // namespace engine
