/*
 * Checks sprites mostly by drawing them into a small image and reading back pixels, along with the
 * size, blend function and vertex colour they report. A sprite gets its picture from a file, a
 * texture or a sprite frame, and changing the picture also resets the rectangle, offset and
 * blending that came with the old one. Node positions count upwards from the bottom left, while
 * image rows and texture rectangles count downwards from the top left. Positions are mostly chosen
 * so that texels fall exactly on pixels, which keeps colours free of sampling blends.
 */
#include "engine/sprite.h"

#include <gtest/gtest.h>

#include "engine/gl_program.h"
#include "engine/program_state.h"
#include "engine/texture.h"
#include "sprite_test_util.h"

namespace engine {
namespace {

using namespace spritetest;

class SpriteTest : public SpriteWorldTest {};

TEST_F(SpriteTest, FromFileShowsThePictureUpright) {
  Sprite* sprite = Sprite::create(fourColours());
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->getContentSize(), Size(2, 2));
  EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 2, 2));
  EXPECT_EQ(sprite->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
  EXPECT_EQ(sprite->getBlendFunc(), BlendFunc::ALPHA_PREMULTIPLIED);
  // The anchor is the middle, so a 2 x 2 sprite at (1, 1) covers the 2 x 2 target exactly, one
  // texel to a pixel.
  sprite->setPosition(1, 1);

  Image* image = drawAlone(2, 2, {sprite});
  ASSERT_NE(image, nullptr);
  EXPECT_TRUE(near(pixelAt(image, 0, 0), kRed));
  EXPECT_TRUE(near(pixelAt(image, 1, 0), kGreen));
  EXPECT_TRUE(near(pixelAt(image, 0, 1), kBlue));
  EXPECT_TRUE(near(pixelAt(image, 1, 1), kWhite));
}

TEST_F(SpriteTest, MissingPictureGivesAPlaceholderOfTheSizeTableSize) {
  // The size is registered before the sprite is created, since the sprite takes its content size
  // from the placeholder at that point.
  TextureCache::getInstance()->setPlaceholderSize("gone/bg.png", 30, 20);
  Sprite* listed = Sprite::create("gone/bg.png");
  ASSERT_NE(listed, nullptr);
  EXPECT_TRUE(TextureCache::getInstance()->isPlaceholder(listed->getTexture()));
  EXPECT_EQ(listed->getContentSize(), Size(30, 20));

  Sprite* unlisted = Sprite::create("gone/other.png");
  ASSERT_NE(unlisted, nullptr);
  const float side = TextureCache::kDefaultPlaceholderSize;
  EXPECT_EQ(unlisted->getContentSize(), Size(side, side));

  // It draws as an opaque block, so the scene still shows where the picture belongs.
  listed->setPosition(15, 10);
  // Centred at (15, 10), the 30 x 20 block fills the target, so opposite corners are enough to
  // show its extent.
  Image* image = drawAlone(30, 20, {listed});
  EXPECT_EQ(pixelAt(image, 0, 0).a, 255);
  EXPECT_EQ(pixelAt(image, 29, 19).a, 255);
}

TEST_F(SpriteTest, TextureRectAndSetTexture) {
  // Column 1, row 1 from the top is the white texel, and the content size follows the rectangle,
  // not the whole texture.
  Sprite* sprite = Sprite::create(fourColours(), Rect(1, 1, 1, 1));
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->getContentSize(), Size(1, 1));
  sprite->setPosition(0.5f, 0.5f);
  EXPECT_TRUE(near(pixelAt(drawAlone(1, 1, {sprite}), 0, 0), kWhite));

  sprite->setTextureRect(Rect(1, 0, 1, 2));
  EXPECT_EQ(sprite->getContentSize(), Size(1, 2));

  // The whole new picture, even when it is the texture the sprite already has.
  std::string wide = writePng("wide.png", 4, 1, {kRed, kRed, kBlue, kBlue});
  sprite->setTexture(wide);
  EXPECT_EQ(sprite->getContentSize(), Size(4, 1));
  EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 4, 1));
  sprite->setTextureRect(Rect(0, 0, 1, 1));
  // The rectangle was just cut to 1 x 1, so an early return for an unchanged texture would leave
  // that size in place and fail the next check.
  sprite->setTexture(sprite->getTexture());
  EXPECT_EQ(sprite->getContentSize(), Size(4, 1));

  sprite->setPosition(2, 0.5f);
  Image* image = drawAlone(4, 1, {sprite});
  EXPECT_TRUE(near(pixelAt(image, 0, 0), kRed));
  EXPECT_TRUE(near(pixelAt(image, 3, 0), kBlue));
}

