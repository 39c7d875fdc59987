/*
 * Runs the key-value settings store against a real UserDefault.xml in a temporary writable folder.
 * A typical test sets values, flushes, then destroys and re-creates the singleton, so that what it
 * reads next can come from the disk only. The fixture base supplies the folder `dir` and the list
 * `errors`, which collects logged errors and lets the tests count how often a problem is reported.
 * The later tests plant a broken, unreadable or unmovable file before the load and check that its
 * content is kept, either under a ".damaged" name or in place.
 */
#include "engine/settings_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <thread>

#include "engine/file_utils.h"
#include "engine/log.h"
#include "saved_files_fixture.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps every byte as it is, which the byte-for-byte comparisons below depend on. A
// file that cannot be opened reads as an empty string, just like an empty file.
std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

using testsupport_files::filesIn;
using testsupport_files::writeText;

class SettingsStoreTest : public testsupport_files::SavedFilesTest {
 protected:
  SettingsStore* store() { return SettingsStore::getInstance(); }
  // Plays the part of a new launch: the old instance goes without saving, and the next
  // getInstance() loads from the current writable folder. Callers must use the returned pointer
  // and drop any they held before.
  SettingsStore* reload() {
    SettingsStore::destroyInstance();
    return SettingsStore::getInstance();
  }
  // Points into the fixture's own folder even after a test has called setWritablePath(), so tests
  // that switch folders build their own file path.
  std::string path() const { return dir.file("UserDefault.xml"); }
};

TEST_F(SettingsStoreTest, FileLivesInTheWritableFolder) {
  EXPECT_EQ(store()->getFilePath(), path());
  EXPECT_FALSE(fs::exists(path())) << "nothing written before a flush";
  // Nothing has been set, yet the flush must still create the file.
  ASSERT_TRUE(store()->flush());
  EXPECT_TRUE(fs::exists(path()));

  // The path is taken at load: a later change of folder shows after the next load only.
  testsupport::TempDir other;
  FileUtils::getInstance()->setWritablePath(other.path());
  EXPECT_EQ(store()->getFilePath(), path());
  EXPECT_EQ(reload()->getFilePath(), other.file("UserDefault.xml"));
}

