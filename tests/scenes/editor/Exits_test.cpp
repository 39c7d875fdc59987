// The ways out of the editor: the apply-to-all and start-over confirmations, the back key,
// the replay and menu endings, and the whole-hand save.
#include <gtest/gtest.h>

#include "app/Level_screen.h"
#include "editor_fixture.h"
#include "engine/director.h"
#include "engine/image.h"
#include "engine/plist.h"
#include "support/engine_counts.h"

namespace {

using editorsupport::EditorTest;
using engine::Vec2;

// Leaves the editor in each of its ways and checks what stays behind: the scene stack, the flags
// handed to the studio and the finger's files and settings. The stack tells the endings apart. Two
// scenes mean the editor is still above the studio; one means it was popped, or that the menu
// ending replaced both. Tests open a finger with openReady, draw or place pieces, then go through
// a popup or the back key.
class ExitsTest : public EditorTest {
 protected:
  void openReady(int finger = 2) {
    open(finger);
    world.advance(1.1);
  }
  // A failed ASSERT here returns from the helper alone, and the calling test runs on. The same
  // holds for openStartOver.
  void openApplyPopup() {
    tapNode(editor->applyItem);
    world.advance(0.35);
    ASSERT_EQ(editor->popupOpen, 1);
  }
  void openStartOver(int settingIndex) {
    tapNode(editor->settingItems[settingIndex]);
    world.advance(0.35);
    ASSERT_EQ(editor->popupOpen, 1);
  }
  // A closed popup is moved far off the screen, so its position tells that it was put away.
  bool parked(engine::Node* popup) const { return popup->getPosition() == Vec2(564654592, 56456456); }
  size_t scenes() const { return world.director()->getScenes().size(); }
};

TEST_F(ExitsTest, ApplyPopupCloseParksItAndRetagsTheButton) {
  openReady();
  openApplyPopup();
  EXPECT_EQ(count("window pop up open.mp3"), 1u);
  EXPECT_EQ(editor->popupYesItem->getTag(), 101);
  EXPECT_EQ(editor->popupBackdropItem->getOpacity(), 150);
  // Kept for the check after the close, when the layer must still be alive to be asked for its
  // position.
  engine::Layer* popup = editor->popupLayer;
  // The backdrop takes a tap and does nothing.
  tapAt({384, 900});
  EXPECT_EQ(editor->popupOpen, 1);
  EXPECT_EQ(editor->strokeTag, 20000);
  tapNode(editor->popupCloseItem);
  EXPECT_EQ(editor->popupOpen, 0);
  EXPECT_EQ(editor->popupCloseItem->getTag(), 222222);
  EXPECT_TRUE(parked(popup));
  EXPECT_FALSE(isMultiLanguagePopupOpen);
}

// Yes is called directly with the hand-over flag down. The popup staying open, the unchanged tag
// and both scenes still present show that it did nothing.
TEST_F(ExitsTest, ApplyYesNeedsTheHandOver) {
  openReady();
  openApplyPopup();
  IsPlayArea1 = 0;
  editor->popup_menuaction(editor->popupYesItem);
  EXPECT_EQ(editor->popupOpen, 1);
  EXPECT_EQ(editor->popupYesItem->getTag(), 101);
  EXPECT_EQ(scenes(), 2u);
}

// Finger 7 belongs to the right hand, fingers 6 to 10, so its design must reach those five and
// stop there. The stroke is carried by the paint image and the gem by the plist, and each is
// compared on its own.
TEST_F(ExitsTest, ApplyToAllFromFingerSevenFillsTheRightHand) {
  settings()->setIntegerForKey("nailPaint7", 30005);
  openReady(7);
  engine::random::script({0, 100, 60, 0});
  openTab(1007);
  tapNode(editor->diamondStripItem[0]);
  world.advance(2.1);
  stroke({{380, 600}, {390, 600}});
  openApplyPopup();
  tapNode(editor->popupYesItem);
  EXPECT_EQ(scenes(), 1u);
  EXPECT_TRUE(isApplyToAll);
  EXPECT_EQ(IsPlayArea1, 0);
  const auto first = engine::plist::readDictionary(dir.file("NailPaintData6.plist"));
  // One record although a stroke was drawn too: strokes are not listed. The gem's key is made with
  // its tag, 5000.
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first.count("image5000"), 1u);
  engine::Image paint7;
  ASSERT_TRUE(paint7.initWithImageFile(dir.file("Image_Save_Hand_7.png")));
  for (int finger = 6; finger <= 10; ++finger) {
    EXPECT_EQ(engine::plist::readDictionary(dir.file(FingerDesign::dataFileName(finger))), first) << finger;
    EXPECT_EQ(settings()->getIntegerForKey(FingerDesign::nailPaintKey(finger).c_str(), 0), 30005) << finger;
    engine::Image paint;
    ASSERT_TRUE(paint.initWithImageFile(dir.file(FingerDesign::paintImageName(finger))));
    // Compares decoded pixels, so the files themselves may differ in their bytes.
    EXPECT_EQ(std::vector<uint8_t>(paint.getData(), paint.getData() + paint.getDataLen()),
              std::vector<uint8_t>(paint7.getData(), paint7.getData() + paint7.getDataLen()))
        << finger;
    EXPECT_TRUE(exists(FingerDesign::stickerImageName(finger)));
  }
  // Finger 5 is the nearest one on the other hand.
  EXPECT_FALSE(exists("NailPaintData5.plist"));
}