// The colours are those expected in the drawn image, where row 0 is the top.
struct FlipCase {
  bool x, y;
  Color4B topLeft, topRight, bottomLeft, bottomRight;
};

TEST_F(SpriteTest, FlipsMirrorTheTextureNotTheNode) {
  const FlipCase cases[] = {
      {false, false, kRed, kGreen, kBlue, kWhite},
      {true, false, kGreen, kRed, kWhite, kBlue},
      {false, true, kBlue, kWhite, kRed, kGreen},
      {true, true, kWhite, kBlue, kGreen, kRed},
  };
  std::string file = fourColours();
  for (const FlipCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "flipX " << c.x << " flipY " << c.y);
    // A new sprite for each case keeps flips from carrying over, and the shared file keeps the
    // picture the same.
    Sprite* sprite = Sprite::create(file);
    sprite->setFlippedX(c.x);
    sprite->setFlippedY(c.y);
    EXPECT_EQ(sprite->isFlippedX(), c.x);
    EXPECT_EQ(sprite->isFlippedY(), c.y);
    // A flip must not show up as a negative scale, which would also mirror child nodes and disturb
    // code that reads the scale.
    EXPECT_EQ(sprite->getScaleX(), 1);
    EXPECT_EQ(sprite->getScaleY(), 1);
    sprite->setPosition(1, 1);
    Image* image = drawAlone(2, 2, {sprite});
    EXPECT_TRUE(near(pixelAt(image, 0, 0), c.topLeft));
    EXPECT_TRUE(near(pixelAt(image, 1, 0), c.topRight));
    EXPECT_TRUE(near(pixelAt(image, 0, 1), c.bottomLeft));
    EXPECT_TRUE(near(pixelAt(image, 1, 1), c.bottomRight));
  }
}

// The vertex colour is each channel times opacity / 255, with the opacity itself as alpha. For
// 200, 100, 50 at 128 that is 100.4, 50.2 and 25.1, stored as 100, 50 and 25.
struct ColourCase {
  Color3B color;
  uint8_t opacity;
  Color4B vertex;
};

TEST_F(SpriteTest, VertexColourIsPremultipliedByOpacity) {
  const ColourCase cases[] = {
      {{255, 255, 255}, 255, {255, 255, 255, 255}},
      {{200, 100, 50}, 255, {200, 100, 50, 255}},
      {{200, 100, 50}, 128, {100, 50, 25, 128}},
      {{255, 255, 255}, 0, {0, 0, 0, 0}},
  };
  // A white texel multiplied by the vertex colour gives the vertex colour itself, so the drawn
  // pixel can be compared with it directly.
  std::string white = writePng("white.png", 1, 1, {kWhite});
  for (const ColourCase& c : cases) {
    Sprite* sprite = Sprite::create(white);
    sprite->setColor(c.color);
    sprite->setOpacity(c.opacity);
    EXPECT_EQ(sprite->getVertexColor(), c.vertex);
    sprite->setPosition(0.5f, 0.5f);
    EXPECT_TRUE(near(pixelAt(drawAlone(1, 1, {sprite}), 0, 0), c.vertex));
  }
}

TEST_F(SpriteTest, VertexColourFollowsACascadingParent) {
  Node* parent = Node::create();
  parent->setCascadeOpacityEnabled(true);
  parent->setCascadeColorEnabled(true);
  Sprite* sprite = Sprite::create(fourColours());
  // The child is attached before the parent changes, so the parent's setters have to pass their
  // new values down to it.
  parent->addChild(sprite);
  parent->setOpacity(128);
  parent->setColor({255, 0, 255});
  // The sprite's own colour is white and opaque, so the parent's values show through: 255 * 128 /
  // 255 = 128 for red and blue, 0 for green.
  EXPECT_EQ(sprite->getVertexColor(), Color4B(128, 0, 128, 128));
  parent->setOpacity(255);
  EXPECT_EQ(sprite->getVertexColor(), Color4B(255, 0, 255, 255));
}

// A sprite that recomputes something of its own with the colour, as tinted shaders do.
class CountingSprite : public Sprite {
 public:
  // The constructor has finished by the time initWithFile runs, so a virtual updateColor call made
  // there would reach the override and be counted. The test relies on this when it expects zero
  // after creation.
  static CountingSprite* create(const std::string& file) {
    auto* s = new CountingSprite();
    s->initWithFile(file);
    s->autorelease();
    return s;
  }
  // The base runs first, so a subclass that works from the vertex colour finds the new one.
  void updateColor() override {
    Sprite::updateColor();
    ++updates;
  }
  int updates = 0;
};

