// The coverage points of the ten stickers.
#include <gtest/gtest.h>

#include <cmath>

#include "ornaments_fixture.h"

using namespace engine;

namespace {

// Checks the tables of coverage points that StickerView::pointsOf hands out, then the markers a
// sticker layer builds from them. Each row of kBounds gives a sticker's number, its point count,
// the inclusive box its points lie in and its first point. The marker tests set setStickerNo
// before creating the layer, which takes its points from that number.
struct Bounds {
  int n, count;
  float x0, x1, y0, y1;
  Vec2 first;
};
constexpr Bounds kBounds[] = {
    {1, 23, 271, 490, 419, 654, {297, 581}}, {2, 26, 300, 527, 399, 630, {358, 414}},
    {3, 30, 283, 496, 411, 626, {317, 428}}, {4, 36, 275, 521, 408, 634, {319, 408}},
    {5, 32, 296, 566, 413, 611, {296, 413}}, {6, 18, 310, 485, 421, 612, {485, 457}},
    {7, 20, 299, 489, 369, 636, {299, 369}}, {8, 32, 334, 445, 400, 654, {339, 479}},
    {9, 31, 273, 505, 387, 649, {273, 599}}, {10, 18, 286, 491, 426, 622, {286, 549}}};

// Compares each pair once; with fewer than two points the result stays infinite.
float closestPair(const Vec2* p, int count) {
  float best = INFINITY;
  for (int i = 0; i < count; ++i)
    for (int j = i + 1; j < count; ++j) best = std::min(best, p[i].distance(p[j]));
  return best;
}

TEST(StickerPoints, EachStickerHasItsCountFirstPointBoundsAndMean) {
  int count6 = 0;
  // The count is written out as 18 because the arguments may be evaluated in either order, so
  // count6 could be read before pointsOf sets it.
  const float spacing6 = closestPair(StickerView::pointsOf(6, &count6), 18);
  for (const Bounds& b : kBounds) {
    SCOPED_TRACE(b.n);
    int count = 0;
    const Vec2* points = StickerView::pointsOf(b.n, &count);
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(count, b.count);
    EXPECT_EQ(points[0], b.first);
    Vec2 sum;
    for (int i = 0; i < count; ++i) {
      EXPECT_GE(points[i].x, b.x0);
      EXPECT_LE(points[i].x, b.x1);
      EXPECT_GE(points[i].y, b.y0);
      EXPECT_LE(points[i].y, b.y1);
      EXPECT_EQ(points[i].x, std::round(points[i].x));
      EXPECT_EQ(points[i].y, std::round(points[i].y));
      sum = sum + points[i];
    }
    const Vec2 mean(sum.x / count, sum.y / count);
    // Sticker 8 sits higher than the others: its mean is about 51 units from (400, 520), outside
    // the 30 allowed below.
    if (b.n == 8) {
      EXPECT_LT(mean.distance(Vec2(395, 571)), 1.0f);
    } else {
      EXPECT_LE(mean.distance(Vec2(400, 520)), 30.0f);
    }
    EXPECT_GE(closestPair(points, count), spacing6);
  }
  int count = 0;
  // The same point 24 starts out covered in the marker test below.
  EXPECT_EQ(StickerView::pointsOf(3, &count)[24], Vec2(421, 522));
  EXPECT_NEAR(spacing6, 17, 0.05);
  EXPECT_EQ(StickerView::pointsOf(0, &count), nullptr);
  // The call for sticker 3 left 30 here, so the 0 shows that a number out of range resets the
  // count.
  EXPECT_EQ(count, 0);
  EXPECT_EQ(StickerView::pointsOf(11, &count), nullptr);
}

class StickerMarkersTest : public ornamentssupport::OrnamentsTest {};

TEST_F(StickerMarkersTest, MarkersStandOnTheStickersPointsAndTheRestAreParked) {
  openReady();
  // 0 and 12 have no points, so their layers must park all markers.
  for (int n : {3, 6, 0, 12}) {
    SCOPED_TRACE(n);
    setStickerNo = n;
    StickerView* layer = StickerView::create();
    ASSERT_NE(layer, nullptr);
    int count = 0;
    const Vec2* points = StickerView::pointsOf(n, &count);
    for (int i = 0; i < StickerView::kMarkers; ++i) {
      const Vec2 at = layer->coverageMarkers[i]->getPosition();
      if (i < count) {
        EXPECT_EQ(at, points[i]);
      } else {
        EXPECT_EQ(at, OffscreenPosition);
      }
      EXPECT_EQ(layer->coveredFlags[i], n == 3 && i == 24);
    }
    // Keeps the lookup to the numbers that have points.
    if (n >= 1 && n <= 10) {
      EXPECT_EQ(layer->pointCount[n], count);
    }
  }
}

}  // namespace
