#pragma once
// Small helpers shared by the hand spa's files: design factors, file names with a number,
// sounds that several Parts of the scene play, and parked particle systems.
#include <cstdio>
#include <string>

#include "engine/particle_system.h"
#include "engine/types.h"
#include "toolkit/DesignSpace.h"

namespace spa {

constexpr const char* kOtherButtonSound = "Other button.mp3";
constexpr const char* kTapButtonSound = "tap button.mp3";

inline float fx() { return DesignScaleX(); }
inline float fy() { return DesignScaleY(); }
inline float ds() { return DesignScale(); }
inline engine::Vec2 design(float x, float y) { return {x * fx(), y * fy()}; }
inline engine::Vec2 design(engine::Vec2 p) { return design(p.x, p.y); }

// `pattern` holds one %d.
inline std::string numbered(const char* pattern, int n) {
  char name[96];
  std::snprintf(name, sizeof name, pattern, n);
  return name;
}

// Loaded, stopped and parked; `mirrored` flips it in x.
inline engine::ParticleSystem* addParticle(engine::Node* parent, const char* plist, int z,
                                           bool mirrored) {
  engine::ParticleSystem* system = engine::ParticleSystem::create(plist);
  system->setScale(mirrored ? -fx() : fx(), fy());
  system->stopSystem();
  system->setPosition(design(OffscreenPosition));
  parent->addChild(system, z);
  return system;
}

}  // namespace spa
