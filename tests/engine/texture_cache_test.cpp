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

namespace engine {
namespace {

using gltest::near;
using gltest::pixelAt;

class TextureCacheTest : public gltest::GlTest {
 protected:
  void SetUp() override {
    dir = std::filesystem::path(::testing::TempDir()) /
          ("texture_cache_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    FileUtils::getInstance()->setSearchPaths({dir.string() + "/"});
    setLogSink([this](LogLevel level, std::string_view, std::string_view message) {
      if (level == LogLevel::kWarning) warnings.emplace_back(message);
    });
    cache = TextureCache::getInstance();
  }
  void TearDown() override {
    TextureCache::destroyInstance();
    FileUtils::destroyInstance();
    setLogSink(nullptr);
    std::filesystem::remove_all(dir);
    gltest::GlTest::TearDown();
  }
  // A w x h picture of one opaque colour in the search folder.
  void writePicture(const std::string& name, Color4B c, int w = 2, int h = 2) {
    std::vector<uint8_t> px;
    for (int i = 0; i < w * h; ++i) px.insert(px.end(), {c.r, c.g, c.b, c.a});
    Image image;
    ASSERT_TRUE(image.initWithRawData(px.data(), w, h, true));
    ASSERT_TRUE(image.saveToFile((dir / name).string()));
  }
  Color4B colourOf(Texture2D* texture) {
    return pixelAt(gltest::drawTexture(renderer, texture, 4, 4), 2, 2);
  }

  std::filesystem::path dir;
  std::vector<std::string> warnings;
  TextureCache* cache = nullptr;
  Renderer renderer;
};

TEST_F(TextureCacheTest, LoadsOnceByName) {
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
  std::string absolute = (dir / "a.png").string();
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
  EXPECT_EQ(warnings.size(), 3u);
  EXPECT_NE(warnings[0].find("missing.png"), std::string::npos);

  // Asked again after a purge: a new placeholder, no new warning.
  cache->removeAllTextures();
  cache->clearPlaceholderSizes();
  Texture2D* again = cache->addImage("sized.png");
  EXPECT_EQ(again->getContentSize(), Size(64, 64));
  EXPECT_EQ(warnings.size(), 3u);
}

TEST_F(TextureCacheTest, PlaceholderIsFlatOpaqueColourOfItsName) {
  Texture2D* a = cache->addImage("one.png");
  Texture2D* b = cache->addImage("two.png");
  Image* image = gltest::drawTexture(renderer, a, 8, 8);
  Color4B c = pixelAt(image, 0, 0);
  EXPECT_EQ(c.a, 255);
  EXPECT_TRUE(near(pixelAt(image, 7, 7), c, 0));
  EXPECT_TRUE(near(pixelAt(image, 3, 5), c, 0));
  EXPECT_FALSE(near(colourOf(b), c, 0));

  // The same name gives the same colour in a fresh cache.
  TextureCache::destroyInstance();
  EXPECT_TRUE(near(colourOf(TextureCache::getInstance()->addImage("one.png")), c, 0));
}

TEST_F(TextureCacheTest, UndecodableFileGivesPlaceholder) {
  std::ofstream((dir / "broken.png").string()) << "not a png";
  Texture2D* t = cache->addImage("broken.png");
  EXPECT_TRUE(cache->isPlaceholder(t));
  EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(TextureCacheTest, PurgedFileIsReadAgain) {
  writePicture("face.png", {255, 0, 0, 255});
  EXPECT_TRUE(near(colourOf(cache->addImage("face.png")), {255, 0, 0, 255}));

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
  EXPECT_EQ(cache->addImage(second.get(), "snapshot"), t);  // the cached one wins
  EXPECT_EQ(cache->addImage("snapshot"), t);
  EXPECT_TRUE(near(colourOf(t), {255, 0, 0, 255}));

  Texture2D* loose = cache->addImage(second.get(), "");
  ASSERT_NE(loose, nullptr);
  EXPECT_EQ(cache->getTextureCount(), 1u);
  EXPECT_EQ(loose->getReferenceCount(), 1u);  // owned by the release pool
  EXPECT_TRUE(near(colourOf(loose), {0, 0, 255, 255}));
  EXPECT_EQ(cache->addImage(nullptr, "other"), nullptr);
}

}  // namespace
}  // namespace engine
