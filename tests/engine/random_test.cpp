/*
 * Checks the engine's random numbers: repeatable sequences from a seed, scripted draws, and the
 * mapping of raw 32-bit draws to integers and floats. The generator and its script are shared by
 * the whole process, so the order of seeding, scripting and drawing decides every result. Scripted
 * values feed the exact checks, and seeded runs feed the statistical ones.
 */
#include "engine/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace engine {
namespace {

std::vector<uint32_t> draws(int n) {
  std::vector<uint32_t> out;
  for (int i = 0; i < n; ++i) out.push_back(random::next32());
  return out;
}

class RandomTest : public ::testing::Test {
 protected:
  // Seeding before and after each test keeps one test's position in the sequence, or an unused
  // script, from reaching the next.
  void SetUp() override { random::seed(1); }
  void TearDown() override { random::seed(1); }
};

TEST_F(RandomTest, SameSeedSameSequence) {
  random::seed(7);
  std::vector<uint32_t> a = draws(100);
  random::seed(7);
  EXPECT_EQ(draws(100), a);
  random::seed(8);
  std::vector<uint32_t> b = draws(100);
  EXPECT_NE(a, b);
  // Nearby seeds do not give shifted copies of one another.
  EXPECT_EQ(std::find_first_of(a.begin(), a.end(), b.begin(), b.end()), a.end());
}

TEST_F(RandomTest, DrawsCoverAllBits) {
  // A bit stuck at 0 would be missing from the OR of the draws, and a bit stuck at 1 would survive
  // their AND.
  uint32_t any = 0, all = 0xFFFFFFFFu;
  for (uint32_t v : draws(1000)) {
    any |= v;
    all &= v;
  }
  EXPECT_EQ(any, 0xFFFFFFFFu);
  EXPECT_EQ(all, 0u);
}

TEST_F(RandomTest, ScriptedValuesComeFirstThenTheGeneratorGoesOn) {
  random::seed(5);
  std::vector<uint32_t> plain = draws(3);
  random::seed(5);
  random::script({10, 20, 30});
  // The three scripted values do not advance the generator, so the fourth draw is the first one
  // the seed would have given anyway.
  EXPECT_EQ(draws(6), (std::vector<uint32_t>{10, 20, 30, plain[0], plain[1], plain[2]}));

  random::script({1, 2});
  random::script({3});
  EXPECT_EQ(random::next32(), 3u) << "a new script replaces the old one";
  random::script({4});
  random::seed(5);
  EXPECT_EQ(random::next32(), plain[0]) << "seeding drops the script";
}

TEST_F(RandomTest, UniformIntStaysInRangeAndReachesBothEnds) {
  // The cases include a single value, bounds in the wrong order (5, 2), and ranges touching the
  // limits of int, where careless arithmetic on the bounds would overflow.
  struct Case {
    int min, max;
  } cases[] = {{0, 0}, {0, 1}, {-3, 3}, {1, 6}, {5, 2}, {-10, -5},
               {std::numeric_limits<int>::max() - 1, std::numeric_limits<int>::max()},
               {std::numeric_limits<int>::min(), std::numeric_limits<int>::min() + 2}};
  for (const Case& c : cases) {
    int lo = std::min(c.min, c.max), hi = std::max(c.min, c.max);
    bool sawLo = false, sawHi = false;
    // The widest range holds seven values, so missing an end in 500 draws has a chance of about
    // (6/7)^500, practically nil.
    for (int i = 0; i < 500; ++i) {
      int v = random::uniformInt(c.min, c.max);
      ASSERT_GE(v, lo);
      ASSERT_LE(v, hi);
      sawLo |= v == lo;
      sawHi |= v == hi;
    }
    EXPECT_TRUE(sawLo && sawHi) << c.min << ".." << c.max;
  }
}

TEST_F(RandomTest, UniformIntMapsDrawsWithoutBias) {
  // The expected value is min plus the draw modulo the size of the range: 7 in 0..5 gives 7 % 6 =
  // 1, and 599 in 1..600 gives 600. The full int range has 2^32 values, a size that does not fit
  // in 32 bits, yet its lowest and highest draws must reach both ends.
  struct Case {
    std::vector<uint32_t> script;
    int min, max, expected;
  } cases[] = {
      {{3}, 0, 5, 3},
      {{7}, 0, 5, 1},
      {{0}, 1, 600, 1},
      {{599}, 1, 600, 600},
      {{0}, -10, -5, -10},
      // 2^32 is not a multiple of 3: the top value would favour 0 and is drawn again.
      {{0xFFFFFFFFu, 4}, 0, 2, 1},
      {{0xFFFFFFFEu}, 0, 2, 2},
      // 2^32 % 600 = 496: the top 496 values are drawn again.
      {{0xFFFFFFFFu - 495, 5}, 0, 599, 5},
      {{0xFFFFFFFFu - 496}, 0, 599, static_cast<int>((0xFFFFFFFFu - 496) % 600)},
      {{0}, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
       std::numeric_limits<int>::min()},
      {{0xFFFFFFFFu}, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
       std::numeric_limits<int>::max()},
  };
  for (const Case& c : cases) {
    random::script(c.script);
    EXPECT_EQ(random::uniformInt(c.min, c.max), c.expected) << c.min << ".." << c.max;
    random::script({});
  }

  // Counts of a small range stay near even.
  random::seed(3);
  int counts[6] = {};
  constexpr int kDraws = 60000;
  for (int i = 0; i < kDraws; ++i) ++counts[random::uniformInt(0, 5)];
  // Each value is expected 10000 times, give or take 500. The spread by chance is about 91, and
  // the fixed seed makes the counts repeatable.
  for (int n : counts) EXPECT_NEAR(n, kDraws / 6, kDraws / 6 / 20);
}

TEST_F(RandomTest, Uniform01IsHalfOpen) {
  // Converting 0xFFFFFFFF straight to float rounds up to 2^32, and dividing would then give 1.0.
  // The expected top is 1 - 2^-24, the largest float below 1.
  random::script({0, 0xFFFFFFFFu, 0x80000000u});
  EXPECT_EQ(random::uniform01(), 0.0f);
  float top = random::uniform01();
  EXPECT_LT(top, 1.0f);
  EXPECT_EQ(top, 1.0f - 1.0f / 16777216.0f);
  EXPECT_EQ(random::uniform01(), 0.5f);
  double sum = 0;
  for (int i = 0; i < 10000; ++i) {
    float v = random::uniform01();
    ASSERT_GE(v, 0.0f);
    ASSERT_LT(v, 1.0f);
    sum += v;
  }
  // The mean of 10000 uniform draws strays by about 0.003, so 0.02 is a wide margin.
  EXPECT_NEAR(sum / 10000, 0.5, 0.02);
}

}  // namespace
}  // namespace engine
