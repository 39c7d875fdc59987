// The particle-file loader: a plist of any content builds a system or refuses, and a built
// system runs a second of frames.
#include <string_view>

#include "engine/particle_system.h"
#include "engine/plist.h"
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
      for (int i = 0; i < 60; ++i) system->update(1.0f / 60);
      system->onExit();
    }
  }
  releasepool::drain();
  return 0;
}
