/*
 * Supplies the plain value code that geometry, colour and drawing state are built from. Each type
 * holds its numbers directly and owns nothing, so copies are independent and need no cleanup.
 * Positions pass through AffineTransform, whose product chains steps and whose inverse maps
 * results back. Named constants are declared inside their class and defined just after it, because
 * a class is incomplete within its own body and cannot hold a constexpr object of its own type
 * there.
 */
#pragma once
// Small value types shared by the whole engine: points, sizes, rectangles, colours,
// 2D affine transforms and a 4x4 matrix for shader uniforms.
#include <array>
#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  // Compares components exactly, with no tolerance, so results of different arithmetic may differ
  // in the last bit; a NaN component makes a vector unequal even to itself.
  constexpr bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
  // Skips the square root, which is enough for comparing lengths; compare against a squared limit,
  // such as 25 for a length of 5.
  float lengthSquared() const { return x * x + y * y; }
  float distance(Vec2 o) const { return (*this - o).length(); }
  float dot(Vec2 o) const { return x * o.x + y * o.y; }
  // Angle of the vector in radians, measured from the x axis.
  float getAngle() const { return std::atan2(y, x); }
  static const Vec2 ZERO;
  static const Vec2 ANCHOR_MIDDLE;
  static const Vec2 ANCHOR_BOTTOM_LEFT;
};
// Inline lets every source file include this definition while sharing one object; constexpr sets
// it at compile time, so other static initialisers can rely on it.
inline constexpr Vec2 Vec2::ZERO{0, 0};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
inline constexpr Vec2 Vec2::ANCHOR_BOTTOM_LEFT{0, 0};
using Point = Vec2;

struct Size {
  float width = 0, height = 0;
  constexpr Size() = default;
  constexpr Size(float w, float h) : width(w), height(h) {}
  constexpr Size operator*(float s) const { return {width * s, height * s}; }
  constexpr bool operator==(const Size&) const = default;
  static const Size ZERO;
};
inline constexpr Size Size::ZERO{0, 0};

struct Rect {
  Vec2 origin;
  Size size;
  constexpr Rect() = default;
  constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
  constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}
  float getMinX() const { return origin.x; }
  float getMidX() const { return origin.x + size.width / 2; }
  float getMaxX() const { return origin.x + size.width; }
  float getMinY() const { return origin.y; }
  float getMidY() const { return origin.y + size.height / 2; }
  float getMaxY() const { return origin.y + size.height; }
  // Edges count as inside.
  bool containsPoint(Vec2 p) const {
    // Assumes sizes are not negative: a negative width puts the maximum left of the minimum, and
    // no point passes. A point on an edge shared by two rectangles is inside both.
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
  }
  bool intersectsRect(const Rect& r) const {
    // True unless one rectangle lies wholly beyond the other on some axis. The strict comparisons
    // make touching count: x ranges 0..10 and 10..20 intersect if the y ranges meet too.
    return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
             r.getMaxY() < getMinY());
  }
  constexpr bool operator==(const Rect&) const = default;
  static const Rect ZERO;
};
inline constexpr Rect Rect::ZERO{0, 0, 0, 0};

struct Color3B {
  // Starts white, unlike the four-channel colours below, which start as transparent black.
  uint8_t r = 255, g = 255, b = 255;
  constexpr Color3B() = default;
  constexpr Color3B(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
  constexpr bool operator==(const Color3B&) const = default;
  static const Color3B WHITE;
  static const Color3B BLACK;
};
inline constexpr Color3B Color3B::WHITE{255, 255, 255};
inline constexpr Color3B Color3B::BLACK{0, 0, 0};

struct Color4B {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr Color4B() = default;
  constexpr Color4B(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color4B&) const = default;
};

struct Color4F {
  float r = 0, g = 0, b = 0, a = 0;
  constexpr Color4F() = default;
  constexpr Color4F(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color4F&) const = default;
};

// Affine transform mapping (x, y) to (a x + c y + tx, b x + d y + ty).
struct AffineTransform {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // this after other: apply other first, then this.
  AffineTransform operator*(const AffineTransform& o) const {
    // Order matters: a scale by 2 times a move by (3, 0) gives a = 2 and tx = 2 * 3 = 6, so x = 1
    // lands on 8. The reverse product gives tx = 3 and lands on 5.
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  AffineTransform inverse() const {
    float det = a * d - b * c;
    // A transform that flattens the plane, such as a zero scale, has no inverse; identity comes
    // back instead of a division by zero, and the caller gets no other signal.
    if (det == 0) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The offset is undone through the inverted linear part. For scale 2 and tx = 6, ia is 0.5 and
    // the new tx is -3, which takes 8 back to 1.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  Rect applyToRect(const Rect& r) const;
  static const AffineTransform IDENTITY;
};
inline constexpr AffineTransform AffineTransform::IDENTITY{};

// Column-major 4x4 matrix, as GL expects for uniforms.
struct Mat4 {
  // Starts as identity. Columns lie one after another, so a translation occupies at(0, 3) to at(2,
  // 3), which are m[12] to m[14].
  std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  static Mat4 identity() { return {}; }
  float& at(int row, int col) { return m[col * 4 + row]; }
  float at(int row, int col) const { return m[col * 4 + row]; }
};

struct BlendFunc {
  // Neither factor has a default, so a plain local BlendFunc is indeterminate until both are set.
  unsigned src;
  unsigned dst;
  constexpr bool operator==(const BlendFunc&) const = default;
  // Values are the GL enums, so callers may also pass GL_* constants directly.
  static const BlendFunc DISABLE;            // one, zero
  static const BlendFunc ALPHA_PREMULTIPLIED;  // one, one minus source alpha
  static const BlendFunc ALPHA_NON_PREMULTIPLIED;  // source alpha, one minus source alpha
  static const BlendFunc ADDITIVE;  // source alpha, one
};
namespace gl {
inline constexpr unsigned kZero = 0, kOne = 1, kSrcColor = 0x0300, kOneMinusSrcColor = 0x0301,
                          kSrcAlpha = 0x0302, kOneMinusSrcAlpha = 0x0303, kDstAlpha = 0x0304,
                          kOneMinusDstAlpha = 0x0305, kDstColor = 0x0306,
                          kOneMinusDstColor = 0x0307;
}
inline constexpr BlendFunc BlendFunc::DISABLE{gl::kOne, gl::kZero};
// The source is added as it is because its colour already contains alpha: 0.5 at alpha 0.5 over 1
// gives 0.5 + 1 * 0.5 = 1. The non-premultiplied pair multiplies by alpha itself, so it needs the
// source colour as 1 for the same result.
inline constexpr BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{gl::kOne, gl::kOneMinusSrcAlpha};
inline constexpr BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{gl::kSrcAlpha, gl::kOneMinusSrcAlpha};
inline constexpr BlendFunc BlendFunc::ADDITIVE{gl::kSrcAlpha, gl::kOne};

inline float degreesToRadians(float d) { return d * 3.14159265358979323846f / 180.0f; }
inline float radiansToDegrees(float r) { return r * 180.0f / 3.14159265358979323846f; }

}  // namespace engine
