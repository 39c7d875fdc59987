// The parked camera and the cover layer: what runs when their buttons are pressed.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/image.h"
#include "engine/menu.h"
#include "engine/menu_item.h"
#include "engine/random.h"
#include "ornaments_fixture.h"
#include "scenes/design/HandOver.h"

using namespace engine;

namespace {

// Presses the camera and cover buttons by calling Camera_Action directly, then judges the result
// by the files in the test directory, the stored keys and the played effects. The tests play the
// Java part themselves: they may write a photo, then set Photo_Take, which the scheduled Check
// picks up on the next frame and puts back to 10. The Picture helpers read the saved files back
// for their size, colour type and centre pixel.
class OrnamentsCameraTest : public ornamentssupport::OrnamentsTest {
 protected:
  bool written(const std::string& name) const { return FileUtils::getInstance()->isFileExist(dir.file(name)); }
  // Width, height and the first channel of the centre pixel; zeros when unreadable.
  struct Picture {
    // The centre starts at -1, so a file that can't be read never passes for a black pixel, which
    // reads 0.
    int width = 0, height = 0, centre = -1;
  };
  Picture read(const std::string& name) const {
    Image image;
    if (!image.initWithImageFile(dir.file(name))) return {};
    const int w = image.getWidth(), h = image.getHeight();
    // Four bytes a pixel: in a 768 x 1024 picture the centre is pixel 512 * 768 + 384 = 393600, at
    // byte 1574400.
    return {w, h, image.getData()[(static_cast<std::size_t>(h / 2) * w + w / 2) * 4]};
  }
  // The colour type in a PNG's header: 2 RGB, 6 RGBA.
  int colourType(const std::string& name) const {
    std::ifstream in(dir.file(name), std::ios::binary);
    char header[26] = {};
    in.read(header, sizeof header);
    // Signature 8, chunk length and type 8, width and height 8, bit depth 1: the colour type is
    // byte 25. A missing file leaves 0 here, which matches neither expected type.
    return header[25];
  }
  // A flat photo as the Java part would write it.
  void writePhoto(int w, int h) {
    Image photo;
    std::vector<uint8_t> pixels(static_cast<std::size_t>(w) * h * 4, 200);
    ASSERT_TRUE(photo.initWithRawData(pixels.data(), w, h, true));
    ASSERT_TRUE(photo.saveToFile(dir.file("Camera_Screen_Full_main.png")));
  }
};

TEST_F(OrnamentsCameraTest, NoPhotoEndsTheWaitWithoutAFile) {
  HandOrnaments* scene = openReady();
  Camera_On = true;
  scene->Camera_Action(scene->cameraButton);
  EXPECT_TRUE(written("Girl.png"));
  EXPECT_EQ(read("Girl.png").width, 768);
  EXPECT_EQ(javaCount("AppActivity.adhide()"), 1);
  world.frames(3);  // waiting: no news yet
  EXPECT_TRUE(scene->isScheduled("Check"));
  // The value 11 ends the wait with no picture saved, while 1 in the tests below leads to
  // Image_Save.png.
  store()->setIntegerForKey("Photo_Take", 11);
  world.frames(1);
  EXPECT_FALSE(scene->isScheduled("Check"));
  EXPECT_EQ(store()->getIntegerForKey("Photo_Take"), 10);
  EXPECT_FALSE(written("Image_Save.png"));
  EXPECT_FALSE(Camera_On);
}

TEST_F(OrnamentsCameraTest, APhotoIsSavedAtTheWindowsSizeAndTheClickFollows) {
  HandOrnaments* scene = openReady();
  // Half the window each way, so a saved 768 x 1024 shows that the photo was scaled up.
  writePhoto(384, 512);
  scene->Camera_Action(scene->cameraButton);
  store()->setIntegerForKey("Photo_Take", 1);
  world.frames(1);
  EXPECT_EQ(store()->getIntegerForKey("Photo_Take"), 10);
  Picture saved = read("Image_Save.png");
  EXPECT_EQ(saved.width, 768);
  EXPECT_EQ(saved.height, 1024);
  EXPECT_EQ(colourType("Image_Save.png"), 2);
  EXPECT_EQ(saved.centre, 200);
  EXPECT_EQ(scene->photoSprite->getPosition(), OffscreenPosition);
  // The checks fall at 0.35, 0.45 and 1.1 s: not yet played, played once, stopped.
  world.advance(0.35);
  EXPECT_EQ(effectCount("camera click.mp3"), 0);
  world.advance(0.1);
  ASSERT_EQ(effectCount("camera click.mp3"), 1);
  world.advance(0.65);
  EXPECT_EQ(audio()->allEffects().back().state, EffectInfo::State::kStopped);
}

TEST_F(OrnamentsCameraTest, AMissingPhotoSavesABlankPicture) {
  HandOrnaments* scene = openReady();
  scene->Camera_Action(scene->cameraButton);
  store()->setIntegerForKey("Photo_Take", 1);
  world.frames(1);
  Picture saved = read("Image_Save.png");
  ASSERT_EQ(saved.width, 768);
  EXPECT_EQ(saved.centre, 0);
  EXPECT_EQ(colourType("Image_Save.png"), 2);
  EXPECT_EQ(store()->getIntegerForKey("Photo_Take"), 10);
  EXPECT_FALSE(scene->isScheduled("Check"));
}

TEST_F(OrnamentsCameraTest, CoverSaveUsesTheDrawnNumberAndTheButtonsLockForTwoSeconds) {
  HandOrnaments* scene = openReady();
  auto* save = static_cast<MenuItem*>(scene->coverSaveMenu->getChildByTag(HandOrnaments::kCoverSaveTag));
  ASSERT_NE(save, nullptr);
  // The scripted draw of 41 becomes number 42, which names both the stored key and the file.
  engine::random::script({41});
  scene->Camera_Action(save);
  EXPECT_EQ(store()->getIntegerForKey("Tag_No"), 42);
  Picture cover = read("Full_Image_Save_42.png");
  EXPECT_EQ(cover.width, 768);
  EXPECT_EQ(colourType("Full_Image_Save_42.png"), 6);
  EXPECT_EQ(effectCount("Other button.mp3"), 2);  // the tap sound twice
  scene->Camera_Action(save);                      // within 2 s: ignored
  EXPECT_EQ(effectCount("Other button.mp3"), 2);
  world.advance(2.05);
  scene->Camera_Action(save);
  EXPECT_EQ(effectCount("Other button.mp3"), 4);
}

}  // namespace