// Done, then the same finger again: the paint comes back flat, the pieces one by one.
TEST_F(ExitsTest, ReopeningTheFingerBringsTheDesignBack) {
  openReady();
  stroke({{380.5f, 600.5f}, {390.5f, 600.5f}});
  openTab(1007);
  tapNode(editor->diamondStripItem[4]);
  const Vec2 placed = editor->getChildByTag(5000)->getPosition();
  // A placed piece holds the editor for 2 s, so the next step waits that out.
  world.advance(2.1);
  openTab(1004);
  tapNode(editor->flowerPrintStripItem[6]);
  world.advance(0.6);
  tapNode(editor->tintStripItem[7]);
  tapAt({390, 560});
  tapNode(editor->doneItem);
  ASSERT_EQ(scenes(), 1u);

  // Leaving cleared the hand-over flag, so it is raised again as the studio would have it for a
  // new visit.
  IsPlayArea1 = 1;
  openReady();
  ASSERT_NE(editor->savedPaintSprite, nullptr);
  auto* gem = static_cast<engine::Sprite*>(editor->getChildByTag(5000));
  ASSERT_NE(gem, nullptr);
  EXPECT_EQ(gem->getPosition(), placed);
  EXPECT_FLOAT_EQ(gem->getScaleX(), 0.25f);
  auto* print = static_cast<engine::Sprite*>(editor->getChildByTag(10000));
  ASSERT_NE(print, nullptr);
  EXPECT_EQ(print->getColor(), engine::Color3B(102, 153, 255));
  // The counters stand one past the restored pieces, 5000 and 10000, so the next piece placed
  // cannot take a tag in use.
  EXPECT_EQ(editor->stickerTag, 5001);
  EXPECT_EQ(editor->printTag, 10001);
  EXPECT_EQ(editor->selectedTag, 5000);
  // Saving again unchanged writes the same records.
  const auto first = engine::plist::readDictionary(dir.file("NailPaintData2.plist"));
  editor->saveDesign();
  EXPECT_EQ(engine::plist::readDictionary(dir.file("NailPaintData2.plist")), first);
  engine::Image paint;
  ASSERT_TRUE(paint.initWithImageFile(dir.file("Image_Save_Hand_2.png")));
  // The stroke ran from x 380.5 to 390.5, so 385 lies on it. In this visit it existed just as the
  // flat saved sprite, and the second save had to carry it over.
  EXPECT_GT(alphaAt(&paint, 385, 600), 0);
}

// One press does one thing: the first closes the popup and writes nothing, the second saves and
// pops.
TEST_F(ExitsTest, BackKeyClosesAPopupFirstThenSaves) {
  openReady();
  openApplyPopup();
  world.pressBack();
  EXPECT_EQ(editor->popupOpen, 0);
  EXPECT_EQ(editor->popupCloseItem->getTag(), 222222);
  EXPECT_EQ(scenes(), 2u);
  EXPECT_FALSE(exists("NailPaintData2.plist"));
  world.pressBack();
  EXPECT_EQ(scenes(), 1u);
  EXPECT_TRUE(isPlayarea);
  EXPECT_EQ(IsPlayArea1, 0);
  EXPECT_TRUE(exists("NailPaintData2.plist"));
  EXPECT_TRUE(exists("Image_PhotoSave_Hand2.png"));
}

TEST_F(ExitsTest, BackKeyWaitsOutThePieceDebounce) {
  openReady();
  openTab(1007);
  tapNode(editor->diamondStripItem[0]);
  world.pressBack();  // the gem's 2 s marker on the background
  EXPECT_EQ(scenes(), 2u);
  // Once the gem's 2 s are over, a fresh press is taken.
  world.advance(2.0);
  world.pressBack();
  EXPECT_EQ(scenes(), 1u);
}

