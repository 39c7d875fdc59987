/*
 * Plays the studio scene the way a user does, with frames, taps and the back key, and then reads
 * the scene's public members, the stored keys, the files and the recorded sounds. The first tests
 * pin the state right after entry, the middle ones the timing of the welcome popup, and the last
 * ones what leaving does. The fixture enters in two ways: enterStudio leaves the welcome popup
 * open, while enterReady goes on to a studio without a popup. Globals outlive a scene, so several
 * tests set them before entry or before leaving.
 */
#include "scenes/design/PlayArea.h"

#include <gmock/gmock.h>

#include "app/Level_screen.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/menu_item.h"
#include "engine/particle_system.h"
#include "engine/ref.h"
#include "engine/scroll_view.h"
#include "engine/transition.h"
#include "studio_fixture.h"
#include "support/engine_counts.h"
#include "toolkit/MenuTouchDown.h"

namespace {

using studiosupport::StudioTest;
using testing::Contains;
using testing::ElementsAre;
using namespace engine;

class PlayAreaTest : public StudioTest {};

TEST_F(PlayAreaTest, InitTagsTheNailsGlowsAndRings) {
  enterStudio();
  ASSERT_NE(studio, nullptr);
  // Index i is a finger of one hand. Nail tags run from 9001 to 9005 on the left and go on from
  // 9006 to 9010 on the right, and the glows follow the same pattern from 8001.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(studio->leftNail[i]->getTag(), 9001 + i);
    EXPECT_EQ(studio->rightNail[i]->getTag(), 9006 + i);
    EXPECT_EQ(studio->leftGlow[i]->getTag(), 8001 + i);
    EXPECT_EQ(studio->rightGlow[i]->getTag(), 8006 + i);
    EXPECT_EQ(studio->leftRing[i]->getTag(), 7001 + i);
    // The right rings start at 70006, so their tags do not continue the left rings' 7001 to 7005.
    EXPECT_EQ(studio->rightRing[i]->getTag(), 70006 + i);
    EXPECT_EQ(studio->leftGlow[i]->getLocalZOrder(), 2);
    EXPECT_EQ(studio->leftGlow[i]->getPosition().x, studio->leftNail[i]->getPosition().x);
    EXPECT_FALSE(studio->leftRing[i]->isVisible());
    EXPECT_EQ(studio->leftNail[i]->getParent(), studio->leftHandLayer);
    EXPECT_EQ(studio->rightNail[i]->getParent(), studio->rightHandLayer);
  }
  EXPECT_FLOAT_EQ(studio->rightNail[2]->getRotation(), -22);
  EXPECT_FLOAT_EQ(studio->leftNail[4]->getScale(), 0.28f);
  EXPECT_EQ(studio->leftNailSuit->getTag(), 1510);
  EXPECT_EQ(studio->rightNailSuit->getTag(), 1501);
  EXPECT_EQ(studio->leftTattoo->getTag(), 1511);
  EXPECT_EQ(studio->rightBracelet->getTag(), 1503);
  // A negative horizontal scale mirrors the sprite. Only the sign is checked here, not the size.
  EXPECT_LT(studio->rightTattoo->getScaleX(), 0);
  EXPECT_EQ(studio->leftHandItem->getTag(), 102);
  EXPECT_EQ(studio->rightHandItem->getTag(), 103);
  EXPECT_EQ(studio->applyBothItem->getTag(), 104);
  EXPECT_EQ(studio->applyBothLabel->getString(), "APPLY TO BOTH");
  EXPECT_EQ(studio->sidePanelToggleItem->getTag(), 101000);
  EXPECT_EQ(studio->nextItem->getTag(), 555);
  EXPECT_EQ(studio->prevItem->getTag(), 666);
  EXPECT_EQ(studio->cameraItem->getTag(), 5000);
  EXPECT_EQ(studio->cameraSpareItem->getTag(), 50001);
  // The next button starts dimmed, at 150 of 255, while the previous button is fully opaque.
  EXPECT_EQ(studio->nextMenu->getOpacity(), 150);
  EXPECT_EQ(studio->prevMenu->getOpacity(), 255);
  // Only the right hand's layer is hidden; the fifth big burst stays at the origin.
  EXPECT_TRUE(studio->leftHandLayer->isVisible());
  EXPECT_FALSE(studio->rightHandLayer->isVisible());
  EXPECT_EQ(studio->leftHandLayer->getPosition(), Vec2(30, 100));
  EXPECT_EQ(studio->rightHandLayer->getPosition(), Vec2(-10, 100));
  EXPECT_EQ(studio->bigBurst[4]->getPosition(), Vec2(0, 0));
  EXPECT_EQ(studio->bigBurst[2]->getPosition(), Vec2(650, 900));
  EXPECT_EQ(studio->currentCategory, 1);
  EXPECT_EQ(studio->nailShapeChoice[0], 1);
  EXPECT_EQ(studio->nailShapeChoice[1], 1);
  EXPECT_EQ(studio->panelFanHorizontal, 1);
  // Rail: only the Background mark; background strip shown and disabled, the others hidden.
  for (int k = 0; k < 6; ++k) EXPECT_EQ(studio->toolSelection[k]->isVisible(), k == 0);
  EXPECT_TRUE(studio->backgroundStrip->isVisible());
  EXPECT_FALSE(studio->backgroundStripMenu->isEnabled());
  EXPECT_FALSE(studio->ringStrip->isVisible());
  EXPECT_TRUE(studio->ringStripMenu->isEnabled());
  // The strips are built at a negative x. The background strip moves to (735, 60) only after the
  // welcome popup is answered, as the tests below check.
  EXPECT_EQ(studio->backgroundStripMenu->getPosition(), Vec2(-785, 50));
  EXPECT_EQ(studio->nailShapeStripMenu->getPosition(), Vec2(-735, 80));
  EXPECT_EQ(studio->ringStripItem[0]->getTag(), 1000);
  // Ring tags start at 1000 for index 0, but nail shape tags are one higher than 1000 plus the
  // index: 13 gives 1014.
  EXPECT_EQ(studio->nailShapeStripItem[13]->getTag(), 1014);
  EXPECT_TRUE(studio->ringStripGlow[0]->isVisible());
  EXPECT_FALSE(studio->ringStripGlow[1]->isVisible());
}

