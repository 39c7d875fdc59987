#pragma once
// The engine's process-wide services, back to a fresh start for one test and dropped after it.
#include <string>

#include "engine/audio_engine.h"
#include "engine/file_utils.h"
#include "engine/random.h"
#include "engine/settings_store.h"
#include "engine/texture_cache.h"

namespace testsupport {

// Saved files go to `writable`; packaged assets are looked up in `resources` only, as on the
// device, so a saved file asked for by its bare name is not found by accident. The random
// source is seeded 1. Missing pictures take the sizes of the game's placeholder table.
inline void freshServices(const std::string& writable, const std::string& resources) {
  engine::FileUtils::destroyInstance();
  engine::FileUtils::getInstance()->setWritablePath(writable);
  engine::FileUtils::getInstance()->addSearchPath(resources);
  engine::SettingsStore::destroyInstance();
  engine::AudioEngine::destroyInstance();
  engine::TextureCache::destroyInstance();
  engine::TextureCache::getInstance()->loadPlaceholderSizes(HC_SOURCE_DIR "/assets/placeholder_sizes.txt");
  engine::random::seed(1);
}

inline void dropServices() {
  engine::AudioEngine::destroyInstance();
  engine::SettingsStore::destroyInstance();
  engine::TextureCache::destroyInstance();
  engine::FileUtils::destroyInstance();
}

}  // namespace testsupport
