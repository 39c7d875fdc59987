// The sticker popup, the sticker layer (paper, brushes, coverage, done) and the placed sticker.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "engine/gl_view.h"
#include "engine/image.h"
#include "engine/menu.h"
#include "engine/menu_item.h"
#include "engine/render_texture.h"
#include "ornaments_fixture.h"

using namespace engine;

namespace {

// Plays the sticker part from the popup to the placed sticker, through real touches. A test opens
// a sticker's layer, drags the paper onto its target, takes a gold or silver brush, strokes the
// coverage points and taps done, which puts the sticker on the hand. The steps depend on this
// order: the bottles ignore touches until the paper lies, and the done button stays hidden until
// enough points are brushed. GestureTest skips all that and shows the hand sticker directly, to
// move, turn and scale it.
class StickerViewTest : public ornamentssupport::OrnamentsTest {
 protected:
  // Fixed picture sizes make the touch areas and overlaps predictable; the paper's height of 100,
  // for one, decides where it meets its target.
  StickerViewTest() {
    TextureCache* cache = TextureCache::getInstance();
    cache->setPlaceholderSize("SVGBcap.png", 80, 100);
    cache->setPlaceholderSize("Setting_done-button.png", 120, 80);
    cache->setPlaceholderSize("DummyMove1.png", 40, 40);
    cache->setPlaceholderSize("ManiCure_Dummy.png", 20, 20);
    cache->setPlaceholderSize("SVHandvisit.png", 600, 800);
    cache->setPlaceholderSize("LOclose.png", 80, 80);
    for (int k = 1; k <= 10; ++k) {
      cache->setPlaceholderSize("stickerWithPapaer" + std::to_string(k) + ".png", 200, 100);
      cache->setPlaceholderSize("stickerWithPapaerOnLeg" + std::to_string(k) + ".png", 200, 100);
    }
  }

  // Opens the scene, the popup, and sticker n's layer.
  StickerView* openSticker(int n) {
    scene = openReady();
    tapThumbnail(scene, 3);
    // Longer than the 0.4 s the sticker thumbnail waits before it opens the popup.
    world.advance(0.5);
    tapPopupButton(n);
    world.frames(1);
    // The new layer is found among the scene's children by its type; without one, sticker stays
    // null.
    for (Node* child : scene->getChildren())
      if (auto* layer = dynamic_cast<StickerView*>(child)) sticker = layer;
    return sticker;
  }
  // Looks through each menu of the popup for the tag and fails the test when none has it, instead
  // of passing silently.
  void tapPopupButton(int tag) {
    for (Node* menu : scene->popupLayer->getChildren()) {
      if (!dynamic_cast<Menu*>(menu)) continue;
      if (Node* item = menu->getChildByTag(tag)) {
        tapOn(item);
        return;
      }
    }
    ADD_FAILURE() << "no popup button " << tag;
  }

  // The scene is scaled, so layer coordinates must be turned into world coordinates before they
  // are sent as touches.
  Vec2 gl(Vec2 layerPoint) const { return scene->convertToWorldSpace(layerPoint); }
  // Finger down at `from`, one move a frame through `points`, no lift.
  void press(Vec2 from) {
    world.touchDown(0, gl(from));
    // The frame delivers the touch, so its effect can be checked as soon as the helper returns.
    world.frames(1);
  }
  void moveTo(Vec2 p) {
    world.touchMove(0, gl(p));
    world.frames(1);
  }
  void lift(Vec2 p) {
    world.touchUp(0, gl(p));
    world.frames(1);
  }
  void placePaper() {
    press(sticker->stickerPaper->getPosition());
    // At 450 the top edge of the 100-high paper is at 500, short of the target; the next move
    // brings it into contact.
    moveTo(Vec2(397, 450));
    moveTo(Vec2(397, 513));
    lift(Vec2(397, 513));
    // Input is off for about 2 s after the paper snaps, and a touch sent sooner would be lost.
    world.advance(2.1);  // the input pause
  }
  // Takes the cap of `kind` (1 gold, 2 silver) and keeps it in the finger.
  void takeBrush(int kind) { press((kind == 1 ? sticker->goldCap : sticker->silverCap)->getPosition()); }
  // Brushes over the marker of point i: the brush works 59 units below the finger.
  void brushPoint(int i) {
    // Two moves 3 units apart make a stroke that ends with the brush on the marker. A move of less
    // than a unit may draw nothing.
    Vec2 p = sticker->coverageMarkers[i]->getPosition();
    moveTo(p + Vec2(3, 59));
    moveTo(p + Vec2(0, 59));
  }
  // Alpha of the hand copy at a layer point (the texture is window-sized, layer units).
  int copyAlpha(Vec2 p) {
    Image* image = sticker->revealTexture->newImage();
    // Image rows count from the top and layer units from the bottom: in a texture 1024 high, y 515
    // is row 1023 - 515 = 508.
    const int x = static_cast<int>(p.x), y = image->getHeight() - 1 - static_cast<int>(p.y);
    return image->getData()[(static_cast<std::size_t>(y) * image->getWidth() + x) * 4 + 3];
  }

