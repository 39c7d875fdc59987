/*
 * Runs TlkMask in a live scene and checks the outcome mostly by reading pixels back. build() joins
 * a flat coloured square and a smaller flat mask sprite in a TlkMask and puts that on the layer; a
 * test then calls a drawing method and samples the masked texture through at(). Drawing is queued,
 * so a pixel means something only once the queue has been rendered. The remaining tests compare
 * sizes, blend modes and reference counts instead.
 */
#include "toolkit/TlkMask.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/image.h"
#include "engine/texture.h"
#include "toolkit_scene.h"

namespace {

using namespace engine;

// The object: a 64 x 64 square over [68, 132] on both axes of the window. The mask sprite is
// 32 x 32, so at (84, 100) it covers the left half of the object's middle band.
constexpr Vec2 kObjectAt{100, 100};
constexpr Vec2 kLeftHalf{84, 100};
constexpr Vec2 kRightHalf{116, 100};
// The sample points sit 8 pixels inside the object's outer edges: x 76 is within the left mask's
// span of 68 to 100, x 124 within the right mask's span of 100 to 132.
constexpr Vec2 kUnderLeft{76, 100};
constexpr Vec2 kUnderRight{124, 100};
constexpr Vec2 kOutside{300, 300};

class TlkMaskTest : public toolkitsupport::ToolkitScene {
 protected:
  // The bytes are uploaded exactly as given. The texture belongs to the release pool on return, so
  // the caller must hand it to a sprite before the next frame.
  Texture2D* flat(int side, Color4B c) {
    std::vector<uint8_t> rgba;
    for (int i = 0; i < side * side; ++i) rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
    auto* texture = new Texture2D();
    EXPECT_TRUE(texture->initWithData(rgba.data(), side, side));
    texture->autorelease();
    return texture;
  }

  void build(Color4B objectColour, uint8_t maskAlpha) {
    object = Sprite::createWithTexture(flat(64, objectColour));
    object->setPosition(kObjectAt);
    maskSprite = Sprite::createWithTexture(flat(32, {0, 0, 0, maskAlpha}));
    maskSprite->setPosition(kLeftHalf);
    mask = TlkMask::createMaskForObject(object.get(), maskSprite.get());
    ASSERT_NE(mask, nullptr);
    layer->addChild(mask, 3);
  }

  // The window point's pixel of the masked texture (read upright: row 0 is the top).
  Color4B at(Vec2 p) {
    // Tests call this straight after mask() with no frame between, so they count on newImage() to
    // carry out the queued drawing. Reading the render target directly does not do that, as
    // DrawsOnlyWhenTheQueueIsRendered shows.
    RefPtr<Image> image(mask->getMasked()->newImage());
    // Window y grows upwards and image rows grow downwards: in a texture 1024 high, y 100 is row
    // 923.
    const int row = image->getHeight() - 1 - int(p.y);
    const uint8_t* px = image->getData() + (std::size_t(row) * image->getWidth() + int(p.x)) * 4;
    return {px[0], px[1], px[2], px[3]};
  }

  // The tolerance of 2 per channel absorbs rounding in 8-bit blending.
  static ::testing::AssertionResult near(Color4B a, Color4B e, int tolerance = 2) {
    auto off = [&](uint8_t x, uint8_t y) { return std::abs(int(x) - int(y)) > tolerance; };
    if (off(a.r, e.r) || off(a.g, e.g) || off(a.b, e.b) || off(a.a, e.a))
      return ::testing::AssertionFailure()
             << "(" << int(a.r) << "," << int(a.g) << "," << int(a.b) << "," << int(a.a)
             << ") is not (" << int(e.r) << "," << int(e.g) << "," << int(e.b) << ","
             << int(e.a) << ")";
    return ::testing::AssertionSuccess();
  }

  // Neither sprite is added to the layer, so these references keep them alive for the test.
  RefPtr<Sprite> object;
  RefPtr<Sprite> maskSprite;
  // Not owned: the layer holds the mask, and the pointer is dead once the mask has been removed
  // and released.
  TlkMask* mask = nullptr;
};

TEST_F(TlkMaskTest, BuildsAWindowSizedTextureAtTheCentre) {
  build({255, 0, 0, 255}, 255);
  RenderTexture* texture = mask->getMasked();
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->getPixelsWide(), 768);
  EXPECT_EQ(texture->getPixelsHigh(), 1024);
  EXPECT_EQ(texture->getParent(), mask);
  EXPECT_EQ(texture->getPosition(), Vec2(384, 512));
  EXPECT_EQ(texture->getSprite()->getBlendFunc(), BlendFunc::ALPHA_NON_PREMULTIPLIED);
  EXPECT_EQ(maskSprite->getBlendFunc(), TlkMask::kEraseBlend);
  EXPECT_EQ(mask->maskSprite(), maskSprite.get());
  EXPECT_EQ(mask->getObject(), object.get());
}

TEST_F(TlkMaskTest, TruncatesAFractionalWindow) {
  // Both sizes are changed before build(), because the texture gets its size when the mask is
  // created.
  world.view()->setFrameSize(768.5f, 1024);
  setWindow(768.5f, 1024);
  build({255, 0, 0, 255}, 255);
  EXPECT_EQ(mask->getMasked()->getPixelsWide(), 768);
  EXPECT_EQ(mask->getMasked()->getPixelsHigh(), 1024);
  // Only the pixel size is truncated; the position is half of the unrounded width, 768.5 / 2 =
  // 384.25.
  EXPECT_EQ(mask->getMasked()->getPosition(), Vec2(384.25f, 512));
}

