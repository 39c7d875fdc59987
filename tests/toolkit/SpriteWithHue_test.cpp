/*
 * Tests hue rotation from the arithmetic up to the drawn pixel. The first group checks the 3 x 3
 * matrix against a closed formula, known colour turns and the small helpers it can be built from.
 * The second draws sprites with one-colour textures into a tiny render texture and reads a pixel
 * back, which covers shader, opacity and clamping together. The remaining tests cover when the
 * matrix is refreshed, how the shader program is shared, and what the frame-based creators return
 * when there is no frame.
 */
#include "toolkit/SpriteWithHue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "engine/director.h"
#include "engine/gl_program.h"
#include "engine/image.h"
#include "engine/render_texture.h"
#include "engine/sprite_frame.h"
#include "engine/texture.h"
#include "toolkit_scene.h"

namespace {

using namespace engine;
constexpr float kPi = std::numbers::pi_v<float>;

// Output rgb of the column-major matrix applied to `rgb`.
std::array<float, 3> rotated(const float m[9], std::array<float, 3> rgb) {
  std::array<float, 3> out{};
  for (int row = 0; row < 3; ++row)
    out[row] = m[0 * 3 + row] * rgb[0] + m[1 * 3 + row] * rgb[1] + m[2 * 3 + row] * rgb[2];
  return out;
}

TEST(HueMatrixTest, EqualsTheRotationAboutTheGreyAxis) {
  for (float angle : {0.0f, 0.4f, 2 * kPi / 3, kPi, 4.5f, -1.0f}) {
    SCOPED_TRACE(angle);
    // This is the rotation about the axis (1, 1, 1), written out. At a third of a turn c = -0.5
    // and s = 0.866, so diag = 0, minus = 0 and plus = 1: each channel moves wholly into the next
    // one.
    const float c = std::cos(angle), s = std::sin(angle);
    const float diag = c + (1 - c) / 3;
    const float minus = (1 - c) / 3 - s / std::sqrt(3.0f);  // green->red, blue->green, red->blue
    const float plus = (1 - c) / 3 + s / std::sqrt(3.0f);   // blue->red, red->green, green->blue
    // Row by row, output channel from input channel.
    const float expected[3][3] = {{diag, minus, plus}, {plus, diag, minus}, {minus, plus, diag}};
    float m[9];
    hueMatrix(m, angle);
    // The expected table is indexed by row and then column, whereas m stores whole columns one
    // after another, hence col * 3 + row.
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 3; ++col) EXPECT_NEAR(m[col * 3 + row], expected[row][col], 1e-6f);
  }
}

TEST(HueMatrixTest, TurnsPrimariesAndKeepsGrey) {
  struct Case {
    float angle;
    std::array<float, 3> in, out;
  };
  // For the half turn c = -1 and s = 0, so red keeps -1 + 2/3 = -1/3 and gives 2/3 to each other
  // channel. The matrix itself does not clamp, so the negative value is expected here.
  const std::vector<Case> cases = {
      {0, {1, 0, 0}, {1, 0, 0}},
      {2 * kPi / 3, {1, 0, 0}, {0, 1, 0}},
      {2 * kPi / 3, {0, 1, 0}, {0, 0, 1}},
      {2 * kPi / 3, {0, 0, 1}, {1, 0, 0}},
      {kPi, {1, 0, 0}, {-1.0f / 3, 2.0f / 3, 2.0f / 3}},
  };
  for (const Case& c : cases) {
    float m[9];
    hueMatrix(m, c.angle);
    auto out = rotated(m, c.in);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(out[i], c.out[i], 1e-5f) << c.angle << " channel " << i;
  }
  // Each row sums to c + (1 - c) = 1, so equal channels stay equal at any angle. The sweep
  // includes negative angles and ones beyond a full turn.
  for (float angle = -3; angle < 7; angle += 0.37f) {
    float m[9];
    hueMatrix(m, angle);
    for (float v : rotated(m, {0.5f, 0.5f, 0.5f})) EXPECT_NEAR(v, 0.5f, 1e-5f) << angle;
  }
}

