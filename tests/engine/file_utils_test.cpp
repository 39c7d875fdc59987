/*
 * Exercises FileUtils on real folders: lookup through search paths, the writable folder,
 * whole-file reads and writes, and plists. The fixture drops the shared instance before and after
 * each test, so settings made by one test cannot reach the next. Two temporary folders serve as
 * search paths and a third takes the saved files. Where a result depends on the environment or the
 * working folder, scope guards put that state back, and the instance is recreated before a new
 * HC_WRITABLE is expected to count.
 */
#include "engine/file_utils.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/log.h"
#include "support/temp_dir.h"
#include "support/working_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The stream is a temporary that closes at the end of the statement, so the text is on disk before
// the caller goes on. Nothing reports a failed open, and the parent folder must exist.
void writeText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Restores an environment variable at the end of a test.
class EnvGuard {
 public:
  // Only the pointer is kept, so the name must outlive the guard; string literals do.
  explicit EnvGuard(const char* name) : name_(name) {
    // The value is copied because a later setenv may invalidate what getenv returned.
    if (const char* v = getenv(name)) old_ = v;
  }
  ~EnvGuard() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }

 private:
  const char* name_;
  // Empty when the variable was not set at all, which the destructor restores by unsetting it
  // rather than leaving an empty value.
  std::optional<std::string> old_;
};

class FileUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FileUtils::destroyInstance();
    fu = FileUtils::getInstance();
    fu->setWritablePath(writable.path());
    fs::create_directories(first.file("sub"));
    fs::create_directories(second.path());
  }
  void TearDown() override { FileUtils::destroyInstance(); }

  // path() ends in a slash; the tests rely on that when they append names to it or cut its last
  // character.
  testsupport::TempDir writable, first, second;
  // Dangles after destroyInstance(), so a test that calls it must fetch the instance again before
  // using this.
  FileUtils* fu = nullptr;
};

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrder) {
  writeText(first.file("both.txt"), "first");
  writeText(second.file("both.txt"), "second");
  writeText(second.file("only2.txt"), "second only");
  writeText(first.file("sub/deep.txt"), "deep");
  // With and without the trailing slash.
  std::vector<std::string> paths{first.path(), second.path().substr(0, second.path().size() - 1)};
  fu->setSearchPaths(paths);
  EXPECT_EQ(fu->getSearchPaths(), paths);

  // Both folders hold this name, so the earlier entry has to win.
  EXPECT_EQ(fu->fullPathForFilename("both.txt"), first.file("both.txt"));
  EXPECT_EQ(fu->getStringFromFile("both.txt"), "first");
  // The second folder was given without its slash, yet the result must have exactly one before the
  // name.
  EXPECT_EQ(fu->fullPathForFilename("only2.txt"), second.file("only2.txt"));
  EXPECT_EQ(fu->getStringFromFile("sub/deep.txt"), "deep");
  EXPECT_EQ(fu->fullPathForFilename("missing.txt"), "");
  EXPECT_EQ(fu->fullPathForFilename("sub"), "") << "a folder is not a file";
  EXPECT_EQ(fu->fullPathForFilename(""), "");

  // The same name was resolved a moment ago, so a remembered result that outlived the change of
  // paths would still give "first" here.
  fu->setSearchPaths({second.path(), first.path()});
  EXPECT_EQ(fu->getStringFromFile("both.txt"), "second");
  fu->addSearchPath(second.path());  // already there: no second entry
  EXPECT_EQ(fu->getSearchPaths().size(), 2u);
  fu->setSearchPaths({});
  EXPECT_FALSE(fu->isFileExist("both.txt"));
  fu->addSearchPath(first.path());
  EXPECT_EQ(fu->getSearchPaths(), std::vector<std::string>{first.path()});
  EXPECT_TRUE(fu->isFileExist("both.txt"));
}

TEST_F(FileUtilsTest, AbsolutePathIsUsedAsIs) {
  writeText(first.file("a.txt"), "abs");
  // The file is in the other folder, so only its absolute path can lead to it.
  fu->setSearchPaths({second.path()});
  EXPECT_TRUE(fu->isAbsolutePath(first.file("a.txt")));
  EXPECT_FALSE(fu->isAbsolutePath("a.txt"));
  EXPECT_FALSE(fu->isAbsolutePath(""));
  EXPECT_EQ(fu->fullPathForFilename(first.file("a.txt")), first.file("a.txt"));
  EXPECT_EQ(fu->getStringFromFile(first.file("a.txt")), "abs");
  EXPECT_EQ(fu->fullPathForFilename(first.file("none.txt")), "");
  EXPECT_FALSE(fu->isFileExist(first.file("none.txt")));
}