TEST_F(TlkMaskTest, HalfTransparentMaskHalvesEveryChannelUnderIt) {
  build({255, 0, 0, 255}, 128);
  mask->mask();
  // The mask leaves 1 - 128/255 of what is there: 255 * 127/255 = 127, in alpha as well as in red.
  EXPECT_TRUE(near(at(kUnderLeft), {127, 0, 0, 127}));
  EXPECT_TRUE(near(at(kUnderRight), {255, 0, 0, 255}));
  EXPECT_TRUE(near(at(kOutside), {0, 0, 0, 0}));
}

TEST_F(TlkMaskTest, ReDrawMaskErasesTheNewPlaceAndKeepsTheOld) {
  build({255, 0, 0, 255}, 255);
  mask->mask();
  ASSERT_TRUE(near(at(kUnderLeft), {0, 0, 0, 0}));
  ASSERT_TRUE(near(at(kUnderRight), {255, 0, 0, 255}));

  maskSprite->setPosition(kRightHalf);
  mask->reDrawMask();
  EXPECT_TRUE(near(at(kUnderRight), {0, 0, 0, 0}));
  // The object is not drawn again, so the first erased area stays erased.
  EXPECT_TRUE(near(at(kUnderLeft), {0, 0, 0, 0}));

  // mask() starts again from a clear texture with the mask where it is now.
  mask->mask();
  EXPECT_TRUE(near(at(kUnderLeft), {255, 0, 0, 255}));
  EXPECT_TRUE(near(at(kUnderRight), {0, 0, 0, 0}));
}

TEST_F(TlkMaskTest, MaskWithoutClearBuildsUpAndMaskWithClearFills) {
  build({128, 0, 0, 128}, 255);
  mask->mask();
  EXPECT_TRUE(near(at(kUnderRight), {128, 0, 0, 128}));
  mask->maskWithoutClear();
  // The object is blended over its own first drawing: 128 + 128 * (1 - 128/255) is about 192.
  EXPECT_TRUE(near(at(kUnderRight), {192, 0, 0, 192}));
  EXPECT_TRUE(near(at(kUnderLeft), {0, 0, 0, 0}));

  mask->maskWithClear(0, 0, 1, 1);
  EXPECT_TRUE(near(at(kOutside), {0, 0, 255, 255}));
  // The mask erases the fill along with the object, so no blue remains here.
  EXPECT_TRUE(near(at(kUnderLeft), {0, 0, 0, 0}));
  // The half-opaque object lets 255 * (1 - 128/255) = 127 of the blue through, and alpha adds up
  // to 128 + 127 = 255.
  EXPECT_TRUE(near(at(kUnderRight), {128, 0, 127, 255}));
}

TEST_F(TlkMaskTest, DrawsOnlyWhenTheQueueIsRendered) {
  build({255, 0, 0, 255}, 255);
  mask->mask();
  // Reads the render target itself, since at() would cause the queued drawing to happen and spoil
  // the check.
  RefPtr<Image> before(mask->getMasked()->getRenderTarget()->readPixels());
  const int row = 1024 - 1 - int(kUnderRight.y);
  const uint8_t* px = before->getData() + (std::size_t(row) * 768 + int(kUnderRight.x)) * 4;
  EXPECT_EQ(px[3], 0) << "queued, not drawn yet";
  world.frames(1);
  EXPECT_TRUE(near(at(kUnderRight), {255, 0, 0, 255}));
}

TEST_F(TlkMaskTest, ReleasesWhatItHoldsWhenDestroyed) {
  build({255, 0, 0, 255}, 255);
  // The test's own reference keeps the texture alive, so that its count can still be read after
  // the mask has gone.
  RefPtr<RenderTexture> texture(mask->getMasked());
  world.frames(1);  // nothing is left in the release pool
  const unsigned objectRefs = object->getReferenceCount();
  const unsigned maskRefs = maskSprite->getReferenceCount();
  const unsigned textureRefs = texture->getReferenceCount();

  mask->removeFromParent();
  world.frames(1);  // the release pool lets the mask go
  EXPECT_EQ(object->getReferenceCount(), objectRefs - 1);
  EXPECT_EQ(maskSprite->getReferenceCount(), maskRefs - 1);
  // Its own reference and the child's.
  EXPECT_EQ(texture->getReferenceCount(), textureRefs - 2);
}

TEST_F(TlkMaskTest, SettersSwapReferences) {
  build({255, 0, 0, 255}, 255);
  RefPtr<Sprite> other(Sprite::createWithTexture(flat(8, {0, 0, 0, 255})));
  // No frame runs between taking a count and checking it, so the release pool cannot shift the
  // numbers and the difference comes from the setter alone.
  const unsigned oldMaskRefs = maskSprite->getReferenceCount();
  mask->setMask(other.get());
  EXPECT_EQ(maskSprite->getReferenceCount(), oldMaskRefs - 1);
  EXPECT_EQ(other->getBlendFunc(), TlkMask::kEraseBlend);
  EXPECT_EQ(mask->maskSprite(), other.get());

  const unsigned oldObjectRefs = object->getReferenceCount();
  mask->setObject(other.get());
  EXPECT_EQ(object->getReferenceCount(), oldObjectRefs - 1);

  RefPtr<RenderTexture> first(mask->getMasked());
  const unsigned firstRefs = first->getReferenceCount();
  // Setting the texture that is already held must leave its count unchanged.
  mask->setMasked(first.get());
  EXPECT_EQ(first->getReferenceCount(), firstRefs);
  RefPtr<RenderTexture> second(RenderTexture::create(16, 16));
  mask->setMasked(second.get());
  EXPECT_EQ(mask->getMasked(), second.get());
  EXPECT_EQ(first->getReferenceCount(), firstRefs - 1);
}

}  // namespace
