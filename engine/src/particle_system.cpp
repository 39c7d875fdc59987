/*
 * Simulates and draws a pool of particles for one scene node. update() turns the emission rate
 * into whole particles for emit(), ends emission when the duration runs out, then ages the pool
 * through advanceParticles(), so births come before ageing in each frame. Live particles fill the
 * front of pool_, from 0 to count_ - 1; the slots behind them are spare. Each stores an offset
 * plus the start point of its frame, and draw() and getParticle() combine the two through
 * placement() and placedPosition() to allow for a node that has moved since.
 */
#include "engine/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/random.h"
#include "engine/renderer.h"
#include "engine/texture.h"

namespace engine {
namespace {

// The particles of one emitting frame draw from a small generator seeded by one draw of the
// engine's source: a frame costs the shared source one value however many particles it makes.
class FrameRandom {
 public:
  explicit FrameRandom(uint32_t seed) : state_(seed) {}
  // In [-1, 1).
  float m11() {
    // Unsigned overflow wraps, which gives the modulus 2^32. The low bits of such a generator
    // repeat quickly, so the next line drops eight of them; the 24 kept fit a float exactly. A
    // kept value of 8388608 gives 0.
    state_ = state_ * 1664525u + 1013904223u;
    return float(state_ >> 8) * (2.0f / 16777216.0f) - 1.0f;
  }

 private:
  uint32_t state_;
};

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

uint8_t toByte(float v) { return uint8_t(clamp01(v) * 255.0f + 0.5f); }

Color4F varied(const Color4F& mean, const Color4F& var, FrameRandom& rng) {
  Color4F c;
  c.r = clamp01(mean.r + var.r * rng.m11());
  c.g = clamp01(mean.g + var.g * rng.m11());
  c.b = clamp01(mean.b + var.b * rng.m11());
  c.a = clamp01(mean.a + var.a * rng.m11());
  return c;
}

}  // namespace

ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

ParticleSystem* ParticleSystem::create() {
  auto* system = new ParticleSystem();
  if (system->init()) {
    system->autorelease();
    return system;
  }
  delete system;
  return nullptr;
}

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
  auto* system = new ParticleSystem();
  if (system->initWithFile(plistFile)) {
    system->autorelease();
    return system;
  }
  delete system;
  return nullptr;
}

ParticleSystem* ParticleSystem::createWithTotalParticles(int total) {
  auto* system = new ParticleSystem();
  if (system->initWithTotalParticles(total)) {
    system->autorelease();
    return system;
  }
  delete system;
  return nullptr;
}

ParticleSystem* ParticleSystem::createWithDictionary(const ValueMap& dict, const std::string& dirname) {
  auto* system = new ParticleSystem();
  if (system->initWithDictionary(dict, dirname)) {
    system->autorelease();
    return system;
  }
  delete system;
  return nullptr;
}

bool ParticleSystem::init() { return initWithTotalParticles(kDefaultTotalParticles); }

bool ParticleSystem::initWithTotalParticles(int total) {
  if (!Node::init()) return false;
  setTotalParticles(total);
  duration_ = kDurationInfinity;
  emissionRate_ = 0;
  blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
  positionType_ = PositionType::kFree;
  emitterMode_ = EmitterMode::kGravity;
  autoRemoveOnFinish_ = false;
  resetSystem();
  scheduleUpdate();
  return true;
}

// The pool grows but does not shrink, so it has at least totalParticles_ slots, which emit()
// relies on. Lowering the total below count_ drops the live particles at the back. active_ is not
// changed: after a total of 0, a resetSystem() is needed before anything is emitted.
void ParticleSystem::setTotalParticles(int total) {
  total = std::clamp(total, 0, kMaxTotalParticles);
  if (std::size_t(total) > pool_.size()) pool_.resize(std::size_t(total));
  totalParticles_ = total;
  count_ = std::min(count_, total);
}

void ParticleSystem::setTexture(Texture2D* texture) { texture_.reset(texture); }

void ParticleSystem::resetSystem() {
  active_ = totalParticles_ > 0;
  emittedSinceReset_ = false;
  elapsed_ = 0;
  emitCounter_ = 0;
  count_ = 0;
}

void ParticleSystem::stopSystem() {
  active_ = false;
  elapsed_ = duration_;
  emitCounter_ = 0;
}

