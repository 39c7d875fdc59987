// The studio's hidden camera layer and its poll for the Java part's photo.
#include <gmock/gmock.h>

#include "engine/image.h"
#include "engine/menu.h"
#include "engine/menu_item.h"
#include "engine/random.h"
#include "studio_fixture.h"

namespace {

using studiosupport::StudioTest;
using namespace engine;

// Plays the part of the Java side: the tests write the answer into the stored Photo_Take key and,
// where needed, put the photo file in place, then let the scene's poll find them.
class StudioCameraTest : public StudioTest {
 protected:
  void photoTake(int value) {
    store()->setIntegerForKey("Photo_Take", value);
    store()->flush();
  }
  int photoTake() const { return store()->getIntegerForKey("Photo_Take", -1); }
  bool checking() const { return studio->isScheduled("Check"); }
  // Writes a small picture of 64 by 32 pixels with four bytes each. A failed assertion in here
  // leaves only this helper, so the calling test would still go on.
  void writePhoto() {
    std::vector<uint8_t> pixels(64 * 32 * 4, 200);
    Image image;
    ASSERT_TRUE(image.initWithRawData(pixels.data(), 64, 32, false));
    ASSERT_TRUE(image.saveToFile(dir.file("Camera_Screen_Full_main.png")));
  }
};

TEST_F(StudioCameraTest, TheLayerIsBuiltHidden) {
  enterStudio();
  EXPECT_FLOAT_EQ(studio->cameraLayer->getScale(), 0);
  EXPECT_EQ(studio->cameraLayer->getLocalZOrder(), 100);
  EXPECT_EQ(studio->photoSaveItem->getTag(), 50005);
  EXPECT_EQ(studio->photoCloseItem->getTag(), 50006);
  EXPECT_FALSE(studio->photoSaveItem->isEnabled());
  EXPECT_FLOAT_EQ(studio->photoSaveItem->getScale(), 0);
  EXPECT_EQ(studio->photoSaveMenu->getPosition(), Vec2(720, 975 + 2 * 132));
  EXPECT_EQ(studio->magazineBody->getPosition(), Vec2(384, 163));
  EXPECT_FLOAT_EQ(studio->photoLeftHand->getRotation(), -60);
  EXPECT_EQ(store()->getIntegerForKey("Img_No", 0), 1);
  ASSERT_NE(studio->gettouches(), nullptr);
  EXPECT_GE(studio->gettouches()->capacity(), 10u);
  // Such far coordinates keep the menu out of view without hiding or removing it.
  EXPECT_EQ(studio->cameraMenu->getPosition(), Vec2(100000, 100000));
}

TEST_F(StudioCameraTest, ACancelledPhotoEndsThePoll) {
  enterReady();
  photoTake(0);
  studio->Camera_Action(studio->cameraItem);
  EXPECT_TRUE(exists("Girl.png"));
  EXPECT_EQ(javaCount("AppActivity.adhide()"), 1);
  EXPECT_TRUE(checking());
  // Nothing answered yet: the poll goes on, frame after frame.
  for (int value : {0, 5, 10}) {
    // None of 0, 5 and 10 counts as an answer, and the poll leaves the stored value as it found
    // it.
    photoTake(value);
    world.frames(2);
    EXPECT_TRUE(checking()) << value;
    EXPECT_EQ(photoTake(), value);
  }
  photoTake(11);
  world.frames(1);
  EXPECT_FALSE(checking());
  // The answer is consumed: 11 is put back to 10, a value the poll ignores, so a later poll does
  // not take it for a new one.
  EXPECT_EQ(photoTake(), 10);
  EXPECT_FALSE(Camera_On);
}

TEST_F(StudioCameraTest, ATakenPhotoBecomesTheShareScreenshot) {
  enterReady();
  writePhoto();
  studio->Camera_Action(studio->cameraItem);
  photoTake(1);
  world.frames(1);
  // Started from the per-frame poll, the delay counts from the next frame on.
  const double answered = engine::gameclock::now();
  EXPECT_FALSE(checking());
  EXPECT_EQ(photoTake(), 10);
  Image shot;
  ASSERT_TRUE(shot.initWithImageFile(dir.file("Image_Save.png")));
  EXPECT_EQ(shot.getWidth(), 768);
  EXPECT_EQ(shot.getHeight(), 1024);
  ASSERT_NE(studio->photoPicture, nullptr);
  EXPECT_EQ(studio->photoPicture->getPosition(), Vec2(100000, 100000));
  // The 64 pixel wide photo is stretched to the 768 of the screen, a factor of 12.
  EXPECT_FLOAT_EQ(studio->photoPicture->getScaleX(), 768.0f / 64);
  advanceTo(answered + 0.4 - 0.005);
  EXPECT_EQ(effectCount("camera click.mp3"), 0);
  advanceTo(answered + 0.4 + kFrame);
  EXPECT_EQ(effectCount("camera click.mp3"), 1);
}

// The stored 1 reports a photo, but no file was written. The poll must end as for a cancelled
// photo, with no picture and no screenshot.
TEST_F(StudioCameraTest, ATakenPhotoThatNeverArrivedCountsAsCancelled) {
  enterReady();
  studio->Camera_Action(studio->cameraItem);
  photoTake(1);
  world.frames(1);
  EXPECT_FALSE(checking());
  EXPECT_EQ(photoTake(), 10);
  EXPECT_EQ(studio->photoPicture, nullptr);
  EXPECT_FALSE(exists("Image_Save.png"));
}

TEST_F(StudioCameraTest, TheCoverIsSavedUnderTheRandomNumberStoredFirst) {
  enterReady();
  // Scripting the random source makes the file name predictable: a draw of 41 is stored as 42 and
  // names the saved cover.
  random::script({41});
  studio->Camera_Action(studio->photoSaveItem);
  const int n = store()->getIntegerForKey("Tag_No", 0);
  EXPECT_EQ(n, 42);
  EXPECT_TRUE(exists("Full_Image_Save_42.png"));
  EXPECT_FLOAT_EQ(studio->cameraLayer->getScale(), 0);
  EXPECT_TRUE(studio->photoSaveMenu->isVisible());
}

TEST_F(StudioCameraTest, TwoPressesWithinTwoSecondsCountOnce) {
  enterReady();
  studio->Camera_Action(studio->photoCloseItem);
  const double first = startOf("Other button.mp3");
  EXPECT_EQ(effectCount("Other button.mp3"), 2);  // the tap and the close button's own sound
  // A counted press plays the sound twice, so the total stays at 2 while presses are ignored and
  // reaches 4 with the next one accepted.
  advanceTo(first + 2.0 - kFrame - 0.005);
  studio->Camera_Action(studio->photoCloseItem);
  EXPECT_EQ(effectCount("Other button.mp3"), 2);
  advanceTo(first + 2.0 + kFrame);
  studio->Camera_Action(studio->photoCloseItem);
  EXPECT_EQ(effectCount("Other button.mp3"), 4);
}

TEST_F(StudioCameraTest, InputComesBackFiveSecondsAfterAPress) {
  enterReady();
  // Input is switched off by hand, so its return can only come from what the press scheduled.
  world.director()->getEventDispatcher()->setEnabled(false);
  studio->Camera_Action(studio->photoCloseItem);
  world.advance(5.0 - 2 * kFrame);
  EXPECT_FALSE(inputOn());
  world.advance(2 * kFrame);
  EXPECT_TRUE(inputOn());
}

TEST_F(StudioCameraTest, NoPressWhileAPopupIsOpen) {
  // Entering this way leaves the welcome popup open, and the press must then be dropped before it
  // makes any sound.
  enterStudio();
  studio->Camera_Action(studio->photoCloseItem);
  EXPECT_EQ(effectCount("Other button.mp3"), 0);
}

}  // namespace
