/*
 * Checks how atlas text turns into pages and named regions, and how a page's texture is fetched
 * later through the shared TextureCache. Atlases come either from the fixture file or from text
 * passed with a directory, which becomes the prefix of the page paths. Regions refer to their page
 * by index, and parsing alone puts no texture into the cache. The cache is a singleton, so the
 * fixture class resets it after each test.
 */
#include "engine/skeleton_atlas.h"

#include <gtest/gtest.h>

#include "engine/texture.h"
#include "engine/texture_cache.h"
#include "skeleton_test_util.h"

namespace engine {
namespace {

using skeletontest::kFixtureDir;
using skeletontest::kHandAtlas;

class SkeletonAtlasTest : public ::testing::Test {
 protected:
  // Without destroying the cache, a texture loaded by one test would still be found by the next,
  // and the check that hand.png is not cached before first use would depend on test order.
  void TearDown() override {
    releasepool::drain();
    TextureCache::destroyInstance();
  }
};

TEST_F(SkeletonAtlasTest, ReadsPageAndRegionsOfTheFixture) {
  SkeletonAtlas* atlas = SkeletonAtlas::createFromFile(kHandAtlas);
  ASSERT_TRUE(atlas->isLoaded());
  ASSERT_EQ(atlas->getPages().size(), 1u);
  const AtlasPage& page = atlas->getPages()[0];
  EXPECT_EQ(page.name, "hand.png");
  EXPECT_EQ(page.path, kFixtureDir + "hand.png");  // beside the atlas file
  EXPECT_EQ(page.width, 32);
  EXPECT_EQ(page.height, 16);

  struct Expect {
    const char* name;
    int x, y, w, h;
    bool rotate;
    int origW, origH, offX, offY;
  };
  // The palm is trimmed: 8 of its original 10 texels are stored, with 1 cut off on the left
  // (offX), which leaves 10 - 8 - 1 = 1 cut off on the right.
  const Expect expected[] = {{"palm", 0, 0, 8, 16, false, 10, 16, 1, 0},
                             {"nail", 8, 0, 8, 8, false, 8, 8, 0, 0},
                             {"nail_painted", 16, 0, 8, 4, true, 8, 4, 0, 0}};
  ASSERT_EQ(atlas->getRegions().size(), 3u);
  for (const Expect& e : expected) {
    SCOPED_TRACE(e.name);
    const AtlasRegion* r = atlas->findRegion(e.name);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->page, 0);
    EXPECT_EQ(r->x, e.x);
    EXPECT_EQ(r->y, e.y);
    EXPECT_EQ(r->width, e.w);
    EXPECT_EQ(r->height, e.h);
    EXPECT_EQ(r->rotate, e.rotate);
    EXPECT_EQ(r->originalWidth, e.origW);
    EXPECT_EQ(r->originalHeight, e.origH);
    EXPECT_EQ(r->offsetX, e.offX);
    EXPECT_EQ(r->offsetY, e.offY);
  }
  EXPECT_EQ(atlas->findRegion("thumb"), nullptr);
}

TEST_F(SkeletonAtlasTest, SeveralPagesAndLooseText) {
  // The blank line ends the first page, so "two.png" is read as a page name, while "a" and "b"
  // become regions of the page above them.
  SkeletonAtlas* atlas = SkeletonAtlas::createFromText(
      "\n\n"
      "one.png\r\n"
      "size: 64,32\n"
      "filter: Linear,Linear\n"
      "a\n"
      "  xy: 1, 2\n"
      "  size: 3, 4\n"
      "  index: -1\n"
      "\n"
      "two.png\n"
      "b\n"
      "  rotate: 90\n"
      "  xy: 5,6\n"
      "  size: 7,8\n",
      "pics");
  ASSERT_TRUE(atlas->isLoaded());
  ASSERT_EQ(atlas->getPages().size(), 2u);
  EXPECT_EQ(atlas->getPages()[0].path, "pics/one.png");
  EXPECT_EQ(atlas->getPages()[1].name, "two.png");
  EXPECT_EQ(atlas->getPages()[1].width, 0);  // unknown until its texture loads
  const AtlasRegion* a = atlas->findRegion("a");
  const AtlasRegion* b = atlas->findRegion("b");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->page, 0);
  EXPECT_EQ(a->height, 4);
  EXPECT_EQ(b->page, 1);
  EXPECT_TRUE(b->rotate);
  EXPECT_EQ(b->x, 5);
  // Region b has no original size of its own, so it takes its packed size, 7 x 8.
  EXPECT_EQ(b->originalHeight, 8);
  EXPECT_EQ(atlas->getPageSize(0), Size(64, 32));
  // With two pages, index 2 is one past the end. Bad indices give null or a zero size.
  EXPECT_EQ(atlas->getPageTexture(2), nullptr);
  EXPECT_EQ(atlas->getPageSize(-1), Size::ZERO);
}

TEST_F(SkeletonAtlasTest, MissingOrEmptyAtlasIsNotLoaded) {
  EXPECT_FALSE(SkeletonAtlas::createFromFile(kFixtureDir + "none.atlas")->isLoaded());
  EXPECT_FALSE(SkeletonAtlas::createFromText("", "")->isLoaded());
  // A property line with no page name before it does not make a page.
  EXPECT_FALSE(SkeletonAtlas::createFromText("size: 2, 2\n", "")->isLoaded());
}

TEST_F(SkeletonAtlasTest, PageTextureLoadsOnFirstUseThroughTheCache) {
  SkeletonAtlas* atlas = SkeletonAtlas::createFromFile(kHandAtlas);
  const std::string path = atlas->getPages()[0].path;
  EXPECT_EQ(TextureCache::getInstance()->getTextureForKey(path), nullptr);
  EXPECT_EQ(atlas->getPages()[0].texture.get(), nullptr);

  Texture2D* texture = atlas->getPageTexture(0);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(TextureCache::getInstance()->getTextureForKey(path), texture);
  EXPECT_FALSE(TextureCache::getInstance()->isPlaceholder(texture));
  EXPECT_EQ(texture->getPixelsWide(), 32);
  EXPECT_EQ(texture->getPixelsHigh(), 16);
  EXPECT_EQ(atlas->getPageTexture(0), texture);
}

TEST_F(SkeletonAtlasTest, PageWithoutSizeTakesItsTextureSize) {
  // With no size line in the text, the 32 x 16 must come from hand.png itself.
  SkeletonAtlas* atlas = SkeletonAtlas::createFromText("hand.png\nr\n  xy: 0, 0\n", kFixtureDir);
  EXPECT_EQ(atlas->getPageSize(0), Size(32, 16));
}

}  // namespace
}  // namespace engine
