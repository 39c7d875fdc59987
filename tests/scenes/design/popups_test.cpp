// The confirmations: texts, answers, new tags and far parking.
#include <gmock/gmock.h>

#include "app/Level_screen.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/menu_item.h"
#include "engine/ref.h"
#include "engine/transition.h"
#include "studio_fixture.h"

namespace {

using studiosupport::StudioTest;
using namespace engine;

// Opens each confirmation, by a tap or by calling its popup_message method, and answers it with
// yes, close or a tap beside it. All of them share one popup, which gets its texts when it opens
// and, where the tests look, button tags that belong to the question. PopupState is 1 while it is
// open and 0 once answered. The popup is not destroyed afterwards: the button used gets another
// tag and the layer is moved out to kFarPark. What a yes leads to depends on flags set before the
// popup opens, such as reset_view and isApplyRenderTexture.
constexpr Vec2 kFarPark{564654592, 56456456};

class StudioPopupsTest : public StudioTest {
 protected:
  // The nail-shape confirmation, opened by a shape item while designs are shown.
  void askForShape(int item) {
    // A shape item asks only while this flag is up; otherwise it reshapes the hand at once and
    // there would be no popup to answer.
    isApplyRenderTexture = true;
    openCategory(NailShape);
    tapOn(studio->nailShapeStripItem[item]);
    world.advance(0.4);
  }
};

TEST_F(StudioPopupsTest, ApplyToBothAsksWithAnOpaqueBackdrop) {
  enterReady();
  tapOn(studio->applyBothItem);
  EXPECT_EQ(studio->PopupState, 1);
  // The apply button loses its tag 104 for as long as the question is open, and gets it back when
  // the popup is closed or its backdrop is tapped.
  EXPECT_EQ(studio->applyBothItem->getTag(), 0);
  EXPECT_FALSE(studio->leftHintHand->isVisible());
  EXPECT_EQ(studio->popupMessage2->getString(), "Apply To Both");
  EXPECT_EQ(studio->popupMessage->getString(), "Apply Both Hands");
  EXPECT_EQ(studio->popupYesItem->getTag(), 101);
  EXPECT_EQ(studio->popupCloseItem->getTag(), 102);
  EXPECT_EQ(studio->popupShadeMenu->getOpacity(), 150);
  EXPECT_EQ(studio->popupLayer->getLocalZOrder(), 11);
  world.advance(0.4);
  // The hand button lies under the backdrop: the backdrop takes the tap, and its action only
  // gives the apply button its tag back.
  tapOn(studio->leftHandItem);
  EXPECT_TRUE(studio->leftHandLayer->isVisible());
  EXPECT_EQ(studio->PopupState, 1);
  EXPECT_EQ(studio->applyBothItem->getTag(), 104);

  tapOn(studio->popupYesItem);
  EXPECT_EQ(studio->PopupState, 0);
  EXPECT_EQ(studio->popupYesItem->getTag(), 555555);
  EXPECT_EQ(studio->popupLayer->getPosition(), kFarPark);
  // Then the apply sequence: its click and the choices' tap.
  const auto effects = newEffects();
  // Must stop the test here, because the next check steps back three places from the end and a
  // shorter list would be read out of bounds.
  ASSERT_GE(effects.size(), 3u);
  EXPECT_THAT(std::vector<std::string>(effects.end() - 3, effects.end()),
              testing::ElementsAre("window pop up close.mp3", "other_button.mp3", "tap button.mp3"));
}

TEST_F(StudioPopupsTest, ClosingTheApplyConfirmation) {
  enterReady();
  tapOn(studio->applyBothItem);
  world.advance(0.4);
  tapOn(studio->popupCloseItem);
  EXPECT_EQ(studio->PopupState, 0);
  EXPECT_EQ(studio->popupCloseItem->getTag(), 222222);
  EXPECT_EQ(studio->applyBothItem->getTag(), 104);
  EXPECT_EQ(studio->popupLayer->getPosition(), kFarPark);
  const auto effects = newEffects();
  EXPECT_EQ(effects[effects.size() - 2], "window pop up close.mp3");
  EXPECT_EQ(effects.back(), "other_button.mp3");
}

TEST_F(StudioPopupsTest, ANewShapeOverDesignsWaitsForTheAnswer) {
  for (int language : {0, 1}) {
    SCOPED_TRACE(language);
    // Set before the studio is entered, so the whole round runs in that language. Only the height
    // of the message is expected to differ: 460 for 1 and 420 for 0.
    LanguageID = language;
    enterReady();
    askForShape(6);
    // The tag of the tapped item is kept until the answer: index 6 is 1001 + 6 = 1007, shape 7.
    EXPECT_EQ(studio->pendingNailShape, 1007);
    EXPECT_TRUE(isMultiLanguagePopupOpen);
    EXPECT_EQ(studio->popupMessage->getString(),
              "Are you sure you want to choose another kind of nail? All changes will be lost.");
    EXPECT_FLOAT_EQ(studio->popupMessage->getPositionY(), language == 1 ? 460 : 420);
    EXPECT_EQ(picture(studio->leftNail[0]), "Finger_Nail_1.png");
    tapOn(studio->popupCloseItem);
    // Closing leaves the remembered tag in place, so a value here does not mean that a question is
    // open.
    EXPECT_EQ(studio->pendingNailShape, 1007);
    EXPECT_EQ(picture(studio->leftNail[0]), "Finger_Nail_1.png");
    EXPECT_TRUE(isApplyRenderTexture);
    EXPECT_FALSE(isMultiLanguagePopupOpen);
  }
}

TEST_F(StudioPopupsTest, YesToANewShapeReshapesTheShownHandAndDropsItsDesigns) {
  enterReady();
  tapOn(studio->leftHandItem);
  world.advance(1.1);
  writeFile("Image_Save_Hand_9.png");
  RefPtr<Sprite> design(Sprite::create());  // kept to see that it left the hand
  studio->rightHandLayer->addChild(design.get());
  // Slot 8 is finger 9, the same finger as the file above, so both the sprite and the saved
  // picture have to go.
  studio->designSprite[8] = design.get();
  askForShape(13);
  tapOn(studio->popupYesItem);
  EXPECT_EQ(studio->popupYesItem->getTag(), 1111221111);
  // With the designs gone the flag drops as well, so the next shape item has nothing to ask about.
  EXPECT_FALSE(isApplyRenderTexture);
  EXPECT_EQ(studio->PopupState, 0);
  EXPECT_EQ(studio->popupLayer->getPosition(), kFarPark);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(picture(studio->rightNail[i]), "Finger_Nail_14.png");
    EXPECT_EQ(picture(studio->rightGlow[i]), "Finger_Nail_Glow_14.png");
    EXPECT_EQ(picture(studio->leftNail[i]), "Finger_Nail_1.png");
  }
  // Index 13 is the last of the 14 shapes, and shapes count from 1, so the stored value is 14.
  EXPECT_EQ(RightNail, 14);
  EXPECT_EQ(LeftNail, 1);
  EXPECT_EQ(fingureNailShapeValue, 14);
  for (int i = 0; i < 14; ++i) EXPECT_EQ(studio->nailShapeStripGlow[i]->isVisible(), i == 13);
  EXPECT_EQ(studio->designSprite[8], nullptr);
  EXPECT_EQ(design->getParent(), nullptr);
  EXPECT_FALSE(exists("Image_Save_Hand_9.png"));
}