TEST_F(PlayAreaTest, InitLayoutOnTheTallScreen) {
  enterStudio();
  // The welcome backdrop is placed while I5_Height is 132; it is 44 again afterwards.
  EXPECT_EQ(studio->popupShadeMenu->getPosition(), Vec2(384, 512 + 132));
  // The height is a global that the layout changes for a while, so a value left at 132 would shift
  // whatever is placed from it later.
  EXPECT_EQ(I5_Height, 44);
  EXPECT_FLOAT_EQ(studio->getScaleY(), 0.8f);
  EXPECT_FLOAT_EQ(studio->background->getScaleY(), 1.3f);
  EXPECT_FLOAT_EQ(studio->downPanel->getScaleY(), 1.46f);
  EXPECT_EQ(studio->downPanel->getPosition(), Vec2(384, 48));
  // The snow is looked up among the children by type and position, so moving the emitter breaks
  // this check even if it still snows.
  bool snow = false;
  for (Node* child : studio->getChildren())
    if (dynamic_cast<ParticleSystem*>(child) && child->getPosition() == Vec2(512, 1288)) snow = true;
  EXPECT_TRUE(snow);
  EXPECT_EQ(picture(studio->leftHand), "Hand_nail_1.png");
  // The fallback of -1 differs from the expected 0, so a key that was not written fails the check.
  EXPECT_FLOAT_EQ(store()->getFloatForKey("NoTattoUse", -1), 0.0f);
  EXPECT_EQ(store()->getIntegerForKey("Body_No", 0), 1);
  // State 2 stands for the open welcome popup here. Answering it brings the state to 0.
  EXPECT_EQ(studio->PopupState, 2);
  EXPECT_TRUE(isMultiLanguagePopupOpen);
  EXPECT_TRUE(inputOn());
  EXPECT_EQ(javaCount("AppActivity.hideMore()"), 2);
  EXPECT_EQ(javaCount("AppActivity.mainScreenFalse()"), 2);
}