void ParticleSystem::update(float dt) {
  if (active_) {
    if (emissionRate_ > 0) {
      // Only while there is room, or a full pool would save up a burst for when it drains.
      if (count_ < totalParticles_) emitCounter_ = std::max(0.0f, emitCounter_ + emissionRate_ * dt);
      int room = totalParticles_ - count_;
      // With room for 5 and a counter of 12.3, five are emitted and 7.3 is carried over; with a
      // counter of 2.7, two are emitted and 0.7 waits. Comparing as floats first keeps a huge
      // counter away from the int cast.
      int n = emitCounter_ >= float(room) ? room : int(emitCounter_);
      if (n > 0) {
        emit(n);
        emitCounter_ -= float(n);
      }
    }
    elapsed_ = std::max(0.0f, elapsed_ + dt);
    // Tested after emission, so the frame that crosses the end still emits for its whole dt: a
    // duration of 1 with steps of 0.4 stops in the third update.
    if (duration_ != kDurationInfinity && duration_ < elapsed_) stopSystem();
  }

  advanceParticles(dt);

  // emittedSinceReset_ keeps a system that has produced nothing yet, such as one without capacity,
  // from removing itself. This comes last so that no member is used once the node has left its
  // parent.
  if (autoRemoveOnFinish_ && !active_ && count_ == 0 && emittedSinceReset_ && getParent()) {
    removeFromParentAndCleanup(true);
  }
}

// Needs n to be at most totalParticles_ - count_, as each new particle takes the slot at count_
// without a check.
void ParticleSystem::emit(int n) {
  FrameRandom rng(random::nextDecoration32());
  Vec2 start;
  // The frame's particles share one start point, in world space for kFree and in the parent's
  // space for kRelative. placement() must choose the same space.
  if (positionType_ == PositionType::kFree) {
    AffineTransform t = getNodeToWorldTransform();
    start = Vec2(t.tx, t.ty);
  } else if (positionType_ == PositionType::kRelative) {
    AffineTransform t = getNodeToParentTransform();
    start = Vec2(t.tx, t.ty);
  }

  for (int k = 0; k < n; ++k) {
    Particle& p = pool_[std::size_t(count_++)];
    p.timeToLive = std::max(0.0f, life_ + lifeVar_ * rng.m11());
    // Rates of change spread the difference over the life; a particle without life never
    // updates, so its rates do not matter.
    float perSecond = p.timeToLive > 0 ? 1.0f / p.timeToLive : 0.0f;

    p.pos.x = sourcePosition_.x + posVar_.x * rng.m11();
    p.pos.y = sourcePosition_.y + posVar_.y * rng.m11();
    p.start = start;

    Color4F from = varied(startColor_, startColorVar_, rng);
    Color4F to = varied(endColor_, endColorVar_, rng);
    p.color = from;
    p.deltaColor = Color4F((to.r - from.r) * perSecond, (to.g - from.g) * perSecond,
                           (to.b - from.b) * perSecond, (to.a - from.a) * perSecond);

    p.size = std::max(0.0f, startSize_ + startSizeVar_ * rng.m11());
    float endSize = std::max(0.0f, endSize_ + endSizeVar_ * rng.m11());
    // The special value is looked for in the configured endSize_, because variance and the clamp
    // would hide it in endSize.
    p.deltaSize = endSize_ == kStartSizeEqualToEndSize ? 0.0f : (endSize - p.size) * perSecond;

    p.rotation = startSpin_ + startSpinVar_ * rng.m11();
    float endSpin = endSpin_ + endSpinVar_ * rng.m11();
    p.deltaRotation = (endSpin - p.rotation) * perSecond;

    float angle = degreesToRadians(angle_ + angleVar_ * rng.m11());
    // Slots are reused, so each branch sets the fields its mode reads in advanceParticles(); the
    // other mode's fields may hold a former particle's values.
    if (emitterMode_ == EmitterMode::kGravity) {
      float speed = gravity_.speed + gravity_.speedVar * rng.m11();
      p.dir = Vec2(std::cos(angle), std::sin(angle)) * speed;
      p.radialAccel = gravity_.radialAccel + gravity_.radialAccelVar * rng.m11();
      p.tangentialAccel = gravity_.tangentialAccel + gravity_.tangentialAccelVar * rng.m11();
      if (gravity_.rotationIsDir) p.rotation = -radiansToDegrees(p.dir.getAngle());
    } else {
      float startRadius = radius_.startRadius + radius_.startRadiusVar * rng.m11();
      float endRadius = radius_.endRadius + radius_.endRadiusVar * rng.m11();
      p.radius = startRadius;
      p.deltaRadius = radius_.endRadius == kStartRadiusEqualToEndRadius
                          ? 0.0f
                          : (endRadius - startRadius) * perSecond;
      p.angle = angle;
      // Holds radians per second, whatever the name says, since p.angle is in radians.
      p.degreesPerSecond =
          degreesToRadians(radius_.rotatePerSecond + radius_.rotatePerSecondVar * rng.m11());
    }
  }
  emittedSinceReset_ = true;
}

