// The editor's saved designs shown on the studio's hands, and the masked render.
#include <gmock/gmock.h>

#include <cstdio>
#include <vector>

#include "engine/image.h"
#include "engine/ref.h"
#include "engine/render_texture.h"
#include "engine/sprite.h"
#include "scenes/editor/FingerDesign.h"
#include "scenes/editor/PlayArea1.h"
#include "saved_designs.h"

namespace {

using namespace engine;

// Follows the pictures saved for a finger until they are sprites on the shown hand. A test saves
// with editorSaves(), returns with comeBack(), and reads designSprite and stickerSprite, both
// indexed by finger number minus one. The flags isPlayarea and isApplyToAll request the import and
// are taken down when it has been handled, even if nothing could be shown. The masked render also
// leaves its result in MyImage.png, which is where the pixel checks look.
class StudioImportTest : public studiosupport::SavedDesignTest {};

TEST_F(StudioImportTest, TheMaskedRenderIsTheImageTimesTheMaskAlpha) {
  enterReady();
  // The image: red left of x = 383, blue from there on. The mask: 40 x 60, opaque in its left
  // half, half transparent in the next quarter, clear in the last.
  std::vector<uint8_t> picture(768 * 1024 * 4);
  for (int y = 0; y < 1024; ++y)
    for (int x = 0; x < 768; ++x) {
      // Rows follow one another at four bytes a pixel. Green is never written and stays 0, because
      // the vector starts zeroed.
      uint8_t* p = &picture[(std::size_t(y) * 768 + x) * 4];
      p[0] = x < 383 ? 255 : 0;
      p[2] = x < 383 ? 0 : 255;
      p[3] = 255;
    }
  writePng(dir.file("Image_PhotoSave_Hand3.png"), 768, 1024, picture);
  // Every byte starts at 255, opaque white; the loop then changes only the alpha of columns 20 to
  // 39, giving 128 up to column 29 and 0 from column 30.
  std::vector<uint8_t> shape(40 * 60 * 4, 255);
  for (int y = 0; y < 60; ++y)
    for (int x = 20; x < 40; ++x) shape[(std::size_t(y) * 40 + x) * 4 + 3] = x < 30 ? 128 : 0;
  // The mask goes into the assets folder, as it is loaded by its bare name, while the image is
  // loaded by its full path.
  writePng(assets.file("Mask_Test.png"), 40, 60, shape);

  Sprite* image = Sprite::create(dir.file("Image_PhotoSave_Hand3.png"));
  Sprite* mask = Sprite::create("Mask_Test.png");
  image->setPosition(11, 22);
  mask->setPosition(383, 590);
  studio->addChild(image);
  studio->addChild(mask);
  Sprite* result = studio->maskedSpriteWithSprite(image, mask, 0, 0);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->getPosition(), Vec2(383, 590));
  // The result has no parent, so the caller must attach it. It stands where the mask stands, while
  // the image and the mask themselves end up where they were before the call.
  EXPECT_EQ(result->getParent(), nullptr);
  EXPECT_TRUE(result->isFlippedY());
  EXPECT_EQ(image->getPosition(), Vec2(11, 22));
  EXPECT_EQ(mask->getPosition(), Vec2(383, 590));
  EXPECT_FALSE(mask->getTexture()->isAntiAliased());

  Image* saved = loadImage("MyImage.png");
  ASSERT_EQ(saved->getWidth(), 40);
  ASSERT_EQ(saved->getHeight(), 60);
  // The mask is 40 wide and centred on x = 383, so it covers 363 to 403. Column 5 is x = 368,
  // which is red under full alpha; column 25 is x = 388, blue under alpha 128; column 35 is blue
  // too, but under alpha 0.
  EXPECT_THAT(pixel(saved, 5, 30), testing::ElementsAre(255, 0, 0, 255));
  const std::vector<int> half = pixel(saved, 25, 30);
  // Colour is scaled along with alpha: blue 255 under 128 gives about 128 in both channels. The
  // tolerance of 2 leaves room for rounding.
  EXPECT_NEAR(half[2], 128, 2);
  EXPECT_NEAR(half[3], 128, 2);
  EXPECT_EQ(half[0], 0);
  EXPECT_THAT(pixel(saved, 35, 30), testing::ElementsAre(0, 0, 0, 0));
}

