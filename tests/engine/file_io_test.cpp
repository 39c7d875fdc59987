// Reading and replacing files under faults, through every reader and writer that uses them:
// a read that fails, something in the way of the temporary file, what a killed save left, a
// replace that fails, and a folder that cannot be synced.
#include "file_io.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/file_utils.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/plist.h"
#include "engine/settings_store.h"
#include "saved_files_fixture.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using testsupport_files::filesIn;
using testsupport_files::writeText;

class FileIoTest : public testsupport_files::SavedFilesTest {};

// Every writer of the engine, each saving something to `path`.
struct Writer {
  const char* name;
  std::function<bool(const std::string& path)> save;
};

bool savePicture(const std::string& path) {
  const uint8_t pixel[4] = {10, 20, 30, 255};
  Image image;
  return image.initWithRawData(pixel, 1, 1, true) && image.saveToFile(path);
}

const Writer kWriters[] = {
    {"string", [](const std::string& p) { return FileUtils::getInstance()->writeStringToFile("new", p); }},
    {"data", [](const std::string& p) { return FileUtils::getInstance()->writeDataToFile({1, 2}, p); }},
    {"plist", [](const std::string& p) { return plist::writeDictionary({{"a", Value(1)}}, p); }},
    {"picture", savePicture},
};

// A link to this process's memory: opens as a file, and its first read fails with EIO.
TEST_F(FileIoTest, AFileWhoseReadFailsReadsAsNothingAndIsReported) {
  const std::string path = dir.file("NailPaintData3.plist");
  ASSERT_EQ(::symlink("/proc/self/mem", path.c_str()), 0);
  std::string probe;
  ASSERT_EQ(fileio::readFile(path, probe), EIO);

  FileUtils* fu = FileUtils::getInstance();
  const std::pair<const char*, std::function<bool()>> readers[] = {
      {"string", [&] { return fu->getStringFromFile(path).empty(); }},
      {"data", [&] { return fu->getDataFromFile(path).empty(); }},
      {"dictionary", [&] { return fu->getValueMapFromFile(path).empty(); }},
      {"array", [&] { return fu->getValueVectorFromFile(path).empty(); }},
      {"plist", [&] { return plist::readDictionary(path).empty(); }},
      {"picture", [&] { return !Image().initWithImageFile(path); }},
  };
  for (const auto& [name, readsNothing] : readers) {
    SCOPED_TRACE(name);
    errors.clear();
    EXPECT_TRUE(readsNothing());
    EXPECT_EQ(errors, std::vector<std::string>{"cannot read " + path + ": " + std::strerror(EIO)});
  }
}

// A folder at the name older saves used, and files that saves killed half way left.
TEST_F(FileIoTest, LeftoversOfAKilledSaveNeitherBlockNorStay) {
  std::vector<Writer> writers(std::begin(kWriters), std::end(kWriters));
  writers.push_back({"settings", [](const std::string&) {
                       SettingsStore::getInstance()->setIntegerForKey("LanguageID", 2);
                       return SettingsStore::getInstance()->flush();
                     }});
  for (const Writer& w : writers) {
    SCOPED_TRACE(w.name);
    testsupport::TempDir folder;
    FileUtils::getInstance()->setWritablePath(folder.path());
    SettingsStore::destroyInstance();
    const std::string path = folder.file("UserDefault.xml");
    errors.clear();

    fs::create_directories(path + ".tmp/inside");
    EXPECT_TRUE(w.save(path));
    EXPECT_TRUE(fs::is_regular_file(path));
    EXPECT_TRUE(w.save(path)) << "and again";
    fs::remove_all(path + ".tmp");

    const char* leftovers[] = {".tmp", ".tmp.4242.7", ".tmp.1.99"};
    const char* others[] = {".tmpx", ".tmp.1", ".tmp.a.1", ".tmp.1.2.3", ".damaged"};
    for (const char* end : leftovers) writeText(path + end, "cut short");
    for (const char* end : others) writeText(path + end, "not ours");
    writeText(folder.file("Other.xml.tmp.1.2"), "another file's");
    EXPECT_TRUE(w.save(path));

    std::vector<std::string> expected{"Other.xml.tmp.1.2", "UserDefault.xml"};
    for (const char* end : others) expected.push_back(std::string("UserDefault.xml") + end);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(filesIn(folder.path()), expected);
    EXPECT_TRUE(errors.empty()) << errors.front();
  }
}

// The rename fails (a folder stands at the target) or the temporary file cannot be made (no
// folder): nothing is left behind, and the line says what and why.
TEST_F(FileIoTest, AFailedSaveLeavesNoTemporaryAndSaysWhy) {
  for (const Writer& w : kWriters) {
    SCOPED_TRACE(w.name);
    testsupport::TempDir folder;
    const std::string blocked = folder.file("Image_Save.png");
    fs::create_directories(blocked + "/inside");
    errors.clear();
    EXPECT_FALSE(w.save(blocked));
    EXPECT_EQ(filesIn(folder.path()), std::vector<std::string>{"Image_Save.png"});
    EXPECT_EQ(errors, std::vector<std::string>{"cannot write " + blocked + ": " + std::strerror(EISDIR)});

    const std::string nowhere = folder.file("gone/Image_Save.png");
    errors.clear();
    EXPECT_FALSE(w.save(nowhere));
    EXPECT_EQ(errors, std::vector<std::string>{"cannot write " + nowhere + ": " + std::strerror(ENOENT)});
  }
}

int gFolderSyncs = 0;

int failingSync(int) {
  ++gFolderSyncs;
  errno = EIO;
  return -1;
}

// The new file is in place; only its surviving a power cut is in doubt, and that is said.
TEST_F(FileIoTest, AFolderThatCannotBeSyncedIsReportedAndTheSaveStands) {
  const std::string path = dir.file("NailPaintData8.plist");
  writeText(path, "old");
  for (const Writer& w : kWriters) {
    SCOPED_TRACE(w.name);
    gFolderSyncs = 0;
    errors.clear();
    fileio::FolderSync normal = fileio::exchangeFolderSync(failingSync);
    const bool saved = w.save(path);
    fileio::exchangeFolderSync(normal);
    EXPECT_TRUE(saved);
    EXPECT_EQ(gFolderSyncs, 1);
    EXPECT_NE(FileUtils::getInstance()->getStringFromFile(path), "old");
    const std::string folder = dir.path().substr(0, dir.path().size() - 1);
    EXPECT_EQ(errors, std::vector<std::string>{"cannot sync folder " + folder + " after writing " +
                                               path + ": " + std::strerror(EIO)});
    writeText(path, "old");
  }
}

}  // namespace
}  // namespace engine
