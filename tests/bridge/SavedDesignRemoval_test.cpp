// Removal of saved nail designs: what stays in the writable folder and the settings, and
// which deletions the Java part is asked for, in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/bridge_fixture.h"
#include "bridge/demoClass.h"
#include "engine/file_utils.h"
#include "engine/plist.h"
#include "scenes/editor/FingerDesign.h"

namespace {

using namespace FingerDesign;
using engine::FileUtils;
using engine::ValueMap;

class SavedDesignRemovalTest : public bridgesupport::BridgeTest {
 protected:
  SavedDesignRemovalTest() { seed(); }

  // A full saved design on every finger: three pictures, a one-record data file, a print;
  // no stray finger-0 data file; no Java calls recorded yet.
  void seed() {
    FileUtils::getInstance()->removeFile(dir.file(dataFileName(0)));
    for (int f = kFirstFinger; f <= kLastFinger; ++f) {
      for (const std::string& name : pictures(f)) write(name, "png");
      Record r;
      r.image = "theme_1_diamond_2.png";
      r.tag = kStickerTagFirst;
      FileUtils::getInstance()->writeValueMapToFile(
          ValueMap{{recordKey(r.tag), engine::Value(makeRecord(r))}}, dir.file(dataFileName(f)));
      settings()->setIntegerForKey(nailPaintKey(f), 30000 + f);
    }
    write("MyImage.png", "png");
    settings()->flush();
    world.clearTraces();
  }

  static std::vector<std::string> pictures(int f) {
    return {paintImageName(f), photoImageName(f), stickerImageName(f)};
  }

  void write(const std::string& name, const std::string& content) {
    ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile(content, dir.file(name)));
  }

  // Every part of finger f's design is still there.
  bool kept(int f) {
    for (const std::string& name : pictures(f))
      if (!exists(name)) return false;
    return records(f) == 1 && settings()->getIntegerForKey(nailPaintKey(f)) == 30000 + f;
  }
  // Nothing of finger f's design is left in the writable folder and its print is 0.
  bool gone(int f) {
    for (const std::string& name : pictures(f))
      if (exists(name)) return false;
    return !exists(dataFileName(f)) && settings()->getIntegerForKey(nailPaintKey(f), -1) == 0;
  }
  // The finger's pictures are gone and its data file is an empty dictionary.
  bool emptied(int f) {
    for (const std::string& name : pictures(f))
      if (exists(name)) return false;
    return exists(dataFileName(f)) && records(f) == 0 &&
           settings()->getIntegerForKey(nailPaintKey(f), -1) == 0;
  }
  std::size_t records(int f) {
    return engine::plist::readDictionary(dir.file(dataFileName(f))).size();
  }

  static std::vector<std::string> deletions(int f) {
    std::vector<std::string> out;
    for (const std::string& name : pictures(f))
      out.push_back("AndroidJNI.deleteFile(\"" + name + "\")");
    return out;
  }
};

TEST_F(SavedDesignRemovalTest, OneFingerLeavesAnEmptyDataFileAndAsksJavaForThePictures) {
  demoClass::removeSticker(3);
  EXPECT_EQ(records(3), 0u);
  EXPECT_TRUE(exists(dataFileName(3)));
  EXPECT_EQ(settings()->getIntegerForKey(nailPaintKey(3), -1), 0);
  EXPECT_EQ(javaCalls(), deletions(3));
  // Only the Java part deletes the pictures here; the native side leaves them.
  for (const std::string& name : pictures(3)) EXPECT_TRUE(exists(name)) << name;
  for (int f : {1, 2, 4, 10}) EXPECT_TRUE(kept(f)) << f;
  // Flushed: a fresh store reads the 0 back from the file.
  engine::SettingsStore::destroyInstance();
  EXPECT_EQ(settings()->getIntegerForKey(nailPaintKey(3), -1), 0);
}

TEST_F(SavedDesignRemovalTest, OneHandKeepsACurrentFingerOfTheOtherHand) {
  struct Case {
    const char* name;
    void (*remove)();
    int current;
    std::vector<int> removed;
    std::vector<int> keptFingers;
  };
  const Case cases[] = {
      {"left, current on the right", demoClass::Left_hand_remove, 7, {1, 2, 3, 4, 5},
       {6, 7, 8, 9, 10}},
      {"right, current on the left", demoClass::Right_hand_remove, 2, {6, 7, 8, 9, 10},
       {1, 2, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    seed();
    isPlayarea_finger_1 = c.current;
    c.remove();
    for (int f : c.removed) EXPECT_TRUE(gone(f)) << f;
    for (int f : c.keptFingers) EXPECT_TRUE(kept(f)) << f;
    EXPECT_FALSE(exists("MyImage.png"));
    EXPECT_TRUE(javaCalls().empty());
  }
}

TEST_F(SavedDesignRemovalTest, OneHandClearsACurrentFingerOnThatHand) {
  isPlayarea_finger_1 = 4;
  demoClass::Left_hand_remove();
  // The finger's own removal ran first (Java deletions, empty data file), then the range
  // removed its data file again with the others.
  EXPECT_EQ(javaCalls(), deletions(4));
  for (int f = 1; f <= 5; ++f) EXPECT_TRUE(gone(f)) << f;
  for (int f = 6; f <= 10; ++f) EXPECT_TRUE(kept(f)) << f;
}

TEST_F(SavedDesignRemovalTest, AllFingers) {
  for (int current : {7, 1, 0}) {
    SCOPED_TRACE(current);
    seed();
    isPlayarea_finger_1 = current;
    demoClass::resetalldata();
    for (int f = kFirstFinger; f <= kLastFinger; ++f) EXPECT_TRUE(gone(f)) << f;
    EXPECT_FALSE(exists("MyImage.png"));
    // A current finger 0 (no nail tapped yet) is on neither hand: nothing is asked for it.
    EXPECT_EQ(javaCalls(), current ? deletions(current) : std::vector<std::string>{});
    EXPECT_FALSE(exists(dataFileName(0)));
  }
}

TEST_F(SavedDesignRemovalTest, RemoveSticker0StillWritesItsEmptyDataFile) {
  demoClass::removeSticker(0);
  EXPECT_TRUE(exists(dataFileName(0)));
  EXPECT_EQ(records(0), 0u);
  EXPECT_EQ(javaCalls(), deletions(0));
}

TEST_F(SavedDesignRemovalTest, TexturesAreDeletedByJavaAndNothingElseChanges) {
  demoClass::removeTexcher();
  std::vector<std::string> expected;
  for (int f = kFirstFinger; f <= kLastFinger; ++f) {
    for (const std::string& call : deletions(f)) expected.push_back(call);
  }
  EXPECT_EQ(javaCalls(), expected);
  for (int f = kFirstFinger; f <= kLastFinger; ++f) EXPECT_TRUE(kept(f)) << f;

  world.clearTraces();
  demoClass::removeTexcher(3);
  EXPECT_TRUE(javaCalls().empty());
  EXPECT_TRUE(kept(3));
}

}  // namespace