TEST(HueMatrixTest, FreeHelpersMultiplyOnTheRight) {
  // Starting from the identity leaves the elementary rotation itself in m. The sine is passed
  // before the cosine; 0.6 and 0.8 are a valid pair because their squares add up to 1.
  float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  xRotateMat(m, 0.6f, 0.8f);
  const float x[3][3] = {{1, 0, 0}, {0, 0.8f, 0.6f}, {0, -0.6f, 0.8f}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_FLOAT_EQ(m[r][c], x[r][c]);

  float y[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  yRotateMat(y, 0.6f, 0.8f);
  EXPECT_FLOAT_EQ(y[0][2], -0.6f);
  EXPECT_FLOAT_EQ(y[2][0], 0.6f);
  float z[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  zRotateMat(z, 0.6f, 0.8f);
  EXPECT_FLOAT_EQ(z[0][1], 0.6f);
  EXPECT_FLOAT_EQ(z[1][0], -0.6f);

  // out = b x a: with a a pure row swap, the columns of b are swapped.
  const float a[3][3] = {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}};
  const float b[3][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
  float out[3][3];
  // Row 0 of b, {1, 2, 3}, becomes {2, 1, 3}. Multiplying in the other order would swap rows and
  // put 4 in out[0][0], so the check tells the two orders apart.
  matrixMult(a, b, out);
  EXPECT_FLOAT_EQ(out[0][0], 2);
  EXPECT_FLOAT_EQ(out[0][1], 1);
  EXPECT_FLOAT_EQ(out[2][2], 9);

  // Scales the matrix in place: out[1][0] was 5 after the column swap.
  premultiplyAlpha(out, 0.5f);
  EXPECT_FLOAT_EQ(out[1][0], 2.5f);
}

class SpriteWithHueTest : public toolkitsupport::ToolkitScene {
 protected:
  static constexpr int kSide = 4;

  // A kSide square texture of one premultiplied colour (autoreleased).
  Texture2D* flat(Color4B c) {
    std::vector<uint8_t> rgba;
    for (int i = 0; i < kSide * kSide; ++i) rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
    auto* texture = new Texture2D();
    // ASSERT macros need a function returning void, so this helper can use just the EXPECT form.
    EXPECT_TRUE(texture->initWithData(rgba.data(), kSide, kSide));
    texture->autorelease();
    return texture;
  }

  // The sprite drawn alone over a transparent texture of its size; the centre pixel.
  Color4B drawn(Sprite* sprite) {
    // Centring the sprite makes its 4 x 4 area cover the render texture exactly, provided its
    // texture came from flat().
    sprite->setPosition(kSide / 2.0f, kSide / 2.0f);
    RenderTexture* rt = RenderTexture::create(kSide, kSide);
    rt->beginWithClear(0, 0, 0, 0);
    // The visit has to fall between beginWithClear and end for the sprite to land in the render
    // texture.
    sprite->visit();
    rt->end();
    Image* image = rt->newImage();
    // Pixels are four bytes each, so the centre pixel (2, 2) starts at byte (2 * 4 + 2) * 4 = 40.
    const uint8_t* p = image->getData() + (std::size_t(kSide / 2) * kSide + kSide / 2) * 4;
    return {p[0], p[1], p[2], p[3]};
  }

  // The tolerance applies to each channel separately and absorbs rounding to 8 bits. On failure
  // both colours are printed as numbers, since uint8_t would stream as characters.
  static ::testing::AssertionResult near(Color4B a, Color4B e, int tolerance = 2) {
    auto off = [&](uint8_t x, uint8_t y) { return std::abs(int(x) - int(y)) > tolerance; };
    if (off(a.r, e.r) || off(a.g, e.g) || off(a.b, e.b) || off(a.a, e.a))
      return ::testing::AssertionFailure()
             << "(" << int(a.r) << "," << int(a.g) << "," << int(a.b) << "," << int(a.a)
             << ") is not (" << int(e.r) << "," << int(e.g) << "," << int(e.b) << ","
             << int(e.a) << ")";
    return ::testing::AssertionSuccess();
  }
};

TEST_F(SpriteWithHueTest, DrawsRotatedColoursThroughItsShader) {
  struct Case {
    const char* what;
    Color4B texel;
    float hue;
    uint8_t opacity;
    Color4B expected;
  };
  // The half turn yields -1/3 for red, which ends as 0 on screen, and 2/3 * 255 = 170 for the
  // others. An opacity of 128 scales the colour along with alpha because the output is
  // premultiplied.
  const std::vector<Case> cases = {
      {"hue 0 is the plain picture", {200, 100, 50, 255}, 0, 255, {200, 100, 50, 255}},
      {"a third turn makes red green", {255, 0, 0, 255}, 2 * kPi / 3, 255, {0, 255, 0, 255}},
      {"a half turn clamps the negative red", {255, 0, 0, 255}, kPi, 255, {0, 170, 170, 255}},
      {"mid grey stays grey", {128, 128, 128, 255}, 1.3f, 255, {128, 128, 128, 255}},
      {"opacity scales colour and alpha", {255, 0, 0, 255}, 0, 128, {128, 0, 0, 128}},
      {"opacity with a hue", {255, 0, 0, 255}, 2 * kPi / 3, 128, {0, 128, 0, 128}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SpriteWithHue* sprite = SpriteWithHue::createWithTexture(flat(c.texel));
    ASSERT_NE(sprite, nullptr);
    sprite->setHue(c.hue);
    sprite->setOpacity(c.opacity);
    EXPECT_FLOAT_EQ(sprite->getHue(), c.hue);
    EXPECT_TRUE(near(drawn(sprite), c.expected));
  }
}

TEST_F(SpriteWithHueTest, TintHasNoEffectOnlyOpacityDoes) {
  SpriteWithHue* sprite = SpriteWithHue::createWithTexture(flat({255, 0, 0, 255}));
  // A blue tint multiplied into a red texel would give black, so the unchanged red shows that the
  // tint is ignored.
  sprite->setColor(Color3B(0, 0, 255));
  EXPECT_TRUE(near(drawn(sprite), {255, 0, 0, 255}));
  EXPECT_FLOAT_EQ(sprite->getAlpha(), 1.0f);
}

TEST_F(SpriteWithHueTest, SetHueRefreshesTheMatrixAtOnceScaledByOpacity) {
  SpriteWithHue* sprite = SpriteWithHue::createWithTexture(flat({255, 0, 0, 255}));
  // 51 / 255 = 0.2 is the factor expected below. Nothing is drawn in this test, so setHue itself
  // must bring the matrix up to date with the opacity already set.
  sprite->setOpacity(51);
  sprite->setHue(2 * kPi / 3);
  float expected[9];
  hueMatrix(expected, 2 * kPi / 3);
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(sprite->getColorMatrix()[i], expected[i] * 0.2f, 1e-6f);
}

TEST_F(SpriteWithHueTest, SharesOneCachedProgramWithStatesOfTheirOwn) {
  SpriteWithHue* a = SpriteWithHue::create("anklet.png");
  SpriteWithHue* b = SpriteWithHue::create("ring.png", Rect(0, 0, 10, 10));
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  GLProgram* cached = GLProgramCache::getInstance()->getGLProgram(SpriteWithHue::kProgramKey);
  ASSERT_NE(cached, nullptr);
  ASSERT_NE(a->getProgramState(), nullptr);
  EXPECT_EQ(a->getProgramState()->getGLProgram(), cached);
  EXPECT_EQ(b->getProgramState()->getGLProgram(), cached);
  // The program is shared but the states must differ, otherwise one sprite's hue matrix would also
  // apply to the other.
  EXPECT_NE(a->getProgramState(), b->getProgramState());
  EXPECT_FLOAT_EQ(a->getHue(), 0);
  EXPECT_EQ(b->getContentSize(), Size(10, 10));
  EXPECT_STREQ(a->shaderBody(), colorRotationShaderBody());
}

TEST_F(SpriteWithHueTest, FrameCreatorsNeedAFrame) {
  // A null frame or an unknown name gives a null result, which callers have to check.
  EXPECT_EQ(SpriteWithHue::createWithSpriteFrame(nullptr), nullptr);
  EXPECT_EQ(SpriteWithHue::createWithSpriteFrameName("no such frame"), nullptr);

  Texture2D* texture = flat({0, 0, 255, 255});
  SpriteFrame* frame = SpriteFrame::createWithTexture(texture, Rect(1, 1, 2, 2));
  SpriteFrameCache::getInstance()->addSpriteFrame(frame, "blue");
  SpriteWithHue* sprite = SpriteWithHue::createWithSpriteFrameName("blue");
  ASSERT_NE(sprite, nullptr);
  EXPECT_TRUE(sprite->isFrameDisplayed(frame));
  EXPECT_NE(sprite->getProgramState(), nullptr);
  // The frame cache is a singleton, so it is destroyed to keep "blue" from reaching later tests.
  SpriteFrameCache::destroyInstance();
}

}  // namespace
