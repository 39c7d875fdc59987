// Apply to both hands: the saved designs and the choices of the shown hand go to the other.
#include <gmock/gmock.h>

#include "engine/menu.h"
#include "engine/menu_item.h"
#include "saved_designs.h"

namespace {

using namespace engine;

// Works on saved designs. Finger f of the left hand corresponds to finger f + 5 of the right, and
// the sprite arrays are indexed by finger number minus one.
class StudioApplyTest : public studiosupport::SavedDesignTest {
 protected:
  // The apply-to-both button, then yes.
  void applyBoth() {
    // The button only opens a question, so the wait lets the popup come up before yes is tapped.
    tapOn(studio->applyBothItem);
    world.advance(0.4);
    tapOn(studio->popupYesItem);
  }
  // The visible menu belongs to the hand on show, so tapping its item changes to the other one.
  // The wait covers the change, because later taps need the new hand in place.
  void switchHand() {
    tapOn(studio->leftHandMenu->isVisible() ? studio->leftHandItem : studio->rightHandItem);
    world.advance(1.1);
  }
  // Presence is tested with all four files and absence with anyFile below. Negating this one would
  // accept a half-deleted design.
  bool allFiles(int f) const {
    return exists("NailPaintData" + std::to_string(f) + ".plist") &&
           exists("Image_Save_Hand_" + std::to_string(f) + ".png") &&
           exists("Image_PhotoSave_Hand" + std::to_string(f) + ".png") &&
           exists("Image_PhotoSave_Sticker" + std::to_string(f) + ".png");
  }
  bool anyFile(int f) const {
    return exists("NailPaintData" + std::to_string(f) + ".plist") ||
           exists("Image_Save_Hand_" + std::to_string(f) + ".png") ||
           exists("Image_PhotoSave_Hand" + std::to_string(f) + ".png") ||
           exists("Image_PhotoSave_Sticker" + std::to_string(f) + ".png");
  }
  // A result of -1 means that the key is missing, which keeps it apart from a stored 0.
  int nailPaint(int f) const { return store()->getIntegerForKey(("nailPaint" + std::to_string(f)).c_str(), -1); }
};

TEST_F(StudioApplyTest, OnlyFingerTwoDesignedGoesToFingerSeven) {
  enterReady();
  // The colour given here is looked for again in the pixels of the copied picture, so a copy that
  // is merely present is not enough.
  editorSaves(2, {200, 40, 40, 255});
  comeBack();
  store()->setIntegerForKey("nailPaint2", 30004);
  applyBoth();
  EXPECT_TRUE(studio->rightHandLayer->isVisible());
  EXPECT_FALSE(studio->leftHandLayer->isVisible());
  EXPECT_TRUE(studio->rightHandMenu->isVisible());
  EXPECT_TRUE(allFiles(7));
  EXPECT_EQ(nailPaint(7), 30004);
  // The other right-hand fingers have no source design, so they must end without files or sprites
  // and with a paint value of 0.
  for (int f : {6, 8, 9, 10}) {
    EXPECT_FALSE(anyFile(f)) << f;
    EXPECT_EQ(nailPaint(f), 0) << f;
    EXPECT_EQ(studio->designSprite[f - 1], nullptr) << f;
  }
  // Finger 7 is index 6 among the designs and index 1 among the right nails.
  Sprite* design = studio->designSprite[6];
  ASSERT_NE(design, nullptr);
  EXPECT_EQ(design->getParent(), studio->rightHandLayer);
  EXPECT_EQ(design->getPosition(), studio->rightNail[1]->getPosition());
  ASSERT_NE(studio->stickerSprite[6], nullptr);
  // The sticker does not sit exactly on the nail: this finger shifts it by (8, -20), while finger
  // 4 in a later test uses (-7, -15).
  EXPECT_EQ(studio->stickerSprite[6]->getPosition(), studio->rightNail[1]->getPosition() + Vec2(8, -20));
  // Real pixels: the copy shows the source's paint.
  EXPECT_THAT(pixel(loadImage("Image_PhotoSave_Hand7.png"), 383, 1024 - 590),
              testing::ElementsAre(200, 40, 40, 255));
  EXPECT_THAT(middle(loadImage("MyImage.png")), testing::ElementsAre(200, 40, 40, 255));
  // The source keeps its own.
  EXPECT_TRUE(allFiles(2));
  // Only the presence of these sounds matters here. Their order and any further sounds are
  // ignored.
  const auto effects = newEffects();
  EXPECT_THAT(effects, testing::IsSupersetOf({"window pop up close.mp3", "other_button.mp3", "tap button.mp3"}));
}

TEST_F(StudioApplyTest, NothingDesignedCopiesNothing) {
  enterReady();
  applyBoth();
  // The view still changes to the other hand when there is nothing to copy.
  EXPECT_TRUE(studio->rightHandLayer->isVisible());
  for (int f = 6; f <= 10; ++f) {
    EXPECT_FALSE(anyFile(f)) << f;
    EXPECT_EQ(studio->designSprite[f - 1], nullptr);
  }
}

TEST_F(StudioApplyTest, FromTheRightHandToTheLeft) {
  enterReady();
  switchHand();
  // In this direction the finger number drops by five: the design of 9 goes to 4, which is index
  // 3.
  editorSaves(9, {30, 30, 220, 255});
  comeBack();
  applyBoth();
  EXPECT_TRUE(studio->leftHandLayer->isVisible());
  ASSERT_NE(studio->stickerSprite[3], nullptr);
  EXPECT_EQ(studio->stickerSprite[3]->getPosition(), studio->leftNail[3]->getPosition() + Vec2(-7, -15));
  EXPECT_TRUE(allFiles(4));
}

TEST_F(StudioApplyTest, ATargetWithItsOwnDesignEndsAsTheSource) {
  enterReady();
  switchHand();
  // Finger 8 is the counterpart of finger 3, which has no design. Applying from the left must
  // therefore empty 8 and not leave it alone.
  editorSaves(8, {30, 200, 30, 255});
  comeBack();
  // Shows that the target really had a design. Without this, the null checks after applying would
  // prove nothing.
  ASSERT_NE(studio->designSprite[7], nullptr);
  switchHand();
  applyBoth();
  EXPECT_EQ(studio->designSprite[7], nullptr);
  EXPECT_EQ(studio->stickerSprite[7], nullptr);
  // Its files go too, so the editor cannot bring back the design the hand no longer shows.
  EXPECT_FALSE(anyFile(8));
}

TEST_F(StudioApplyTest, ASourcePictureThatDoesNotDecodeCountsAsAbsent) {
  enterReady();
  editorSaves(3, {200, 40, 40, 255});
  comeBack();
  // The file is spoilt only after the design was saved and shown, so it exists but cannot be
  // decoded. A test for mere existence would copy it.
  writeFile("Image_PhotoSave_Hand3.png", "broken");
  writeFile("Image_PhotoSave_Hand8.png", "the target's old picture");
  applyBoth();
  EXPECT_FALSE(exists("Image_PhotoSave_Hand8.png"));
  EXPECT_EQ(studio->designSprite[7], nullptr);
  // Picture and sticker are judged separately: the broken picture costs the target its old one,
  // but the intact sticker is still copied.
  EXPECT_TRUE(exists("Image_PhotoSave_Sticker8.png"));
  EXPECT_NE(studio->stickerSprite[7], nullptr);
}

TEST_F(StudioApplyTest, TheChoicesGoOnBothHands) {
  enterReady();
  openCategory(Bracelet);
  tapOn(studio->braceletStripItem[4]);
  openCategory(Ring);
  tapOn(studio->ringStripItem[6]);
  // A tap on the strip picks the ring, and a tap on a finger's spot puts it on.
  tapAt(studio, studio->leftRingSpot[0]->getPosition());
  openCategory(NailShape);
  // Strip index 8 selects shape 9, one more than the index, whereas bracelet and ring pictures
  // carry the index itself.
  tapOn(studio->nailShapeStripItem[8]);
  // The other hand has a tattoo and a ring on finger 7; this one has neither.
  switchHand();
  openCategory(Tattoo);
  tapOn(studio->tattooStripItem[2]);
  openCategory(Ring);
  tapAt(studio, studio->rightRingSpot[1]->getPosition());
  switchHand();
  world.advance(1.6);
  applyBoth();
  for (Sprite* s : {studio->leftBracelet, studio->rightBracelet}) {
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(picture(s), "theme_1_Bracelet_4.png");
  }
  EXPECT_EQ(studio->braceletChoice[1], 4);
  // No tattoo on the source: both tattoos go.
  EXPECT_FALSE(studio->leftTattoo->isVisible());
  EXPECT_FALSE(studio->rightTattoo->isVisible());
  EXPECT_EQ(studio->tattooChoice[1], 0);
  EXPECT_TRUE(studio->rightRing[0]->isVisible());
  EXPECT_EQ(picture(studio->rightRing[0]), "theme_1_ring_6.png");
  EXPECT_FALSE(studio->rightRing[1]->isVisible());
  EXPECT_EQ(studio->rightRingChoice[2], 0);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(picture(studio->rightNail[i]), "Finger_Nail_9.png");
  EXPECT_EQ(studio->nailShapeChoice[1], 9);
  // The globals follow the choice on both hands, not only on the one that receives it.
  EXPECT_EQ(RightNail, 9);
  EXPECT_EQ(LeftNail, 9);
}

TEST_F(StudioApplyTest, ASuitCoversBothHandsAndKeepsTheShape) {
  enterReady();
  openCategory(NailShape);
  tapOn(studio->nailShapeStripItem[5]);
  openCategory(NailSuit);
  tapOn(studio->nailSuitStripItem[3]);
  openCategory(Tattoo);
  tapOn(studio->tattooStripItem[5]);
  applyBoth();
  for (int h = 0; h < 2; ++h) {
    Sprite* suit = h ? studio->rightNailSuit : studio->leftNailSuit;
    EXPECT_TRUE(suit->isVisible());
    EXPECT_EQ(picture(suit), "theme_1_nail_suit_3.png");
    for (int i = 0; i < 5; ++i) {
      // The suit covers the nails, so nails and glows are hidden on both hands.
      EXPECT_FALSE((h ? studio->rightNail : studio->leftNail)[i]->isVisible());
      EXPECT_FALSE((h ? studio->rightGlow : studio->leftGlow)[i]->isVisible());
    }
  }
  EXPECT_EQ(studio->nailShapeChoice[0], 6);
  EXPECT_EQ(studio->nailShapeChoice[1], 6);
  // The shape is carried over as a choice, 6 from strip index 5, while the hidden nail keeps its
  // first picture. The number and the picture may therefore differ while a suit is worn.
  EXPECT_EQ(picture(studio->rightNail[0]), "Finger_Nail_1.png");
  EXPECT_TRUE(studio->rightTattoo->isVisible());
  EXPECT_EQ(picture(studio->rightTattoo), "theme_1_nailTatoo_5.png");
}

}  // namespace
