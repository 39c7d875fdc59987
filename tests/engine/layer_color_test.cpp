/*
 * Checks a solid-colour layer by reading back its properties and the pixels it draws. A layer
 * created without a size takes the fixture's 768 x 1024 window, and drawAlone renders the given
 * layers into a small image. Pixels are compared premultiplied, and image row 0 is the top, so a
 * layer at the origin fills the bottom-left corner.
 */
#include "engine/layer_color.h"

#include <gtest/gtest.h>

#include "sprite_test_util.h"

namespace engine {
namespace {

using namespace spritetest;

class LayerColorTest : public SpriteWorldTest {};

TEST_F(LayerColorTest, WindowSizedUnlessGivenASize) {
  LayerColor* plain = LayerColor::create();
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->getContentSize(), Size(768, 1024));
  EXPECT_EQ(plain->getOpacity(), 0);
  EXPECT_TRUE(isLayer(plain));

  LayerColor* coloured = LayerColor::create({10, 20, 30, 40});
  EXPECT_EQ(coloured->getContentSize(), Size(768, 1024));
  EXPECT_EQ(coloured->getColor(), Color3B(10, 20, 30));
  EXPECT_EQ(coloured->getOpacity(), 40);
  EXPECT_EQ(coloured->getBlendFunc(), BlendFunc::ALPHA_PREMULTIPLIED);

  LayerColor* sized = LayerColor::create({10, 20, 30, 40}, 50, 60);
  EXPECT_EQ(sized->getContentSize(), Size(50, 60));
}

TEST_F(LayerColorTest, DrawsItsColourTimesOpacityPremultiplied) {
  // The anchor does not move a layer: its origin sits at its position.
  LayerColor* layer = LayerColor::create({200, 100, 50, 128}, 2, 2);
  // Colour channels are scaled by opacity / 255: 200 * 128 / 255 gives 100, while alpha stays 128.
  EXPECT_EQ(layer->getVertexColor(), Color4B(100, 50, 25, 128));
  Image* image = drawAlone(3, 3, {layer});
  EXPECT_TRUE(near(pixelAt(image, 0, 2), {100, 50, 25, 128}));
  EXPECT_TRUE(near(pixelAt(image, 1, 1), {100, 50, 25, 128}));
  EXPECT_TRUE(near(pixelAt(image, 2, 0), kNone, 0));
  EXPECT_TRUE(near(pixelAt(image, 0, 0), kNone, 0));

  layer->setOpacity(255);
  EXPECT_TRUE(near(pixelAt(drawAlone(3, 3, {layer}), 0, 2), {200, 100, 50, 255}));
  layer->setColor({0, 0, 255});
  layer->setPosition(1, 1);
  Image* moved = drawAlone(3, 3, {layer});
  // Moved by (1, 1), the 2 x 2 square covers columns 1 to 2 of rows 0 to 1.
  EXPECT_TRUE(near(pixelAt(moved, 2, 0), kBlue));
  EXPECT_TRUE(near(pixelAt(moved, 0, 2), kNone, 0));
}

TEST_F(LayerColorTest, BlendFunctionApplies) {
  LayerColor* under = LayerColor::create({0, 0, 255, 255}, 1, 1);
  LayerColor* over = LayerColor::create({255, 0, 0, 128}, 1, 1);
  // Red adds 128 and lets 127 / 255 of the blue through.
  EXPECT_TRUE(near(pixelAt(drawAlone(1, 1, {under, over}), 0, 0), {128, 0, 127, 255}));
  over->setBlendFunc(BlendFunc::DISABLE);
  // Without blending the top layer replaces the pixel, alpha included.
  EXPECT_TRUE(near(pixelAt(drawAlone(1, 1, {under, over}), 0, 0), {128, 0, 0, 128}));
}

}  // namespace
}  // namespace engine
