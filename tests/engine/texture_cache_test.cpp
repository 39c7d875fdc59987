/*
 * Drives the shared texture cache with PNG files in a temporary folder and checks the results by
 * size, by pointer and by pixels read back from a drawing. The fixture points file lookup at that
 * folder and gathers warnings in a list, so a test can check both what the cache returns and how
 * often it complains. A request that finds no decodable picture must still give a texture, a
 * placeholder whose size can be set beforehand and whose colour and text follow from the name. The
 * cache and the file lookup are singletons, so the fixture destroys them after each test to keep
 * entries and search paths from leaking into the next.
 */
#include "engine/texture_cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/file_utils.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/renderer.h"
#include "engine/texture.h"
#include "gl_test_util.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

using gltest::near;
using gltest::pixelAt;

class TextureCacheTest : public gltest::GlTest {
 protected:
  void SetUp() override {
    FileUtils::getInstance()->setSearchPaths({dir.path()});
    // The sink captures this fixture, so TearDown has to unset it before the object dies. Levels
    // other than warning are dropped.
    setLogSink([this](LogLevel level, std::string_view, std::string_view message) {
      if (level == LogLevel::kWarning) warnings.emplace_back(message);
    });
    cache = TextureCache::getInstance();
  }
  void TearDown() override {
    TextureCache::destroyInstance();
    FileUtils::destroyInstance();
    // Cleared after the singletons are gone, so a warning logged while they are destroyed still
    // finds a live list.
    setLogSink(nullptr);
    // This override hides the base version, which therefore has to be called by hand.
    gltest::GlTest::TearDown();
  }
  // A w x h picture of one opaque colour in the search folder.
  void writePicture(const std::string& name, Color4B c, int w = 2, int h = 2) {
    std::vector<uint8_t> px;
    for (int i = 0; i < w * h; ++i) px.insert(px.end(), {c.r, c.g, c.b, c.a});
    Image image;
    // A failed ASSERT here leaves only this helper; the calling test carries on.
    ASSERT_TRUE(image.initWithRawData(px.data(), w, h, true));
    ASSERT_TRUE(image.saveToFile(dir.file(name)));
  }
  // The texture is stretched over 4 x 4 pixels and one near the middle is read, which stands for
  // the whole picture only when it has a single colour.
  Color4B colourOf(Texture2D* texture) {
    return pixelAt(gltest::drawTexture(renderer, texture, 4, 4), 2, 2);
  }

  // A folder of its own: builds and checkouts run these tests at the same time.
  testsupport::TempDir dir;
  std::vector<std::string> warnings;
  // Not owned. It dangles once destroyInstance has run, so a test that destroys the cache midway
  // must call getInstance again.
  TextureCache* cache = nullptr;
  Renderer renderer;
};

TEST_F(TextureCacheTest, LoadsOnceByName) {
  // Unequal sides, so that swapped width and height would show.
  writePicture("a.png", {255, 0, 0, 255}, 3, 5);
  Texture2D* t = cache->addImage("a.png");
  ASSERT_NE(t, nullptr);
  EXPECT_FALSE(cache->isPlaceholder(t));
  EXPECT_EQ(t->getContentSize(), Size(3, 5));
  EXPECT_EQ(t->getPath(), "a.png");
  EXPECT_EQ(cache->addImage("a.png"), t);
  EXPECT_EQ(cache->getTextureForKey("a.png"), t);
  EXPECT_EQ(cache->getTextureForKey("b.png"), nullptr);
  EXPECT_TRUE(near(colourOf(t), {255, 0, 0, 255}));

  // An absolute path is its own key and is used as it is.
  std::string absolute = dir.file("a.png");
  // The key is the string asked for, not the file it leads to: one file requested in two ways
  // gives two textures.
  Texture2D* byPath = cache->addImage(absolute);
  EXPECT_NE(byPath, t);
  EXPECT_FALSE(cache->isPlaceholder(byPath));
  EXPECT_EQ(byPath->getPath(), absolute);
  EXPECT_TRUE(warnings.empty());
}

