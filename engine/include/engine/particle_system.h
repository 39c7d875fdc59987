#pragma once
// Particle systems described in the plist format of the common 2D particle designers.
// Emission, ageing and motion run in update() on the frame step; every live particle draws as
// one textured quad. Random values come from the engine's random source, so a run repeats for
// a seed. The particle pool is allocated when the capacity is set, never per frame.
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/ref.h"
#include "engine/types.h"
#include "engine/value.h"

namespace engine {

class Renderer;
class Texture2D;

enum class PositionType {
  kFree,      // particles stay where they were emitted, in world space
  kRelative,  // particles follow the emitter's parent but not the emitter
  kGrouped,   // particles move with the emitter
};

enum class EmitterMode { kGravity, kRadius };

class ParticleSystem : public Node {
 public:
  static constexpr float kDurationInfinity = -1;
  // As an end size (or end radius) it keeps the start value for the whole life.
  static constexpr float kStartSizeEqualToEndSize = -1;
  static constexpr float kStartRadiusEqualToEndRadius = -1;
  static constexpr int kDefaultTotalParticles = 150;
  // Far above any designed effect; a damaged file's count is cut to it.
  static constexpr int kMaxTotalParticles = 10000;

  // Room for kDefaultTotalParticles at emission rate 0: emits nothing until configured.
  static ParticleSystem* create();
  // A missing or empty plist gives an empty system: never active, never a particle, and no
  // error is reported.
  static ParticleSystem* create(const std::string& plistFile);
  static ParticleSystem* createWithTotalParticles(int total);
  static ParticleSystem* createWithDictionary(const ValueMap& dict, const std::string& dirname = "");
  ~ParticleSystem() override;

  bool init() override;
  bool initWithFile(const std::string& plistFile);
  // `dirname` (ending in a slash, or empty) is put before a texture name from the dictionary.
  bool initWithDictionary(const ValueMap& dict, const std::string& dirname = "");
  // Active for ever at emission rate 0, without texture (particles draw white).
  bool initWithTotalParticles(int total);

  // Drops the live particles and emits again from elapsed 0. A system without room for
  // particles stays inactive.
  void resetSystem();
  // No more emission; live particles finish their lives.
  void stopSystem();
  bool isActive() const { return active_; }
  int getParticleCount() const { return count_; }
  bool isFull() const { return count_ == totalParticles_; }
  // Seconds of emission since the last reset.
  float getElapsed() const { return elapsed_; }

  // Seconds of emission, or kDurationInfinity.
  void setDuration(float seconds) { duration_ = seconds; }
  float getDuration() const { return duration_; }
  // Particles per second.
  void setEmissionRate(float rate) { emissionRate_ = rate; }
  float getEmissionRate() const { return emissionRate_; }
  // Capacity; live particles beyond it are dropped.
  void setTotalParticles(int total);
  int getTotalParticles() const { return totalParticles_; }
  // When set, a finished system (it emitted, stopped and its last particle died) removes
  // itself from its parent with cleanup. A system stopped before it emitted is not finished.
  void setAutoRemoveOnFinish(bool remove) { autoRemoveOnFinish_ = remove; }
  bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
  // Set it before emission: particles already out are placed by whatever type is set.
  void setPositionType(PositionType type) { positionType_ = type; }
  PositionType getPositionType() const { return positionType_; }

  void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
  const BlendFunc& getBlendFunc() const { return blend_; }
  // Null draws white quads. The blend function is kept (textures are premultiplied).
  void setTexture(Texture2D* texture);
  Texture2D* getTexture() const { return texture_.get(); }

