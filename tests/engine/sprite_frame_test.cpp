/*
 * Checks sprite frames, which are a texture plus a rectangle and trim data, and the cache that
 * finds them by name. Frames are made directly from a file or texture, or in bulk from a plist
 * whose texture is looked up beside it. A frame holds its own reference to its texture, so it
 * outlives a purge of the TextureCache. Pictures and plists are written to a test directory first,
 * then loaded by path.
 */
#include "engine/sprite_frame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/texture.h"
#include "sprite_test_util.h"

namespace engine {
namespace {

using namespace spritetest;

class SpriteFrameTest : public SpriteWorldTest {
 protected:
  // Creates the parent directories, since an ofstream does not. The stream is a temporary that
  // closes at the end of its statement, so the text is on disk before the path is returned.
  std::string writeText(const std::string& name, const std::string& text) {
    std::string path = dir.file(name);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path) << text;
    return path;
  }
};

TEST_F(SpriteFrameTest, FramesOfAFileAndOfATexture) {
  std::string file = fourColours();
  SpriteFrame* frame = SpriteFrame::create(file, Rect(1, 0, 1, 2));
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->getTexture(), TextureCache::getInstance()->addImage(file));
  EXPECT_EQ(frame->getRect(), Rect(1, 0, 1, 2));
  EXPECT_FALSE(frame->isRotated());
  // With just a rectangle given, the frame counts as untrimmed: no offset, and an original size
  // equal to the rectangle's.
  EXPECT_EQ(frame->getOffset(), Vec2::ZERO);
  EXPECT_EQ(frame->getOriginalSize(), Size(1, 2));

  // The frame keeps its texture alive without the cache.
  unsigned before = frame->getTexture()->getReferenceCount();
  TextureCache::getInstance()->removeAllTextures();
  // Exactly one reference goes, the cache's own. The texture can still be read here because the
  // frame holds another.
  EXPECT_EQ(frame->getTexture()->getReferenceCount(), before - 1);

  SpriteFrame* missing = SpriteFrame::create("not/here.png", Rect(0, 0, 4, 4));
  // A missing file still gives a usable frame, on a placeholder texture, so the result need not be
  // null when a picture is absent.
  EXPECT_TRUE(TextureCache::getInstance()->isPlaceholder(missing->getTexture()));
}

TEST_F(SpriteFrameTest, CacheAddsReplacesAndRemoves) {
  auto* cache = SpriteFrameCache::getInstance();
  Texture2D* texture = TextureCache::getInstance()->addImage(fourColours());
  SpriteFrame* a = SpriteFrame::createWithTexture(texture, Rect(0, 0, 1, 1));
  SpriteFrame* b = SpriteFrame::createWithTexture(texture, Rect(1, 1, 1, 1));
  cache->addSpriteFrame(a, "x");
  EXPECT_EQ(cache->getSpriteFrameByName("x"), a);
  // Adding under a name already in use replaces the frame.
  cache->addSpriteFrame(b, "x");
  EXPECT_EQ(cache->getSpriteFrameByName("x"), b);
  EXPECT_EQ(cache->getSpriteFrameByName("y"), nullptr);
  cache->removeSpriteFrameByName("x");
  EXPECT_EQ(cache->getSpriteFrameByName("x"), nullptr);
  cache->addSpriteFrame(a, "x");
  cache->removeSpriteFrames();
  EXPECT_EQ(cache->getSpriteFrameCount(), 0u);
}

TEST_F(SpriteFrameTest, LoadsAnAtlasPlistWithItsTextureBesideIt) {
  writePng("atlas/sheet.png", 2, 2, {kRed, kGreen, kBlue, kWhite});
  // The two entries use different key names for the same facts, such as frame and textureRect, or
  // rotated and textureRotated, and both must be understood. The texture is named without its
  // directory, so it has to be resolved against the plist's own.
  std::string plist = writeText("atlas/sheet.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
  <key>frames</key>
  <dict>
    <key>plain.png</key>
    <dict>
      <key>frame</key><string>{{1,0},{1,1}}</string>
      <key>offset</key><string>{0,0}</string>
      <key>rotated</key><false/>
      <key>sourceSize</key><string>{1,1}</string>
    </dict>
    <key>trimmed.png</key>
    <dict>
      <key>textureRect</key><string>{{0,0},{1,2}}</string>
      <key>spriteOffset</key><string>{-1.5,2}</string>
      <key>textureRotated</key><true/>
      <key>spriteSourceSize</key><string>{4,6}</string>
    </dict>
  </dict>
  <key>metadata</key>
  <dict>
    <key>format</key><integer>2</integer>
    <key>textureFileName</key><string>sheet.png</string>
  </dict>
</dict>
</plist>
)");
  auto* cache = SpriteFrameCache::getInstance();
  cache->addSpriteFramesWithFile(plist);
  ASSERT_EQ(cache->getSpriteFrameCount(), 2u);

  SpriteFrame* plain = cache->getSpriteFrameByName("plain.png");
  ASSERT_NE(plain, nullptr);
  EXPECT_FALSE(TextureCache::getInstance()->isPlaceholder(plain->getTexture()));
  EXPECT_EQ(plain->getTexture()->getPixelsWide(), 2);
  EXPECT_EQ(plain->getRect(), Rect(1, 0, 1, 1));

  SpriteFrame* trimmed = cache->getSpriteFrameByName("trimmed.png");
  ASSERT_NE(trimmed, nullptr);
  // Frames from one plist share one texture object.
  EXPECT_EQ(trimmed->getTexture(), plain->getTexture());
  EXPECT_EQ(trimmed->getRect(), Rect(0, 0, 1, 2));
  EXPECT_TRUE(trimmed->isRotated());
  EXPECT_EQ(trimmed->getOffset(), Vec2(-1.5f, 2));
  EXPECT_EQ(trimmed->getOriginalSize(), Size(4, 6));

  Sprite* sprite = Sprite::createWithSpriteFrameName("plain.png");
  ASSERT_NE(sprite, nullptr);
  // A 1 x 1 sprite anchored at its middle covers the sole pixel exactly. The rectangle starts at
  // column 1, row 0, which is the green texel.
  sprite->setPosition(0.5f, 0.5f);
  EXPECT_TRUE(near(pixelAt(drawAlone(1, 1, {sprite}), 0, 0), kGreen));
}

TEST_F(SpriteFrameTest, BadOrMissingPlistAddsNothing) {
  auto* cache = SpriteFrameCache::getInstance();
  cache->addSpriteFramesWithFile(dir.file("none.plist"));
  // A well-formed plist without frames is treated like a missing one: nothing is added.
  cache->addSpriteFramesWithFile(writeText("empty.plist", R"(<plist version="1.0"><dict/></plist>)"));
  EXPECT_EQ(cache->getSpriteFrameCount(), 0u);
}

}  // namespace
}  // namespace engine