TEST_F(SpriteTest, UpdateColorIsCalledForEveryColourChange) {
  CountingSprite* sprite = CountingSprite::create(fourColours());
  // Not during the base initialisation, when the subclass is not ready.
  EXPECT_EQ(sprite->updates, 0);
  sprite->setColor({1, 2, 3});
  EXPECT_EQ(sprite->updates, 1);
  sprite->setOpacity(9);
  EXPECT_EQ(sprite->updates, 2);
  Node* parent = Node::create();
  parent->setCascadeOpacityEnabled(true);
  // Joining a cascading parent counts as a colour change in itself, before the parent's opacity is
  // touched.
  parent->addChild(sprite);
  EXPECT_EQ(sprite->updates, 3);
  parent->setOpacity(100);
  EXPECT_EQ(sprite->updates, 4);
  // The two opacities multiply in integers: 9 * 100 / 255 is 3.5, cut to 3.
  EXPECT_EQ(sprite->getVertexColor().a, 9 * 100 / 255);
}

TEST_F(SpriteTest, TextureWithoutPremultipliedAlphaBlendsWithSourceAlpha) {
  const uint8_t texel[4] = {200, 100, 50, 128};
  auto image = adopt(new Image());
  // The last argument marks the pixels as not premultiplied, and the texture made from them has to
  // keep that mark, because the sprite picks its blending by it.
  ASSERT_TRUE(image->initWithRawData(texel, 1, 1, false));
  Texture2D* plain = TextureCache::getInstance()->addImage(image.get(), "plain");
  ASSERT_NE(plain, nullptr);
  ASSERT_FALSE(plain->hasPremultipliedAlpha());

  Sprite* sprite = Sprite::createWithTexture(plain);
  EXPECT_EQ(sprite->getBlendFunc(), BlendFunc::ALPHA_NON_PREMULTIPLIED);
  sprite->setOpacity(128);
  // With straight alpha the opacity goes into alpha alone. Scaling the colour as well would apply
  // it twice, because the blend function multiplies by source alpha.
  EXPECT_EQ(sprite->getVertexColor(), Color4B(255, 255, 255, 128));

  // Back on a premultiplied picture, both follow it.
  sprite->setTexture(fourColours());
  EXPECT_EQ(sprite->getBlendFunc(), BlendFunc::ALPHA_PREMULTIPLIED);
  // The opacity of 128 was set under the old texture, so the vertex colour must be worked out
  // again when the texture changes: now all four channels are 128.
  EXPECT_EQ(sprite->getVertexColor(), Color4B(128, 128, 128, 128));
}

TEST_F(SpriteTest, EmptySpriteDrawsNothingUntilGivenARect) {
  Sprite* sprite = Sprite::create();
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->getTexture(), nullptr);
  EXPECT_EQ(sprite->getContentSize(), Size(0, 0));
  sprite->setPosition(1, 1);
  // The tolerance of 0 demands a pixel left exactly as cleared.
  EXPECT_TRUE(near(pixelAt(drawAlone(2, 2, {sprite}), 1, 1), kNone, 0));

  // A rectangle without a texture gives the sprite a size and makes it a solid block in its own
  // colour.
  sprite->setTextureRect(Rect(0, 0, 2, 2));
  sprite->setColor({0, 255, 0});
  EXPECT_EQ(sprite->getContentSize(), Size(2, 2));
  Image* image = drawAlone(2, 2, {sprite});
  EXPECT_TRUE(near(pixelAt(image, 0, 0), kGreen));
  EXPECT_TRUE(near(pixelAt(image, 1, 1), kGreen));
}