TEST_F(StudioImportTest, AFractionalMaskSizeIsTruncated) {
  enterReady();
  editorSaves(3, {200, 40, 40, 255}, false);
  Sprite* image = Sprite::create(dir.file("Image_PhotoSave_Hand3.png"));
  Sprite* mask = Sprite::create("Finger_Nail_1.png");
  mask->setContentSize(Size(120.6f, 80.9f));
  mask->setPosition(383, 590);
  // Neither sprite has a parent here, so these references keep both alive through the render.
  RefPtr<Sprite> keepImage(image), keepMask(mask);
  ASSERT_NE(studio->maskedSpriteWithSprite(image, mask, 0, 0), nullptr);
  Image* saved = loadImage("MyImage.png");
  // 120.6 x 80.9 becomes 120 x 80; rounding to the nearest would give 121 x 81.
  EXPECT_EQ(saved->getWidth(), 120);
  EXPECT_EQ(saved->getHeight(), 80);
}

TEST_F(StudioImportTest, OneFingerComesBackCutToItsNail) {
  enterReady();
  editorSaves(3, {200, 40, 40, 255});
  comeBack();
  EXPECT_FALSE(isPlayarea);
  EXPECT_TRUE(isApplyRenderTexture);
  Sprite* design = studio->designSprite[2];
  Sprite* sticker = studio->stickerSprite[2];
  ASSERT_NE(design, nullptr);
  ASSERT_NE(sticker, nullptr);
  Sprite* nail = studio->leftNail[2];
  EXPECT_EQ(design->getParent(), studio->leftHandLayer);
  // The tag is 7100 plus the finger number for a design and 7500 plus it for a sticker. The orders
  // 1 and 2 keep the sticker drawn above its design.
  EXPECT_EQ(design->getTag(), 7103);
  EXPECT_EQ(design->getLocalZOrder(), 1);
  EXPECT_EQ(design->getPosition(), nail->getPosition());
  EXPECT_FLOAT_EQ(design->getScaleX(), nail->getScaleX());
  EXPECT_FLOAT_EQ(design->getRotation(), nail->getRotation());
  EXPECT_EQ(sticker->getTag(), 7503);
  EXPECT_EQ(sticker->getLocalZOrder(), 2);
  EXPECT_EQ(sticker->getPosition(), nail->getPosition() + Vec2(-6, -20));
  for (int f = 0; f < 10; ++f) {
    if (f != 2) {
      EXPECT_EQ(studio->designSprite[f], nullptr) << f;
    }
  }
  // The nail-shaped cut of the painted canvas, as large as the nail picture.
  Image* cut = loadImage("MyImage.png");
  // The cast cuts the fraction off just as the render does, so the widths agree even for a nail of
  // fractional size.
  EXPECT_EQ(cut->getWidth(), int(studio->leftNail[2]->getContentSize().width));
  EXPECT_THAT(middle(cut), testing::ElementsAre(200, 40, 40, 255));
  // No temporary picture is left on the studio.
  EXPECT_EQ(studio->importImage, nullptr);
  for (Node* child : studio->getChildren()) EXPECT_LT(child->getLocalZOrder(), 90000000);
}

TEST_F(StudioImportTest, AFingerOfTheRightHandUsesItsShapeAndOffset) {
  enterReady();
  tapOn(studio->leftHandItem);
  // Index 1 is the right hand. Only the stored choice is changed, not the nail pictures, since the
  // sticker's offset is taken from the finger and this choice: here (8, -20), against (-6, -20)
  // for finger 3 in the starting shape.
  studio->nailShapeChoice[1] = 4;
  editorSaves(8, {30, 200, 30, 255});
  comeBack();
  Sprite* sticker = studio->stickerSprite[7];
  ASSERT_NE(sticker, nullptr);
  EXPECT_EQ(sticker->getParent(), studio->rightHandLayer);
  EXPECT_EQ(sticker->getPosition(), studio->rightNail[2]->getPosition() + Vec2(8, -20));
  EXPECT_EQ(studio->designSprite[7]->getTag(), 7108);
  EXPECT_EQ(studio->designSprite[7]->getRotation(), studio->rightNail[2]->getRotation());
}

TEST_F(StudioImportTest, ASecondVisitReplacesTheFirstPictures) {
  enterReady();
  editorSaves(3, {200, 40, 40, 255});
  comeBack();
  editorSaves(3, {40, 40, 200, 255});
  comeBack();
  // The old sprites have to leave the hand before the new ones come; otherwise two children would
  // share each tag.
  EXPECT_EQ(childrenTagged(studio->leftHandLayer, 7103), 1);
  EXPECT_EQ(childrenTagged(studio->leftHandLayer, 7503), 1);
  // Both visits use the same file name, so a texture kept from the first one would still show 200,
  // 40, 40 here.
  EXPECT_THAT(middle(loadImage("MyImage.png")), testing::ElementsAre(40, 40, 200, 255));
}