TEST_F(SettingsStoreTest, EveryTypeSurvivesAReload) {
  // Edge values for the text form: 16777217 is 2^24 + 1, which a float rounds to 16777216; 1e-45f
  // becomes the smallest subnormal; -3.4028235e38f is the lowest finite float; -0.0f has a sign
  // that is easily lost.
  const float kFloats[] = {0.1f, 1.0f / 3, 16777217.0f, 1e-45f, -3.4028235e38f, -0.0f, 1e30f};
  // The same for double: 5e-324 is the smallest subnormal, 1.7976931348623157e308 the largest
  // finite value, and 9007199254740993 (2^53 + 1) rounds to 9007199254740992.
  const double kDoubles[] = {0.1, 1.0 / 3, 5e-324, 1.7976931348623157e308, 9007199254740993.0};
  SettingsStore* s = store();
  s->setBoolForKey("isAdLoaded", true);
  s->setBoolForKey("off", false);
  s->setIntegerForKey("Tag_No", 100000);
  s->setIntegerForKey("min", std::numeric_limits<int>::min());
  s->setIntegerForKey("max", std::numeric_limits<int>::max());
  for (int i = 0; i < 7; ++i) s->setFloatForKey("f" + std::to_string(i), kFloats[i]);
  for (int i = 0; i < 5; ++i) s->setDoubleForKey("d" + std::to_string(i), kDoubles[i]);
  s->setStringForKey("10000", "Flower_Print_3.png");
  // Values are stored in XML attributes, where a parser turns a raw newline or tab into a blank.
  // They survive only if written as character references. The markup characters, both kinds of
  // quote, the two-byte UTF-8 letter and the trailing blank have to come back as well.
  s->setStringForKey("odd", "a\nb\tc\rd <&> \"q\" 'x' \xC3\xA4 ");
  s->setStringForKey("blank", "");
  ASSERT_TRUE(s->flush());
  // A snapshot of keys, types and texts, so that a value which reads back equal but has changed
  // its stored type still fails.
  std::vector<SettingsStore::Entry> before = s->entries();

  s = reload();
  EXPECT_EQ(s->entries(), before);
  EXPECT_TRUE(s->getBoolForKey("isAdLoaded"));
  // The default is the opposite of the stored value; a lost key would otherwise pass unnoticed.
  // The 99 given to the float and double getters below does the same.
  EXPECT_FALSE(s->getBoolForKey("off", true));
  EXPECT_EQ(s->getIntegerForKey("Tag_No"), 100000);
  EXPECT_EQ(s->getIntegerForKey("min"), std::numeric_limits<int>::min());
  EXPECT_EQ(s->getIntegerForKey("max"), std::numeric_limits<int>::max());
  for (int i = 0; i < 7; ++i) {
    float f = s->getFloatForKey("f" + std::to_string(i), 99.0f);
    // Compares bits because -0.0f == 0.0f is true, so a plain comparison would miss a lost sign.
    EXPECT_EQ(std::bit_cast<uint32_t>(f), std::bit_cast<uint32_t>(kFloats[i])) << kFloats[i];
  }
  for (int i = 0; i < 5; ++i) EXPECT_EQ(s->getDoubleForKey("d" + std::to_string(i), 99.0), kDoubles[i]);
  EXPECT_EQ(s->getStringForKey("10000"), "Flower_Print_3.png");
  EXPECT_EQ(s->getStringForKey("odd"), "a\nb\tc\rd <&> \"q\" 'x' \xC3\xA4 ");
  // A stored empty string counts as present, so the default must not replace it.
  EXPECT_EQ(s->getStringForKey("blank", "def"), "");
  EXPECT_TRUE(errors.empty());
}

// Keys are free text: several of these could not be XML element names, such as "1000", the empty
// key or the one with a line break.
TEST_F(SettingsStoreTest, AnyTextIsAKey) {
  const std::string keys[] = {"1000", "SpineDataFlag_Hand_L.atlas", "SpineDataFlag_", "nailPaint10",
                              "key with blanks", " lead", "", "<&\">", "line\nbreak", "\xC3\xBC",
                              "Red10003", "-5", "a/b\\c"};
  // Values run from 1 to 13, so no two keys share one and none equals the -1 default used when
  // reading back.
  for (std::size_t i = 0; i < std::size(keys); ++i) store()->setIntegerForKey(keys[i], int(i) + 1);
  ASSERT_TRUE(store()->flush());
  SettingsStore* s = reload();
  // Two keys that became one on the way, such as by trimming " lead", would lower the count.
  ASSERT_EQ(s->entries().size(), std::size(keys));
  for (std::size_t i = 0; i < std::size(keys); ++i) {
    EXPECT_EQ(s->getIntegerForKey(keys[i], -1), int(i) + 1) << keys[i];
  }
}

TEST_F(SettingsStoreTest, MissingKeysGiveTheDefault) {
  SettingsStore* s = store();
  EXPECT_FALSE(s->getBoolForKey("none"));
  EXPECT_TRUE(s->getBoolForKey("none", true));
  EXPECT_EQ(s->getIntegerForKey("none"), 0);
  EXPECT_EQ(s->getIntegerForKey("none", -7), -7);
  EXPECT_EQ(s->getFloatForKey("none"), 0.0f);
  EXPECT_EQ(s->getFloatForKey("none", 2.5f), 2.5f);
  EXPECT_EQ(s->getDoubleForKey("none"), 0.0);
  EXPECT_EQ(s->getDoubleForKey("none", 0.25), 0.25);
  EXPECT_EQ(s->getStringForKey("none"), "");
  EXPECT_EQ(s->getStringForKey("none", "def"), "def");
  // Reading with a default must not store that default.
  EXPECT_TRUE(s->entries().empty());
}