TEST_F(FileUtilsTest, WritableFolderIsNotSearched) {
  fu->setSearchPaths({first.path()});
  std::string saved = fu->getWritablePath() + "MyImage.png";
  ASSERT_TRUE(fu->writeStringToFile("png", saved));
  EXPECT_FALSE(fu->isFileExist("MyImage.png"));
  EXPECT_TRUE(fu->isFileExist(saved));
  EXPECT_EQ(fu->getStringFromFile(saved), "png");
}

TEST_F(FileUtilsTest, WritableFolderGetsASlashAndIsCreated) {
  std::string dir = writable.file("made/here");
  fu->setWritablePath(dir);
  EXPECT_EQ(fu->getWritablePath(), dir + "/");
  EXPECT_TRUE(fs::is_directory(dir));
  // Removes just the empty last folder; the next getWritablePath() has to make it again.
  fs::remove(dir);
  EXPECT_EQ(fu->getWritablePath(), dir + "/");
  EXPECT_TRUE(fs::is_directory(dir)) << "made again on use";
}

// As `--writable out/writable` gives it: the saved files must be found by the paths they were
// written under, also once the working folder has changed.
TEST_F(FileUtilsTest, RelativeWritableFolderIsTakenAgainstTheWorkingFolder) {
  const std::pair<const char*, std::string> cases[] = {
      {"out/writable", first.path() + "out/writable/"},
      {"./out/../saves/", first.path() + "saves/"},
  };
  for (const auto& [given, expected] : cases) {
    SCOPED_TRACE(given);
    std::string saved;
    {
      // The guard lives only in this block: the relative path must be fixed when it is set, not
      // each time it is used.
      testsupport::WorkingDir here(first.path());
      fu->setWritablePath(given);
      EXPECT_EQ(fu->getWritablePath(), expected);
      saved = fu->getWritablePath() + "NailPaintData8.plist";
      ASSERT_TRUE(fu->writeStringToFile("design", saved));
      EXPECT_TRUE(fu->isFileExist(saved));
      EXPECT_EQ(fu->fullPathForFilename(saved), saved);
    }
    testsupport::WorkingDir elsewhere(second.path());
    EXPECT_EQ(fu->getWritablePath(), expected);
    EXPECT_TRUE(fu->isFileExist(saved));
    EXPECT_EQ(fu->getStringFromFile(saved), "design");
    // Had "out/writable" been resolved again on use, getWritablePath() would have made it here, as
    // it recreates a folder that is gone.
    EXPECT_FALSE(fs::exists(second.file("out"))) << "nothing lands beside the new working folder";
  }

  EnvGuard guard("HC_WRITABLE");
  testsupport::WorkingDir here(first.path());
  setenv("HC_WRITABLE", "from-env", 1);
  // The instance from SetUp was given its folder explicitly; only a new one turns to the variable.
  FileUtils::destroyInstance();
  EXPECT_EQ(FileUtils::getInstance()->getWritablePath(), first.path() + "from-env/");
}

TEST_F(FileUtilsTest, DefaultWritableFolderComesFromTheEnvironment) {
  EnvGuard guard("HC_WRITABLE");
  std::string dir = writable.file("from-env");
  setenv("HC_WRITABLE", dir.c_str(), 1);
  FileUtils::destroyInstance();
  EXPECT_EQ(FileUtils::getInstance()->getWritablePath(), dir + "/");
  EXPECT_TRUE(fs::is_directory(dir));

  unsetenv("HC_WRITABLE");
  FileUtils::destroyInstance();
  EXPECT_EQ(FileUtils::getInstance()->getWritablePath(), "/tmp/handcare-writable/");
}

TEST_F(FileUtilsTest, DestroyInstanceForgetsSettings) {
  fu->setSearchPaths({first.path()});
  FileUtils::destroyInstance();
  fu = FileUtils::getInstance();
  EXPECT_TRUE(fu->getSearchPaths().empty());
  // The new instance takes its folder from the environment or the default, not from what SetUp
  // set.
  EXPECT_NE(fu->getWritablePath(), writable.path());
}

