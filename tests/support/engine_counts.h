#pragma once
// What the engine holds right now: live objects, schedules, running actions and looping
// effects still playing. A scene test takes these before entering a scene and compares them
// after leaving it, so a scene that leaks nodes, leaves a schedule or an action behind, or
// keeps a loop playing is caught. Caches of the engine (textures not in use are dropped here;
// shader programs, fonts) stay for the process, so take the first counts after one visit has
// warmed them.
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "engine/action_manager.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/ref.h"
#include "engine/scheduler.h"
#include "engine/texture_cache.h"

namespace testsupport {

struct EngineCounts {
  std::size_t live = 0;
  std::size_t schedules = 0;
  std::size_t actions = 0;
  bool operator==(const EngineCounts&) const = default;
};

inline EngineCounts engineCounts() {
  engine::TextureCache::getInstance()->removeUnusedTextures();
  engine::Director* director = engine::Director::getInstance();
  return {engine::Ref::liveCount(), director->getScheduler()->getScheduledCount(),
          director->getActionManager()->getNumberOfRunningActions()};
}

inline std::ostream& operator<<(std::ostream& os, const EngineCounts& c) {
  return os << "{live " << c.live << ", schedules " << c.schedules << ", actions " << c.actions << "}";
}

// Files of the looping effects still playing.
inline std::vector<std::string> playingLoops() {
  std::vector<std::string> out;
  for (const auto& e : engine::AudioEngine::getInstance()->allEffects())
    if (e.loop && e.state == engine::EffectInfo::State::kPlaying) out.push_back(e.file);
  return out;
}

}  // namespace testsupport