TEST_F(ExitsTest, StartOverCloseLeavesTheEditor) {
  openReady();
  openStartOver(5);
  EXPECT_TRUE(reset_view_2);
  EXPECT_TRUE(isMultiLanguagePopupOpen);
  // The setting buttons wait while the popup is up.
  tapNode(editor->settingItems[1]);
  EXPECT_TRUE(reset_view_2);
  engine::Layer* popup = editor->popupLayer;
  tapNode(editor->popupCloseItem);
  EXPECT_EQ(editor->popupCloseItem->getTag(), 55555555);
  EXPECT_FALSE(reset_view_2);
  EXPECT_FALSE(isMultiLanguagePopupOpen);
  EXPECT_TRUE(parked(popup));
  // Closing the popup keeps the editor open above the studio.
  EXPECT_EQ(scenes(), 2u);
}

TEST_F(ExitsTest, ReplayRemovesTheDesignAndReplacesOnlyTheEditor) {
  settings()->setIntegerForKey("nailPaint2", 30004);
  LeftNail = RightNail = fingureNailShapeValue = 3;
  openReady();
  stroke({{380, 600}, {390, 600}});
  // Saved first, so that the replay has a design to remove.
  editor->saveDesign();
  openStartOver(5);
  tapNode(editor->popupYesItem);
  EXPECT_EQ(editor->popupYesItem->getTag(), 555555);
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(settings()->getIntegerForKey("nailPaint2", -1), 0);
  EXPECT_TRUE(engine::plist::readDictionary(dir.file("NailPaintData2.plist")).empty());
  std::vector<std::string> deletions;
  for (const std::string& call : world.traces("java"))
    if (call.find("deleteFile") != std::string::npos) deletions.push_back(call);
  // Compared as a list, so the order of the three deletions counts too.
  EXPECT_EQ(deletions, (std::vector<std::string>{
                           "AndroidJNI.deleteFile(\"Image_Save_Hand_2.png\")",
                           "AndroidJNI.deleteFile(\"Image_PhotoSave_Hand2.png\")",
                           "AndroidJNI.deleteFile(\"Image_PhotoSave_Sticker2.png\")"}));
  EXPECT_EQ(LeftNail, 1);
  EXPECT_EQ(RightNail, 1);
  engine::Scene* old = world.director()->getRunningScene();
  world.advance(0.45);
  // The yes does not change the scene at once: at 0.45 s the old editor still runs, and by 0.75 s
  // another has taken its place.
  EXPECT_EQ(world.director()->getRunningScene(), old);
  world.advance(0.3);
  EXPECT_EQ(scenes(), 2u);
  // The studio is still at the bottom of the stack, so just the top scene was exchanged.
  EXPECT_EQ(world.director()->getScenes().front(), studio);
  EXPECT_NE(world.director()->getScenes().back(), old);
}

TEST_F(ExitsTest, MenuEndingLeavesTheSelectionAlone) {
  openReady();
  stroke({{380, 600}, {390, 600}});
  editor->saveDesign();
  openStartOver(1);
  // Button 1 opens the same confirmation as button 5 but with this flag down, and yes then leads
  // to the menu instead of a new editor.
  EXPECT_FALSE(reset_view_2);
  tapNode(editor->popupYesItem);
  world.advance(0.45);
  EXPECT_EQ(scenes(), 2u);
  world.advance(0.1);
  world.advance(0.2);
  // One scene that is not the studio: here the studio went as well, unlike in a replay.
  ASSERT_EQ(scenes(), 1u);
  EXPECT_NE(world.director()->getRunningScene(), studio);
  // The finger's files stay.
  EXPECT_TRUE(exists("Image_Save_Hand_2.png"));
}

TEST_F(ExitsTest, LeavingLeavesNothingRunning) {
  // A first visit fills the engine's process-wide caches (shader programs and the like).
  openReady();
  world.director()->popScene();
  world.frames(2);
  // The texture cache is emptied before both counts, so pictures it keeps cannot pass for
  // leftovers of the visit.
  engine::TextureCache::getInstance()->removeAllTextures();
  const auto before = testsupport::engineCounts();
  openReady();
  openTab(1007);
  tapNode(editor->diamondStripItem[0]);
  openTab(1001);
  stroke({{380, 600}, {390, 600}});
  // Without this wait the back key would be ignored because of the gem just placed.
  world.advance(2.0);
  world.pressBack();
  ASSERT_EQ(scenes(), 1u);
  world.advance(6);
  engine::TextureCache::getInstance()->removeAllTextures();
  EXPECT_EQ(testsupport::engineCounts(), before) << "before " << before;
  EXPECT_TRUE(testsupport::playingLoops().empty());
}

}  // namespace
