// Strip items applied to the shown hand, ring placing and the praise voice.
#include <gmock/gmock.h>

#include "engine/menu_item.h"
#include "engine/particle_system.h"
#include "toolkit/MenuTouchDown.h"
#include "engine/random.h"
#include "studio_fixture.h"
#include "toolkit/ParticleSetup.h"

namespace {

using studiosupport::StudioTest;
using testing::Contains;
using testing::Not;
using namespace engine;

// Taps strip items and checks what each one changes: the picture, the stored choice, the glow in
// the strip, the place of the burst and the sounds. Most choices are kept per hand, index 0 for
// left and 1 for right; rings are kept per finger, and the background is one for both hands. Item
// tags overlap between strips, so selectedStripItem alone does not tell which strip was used last.
// random::script() fixes the numbers drawn, which makes the praise that follows predictable.
class StudioItemsTest : public StudioTest {
 protected:
  // The three pictures and the data file of finger f, and its setting.
  void saveFinger(int f) {
    writeFile("Image_Save_Hand_" + std::to_string(f) + ".png");
    writeFile("Image_PhotoSave_Hand" + std::to_string(f) + ".png");
    writeFile("NailPaintData" + std::to_string(f) + ".plist");
  }
  // True only while both files are there: losing either one is enough for false. The photo picture
  // is not looked at.
  bool saved(int f) const {
    return exists("Image_Save_Hand_" + std::to_string(f) + ".png") &&
           exists("NailPaintData" + std::to_string(f) + ".plist");
  }
  long praises() const {
    long n = 0;
    // Each comparison adds 0 or 1. The names carry a space before the dot and must match exactly.
    // "WOW .mp3", which a placed ring can bring, is not counted.
    for (const auto& file : effectFiles()) n += file == "AMAZING .mp3" || file == "SO GOOD .mp3";
    return n;
  }
  // The length is deduced, because the strips hold different numbers of items.
  template <std::size_t N>
  static int shownGlows(const std::array<Sprite*, N>& glows) {
    int n = 0;
    for (Sprite* g : glows) n += g->isVisible();
    return n;
  }
};

TEST_F(StudioItemsTest, ABackgroundAppliesOnceAndIsShared) {
  enterReady();
  random::script({7});
  tapOn(studio->backgroundStripItem[2]);
  EXPECT_EQ(picture(studio->background), "theme_ipad_bg_3.png");
  // Backgrounds have no "none" item, so numbering starts at the first one: index 2 gives tag 1001
  // + 2 = 1003 and picture 3.
  EXPECT_EQ(studio->selectedStripItem, 1003);
  EXPECT_TRUE(studio->backgroundStripGlow[2]->isVisible());
  EXPECT_EQ(shownGlows(studio->backgroundStripGlow), 1);
  EXPECT_THAT(newEffects(), testing::ElementsAre("SO GOOD .mp3", "background change sparkle.mp3"));
  // The same background again: nothing at all.
  world.advance(2);
  // Two seconds have gone by, longer than the 1.5 s pause between praises, so the silence comes
  // from the background being the same and not from that pause.
  tapOn(studio->backgroundStripItem[2]);
  EXPECT_EQ(newEffects().size(), 2u);
}

TEST_F(StudioItemsTest, ABackgroundIsNotRefusedForATagAnotherStripLeft) {
  enterReady();
  openCategory(NailShape);
  tapOn(studio->nailShapeStripItem[2]);  // tag 1003 left in selectedStripItem
  // The test means something only if the leftover tag equals that of the background tapped next. A
  // repeat therefore has to be judged by the background applied, not by the last tag.
  ASSERT_EQ(studio->selectedStripItem, 1003);
  openCategory(Background);
  tapOn(studio->backgroundStripItem[2]);  // tag 1003 too
  EXPECT_EQ(picture(studio->background), "theme_ipad_bg_3.png");
  EXPECT_TRUE(studio->backgroundStripGlow[2]->isVisible());
}

TEST_F(StudioItemsTest, TheBackgroundStripWaitsForTheWelcome) {
  enterStudio();
  world.advance(2.1);  // the opening lock is lifted
  // The strip opened early, so that its items take taps while the welcome is still up.
  studio->Display_Scroll();
  world.advance(1.6);
  // Each guard on its own: the welcome not yet answered with no popup counted open (a state
  // that only this test makes), and a popup open after the welcome was answered.
  struct Case {
    const char* name;
    int popupState, touchReady;
    const char* shown;
  };
  // The third case shows that the tap does reach the item, so in the first two it is the guard
  // that stops it.
  const Case cases[] = {{"welcome unanswered", 0, 0, "theme_ipad_bg_1.png"},
                        {"popup open", 1, 1, "theme_ipad_bg_1.png"},
                        {"neither", 0, 1, "theme_ipad_bg_2.png"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    studio->PopupState = c.popupState;
    studio->touchReady = c.touchReady;
    // As at the start, whatever an earlier case did.
    studio->background->setTexture("theme_ipad_bg_1.png");
    // Without this, a background applied by an earlier case would count as a repeat. Setting the
    // texture changes only the picture, not this record.
    studio->appliedBackground = 0;
    tapOn(studio->backgroundStripItem[1]);
    EXPECT_EQ(picture(studio->background), c.shown);
  }
}

TEST_F(StudioItemsTest, ABraceletGoesOnTheShownHandOnlyAndNoneTakesItOff) {
  enterReady();
  openCategory(Bracelet);
  tapOn(studio->braceletStripItem[2]);
  EXPECT_TRUE(studio->leftBracelet->isVisible());
  EXPECT_FALSE(studio->rightBracelet->isVisible());
  // Item 0 is the "none" item here, so index, picture number and stored choice are the same
  // number, unlike in the background strip.
  EXPECT_EQ(picture(studio->leftBracelet), "theme_1_Bracelet_2.png");
  EXPECT_EQ(studio->braceletChoice[0], 2);
  EXPECT_EQ(studio->braceletChoice[1], 0);
  EXPECT_TRUE(studio->braceletStripGlow[2]->isVisible());
  EXPECT_EQ(shownGlows(studio->braceletStripGlow), 1);
  EXPECT_EQ(studio->particleLayer->getBurstPosition(), Vec2(220, 205));

  world.clearTraces();
  // Counted after the bracelet went on, so the difference is what the "none" item plays by itself:
  // one click when it takes something off, nothing when the wrist is already bare.
  const auto before = effectFiles().size();
  tapOn(studio->braceletStripItem[0]);
  EXPECT_FALSE(studio->leftBracelet->isVisible());
  EXPECT_EQ(studio->braceletChoice[0], 0);
  ASSERT_EQ(effectFiles().size(), before + 1);
  EXPECT_EQ(effectFiles().back(), "tap button.mp3");
  // Nothing shown any more: silent.
  tapOn(studio->braceletStripItem[0]);
  EXPECT_EQ(effectFiles().size(), before + 1);
}

TEST_F(StudioItemsTest, ATattooOnTheRightHand) {
  enterReady();
  tapOn(studio->leftHandItem);
  openCategory(Tattoo);
  tapOn(studio->tattooStripItem[5]);
  // Items follow the hand that is shown, so after the switch the choice lands in slot 1 and the
  // left tattoo stays hidden.
  EXPECT_TRUE(studio->rightTattoo->isVisible());
  EXPECT_FALSE(studio->leftTattoo->isVisible());
  EXPECT_EQ(picture(studio->rightTattoo), "theme_1_nailTatoo_5.png");
  EXPECT_EQ(studio->tattooChoice[1], 5);
  // Its place in the hand layer, taken as a scene point.
  world.advance(0.2);
  EXPECT_EQ(studio->particleLayer->getBurstPosition(), studio->rightTattoo->getPosition());
}

TEST_F(StudioItemsTest, OnePraiseInOneAndAHalfSeconds) {
  enterReady();
  openCategory(Bracelet);
  // Every draw is scripted to 0, so a praise is always the AMAZING one that startOf() looks for.
  random::script({0, 0, 0});
  tapOn(studio->braceletStripItem[1]);
  const double first = startOf("AMAZING .mp3") - kFrame;
  tapOn(studio->braceletStripItem[2]);
  EXPECT_EQ(praises(), 1);
  // The pause holds back only the voice; the bracelet itself changes at once.
  EXPECT_EQ(picture(studio->leftBracelet), "theme_1_Bracelet_2.png");
  // The item fires as the finger lifts, a frame after it went down.
  advanceTo(first + 1.5 - 3 * kFrame);
  // Going down three frames before the end, this tap fires about two frames before it and stays
  // silent. The next one goes down a frame after the end and is praised.
  tapOn(studio->braceletStripItem[3]);
  EXPECT_EQ(praises(), 1);
  advanceTo(first + 1.5 + kFrame);
  tapOn(studio->braceletStripItem[4]);
  EXPECT_EQ(praises(), 2);
}

TEST_F(StudioItemsTest, ANailSuitCoversTheNailsAndWipesThatHandsDesigns) {
  enterReady();
  saveFinger(2);
  // One finger of each hand: 2 is on the left, which gets the suit, and 7 on the right, which must
  // keep its files.
  saveFinger(7);
  openCategory(NailSuit);
  tapOn(studio->nailSuitStripItem[3]);
  EXPECT_TRUE(studio->leftNailSuit->isVisible());
  EXPECT_EQ(picture(studio->leftNailSuit), "theme_1_nail_suit_3.png");
  for (int i = 0; i < 5; ++i) {
    EXPECT_FALSE(studio->leftNail[i]->isVisible());
    EXPECT_FALSE(studio->leftGlow[i]->isVisible());
    EXPECT_TRUE(studio->rightNail[i]->isVisible());
  }
  EXPECT_EQ(studio->nailSuitChoice[0], 3);
  // The suit strip starts with a "none" item, so the tag is 1000 plus the index, not 1001 plus it
  // as for backgrounds and nail shapes.
  EXPECT_EQ(studio->selectedStripItem, 1003);
  EXPECT_THAT(effectFiles(), Contains("particle.mp3"));
  EXPECT_FALSE(saved(2));
  EXPECT_TRUE(saved(7));
}

TEST_F(StudioItemsTest, TheNoneSuitShowsTheNailsAgainAndKeepsTheirDesigns) {
  enterReady();
  openCategory(NailSuit);
  tapOn(studio->nailSuitStripItem[4]);
  // A design that the nails will show again once the suit is off.
  saveFinger(3);
  Sprite* design = Sprite::create();
  studio->leftHandLayer->addChild(design);
  // Hidden by hand, since the suit was already on when the design was added. Taking the suit off
  // has to show it again.
  design->setVisible(false);
  studio->designSprite[2] = design;
  const auto before = effectFiles().size();
  tapOn(studio->nailSuitStripItem[0]);
  EXPECT_FALSE(studio->leftNailSuit->isVisible());
  EXPECT_TRUE(design->isVisible());
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(studio->leftGlow[i]->isVisible());
  EXPECT_EQ(studio->nailSuitChoice[0], 0);
  // Picking a suit deletes the hand's files, taking it off does not.
  EXPECT_TRUE(saved(3));
  ASSERT_EQ(effectFiles().size(), before + 1);
  EXPECT_EQ(effectFiles().back(), "tap button.mp3");
}

TEST_F(StudioItemsTest, ANailShapeReshapesTheShownHand) {
  enterReady();
  saveFinger(4);
  openCategory(NailSuit);
  // The suit goes on first, so that the new shape has to take it off and bring the nails back.
  tapOn(studio->nailSuitStripItem[1]);
  openCategory(NailShape);
  // No question comes up, as isApplyRenderTexture is not raised. Index 4 is shape 5, tag 1005.
  tapOn(studio->nailShapeStripItem[4]);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(picture(studio->leftNail[i]), "Finger_Nail_5.png");
    EXPECT_EQ(picture(studio->leftGlow[i]), "Finger_Nail_Glow_5.png");
    EXPECT_TRUE(studio->leftNail[i]->isVisible());
    EXPECT_EQ(picture(studio->rightNail[i]), "Finger_Nail_1.png");
  }
  EXPECT_FALSE(studio->leftNailSuit->isVisible());
  EXPECT_EQ(studio->nailSuitChoice[0], 0);
  EXPECT_EQ(studio->nailShapeChoice[0], 5);
  EXPECT_EQ(LeftNail, 5);
  EXPECT_EQ(RightNail, 1);
  // This value follows the hand reshaped last, while LeftNail and RightNail each keep the shape of
  // their own hand.
  EXPECT_EQ(fingureNailShapeValue, 5);
  EXPECT_EQ(studio->selectedStripItem, 1005);
  EXPECT_EQ(shownGlows(studio->nailShapeStripGlow), 1);
  EXPECT_TRUE(studio->nailShapeStripGlow[4]->isVisible());
  EXPECT_FALSE(saved(4));
}

TEST_F(StudioItemsTest, ARingIsPickedThenPlacedAndTheNoneRingTakesItOff) {
  enterReady();
  openCategory(Ring);
  tapOn(studio->ringStripItem[3]);
  // Picking a ring puts nothing on yet: it is only remembered, and the circles show where it can
  // go on the shown hand. The tap on a ring place below puts it on.
  EXPECT_EQ(studio->selectedRing, 3);
  EXPECT_EQ(studio->selectedStripItem, 1003);
  for (int f = 0; f < 10; ++f) EXPECT_EQ(studio->ringHint[f]->isVisible(), f < 5);
  // The scripted 25 leads to the WOW voice expected below.
  random::script({25});
  // The spot's place is a point of the studio layer.
  tapAt(studio, studio->leftRingSpot[1]->getPosition());
  EXPECT_TRUE(studio->leftRing[1]->isVisible());
  EXPECT_EQ(picture(studio->leftRing[1]), "theme_1_ring_3.png");
  // The choice arrays count fingers from 1 and the sprite arrays from 0, so place 1 is stored in
  // slot 2.
  EXPECT_EQ(studio->leftRingChoice[2], 3);
  EXPECT_FALSE(studio->ringHint[1]->isVisible());
  EXPECT_TRUE(studio->ringHint[0]->isVisible());
  EXPECT_THAT(effectFiles(), Contains("WOW .mp3"));
  world.advance(0.2);
  EXPECT_EQ(studio->particleLayer->getBurstPosition(), studio->leftRingSpot[1]->getPosition());

  tapOn(studio->ringStripItem[0]);
  // Ring 0 means "take off": the next tap on a ring place removes what is there, and does so
  // without a sound.
  EXPECT_EQ(studio->selectedRing, 0);
  EXPECT_EQ(effectFiles().back(), "tap button.mp3");
  const auto before = effectFiles().size();
  tapAt(studio, studio->leftRingSpot[1]->getPosition());
  EXPECT_FALSE(studio->leftRing[1]->isVisible());
  EXPECT_EQ(studio->leftRingChoice[2], 0);
  EXPECT_EQ(effectFiles().size(), before);
}

TEST_F(StudioItemsTest, RingCirclesShowOnceAndRingPlacesNeedTheRingStrip) {
  enterReady();
  openCategory(Ring);
  tapOn(studio->ringStripItem[2]);
  tapOn(studio->leftHandItem);
  world.advance(1.1);
  tapOn(studio->ringStripItem[4]);
  // The circles came up with the first pick, on the left hand. A later pick does not bring them
  // back, even for a hand that never had them.
  for (int f = 5; f < 10; ++f) EXPECT_FALSE(studio->ringHint[f]->isVisible());
  tapAt(studio, studio->rightRingSpot[0]->getPosition());
  // The places take a ring without their circles being shown.
  EXPECT_TRUE(studio->rightRing[0]->isVisible());
  EXPECT_EQ(studio->rightRingChoice[1], 4);
  openCategory(Tattoo);
  tapAt(studio, studio->rightRingSpot[2]->getPosition());
  // A ring was picked, yet with another strip open the place does not answer.
  EXPECT_FALSE(studio->rightRing[2]->isVisible());
}

}  // namespace