TEST_F(StudioImportTest, ApplyToAllPutsTheEditedFingerOnEveryNail) {
  enterReady();
  editorSaves(2, {200, 40, 40, 255});
  comeBack(true);
  EXPECT_FALSE(isApplyToAll);
  for (int f = 1; f <= 5; ++f) {
    ASSERT_NE(studio->designSprite[f - 1], nullptr) << f;
    EXPECT_EQ(studio->designSprite[f - 1]->getTag(), 7100 + f);
    EXPECT_EQ(studio->designSprite[f - 1]->getPosition(), studio->leftNail[f - 1]->getPosition());
    ASSERT_NE(studio->stickerSprite[f - 1], nullptr) << f;
  }
  // Applying to all has its own offsets, with y at -15 here, where the single import of finger 3
  // uses -20.
  EXPECT_EQ(studio->stickerSprite[4]->getPosition(), studio->leftNail[4]->getPosition() + Vec2(-15, -15));
  EXPECT_EQ(studio->stickerSprite[1]->getPosition(), studio->leftNail[1]->getPosition() + Vec2(-4, -15));
}

TEST_F(StudioImportTest, BothFlagsGiveTheSingleFingerFirstAndAllOnTheNextFrame) {
  enterReady();
  editorSaves(4, {200, 40, 40, 255});
  // The flags are set directly and the frames run one at a time, so that the state between the two
  // imports can be seen.
  isPlayarea = true;
  isApplyToAll = true;
  world.frames(1);
  EXPECT_NE(studio->designSprite[3], nullptr);
  EXPECT_EQ(studio->designSprite[0], nullptr);
  EXPECT_TRUE(isApplyToAll);
  world.frames(1);
  EXPECT_FALSE(isApplyToAll);
  EXPECT_NE(studio->designSprite[0], nullptr);
  // The second import goes over the edited finger as well, so its sticker now has the offset used
  // for all fingers.
  EXPECT_EQ(studio->stickerSprite[3]->getPosition(), studio->leftNail[3]->getPosition() + Vec2(-7, -15));
}

TEST_F(StudioImportTest, AMissingOrBrokenPictureLeavesTheFingerAsItWas) {
  enterReady();
  editorSaves(3, {200, 40, 40, 255});
  comeBack();
  Sprite* design = studio->designSprite[2];
  Sprite* sticker = studio->stickerSprite[2];
  // One picture is missing and the other cannot be decoded, so both kinds of failure are met in
  // one return.
  std::remove(dir.file("Image_PhotoSave_Hand3.png").c_str());
  writeFile("Image_PhotoSave_Sticker3.png", "not a picture");
  // As the editor does before it pops.
  TextureCache::getInstance()->removeAllTextures();
  // The first import raised this flag. It is lowered here so that the last check can tell whether
  // the failed import raised it again.
  isApplyRenderTexture = false;
  comeBack();
  EXPECT_FALSE(isPlayarea);
  // The same pointers must still be in place: the old sprites may be dropped only once the new
  // pictures have loaded.
  EXPECT_EQ(studio->designSprite[2], design);
  EXPECT_EQ(studio->stickerSprite[2], sticker);
  EXPECT_EQ(design->getParent(), studio->leftHandLayer);
  EXPECT_FALSE(isApplyRenderTexture);
}

TEST_F(StudioImportTest, AFingerOffTheShownHandImportsNothing) {
  // 0 and 11 lie outside 1 to 10, and 7 is on the right hand while the left one is shown.
  for (int finger : {0, 7, 11}) {
    SCOPED_TRACE(finger);
    enterReady();
    // Finger 7 gets files of its own, so a missing picture cannot be why nothing appears. For 0
    // and 11 the files are those of finger 3, and only the finger number is replaced afterwards.
    editorSaves(finger == 7 ? 7 : 3, {200, 40, 40, 255});
    isPlayarea_finger_1 = finger;
    comeBack();
    // The request is used up all the same, so it does not come back on the next frame.
    EXPECT_FALSE(isPlayarea);
    for (Sprite* s : studio->designSprite) EXPECT_EQ(s, nullptr);
    for (Sprite* s : studio->stickerSprite) EXPECT_EQ(s, nullptr);
  }
}

}  // namespace
