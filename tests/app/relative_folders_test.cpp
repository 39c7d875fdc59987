// The host given relative folders, as `scripts/play` gives them: the tour's legs that save,
// import, copy and remove files leave the same files as with absolute folders.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "support/tour_legs.h"
#include "support/working_dir.h"

namespace {

namespace fs = std::filesystem;

using testing::IsSupersetOf;

std::vector<std::string> filesIn(const std::string& dir) {
  std::vector<std::string> names;
  std::error_code ec;
  for (auto& e : fs::directory_iterator(dir, ec)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class RelativeFoldersTest : public testsupport::HostRunTest {};

TEST_F(RelativeFoldersTest, TheTourLeavesTheSameFilesAsWithAbsoluteFolders) {
  // The studio saves finger 3, imports it and applies it to finger 8; the ornaments render
  // "photocandy.png", which the selection screen removes again.
  const std::string ornaments = testsupport::tourLeg("ornaments");
  int status = -1;
  testsupport::playLeg(hostOptions(), "design", status, ornaments);
  ASSERT_EQ(status, 0);
  const std::vector<std::string> absolute = filesIn(writable.path());
  ASSERT_THAT(absolute, IsSupersetOf({"NailPaintData3.plist", "NailPaintData8.plist",
                                      "Image_Save_Hand_8.png", "Image_PhotoSave_Hand8.png",
                                      "Image_PhotoSave_Sticker8.png", "MyImage.png"}));

  testsupport::TempDir cwd;
  {
    testsupport::WorkingDir here(cwd.path());
    host::Options options;
    options.writablePath = "out/writable";
    options.shotsDir = "out/shots";
    testsupport::playLeg(options, "design", status, ornaments);
  }
  EXPECT_EQ(status, 0);
  EXPECT_EQ(filesIn(cwd.file("out/writable")), absolute);
  EXPECT_EQ(filesIn(cwd.file("out/shots")), filesIn(shots.path()));
  EXPECT_EQ(filesIn(cwd.path()), std::vector<std::string>{"out"});
}

}  // namespace
