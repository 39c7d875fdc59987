/*
 * Shows part of a sprite's picture, as a bar or as a pie slice, according to a percentage from 0
 * to 100, and animates that percentage with two actions. Both shapes are worked out in the
 * picture's unit square, mapped onto the sprite's quad by pointOnQuad() and then moved by the
 * node's transform. The sprite itself is not visited while drawing; it supplies its quad, texture,
 * blend function, colour and opacity. The actions write through setPercentage(), so its clamping
 * applies to them too.
 */
#include "engine/progress_timer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/log.h"
#include "engine/renderer.h"
#include "engine/sprite.h"

namespace engine {
namespace {

constexpr float kTwoPi = 6.28318530717958647692f;

Vec2 clampUnit(Vec2 p) { return {std::clamp(p.x, 0.0f, 1.0f), std::clamp(p.y, 0.0f, 1.0f)}; }

// A point of the picture's unit square on the sprite's quad, position and texture coordinate
// interpolated between its corners, so rotated, flipped and trimmed frames come out right.
V2F_C4B_T2F pointOnQuad(const V2F_C4B_T2F* quad, Vec2 st, Color4B color) {
  auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
  const V2F_C4B_T2F &bl = quad[0], &br = quad[1], &tl = quad[2], &tr = quad[3];
  V2F_C4B_T2F v;
  // Go along the bottom and top edges by st.x, then between those two points by st.y. For example,
  // (0.5, 0) is the middle of the bottom edge.
  v.position = {lerp(lerp(bl.position.x, br.position.x, st.x), lerp(tl.position.x, tr.position.x, st.x), st.y),
                lerp(lerp(bl.position.y, br.position.y, st.x), lerp(tl.position.y, tr.position.y, st.x), st.y)};
  v.u = lerp(lerp(bl.u, br.u, st.x), lerp(tl.u, tr.u, st.x), st.y);
  v.v = lerp(lerp(bl.v, br.v, st.x), lerp(tl.v, tr.v, st.x), st.y);
  v.color = color;
  return v;
}

// Clockwise from twelve o'clock, in 0..2 pi.
float clockAngle(Vec2 from, Vec2 to) {
  // The arguments are x first, the reverse of the usual order, which puts zero at the top and
  // makes angles grow clockwise. A point straight to the right gives pi/2; one straight to the
  // left gives -pi/2, which becomes 3 pi/2.
  float a = std::atan2(to.x - from.x, to.y - from.y);
  return a < 0 ? a + kTwoPi : a;
}

}  // namespace

ProgressTimer::ProgressTimer() { setAnchorPoint(Vec2::ANCHOR_MIDDLE); }

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
  auto* timer = new ProgressTimer();
  if (timer->initWithSprite(sprite)) {
    timer->autorelease();
    return timer;
  }
  delete timer;
  return nullptr;
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
  if (!Node::init()) return false;
  percentage_ = 0;
  type_ = Type::kRadial;
  midpoint_ = {0.5f, 0.5f};
  barChangeRate_ = {1, 1};
  setSprite(sprite);
  return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
  // The content size is copied from the sprite here. A null sprite gives a zero size and makes
  // draw() return early.
  sprite_.reset(sprite);
  setContentSize(sprite ? sprite->getContentSize() : Size::ZERO);
}

void ProgressTimer::setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.0f, 100.0f); }

void ProgressTimer::setMidpoint(const Vec2& midpoint) { midpoint_ = clampUnit(midpoint); }

void ProgressTimer::setBarChangeRate(const Vec2& rate) { barChangeRate_ = clampUnit(rate); }