  HandOrnaments* scene = nullptr;
  StickerView* sticker = nullptr;
};

TEST_F(StickerViewTest, PopupOffersTenStickersAndCloses) {
  scene = openReady();
  tapThumbnail(scene, 3);
  world.advance(0.5);
  Layer* popup = scene->popupLayer;
  int buttons = 0;
  for (Node* menu : popup->getChildren())
    for (Node* item : menu->getChildren())
      if (dynamic_cast<MenuItemImage*>(item) && item->getTag() >= 1 && item->getTag() <= 10) ++buttons;
  EXPECT_EQ(buttons, 10);
  tapPopupButton(HandOrnaments::kPopupCloseTag);
  EXPECT_EQ(popup->getPosition(), OffscreenPosition);
  // Closing the popup without a choice must not show a sticker, and the category stays at 3.
  EXPECT_FALSE(scene->handSticker->isVisible());  // nothing applied yet
  EXPECT_EQ(scene->category, 3);
}

TEST_F(StickerViewTest, PaperReturnsHomeWhenReleasedShortAndSnapsOnTheTarget) {
  openSticker(6);
  ASSERT_NE(sticker, nullptr);
  const Vec2 home = sticker->stickerPaper->getPosition();
  EXPECT_NEAR(home.y, 161 - 135 / 1.4, 1e-3);
  press(home);
  EXPECT_TRUE(sticker->draggingSticker);
  EXPECT_EQ(picture(sticker->stickerPaper), "stickerWithPapaerOnLeg6.png");
  // Far from the target, so the release sends the paper home with its first picture and its low
  // z-order.
  moveTo(Vec2(300, 300));
  EXPECT_EQ(sticker->stickerPaper->getLocalZOrder(), 100);
  lift(Vec2(300, 300));
  EXPECT_EQ(sticker->stickerPaper->getPosition(), home);
  EXPECT_EQ(picture(sticker->stickerPaper), "stickerWithPapaer6.png");
  EXPECT_EQ(sticker->stickerPaper->getLocalZOrder(), 1);

  // The 200 x 100 paper's box touches the 10 x 10 square at (397, 513) from below.
  press(home);
  // The top edge is at 512.5, half a unit too low, and the next move puts it at 513.5. Starting 5
  // units off in x shows that the snap corrects both coordinates.
  moveTo(Vec2(402, 513 - 50 - 0.5f));
  EXPECT_FALSE(sticker->stickerPlaced);
  moveTo(Vec2(402, 513 - 50 + 0.5f));
  EXPECT_TRUE(sticker->stickerPlaced);
  EXPECT_EQ(sticker->stickerPaper->getPosition(), Vec2(397, 513));
  // Off from the frame's schedules on, which run after the touch it delivered.
  EXPECT_FALSE(director()->getEventDispatcher()->isEnabled());
  // Checks at 1.9 and 2.05 s enclose the two-second pause.
  world.advance(1.9);
  EXPECT_FALSE(director()->getEventDispatcher()->isEnabled());
  world.advance(0.15);
  EXPECT_TRUE(director()->getEventDispatcher()->isEnabled());
  // The shimmer voice plays in full; the praise with the burst is cut.
  int heard = 0;
  // The list also holds effects that have ended, so a voice that was cut would still be found
  // here, marked as stopped.
  for (const auto& e : audio()->allEffects()) {
    if (e.file != "Choose your favourite shimmer.mp3") continue;
    ++heard;
    EXPECT_NE(e.state, EffectInfo::State::kStopped);
  }
  EXPECT_EQ(heard, 1);
}

TEST_F(StickerViewTest, BottlesAreDeadUntilThePaperLies) {
  openSticker(6);
  takeBrush(1);
  EXPECT_FALSE(sticker->brushInHand);
  // The ignored touch has to be lifted before placePaper puts the same finger down again.
  lift(sticker->goldCap->getPosition());
  placePaper();
  takeBrush(1);
  EXPECT_TRUE(sticker->brushInHand);
  // Kind 1 is gold and kind 2 silver. Taking the cap turns its picture into the brush, hides the
  // brush in the bottle and shows the shimmer sticker under the copy.
  EXPECT_EQ(whichSticker, 1);
  EXPECT_EQ(picture(sticker->goldCap), "imgUseBrushGold.png");
  EXPECT_FLOAT_EQ(sticker->goldBottleBrush->getScale(), 0);
  EXPECT_FLOAT_EQ(sticker->shimmerSticker->getScale(), 1);
}

TEST_F(StickerViewTest, StampsEraseTheCopyAndAnotherKindLaysItAgain) {
  openSticker(6);
  placePaper();
  const Vec2 spot(397, 515);  // the sticker's centre
  takeBrush(1);
  EXPECT_EQ(copyAlpha(spot), 255);
  EXPECT_EQ(copyAlpha(Vec2(100, 100)), 0);  // the copy covers only the overlay
  // Noted to show that drawing the stamps leaves the running scene's own scale as it was.
  const float scaleY = director()->getRunningScene()->getScaleY();
  // With the finger 60 above the spot, the brush works at (397, 516), one unit over it.
  moveTo(spot + Vec2(0, 60));
  moveTo(spot + Vec2(0, 60.9f));  // 0.9 units: nothing drawn
  moveTo(spot + Vec2(10, 60));
  EXPECT_EQ(copyAlpha(spot), 0);
  // A point 150 units higher stays covered, so a stamp clears only its surroundings.
  EXPECT_EQ(copyAlpha(spot + Vec2(0, 150)), 255);
  EXPECT_FLOAT_EQ(director()->getRunningScene()->getScaleY(), scaleY);
  lift(spot + Vec2(10, 60));
  takeBrush(1);  // the same kind lays nothing
  EXPECT_EQ(copyAlpha(spot), 0);
  lift(sticker->goldCap->getPosition());
  // A change of kind starts the brushing afresh, with the other kind's picture beneath the new
  // copy.
  takeBrush(2);  // the other kind covers it again
  EXPECT_EQ(copyAlpha(spot), 255);
  EXPECT_EQ(picture(sticker->shimmerSticker), "stickerSilver6.png");
}

TEST_F(StickerViewTest, PaintSoundArmsThreePointNineFiveSecondsAfterAStamp) {
  openSticker(6);
  placePaper();
  takeBrush(1);
  // Moves away from the sticker count as stamps too, so the wait can be tested without covering
  // any points.
  moveTo(Vec2(100, 900));
  moveTo(Vec2(110, 900));
  EXPECT_EQ(effectCount("color paint.mp3"), 0);  // disarmed when the layer opened
  world.advance(3.9);
  // This stamp comes before the sound is armed and doesn't restart the wait: 0.1 s later the next
  // move plays it.
  moveTo(Vec2(120, 900));
  EXPECT_EQ(effectCount("color paint.mp3"), 0);
  world.advance(0.1);
  moveTo(Vec2(130, 900));
  EXPECT_EQ(effectCount("color paint.mp3"), 1);
}

// One run of the coverage test: the sticker, how many points to brush, and whether that must
// finish it.
struct CoverageCase {
  int sticker;
  int brushed;  // points brushed in order, skipping sticker 3's covered one
  bool done;
};

class StickerCoverage : public StickerViewTest, public testing::WithParamInterface<CoverageCase> {};

TEST_P(StickerCoverage, CompletesWhenAllPointsButOneAreBrushed) {
  const CoverageCase c = GetParam();
  // A brush and markers small enough that one point's stroke reaches no neighbour.
  TextureCache::getInstance()->setPlaceholderSize("DummyMove1.png", 10, 10);
  // Both sizes replace the larger ones set by the fixture's constructor, before the layer is
  // opened.
  TextureCache::getInstance()->setPlaceholderSize("ManiCure_Dummy.png", 6, 6);
  openSticker(c.sticker);
  placePaper();
  takeBrush(2);
  int brushed = 0;
  // i walks the points while brushed counts the strokes. For sticker 3 with 29 strokes, i runs
  // from 0 to 29 and passes over 24.
  for (int i = 0; brushed < c.brushed; ++i) {
    if (c.sticker == 3 && i == 24) continue;
    brushPoint(i);
    ++brushed;
  }
  // The goal is one less than the point count: 17 of 18 for sticker 6, 19 of 20 for sticker 7.
  // Sticker 3's point covered from the start doesn't count towards it, so all 29 others are
  // needed.
  EXPECT_EQ(sticker->brushingDone, c.done);
  EXPECT_EQ(sticker->doneButton->isVisible(), c.done);
  if (c.done) {
    // Finishing removes what is left of the copy and takes the brush away, even though the finger
    // is still down.
    EXPECT_EQ(copyAlpha(Vec2(397, 515)), 0);
    EXPECT_FALSE(sticker->brushInHand);
    EXPECT_EQ(sticker->goldCap->getOpacity(), 254);
    EXPECT_EQ(effectCount("Well done! she likes your creativity, thank you so much.mp3"), 1);
  }
}

// Each sticker is tried one stroke short of its goal and exactly at it.
INSTANTIATE_TEST_SUITE_P(Stickers, StickerCoverage,
                         testing::Values(CoverageCase{6, 16, false}, CoverageCase{6, 17, true},
                                         CoverageCase{3, 28, false}, CoverageCase{3, 29, true},
                                         CoverageCase{7, 18, false}, CoverageCase{7, 19, true}),
                         [](const auto& info) {
                           // Gives names such as Sticker6At17, unique because no pair of numbers
                           // repeats.
                           return "Sticker" + std::to_string(info.param.sticker) + "At" +
                                  std::to_string(info.param.brushed);
                         });

TEST_F(StickerViewTest, HiddenDoneButtonHandsNothingOver) {
  openSticker(6);
  // The tap lands where the hidden button stands; the layer must stay in the scene with nothing
  // marked as done.
  tapOn(sticker->doneButton);
  world.frames(1);
  EXPECT_FALSE(scene->stickerDone);
  EXPECT_EQ(sticker->getParent(), scene);
}

TEST_F(StickerViewTest, SilverStickerSevenLiesOnTheHandWithItsPictureAndKeys) {
  openSticker(7);
  placePaper();
  takeBrush(2);
  // Sticker 7 has 20 points, so 19 strokes finish it and show the done button.
  for (int i = 0; i < 19; ++i) brushPoint(i);
  // The brushing finger must be up before the same finger can tap done.
  lift(sticker->coverageMarkers[18]->getPosition());
  ASSERT_TRUE(sticker->doneButton->isVisible());
  tapOn(sticker->doneButton);
  world.frames(1);
  // Done takes the layer out of the scene, so the sticker pointer must not be used from here on.
  for (Node* child : scene->getChildren()) EXPECT_EQ(dynamic_cast<StickerView*>(child), nullptr);
  EXPECT_EQ(picture(scene->handSticker), "stickerSilver7.png");
  EXPECT_EQ(scene->handSticker->getPosition(), Vec2(384, 430));
  EXPECT_TRUE(scene->handSticker->isVisible());
  // 2 stands for silver, and the float key below holds the sticker's number.
  EXPECT_EQ(store()->getIntegerForKey("whichsticker_pass"), 2);
  EXPECT_FLOAT_EQ(store()->getFloatForKey("sticker_maintaion"), 7.0f);
  EXPECT_FLOAT_EQ(store()->getFloatForKey("NoTattoUse"), 11.0f);
  Image saved;
  ASSERT_TRUE(saved.initWithImageFile(dir.file("photocandy.png")));
  EXPECT_EQ(saved.getWidth(), 220);
  EXPECT_EQ(saved.getHeight(), 240);
  std::ifstream png(dir.file("photocandy.png"), std::ios::binary);
  char header[26] = {};
  png.read(header, sizeof header);
  EXPECT_EQ(header[25], 6);  // RGBA
  // Pixel 10 of row 120, near the left edge at half height, must not be fully transparent. The
  // index follows the 220-pixel width.
  EXPECT_GT(saved.getData()[(120 * 220 + 10) * 4 + 3], 0);
}

TEST_F(StickerViewTest, CelebrationComesOnceWhenAllThreeAreApplied) {
  openSticker(6);
  placePaper();
  takeBrush(1);
  for (int i = 0; i < 17; ++i) brushPoint(i);
  lift(sticker->coverageMarkers[16]->getPosition());
  tapOn(sticker->doneButton);
  world.frames(1);
  // One of the three parts is done here, and the ring below makes two; the celebration waits for
  // the anklet.
  EXPECT_EQ(effectCount("particle 2.mp3"), 0);
  tapThumbnail(scene, 2);
  world.advance(0.5);
  chooseItem(scene, 1);
  EXPECT_EQ(effectCount("particle 2.mp3"), 0);
  tapThumbnail(scene, 1);
  world.advance(0.5);
  chooseItem(scene, 2);
  EXPECT_EQ(effectCount("particle 2.mp3"), 1);
  EXPECT_EQ(scene->celebrated, 1);
  // Changing the anklet afterwards keeps all three applied but must not celebrate again.
  chooseItem(scene, 3);
  EXPECT_EQ(effectCount("particle 2.mp3"), 1);
}

// Sends touches for one or two fingers straight to the view, in view pixels with y down, and
// checks the hand sticker's position, rotation and scale.
class GestureTest : public StickerViewTest {
 protected:
  GestureTest() {
    // Setting the sticker visible by hand stands in for the whole brushing sequence.
    scene = openReady();
    scene->handSticker->setVisible(true);
    // View (150, 300) is its centre: GL (150, 724), layer y (724 - 102.4) / 0.8.
    scene->handSticker->setPosition(150, 777);
  }
  void fingers(void (GLView::*handler)(int, const intptr_t[], const float[], const float[]),
               std::initializer_list<Vec2> viewPoints) {
    // Room for two fingers, so a call may pass at most two points. The handler is a parameter,
    // which lets one helper send both begins and moves.
    intptr_t ids[2] = {0, 1};
    float xs[2], ys[2];
    int n = 0;
    for (Vec2 p : viewPoints) {
      xs[n] = p.x;
      ys[n] = p.y;
      ++n;
    }
    (world.view()->*handler)(n, ids, xs, ys);
    world.frames(1);
  }
  // Finger 0 down at `a`, then finger 1 at `b`, in view pixels.
  void twoDown(Vec2 a, Vec2 b) {
    // The fingers go down one after the other, each with its own frame, as separate touch events.
    fingers(&GLView::handleTouchesBegin, {a});
    intptr_t id = 1;
    float x = b.x, y = b.y;
    world.view()->handleTouchesBegin(1, &id, &x, &y);
    world.frames(1);
  }
};

TEST_F(GestureTest, OneFingerMovesTheCentreAndATouchBegunOutsideNever) {
  // This touch starts away from the sticker, so the move that follows must not pick it up.
  press(Vec2(600, 900));
  moveTo(Vec2(400, 600));
  EXPECT_EQ(scene->handSticker->getPosition(), Vec2(150, 777));
  lift(Vec2(400, 600));
  // Begins 10 units right of the centre and 3 above it. The centre then goes to the finger itself,
  // without keeping that distance.
  press(Vec2(160, 780));
  moveTo(Vec2(420, 610));
  EXPECT_EQ(scene->handSticker->getPosition(), Vec2(420, 610));
}

TEST_F(GestureTest, TwoFingersTurnAndScaleWithinTheirLimits) {
  // The fingers start 80 apart and move to 100, which gives 100 / 80 = 1.25. The line stays level
  // throughout, yet the sticker turns to -90, so the rotation comes from the line's angle and not
  // from its change.
  twoDown(Vec2(190, 300), Vec2(110, 300));
  fingers(&GLView::handleTouchesMove, {Vec2(200, 300), Vec2(100, 300)});
  EXPECT_NEAR(scene->handSticker->getRotation(), -90, 1e-3);
  EXPECT_NEAR(scene->lastAngle, 90, 1e-3);
  EXPECT_NEAR(scene->handSticker->getScale(), 1.25f, 1e-4);
  // The scale is held between 0.9 and 1.5, so spreading and closing the fingers far ends exactly
  // on those values.
  fingers(&GLView::handleTouchesMove, {Vec2(300, 300), Vec2(0, 300)});  // 3x: capped
  EXPECT_FLOAT_EQ(scene->handSticker->getScale(), 1.5f);
  fingers(&GLView::handleTouchesMove, {Vec2(180, 300), Vec2(120, 300)});  // 0.2x: raised
  EXPECT_FLOAT_EQ(scene->handSticker->getScale(), 0.9f);
}

TEST_F(GestureTest, FingersThatWereTogetherGiveNoEndlessScale) {
  // With both fingers on one point the starting distance is 0, and a plain ratio would divide by
  // it. The scale must end at the upper limit.
  twoDown(Vec2(150, 300), Vec2(150, 300));
  fingers(&GLView::handleTouchesMove, {Vec2(200, 300), Vec2(100, 300)});
  EXPECT_FLOAT_EQ(scene->handSticker->getScale(), 1.5f);
  // The first move closes the fingers to distance 0 and the second repeats it, a ratio of 0 to 0.
  // The scale must stay at 0.9 and the rotation a finite number.
  fingers(&GLView::handleTouchesMove, {Vec2(150, 300), Vec2(150, 300)});
  fingers(&GLView::handleTouchesMove, {Vec2(150, 300), Vec2(150, 300)});
  EXPECT_FLOAT_EQ(scene->handSticker->getScale(), 0.9f);
  EXPECT_TRUE(std::isfinite(scene->handSticker->getRotation()));
}

}  // namespace
