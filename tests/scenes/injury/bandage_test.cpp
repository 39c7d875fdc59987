// Bandaging in its popup.
#include <gmock/gmock.h>

#include "bridge/demoClass.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"
#include "injury_fixture.h"

namespace {

using injurysupport::InjuryTest;

const engine::Vec2 kBandage{390, 78};
// Slot 0 is an empty filler, so that k runs from 1 to 3 here as it does in the scene's own arrays.
const engine::Vec2 kPanels[4] = {{}, {190, 225}, {370, 225}, {560, 225}};
const engine::Vec2 kTargets[4] = {{}, {215, 622}, {265, 544}, {305, 470}};
const engine::Vec2 kClose{650, 900};

// A band is taken by touching its panel in the popup, hangs above the finger, and lands during a
// move, not at the lift. dragBand() stops before the lift so a test can look at that moment, and
// placeBand() completes the touch. Both need the popup to be open already.
class InjuryBandageTest : public InjuryTest {
 protected:
  void SetUp() override { enterInjury(); }
  // The band hangs 100 above the finger, so the finger has to be that much below the target: for
  // band 1, (215, 622) becomes (215, 522).
  engine::Vec2 landing(int k) const { return kTargets[k] - engine::Vec2(0, 100); }
  // A new touch from band k's panel onto its place; the finger stays down.
  void dragBand(int k, engine::Vec2 finger) {
    down(kPanels[k]);
    move(finger);
  }
  void placeBand(int k) {
    dragBand(k, landing(k));
    up(landing(k));
  }
  float bar() const { return scene->bandProgressBar->getPercentage(); }
};

// The touch that opens the popup is not claimed, so its move and lift never reach the scene and
// touchPoint stays on the icon. Otherwise the same finger could go on to take a band from the
// panel it passes.
TEST_F(InjuryBandageTest, PickOpensThePopupWithoutClaimingTheTouch) {
  std::size_t from = effectMark();
  down(kBandage);
  move(kPanels[1]);
  up({600, 600});
  EXPECT_NEAR(scene->touchPoint.x, kBandage.x, 1e-3);
  EXPECT_NEAR(scene->touchPoint.y, kBandage.y, 1e-3);
  EXPECT_EQ(scene->bandPopup->getPosition(), engine::Vec2(0, 0));
  // 254 looks the same as 255 but keeps the icon from being picked again, since a pick needs full
  // opacity.
  EXPECT_EQ(scene->toolIcons[3]->getOpacity(), 254);
  EXPECT_TRUE(ISPopupOpen);
  EXPECT_EQ(scene->activeTool, 0);
  EXPECT_EQ(scene->bandCloseButton->getTag(), 1);
  EXPECT_FALSE(scene->menuButton->isVisible());
  EXPECT_FALSE(scene->gameLayerTouch);
  EXPECT_TRUE(scene->bandPopupTouch);
  EXPECT_EQ(playedSince(from, "COVER THE SCAR WITH THE BANDAGE .mp3"), 1);
  EXPECT_EQ(playedSince(from, "tap button.mp3"), 1);
}

TEST_F(InjuryBandageTest, PanelsAnswerOnlyWhileThePopupIsOpen) {
  tap(kPanels[1]);
  EXPECT_EQ(scene->selectedBand, 0);
  tap(kBandage);
  std::size_t from = effectMark();
  down(kPanels[2]);
  EXPECT_EQ(scene->selectedBand, 2);
  EXPECT_EQ(playedSince(from, "tap button.mp3"), 1);
  // A tap shows nothing; letting go hides the band again and frees the panel.
  EXPECT_FLOAT_EQ(scene->bands[2]->getScaleX(), 0);
  // The lift has to reset selectedBand as well as hide the band; the second touch on the same
  // panel proves that it is free again.
  up(kPanels[2]);
  EXPECT_EQ(scene->selectedBand, 0);
  EXPECT_EQ(scene->bands[2]->getPosition(), engine::Vec2(5200, 5000));
  down(kPanels[2]);
  EXPECT_EQ(scene->selectedBand, 2);
  up(kPanels[2]);
}

// With multi-touch on (after the ornaments scene), a second finger on a panel while a band
// is held takes no band, and both fingers up leave no band hanging.
TEST_F(InjuryBandageTest, SecondFingerTakesNoBandWhileOneIsHeld) {
  demoClass::setMultiTouchOn(true);
  tap(kBandage);
  dragBand(1, {600, 600});
  // The last argument is the finger's number. Finger 1 presses another panel while finger 0 still
  // holds band 1, and the selection must stay with band 1.
  down(kPanels[2], 1);
  EXPECT_EQ(scene->selectedBand, 1);
  up(kPanels[2], 1);
  move({610, 600}, 0);
  up({610, 600}, 0);
  EXPECT_EQ(scene->selectedBand, 0);
  // Scale 0 is how a band is hidden. All three are checked, because a band left showing could be
  // the one either finger touched.
  for (int k = 1; k <= 3; ++k) EXPECT_FLOAT_EQ(scene->bands[k]->getScaleX(), 0) << k;
  // The panels stay free for the next single finger.
  down(kPanels[2]);
  EXPECT_EQ(scene->selectedBand, 2);
  up(kPanels[2]);
}

// The offsets probe the edges of the band's box around the target. Sideways 80 still lands and 81
// does not; upwards 31 is too far, while 30 down is fine. A band that misses keeps hanging 100
// above the finger at full scale.
TEST_F(InjuryBandageTest, BandHangsAboveTheFingerAndLandsWhenItsBoxHoldsTheTarget) {
  struct Case {
    float dx, dy;
    bool lands;
  };
  for (Case c : {Case{0, 0, true}, Case{80, 0, true}, Case{0, -30, true}, Case{81, 0, false},
                 Case{0, 31, false}}) {
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
    // Each case enters the scene anew, so a band landed by the case before cannot count for this
    // one.
    enterInjury();
    tap(kBandage);
    engine::Vec2 finger = landing(1) + engine::Vec2(c.dx, c.dy);
    std::size_t from = effectMark();
    dragBand(1, finger);
    EXPECT_EQ(scene->bandsPlaced[1], c.lands ? 1 : 0);
    if (c.lands) {
      // A landed band snaps to its fixed place, (211, 637), whatever the offset was, so a drop 80
      // to the side ends up in the same spot as an exact one.
      EXPECT_EQ(scene->bands[1]->getPosition(), engine::Vec2(64 + 147, 162 + 475));
      EXPECT_EQ(scene->bands[1]->getLocalZOrder(), 3);
      EXPECT_FALSE(scene->bandGhosts[1]->isVisible());
      EXPECT_EQ(scene->bandPanels[1]->getOpacity(), 100);
      EXPECT_EQ(scene->selectedBand, 0);
      EXPECT_EQ(playedSince(from, "bandage.mp3"), 1);
    } else {
      EXPECT_EQ(scene->bands[1]->getPosition(), finger + engine::Vec2(0, 100));
      EXPECT_EQ(scene->bands[1]->getLocalZOrder(), 1000);
      EXPECT_FLOAT_EQ(scene->bands[1]->getScaleX(), 1);
    }
    up(finger);
  }
}

TEST_F(InjuryBandageTest, ThreeSpacedBandsFillTheBarAndTheNextMoveFinishes) {
  tap(kBandage);
  for (int k = 1; k <= 3; ++k) {
    // The fill runs 0.5 s from the move that lands the band.
    dragBand(k, landing(k));
    // Checked just before and just after the 0.5 s fill ends. For the second band the bar must
    // still be below about 66.57 at first and then stand at 66.67.
    world.advance(0.5 - 2 * kFrame);
    EXPECT_LT(bar(), 33.333333333f * k - 0.1f) << k;
    world.advance(2 * kFrame);
    EXPECT_FLOAT_EQ(bar(), 33.333333333f * k) << k;
    up(landing(k));
  }
  EXPECT_FLOAT_EQ(bar(), 99.999999999f);
  // The close button no longer closes, and a tap alone does not finish.
  tap(kClose);
  // With all three bands on, the close button must not undo them, and the popup stays until a move
  // completes the treatment.
  EXPECT_EQ(scene->bandPopup->getPosition(), engine::Vec2(0, 0));
  EXPECT_EQ(scene->toolIcons[3]->getOpacity(), 254);

  down({600, 600});
  move({610, 600});
  // The move does the finishing: the icon goes to 100, and the scar and the blood drops vanish at
  // once, while the popup itself stays open for a while.
  EXPECT_EQ(scene->toolIcons[3]->getOpacity(), 100);
  EXPECT_EQ(scene->bandCloseButton->getTag(), 0);
  EXPECT_EQ(scene->scar->getOpacity(), 0);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(scene->bloodDrops[i]->getOpacity(), 0);
  EXPECT_TRUE(scene->gameLayerTouch);
  up({610, 600});
  // The two waits bracket the 2.5 s delay. The popup flag and the menu button change together when
  // it is over, before the popup has left the screen.
  world.advance(2.5 - 3 * kFrame);
  EXPECT_TRUE(ISPopupOpen);
  EXPECT_FALSE(scene->menuButton->isVisible());
  world.advance(2 * kFrame);
  EXPECT_FALSE(ISPopupOpen);
  EXPECT_TRUE(scene->menuButton->isVisible());
  world.advance(1.1);
  EXPECT_EQ(scene->bandPopup->getPosition(), engine::Vec2(5120, 5760));
  // The icon is now at 100, so a tap must not open the popup again.
  tap(kBandage);
  EXPECT_FALSE(ISPopupOpen);
}

// The second fill starts from where the bar stands, not from the first band's full third. After
// 0.2 s of an even 0.5 s fill the bar is near 13.3, so the end is around 47 and not 66.7.
TEST_F(InjuryBandageTest, SecondBandDuringTheFillEndsTheBarShort) {
  tap(kBandage);
  placeBand(1);
  world.advance(0.2);
  const float midway = bar();
  placeBand(2);
  world.advance(1.0);
  EXPECT_LT(bar(), 66.666666f);
  EXPECT_GT(bar(), midway + 33.0f);
}

TEST_F(InjuryBandageTest, CloseWithSomeBandsPlacedUndoesThem) {
  // Only one or two bands are tried, since with three in place the button no longer closes the
  // popup.
  for (int placed : {1, 2}) {
    SCOPED_TRACE(placed);
    enterInjury();
    tap(kBandage);
    for (int k = 1; k <= placed; ++k) placeBand(k);
    // Waits out the last 0.5 s fill, so the bar is at rest when the close has to bring it back to
    // 0.
    world.advance(0.6);
    std::size_t from = effectMark();
    tap(kClose);
    EXPECT_EQ(playedSince(from, "tap button.mp3"), 1);
    EXPECT_EQ(scene->bandPopup->getPosition(), engine::Vec2(121212, 1212121));
    EXPECT_FALSE(ISPopupOpen);
    EXPECT_FLOAT_EQ(bar(), 0);
    EXPECT_EQ(scene->toolIcons[3]->getOpacity(), 255);
    EXPECT_TRUE(scene->menuButton->isVisible());
    // The undo covers all three bands, whether placed or not, and restores the flag, the hidden
    // band, the panel and the ghost of each. One left behind would spoil the next opening.
    for (int k = 1; k <= 3; ++k) {
      EXPECT_EQ(scene->bandsPlaced[k], 0) << k;
      EXPECT_FLOAT_EQ(scene->bands[k]->getScaleX(), 0) << k;
      EXPECT_EQ(scene->bandPanels[k]->getOpacity(), 255) << k;
      EXPECT_TRUE(scene->bandGhosts[k]->isVisible()) << k;
    }
    // The popup can be opened again at once, but its instruction has been spoken in this visit and
    // stays silent.
    from = effectMark();
    tap(kBandage);
    EXPECT_EQ(scene->bandPopup->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(playedSince(from, "COVER THE SCAR WITH THE BANDAGE .mp3"), 0);
  }
}

}  // namespace
