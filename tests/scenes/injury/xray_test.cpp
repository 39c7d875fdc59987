// The X-ray scan, the lens snapshot and the bone-setting popup.
#include <gmock/gmock.h>

#include <array>

#include "engine/image.h"
#include "engine/progress_timer.h"
#include "engine/ref.h"
#include "engine/render_texture.h"
#include "engine/renderer.h"
#include "engine/sprite.h"
#include "injury_fixture.h"
#include "toolkit/Effects.h"
#include "toolkit/ParticleSetup.h"

namespace {

using injurysupport::InjuryTest;

// Follows the X-ray treatment from the pad to its end: the device is dragged over the hand with a
// lens showing a snapshot, the fracture opens a popup two seconds later, and setting five bone
// parts there finishes the treatment. openPopup() builds on scanToFracture(), and setPart() needs
// the popup open. The two pixel helpers read what is really drawn, where node positions cannot
// tell. Timed checks stop a few frames short of a deadline and then step over it.
constexpr const char* kBeep = "x-ray.mp3";
const engine::Vec2 kXrayIcon{140, 78};
// The device rides 60 to the right of the finger and 50 above it, so this finger puts it on (570,
// 655), the place of hint circle 1.
const engine::Vec2 kFractureFinger{510, 605};
// Entry 0 is a filler, so that the index matches the part numbers 1 to 5.
const engine::Vec2 kTargets[6] = {{}, {242, 688}, {321, 682}, {360, 541}, {459, 504}, {507, 441}};

// The row starts at x 170 and steps by 105, so part 5 rests at 590.
engine::Vec2 home(int k) { return {170.0f + 105 * (k - 1), 220}; }

class InjuryXrayTest : public InjuryTest {
 protected:
  void SetUp() override { enterInjury(); }

