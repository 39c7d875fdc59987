// The item strips under the nail: the opening slide, tab switches, paging with the two
// arrows and their states, and the half second in which a new strip takes no taps.
#include <gtest/gtest.h>

#include <vector>

#include "editor_fixture.h"

namespace {

using editorsupport::EditorTest;

class EditorStripsTest : public EditorTest {
 protected:
  void forward() {
    tapNode(editor->prevArrowItem);
    world.advance(0.55);
  }
  void back() {
    tapNode(editor->nextArrowItem);
    world.advance(0.55);
  }
  float menuX(int tab) { return editor->strip(tab).menu->getPositionX(); }
};

TEST_F(EditorStripsTest, ColoursSlideInAtStartAndPageOnce) {
  open(2);
  EXPECT_FLOAT_EQ(menuX(1001), -735);
  EXPECT_FLOAT_EQ(editor->colorStrip->getPositionX(), 15);
  EXPECT_FLOAT_EQ(editor->colorStrip->getPositionY(), 140 - 1.7f * 44);
  world.advance(0.45);
  EXPECT_GT(menuX(1001), 0);
  EXPECT_LT(menuX(1001), 650);
  world.advance(0.1);
  EXPECT_FLOAT_EQ(menuX(1001), 650);
  // Back is disabled (150) at start: nothing moves.
  back();
  EXPECT_FLOAT_EQ(menuX(1001), 650);
  forward();
  EXPECT_FLOAT_EQ(menuX(1001), 75);
  EXPECT_EQ(editor->prevArrowItem->getOpacity(), 100);
  EXPECT_EQ(editor->nextArrowItem->getOpacity(), 255);
  back();
  EXPECT_FLOAT_EQ(menuX(1001), 650);
  EXPECT_EQ(editor->nextArrowItem->getOpacity(), 100);
}

TEST_F(EditorStripsTest, EveryTabPagesThroughItsOwnPages) {
  struct Case {
    int tab;
    std::vector<float> pages;
    int backArrowOnFirst;
  };
  const Case cases[] = {
      {1002, {735, 5}, 100},          {1003, {730, 0}, 150},
      {1004, {700, 0}, 100},          {1005, {842, 122, -109}, 100},
      {1006, {850, 113, -132}, 100},  {1007, {850, 113, -132}, 100},
      {1008, {850, 113, -132}, 100},
  };
  open(2);
  world.advance(1.1);
  for (const Case& c : cases) {
    openTab(c.tab);
    ASSERT_EQ(editor->selectedTab, c.tab);
    EXPECT_FLOAT_EQ(menuX(c.tab), c.pages[0]) << c.tab;
    for (size_t i = 1; i < c.pages.size(); ++i) {
      forward();
      EXPECT_FLOAT_EQ(menuX(c.tab), c.pages[i]) << c.tab << " page " << i;
      const bool last = i + 1 == c.pages.size();
      EXPECT_EQ(editor->prevArrowItem->getOpacity(), last ? 100 : 255) << c.tab;
      EXPECT_EQ(editor->nextArrowItem->getOpacity(), 255) << c.tab;
    }
    forward();  // disabled on the last page
    EXPECT_FLOAT_EQ(menuX(c.tab), c.pages.back()) << c.tab;
    for (size_t i = c.pages.size() - 1; i > 0; --i) back();
    EXPECT_FLOAT_EQ(menuX(c.tab), c.pages[0]) << c.tab;
    EXPECT_EQ(editor->prevArrowItem->getOpacity(), 255) << c.tab;
    EXPECT_EQ(editor->nextArrowItem->getOpacity(), c.backArrowOnFirst) << c.tab;
  }
}

TEST_F(EditorStripsTest, ATabSwitchResetsTheStripsAndWaitsHalfASecond) {
  open(2);
  world.advance(1.1);
  tapNode(editor->tabItems[6]);  // gems
  EXPECT_EQ(editor->selectedTab, 1007);
  EXPECT_TRUE(editor->isStickerMode);
  EXPECT_FALSE(editor->isBrushMode);
  EXPECT_FALSE(editor->colorStrip->isVisible());
  EXPECT_TRUE(editor->diamondStrip->isVisible());
  EXPECT_FLOAT_EQ(editor->colorStrip->getPositionX(), 0);
  EXPECT_FLOAT_EQ(editor->tintStrip->getPositionX(), 0);
  EXPECT_TRUE(editor->tabSelections[6]->isVisible());
  EXPECT_FALSE(editor->tabSelections[0]->isVisible());
  EXPECT_EQ(editor->prevArrowItem->getOpacity(), 255);
  EXPECT_EQ(editor->nextArrowItem->getOpacity(), 150);

  // While the strip slides, the arrows and the other tabs do nothing.
  tapNode(editor->prevArrowItem);
  tapNode(editor->tabItems[7]);
  EXPECT_EQ(editor->selectedTab, 1007);
  EXPECT_FALSE(editor->tabSelections[7]->isVisible());
  world.advance(0.4);
  EXPECT_FALSE(editor->diamondStripMenu->isEnabled());
  world.advance(0.1);
  EXPECT_FLOAT_EQ(menuX(1007), 850);
  EXPECT_TRUE(editor->diamondStripMenu->isEnabled());
  EXPECT_EQ(editor->undoItem->getOpacity(), 150);
  // The brush panel goes away for the piece tabs.
  world.advance(0.2);
  EXPECT_FLOAT_EQ(editor->brushPanel->getPositionX(), 1073);

  // The current tab again: only its marker moves (here: back onto it).
  tapNode(editor->tabItems[6]);
  EXPECT_EQ(count("tap button.mp3"), 1u);
}

TEST_F(EditorStripsTest, BrushTabsArmTheirBrushes) {
  open(2);
  world.advance(1.1);
  openTab(1003);
  EXPECT_EQ(editor->brushKind, 2);
  EXPECT_TRUE(editor->isBrushMode);
  EXPECT_EQ(editor->brushSprite->getOpacity(), 10);
  EXPECT_TRUE(editor->gradualStripGlow[0]->isVisible());
  openTab(1002);
  EXPECT_TRUE(editor->isGlitterMode);
  EXPECT_FALSE(editor->isBrushMode);
  EXPECT_EQ(editor->brushSprite->getOpacity(), 255);
  // A glitter item: its glow alone, the brush image of its number.
  tapNode(editor->glitterStripItem[2]);
  EXPECT_TRUE(editor->glitterStripGlow[2]->isVisible());
  EXPECT_FALSE(editor->glitterStripGlow[0]->isVisible());
  EXPECT_EQ(editor->brushKind, 2);
}

}  // namespace