TEST_F(SettingsStoreTest, GettersConvertFromTheWrittenType) {
  SettingsStore* s = store();
  s->setIntegerForKey("int", 12);
  s->setStringForKey("str", "12");
  s->setStringForKey("word", "abc");
  s->setFloatForKey("float", 2.75f);
  s->setBoolForKey("bool", true);
  s->setDoubleForKey("double", -1.5);
  EXPECT_EQ(s->getFloatForKey("int"), 12.0f);
  EXPECT_EQ(s->getStringForKey("int"), "12");
  EXPECT_TRUE(s->getBoolForKey("int"));
  EXPECT_EQ(s->getIntegerForKey("str"), 12);
  EXPECT_EQ(s->getDoubleForKey("str"), 12.0);
  EXPECT_EQ(s->getIntegerForKey("word", 5), 0) << "present, so no default";
  // Conversion to int cuts towards zero: 2.75 gives 2, and -1.5 further down gives -1 where
  // rounding down would give -2.
  EXPECT_EQ(s->getIntegerForKey("float"), 2);
  EXPECT_EQ(s->getStringForKey("float"), "2.75");
  EXPECT_EQ(s->getIntegerForKey("bool"), 1);
  EXPECT_EQ(s->getStringForKey("bool"), "true");
  EXPECT_EQ(s->getIntegerForKey("double"), -1);
  EXPECT_EQ(s->getFloatForKey("double"), -1.5f);
}

TEST_F(SettingsStoreTest, EachKeyKeepsItsLastType) {
  SettingsStore* s = store();
  s->setIntegerForKey("k", 3);
  s->setFloatForKey("k", 0.5f);
  s->setIntegerForKey("b", 1);
  s->setStringForKey("b", "x");
  s->setBoolForKey("a", false);
  // Each triple is key, type and text. The keys were first set in the order k, b, a but are listed
  // a, b, k, and setting a key again replaces its type along with its value.
  std::vector<SettingsStore::Entry> expected{
      {"a", "bool", "false"}, {"b", "string", "x"}, {"k", "float", "0.5"}};
  EXPECT_EQ(s->entries(), expected) << "sorted by key, with the last type";
  ASSERT_TRUE(s->flush());
  EXPECT_EQ(reload()->entries(), expected);
}

TEST_F(SettingsStoreTest, DeleteAndUnflushedChanges) {
  SettingsStore* s = store();
  s->setIntegerForKey("kept", 1);
  s->setIntegerForKey("gone", 2);
  ASSERT_TRUE(s->flush());
  s->deleteValueForKey("gone");
  // Deleting a key that does not exist must do nothing.
  s->deleteValueForKey("never there");
  EXPECT_EQ(s->getIntegerForKey("gone", -1), -1) << "visible at once";
  // Destroying the instance does not save, so the file still holds both keys from the flush above.
  s = reload();
  EXPECT_EQ(s->getIntegerForKey("gone", -1), 2) << "the delete was not flushed";
  s->deleteValueForKey("gone");
  s->setIntegerForKey("kept", 5);
  ASSERT_TRUE(s->flush());
  s = reload();
  EXPECT_EQ(s->getIntegerForKey("gone", -1), -1);
  EXPECT_EQ(s->getIntegerForKey("kept"), 5);
}

TEST_F(SettingsStoreTest, FlushLeavesOnlyTheFile) {
  store()->setStringForKey("a", "b");
  ASSERT_TRUE(store()->flush());
  // The second flush has to replace a file that already exists. A temporary or backup file left by
  // either flush would show up in the listing below.
  ASSERT_TRUE(store()->flush());
  EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"UserDefault.xml"});
}

TEST_F(SettingsStoreTest, FlushRecreatesAVanishedFolder) {
  store()->setIntegerForKey("a", 1);
  // The store is loaded by now, so the value lives on in memory while the folder is gone; flush()
  // has to create the folder before it writes.
  fs::remove_all(dir.path());
  ASSERT_TRUE(store()->flush());
  EXPECT_EQ(reload()->getIntegerForKey("a"), 1);
}

