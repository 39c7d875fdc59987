#pragma once
// Shows a part of a sprite's picture that grows with a percentage: a bar that extends from a
// midpoint, or a radial sweep. The sprite is not a child: the timer draws its quad itself.
#include "engine/actions_interval.h"
#include "engine/node.h"
#include "engine/ref.h"

namespace engine {

class Sprite;

class ProgressTimer : public Node {
 public:
  // kRadial sweeps clockwise from twelve o'clock around the midpoint.
  enum class Type { kRadial, kBar };

  static ProgressTimer* create(Sprite* sprite);
  bool initWithSprite(Sprite* sprite);

  // The content size follows the sprite's.
  void setSprite(Sprite* sprite);
  Sprite* getSprite() const { return sprite_.get(); }
  void setType(Type type) { type_ = type; }
  Type getType() const { return type_; }
  // Clamped to 0..100.
  void setPercentage(float percentage);
  float getPercentage() const { return percentage_; }
  // In the picture's unit square (0, 0 bottom left), clamped to it. Bar: where the shown
  // part starts growing; radial: the centre of the sweep.
  void setMidpoint(const Vec2& midpoint);
  const Vec2& getMidpoint() const { return midpoint_; }
  // Bar only: per axis, 1 grows the shown part from the midpoint with the percentage, 0 shows
  // the whole axis.
  void setBarChangeRate(const Vec2& rate);
  const Vec2& getBarChangeRate() const { return barChangeRate_; }

  // The shown part of a bar as a rectangle of the picture's unit square.
  Rect getBarRect() const;

  void draw(Renderer* renderer, const AffineTransform& transform) override;

 protected:
  ProgressTimer();
  void drawBar(Renderer* renderer, const AffineTransform& transform, Color4B color);
  void drawRadial(Renderer* renderer, const AffineTransform& transform, Color4B color);

  RefPtr<Sprite> sprite_;
  Type type_ = Type::kRadial;
  float percentage_ = 0;
  Vec2 midpoint_{0.5f, 0.5f};
  Vec2 barChangeRate_{1, 1};
};

// Runs a progress timer's percentage from its value at the start to `percent`. No reverse.
class ProgressTo : public ActionInterval {
 public:
  static ProgressTo* create(float duration, float percent);
  bool init(float duration, float percent);
  ProgressTo* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 protected:
  float to_ = 0;
  float from_ = 0;
};

// Runs a progress timer's percentage from `from` to `to`.
class ProgressFromTo : public ActionInterval {
 public:
  static ProgressFromTo* create(float duration, float from, float to);
  bool init(float duration, float from, float to);
  ProgressFromTo* clone() const override;
  ProgressFromTo* reverse() const override;
  void update(float progress) override;

 protected:
  float from_ = 0;
  float to_ = 0;
};

}  // namespace engine