void ParticleSystem::advanceParticles(float dt) {
  // Particles emitted this frame age with the rest: they count as born at the frame's start.
  for (int i = 0; i < count_;) {
    Particle& p = pool_[std::size_t(i)];
    p.timeToLive -= dt;
    if (p.timeToLive <= 0) {
      // The last live particle takes the dead one's place and is handled next, at this index.
      p = pool_[std::size_t(--count_)];
      // i stays put: with three live and the first dead, slot 2 moves to slot 0 and has yet to
      // age. If the dead one is itself the last, count_ drops to i and the loop ends.
      continue;
    }

    if (emitterMode_ == EmitterMode::kGravity) {
      Vec2 radial;
      // At the origin there is no outward direction, and dividing by a length of 0 would put NaN
      // into the position for good.
      if (p.pos.x != 0 || p.pos.y != 0) radial = p.pos / p.pos.length();
      Vec2 tangential(-radial.y, radial.x);
      Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + gravity_.gravity;
      p.dir += accel * dt;
      p.pos += p.dir * dt;
      if (gravity_.rotationIsDir) p.rotation = -radiansToDegrees(p.dir.getAngle());
    } else {
      p.angle += p.degreesPerSecond * dt;
      p.radius += p.deltaRadius * dt;
      p.pos = Vec2(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius);
    }
    p.color.r += p.deltaColor.r * dt;
    p.color.g += p.deltaColor.g * dt;
    p.color.b += p.deltaColor.b * dt;
    p.color.a += p.deltaColor.a * dt;
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
    ++i;
  }
}

ParticleSystem::Placement ParticleSystem::placement() const {
  Placement out;
  if (positionType_ == PositionType::kGrouped) return out;
  AffineTransform t =
      positionType_ == PositionType::kFree ? getNodeToWorldTransform() : getNodeToParentTransform();
  out.follows = false;
  out.origin = Vec2(t.tx, t.ty);
  // The translation is left out because placedPosition() applies this to the difference of two
  // points, which a translation must not shift.
  out.toNode = AffineTransform{t.a, t.b, t.c, t.d, 0, 0}.inverse();
  return out;
}

// A particle born while an unrotated, unscaled node stood at (10, 0) and drawn with it at (30, 0)
// is shifted by (-20, 0), so it stays where it was. p.pos itself is taken in the node's present
// axes, so turning the node turns the offsets.
Vec2 ParticleSystem::placedPosition(const Particle& p, const Placement& placement) const {
  if (placement.follows) return p.pos;
  // Where the particle's start point lies in the node's space now that the node has moved.
  return p.pos + placement.toNode.apply(p.start - placement.origin);
}

ParticleSystem::ParticleState ParticleSystem::getParticle(int index) const {
  ParticleState state;
  if (index < 0 || index >= count_) return state;
  const Particle& p = pool_[std::size_t(index)];
  state.position = placedPosition(p, placement());
  state.size = p.size;
  state.rotation = p.rotation;
  state.color = p.color;
  state.timeToLive = p.timeToLive;
  return state;
}

void ParticleSystem::draw(Renderer* renderer, const AffineTransform& transform) {
  if (!renderer || count_ == 0) return;
  const Placement where = placement();
  const float opacity = displayedOpacity_ / 255.0f;
  const float tint[3] = {displayedColor_.r / 255.0f, displayedColor_.g / 255.0f,
                         displayedColor_.b / 255.0f};

  QuadCommand command;
  command.texture = texture_.get();
  command.blend = blend_;
  command.globalZ = globalZOrder_;
  // Bottom left, bottom right, top left, top right; the picture upright.
  static constexpr float kCornerX[4] = {-1, 1, -1, 1}, kCornerY[4] = {-1, -1, 1, 1};
  static constexpr float kU[4] = {0, 1, 0, 1}, kV[4] = {1, 1, 0, 0};

  for (int i = 0; i < count_; ++i) {
    const Particle& p = pool_[std::size_t(i)];
    Vec2 centre = placedPosition(p, where);
    float half = p.size * 0.5f;
    // Rotation is stored clockwise in degrees, hence the sign; it also cancels the one applied
    // when rotationIsDir takes the angle from p.dir.
    float r = -degreesToRadians(p.rotation);
    float c = std::cos(r), s = std::sin(r);
    // Alpha goes into each colour channel, giving premultiplied colour: red 1 with alpha 0.5,
    // untinted at full opacity, writes 128 for both.
    float a = clamp01(p.color.a) * opacity;
    Color4B color(toByte(clamp01(p.color.r) * tint[0] * a), toByte(clamp01(p.color.g) * tint[1] * a),
                  toByte(clamp01(p.color.b) * tint[2] * a), toByte(a));
    for (int k = 0; k < 4; ++k) {
      float x = kCornerX[k] * half, y = kCornerY[k] * half;
      Vec2 corner(centre.x + x * c - y * s, centre.y + x * s + y * c);
      command.verts[k].position = transform.apply(corner);
      command.verts[k].color = color;
      command.verts[k].u = kU[k];
      command.verts[k].v = kV[k];
    }
    renderer->addQuad(command);
  }
}

}  // namespace engine
