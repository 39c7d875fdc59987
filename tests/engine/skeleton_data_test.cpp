/*
 * Checks that skeleton JSON and an atlas combine into bones, slots, attachments and animations,
 * and that input which can't be used gives an empty object, not null, with a single warning.
 * Bones, slots and animations are kept in file order and refer to one another by index, while
 * attachments are looked up by slot index and name and point at their atlas region. LogRecorder is
 * created before the loading call in the tests that count warnings, because it sees just what is
 * logged while it lives.
 */
#include "engine/skeleton_data.h"

#include <gtest/gtest.h>

#include "skeleton_test_util.h"

namespace engine {
namespace {

using skeletontest::kFixtureDir;
using skeletontest::kHandAtlas;
using skeletontest::kHandJson;
using skeletontest::LogRecorder;

class SkeletonDataTest : public ::testing::Test {
 protected:
  void TearDown() override { releasepool::drain(); }
};

TEST_F(SkeletonDataTest, LoadsBonesSlotsAttachmentsAndAnimations) {
  LogRecorder log;
  SkeletonData* data = SkeletonData::createFromFiles(kHandJson, kHandAtlas);
  ASSERT_FALSE(data->isEmpty());
  EXPECT_TRUE(log.warnings.empty());

  const auto& bones = data->getBones();
  ASSERT_EQ(bones.size(), 3u);
  EXPECT_EQ(bones[0].name, "root");
  EXPECT_EQ(bones[0].parent, -1);
  EXPECT_EQ(bones[1].parent, 0);
  EXPECT_FLOAT_EQ(bones[1].y, 10);
  EXPECT_FLOAT_EQ(bones[1].length, 40);
  EXPECT_EQ(bones[2].parent, 1);
  EXPECT_FLOAT_EQ(bones[2].y, 40);
  EXPECT_FLOAT_EQ(bones[2].rotation, 90);
  EXPECT_FLOAT_EQ(bones[2].scaleX, 1);
  EXPECT_EQ(data->findBoneIndex("finger"), 2);
  // The lookup returns the address of the stored element, not a copy, so the pointer is good only
  // as long as the bone list is left in place.
  EXPECT_EQ(data->findBone("palm"), &bones[1]);
  EXPECT_EQ(data->findBone("thumb"), nullptr);

  const auto& slots = data->getSlots();
  ASSERT_EQ(slots.size(), 2u);
  EXPECT_EQ(slots[0].name, "palm");
  EXPECT_EQ(slots[0].color, Color4F(1, 1, 1, 1));
  EXPECT_EQ(slots[1].bone, 2);
  EXPECT_EQ(slots[1].attachmentName, "nail");
  // The tint ff8080 has 0x80 = 128 for green, and its six digits carry no alpha, which therefore
  // becomes 1.
  EXPECT_FLOAT_EQ(slots[1].color.g, 128 / 255.0f);
  EXPECT_FLOAT_EQ(slots[1].color.a, 1);
  EXPECT_EQ(data->findSlotIndex("nail"), 1);
  EXPECT_EQ(data->findSlot("wrist"), nullptr);

  const RegionAttachment* nail = data->findAttachment(1, "nail");
  ASSERT_NE(nail, nullptr);
  EXPECT_FLOAT_EQ(nail->x, 5);
  EXPECT_FLOAT_EQ(nail->width, 10);
  ASSERT_NE(nail->region, nullptr);
  EXPECT_EQ(nail->region->name, "nail");
  const RegionAttachment* painted = data->findAttachment(1, "nail_painted");
  ASSERT_NE(painted, nullptr);
  EXPECT_TRUE(painted->region->rotate);
  EXPECT_EQ(data->findAttachment(0, "nail"), nullptr);  // belongs to the other slot

  const auto& anims = data->getAnimations();
  ASSERT_EQ(anims.size(), 2u);
  EXPECT_EQ(anims[0].name, "Idle");
  EXPECT_FLOAT_EQ(anims[0].duration, 1.0f);
  EXPECT_EQ(anims[1].name, "Tap");
  EXPECT_FLOAT_EQ(anims[1].duration, 0.5f);
  EXPECT_EQ(data->findAnimation("Tap"), &anims[1]);
  EXPECT_EQ(data->findAnimation("tap"), nullptr);  // names are exact
  ASSERT_NE(data->getAtlas(), nullptr);
}

TEST_F(SkeletonDataTest, ScaleMultipliesLengthsAndPositionsButNotAnglesOrScales) {
  SkeletonData* data = SkeletonData::createFromFiles(kHandJson, kHandAtlas, 2.0f);
  ASSERT_FALSE(data->isEmpty());
  EXPECT_FLOAT_EQ(data->getScale(), 2);
  EXPECT_FLOAT_EQ(data->getBones()[1].y, 20);
  EXPECT_FLOAT_EQ(data->getBones()[1].length, 80);
  EXPECT_FLOAT_EQ(data->getBones()[2].rotation, 90);
  // The palm attachment is 32 high in the file, so a scale of 2 gives 64.
  EXPECT_FLOAT_EQ(data->findAttachment(0, "palm")->height, 64);
  const AnimationData* tap = data->findAnimation("Tap");
  const Timeline* translate = nullptr;
  const Timeline* scale = nullptr;
  // Timelines are picked by kind, so the test does not depend on the order in which they are
  // stored.
  for (const Timeline& t : tap->timelines) {
    if (t.kind == TimelineKind::kTranslate) translate = &t;
    if (t.kind == TimelineKind::kScale) scale = &t;
  }
  ASSERT_TRUE(translate && scale);
  // The last translate key is (10, 20) in the file and becomes (20, 40), while the scale key keeps
  // its factor of 2, since it is a ratio and not a length.
  EXPECT_FLOAT_EQ(translate->keys.back().values[0], 20);
  EXPECT_FLOAT_EQ(translate->keys.back().values[1], 40);
  EXPECT_FLOAT_EQ(scale->keys.back().values[0], 2);
  EXPECT_FLOAT_EQ(tap->duration, 0.5f);  // time is not scaled
}

TEST_F(SkeletonDataTest, MissingFileGivesEmptyDataAndOneWarning) {
  struct Case {
    std::string json, atlas;
  };
  // The third case lacks both files and still expects one warning, so a failed load must not
  // report the second file as well.
  const Case cases[] = {{kFixtureDir + "none.json", kHandAtlas},
                        {kHandJson, kFixtureDir + "none.atlas"},
                        {"none.json", "none.atlas"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json + " + " + c.atlas);
    LogRecorder log;
    SkeletonData* data = SkeletonData::createFromFiles(c.json, c.atlas);
    ASSERT_NE(data, nullptr);
    // Callers get an object they can query: the lists are empty and lookups return null. They have
    // to test isEmpty, not the pointer, to notice a failed load.
    EXPECT_TRUE(data->isEmpty());
    EXPECT_TRUE(data->getBones().empty());
    EXPECT_TRUE(data->getSlots().empty());
    EXPECT_TRUE(data->getAnimations().empty());
    EXPECT_EQ(data->findAnimation("Idle"), nullptr);
    EXPECT_EQ(log.warnings.size(), 1u);
  }
}

TEST_F(SkeletonDataTest, MalformedJsonGivesEmptyDataAndOneWarning) {
  // Each text breaks one rule. Among them: a parent must be listed before its child (here "a"
  // names "b", which comes later), slots and skins must name known bones and slots, and a rotate
  // timeline must be an array of objects. A timeline for an unknown bone fails even when it has no
  // keys.
  const char* cases[] = {
      "not json at all",
      "[1, 2]",
      R"({"bones": {"name": "root"}})",
      R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})",
      R"({"bones": [{"name": "a", "x": "far"}]})",
      R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "b"}]})",
      R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": "red"}]})",
      R"({"bones": [{"name": "a"}], "skins": {"default": {"ghost": {}}}})",
      R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"b": {"rotate": []}}}}})",
      R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"rotate": {}}}}}})",
      R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"rotate": [7]}}}}})",
  };
  for (const char* json : cases) {
    SCOPED_TRACE(json);
    LogRecorder log;
    SkeletonData* data = SkeletonData::createFromJson(json, nullptr);
    EXPECT_TRUE(data->isEmpty());
    // In several cases the bone list is valid and the error comes later, so what was already read
    // must be dropped too. A half-filled skeleton is never returned.
    EXPECT_TRUE(data->getSlots().empty());
    EXPECT_TRUE(data->getAnimations().empty());
    EXPECT_EQ(log.warnings.size(), 1u);
  }
}