  // Picks the device and drags it onto the fracture; the finger stays down.
  void scanToFracture() {
    down(kXrayIcon);
    move({400, 400});
    move(kFractureFinger);
  }
  void openPopup() {
    scanToFracture();
    up(kFractureFinger);
    // Covers the two-second wait and the 0.3 s in which the popup grows to full scale.
    world.advance(2.3);
  }
  // Drags part k from its home so that it floats onto `finger` + the lift.
  void dragPart(int k, engine::Vec2 finger) {
    down(home(k));
    move(finger);
  }
  void setPart(int k) {
    // A dragged part floats 70 above the finger, so for target 1 at (242, 688) the finger goes to
    // (242, 618).
    dragPart(k, kTargets[k] - engine::Vec2(0, 70));
    up(kTargets[k] - engine::Vec2(0, 70));
  }
  // One pixel of the whole screen as it draws now, at a layer point, RGBA.
  std::array<uint8_t, 4> screenPixel(engine::Vec2 p) {
    // Draws the running scene into a texture of its own, so a change of visibility shows at once,
    // without running a frame that could move anything.
    engine::RefPtr<engine::RenderTexture> screen(engine::RenderTexture::create(768, 1024));
    screen->begin();
    world.director()->getRunningScene()->visit(world.director()->getRenderer(),
                                               engine::AffineTransform::IDENTITY, true);
    screen->end();
    engine::RefPtr<engine::Image> image(screen->newImage(true));
    engine::Vec2 at = gl(p);
    int x = static_cast<int>(at.x), y = image->getHeight() - 1 - static_cast<int>(at.y);
    const uint8_t* px = image->getData() + (std::size_t(y) * image->getWidth() + x) * 4;
    return {px[0], px[1], px[2], px[3]};
  }
  // One pixel of the snapshot at a layer point, RGBA.
  std::array<uint8_t, 4> snapshotPixel(engine::Vec2 p) {
    // The snapshot is in the layer's own space, so the point is used as it is, unlike in
    // screenPixel(), which has to go through the squeezed view.
    engine::Image* image = scene->xraySnapshot->newImage(true);
    int x = static_cast<int>(p.x), y = image->getHeight() - 1 - static_cast<int>(p.y);
    const uint8_t* px = image->getData() + (std::size_t(y) * image->getWidth() + x) * 4;
    return {px[0], px[1], px[2], px[3]};
  }
};

TEST_F(InjuryXrayTest, BelowTheScanLineTheDeviceRestsLowAndNeverBeeps) {
  down(kXrayIcon);
  EXPECT_EQ(scene->activeTool, 1);
  EXPECT_EQ(scene->hintCircles[1]->getPosition(), engine::Vec2(570, 655));
  for (float x : {300.0f, 560.0f, 500.0f}) {
    move({x, 235});
    // At finger height 235 the device is held at 286, the same height that 236 + 50 gives, so it
    // does not jump when the finger crosses the line.
    EXPECT_EQ(scene->xrayDevice->getPosition(), engine::Vec2(x + 60, 286));
    EXPECT_EQ(scene->xrayDevice->getLocalZOrder(), 5);
    EXPECT_FALSE(scene->menuButton->isVisible());
  }
  world.advance(3);
  EXPECT_EQ(effectCount(kBeep), 0);
  EXPECT_EQ(isPopupOpen, 0);
}

TEST_F(InjuryXrayTest, BeepStartsOneSecondAfterCrossingAndCutsOtherSounds) {
  down(kXrayIcon);
  move({300, 236});
  EXPECT_EQ(scene->xrayDevice->getPosition(), engine::Vec2(360, 286));
  world.advance(1.0 - 2 * kFrame);
  EXPECT_EQ(effectCount(kBeep), 0);
  // Moving again keeps the running schedule.
  move({300, 300});
  // If the second move had restarted the schedule, the first beep would not be due yet at this
  // point.
  world.advance(2 * kFrame);
  EXPECT_EQ(effectCount(kBeep), 1);
  EXPECT_FALSE(sounding("X-RAY PLEASE .mp3"));
  // Low again, it goes on beeping until the device is put down.
  move({300, 100});
  world.advance(1.0);
  EXPECT_EQ(effectCount(kBeep), 2);
  up({300, 100});
  world.advance(2.0);
  EXPECT_EQ(effectCount(kBeep), 2);
  EXPECT_EQ(scene->xrayDevice->getPosition(), engine::Vec2(1232323, 1323232));
  EXPECT_EQ(scene->activeTool, 0);
}

TEST_F(InjuryXrayTest, FractureIsFoundOnlyWithinFortyOfItsPoint) {
  struct Case {
    engine::Vec2 finger;
    bool found;
  };
  // The limits are inclusive and apply to x and y separately: (470, 645) is 40 off on both axes,
  // about 57 in a straight line, and still counts. One more on either axis misses.
  const Case cases[] = {{{510, 605}, true},  {{550, 605}, true},  {{470, 645}, true},
                        {{551, 605}, false}, {{469, 605}, false}, {{510, 646}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.finger.x << "," << c.finger.y);
    enterInjury();
    down(kXrayIcon);
    move(c.finger);
    EXPECT_EQ(isPopupOpen, c.found ? 10 : 0);
    // Finding the fracture takes the device out of the hand while the finger is still down.
    EXPECT_EQ(scene->activeTool, c.found ? 0 : 1);
    up(c.finger);
  }
}

TEST_F(InjuryXrayTest, FractureSpeaksAndThePopupOpensTwoSecondsLater) {
  scanToFracture();
  EXPECT_EQ(effectFiles().back(), "I THINK I HAVE A FRACTURE .mp3");
  EXPECT_EQ(effectCount("pop up window.mp3"), 1);
  EXPECT_EQ(scene->hintCircles[1]->getPosition(), engine::Vec2(55570, 655));
  EXPECT_EQ(scene->xrayImage->getLocalZOrder(), -1);
  up(kFractureFinger);
  EXPECT_FALSE(scene->menuButton->isVisible());
  // The frames of the drag and the lift already count towards the two seconds, so this wait ends
  // just before the popup opens and the next one just after.
  world.advance(2.0 - 3 * kFrame);
  EXPECT_NE(scene->xrayPopup->getPositionX(), 0);
  world.advance(2 * kFrame);
  EXPECT_EQ(scene->xrayPopup->getPosition(), engine::Vec2(0, 0));
  world.advance(0.3);
  EXPECT_FLOAT_EQ(scene->xrayPopup->getScale(), 1.0f);
  EXPECT_EQ(scene->xrayDevice->getPosition(), engine::Vec2(212121, 2212121));
  // The bone popup takes every touch: the pad does nothing.
  tap({265, 78});
  EXPECT_EQ(scene->activeTool, 0);
  EXPECT_EQ(scene->toolIcons[2]->getOpacity(), 255);
}

TEST_F(InjuryXrayTest, SnapshotHoldsTheBonesAndPadOverBlackWhileHeldAndClearsAfter) {
  // The copy moved left leaves a strip at the right edge where only the clear shows.
  scene->backgroundCopy->setPositionX(184);
  down(kXrayIcon);
  auto background = snapshotPixel({20, 600});
  auto bones = snapshotPixel({384, 500});
  auto pad = snapshotPixel({384, 10});
  EXPECT_EQ(background[3], 255);
  // Where the shifted background does not reach, the held snapshot is opaque black; after the lift
  // the same point must be fully transparent.
  EXPECT_EQ(snapshotPixel({740, 600}), (std::array<uint8_t, 4>{0, 0, 0, 255}));
  EXPECT_NE(bones, background);
  EXPECT_NE(pad, background);
  EXPECT_NE(pad, bones);
  EXPECT_TRUE(scene->xraySnapshot->isVisible());
  move({400, 400});
  EXPECT_EQ(scene->xrayLens->getTexture(), scene->xraySnapshot->getSprite()->getTexture());
  EXPECT_EQ(scene->xrayLens->getPosition(), scene->xrayDevice->getPosition());
  // A render texture's rows come out upside down, so the lens flips them back.
  EXPECT_FLOAT_EQ(scene->xrayLens->getScaleY(), -1);
  up({400, 400});
  EXPECT_EQ(snapshotPixel({20, 600})[3], 0);
  EXPECT_EQ(snapshotPixel({740, 600})[3], 0);
  EXPECT_EQ(snapshotPixel({384, 500})[3], 0);
  EXPECT_EQ(scene->xrayLens->getPosition(), engine::Vec2(2323232, 23232324));
}

// The hint circle over the fracture must show above the lens, which shares its z.
TEST_F(InjuryXrayTest, HintCircleDrawsOverTheLens) {
  down(kXrayIcon);
  // The device 70 below the fracture: its lens overlaps the lower part of circle 1.
  move({510, 535});
  // Had the fracture been found here, the device would have been let go and the comparison below
  // would mean nothing.
  ASSERT_EQ(isPopupOpen, 0);
  // The device's own picture may be clear there; only the lens and the circle are compared.
  scene->xrayDevice->setVisible(false);
  const engine::Vec2 overlap{570, 625};
  auto both = screenPixel(overlap);
  scene->xrayLens->setVisible(false);
  auto circle = screenPixel(overlap);
  scene->xrayLens->setVisible(true);
  scene->hintCircles[1]->setVisible(false);
  auto lens = screenPixel(overlap);
  // The two pictures must differ at this point, or finding the circle's colour in the combined
  // picture would not prove that it is on top.
  EXPECT_NE(lens, circle);
  EXPECT_EQ(both, circle);
  up({510, 535});
}

TEST_F(InjuryXrayTest, PartIsSetOnlyWithinItsEightySquare) {
  struct Case {
    float dx, dy;
    bool set;
  };
  for (Case c : {Case{0, 0, true}, Case{40, 0, true}, Case{0, -40, true}, Case{41, 0, false},
                 Case{0, 41, false}}) {
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
    enterInjury();
    openPopup();
    // The offset goes on top of the finger point that puts part 1 exactly on its target, so dx and
    // dy are the part's own distance from it. An offset of 40 still sets the part and 41 does not.
    engine::Vec2 finger = kTargets[1] - engine::Vec2(0, 70) + engine::Vec2(c.dx, c.dy);
    dragPart(1, finger);
    EXPECT_EQ(scene->boneParts[1]->getTag(), c.set ? 100 : 0);
    EXPECT_FLOAT_EQ(scene->boneProgressBar->getPercentage(), c.set ? 20 : 0);
    up(finger);
    if (c.set) {
      // Even a part let go 40 off ends exactly on the target, so setting it snaps it. A missed
      // part goes home at half size.
      EXPECT_EQ(scene->boneParts[1]->getPosition(), kTargets[1]);
      EXPECT_FLOAT_EQ(scene->boneParts[1]->getScaleX(), 1);
    } else {
      EXPECT_EQ(scene->boneParts[1]->getPosition(), home(1));
      EXPECT_FLOAT_EQ(scene->boneParts[1]->getScaleX(), 0.5f);
      EXPECT_EQ(scene->boneParts[1]->getLocalZOrder(), 10);
    }
  }
}

TEST_F(InjuryXrayTest, PartOnAnotherTargetDoesNotSnapAndASetPartStays) {
  openPopup();
  dragPart(1, kTargets[2] - engine::Vec2(0, 70));
  EXPECT_EQ(scene->boneParts[1]->getTag(), 0);
  up(kTargets[2] - engine::Vec2(0, 70));
  setPart(2);
  // The mark is taken after part 2 is set, so a pick-up sound for the part now fixed in place
  // would be caught.
  std::size_t from = effectMark();
  down(kTargets[2]);
  EXPECT_EQ(scene->activeTool, 0);
  EXPECT_EQ(playedSince(from, "tap button.mp3"), 0);
  up(kTargets[2]);
}

TEST_F(InjuryXrayTest, FivePartsFillTheBarToExactlyAHundredAndTheEndStepFollows) {
  openPopup();
  for (int k = 1; k <= 5; ++k) {
    setPart(k);
    EXPECT_FLOAT_EQ(scene->boneProgressBar->getPercentage(), 20.0f * k);
  }
  // Compared exactly, while the check in the loop tolerates float rounding: five steps of 20 may
  // leave no remainder.
  EXPECT_EQ(scene->boneProgressBar->getPercentage(), 100.0f);
  EXPECT_EQ(scene->toolIcons[1]->getOpacity(), 100);
  // The end step comes about 1.85 s after the fifth part. Until then the treatment is not marked
  // done and the popup still counts as open.
  world.advance(1.85 - 3 * kFrame);
  EXPECT_FALSE(scene->xrayDone);
  EXPECT_EQ(isPopupOpen, 10);
  world.advance(3 * kFrame);
  EXPECT_TRUE(scene->xrayDone);
  EXPECT_EQ(isPopupOpen, 0);
  EXPECT_TRUE(scene->menuButton->isVisible());
  EXPECT_EQ(scene->xrayPopup->getPosition(), engine::Vec2(254454, 546546));
  EXPECT_EQ(scene->boneImageSet->getOpacity(), 255);
  // The loose parts give way to the one picture of the set bone.
  EXPECT_EQ(scene->boneParts[3]->getOpacity(), 0);
  // With other treatments still open, the celebration must not begin, and the burst layer keeps
  // its full opacity.
  EXPECT_EQ(scene->burstLayer->getOpacity(), 255);
  // Finished, the X-ray cannot be picked again.
  tap(kXrayIcon);
  EXPECT_EQ(scene->activeTool, 0);
}

TEST_F(InjuryXrayTest, BonePuzzleLastCelebratesWithoutThePulse) {
  // The other four are marked finished beforehand, so the end of the bone puzzle is also the end
  // of the whole scene.
  finishAllBut(1);
  openPopup();
  for (int k = 1; k <= 5; ++k) setPart(k);
  world.advance(1.85 - 3 * kFrame);
  std::size_t from = effectMark();
  EXPECT_EQ(scene->burstLayer->getOpacity(), 255);
  world.advance(3 * kFrame);
  // The change from 255 to 254 is the sign that the celebration has begun; it happens in the end
  // step and needs no further touch.
  EXPECT_EQ(scene->burstLayer->getOpacity(), 254);
  EXPECT_EQ(playedSince(from, "particle 1.mp3"), 1);
  EXPECT_EQ(playedSince(from, "particle.mp3"), 0);
  EXPECT_EQ(scene->menuButton->getActionByTag(kPulseActionTag), nullptr);
  EXPECT_TRUE(scene->menuButton->isVisible());
  tap({600, 600});
  EXPECT_EQ(playedSince(from, "particle.mp3"), 0);
}

TEST_F(InjuryXrayTest, TapsAtThePopupsPlacesActDuringTheWait) {
  scanToFracture();
  up(kFractureFinger);
  // Only a quarter of the two-second wait has passed, so the popup is not in place, yet the point
  // where part 3 will rest already picks it, as tool 13.
  world.advance(0.5);
  down(home(3));
  EXPECT_EQ(scene->activeTool, 13);
  up(home(3));
}

TEST_F(InjuryXrayTest, EarlyCloseDuringTheWaitKeepsThePopupShut) {
  scanToFracture();
  up(kFractureFinger);
  world.advance(1.0);
  tap({650, 900});
  EXPECT_EQ(isPopupOpen, 0);
  // Goes past the two seconds counted from the scan, when the popup would have opened had the
  // close not called it off.
  world.advance(2.0);
  EXPECT_NE(scene->xrayPopup->getPositionX(), 0);
  EXPECT_EQ(scene->xrayPopup->getPosition(), engine::Vec2(254454, 546546));
  EXPECT_EQ(isPopupOpen, 0);
  EXPECT_TRUE(scene->menuButton->isVisible());
  // The scan can be repeated and opens the popup again.
  scanToFracture();
  up(kFractureFinger);
  world.advance(2.3);
  EXPECT_EQ(scene->xrayPopup->getPosition(), engine::Vec2(0, 0));
  EXPECT_EQ(isPopupOpen, 10);
}

// The close button stays live while the finished popup waits to shrink; a press then must not
// cost the child the finished treatment.
TEST_F(InjuryXrayTest, CloseAfterTheFifthPartLetsTheEndStepFinishTheTreatment) {
  finishAllBut(1);
  openPopup();
  for (int k = 1; k <= 5; ++k) setPart(k);
  world.advance(0.1);
  ASSERT_EQ(isPopupOpen, 10);
  // Pressed well before the end step is due. With all five parts set, the close must not put them
  // home as it does with an unfinished puzzle.
  tap({650, 900});
  world.advance(1.85);
  EXPECT_TRUE(scene->xrayDone);
  EXPECT_EQ(scene->burstLayer->getOpacity(), 254);
  // Opens the checklist through its icon, to see that the finished treatment is ticked there as
  // well.
  tap({95.593918f, 894});
  EXPECT_EQ(scene->checklistLayer->getPosition(), engine::Vec2(0, 0));
  EXPECT_TRUE(scene->checklistTicks[1]->isVisible());
}

TEST_F(InjuryXrayTest, EarlyCloseAfterSomePartsPutsAllHomeLoose) {
  openPopup();
  setPart(1);
  setPart(2);
  std::size_t from = effectMark();
  tap({650, 900});
  EXPECT_EQ(playedSince(from, "tap button.mp3"), 1);
  EXPECT_FALSE(ISPopupOpen);
  EXPECT_FLOAT_EQ(scene->boneProgressBar->getPercentage(), 0);
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(scene->boneParts[k]->getTag(), 0) << k;
    EXPECT_EQ(scene->boneParts[k]->getPosition(), home(k)) << k;
    EXPECT_FLOAT_EQ(scene->boneParts[k]->getScaleX(), 0.5f) << k;
  }
  world.advance(0.3);
  EXPECT_EQ(scene->xrayPopup->getPosition(), engine::Vec2(254454, 546546));
  // Full opacity means the treatment is still open and its icon can be picked again.
  EXPECT_EQ(scene->toolIcons[1]->getOpacity(), 255);
  // Marked anew so that only the second pick is heard: it works, but the opening request is not
  // spoken again.
  from = effectMark();
  down(kXrayIcon);
  EXPECT_EQ(scene->activeTool, 1);
  EXPECT_EQ(playedSince(from, "X-RAY PLEASE .mp3"), 0);
  up(kXrayIcon);
}

}  // namespace