TEST_F(PlayAreaTest, EntryWipesTheSavedDesignsAndTheHandOverLeftovers) {
  // Fingers are numbered 1 to 5 on the left hand and 6 to 10 on the right, so 3 and 8 cover one
  // finger of each.
  for (int f : {3, 8}) {
    writeFile("Image_Save_Hand_" + std::to_string(f) + ".png");
    writeFile("NailPaintData" + std::to_string(f) + ".plist");
    store()->setIntegerForKey(("nailPaint" + std::to_string(f)).c_str(), 4);
  }
  writeFile("MyImage.png");
  // Left over from a visit that went out by the setting panel's next or previous button.
  LeftNail = 7;
  // Every global is set to something other than its value after entry. Otherwise the checks below
  // would pass even if entry reset nothing.
  RightNail = 9;
  fingureNailShapeValue = 9;
  isApplyRenderTexture = true;
  IsPlayArea1 = 1;
  reset_view = true;
  enterStudio();
  for (int f : {3, 8}) {
    EXPECT_FALSE(exists("Image_Save_Hand_" + std::to_string(f) + ".png"));
    EXPECT_FALSE(exists("NailPaintData" + std::to_string(f) + ".plist"));
    // With -1 as fallback, the expected 0 shows that entry stores a zero and does not merely
    // remove the key.
    EXPECT_EQ(store()->getIntegerForKey(("nailPaint" + std::to_string(f)).c_str(), -1), 0);
  }
  EXPECT_FALSE(exists("MyImage.png"));
  EXPECT_EQ(LeftNail, 1);
  EXPECT_EQ(RightNail, 1);
  EXPECT_EQ(fingureNailShapeValue, 1);
  EXPECT_FALSE(isApplyRenderTexture);
  EXPECT_EQ(IsPlayArea1, 0);
  EXPECT_FALSE(reset_view);
}

TEST_F(PlayAreaTest, WelcomeYesClosesThePopupThenVoiceThenStrip) {
  enterStudio();
  // The opening sound has to start between 0.45 and 0.55 seconds after entry.
  world.advance(0.45);
  EXPECT_EQ(effectCount("window pop up open.mp3"), 0);
  world.advance(0.1);
  EXPECT_EQ(effectCount("window pop up open.mp3"), 1);
  tapOn(studio->popupYesItem);
  EXPECT_EQ(studio->PopupState, 0);
  // Answering gives the button a seven-digit tag. The back key without a popup leaves the
  // six-digit 555555 instead, so the two tags must not be confused.
  EXPECT_EQ(studio->popupYesItem->getTag(), 5555555);
  EXPECT_EQ(studio->touchReady, 1);
  EXPECT_FALSE(isMultiLanguagePopupOpen);
  EXPECT_TRUE(studio->leftHintHand->isVisible());
  EXPECT_TRUE(studio->rightHintHand->isVisible());
  const auto files = effectFiles();
  // The size is unsigned, so size minus 2 would wrap to a huge index if fewer than two sounds had
  // played. The assertion stops the test before that.
  ASSERT_GE(files.size(), 2u);
  EXPECT_EQ(files[files.size() - 2], "window pop up close.mp3");
  EXPECT_EQ(files.back(), "other_button.mp3");
  // The frame that ran the answer counts towards its schedules.
  const double answered = startOf("window pop up close.mp3") - kFrame;
  // A second tap during the shrink does nothing.
  tapOn(studio->popupYesItem);
  EXPECT_EQ(effectFiles().size(), files.size());

  const char* voice = "TIME TO VISIT THE NAIL SPA BEFORE THE HALLOWEEN PARTY.mp3";
  // Each delay is checked twice, 5 ms before it is due and one frame after it, because schedules
  // fire only on frames.
  advanceTo(answered + 0.2 - 0.005);
  EXPECT_EQ(effectCount(voice), 0);
  advanceTo(answered + 0.2 + kFrame);
  EXPECT_EQ(effectCount(voice), 1);
  advanceTo(answered + 2.0 - 0.005);
  // No running action shows that the move has not begun, and one action after the mark shows that
  // it has just started.
  EXPECT_EQ(studio->backgroundStripMenu->getNumberOfRunningActions(), 0u);
  advanceTo(answered + 2.0 + kFrame);
  EXPECT_EQ(studio->backgroundStripMenu->getNumberOfRunningActions(), 1u);
  world.advance(1.0);
  EXPECT_FLOAT_EQ(studio->popupLayer->getScale(), 0);
  EXPECT_EQ(studio->backgroundStripMenu->getPosition(), Vec2(735, 60));
}

