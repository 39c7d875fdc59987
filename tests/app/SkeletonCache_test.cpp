/*
 * Checks how createSkeletonWithCache() shares skeleton data between nodes of one atlas, with its
 * bookkeeping in the settings store. A first load puts the data in a table slot, flags the atlas,
 * notes the slot and advances two counters: "SpineIndex" for slots and "SpineResetData" for
 * numbered name keys. Later loads follow flag and slot back to the table. Stored numbers can be
 * anything, so several tests plant bad ones and expect a node that owns its data and bookkeeping
 * left as it was.
 */
#include "app/SkeletonCache.h"

#include <climits>
#include <string>

#include "app_fixture.h"
#include "engine/skeleton_animation.h"
#include "engine/skeleton_data.h"

namespace {

using appsupport::AppTest;

constexpr const char* kJson = "Hand_L.json";
constexpr const char* kAtlas = "Hand_L.atlas";

class SkeletonCacheTest : public AppTest {
 protected:
  // After the launch the counters stand at 1 and 1000, the values the tests count from.
  void SetUp() override { launch(); }
  engine::SkeletonAnimation* load() { return createSkeletonWithCache(kJson, kAtlas, 1.0f); }
};

TEST_F(SkeletonCacheTest, FirstNodeRegistersTheAtlasInSlotOne) {
  engine::SkeletonAnimation* node = load();
  // The table holds the data, not the node, so it can outlive the node that loaded it.
  EXPECT_FALSE(node->isOwningData());
  EXPECT_EQ(cachedSkeletonData(1), node->getSkeletonData());
  EXPECT_TRUE(store()->getBoolForKey("SpineDataFlag_Hand_L.atlas"));
  EXPECT_EQ(store()->getIntegerForKey("SpineDataIndexNumber_Hand_L.atlas"), 1);
  EXPECT_EQ(store()->getIntegerForKey("SpineIndex"), 2);
  // The name's key is the old counter value as text: stored under "1000", after which the counter
  // reads 1001.
  EXPECT_EQ(store()->getStringForKey("1000"), "Hand_L.atlas");
  EXPECT_EQ(store()->getIntegerForKey("SpineResetData"), 1001);
  EXPECT_TRUE(logged("1 Created From File index"));
}

TEST_F(SkeletonCacheTest, LaterNodesShareTheCachedDataWhileAndAfterTheFirstLives) {
  engine::RefPtr<engine::SkeletonAnimation> first(load());
  engine::SkeletonData* data = first->getSkeletonData();
  engine::RefPtr<engine::SkeletonAnimation> second(load());
  EXPECT_EQ(second->getSkeletonData(), data);
  EXPECT_TRUE(logged("Hand_L.atlas Created From Cache Animations "));
  // Both holders let go and a frame passes for pending releases; the third load must still find
  // the same data.
  first.reset();
  second.reset();
  world.frames(1);
  engine::SkeletonAnimation* third = load();
  EXPECT_EQ(third->getSkeletonData(), data);
  EXPECT_FALSE(third->isOwningData());
  // Only the first node registered anything.
  EXPECT_EQ(store()->getIntegerForKey("SpineIndex"), 2);
  EXPECT_EQ(store()->getIntegerForKey("SpineResetData"), 1001);
}

TEST_F(SkeletonCacheTest, WorksTheSameOnRealSkeletonData) {
  installHand();
  engine::SkeletonAnimation* first = load();
  // With empty data this test would only repeat the cases above.
  ASSERT_FALSE(first->getSkeletonData()->isEmpty());
  EXPECT_EQ(load()->getSkeletonData(), first->getSkeletonData());
}

// The flag promises slot 7 but nothing is there, as with settings that outlive the table's
// contents. The load falls back to its own data, and neither fills the slot nor moves the
// counters.
TEST_F(SkeletonCacheTest, AFlagWithAnEmptySlotGivesDataOfTheNodesOwn) {
  store()->setBoolForKey("SpineDataFlag_Other.atlas", true);
  store()->setIntegerForKey("SpineDataIndexNumber_Other.atlas", 7);
  engine::SkeletonAnimation* node = createSkeletonWithCache("Other.json", "Other.atlas", 1.0f);
  EXPECT_TRUE(node->isOwningData());
  EXPECT_EQ(cachedSkeletonData(7), nullptr);
  EXPECT_EQ(store()->getIntegerForKey("SpineIndex"), 1);
  EXPECT_EQ(store()->getIntegerForKey("SpineResetData"), 1000);
}

TEST_F(SkeletonCacheTest, AtlasesTakeTheNextSlotsInTurn) {
  load();
  engine::SkeletonAnimation* other = createSkeletonWithCache("Other.json", "Other.atlas", 1.0f);
  EXPECT_EQ(cachedSkeletonData(2), other->getSkeletonData());
  EXPECT_EQ(store()->getStringForKey("1001"), "Other.atlas");
  EXPECT_EQ(store()->getIntegerForKey("SpineIndex"), 3);
}

TEST_F(SkeletonCacheTest, TheLastSlotIsUsable) {
  store()->setIntegerForKey("SpineIndex", kSkeletonCacheSlots - 1);
  engine::SkeletonAnimation* node = load();
  EXPECT_EQ(cachedSkeletonData(kSkeletonCacheSlots - 1), node->getSkeletonData());
  // One past the last valid index, which is how a full table shows in the settings.
  EXPECT_EQ(store()->getIntegerForKey("SpineIndex"), kSkeletonCacheSlots);
  // The table is full now: the next atlas is not registered.
  engine::SkeletonAnimation* other = createSkeletonWithCache("Other.json", "Other.atlas", 1.0f);
  EXPECT_TRUE(other->isOwningData());
  EXPECT_FALSE(store()->getBoolForKey("SpineDataFlag_Other.atlas"));
}

// "SpineResetData" edited while the game runs: the name goes under the number it holds, and
// the counter stops at the int limit instead of wrapping.
TEST_F(SkeletonCacheTest, TheNameCounterStopsAtTheIntLimit) {
  struct Case {
    int stored;
    int next;
  };
  // INT_MAX - 1 can still count up once; INT_MAX has to stay, because adding one would overflow a
  // signed int.
  const Case cases[] = {{INT_MAX - 1, INT_MAX}, {INT_MAX, INT_MAX}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // Clears the flag and goes back to slot 1 so that each pass registers anew; a cache hit would
    // leave the name counter untouched.
    store()->setBoolForKey("SpineDataFlag_Hand_L.atlas", false);
    store()->setIntegerForKey("SpineIndex", 1);
    store()->setIntegerForKey("SpineResetData", c.stored);
    engine::SkeletonAnimation* node = load();
    EXPECT_FALSE(node->isOwningData());
    EXPECT_EQ(store()->getStringForKey(std::to_string(c.stored)), "Hand_L.atlas");
    EXPECT_EQ(store()->getIntegerForKey("SpineResetData"), c.next);
  }
}

class StoredIndexOutOfTable : public SkeletonCacheTest, public testing::WithParamInterface<int> {};

// The flag is set, so only a range check on the index can turn this into a miss. The bad index is
// left in the store, not corrected.
TEST_P(StoredIndexOutOfTable, AtlasIndexIsACacheMiss) {
  store()->setBoolForKey("SpineDataFlag_Hand_L.atlas", true);
  store()->setIntegerForKey("SpineDataIndexNumber_Hand_L.atlas", GetParam());
  engine::SkeletonAnimation* node = load();
  EXPECT_TRUE(node->isOwningData());
  EXPECT_EQ(store()->getIntegerForKey("SpineIndex"), 1);
  EXPECT_EQ(store()->getIntegerForKey("SpineDataIndexNumber_Hand_L.atlas"), GetParam());
}

// The same values as the next free slot: registration is all or nothing, so flag, name key and
// both counters stay unwritten.
TEST_P(StoredIndexOutOfTable, NextSlotRegistersNothing) {
  store()->setIntegerForKey("SpineIndex", GetParam());
  engine::SkeletonAnimation* node = load();
  EXPECT_TRUE(node->isOwningData());
  EXPECT_FALSE(store()->getBoolForKey("SpineDataFlag_Hand_L.atlas"));
  EXPECT_EQ(store()->getIntegerForKey("SpineIndex"), GetParam());
  EXPECT_EQ(store()->getIntegerForKey("SpineResetData"), 1000);
  EXPECT_EQ(store()->getStringForKey("1000"), "");
  // The lookup checks its range too and gives null for any of these values.
  EXPECT_EQ(cachedSkeletonData(GetParam()), nullptr);
}

// The nearest values outside the table on both sides, a far one, and the limits of int.
INSTANTIATE_TEST_SUITE_P(Indexes, StoredIndexOutOfTable,
                         testing::Values(-1, kSkeletonCacheSlots, 100000, INT_MAX, INT_MIN));

}  // namespace
