#pragma once
// The engine's process-wide services, back to a fresh start for one test and dropped after it.
#include <string>

#include "engine/audio_engine.h"
#include "engine/file_utils.h"
#include "engine/random.h"
#include "engine/settings_store.h"
#include "engine/texture_cache.h"

namespace testsupport {

// Files go to `writable`, which is also searched for resources; the random source is seeded 1.
inline void freshServices(const std::string& writable) {
  engine::FileUtils::destroyInstance();
  engine::FileUtils::getInstance()->setWritablePath(writable);
  engine::FileUtils::getInstance()->addSearchPath(writable);
  engine::SettingsStore::destroyInstance();
  engine::AudioEngine::destroyInstance();
  engine::TextureCache::destroyInstance();
  engine::random::seed(1);
}

inline void dropServices() {
  engine::AudioEngine::destroyInstance();
  engine::SettingsStore::destroyInstance();
  engine::TextureCache::destroyInstance();
  engine::FileUtils::destroyInstance();
}

}  // namespace testsupport