  // What every new particle starts from: "X" is the mean, "XVar" the largest deviation
  // either way. Sizes are in the node's units, angles and spins in degrees, times in seconds.
  void setEmitterMode(EmitterMode mode) { emitterMode_ = mode; }
  EmitterMode getEmitterMode() const { return emitterMode_; }
  void setLife(float v) { life_ = v; }
  float getLife() const { return life_; }
  void setLifeVar(float v) { lifeVar_ = v; }
  float getLifeVar() const { return lifeVar_; }
  // Direction of emission (gravity mode) or start angle (radius mode).
  void setAngle(float v) { angle_ = v; }
  float getAngle() const { return angle_; }
  void setAngleVar(float v) { angleVar_ = v; }
  float getAngleVar() const { return angleVar_; }
  // Where particles appear, in the node's space, and the spread around it.
  void setSourcePosition(const Vec2& v) { sourcePosition_ = v; }
  const Vec2& getSourcePosition() const { return sourcePosition_; }
  void setPosVar(const Vec2& v) { posVar_ = v; }
  const Vec2& getPosVar() const { return posVar_; }
  void setStartSize(float v) { startSize_ = v; }
  float getStartSize() const { return startSize_; }
  void setStartSizeVar(float v) { startSizeVar_ = v; }
  float getStartSizeVar() const { return startSizeVar_; }
  void setEndSize(float v) { endSize_ = v; }
  float getEndSize() const { return endSize_; }
  void setEndSizeVar(float v) { endSizeVar_ = v; }
  float getEndSizeVar() const { return endSizeVar_; }
  // Colours are straight (not premultiplied), 0 to 1 per channel.
  void setStartColor(const Color4F& v) { startColor_ = v; }
  const Color4F& getStartColor() const { return startColor_; }
  void setStartColorVar(const Color4F& v) { startColorVar_ = v; }
  const Color4F& getStartColorVar() const { return startColorVar_; }
  void setEndColor(const Color4F& v) { endColor_ = v; }
  const Color4F& getEndColor() const { return endColor_; }
  void setEndColorVar(const Color4F& v) { endColorVar_ = v; }
  const Color4F& getEndColorVar() const { return endColorVar_; }
  // Rotation of the particle's quad, clockwise.
  void setStartSpin(float v) { startSpin_ = v; }
  float getStartSpin() const { return startSpin_; }
  void setStartSpinVar(float v) { startSpinVar_ = v; }
  float getStartSpinVar() const { return startSpinVar_; }
  void setEndSpin(float v) { endSpin_ = v; }
  float getEndSpin() const { return endSpin_; }
  void setEndSpinVar(float v) { endSpinVar_ = v; }
  float getEndSpinVar() const { return endSpinVar_; }

  // Gravity mode: speed along the angle, then constant, radial (away from the source) and
  // tangential accelerations, in units per second (squared).
  void setGravity(const Vec2& v) { gravity_.gravity = v; }
  const Vec2& getGravity() const { return gravity_.gravity; }
  void setSpeed(float v) { gravity_.speed = v; }
  float getSpeed() const { return gravity_.speed; }
  void setSpeedVar(float v) { gravity_.speedVar = v; }
  float getSpeedVar() const { return gravity_.speedVar; }
  void setRadialAccel(float v) { gravity_.radialAccel = v; }
  float getRadialAccel() const { return gravity_.radialAccel; }
  void setRadialAccelVar(float v) { gravity_.radialAccelVar = v; }
  float getRadialAccelVar() const { return gravity_.radialAccelVar; }
  void setTangentialAccel(float v) { gravity_.tangentialAccel = v; }
  float getTangentialAccel() const { return gravity_.tangentialAccel; }
  void setTangentialAccelVar(float v) { gravity_.tangentialAccelVar = v; }
  float getTangentialAccelVar() const { return gravity_.tangentialAccelVar; }
  // Turns each quad to face its direction of travel.
  void setRotationIsDir(bool v) { gravity_.rotationIsDir = v; }
  bool getRotationIsDir() const { return gravity_.rotationIsDir; }

