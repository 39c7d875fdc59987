// Nail prints and flower prints: choosing, tints, stamping with its settings keys and record,
// the eraser, the shared busy marker, and the guards around tints and tags.
#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "engine/plist.h"
#include "engine/random.h"

namespace {

using editorsupport::EditorTest;
using engine::Vec2;

class PrintsTest : public EditorTest {
 protected:
  void openFlowerPrints() {
    open(2);
    world.advance(1.1);
    openTab(1004);
  }
  // Flower print k (1..9), then the tint list is up.
  void choosePrint(int k) {
    tapNode(editor->flowerPrintStripItem[k]);
    world.advance(0.6);
  }
  size_t praises() const {
    size_t n = 0;
    for (const auto& f : effectFiles()) n += f.find(".mp3") != std::string::npos && f.find(' ') != std::string::npos &&
                                              f.rfind("Object sparkle", 0) != 0 && f != "tap button.mp3" &&
                                              f != "other_button.mp3" && f != "0. other button.mp3";
    return n;
  }
};

TEST_F(PrintsTest, TintItemsSetTheTable) {
  openFlowerPrints();
  choosePrint(4);
  ASSERT_EQ(editor->selectedTab, 1009);
  struct Tint {
    int r, g, b;
  };
  const Tint tints[8] = {{255, 255, 255}, {255, 69, 68}, {232, 10, 4},   {0, 204, 51},
                         {0, 102, 51},    {0, 204, 153}, {102, 153, 255}, {51, 102, 204}};
  for (int n = 1; n <= 8; ++n) {
    tapNode(editor->tintStripItem[n]);
    EXPECT_EQ(editor->printTintR, tints[n - 1].r) << n;
    EXPECT_EQ(editor->printTintG, tints[n - 1].g) << n;
    EXPECT_EQ(editor->printTintB, tints[n - 1].b) << n;
    EXPECT_TRUE(editor->tintStripGlow[n]->isVisible());
    world.advance(2.05);
  }
}

TEST_F(PrintsTest, AStampKeepsItsTintInSettingsAndRecord) {
  openFlowerPrints();
  choosePrint(4);
  tapNode(editor->tintStripItem[2]);
  tapAt({383, 600});
  auto* print = static_cast<engine::Sprite*>(editor->getChildByTag(10000));
  ASSERT_NE(print, nullptr);
  EXPECT_EQ(print->getLocalZOrder(), 2);
  EXPECT_EQ(print->getColor(), engine::Color3B(255, 69, 68));
  EXPECT_EQ(settings()->getIntegerForKey("Red10000", -1), 255);
  EXPECT_EQ(settings()->getIntegerForKey("Green10000", -1), 69);
  EXPECT_EQ(settings()->getIntegerForKey("Blue10000", -1), 68);
  EXPECT_EQ(settings()->getStringForKey("10000", ""), "greyscaleImage_flowerPrint_4.png");
  EXPECT_EQ(editor->printTag, 10001);
  EXPECT_EQ(editor->printUndoArmed, 1);
  EXPECT_TRUE(editor->undoItem->isEnabled());
  // Off the nail: nothing.
  tapAt({200, 900});
  EXPECT_EQ(editor->printTag, 10001);

  editor->saveDesign();
  auto root = engine::plist::readDictionary(dir.file("NailPaintData2.plist"));
  ASSERT_EQ(root.count("image10000"), 1u);
  const auto& record = root["image10000"].asValueMap();
  EXPECT_EQ(record.at("key1").asString(), "greyscaleImage_flowerPrint_4.png");
  EXPECT_EQ(record.at("key6").asString(), "1.000000");
  EXPECT_EQ(record.at("key7").asString(), "2");
  EXPECT_EQ(record.at("key9").asString(), "255");
  EXPECT_EQ(record.at("key10").asString(), "69");
}

// Choosing a print applies the tint it shows as chosen, so a stamp after a tab switch or the
// eraser is white, not black.
TEST_F(PrintsTest, ChoosingAPrintAppliesTintOne) {
  openFlowerPrints();
  tapNode(editor->flowerPrintStripItem[0]);
  EXPECT_TRUE(editor->isPrintEraserMode);
  EXPECT_EQ(editor->printTintR, 0);
  choosePrint(2);
  EXPECT_FALSE(editor->isPrintEraserMode);
  EXPECT_TRUE(editor->isPrintMode);
  EXPECT_TRUE(editor->tintStripGlow[1]->isVisible());
  tapAt({383, 600});
  auto* print = static_cast<engine::Sprite*>(editor->getChildByTag(10000));
  ASSERT_NE(print, nullptr);
  EXPECT_EQ(print->getColor(), engine::Color3B(255, 255, 255));
}

TEST_F(PrintsTest, BackFromTheTintsKeepsThePrintArmed) {
  openFlowerPrints();
  choosePrint(3);
  EXPECT_TRUE(editor->tintBackMenu->isVisible());
  tapNode(editor->tintBackItem);
  EXPECT_EQ(editor->selectedTab, 1004);
  EXPECT_FALSE(editor->tintStrip->isVisible());
  EXPECT_TRUE(editor->flowerPrintStrip->isVisible());
  EXPECT_LT(editor->flowerPrintStripMenu->getPositionX(), -700);  // from -785, one frame in
  world.advance(0.55);
  EXPECT_FLOAT_EQ(editor->flowerPrintStripMenu->getPositionX(), 700);
  EXPECT_TRUE(editor->isPrintMode);
  EXPECT_EQ(editor->printImageName, "greyscaleImage_flowerPrint_3.png");
}

TEST_F(PrintsTest, TintsPageBackToY70) {
  openFlowerPrints();
  choosePrint(1);
  tapNode(editor->prevArrowItem);
  world.advance(0.55);
  EXPECT_FLOAT_EQ(editor->tintStripMenu->getPositionX(), -70);
  EXPECT_FLOAT_EQ(editor->tintStripMenu->getPositionY(), 80);
  tapNode(editor->nextArrowItem);
  world.advance(0.55);
  EXPECT_FLOAT_EQ(editor->tintStripMenu->getPositionX(), 580);
  EXPECT_FLOAT_EQ(editor->tintStripMenu->getPositionY(), 70);
}

TEST_F(PrintsTest, EraserTakesTheLowestLivePrintUnderTheFinger) {
  openFlowerPrints();
  choosePrint(1);
  tapAt({383, 600});
  world.advance(1.6);
  tapAt({385, 600});
  ASSERT_EQ(editor->printTag, 10002);
  world.advance(2.1);
  tapNode(editor->tintBackItem);
  world.advance(0.6);
  tapNode(editor->flowerPrintStripItem[0]);
  tapAt({384, 600});
  EXPECT_FLOAT_EQ(editor->getChildByTag(10000)->getScaleX(), 0);
  EXPECT_FLOAT_EQ(editor->getChildByTag(10001)->getScaleX(), 1);
  // The erased print's empty box at its exact point no longer counts.
  tapAt({383, 600});
  EXPECT_FLOAT_EQ(editor->getChildByTag(10001)->getScaleX(), 0);
  EXPECT_EQ(editor->printTag, 10002);
  // A tag without a node (a gap after a reload) is passed over.
  editor->removeChildByTag(10000);
  editor->printTag = 10003;
  auto* third = engine::Sprite::create("greyscaleImage_flowerPrint_1.png");
  third->setPosition(300, 600);
  editor->addChild(third, 2, 10002);
  tapAt({300, 600});
  EXPECT_FLOAT_EQ(third->getScaleX(), 0);
}

// Tags from 20000 are strokes, and the data file reads prints only below them.
TEST_F(PrintsTest, NoStampOnceThePrintTagsRunOut) {
  openFlowerPrints();
  choosePrint(1);
  editor->printTag = 20000;
  tapAt({383, 600});
  EXPECT_EQ(editor->getChildByTag(20000), nullptr);
  EXPECT_EQ(editor->printTag, 20000);
  EXPECT_EQ(editor->printUndoArmed, 0);
}

TEST_F(PrintsTest, TintTapsShareTheTwoSecondBusyMarker) {
  openFlowerPrints();
  choosePrint(1);
  tapNode(editor->tintStripItem[3]);
  world.advance(1.9);
  tapNode(editor->tintStripItem[5]);
  EXPECT_EQ(editor->printTintR, 232);
  world.advance(0.2);
  tapNode(editor->tintStripItem[5]);
  EXPECT_EQ(editor->printTintR, 0);
  EXPECT_EQ(editor->printTintG, 102);
}

// A gem press and a tint tap share the marker on the background.
TEST_F(PrintsTest, ATintTapWithinTwoSecondsOfAGemIsIgnored) {
  openFlowerPrints();
  choosePrint(1);
  editor->DiamondAction(editor->diamondStripItem[0]);
  ASSERT_EQ(editor->stickerTag, 5001);
  world.advance(1.9);
  tapNode(editor->tintStripItem[2]);
  EXPECT_EQ(editor->printTintG, 255);
  world.advance(0.2);
  tapNode(editor->tintStripItem[2]);
  EXPECT_EQ(editor->printTintG, 69);
}

// Nail prints 1..10 praise a change and skip a repeat; 11..14 are set again each time and
// never praised.
TEST_F(PrintsTest, NailPrintsPraiseOnlyAChange) {
  open(2);
  world.advance(1.1);
  openTab(1005);
  struct Case {
    int n;
    bool praised;
  };
  for (Case c : {Case{3, true}, Case{3, false}, Case{12, false}, Case{12, false}, Case{4, true}}) {
    const size_t before = praises();
    // Items past the first page are reached directly.
    editor->FingerPrintAction(editor->fingerPrintStripItem[c.n - 1]);
    EXPECT_EQ(praises() - before, c.praised ? 1u : 0u) << c.n;
    EXPECT_EQ(editor->nailPrintValue, 30000 + c.n);
    EXPECT_EQ(settings()->getIntegerForKey("nailPaint2", 0), 30000 + c.n);
    EXPECT_TRUE(editor->nailPrintSprite->isVisible());
    EXPECT_TRUE(editor->fingerPrintStripGlow[c.n - 1]->isVisible());
    world.advance(1.6);
  }
}

}  // namespace
