/*
 * Checks single textures against a live GL context: creation from bytes, images or nothing,
 * refusal of bad sizes, filtering, and deletion. Where the content matters, the fixture's renderer
 * draws the texture into an image and the test compares pixels, so upload and drawing are covered
 * together.
 */
#include "engine/texture.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/image.h"
#include "engine/renderer.h"
#include "gl_context.h"
#include "gl_test_util.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

using gltest::near;
using gltest::pixelAt;

class TextureTest : public gltest::GlTest {
 protected:
  Image* drawn(Texture2D* texture, int w, int h) { return gltest::drawTexture(renderer, texture, w, h); }
  Renderer renderer;
};

TEST_F(TextureTest, InitWithDataGivesSizeAndName) {
  const uint8_t px[3 * 2 * 4] = {};
  auto texture = adopt(new Texture2D());
  // The name stays 0 until an init call has created the GL texture.
  EXPECT_EQ(texture->getName(), 0u);
  ASSERT_TRUE(texture->initWithData(px, 3, 2));
  EXPECT_NE(texture->getName(), 0u);
  EXPECT_EQ(texture->getPixelsWide(), 3);
  EXPECT_EQ(texture->getPixelsHigh(), 2);
  EXPECT_EQ(texture->getContentSize(), Size(3, 2));
  EXPECT_TRUE(texture->hasPremultipliedAlpha());
  EXPECT_TRUE(texture->isAntiAliased());
  EXPECT_EQ(texture->getPath(), "");
}

TEST_F(TextureTest, RejectsBadInput) {
  const uint8_t px[4] = {};
  auto texture = adopt(new Texture2D());
  EXPECT_FALSE(texture->initWithData(nullptr, 1, 1));
  EXPECT_FALSE(texture->initWithData(px, 0, 1));
  EXPECT_FALSE(texture->initEmpty(1, -1));
  EXPECT_FALSE(texture->initWithImage(nullptr));
  Image empty;
  EXPECT_FALSE(texture->initWithImage(&empty));
  // The query below needs a current context. Without one maxSize could stay 0, and the size asked
  // for would be a legal 1 x 1.
  ASSERT_TRUE(gl::ensureContext());
  GLint maxSize = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
  EXPECT_FALSE(texture->initEmpty(maxSize + 1, 1));
}

TEST_F(TextureTest, PictureFromFileShowsUpright) {
  // Top row red, bottom row blue.
  const uint8_t px[] = {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255};
  auto source = adopt(new Image());
  ASSERT_TRUE(source->initWithRawData(px, 2, 2, true));
  testsupport::TempDir dir;  // its own: other builds run this test too
  std::string path = dir.file("texture_upright.png");
  ASSERT_TRUE(source->saveToFile(path));
  auto image = adopt(new Image());
  ASSERT_TRUE(image->initWithImageFile(path));
  std::filesystem::remove(path);

  auto texture = adopt(new Texture2D());
  ASSERT_TRUE(texture->initWithImage(image.get()));
  // With smoothing off each texel fills a sharp 4 x 4 block, so the colour must change exactly
  // between rows 3 and 4.
  texture->setAliasTexParameters();
  Image* out = drawn(texture.get(), 8, 8);
  EXPECT_TRUE(near(pixelAt(out, 3, 0), {255, 0, 0, 255}));
  EXPECT_TRUE(near(pixelAt(out, 3, 3), {255, 0, 0, 255}));
  EXPECT_TRUE(near(pixelAt(out, 3, 4), {0, 0, 255, 255}));
  EXPECT_TRUE(near(pixelAt(out, 3, 7), {0, 0, 255, 255}));
}

TEST_F(TextureTest, FilterFollowsAliasSetting) {
  const uint8_t px[] = {0, 0, 0, 255, 255, 255, 255, 255};  // black | white
  auto texture = adopt(new Texture2D());
  ASSERT_TRUE(texture->initWithData(px, 2, 1));

  texture->setAliasTexParameters();
  EXPECT_FALSE(texture->isAntiAliased());
  Image* hard = drawn(texture.get(), 8, 1);
  EXPECT_TRUE(near(pixelAt(hard, 3, 0), {0, 0, 0, 255}, 0));
  EXPECT_TRUE(near(pixelAt(hard, 4, 0), {255, 255, 255, 255}, 0));

  // Two texels over eight pixels: the centre of pixel 3 falls at 3.5 / 4 = 0.875 texels, 0.375
  // past the centre of the black one, giving about 96. Pixel 4 gives about 159 in the same way.
  texture->setAntiAliasTexParameters();
  Image* soft = drawn(texture.get(), 8, 1);
  Color4B left = pixelAt(soft, 3, 0), right = pixelAt(soft, 4, 0);
  EXPECT_GT(left.r, 0);
  EXPECT_LT(left.r, 128);
  EXPECT_GT(right.r, 128);
  EXPECT_LT(right.r, 255);
  // Clamped at the edges: no wrap-around from the other side.
  EXPECT_TRUE(near(pixelAt(soft, 0, 0), {0, 0, 0, 255}, 0));
  EXPECT_TRUE(near(pixelAt(soft, 7, 0), {255, 255, 255, 255}, 0));
}

TEST_F(TextureTest, KeepsImageAlphaKind) {
  // Red 255 above alpha 128 can only be straight alpha. The texture has to carry that flag over
  // from the image.
  const uint8_t px[4] = {255, 0, 0, 128};
  auto straight = adopt(new Image());
  ASSERT_TRUE(straight->initWithRawData(px, 1, 1, false));
  auto texture = adopt(new Texture2D());
  ASSERT_TRUE(texture->initWithImage(straight.get()));
  EXPECT_FALSE(texture->hasPremultipliedAlpha());
}

TEST_F(TextureTest, EmptyTextureIsTransparent) {
  auto texture = adopt(new Texture2D());
  ASSERT_TRUE(texture->initEmpty(4, 4));
  Image* out = drawn(texture.get(), 4, 4);
  // GL leaves storage created without data undefined, so transparent content is something
  // initEmpty has to guarantee.
  EXPECT_TRUE(near(pixelAt(out, 2, 2), {0, 0, 0, 0}, 0));
}

TEST_F(TextureTest, DeletesGlTextureWhenDestroyed) {
  const uint8_t px[4] = {};
  auto* texture = new Texture2D();
  ASSERT_TRUE(texture->initWithData(px, 1, 1));
  // Saved first, as the object is gone after release(). The test holds the only reference, so that
  // call deletes it at once.
  GLuint name = texture->getName();
  EXPECT_TRUE(glIsTexture(name));
  texture->release();
  EXPECT_FALSE(glIsTexture(name));
}

}  // namespace
}  // namespace engine
