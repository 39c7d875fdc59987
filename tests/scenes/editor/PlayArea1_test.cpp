// The editor scene as it opens: layout for each hand, the finger's saved paint and nail print,
// the start counters, the back key's first second, and leaving nothing behind.
#include <gtest/gtest.h>

#include <climits>

#include "editor_fixture.h"
#include "engine/director.h"
#include "engine/event_listener.h"
#include "engine/file_utils.h"
#include "engine/image.h"
#include "support/engine_counts.h"

namespace {

using editorsupport::EditorTest;
using engine::Vec2;

class PlayArea1Test : public EditorTest {};

TEST_F(PlayArea1Test, OpensWithStartCountersAndTheColourTab) {
  open(2);
  EXPECT_EQ(editor->strokeTag, 20000);
  EXPECT_EQ(editor->stickerTag, 5000);
  EXPECT_EQ(editor->printTag, 10000);
  EXPECT_EQ(editor->nailPrintValue, 30000);
  EXPECT_EQ(editor->selectedTab, 1001);
  EXPECT_EQ(editor->brushKind, 1);
  EXPECT_TRUE(editor->isBrushMode);
  EXPECT_EQ(editor->undoItem->getOpacity(), 150);
  EXPECT_FALSE(editor->undoItem->isEnabled());
  EXPECT_FLOAT_EQ(editor->getScaleY(), 0.8f);
  EXPECT_FLOAT_EQ(editor->background->getScaleY(), 1.3f);
  EXPECT_EQ(editor->savedPaintSprite, nullptr);
  EXPECT_FALSE(editor->nailPrintSprite->isVisible());
  EXPECT_TRUE(editor->tabSelections[0]->isVisible());
  for (int i = 1; i < 8; ++i) EXPECT_FALSE(editor->tabSelections[i]->isVisible()) << i;
  // The mask's sources are gone from the layer; the mask keeps them.
  EXPECT_EQ(editor->maskBackground->getParent(), nullptr);
  EXPECT_EQ(editor->nailMaskSprite->getParent(), nullptr);

  // The panels slide in: the side panels at once, the action bar after 0.5 s.
  world.advance(0.5);
  EXPECT_FLOAT_EQ(editor->rightPanel->getPositionX(), 727);
  EXPECT_FLOAT_EQ(editor->leftPanel->getPositionX(), 45);
  EXPECT_FLOAT_EQ(editor->actionBar->getPositionX(), -300);
  world.advance(0.55);
  EXPECT_FLOAT_EQ(editor->actionBar->getPositionX(), 200);
  EXPECT_FLOAT_EQ(editor->brushPanel->getPositionX(), 573);
}

// The nail, its mask and glow follow the hand's shape; the print overlay the last shape.
TEST_F(PlayArea1Test, NailShapeFollowsTheHand) {
  struct Case {
    int finger, left, right, overlay;
    float nailWidth, overlayWidth;
  };
  const Case cases[] = {
      {2, 2, 3, 4, 100, 104},  // left hand: LeftNail 2
      {7, 2, 3, 1, 96, 110},   // right hand: RightNail 3
  };
  for (const Case& c : cases) {
    LeftNail = c.left;
    RightNail = c.right;
    fingureNailShapeValue = c.overlay;
    open(c.finger);
    EXPECT_FLOAT_EQ(editor->nailSprite->getContentSize().width, c.nailWidth) << c.finger;
    EXPECT_FLOAT_EQ(editor->nailPrintSprite->getContentSize().width, c.overlayWidth) << c.finger;
    world.director()->popScene();
    world.frames(1);
  }
}

TEST_F(PlayArea1Test, SavedPaintAndNailPrintComeBack) {
  engine::Image* paint = new engine::Image();
  paint->autorelease();
  std::vector<uint8_t> pixels(768 * 1024 * 4, 0);
  for (size_t i = 3; i < pixels.size(); i += 4 * 7) pixels[i] = 255;
  paint->initWithRawData(pixels.data(), 768, 1024, true);
  ASSERT_TRUE(paint->saveToFile(dir.file("Image_Save_Hand_2.png")));
  settings()->setIntegerForKey("nailPaint2", 30003);
  open(2);
  ASSERT_NE(editor->savedPaintSprite, nullptr);
  EXPECT_FLOAT_EQ(editor->savedPaintSprite->getContentSize().width, 768);
  EXPECT_EQ(editor->nailPrintValue, 30003);
  EXPECT_TRUE(editor->nailPrintSprite->isVisible());
}

// "nailPaint%d" comes from a settings file anyone can edit: only the fourteen prints' numbers
// show a print; any other number is no print, also at the ends of the int range.
TEST_F(PlayArea1Test, AStoredNailPrintOutsideThePrintsIsNone) {
  struct Case {
    int stored;
    bool shown;
  };
  const Case cases[] = {{30001, true},  {30014, true},  {30000, false},  {30015, false},
                        {-5, false},    {INT_MIN, false}, {INT_MAX, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    settings()->setIntegerForKey("nailPaint2", c.stored);
    open(2);
    EXPECT_EQ(editor->nailPrintSprite->isVisible(), c.shown);
    EXPECT_EQ(editor->nailPrintValue, c.shown ? c.stored : 30000);
    world.director()->popScene();
    world.frames(1);
  }
}

// A saved paint picture that does not decode is treated as missing, so no placeholder block
// would be drawn into the next save.
TEST_F(PlayArea1Test, UndecodableSavedPaintIsLeftOut) {
  ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile("not a png",
                                                                 dir.file("Image_Save_Hand_2.png")));
  open(2);
  EXPECT_EQ(editor->savedPaintSprite, nullptr);
  editor->saveDesign();
  engine::Image saved;
  ASSERT_TRUE(saved.initWithImageFile(dir.file("Image_Save_Hand_2.png")));
  for (int y = 0; y < 1024; y += 64)
    for (int x = 0; x < 768; x += 64) ASSERT_EQ(alphaAt(&saved, x, y), 0) << x << "," << y;
}

TEST_F(PlayArea1Test, BackKeyListensFromOneSecond) {
  open(2);
  ASSERT_NE(editor->keyListener, nullptr);
  world.advance(0.95);
  EXPECT_FALSE(editor->keyListener->isEnabled());
  isMultiLanguagePopupOpen = true;
  world.advance(0.1);
  EXPECT_TRUE(editor->keyListener->isEnabled());
  EXPECT_FALSE(isMultiLanguagePopupOpen);
}

TEST_F(PlayArea1Test, LeavingReleasesEverything) {
  // A first visit fills the engine's process-wide caches (shader programs and the like).
  open(2);
  world.director()->popScene();
  world.frames(2);
  engine::TextureCache::getInstance()->removeAllTextures();
  const auto before = testsupport::engineCounts();
  open(2);
  world.advance(1.2);
  stroke({{380, 600}, {390, 600}, {400, 610}});
  world.advance(2);
  world.director()->popScene();
  world.frames(3);
  engine::TextureCache::getInstance()->removeAllTextures();
  EXPECT_EQ(testsupport::engineCounts(), before);
  EXPECT_TRUE(testsupport::playingLoops().empty());
}

}  // namespace