TEST_F(StudioPopupsTest, StartOverYesFromReplayOpensAFreshStudio) {
  enterReady();
  // This flag decides where yes leads: raised, to a new studio without an ad; not raised, as in
  // the next test, through one ad to the selection.
  reset_view = true;
  isMultiLanguagePopupOpen = true;
  studio->popup_message_Level();
  EXPECT_EQ(studio->popupMessage->getString(),
            "Are you sure to start over? All \n changes will be lost");
  world.advance(0.4);
  // Moved off its starting value so that the 1 below can only come from starting over.
  LeftNail = 4;
  tapOn(studio->popupYesItem);
  EXPECT_EQ(studio->popupYesItem->getTag(), 555555);
  // Input is off while the scenes change and comes back with the new studio, so no tap can reach
  // the one that is leaving.
  EXPECT_FALSE(inputOn());
  EXPECT_EQ(LeftNail, 1);
  EXPECT_EQ(javaCount("QebActivity.showInterstitialAd()"), 0);
  EXPECT_NE(dynamic_cast<TransitionRoundFade*>(world.director()->getRunningScene()), nullptr);
  world.advance(0.2);
  PlayArea* fresh = runningLayer<PlayArea>();
  ASSERT_NE(fresh, nullptr);
  // Only the addresses are compared; the old studio is not used after the change.
  EXPECT_NE(fresh, studio);
  EXPECT_TRUE(inputOn());
}

