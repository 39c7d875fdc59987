#include "engine/render_texture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/scene.h"
#include "engine/texture.h"
#include "sprite_test_util.h"

namespace engine {
namespace {

using namespace spritetest;

class RenderTextureTest : public SpriteWorldTest {
 protected:
  Sprite* picture(const std::string& name, int w, int h, const std::vector<Color4B>& pixels,
                  Vec2 position) {
    Sprite* sprite = Sprite::create(writePng(name, w, h, pixels));
    sprite->setPosition(position);
    return sprite;
  }
  // The four corners, top left first, in reading order.
  static void expectCorners(const Image* image, Color4B tl, Color4B tr, Color4B bl, Color4B br) {
    const int w = image->getWidth() - 1, h = image->getHeight() - 1;
    EXPECT_TRUE(near(pixelAt(image, 0, 0), tl));
    EXPECT_TRUE(near(pixelAt(image, w, 0), tr));
    EXPECT_TRUE(near(pixelAt(image, 0, h), bl));
    EXPECT_TRUE(near(pixelAt(image, w, h), br));
  }
};

TEST_F(RenderTextureTest, SizeIsTruncatedToWholePixels) {
  RenderTexture* rt = RenderTexture::create(768.5f, 1024.9f);
  ASSERT_NE(rt, nullptr);
  EXPECT_EQ(rt->getPixelsWide(), 768);
  EXPECT_EQ(rt->getPixelsHigh(), 1024);
  EXPECT_EQ(rt->getRenderTarget()->getWidth(), 768);
  EXPECT_EQ(rt->getContentSize(), Size(768, 1024));
  EXPECT_EQ(rt->getSprite()->getContentSize(), Size(768, 1024));
  EXPECT_TRUE(rt->getSprite()->isFlippedY());
  EXPECT_EQ(rt->getSprite()->getBlendFunc(), BlendFunc::ALPHA_PREMULTIPLIED);

  rt->setPosition(384, 512);
  EXPECT_EQ(rt->getBoundingBox(), Rect(0, 0, 768, 1024));

  EXPECT_EQ(RenderTexture::create(0.9f, 10), nullptr);
  EXPECT_EQ(RenderTexture::create(10, -3), nullptr);
}

TEST_F(RenderTextureTest, AtTheWindowCentreItCoversTheWindowUpright) {
  world.director()->setSceneDrawingEnabled(true);
  Scene* scene = Scene::create();
  world.director()->runWithScene(scene);
  RenderTexture* rt = RenderTexture::create(768, 1024);
  rt->setPosition(384, 512);
  scene->addChild(rt);
  // Red in the bottom-left corner of the picture, blue everywhere else.
  Sprite* corner = picture("red.png", 1, 1, {kRed}, Vec2(0.5f, 0.5f));
  rt->beginWithClear(0, 0, 1, 1);
  visitAlone(corner);
  rt->end();
  world.frames(1);

  Image* window = renderer()->readWindowPixels();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->getWidth(), 768);
  expectCorners(window, kBlue, kBlue, kRed, kBlue);
  EXPECT_TRUE(near(pixelAt(window, 1, 1022), kBlue));
}

TEST_F(RenderTextureTest, DrawingWaitsForTheRenderer) {
  RefPtr<RenderTexture> rt(RenderTexture::create(2, 2));
  rt->beginWithClear(0, 1, 0, 1);
  rt->end();
  EXPECT_TRUE(near(pixelAt(rt->getRenderTarget()->readPixels(), 0, 0), kNone, 0));
  renderer()->render();
  EXPECT_TRUE(near(pixelAt(rt->getRenderTarget()->readPixels(), 0, 0), kGreen));

  // The next frame carries out queued work even with scene drawing off.
  rt->clear(1, 0, 0, 1);
  EXPECT_TRUE(near(pixelAt(rt->getRenderTarget()->readPixels(), 1, 1), kGreen));
  world.frames(1);
  EXPECT_TRUE(near(pixelAt(rt->getRenderTarget()->readPixels(), 1, 1), kRed));
}

TEST_F(RenderTextureTest, ClearComesFirstWhateverTheGlobalZ) {
  Sprite* low = picture("red.png", 1, 1, {kRed}, Vec2(0.5f, 0.5f));
  low->setGlobalZOrder(-5);
  RenderTexture* rt = RenderTexture::create(1, 1);
  rt->beginWithClear(0, 0, 1, 1);
  visitAlone(low);
  rt->end();
  EXPECT_TRUE(near(pixelAt(rt->newImage(), 0, 0), kRed));
}

TEST_F(RenderTextureTest, VisitedNodeUsesItsOwnTransformNotItsParents) {
  Node* parent = Node::create();
  parent->setPosition(100, 100);
  parent->setScale(3);
  Sprite* child = picture("red.png", 1, 1, {kRed}, Vec2(0.5f, 0.5f));
  parent->addChild(child);
  expectCorners(drawAlone(2, 2, {child}), kNone, kNone, kRed, kNone);

  // The node's own scale and position do count.
  child->setScale(2);
  child->setPosition(1, 1);
  expectCorners(drawAlone(2, 2, {child}), kRed, kRed, kRed, kRed);
}

TEST_F(RenderTextureTest, OneRenderTextureVisitedIntoAnother) {
  Sprite* four = Sprite::create(fourColours());
  four->setPosition(1, 1);
  RenderTexture* inner = RenderTexture::create(2, 2);
  inner->setPosition(1, 1);

  // One after the other.
  inner->beginWithClear(0, 0, 0, 0);
  visitAlone(four);
  inner->end();
  expectCorners(drawAlone(2, 2, {inner}), kRed, kGreen, kBlue, kWhite);

  // Nested: the inner picture is drawn, then shown in the outer one, in one flush.
  RenderTexture* outer = RenderTexture::create(2, 2);
  outer->beginWithClear(0, 0, 0, 0);
  inner->beginWithClear(0, 0, 0, 0);
  four->setFlippedX(true);
  visitAlone(four);
  inner->end();
  visitAlone(inner);
  outer->end();
  expectCorners(outer->newImage(), kGreen, kRed, kWhite, kBlue);
}

TEST_F(RenderTextureTest, NewImageIsUprightUnlessAskedNotToFlip) {
  Sprite* four = Sprite::create(fourColours());
  four->setPosition(1, 1);
  RenderTexture* rt = RenderTexture::create(2, 2);
  rt->beginWithClear(0, 0, 0, 0);
  visitAlone(four);
  rt->end();
  Image* upright = rt->newImage();
  ASSERT_NE(upright, nullptr);
  EXPECT_TRUE(upright->hasPremultipliedAlpha());
  expectCorners(upright, kRed, kGreen, kBlue, kWhite);
  expectCorners(rt->newImage(false), kBlue, kWhite, kRed, kGreen);
}

TEST_F(RenderTextureTest, SavedPngReloadsWithTheSamePixels) {
  // Half-transparent red over a transparent target, opaque green beside it.
  Sprite* half = picture("half.png", 1, 1, {{128, 0, 0, 128}}, Vec2(0.5f, 0.5f));
  Sprite* green = picture("green.png", 1, 1, {kGreen}, Vec2(1.5f, 0.5f));
  RenderTexture* rt = RenderTexture::create(2, 1);
  rt->beginWithClear(0, 0, 0, 0);
  visitAlone(half);
  visitAlone(green);
  rt->end();
  ASSERT_TRUE(rt->saveToFile("saved.png"));

  std::string path = FileUtils::getInstance()->getWritablePath() + "saved.png";
  auto reloaded = adopt(new Image());
  ASSERT_TRUE(reloaded->initWithImageFile(path));
  EXPECT_TRUE(near(pixelAt(reloaded.get(), 0, 0), {128, 0, 0, 128}));
  EXPECT_TRUE(near(pixelAt(reloaded.get(), 1, 0), kGreen));

  // Saving again replaces the file.
  rt->clear(0, 0, 1, 1);
  ASSERT_TRUE(rt->saveToFile("saved.png"));
  ASSERT_TRUE(reloaded->initWithImageFile(path));
  EXPECT_TRUE(near(pixelAt(reloaded.get(), 0, 0), kBlue));
}

// The colour type byte of a PNG's header: 2 for RGB, 6 for RGBA.
int pngColourType(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return bytes.size() > 25 ? static_cast<unsigned char>(bytes[25]) : -1;
}

TEST_F(RenderTextureTest, SavesRgbAsThePictureShowsOverBlack) {
  Sprite* half = picture("half.png", 1, 1, {{128, 0, 0, 128}}, Vec2(0.5f, 0.5f));
  RenderTexture* rt = RenderTexture::create(1, 1);
  rt->beginWithClear(0, 0, 0, 0);
  visitAlone(half);
  rt->end();
  // An absolute path is used as it is.
  std::string path = dir.file("rgb.png");
  ASSERT_TRUE(rt->saveToFile(path, false));
  EXPECT_EQ(pngColourType(path), 2);
  auto reloaded = adopt(new Image());
  ASSERT_TRUE(reloaded->initWithImageFile(path));
  EXPECT_TRUE(near(pixelAt(reloaded.get(), 0, 0), {128, 0, 0, 255}));

  ASSERT_TRUE(rt->saveToFile("rgba.png", true));
  EXPECT_EQ(pngColourType(dir.file("rgba.png")), 6);
}

TEST_F(RenderTextureTest, SpriteOfItsTextureIsUpsideDownUntilFlipped) {
  Sprite* four = Sprite::create(fourColours());
  four->setPosition(1, 1);
  RenderTexture* rt = RenderTexture::create(2, 2);
  rt->beginWithClear(0, 0, 0, 0);
  visitAlone(four);
  rt->end();

  Sprite* copy = Sprite::createWithTexture(rt->getSprite()->getTexture());
  copy->setPosition(1, 1);
  expectCorners(drawAlone(2, 2, {copy}), kBlue, kWhite, kRed, kGreen);
  copy->setFlippedY(true);
  expectCorners(drawAlone(2, 2, {copy}), kRed, kGreen, kBlue, kWhite);
}

TEST_F(RenderTextureTest, EraseUnderAHalfTransparentMask) {
  // The object, then a white mask of half alpha over its left pixel: (zero, one minus source
  // alpha) scales every channel under the mask by one minus its alpha.
  Sprite* object = picture("object.png", 2, 1, {kRed, kRed}, Vec2(1, 0.5f));
  Sprite* mask = picture("mask.png", 1, 1, {{128, 128, 128, 128}}, Vec2(0.5f, 0.5f));
  mask->setBlendFunc({gl::kZero, gl::kOneMinusSrcAlpha});
  Image* image = drawAlone(2, 1, {object, mask});
  EXPECT_TRUE(near(pixelAt(image, 0, 0), {127, 0, 0, 127}));
  EXPECT_TRUE(near(pixelAt(image, 1, 0), kRed));
}

TEST_F(RenderTextureTest, PictureCutToAMask) {
  // The mask replaces the empty target, then the picture is multiplied by the alpha it left.
  Sprite* mask = picture("mask.png", 3, 1, {kWhite, {128, 128, 128, 128}, kNone}, Vec2(1.5f, 0.5f));
  mask->setBlendFunc(BlendFunc::DISABLE);
  Sprite* image = picture("image.png", 3, 1, {kBlue, kBlue, kBlue}, Vec2(1.5f, 0.5f));
  image->setBlendFunc({gl::kDstAlpha, gl::kZero});
  Image* cut = drawAlone(3, 1, {mask, image});
  EXPECT_TRUE(near(pixelAt(cut, 0, 0), kBlue));
  EXPECT_TRUE(near(pixelAt(cut, 1, 0), {0, 0, 128, 128}));
  EXPECT_TRUE(near(pixelAt(cut, 2, 0), kNone));
}

TEST_F(RenderTextureTest, DisplaySpriteBlendCanBeSourceAlpha) {
  RenderTexture* shown = RenderTexture::create(1, 1);
  shown->setPosition(0.5f, 0.5f);
  shown->clear(0.5f, 0, 0, 0.5f);
  RenderTexture* screen = RenderTexture::create(1, 1);

  struct Case {
    BlendFunc blend;
    Color4B over;  // over opaque blue
  };
  const Case cases[] = {
      {BlendFunc::ALPHA_PREMULTIPLIED, {128, 0, 127, 255}},
      // The premultiplied colour is multiplied by alpha once more, as the game's textures show.
      {BlendFunc::ALPHA_NON_PREMULTIPLIED, {64, 0, 127, 191}},
  };
  for (const Case& c : cases) {
    shown->getSprite()->setBlendFunc(c.blend);
    screen->beginWithClear(0, 0, 1, 1);
    visitAlone(shown);
    screen->end();
    EXPECT_TRUE(near(pixelAt(screen->newImage(), 0, 0), c.over));
  }
}

TEST_F(RenderTextureTest, NothingLeaksOnceTheWorldIsReset) {
  // Warm up what lives for the whole process: the renderer's white texel and standard state.
  drawAlone(1, 1, {});
  world.director()->reset();
  // A reset director draws again; the window it would make lives as long as the renderer.
  world.director()->setSceneDrawingEnabled(false);
  TextureCache::destroyInstance();
  const std::size_t baseline = Ref::liveCount();
  {
    Scene* scene = Scene::create();
    world.director()->runWithScene(scene);
    world.frames(1);
    RenderTexture* rt = RenderTexture::create(4, 4);
    scene->addChild(rt);
    Sprite* sprite = Sprite::create(fourColours());
    SpriteFrameCache::getInstance()->addSpriteFrame(sprite->getSpriteFrame(), "frame");
    Animation* animation = Animation::createWithSpriteFrames({sprite->getSpriteFrame()}, 0.1f);
    animation->setRestoreOriginalFrame(true);
    scene->addChild(sprite);
    sprite->runAction(Animate::create(animation));
    rt->beginWithClear(0, 0, 0, 0);
    visitAlone(sprite);
    rt->end();
    world.frames(2);
    rt->saveToFile("leak.png");
    // Queued but never rendered: the reset drops it.
    rt->clear(1, 1, 1, 1);
  }
  world.director()->reset();
  SpriteFrameCache::destroyInstance();
  TextureCache::destroyInstance();
  EXPECT_EQ(Ref::liveCount(), baseline);
}

}  // namespace
}  // namespace engine