TEST_F(PlayAreaTest, BackKeyIsDeadForTwoSecondsThenClosesTheWelcome) {
  enterStudio();
  world.advance(2.0 - 3 * kFrame);
  world.pressBack();  // ends just before 2.0 s
  EXPECT_EQ(studio->PopupState, 2);
  world.advance(2 * kFrame);
  world.pressBack();
  EXPECT_EQ(studio->PopupState, 0);
  EXPECT_EQ(studio->popupYesItem->getTag(), 5555555);
  EXPECT_EQ(studio->touchReady, 1);
  const auto files = effectFiles();
  EXPECT_EQ(files[files.size() - 2], "window pop up close.mp3");
  // The back key ends with a different sound from the yes button, although both close the popup
  // and start the same schedules.
  EXPECT_EQ(files.back(), "tap button.mp3");
  // As after the yes button: the voice 0.2 s later, the strip moving in 2.0 s later.
  const double answered = startOf("window pop up close.mp3") - kFrame;
  const char* voice = "TIME TO VISIT THE NAIL SPA BEFORE THE HALLOWEEN PARTY.mp3";
  MenuTouchDown* strip = studio->backgroundStripMenu;
  // The position is kept so that the check just before 2.0 seconds can show that the strip has not
  // moved at all.
  const Vec2 built = strip->getPosition();
  advanceTo(answered + 0.2 - 0.005);
  EXPECT_EQ(effectCount(voice), 0);
  advanceTo(answered + 0.2 + kFrame);
  EXPECT_EQ(effectCount(voice), 1);
  advanceTo(answered + 2.0 - 0.005);
  EXPECT_EQ(strip->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(strip->getPosition(), built);
  advanceTo(answered + 2.0 + kFrame);
  EXPECT_EQ(strip->getNumberOfRunningActions(), 1u);
  world.advance(0.5);
  EXPECT_EQ(strip->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(strip->getPosition(), Vec2(735, 60));
  EXPECT_FLOAT_EQ(studio->popupLayer->getScale(), 0);
}

TEST_F(PlayAreaTest, BackKeyWithoutPopupLeavesForTheSelection) {
  enterReady();
  // All four start at 5, so finding 1 afterwards proves that leaving resets them.
  LeftNail = RightNail = fingureNailShapeValue = fingureColorValue = 5;
  world.pressBack();
  EXPECT_FALSE(inputOn());
  EXPECT_EQ(javaCount("QebActivity.showInterstitialAd()"), 1);
  EXPECT_EQ(studio->popupYesItem->getTag(), 555555);
  EXPECT_EQ(LeftNail, 1);
  EXPECT_EQ(RightNail, 1);
  EXPECT_EQ(fingureNailShapeValue, 1);
  EXPECT_EQ(fingureColorValue, 1);
  EXPECT_FALSE(studio->backgroundStrip->isVisible());
  // During the fade the transition is itself the running scene. The selection's layer can be found
  // only once the fade has finished, 0.2 seconds later.
  EXPECT_TRUE(dynamic_cast<TransitionFade*>(world.director()->getRunningScene()));
  world.advance(0.2);
  EXPECT_NE(runningLayer<Level_screen>(), nullptr);
}

TEST_F(PlayAreaTest, LeavingReleasesEverything) {
  // One full visit: a ring is picked and placed so that more than the bare scene has to be
  // released, then the back key leads to the selection. The empty scene replaces the selection as
  // well, and the last frames let pending releases run before anything is counted.
  auto visit = [this] {
    enterReady();
    openCategory(Ring);
    tapOn(studio->ringStripItem[3]);
    tapAt(studio, studio->leftRingSpot[0]->getPosition());
    world.pressBack();
    world.advance(0.5);
    world.enter(Scene::create());
    world.frames(2);
  };
  // The first visit warms the engine's caches (and the selection's skeleton data).
  visit();
  const testsupport::EngineCounts before = testsupport::engineCounts();
  // The second visit must end with the same engine counts as the first, so whatever one visit
  // leaves behind shows up as a difference.
  visit();
  EXPECT_EQ(testsupport::engineCounts(), before);
  EXPECT_TRUE(testsupport::playingLoops().empty());
}

}  // namespace