  // Radius mode: particles circle the source, the radius going from start to end over the
  // life.
  void setStartRadius(float v) { radius_.startRadius = v; }
  float getStartRadius() const { return radius_.startRadius; }
  void setStartRadiusVar(float v) { radius_.startRadiusVar = v; }
  float getStartRadiusVar() const { return radius_.startRadiusVar; }
  void setEndRadius(float v) { radius_.endRadius = v; }
  float getEndRadius() const { return radius_.endRadius; }
  void setEndRadiusVar(float v) { radius_.endRadiusVar = v; }
  float getEndRadiusVar() const { return radius_.endRadiusVar; }
  // Degrees per second.
  void setRotatePerSecond(float v) { radius_.rotatePerSecond = v; }
  float getRotatePerSecond() const { return radius_.rotatePerSecond; }
  void setRotatePerSecondVar(float v) { radius_.rotatePerSecondVar = v; }
  float getRotatePerSecondVar() const { return radius_.rotatePerSecondVar; }

  // One live particle as it would draw now; index below getParticleCount().
  struct ParticleState {
    Vec2 position;  // centre, in the node's space
    float size = 0;
    float rotation = 0;  // degrees, clockwise
    Color4F color;
    float timeToLive = 0;
  };
  ParticleState getParticle(int index) const;

  // Emits, ages, moves, and removes a finished system when asked to.
  void update(float dt) override;
  void draw(Renderer* renderer, const AffineTransform& transform) override;

 protected:
  ParticleSystem();

 private:
  struct Particle {
    Vec2 pos;    // from the start point, in the node's units
    Vec2 start;  // the emitter's origin at emission: world (free) or parent space (relative)
    Color4F color, deltaColor;
    float size = 0, deltaSize = 0;
    float rotation = 0, deltaRotation = 0;
    float timeToLive = 0;
    // Gravity mode.
    Vec2 dir;
    float radialAccel = 0, tangentialAccel = 0;
    // Radius mode (radians).
    float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
  };
  struct GravityMode {
    Vec2 gravity;
    float speed = 0, speedVar = 0;
    float radialAccel = 0, radialAccelVar = 0;
    float tangentialAccel = 0, tangentialAccelVar = 0;
    bool rotationIsDir = false;
  };
  struct RadiusMode {
    float startRadius = 0, startRadiusVar = 0;
    float endRadius = 0, endRadiusVar = 0;
    float rotatePerSecond = 0, rotatePerSecondVar = 0;
  };
  // Maps a particle's stored position to the node's space as the node stands now.
  struct Placement {
    bool follows = true;  // grouped: stored positions are node positions already
    Vec2 origin;          // the emitter's origin now, in the start points' space
    AffineTransform toNode;  // linear part only
  };

  void emit(int n);
  void advanceParticles(float dt);
  void applyTextureFromDictionary(const ValueMap& dict, const std::string& dirname);
  Placement placement() const;
  Vec2 placedPosition(const Particle& p, const Placement& placement) const;

  std::vector<Particle> pool_;
  int totalParticles_ = 0;
  int count_ = 0;
  bool active_ = false;
  bool emittedSinceReset_ = false;
  float elapsed_ = 0;
  float emitCounter_ = 0;
  float duration_ = kDurationInfinity;
  float emissionRate_ = 0;
  bool autoRemoveOnFinish_ = false;
  PositionType positionType_ = PositionType::kFree;
  EmitterMode emitterMode_ = EmitterMode::kGravity;
  BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
  RefPtr<Texture2D> texture_;
  // Full path of the plist it came from; keys the texture embedded in it.
  std::string plistFile_;

  float life_ = 0, lifeVar_ = 0;
  float angle_ = 0, angleVar_ = 0;
  Vec2 sourcePosition_, posVar_;
  float startSize_ = 0, startSizeVar_ = 0, endSize_ = 0, endSizeVar_ = 0;
  Color4F startColor_, startColorVar_, endColor_, endColorVar_;
  float startSpin_ = 0, startSpinVar_ = 0, endSpin_ = 0, endSpinVar_ = 0;
  GravityMode gravity_;
  RadiusMode radius_;
};

// The name the game's engine gives the quad-drawing system.
using ParticleSystemQuad = ParticleSystem;

}  // namespace engine
