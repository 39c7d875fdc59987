// Placed stickers (gems, gem pastes, clay pieces): placement spot and debounce, selection of
// the newest, the drag box, turning, sizing, pin, delete and the selection after it, and the
// guards around deleted stickers and full tags.
#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "engine/plist.h"
#include "engine/random.h"

namespace {

using editorsupport::EditorTest;
using engine::Vec2;

class EditorStickersTest : public EditorTest {
 protected:
  void openGems() {
    open(2);
    world.advance(1.1);
    openTab(1007);
  }
  // One gem, placed at a spot the random draws choose: praise, then a (y) and b (x), sparkle.
  engine::Sprite* placeGem(int item, uint32_t a, uint32_t b) {
    engine::random::script({0, a, b, 0});
    const int tag = editor->stickerTag;
    tapNode(editor->diamondStripItem[item - 1]);
    world.advance(2.05);
    return static_cast<engine::Sprite*>(editor->getChildByTag(tag));
  }
  engine::Vec2 worldOf(engine::Node* node) {
    engine::Size s = node->getContentSize();
    return node->convertToWorldSpace({s.width / 2, s.height / 2});
  }
  // Holds an edit button for `seconds`.
  void hold(engine::Node* button, double seconds) {
    world.touchDown(0, worldOf(button));
    world.frames(1);
    world.advance(seconds);
    world.touchUp(0, worldOf(button));
    world.frames(1);
  }
};

TEST_F(EditorStickersTest, APlacedGemIsSelectedAtAQuarterOnTheNail) {
  openGems();
  auto* gem = placeGem(3, 362, 145);
  ASSERT_NE(gem, nullptr);
  EXPECT_EQ(gem->getTag(), 5000);
  EXPECT_EQ(gem->getLocalZOrder(), 4);
  EXPECT_FLOAT_EQ(gem->getScaleX(), 0.25f);
  EXPECT_EQ(gem->getPosition(), Vec2(460, 762));
  EXPECT_EQ(editor->selectedTag, 5000);
  EXPECT_EQ(editor->stickerTag, 5001);
  EXPECT_EQ(settings()->getStringForKey("5000", ""), "theme_1_diamond_3.png");
  EXPECT_TRUE(editor->diamondStripGlow[2]->isVisible());
  EXPECT_FLOAT_EQ(editor->editPanel->getPositionX(), 573);
  auto* low = placeGem(1, 0, 0);
  EXPECT_EQ(low->getPosition(), Vec2(315, 400));
}

TEST_F(EditorStickersTest, ASecondPressWithinTwoSecondsPlacesNothing) {
  openGems();
  tapNode(editor->diamondStripItem[0]);
  world.advance(1.9);
  tapNode(editor->diamondStripItem[1]);
  EXPECT_EQ(editor->stickerTag, 5001);
  EXPECT_FALSE(editor->diamondStripGlow[1]->isVisible());
  world.advance(0.15);
  tapNode(editor->diamondStripItem[1]);
  EXPECT_EQ(editor->stickerTag, 5002);
}

TEST_F(EditorStickersTest, TheNewestUnderTheFingerIsSelectedAndDragged) {
  openGems();
  auto* older = placeGem(1, 100, 60);
  auto* newer = placeGem(2, 100, 60);
  ASSERT_EQ(older->getPosition(), newer->getPosition());
  editor->selectedTag = 5000;
  const Vec2 at = newer->getPosition();
  down(at);
  EXPECT_EQ(editor->selectedTag, 5001);
  EXPECT_TRUE(editor->isDraggingSticker);
  move({400, 600});
  EXPECT_NEAR(newer->getPositionX(), 400, 1e-3);
  EXPECT_NEAR(newer->getPositionY(), 650, 1e-3);
  EXPECT_FALSE(editor->settingItems[1]->isVisible());
  move({460, 600});  // outside the box: the gem stays
  EXPECT_NEAR(newer->getPositionX(), 400, 1e-3);
  move({449, 719});
  EXPECT_NEAR(newer->getPositionX(), 449, 1e-3);
  EXPECT_NEAR(newer->getPositionY(), 769, 1e-3);
  up({449, 719});
  EXPECT_TRUE(editor->settingItems[1]->isVisible());
  EXPECT_EQ(older->getPosition(), at);
}

TEST_F(EditorStickersTest, TurnAndSizeWhileHeld) {
  openGems();
  auto* gem = placeGem(1, 100, 60);
  world.touchDown(0, worldOf(editor->rotateRightButton));
  world.frames(4);
  world.touchUp(0, worldOf(editor->rotateRightButton));
  world.frames(1);
  // Scheduled at touch-down, turning from the next frame on.
  const float turned = gem->getRotation();
  EXPECT_NEAR(std::fmod(turned, 2.5f), 0, 1e-4);
  EXPECT_GE(turned, 7.5f);
  EXPECT_LE(turned, 10.0f);
  world.frames(3);
  EXPECT_FLOAT_EQ(gem->getRotation(), turned);

  hold(editor->smallerButton, 0.5);  // already at the smallest
  world.advance(0.4);
  EXPECT_FLOAT_EQ(gem->getScaleX(), 0.25f);
  hold(editor->biggerButton, 0.15);  // under 0.2 s: nothing
  world.advance(0.4);
  EXPECT_FLOAT_EQ(gem->getScaleX(), 0.25f);
  hold(editor->biggerButton, 0.22);  // one step
  world.advance(0.4);
  EXPECT_FLOAT_EQ(gem->getScaleX(), 0.30f);
  hold(editor->biggerButton, 6);
  world.advance(0.4);
  EXPECT_GE(gem->getScaleX(), 1.0f);
  EXPECT_LT(gem->getScaleX(), 1.05f + 1e-4f);
}

TEST_F(EditorStickersTest, PinBlocksEditsButNotItself) {
  openGems();
  auto* gem = placeGem(1, 100, 60);
  tapNode(editor->lockButton);
  EXPECT_TRUE(editor->pinnedByTag[5000]);
  hold(editor->rotateRightButton, 0.3);
  tapNode(editor->deleteButton);
  EXPECT_FLOAT_EQ(gem->getRotation(), 0);
  EXPECT_TRUE(gem->isVisible());
  tapNode(editor->lockButton);
  EXPECT_FALSE(editor->pinnedByTag[5000]);
  EXPECT_EQ(count("Object lock.mp3"), 2u);
}

TEST_F(EditorStickersTest, DeleteSelectsTheNeighbourOrSendsThePanelAway) {
  openGems();
  placeGem(1, 10, 10);
  placeGem(2, 200, 100);
  placeGem(3, 300, 20);
  editor->setData(2, "theme_1_diamond_3.png", 5002, {1, 2}, 0, 1, 4, false, 0, 0, 0);
  tapNode(editor->deleteButton);  // 5002 goes, 5001 is next
  EXPECT_FLOAT_EQ(editor->getChildByTag(5002)->getScaleX(), 0);
  EXPECT_EQ(editor->selectedTag, 5001);
  EXPECT_TRUE(engine::plist::readDictionary(dir.file("NailPaintData2.plist")).empty());
  editor->getChildByTag(5000)->setVisible(false);
  tapNode(editor->deleteButton);  // 5001 goes, 5000 is hidden: none left
  EXPECT_EQ(editor->selectedTag, 5001);
  world.advance(0.3);
  EXPECT_FLOAT_EQ(editor->editPanel->getPositionX(), 1073);
}

// While the panel slides away after the last delete, its buttons must not bring the deleted
// gem back (bigger would give it a scale, and the save would record it).
TEST_F(EditorStickersTest, EditButtonsIgnoreADeletedSelection) {
  openGems();
  auto* gem = placeGem(1, 100, 60);
  tapNode(editor->deleteButton);
  ASSERT_EQ(editor->selectedTag, 5000);
  editor->editPanel->stopAllActions();
  editor->editPanel->setPosition(573, 559);
  hold(editor->biggerButton, 0.5);
  hold(editor->rotateLeftButton, 0.2);
  world.advance(0.4);
  EXPECT_FLOAT_EQ(gem->getScaleX(), 0);
  EXPECT_FLOAT_EQ(gem->getRotation(), 0);
  editor->saveDesign();
  EXPECT_TRUE(engine::plist::readDictionary(dir.file("NailPaintData2.plist")).empty());
}

TEST_F(EditorStickersTest, NoSelectionBeforeTheFirstGem) {
  openGems();
  editor->editPanel->setPosition(573, 559);
  hold(editor->biggerButton, 0.5);
  tapNode(editor->deleteButton);
  EXPECT_EQ(count("delete tap.mp3"), 0u);
  EXPECT_EQ(editor->selectedTag, 0);
}

TEST_F(EditorStickersTest, NoPlacementOnceTheStickerTagsRunOut) {
  openGems();
  editor->stickerTag = 10000;
  const size_t effects = effectFiles().size();
  tapNode(editor->diamondStripItem[0]);
  EXPECT_EQ(editor->getChildByTag(10000), nullptr);
  EXPECT_EQ(editor->stickerTag, 10000);
  EXPECT_EQ(effectFiles().size(), effects);
}

}  // namespace