Rect ProgressTimer::getBarRect() const {
  // Example: midpoint (0, 0.5), rate (1, 0) and 25 percent give half extents (0.125, 0.5). On x
  // the span -0.125..0.125 slides to 0..0.25, on y it stays 0..1, so the left quarter shows.
  const float alpha = percentage_ / 100;
  // Half the shown extent on each axis: all of it where the rate is 0, alpha of it where 1.
  const Vec2 half{((1 - barChangeRate_.x) + alpha * barChangeRate_.x) / 2,
                  ((1 - barChangeRate_.y) + alpha * barChangeRate_.y) / 2};
  Vec2 lo = midpoint_ - half, hi = midpoint_ + half;
  // Centred on the midpoint, then slid back inside the square: a midpoint on an edge grows
  // away from that edge.
  auto fit = [](float& a, float& b) {
    if (a < 0) {
      b -= a;
      a = 0;
    }
    if (b > 1) {
      a -= b - 1;
      b = 1;
    }
    // The extent is at most 1, so after the shifts only rounding can leave a below 0.
    a = std::max(a, 0.0f);
  };
  fit(lo.x, hi.x);
  fit(lo.y, hi.y);
  return Rect(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
}

void ProgressTimer::draw(Renderer* renderer, const AffineTransform& transform) {
  if (!renderer || !sprite_ || percentage_ <= 0) return;
  // The two opacities multiply: 128 and 128 give 128 * 128 / 255 = 64.
  const uint8_t a = uint8_t(unsigned(displayedOpacity_) * sprite_->getOpacity() / 255);
  const Color3B& own = displayedColor_;
  const Color3B& tint = sprite_->getColor();
  // Colours are premultiplied by alpha: a full channel of 255 at alpha 64 becomes 64. The unsigned
  // cast keeps the products out of 8 bits until the final division.
  auto channel = [a](uint8_t x, uint8_t y) { return uint8_t(unsigned(x) * y / 255 * a / 255); };
  const Color4B color{channel(own.r, tint.r), channel(own.g, tint.g), channel(own.b, tint.b), a};
  if (type_ == Type::kBar)
    drawBar(renderer, transform, color);
  else
    drawRadial(renderer, transform, color);
}

void ProgressTimer::drawBar(Renderer* renderer, const AffineTransform& transform, Color4B color) {
  const Rect r = getBarRect();
  if (r.size.width <= 0 || r.size.height <= 0) return;
  const V2F_C4B_T2F* quad = sprite_->getQuad();
  QuadCommand command;
  command.texture = sprite_->getTexture();
  command.blend = sprite_->getBlendFunc();
  command.globalZ = globalZOrder_;
  // Bottom left, bottom right, top left, top right: the order pointOnQuad() reads and the
  // renderer's quad indices expect.
  const Vec2 corners[4] = {{r.getMinX(), r.getMinY()}, {r.getMaxX(), r.getMinY()},
                           {r.getMinX(), r.getMaxY()}, {r.getMaxX(), r.getMaxY()}};
  for (int i = 0; i < 4; ++i) {
    command.verts[i] = pointOnQuad(quad, corners[i], color);
    command.verts[i].position = transform.apply(command.verts[i].position);
  }
  renderer->addQuad(command);
}

void ProgressTimer::drawRadial(Renderer* renderer, const AffineTransform& transform, Color4B color) {
  const float sweep = kTwoPi * percentage_ / 100;
  const Vec2 c = midpoint_;
  // A fan around the midpoint: twelve o'clock, the corners passed clockwise, the sweep's end.
  std::vector<Vec2> points{c, Vec2(c.x, 1)};
  // With a central midpoint the corners lie at 12.5, 37.5, 62.5 and 87.5 percent. At 50 percent
  // the first two are passed and the fan ends at (0.5, 0), which makes three triangles. A corner
  // exactly at the sweep is left out because the end point below lands on it.
  for (Vec2 corner : {Vec2(1, 1), Vec2(1, 0), Vec2(0, 0), Vec2(0, 1)})
    if (clockAngle(c, corner) < sweep) points.push_back(corner);
  if (percentage_ >= 100) {
    // A full turn closes on the exact starting point; sin and cos of a rounded 2 pi would land
    // slightly beside it.
    points.push_back(Vec2(c.x, 1));
  } else {
    const Vec2 d{std::sin(sweep), std::cos(sweep)};
    float t = 2;  // longer than any way out of the unit square
    // Each test gives the distance to the side the ray is heading for, and the smallest is where
    // it leaves the square. A zero component is skipped, which avoids a division by zero. At 25
    // percent from the centre the right side wins with t = 0.5, giving (1, 0.5).
    if (d.x > 0) t = std::min(t, (1 - c.x) / d.x);
    if (d.x < 0) t = std::min(t, -c.x / d.x);
    if (d.y > 0) t = std::min(t, (1 - c.y) / d.y);
    if (d.y < 0) t = std::min(t, -c.y / d.y);
    // Clamping removes rounding overshoot, which would put the point outside the picture.
    points.push_back(clampUnit(c + d * t));
  }

  const V2F_C4B_T2F* quad = sprite_->getQuad();
  std::vector<V2F_C4B_T2F> verts;
  verts.reserve(points.size());
  for (Vec2 p : points) {
    verts.push_back(pointOnQuad(quad, p, color));
    verts.back().position = transform.apply(verts.back().position);
  }
  std::vector<uint16_t> indices;
  for (std::size_t i = 1; i + 1 < points.size(); ++i)
    indices.insert(indices.end(), {uint16_t(0), uint16_t(i), uint16_t(i + 1)});
  if (indices.empty()) return;
  TrianglesCommand command;
  command.texture = sprite_->getTexture();
  command.blend = sprite_->getBlendFunc();
  command.globalZ = globalZOrder_;
  // These point into local vectors. That works because addTriangles() copies vertices and indices
  // before it returns.
  command.verts = verts.data();
  command.vertexCount = int(verts.size());
  command.indices = indices.data();
  command.indexCount = int(indices.size());
  renderer->addTriangles(command);
}

// ---- Actions ----

namespace {
ProgressTimer* asTimer(Node* target) {
  auto* timer = dynamic_cast<ProgressTimer*>(target);
  if (target && !timer) logError("ProgressTo: the target is not a progress timer");
  return timer;
}
}  // namespace

ProgressTo* ProgressTo::create(float duration, float percent) {
  return createAutoreleased<ProgressTo>(duration, percent);
}

bool ProgressTo::init(float duration, float percent) {
  // The value is kept unclamped. Going from 0 to 150, the timer is already full at two thirds of
  // the duration and then stays at 100.
  to_ = percent;
  return initWithDuration(duration);
}

// Only the end value is carried over; the copy reads its own start value when it starts.
ProgressTo* ProgressTo::clone() const { return create(duration_, to_); }

void ProgressTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // The start value is read here and not at creation, so the action continues from wherever the
  // timer stands when it begins.
  if (ProgressTimer* timer = asTimer(target)) from_ = timer->getPercentage();
}

void ProgressTo::update(float progress) {
  // A target of another type was reported at the start and is passed over silently on each step.
  // The end value is used as it is at progress 1, since the interpolation could miss it by a
  // rounding error.
  if (auto* timer = dynamic_cast<ProgressTimer*>(target_))
    timer->setPercentage(progress >= 1 ? to_ : from_ + (to_ - from_) * progress);
}

ProgressFromTo* ProgressFromTo::create(float duration, float from, float to) {
  return createAutoreleased<ProgressFromTo>(duration, from, to);
}

bool ProgressFromTo::init(float duration, float from, float to) {
  from_ = from;
  to_ = to;
  return initWithDuration(duration);
}

ProgressFromTo* ProgressFromTo::clone() const { return create(duration_, from_, to_); }
ProgressFromTo* ProgressFromTo::reverse() const { return create(duration_, to_, from_); }

void ProgressFromTo::update(float progress) {
  if (auto* timer = dynamic_cast<ProgressTimer*>(target_))
    timer->setPercentage(progress >= 1 ? to_ : from_ + (to_ - from_) * progress);
}

}  // namespace engine