TEST_F(StudioPopupsTest, StartOverYesFromMenuLeavesForTheSelection) {
  enterReady();
  studio->popup_message_Level();
  world.advance(0.4);
  tapOn(studio->popupYesItem);
  EXPECT_EQ(javaCount("QebActivity.showInterstitialAd()"), 1);
  EXPECT_NE(dynamic_cast<TransitionFade*>(world.director()->getRunningScene()), nullptr);
  world.advance(0.2);
  EXPECT_NE(runningLayer<Level_screen>(), nullptr);
}

TEST_F(StudioPopupsTest, ClosingTheStartOverClearsTheReplayFlag) {
  enterReady();
  reset_view = true;
  studio->popup_message_Level();
  world.advance(0.4);
  tapOn(studio->popupCloseItem);
  EXPECT_EQ(studio->popupCloseItem->getTag(), 55555555);
  // Left up, the flag would send a later start over from the menu to a new studio instead of the
  // selection.
  EXPECT_FALSE(reset_view);
  EXPECT_EQ(studio->PopupState, 0);
  EXPECT_EQ(studio->popupLayer->getPosition(), kFarPark);
  const auto effects = newEffects();
  // Here the button sounds before the popup's closing sound, the other way round from the apply
  // confirmation, and it is a different file.
  EXPECT_EQ(effects[effects.size() - 2], "0. other button.mp3");
  EXPECT_EQ(effects.back(), "window pop up close.mp3");
}

TEST_F(StudioPopupsTest, TheResetConfirmationPutsBackTheStartingLook) {
  enterReady();
  openCategory(Bracelet);
  tapOn(studio->braceletStripItem[3]);
  openCategory(NailShape);
  // Reshapes at once without asking, since no design has been made, and gives the reset a shape to
  // undo.
  tapOn(studio->nailShapeStripItem[3]);
  studio->popup_message_Reset();
  EXPECT_EQ(studio->popupMessage2->getString(), "Reset");
  EXPECT_EQ(studio->popupMessage->getString(), "Are You sure to Reset?");
  world.advance(0.4);
  tapOn(studio->popupYesItem);
  EXPECT_EQ(studio->popupYesItem->getTag(), 555555);
  EXPECT_FALSE(studio->leftBracelet->isVisible());
  EXPECT_EQ(studio->braceletChoice[0], 0);
  // Shapes count from 1, so the starting look is 1, while 0 stands for "no bracelet" above.
  EXPECT_EQ(studio->nailShapeChoice[0], 1);
  EXPECT_EQ(picture(studio->leftNail[0]), "Finger_Nail_1.png");
  EXPECT_EQ(LeftNail, 1);
  EXPECT_TRUE(studio->nailShapeStripGlow[0]->isVisible());
  EXPECT_FALSE(studio->nailShapeStripGlow[3]->isVisible());
  // Finger 10 is on the right hand, where nothing was put on. Its picture is deleted all the same,
  // so the clearing is not limited to the shown hand.
  EXPECT_EQ(javaCount("AndroidJNI.deleteFile(\"Image_Save_Hand_10.png\")"), 2);
}

}  // namespace
