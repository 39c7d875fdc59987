// Skeleton atlas text: any text loads or gives an empty atlas; every region names a page
// that exists and is found by its name.
#include "engine/skeleton_atlas.h"
#include "fuzz_support.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::workDir();
  {
    const std::string text(reinterpret_cast<const char*>(data), size);
    RefPtr<SkeletonAtlas> atlas(SkeletonAtlas::createFromText(text, fuzzing::workDir()));
    if (atlas && atlas->isLoaded()) {
      fuzzing::check(!atlas->getPages().empty(), "a loaded atlas has a page");
      for (const AtlasRegion& region : atlas->getRegions()) {
        fuzzing::check(region.page >= 0 && std::size_t(region.page) < atlas->getPages().size(),
                       "a region lies on a page");
        fuzzing::check(atlas->findRegion(region.name) != nullptr, "a region is found by name");
      }
    }
  }
  releasepool::drain();
  return 0;
}