TEST_F(FileUtilsTest, RemoveFile) {
  std::string path = writable.file("Image_Save_Hand_3.png");
  writeText(path, "x");
  EXPECT_TRUE(fu->removeFile(path));
  EXPECT_FALSE(fs::exists(path));
  EXPECT_FALSE(fu->removeFile(path)) << "already gone";
  // This folder is empty, so a plain remove would succeed on it; the refusal must come from its
  // being a folder.
  EXPECT_FALSE(fu->removeFile(first.file("sub"))) << "folders stay";
  EXPECT_TRUE(fs::is_directory(first.file("sub")));
}

TEST_F(FileUtilsTest, WritesReplaceThroughATemporaryFile) {
  std::string path = writable.file("data.bin");
  // Holds zero, 255, line feed and carriage return, so stopping at a zero or translating line ends
  // would show.
  std::vector<uint8_t> bytes{0, 1, 2, 255, 0, 10, 13};
  ASSERT_TRUE(fu->writeDataToFile(bytes, path));
  EXPECT_EQ(fu->getDataFromFile(path), bytes);
  // The explicit length keeps the embedded zero; without it the string would end after "a".
  ASSERT_TRUE(fu->writeStringToFile(std::string("a\0b", 3), path));
  EXPECT_EQ(fu->getStringFromFile(path), std::string("a\0b", 3));
  ASSERT_TRUE(fu->writeStringToFile("", path));
  // Needed because a missing file also reads as an empty string.
  EXPECT_TRUE(fs::exists(path));
  EXPECT_EQ(fu->getStringFromFile(path), "");
  int count = 0;
  for (auto& e : fs::directory_iterator(writable.path())) {
    EXPECT_EQ(e.path().filename(), "data.bin");
    ++count;
  }
  // After three saves only the target may remain; the count also catches an empty folder, for
  // which the loop checks nothing.
  EXPECT_EQ(count, 1);
}

TEST_F(FileUtilsTest, WriteIntoAMissingFolderFailsAndLogs) {
  std::vector<std::string> errors;
  setLogSink([&](LogLevel level, std::string_view, std::string_view message) {
    if (level == LogLevel::kError) errors.emplace_back(message);
  });
  EXPECT_FALSE(fu->writeStringToFile("x", writable.file("no/such/file.txt")));
  EXPECT_FALSE(fu->writeStringToFile("x", ""));
  // The sink refers to the local vector, so it must be removed before the test returns.
  setLogSink(nullptr);
  // Two writes failed but one line is expected: the missing folder is logged, the empty path is
  // refused silently.
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_FALSE(fs::exists(writable.file("no")));
}

TEST_F(FileUtilsTest, MissingFilesReadAsEmpty) {
  fu->setSearchPaths({first.path()});
  EXPECT_EQ(fu->getStringFromFile("missing.txt"), "");
  EXPECT_TRUE(fu->getDataFromFile("missing.txt").empty());
  EXPECT_TRUE(fu->getValueMapFromFile("missing.plist").empty());
  EXPECT_TRUE(fu->getValueVectorFromFile("missing.plist").empty());
}

TEST_F(FileUtilsTest, PlistsByNameAndByPath) {
  fu->setSearchPaths({first.path()});
  ValueMap dict{{"name", Value("MultiLanguage")}, {"id", Value(2)}};
  ValueVector list{Value(1), Value("b")};
  // Writes take the full path; the reads below find the same file both by bare name and by path.
  ASSERT_TRUE(fu->writeValueMapToFile(dict, first.file("MultiLanguage.plist")));
  ASSERT_TRUE(fu->writeValueVectorToFile(list, first.file("list.plist")));
  EXPECT_EQ(fu->getValueMapFromFile("MultiLanguage.plist"), dict);
  EXPECT_EQ(fu->getValueMapFromFile(first.file("MultiLanguage.plist")), dict);
  EXPECT_EQ(fu->getValueVectorFromFile("list.plist"), list);

  std::string saved = fu->getWritablePath() + "NailPaintData1.plist";
  ASSERT_TRUE(fu->writeValueMapToFile(dict, saved));
  EXPECT_TRUE(fu->getValueMapFromFile("NailPaintData1.plist").empty()) << "writable folder not searched";
  EXPECT_EQ(fu->getValueMapFromFile(saved), dict);
}

}  // namespace
}  // namespace engine
