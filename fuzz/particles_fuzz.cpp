// The particle-file loader: a plist of any content builds a system or refuses, and a built
// system runs a second of frames.
#include <string_view>

#include "engine/particle_system.h"
#include "engine/plist.h"
#include "engine/texture_cache.h"
#include "fuzz_support.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::workDir();
  const ValueMap dict =
      plist::parseDictionary(std::string_view(reinterpret_cast<const char*>(data), size));
  {
    RefPtr<ParticleSystem> system(ParticleSystem::createWithDictionary(dict, HC_FUZZ_FIXTURES "/particles/"));
    if (system) {
      system->onEnter();
      for (int i = 0; i < 20; ++i) system->update(1.0f / 20);
      system->onExit();
    }
  }
  releasepool::drain();
  // Every texture name an input makes up would otherwise stay cached for the run.
  TextureCache::getInstance()->removeUnusedTextures();
  return 0;
}