TEST_F(TextureCacheTest, MissingPictureGivesPlaceholderAndOneWarning) {
  cache->setPlaceholderSize("sized.png", 30, 12);
  struct Case {
    const char* name;
    Size size;
  };
  const Case cases[] = {{"missing.png", Size(64, 64)}, {"sized.png", Size(30, 12)}, {"", Size(64, 64)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Texture2D* t = cache->addImage(c.name);
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(cache->isPlaceholder(t));
    EXPECT_EQ(t->getContentSize(), c.size);
    EXPECT_EQ(cache->addImage(c.name), t);
  }
  // Each name was asked for twice, yet warned about once: the second request is answered from the
  // cache.
  EXPECT_EQ(warnings.size(), 3u);
  EXPECT_NE(warnings[0].find("missing.png"), std::string::npos);

  // Asked again after a purge: a new placeholder, no new warning.
  cache->removeAllTextures();
  // Forgets the 30 x 12 set above, so the new placeholder falls back to 64 x 64. The purge is
  // needed too, as a cached placeholder would come back with its old size.
  cache->clearPlaceholderSizes();
  Texture2D* again = cache->addImage("sized.png");
  EXPECT_EQ(again->getContentSize(), Size(64, 64));
  EXPECT_EQ(warnings.size(), 3u);
}

// Pixels of the texture drawn at its own size, so each texel is one pixel.
Image* natural(Renderer& renderer, Texture2D* t) {
  return gltest::drawTexture(renderer, t, t->getPixelsWide(), t->getPixelsHigh());
}

TEST_F(TextureCacheTest, PlaceholderHasTheColourOfItsName) {
  // Pixel (2, 2) lies inside the frame and clear of the text, so it shows the fill colour.
  Color4B one = pixelAt(natural(renderer, cache->addImage("one.png")), 2, 2);
  Color4B two = pixelAt(natural(renderer, cache->addImage("two.png")), 2, 2);
  EXPECT_EQ(one.a, 255);
  EXPECT_FALSE(near(one, two, 0));

  // The same name gives the same colour in a fresh cache.
  TextureCache::destroyInstance();
  // Asks for the new instance, because the cache member still points at the destroyed one.
  EXPECT_TRUE(near(pixelAt(natural(renderer, TextureCache::getInstance()->addImage("one.png")), 2, 2), one, 0));
}

TEST_F(TextureCacheTest, PlaceholderShowsItsNameAtAnySize) {
  struct Case {
    const char* name;
    int w, h;
  };
  // Tall, square, tiny and flat shapes, a name with a folder and a name with a space.
  const Case cases[] = {
      {"Main_bg.png", 768, 1024},
      {"setting_sound_on.png", 100, 100},
      {"Level_screen_thumb_2.png", 40, 40},
      {"pictures/Setting_home.png", 200, 30},
      {"a b.png", 64, 64},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    cache->setPlaceholderSize(c.name, c.w, c.h);
    Image* image = natural(renderer, cache->addImage(c.name));
    ASSERT_EQ(image->getWidth(), c.w);
    const Color4B fill = pixelAt(image, 2, 2);
    // A frame a shade darker shows where the picture ends.
    const Color4B frame = pixelAt(image, 0, 0);
    EXPECT_LT(frame.r + frame.g + frame.b, fill.r + fill.g + fill.b);
    EXPECT_TRUE(near(pixelAt(image, c.w - 1, c.h / 2), frame, 0));

    // Text: pixels off the fill colour, left and right of the middle, in the middle rows.
    int left = 0, right = 0, outside = 0;
    // The outermost pixels are left out, since the frame differs from the fill and would be
    // counted as text.
    for (int y = 1; y < c.h - 1; ++y) {
      for (int x = 1; x < c.w - 1; ++x) {
        if (near(pixelAt(image, x, y), fill, 0)) continue;
        (x < c.w / 2 ? left : right)++;
        // Applies to the 768 x 1024 case alone, where rows 1 to 255 must stay free of text.
        if (y < c.h / 4 && c.h >= 1000) ++outside;
      }
    }
    // The threshold grows with the area: more than 4 text pixels a side at 40 x 40, more than 1966
    // at 768 x 1024.
    EXPECT_GT(left, c.w * c.h / 400);
    EXPECT_GT(right, c.w * c.h / 400);
    EXPECT_EQ(outside, 0);  // one line, centred: nothing in the top quarter of a tall picture
  }
}

TEST_F(TextureCacheTest, PlaceholderSizesComeFromATable) {
  const std::string table = dir.file("sizes.txt");
  std::ofstream(table) << "# sizes\n"
                          "\n"
                          "768 1024 Main_bg.png\n"
                          "   120 80 Title Wide.png  \r\n"
                          "12x40 bad.png\n"
                          "0 10 zero.png\n"
                          "5000 10 huge.png\n"
                          "30 40\n"
                          "10 20 Main_bg.png\n"
                          "-3 4 negative.png\n";
  // Bad lines do not fail the load; they are skipped with a warning.
  EXPECT_TRUE(cache->loadPlaceholderSizes(table));
  struct Case {
    const char* name;
    Size size;
  };
  const Case cases[] = {{"Main_bg.png", Size(768, 1024)}, {"Title Wide.png", Size(120, 80)},
                        {"unlisted.png", Size(64, 64)},   {"bad.png", Size(64, 64)},
                        {"zero.png", Size(64, 64)},       {"huge.png", Size(64, 64)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(cache->addImage(c.name)->getContentSize(), c.size);
  }
  // One warning a bad line, with its number; then one a missing picture.
  std::vector<std::string> lines(warnings.begin(), warnings.begin() + 6);
  // Loading came before the first addImage, so its six warnings stand at the front of the list, in
  // line order.
  const char* expected[] = {":5:", ":6:", ":7:", ":8:", ":9: \"Main_bg.png\" is already listed on line 3", ":10:"};
  for (int i = 0; i < 6; ++i) EXPECT_NE(lines[i].find(expected[i]), std::string::npos) << lines[i];

  warnings.clear();
  EXPECT_FALSE(cache->loadPlaceholderSizes(dir.file("none.txt")));
}

TEST_F(TextureCacheTest, GameTableIsWellFormed) {
  EXPECT_TRUE(cache->loadPlaceholderSizes(HC_SOURCE_DIR "/assets/placeholder_sizes.txt"));
  // The streamed part is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(warnings.empty()) << warnings.front();
  EXPECT_EQ(cache->addImage("Main_bg.png")->getContentSize(), Size(768, 1024));
}

TEST_F(TextureCacheTest, UndecodableFileGivesPlaceholder) {
  std::ofstream(dir.file("broken.png")) << "not a png";
  Texture2D* t = cache->addImage("broken.png");
  EXPECT_TRUE(cache->isPlaceholder(t));
  EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(TextureCacheTest, PurgedFileIsReadAgain) {
  writePicture("face.png", {255, 0, 0, 255});
  EXPECT_TRUE(near(colourOf(cache->addImage("face.png")), {255, 0, 0, 255}));

  // Overwriting the file does not touch the cached texture; only the purge below makes the cache
  // read the disk again.
  writePicture("face.png", {0, 255, 0, 255});
  EXPECT_TRUE(near(colourOf(cache->addImage("face.png")), {255, 0, 0, 255}));  // still cached

  cache->removeAllTextures();
  EXPECT_EQ(cache->getTextureCount(), 0u);
  EXPECT_TRUE(near(colourOf(cache->addImage("face.png")), {0, 255, 0, 255}));
}

TEST_F(TextureCacheTest, RemovesByTextureKeyAndUse) {
  writePicture("a.png", {255, 0, 0, 255});
  writePicture("b.png", {0, 255, 0, 255});
  writePicture("c.png", {0, 0, 255, 255});
  cache->addImage("a.png");
  Texture2D* b = cache->addImage("b.png");
  cache->addImage("c.png");
  // This extra reference is what marks b as in use. The other two are held by the cache alone, so
  // the next call drops them.
  RefPtr<Texture2D> held(b);

  cache->removeUnusedTextures();
  EXPECT_EQ(cache->getTextureForKey("a.png"), nullptr);
  EXPECT_EQ(cache->getTextureForKey("b.png"), b);
  EXPECT_EQ(cache->getTextureForKey("c.png"), nullptr);

  cache->removeTexture(b);
  EXPECT_EQ(cache->getTextureForKey("b.png"), nullptr);
  EXPECT_EQ(held->getReferenceCount(), 1u);  // still alive for its holder

  cache->addImage("c.png");
  cache->removeTextureForKey("c.png");
  EXPECT_EQ(cache->getTextureCount(), 0u);
  // Null and an unknown key must be accepted without effect.
  cache->removeTexture(nullptr);
  cache->removeTextureForKey("never.png");
}

TEST_F(TextureCacheTest, AddsImagesUnderKeys) {
  const uint8_t red[4] = {255, 0, 0, 255}, blue[4] = {0, 0, 255, 255};
  auto first = adopt(new Image());
  auto second = adopt(new Image());
  ASSERT_TRUE(first->initWithRawData(red, 1, 1, true));
  ASSERT_TRUE(second->initWithRawData(blue, 1, 1, true));

  Texture2D* t = cache->addImage(first.get(), "snapshot");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->getPath(), "snapshot");
  // The key is taken, so the blue image is ignored; the red pixel below confirms it.
  EXPECT_EQ(cache->addImage(second.get(), "snapshot"), t);  // the cached one wins
  // Both addImage overloads share one set of keys, so the name finds the entry although no such
  // file exists.
  EXPECT_EQ(cache->addImage("snapshot"), t);
  EXPECT_TRUE(near(colourOf(t), {255, 0, 0, 255}));

  Texture2D* loose = cache->addImage(second.get(), "");
  ASSERT_NE(loose, nullptr);
  // Still just the snapshot: this texture was handed out without being stored.
  EXPECT_EQ(cache->getTextureCount(), 1u);
  EXPECT_EQ(loose->getReferenceCount(), 1u);  // owned by the release pool
  EXPECT_TRUE(near(colourOf(loose), {0, 0, 255, 255}));
  EXPECT_EQ(cache->addImage(nullptr, "other"), nullptr);
}

}  // namespace
}  // namespace engine