// A file from an interrupted copy, a disk fault or an older format.
TEST_F(SettingsStoreTest, DamagedFileIsMovedAsideAndLoggedOnce) {
  std::string valid;
  {
    // Produces a well-formed file whose first half then serves as the example of an interrupted
    // write.
    store()->setStringForKey("SpineDataFlag_Hand_L.atlas", "1");
    store()->setIntegerForKey("LanguageID", 3);
    store()->setFloatForKey("NoTattoUse", 0.0f);
    ASSERT_TRUE(store()->flush());
    valid = readText(path());
    SettingsStore::destroyInstance();
  }
  // From no XML at all, through a cut or empty file and a wrong root element, to single entries
  // with a bad value, an unknown or absent type, or stray text between them. One bad entry is
  // enough to move the whole file. Loading is stricter than the getters: "12x" as an int is damage
  // here, while getIntegerForKey() on the string "abc" just gives 0.
  const std::string cases[] = {
      "\x89PNG garbage \x01\x02",
      valid.substr(0, valid.size() / 2),
      "",
      "<?xml version=\"1.0\"?><other/>",
      "<settings><entry key=\"a\" type=\"int\" value=\"12x\"/></settings>",
      "<settings><entry key=\"a\" type=\"color\" value=\"1\"/></settings>",
      "<settings><entry key=\"a\" value=\"1\"/></settings>",
      "<settings><entry key=\"a\" type=\"bool\" value=\"yes\"/></settings>",
      "<settings>text<entry key=\"a\" type=\"string\" value=\"1\"/></settings>",
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    // A new folder for each case leaves the plain ".damaged" name free, so no number is added. It
    // must be set before reload(), because the path is taken at load.
    testsupport::TempDir folder;
    FileUtils::getInstance()->setWritablePath(folder.path());
    std::string file = folder.file("UserDefault.xml");
    std::string aside = file + ".damaged";
    writeText(file, text);
    errors.clear();

    SettingsStore* s = reload();
    EXPECT_TRUE(s->entries().empty());
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(readText(aside), text) << "kept byte for byte";
    ASSERT_EQ(errors.size(), 1u);
    // The blank after the name matters: without it, the search would also succeed on the longer
    // ".damaged" path alone.
    EXPECT_NE(errors[0].find(file + " "), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(aside), std::string::npos) << errors[0];

    s->setIntegerForKey("LanguageID", 1);
    ASSERT_TRUE(s->flush());
    EXPECT_EQ(readText(aside), text) << "the flush does not touch the damaged copy";
    // This load finds the newly written file, so the error count below stays at one.
    EXPECT_EQ(reload()->getIntegerForKey("LanguageID"), 1);
    EXPECT_EQ(errors.size(), 1u);
  }
}

// A folder where the file should be (a broken restore): read as a damaged file.
TEST_F(SettingsStoreTest, FolderInPlaceOfTheFileIsMovedAside) {
  fs::create_directories(path());
  writeText(path() + "/inside.txt", "kept");
  SettingsStore* s = nullptr;
  ASSERT_NO_THROW(s = reload());
  EXPECT_TRUE(s->entries().empty());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("not a file"), std::string::npos) << errors[0];
  // The folder is moved as a whole, with its content.
  EXPECT_EQ(readText(path() + ".damaged/inside.txt"), "kept");

  s->setIntegerForKey("LanguageID", 2);
  ASSERT_TRUE(s->flush());
  EXPECT_EQ(reload()->getIntegerForKey("LanguageID"), 2);
}

