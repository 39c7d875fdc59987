#pragma once
// The completion-burst layer: a tool-complete burst at a point or a phase-complete burst at
// the top centre, each with its sound, after a delay. A tool burst may stop every other
// playing sound effect, at most once per 3 s (the throttle).
#include "engine/scene.h"
#include "engine/types.h"

class ParticleSetup : public engine::Layer {
 public:
  // Scenes may also create it inline: new ParticleSetup, init, autorelease (delete on failure).
  ParticleSetup() = default;
  static ParticleSetup* create();
  // A new scene holding one new ParticleSetup layer.
  static engine::Scene* createScene();

  bool init() override;

  // Stores kind and position and schedules ResetTimer once after `delay`; a request while one
  // is pending replaces it and restarts the delay.
  void ResetParticle(bool phaseComplete, engine::Vec2 position, float delay);
  // The burst itself.
  void ResetTimer();
  // Re-arms the throttle.
  void reset_var();

  // 1 while the next tool burst may stop all effects.
  int getThrottleFlag() const { return particleFlag_; }
  int getPhaseFlag() const { return phaseComplete_; }
  engine::Vec2 getBurstPosition() const { return burstPosition_; }

 private:
  int particleFlag_ = 1;
  int phaseComplete_ = 0;
  engine::Vec2 burstPosition_;
};
