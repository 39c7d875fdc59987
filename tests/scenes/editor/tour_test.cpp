// The nail design round trip in the host, as the studio's tour leg plays it: a nail tap opens
// the editor, which paints, places a gem, stamps a tinted print and saves with done; the
// studio shows the design, and apply to both copies it to the mirrored finger.
#include <gmock/gmock.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/Globals.h"
#include "engine/audio_engine.h"
#include "engine/file_utils.h"
#include "engine/image.h"
#include "engine/plist.h"
#include "engine/settings_store.h"
#include "engine/texture_cache.h"
#include "scenes/design/HandOver.h"
#include "support/temp_dir.h"
#include "support/tour_legs.h"

namespace {

using testing::HasSubstr;

std::vector<std::string> pixels(const std::string& path) {
  engine::Image image;
  if (!image.initWithImageFile(path)) return {};
  return {std::string(reinterpret_cast<const char*>(image.getData()), image.getDataLen())};
}

class EditorTourTest : public testing::Test {
 protected:
  ~EditorTourTest() override {
    LanguageID = saved.languageId;
    isIphone5 = saved.iphone5;
    I5_Width = saved.width;
    I5_Height = saved.height;
    reset_view = false;
    engine::SettingsStore::destroyInstance();
    engine::AudioEngine::destroyInstance();
    engine::TextureCache::destroyInstance();
    engine::FileUtils::destroyInstance();
  }
  struct {
    int languageId = LanguageID;
    bool iphone5 = isIphone5;
    int width = I5_Width;
    int height = I5_Height;
  } saved;
  testsupport::TempDir writable;
  testsupport::TempDir shots;
};

TEST_F(EditorTourTest, ANailDesignGoesToTheStudioAndToTheOtherHand) {
  // The design leg, with the studio's tree printed right after the editor's done.
  std::string leg = testsupport::tourLeg("design");
  const std::string mark = "shot 10-studio-nail-design.png\n";
  const auto at = leg.find(mark);
  ASSERT_NE(at, std::string::npos);
  leg.insert(at + mark.size(), "tree\n");
  host::Options options;
  options.writablePath = writable.path();
  options.shotsDir = shots.path();
  std::istringstream in(testsupport::tourLeg("launch") + leg);
  std::ostringstream out;
  const int status = host::Host(options).run(in, out);
  const std::string output = out.str();
  ASSERT_EQ(status, 0);
  EXPECT_EQ(output.find("] error "), std::string::npos);
  EXPECT_THAT(output, HasSubstr("] scene PlayArea1"));

  // Finger 3's paint and pieces on the studio's third nail.
  auto treeLine = [&output](const std::string& start) {
    const auto at = output.find(start);
    return at == std::string::npos ? std::string() : output.substr(at, output.find('\n', at) - at);
  };
  EXPECT_FALSE(treeLine("Sprite tag=7103 ").empty());
  EXPECT_THAT(treeLine("Sprite tag=7503 "), HasSubstr("Image_PhotoSave_Sticker3.png"));

  // The records: the gem and the tinted print.
  const auto records = engine::plist::readDictionary(writable.file("NailPaintData3.plist"));
  ASSERT_EQ(records.size(), 2u);
  const auto& gem = records.at("image5000").asValueMap();
  EXPECT_EQ(gem.at("key1").asString(), "theme_1_diamond_1.png");
  const auto& print = records.at("image10000").asValueMap();
  EXPECT_EQ(print.at("key1").asString(), "greyscaleImage_flowerPrint_2.png");
  EXPECT_EQ(print.at("key9").asString(), "255");
  EXPECT_EQ(print.at("key10").asString(), "69");
  EXPECT_EQ(print.at("key11").asString(), "68");

  // Apply to both gave finger 8 the same records and pictures.
  EXPECT_EQ(engine::plist::readDictionary(writable.file("NailPaintData8.plist")), records);
  for (const auto& [mine, mirrored] :
       std::vector<std::pair<std::string, std::string>>{
           {"Image_Save_Hand_3.png", "Image_Save_Hand_8.png"},
           {"Image_PhotoSave_Hand3.png", "Image_PhotoSave_Hand8.png"},
           {"Image_PhotoSave_Sticker3.png", "Image_PhotoSave_Sticker8.png"}}) {
    const auto a = pixels(writable.file(mine));
    ASSERT_FALSE(a.empty()) << mine;
    EXPECT_EQ(pixels(writable.file(mirrored)), a) << mirrored;
  }
  // The stroke is in the paint picture where it crossed the nail.
  engine::Image paint;
  ASSERT_TRUE(paint.initWithImageFile(writable.file("Image_Save_Hand_3.png")));
  const int row = paint.getHeight() - 1 - 574;
  EXPECT_GT(paint.getData()[(static_cast<size_t>(row) * paint.getWidth() + 385) * 4 + 3], 0);

  for (const char* name : {"10-editor-design.png", "10-studio-nail-design.png"}) {
    engine::Image image;
    EXPECT_TRUE(image.initWithImageFile(shots.file(name))) << name;
  }
}

// Apply to all nails from the editor, then start over from its replay button, in the host.
TEST_F(EditorTourTest, ApplyToAllNailsAndStartOver) {
  // The studio up to its closed welcome popup, as the design leg opens it.
  std::string leg = testsupport::tourLeg("design");
  const auto cut = leg.find("# The third background item");
  ASSERT_NE(cut, std::string::npos);
  const std::string script = testsupport::tourLeg("launch") + leg.substr(0, cut) +
                             // Finger 3, a stroke, apply to all (layer (199, 462)) and yes.
                             "tap 513 846\nwait 1.2\ndrag 340 560 430 590 0.5\n"
                             "tap 199 472\nwait 0.5\ntap 180 414\nwait 1\ntree\n"
                             // Finger 3 again: replay (layer (254.5, 1072)), yes, done.
                             "tap 513 846\nwait 1.2\ntap 254 960\nwait 0.5\ntap 180 414\n"
                             "wait 1.5\ntap 200 554\nwait 1\nsettings\n";
  host::Options options;
  options.writablePath = writable.path();
  options.shotsDir = shots.path();
  std::istringstream in(script);
  std::ostringstream out;
  ASSERT_EQ(host::Host(options).run(in, out), 0);
  const std::string output = out.str();
  EXPECT_EQ(output.find("] error "), std::string::npos);

  // All five nails of the left hand carry the design.
  const auto firstTree = output.substr(0, output.find("] effect", output.find("Sprite tag=7101 ")));
  for (int finger = 1; finger <= 5; ++finger) {
    EXPECT_NE(firstTree.find("Sprite tag=" + std::to_string(7100 + finger) + " "), std::string::npos)
        << finger;
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(
        writable.file("Image_Save_Hand_" + std::to_string(finger) + ".png")))
        << finger;
  }
  // The replay asked Java to delete finger 3's pictures, emptied its records and print,
  // replaced only the editor, and its done went back to the studio.
  size_t deletions = 0;
  for (const char* name : {"Image_Save_Hand_3.png", "Image_PhotoSave_Hand3.png",
                           "Image_PhotoSave_Sticker3.png"}) {
    deletions += output.find(std::string("java AndroidJNI.deleteFile(\"") + name + "\")") !=
                 std::string::npos;
  }
  EXPECT_EQ(deletions, 3u);
  EXPECT_TRUE(engine::plist::readDictionary(writable.file("NailPaintData3.plist")).empty());
  EXPECT_NE(output.find("nailPaint3 = int:0"), std::string::npos);
  const auto lastScene = output.rfind("] scene ");
  ASSERT_NE(lastScene, std::string::npos);
  EXPECT_EQ(output.substr(lastScene + 8, output.find('\n', lastScene) - lastScene - 8), "PlayArea");
}

}  // namespace