// A failing card (here a link to this process's memory, whose read fails with EIO): the game
// starts with an empty store, and the next launch reads what this one saved.
TEST_F(SettingsStoreTest, UnreadableFileIsMovedAsideAndTheNextLaunchReadsTheNewOne) {
  // Opening the link works, but reading starts at address 0, where nothing is mapped, so the
  // failure comes from the read and not from the open.
  ASSERT_EQ(::symlink("/proc/self/mem", path().c_str()), 0);
  SettingsStore* s = nullptr;
  ASSERT_NO_THROW(s = reload());
  EXPECT_TRUE(s->entries().empty());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(path() + " "), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find(std::strerror(EIO)), std::string::npos) << errors[0];
  // The move must act on the link itself, not on what it points to. That frees the path for an
  // ordinary file, which the flush below then writes.
  EXPECT_TRUE(fs::is_symlink(path() + ".damaged"));

  s->setIntegerForKey("LanguageID", 4);
  ASSERT_TRUE(s->flush());
  EXPECT_EQ(reload()->getIntegerForKey("LanguageID"), 4);
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(SettingsStoreTest, SecondDamagedFileGetsANumberedName) {
  // Each reload() moves the planted file away, so the next writeText() creates a new one. Earlier
  // copies must not be overwritten: the suffix goes from none to .1 and .2.
  writeText(path(), "first damage");
  reload();
  writeText(path(), "second damage");
  reload();
  writeText(path(), "third damage");
  reload();
  EXPECT_EQ(readText(path() + ".damaged"), "first damage");
  EXPECT_EQ(readText(path() + ".damaged.1"), "second damage");
  EXPECT_EQ(readText(path() + ".damaged.2"), "third damage");
  EXPECT_EQ(errors.size(), 3u);
}

TEST_F(SettingsStoreTest, DamagedFileThatCannotBeMovedIsNeverReplaced) {
  // A folder so deep that the file's path is just short enough to use but the damaged name
  // would be too long: the move fails even for root.
  std::string deep = dir.path();
  const std::string file = "UserDefault.xml";
  // Adds folder names of at most 200 characters, below the usual limit of 255 for one name, until
  // folder and file reach 4090. With 4000 characters so far, room is 75, so 74 letters and a slash
  // give 4075, and the 15 of the file name make 4090. If room is 1, a letter and a slash overshoot
  // to 4091. Adding ".damaged" gives at least 4098, past the 4096 limit.
  while (deep.size() + file.size() < 4090) {
    std::size_t room = 4090 - file.size() - deep.size();
    deep += std::string(std::min<std::size_t>(200, room > 1 ? room - 1 : 1), 'd') + "/";
  }
  fs::create_directories(deep);
  ASSERT_LT((deep + file).size(), 4096u);
  writeText(deep + file, "damaged");
  FileUtils::getInstance()->setWritablePath(deep);
  SettingsStore* s = reload();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("could not be moved"), std::string::npos) << errors[0];
  EXPECT_TRUE(s->entries().empty());
  s->setIntegerForKey("a", 1);
  // The damaged file still occupies the path, so flush() refuses to write; saving would destroy
  // the only copy of the old data.
  EXPECT_FALSE(s->flush());
  EXPECT_EQ(readText(deep + file), "damaged");
  EXPECT_EQ(errors.size(), 2u) << "the refused flush is logged";
}

TEST_F(SettingsStoreTest, UsableFromSeveralThreads) {
  constexpr int kThreads = 4, kKeys = 200;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // The thread number is captured by value, since the loop changes t while the threads run.
    threads.emplace_back([t] {
      SettingsStore* s = SettingsStore::getInstance();
      for (int i = 0; i < kKeys; ++i) {
        std::string key = "t" + std::to_string(t) + "_" + std::to_string(i);
        s->setIntegerForKey(key, i);
        EXPECT_EQ(s->getIntegerForKey(key, -1), i);
        // Flushes at i = 0, 50, 100 and 150 in every thread, so saving overlaps with other
        // threads' writes.
        if (i % 50 == 0) s->flush();
      }
    });
  }
  for (auto& th : threads) th.join();
  ASSERT_TRUE(store()->flush());
  SettingsStore* s = reload();
  // 4 threads x 200 keys = 800; an insert lost between threads would lower the count.
  EXPECT_EQ(s->entries().size(), std::size_t{kThreads * kKeys});
  EXPECT_EQ(s->getIntegerForKey("t3_199"), 199);
}

}  // namespace
}  // namespace engine
