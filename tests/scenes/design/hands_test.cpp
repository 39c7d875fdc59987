// Hand switching, nail taps opening the editor, and the back key.
#include <gmock/gmock.h>

#include "engine/menu.h"
#include "engine/menu_item.h"
#include "scenes/editor/PlayArea1.h"
#include "studio_fixture.h"

namespace {

using studiosupport::StudioTest;
using namespace engine;

// Taps the studio's own buttons and then reads its fields, the shared globals and the effects
// played. A test enters with enterReady(), or with enterStudio() when the welcome has to stay
// open. A nail tap is followed through IsPlayArea1, WhichHand and isPlayarea_finger_1, which say
// that the studio is handed over and for which finger, and through editorOnTop(), which tells
// whether the editor really runs. The two can differ: while a confirmation is open, the globals
// are already set and there is no editor yet.
class StudioHandsTest : public StudioTest {
 protected:
  PlayArea1* editorOnTop() const { return runningLayer<PlayArea1>(); }
};

TEST_F(StudioHandsTest, TheHandButtonSwitchesHandsWithAOneSecondLock) {
  enterReady();
  tapOn(studio->leftHandItem);
  EXPECT_TRUE(studio->rightHandLayer->isVisible());
  EXPECT_FALSE(studio->leftHandLayer->isVisible());
  EXPECT_TRUE(studio->rightHandMenu->isVisible());
  EXPECT_FALSE(studio->leftHandMenu->isVisible());
  EXPECT_EQ(newEffects().back(), "tap button.mp3");
  EXPECT_EQ(studio->sidePanelToggleItem->getTag(), 101);
  EXPECT_EQ(studio->slidePanel->getNumberOfRunningActions(), 1u);
  // The lock is measured from a frame before the sound. An item fires a frame after the finger
  // goes down, so the tap begun three frames before the full second still falls inside the lock,
  // and the one begun a frame after it falls outside.
  const double switched = startOf("tap button.mp3") - kFrame;

  // The right-hand look stands where the left one was; within 1 s it is ignored.
  advanceTo(switched + 1.0 - 3 * kFrame);
  tapOn(studio->rightHandItem);
  EXPECT_TRUE(studio->rightHandLayer->isVisible());
  advanceTo(switched + 1.0 + kFrame);
  tapOn(studio->rightHandItem);
  EXPECT_TRUE(studio->leftHandLayer->isVisible());
  EXPECT_FALSE(studio->rightHandLayer->isVisible());
  EXPECT_TRUE(studio->leftHandMenu->isVisible());
}

TEST_F(StudioHandsTest, SwitchingToAHandWithADesignAsksBeforeTheNextShape) {
  enterReady();
  Sprite* design = Sprite::create();
  studio->rightHandLayer->addChild(design);
  // Slots 5 to 9 belong to the right hand, so slot 7 is finger 8. The design has to be there
  // before the switch, which raises isApplyRenderTexture for the hand it brings up.
  studio->designSprite[7] = design;
  tapOn(studio->leftHandItem);
  EXPECT_TRUE(isApplyRenderTexture);
}

TEST_F(StudioHandsTest, NothingButTheWelcomeAnswersWhileItIsOpen) {
  enterStudio();
  world.advance(0.6);
  tapOn(studio->leftHandItem);
  tapOn(studio->applyBothItem);
  tapOn(studio->leftGlow[0]);
  EXPECT_TRUE(studio->leftHandLayer->isVisible());
  // The welcome counts as state 2 and a confirmation as 1, so a 2 here also shows that the tap on
  // the apply button opened nothing.
  EXPECT_EQ(studio->PopupState, 2);
  EXPECT_EQ(IsPlayArea1, 0);
  EXPECT_EQ(editorOnTop(), nullptr);
}

TEST_F(StudioHandsTest, ANailTapOpensTheEditorForThatFinger) {
  struct Case {
    bool right;
    int index;
    int finger;
  };
  // The index counts the glows of one hand, the finger runs from 1 to 10 over both: left is index
  // + 1, right is index + 6, so glow 1 of the right hand is finger 7.
  for (Case c : {Case{false, 2, 3}, Case{true, 1, 7}, Case{true, 4, 10}}) {
    SCOPED_TRACE(c.finger);
    // Every round needs the left hand shown again, because the right-hand cases switch over with
    // the left hand's button.
    enterReady();
    if (c.right) {
      tapOn(studio->leftHandItem);
      world.advance(1.1);
    }
    world.clearTraces();
    tapOn((c.right ? studio->rightGlow : studio->leftGlow)[c.index]);
    EXPECT_EQ(IsPlayArea1, 1);
    EXPECT_EQ(WhichHand, c.right ? 1 : 0);
    EXPECT_EQ(isPlayarea_finger_1, c.finger);
    EXPECT_FALSE(studio->leftHintHand->isVisible());
    EXPECT_EQ(newEffects().back(), "tap button.mp3");
    EXPECT_NE(editorOnTop(), nullptr);
    world.director()->popScene();
    world.frames(1);
    EXPECT_EQ(runningLayer<PlayArea>(), studio);
    // Still handed over: taps wait until the editor gives the studio back.
    tapOn(studio->toolIcon[Ring - 1]);
    // toolIcon is indexed by category value minus one. The ring icon was tapped, and the unchanged
    // category shows that the tap was dropped.
    EXPECT_EQ(studio->currentCategory, Background);
  }
}

TEST_F(StudioHandsTest, ANailUnderASuitAsksFirstAndCloseGivesTheStudioBack) {
  enterReady();
  openCategory(NailSuit);
  tapOn(studio->nailSuitStripItem[2]);
  // The glow is hidden under the suit, yet it still takes the tap.
  tapOn(studio->leftGlow[1]);
  // The hand-over is noted before the question is answered. Closing must set it back to 0, or the
  // studio would go on ignoring taps; the hand switch at the end proves that it listens again.
  EXPECT_EQ(IsPlayArea1, 1);
  EXPECT_EQ(isPlayarea_finger_1, 2);
  EXPECT_EQ(editorOnTop(), nullptr);
  EXPECT_EQ(studio->PopupState, 1);
  EXPECT_EQ(studio->popupYesItem->getTag(), 111);
  EXPECT_EQ(studio->popupMessage->getString(),
            "If you want to design your own nails, these nail stickers will be lost.");
  world.advance(0.4);
  tapOn(studio->popupCloseItem);
  EXPECT_EQ(IsPlayArea1, 0);
  EXPECT_EQ(studio->PopupState, 0);
  EXPECT_EQ(studio->popupCloseItem->getTag(), 222222);
  EXPECT_EQ(studio->popupLayer->getPosition(), Vec2(564654592, 56456456));
  EXPECT_EQ(studio->applyBothItem->getTag(), 104);
  EXPECT_TRUE(studio->leftNailSuit->isVisible());
  tapOn(studio->leftHandItem);
  EXPECT_TRUE(studio->rightHandLayer->isVisible());
}

TEST_F(StudioHandsTest, YesToTheSuitConfirmationTakesTheSuitOffAndOpensTheEditor) {
  enterReady();
  openCategory(NailSuit);
  tapOn(studio->nailSuitStripItem[2]);
  // Written after the suit is picked, since picking a suit wipes the saved files of that hand and
  // the check below would then prove nothing about the answer.
  writeFile("Image_Save_Hand_4.png");
  tapOn(studio->leftGlow[3]);
  world.advance(0.4);
  tapOn(studio->popupYesItem);
  EXPECT_EQ(studio->popupYesItem->getTag(), 111111111);
  EXPECT_FALSE(studio->leftNailSuit->isVisible());
  EXPECT_EQ(studio->nailSuitChoice[0], 0);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(studio->leftGlow[i]->isVisible());
  EXPECT_FALSE(exists("Image_Save_Hand_4.png"));
  EXPECT_EQ(studio->popupLayer->getPosition(), Vec2(564654592, 56456456));
  EXPECT_NE(editorOnTop(), nullptr);
  EXPECT_EQ(isPlayarea_finger_1, 4);
}

TEST_F(StudioHandsTest, BackKeyClosesAConfirmation) {
  enterReady();
  tapOn(studio->applyBothItem);
  ASSERT_EQ(studio->PopupState, 1);
  // Both flags are raised by hand to stand for a waiting hand-over and a waiting replay; the back
  // key has to drop them together with the popup.
  IsPlayArea1 = 1;
  reset_view = true;
  world.pressBack();
  EXPECT_EQ(studio->PopupState, 0);
  EXPECT_EQ(studio->popupCloseItem->getTag(), 222222);
  EXPECT_EQ(IsPlayArea1, 0);
  EXPECT_FALSE(reset_view);
  EXPECT_EQ(studio->applyBothItem->getTag(), 104);
  EXPECT_EQ(studio->popupLayer->getPosition(), Vec2(564654592, 56456456));
  EXPECT_TRUE(inputOn());
  tapOn(studio->toolIcon[Tattoo - 1]);
  EXPECT_EQ(studio->currentCategory, Tattoo);
}

TEST_F(StudioHandsTest, TheHiddenSlideToggleIsParkedAtScaleZero) {
  enterStudio();
  EXPECT_EQ(studio->sidePanelToggleMenu->getPosition(), Vec2(100000, 100000));
  EXPECT_FLOAT_EQ(studio->sidePanelToggleItem->getScale(), 0);
  EXPECT_FALSE(studio->sidePanelToggleItem->isVisible());
}

}  // namespace