TEST_F(SpriteTest, TrimmedFrameSitsAtItsOffsetInTheUntrimmedBox) {
  Texture2D* texture = TextureCache::getInstance()->addImage(fourColours());
  // The red texel, trimmed out of a 3 x 3 picture whose top-right corner it was.
  SpriteFrame* frame = SpriteFrame::createWithTexture(texture, Rect(0, 0, 1, 1), false, Vec2(1, 1),
                                                      Size(3, 3));
  Sprite* sprite = Sprite::createWithSpriteFrame(frame);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->getContentSize(), Size(3, 3));
  EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 1, 1));
  sprite->setPosition(1.5f, 1.5f);
  Image* image = drawAlone(3, 3, {sprite});
  EXPECT_TRUE(near(pixelAt(image, 2, 0), kRed));
  EXPECT_TRUE(near(pixelAt(image, 1, 1), kNone, 0));
  EXPECT_TRUE(near(pixelAt(image, 0, 0), kNone, 0));

  // The offset mirrors with the picture.
  sprite->setFlippedX(true);
  image = drawAlone(3, 3, {sprite});
  EXPECT_TRUE(near(pixelAt(image, 0, 0), kRed));
  EXPECT_TRUE(near(pixelAt(image, 2, 0), kNone, 0));
}

TEST_F(SpriteTest, NewTextureDropsTheOffsetOfATrimmedFrame) {
  Texture2D* texture = TextureCache::getInstance()->addImage(fourColours());
  SpriteFrame* frame = SpriteFrame::createWithTexture(texture, Rect(0, 0, 1, 1), false, Vec2(1, 1),
                                                      Size(3, 3));
  Sprite* sprite = Sprite::createWithSpriteFrame(frame);
  ASSERT_NE(sprite, nullptr);
  // The whole 2 x 2 picture, centred on its position, fills the target exactly.
  sprite->setTexture(texture);
  EXPECT_EQ(sprite->getContentSize(), Size(2, 2));
  sprite->setPosition(1, 1);
  Image* image = drawAlone(2, 2, {sprite});
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) EXPECT_GT(pixelAt(image, x, y).a, 0) << x << "," << y;
}

TEST_F(SpriteTest, RotatedFrameShowsUpright) {
  // A picture one wide and two high, red above green, packed a quarter turn clockwise.
  std::string packed = writePng("packed.png", 2, 1, {kGreen, kRed});
  // The rectangle gives the upright size, 1 x 2, although the picture takes up 2 x 1 texels in the
  // texture. The clockwise turn put the red top on the right.
  SpriteFrame* frame = SpriteFrame::createWithTexture(TextureCache::getInstance()->addImage(packed),
                                                      Rect(0, 0, 1, 2), true, Vec2::ZERO, Size(1, 2));
  Sprite* sprite = Sprite::createWithSpriteFrame(frame);
  ASSERT_NE(sprite, nullptr);
  EXPECT_TRUE(sprite->isTextureRectRotated());
  EXPECT_EQ(sprite->getContentSize(), Size(1, 2));
  sprite->setPosition(0.5f, 1);
  Image* image = drawAlone(1, 2, {sprite});
  EXPECT_TRUE(near(pixelAt(image, 0, 0), kRed));
  EXPECT_TRUE(near(pixelAt(image, 0, 1), kGreen));

  // The flip applies to the picture as shown, not as packed, so it swaps top and bottom even
  // though the two texels lie side by side in the texture.
  sprite->setFlippedY(true);
  image = drawAlone(1, 2, {sprite});
  EXPECT_TRUE(near(pixelAt(image, 0, 0), kGreen));
  EXPECT_TRUE(near(pixelAt(image, 0, 1), kRed));
}

TEST_F(SpriteTest, SpriteFramesInAndOut) {
  Texture2D* texture = TextureCache::getInstance()->addImage(fourColours());
  SpriteFrame* green = SpriteFrame::createWithTexture(texture, Rect(1, 0, 1, 1));
  SpriteFrameCache::getInstance()->addSpriteFrame(green, "green");

  Sprite* sprite = Sprite::createWithSpriteFrameName("green");
  ASSERT_NE(sprite, nullptr);
  EXPECT_TRUE(sprite->isFrameDisplayed(green));
  sprite->setPosition(0.5f, 0.5f);
  EXPECT_TRUE(near(pixelAt(drawAlone(1, 1, {sprite}), 0, 0), kGreen));

  // An unknown frame name or a null frame gives no sprite at all, unlike a missing picture file,
  // which gives a placeholder. Callers must check for null here.
  EXPECT_EQ(Sprite::createWithSpriteFrameName("no such frame"), nullptr);
  EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);

  // What it shows now, as a frame that can be shown again later.
  SpriteFrame* now = sprite->getSpriteFrame();
  EXPECT_EQ(now->getTexture(), texture);
  EXPECT_EQ(now->getRect(), Rect(1, 0, 1, 1));
  sprite->setTexture(writePng("blue.png", 3, 3, std::vector<Color4B>(9, kBlue)));
  EXPECT_FALSE(sprite->isFrameDisplayed(green));
  EXPECT_EQ(sprite->getContentSize(), Size(3, 3));
  sprite->setSpriteFrame(now);
  EXPECT_TRUE(sprite->isFrameDisplayed(green));
  EXPECT_EQ(sprite->getContentSize(), Size(1, 1));

  // An unknown name changes nothing.
  sprite->setSpriteFrame("no such frame");
  EXPECT_TRUE(sprite->isFrameDisplayed(green));
}

