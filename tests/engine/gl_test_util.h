#pragma once
// Helpers for the pixel tests of the GL layer: quads over a rectangle, pixel reads and a
// colour comparison that allows for rounding.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/image.h"
#include "engine/ref.h"
#include "engine/renderer.h"
#include "engine/types.h"

namespace engine::gltest {

// A quad over (x, y, w, h) in target units with the standard texture coordinates: the top
// vertices take v = 0, so a picture shows upright. `flipV` swaps them.
inline QuadCommand quad(float x, float y, float w, float h, Color4B color = {255, 255, 255, 255},
                        Texture2D* texture = nullptr, bool flipV = false) {
  QuadCommand q;
  q.texture = texture;
  float top = flipV ? 1.f : 0.f, bottom = 1.f - top;
  q.verts[0] = {Vec2(x, y), color, 0, bottom};
  q.verts[1] = {Vec2(x + w, y), color, 1, bottom};
  q.verts[2] = {Vec2(x, y + h), color, 0, top};
  q.verts[3] = {Vec2(x + w, y + h), color, 1, top};
  return q;
}

// The texture stretched over a fresh w x h target, read back upright (autoreleased).
inline Image* drawTexture(Renderer& renderer, Texture2D* texture, int w, int h) {
  RenderTarget* target = RenderTarget::create(w, h);
  renderer.pushRenderTarget(target);
  renderer.addQuad(quad(0, 0, float(w), float(h), {255, 255, 255, 255}, texture));
  renderer.popRenderTarget();
  renderer.render();
  return target->readPixels();
}

// Row 0 is the top row.
inline Color4B pixelAt(const Image* image, int x, int y) {
  const uint8_t* p = image->getData() + (std::size_t(y) * image->getWidth() + x) * 4;
  return {p[0], p[1], p[2], p[3]};
}

inline std::string str(Color4B c) {
  return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
         std::to_string(c.a) + ")";
}

inline ::testing::AssertionResult near(Color4B actual, Color4B expected, int tolerance = 1) {
  auto off = [&](uint8_t a, uint8_t e) { return std::abs(int(a) - int(e)) > tolerance; };
  if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
      off(actual.a, expected.a))
    return ::testing::AssertionFailure() << str(actual) << " is not " << str(expected) << " +-"
                                         << tolerance;
  return ::testing::AssertionSuccess();
}

// Autoreleased objects made by a test die when it ends.
class GlTest : public ::testing::Test {
 protected:
  void TearDown() override { releasepool::drain(); }
};

}  // namespace engine::gltest
