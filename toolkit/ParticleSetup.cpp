/*
 * Shows a particle burst with its sound after a delay, in a phase form and a tool form. A request
 * stores its kind and position in the layer and schedules one callback, which reads them when it
 * fires. The tool form also uses a flag that limits how often it silences other effects; the flag
 * is cleared by a burst and set again by a timer.
 */
#include "toolkit/ParticleSetup.h"

#include "engine/actions_interval.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/particle_system.h"
#include "toolkit/CustomActions.h"
#include "toolkit/DesignSpace.h"

using namespace engine;

namespace {

constexpr const char* kPhaseParticle = "PhaseCompleteParticle.plist";
constexpr const char* kToolParticle = "ToolCompleteParticle.plist";
constexpr const char* kPhaseSound = "particle.mp3";
constexpr const char* kToolSound = "particle 1.mp3";
constexpr int kPhaseZ = 9990;
constexpr int kToolZ = 10000;
constexpr float kPhaseSoundDelay = 0.7f;
constexpr float kPhaseSoundLength = 4.0f;
constexpr float kThrottleTime = 3.0f;
constexpr const char* kBurstKey = "ResetTimer";
constexpr const char* kRearmKey = "reset_var";

ParticleSystem* burst(Node* layer, const char* plist, Vec2 position, int z) {
  ParticleSystem* particles = ParticleSystem::create(plist);
  particles->setScale(DesignScaleX(), DesignScaleY());
  particles->setPosition(position);
  layer->addChild(particles, z);
  particles->resetSystem();
  return particles;
}

}  // namespace

ParticleSetup* ParticleSetup::create() {
  auto* layer = new ParticleSetup();
  if (layer->init()) {
    layer->autorelease();
    return layer;
  }
  delete layer;
  return nullptr;
}

Scene* ParticleSetup::createScene() {
  Scene* scene = Scene::create();
  if (ParticleSetup* layer = create()) scene->addChild(layer);
  return scene;
}

bool ParticleSetup::init() { return Layer::init(); }

void ParticleSetup::ResetParticle(bool phaseComplete, Vec2 position, float delay) {
  // One slot, not a queue: a second request before the callback fires replaces the first one's
  // kind and position.
  phaseComplete_ = phaseComplete ? 1 : 0;
  burstPosition_ = position;
  // Asked again while pending, the one-shot restarts with the new delay.
  scheduleOnce([this](float) { ResetTimer(); }, delay, kBurstKey);
}

void ParticleSetup::ResetTimer() {
  if (phaseComplete_ == 1) {
    // Cancels a pending re-arm: a throttle that is quiet now stays quiet for good.
    unschedule(kRearmKey);
    Size win = Director::getInstance()->getWinSize();
    // The phase burst ignores the stored position and sits at the top centre of the window.
    burst(this, kPhaseParticle, Vec2(win.width * 0.5f, win.height), kPhaseZ);
    // The sound starts 0.7 s after the burst and is stopped 4 s later, at 4.7 s, if still playing.
    runAction(Sequence::create(DelayTime::create(kPhaseSoundDelay),
                               TlkSoundAction::create(kPhaseSound, kPhaseSoundLength, 0)));
    return;
  }

  burst(this, kToolParticle, burstPosition_, kToolZ);
  // With the flag at 1, tool bursts at 0, 1 and 2 s stop the other effects only at 0 s; the later
  // two just add their sound. The flag returns to 1 at 3 s.
  if (particleFlag_ == 1) {
    particleFlag_ = 0;
    AudioEngine::getInstance()->stopAllEffects();
    unschedule(kRearmKey);
    scheduleOnce([this](float) { reset_var(); }, kThrottleTime, kRearmKey);
  }
  // After the stop above, so the burst's own sound survives it.
  AudioEngine::getInstance()->playEffect(kToolSound, false, 1.0f, 0.0f, 1.0f);
}

void ParticleSetup::reset_var() {
  particleFlag_ = 1;
  unschedule(kRearmKey);
}