TEST_F(SkeletonDataTest, KeepsFileOrderDefaultsAndUnsortedKeys) {
  SkeletonAtlas* atlas = SkeletonAtlas::createFromText("p.png\nr\n  xy: 0, 0\n  size: 2, 2\n", "");
  LogRecorder log;
  // The skin is called "other" and its attachments are still loaded. "r" gives no path and falls
  // back to its own name, "gone" points at a region the atlas lacks, and "m" is of a type that is
  // skipped.
  SkeletonData* data = SkeletonData::createFromJson(R"({
    "bones": [{"name": "b"}],
    "slots": [{"name": "s", "bone": "b", "color": "80ff00", "attachment": "r"}],
    "skins": {"other": {"s": {"r": {}, "gone": {"path": "missing"}, "m": {"type": "mesh"}}}},
    "animations": {
      "Zed": {"bones": {"b": {"rotate": [{"time": 2, "angle": 20}, {"angle": 10}]}}},
      "Alpha": {"slots": {"s": {"attachment": [{"time": 0.5, "name": null}]}}},
      "Still": {}
    }})", atlas);
  ASSERT_FALSE(data->isEmpty());
  // Only the attachment whose region is missing warns; other attachment types are skipped.
  EXPECT_EQ(log.warnings.size(), 1u);
  const SlotData& slot = data->getSlots()[0];
  EXPECT_FLOAT_EQ(slot.color.r, 128 / 255.0f);
  EXPECT_FLOAT_EQ(slot.color.a, 1);  // six digits: opaque
  // Two of the three entries remain. "gone" is kept with a null region, so code that uses an
  // attachment has to check its region first.
  ASSERT_EQ(slot.attachments.size(), 2u);
  const RegionAttachment* r = data->findAttachment(0, "r");
  EXPECT_EQ(r->path, "r");
  EXPECT_NE(r->region, nullptr);
  EXPECT_FLOAT_EQ(r->scaleX, 1);
  const RegionAttachment* gone = data->findAttachment(0, "gone");
  ASSERT_NE(gone, nullptr);
  EXPECT_EQ(gone->region, nullptr);
  EXPECT_EQ(data->findAttachment(0, "m"), nullptr);

  const auto& anims = data->getAnimations();
  // The names are in neither ascending nor descending order, so a container that sorts its keys
  // would fail here.
  ASSERT_EQ(anims.size(), 3u);
  EXPECT_EQ(anims[0].name, "Zed");
  EXPECT_EQ(anims[1].name, "Alpha");
  EXPECT_EQ(anims[2].name, "Still");
  // An animation lasts until its latest key: 2 for Zed, 0.5 for Alpha, and 0 for Still, which has
  // no timelines.
  EXPECT_FLOAT_EQ(anims[0].duration, 2);
  const auto& keys = anims[0].timelines.at(0).keys;
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_FLOAT_EQ(keys[0].time, 0);  // sorted; a missing time is 0
  EXPECT_FLOAT_EQ(keys[0].values[0], 10);
  EXPECT_FLOAT_EQ(anims[1].duration, 0.5f);
  // A null name in the JSON becomes an empty string, which is how a slot that shows nothing is
  // stored.
  EXPECT_EQ(anims[1].timelines.at(0).keys[0].attachmentName, "");
  EXPECT_FLOAT_EQ(anims[2].duration, 0);
}

}  // namespace
}  // namespace engine