TEST_F(SpriteTest, DrawIsOneQuadThroughTheGivenTransform) {
  Sprite* sprite = Sprite::create(fourColours());
  // Doubled to 4 x 4 and centred at (2, 2), the sprite fills the target, and a quarter turn keeps
  // it there.
  sprite->setPosition(2, 2);
  sprite->setScale(2);
  sprite->setRotation(90);
  // A quarter turn clockwise puts the red top-left corner at the top right.
  Image* image = drawAlone(4, 4, {sprite});
  // Corners only: linear sampling blends the inner pixels of the doubled picture.
  EXPECT_TRUE(near(pixelAt(image, 3, 0), kRed));
  EXPECT_TRUE(near(pixelAt(image, 0, 0), kBlue));
  EXPECT_TRUE(near(pixelAt(image, 0, 3), kWhite));
  EXPECT_TRUE(near(pixelAt(image, 3, 3), kGreen));

  // The sprite is drawn again with explicit calls and the renderer's count is read afterwards.
  // Scale and rotation must not split the sprite into more than one quad.
  RenderTexture* rt = RenderTexture::create(4, 4);
  rt->beginWithClear(0, 0, 0, 0);
  visitAlone(sprite);
  rt->end();
  rt->newImage();
  EXPECT_EQ(renderer()->getQuadCount(), 1);
}

TEST_F(SpriteTest, GlobalZOrdersDrawsAcrossTheQueue) {
  std::string red = writePng("red.png", 1, 1, {kRed});
  std::string blue = writePng("blue.png", 1, 1, {kBlue});
  Sprite* above = Sprite::create(red);
  Sprite* below = Sprite::create(blue);
  above->setPosition(0.5f, 0.5f);
  below->setPosition(0.5f, 0.5f);
  // Both sprites cover the same pixel. In visiting order the blue one would end on top, so a red
  // result shows that the global order decides.
  above->setGlobalZOrder(1);
  // Visited first, drawn last.
  EXPECT_TRUE(near(pixelAt(drawAlone(1, 1, {above, below}), 0, 0), kRed));
}

TEST_F(SpriteTest, EachSpriteDrawsWithItsOwnProgramState) {
  // The shader ignores the texture and the vertex colour, so the pixel shows which u_fill value
  // was in force for that draw.
  const char* fragment = R"(
precision mediump float;
uniform vec4 u_fill;
void main() { gl_FragColor = u_fill; }
)";
  GLProgram* program = GLProgram::createWithSources(GLProgram::standardVertexSource(), fragment);
  ASSERT_NE(program, nullptr);
  std::string white = writePng("white.png", 1, 1, {kWhite});
  Sprite* left = Sprite::create(white);
  Sprite* right = Sprite::create(white);
  Sprite* plain = Sprite::create(white);
  left->setPosition(0.5f, 0.5f);
  right->setPosition(1.5f, 0.5f);
  plain->setPosition(2.5f, 0.5f);
  // Both states share one program and differ only in their values. If u_fill were simply stored on
  // the program, the blue set last would show up in the left sprite too.
  ProgramState* leftState = ProgramState::create(program);
  ProgramState* rightState = ProgramState::create(program);
  leftState->setUniformVec4("u_fill", 1, 0, 0, 1);
  rightState->setUniformVec4("u_fill", 0, 0, 1, 1);
  left->setProgramState(leftState);
  right->setProgramState(rightState);
  EXPECT_EQ(left->getProgramState(), leftState);
  EXPECT_EQ(plain->getProgramState(), nullptr);

  // The plain sprite comes last and has no state of its own, so its white pixel also shows that
  // the custom program does not carry over to later draws.
  Image* image = drawAlone(3, 1, {left, right, plain});
  EXPECT_TRUE(near(pixelAt(image, 0, 0), kRed));
  EXPECT_TRUE(near(pixelAt(image, 1, 0), kBlue));
  EXPECT_TRUE(near(pixelAt(image, 2, 0), kWhite));
}

}  // namespace
}  // namespace engine
