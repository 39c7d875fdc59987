// The tool panel: its slide, the picks, carrying, releases and the lock of a water sequence.
#include <gmock/gmock.h>

#include "engine/actions_interval.h"
#include "manicure_fixture.h"

namespace {

using engine::Vec2;
using manicuresupport::ManiCureTest;

// Plays the visit up to the finished panel before each test, so that picks, carries and releases
// run through real touches on a panel that has come to rest. A pick takes a tool from its
// thumbnail, moves carry it, and a release sends it home under a short lock; the tests read the
// outcome from the layer's fields and the list of started sounds. Finger steps take a frame each,
// which is why the waits are written as a length less a few frames. A wait of 0.6 s between two
// picks outlasts the 0.5 s lock, without which the second pick would be refused.
class ManiCurePanel : public ManiCureTest {
 protected:
  void SetUp() override {
    enter();
    openPanel();
    ASSERT_TRUE(layer->panelCreated);
    // Thumbnail centres are in the panel's space but are touched as scene layer points; the two
    // agree only while the panel rests at (0, 0).
    ASSERT_EQ(layer->panelLayer->getPosition(), Vec2(0, 0));
  }
  // A point of the panel layer's space in the scene layer's.
  Vec2 thumbPoint(int index) const { return centre(layer->toolThumbs[index]); }
};

TEST_F(ManiCurePanel, PanelSlidesInWithFourThumbnailsAndHiddenTicks) {
  // The order fixes the indices that pick() takes: 0 remover, 1 cream, 2 eraser, 3 cutter.
  const char* thumbs[] = {"ManiCure_remover_thum.png", "ManiCure_cream_thumb.png",
                          "ManiCure_eraser_thumb.png", "ManiCure_nai_cutter_thumb.png"};
  const float xs[] = {95, 275, 475, 650};
  // Ticks have their own x positions and are not centred on the thumbnails: 121 against 95 for the
  // first, equal only for the last.
  const float tickXs[] = {121, 250, 485, 650};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(picture(layer->toolThumbs[i]), thumbs[i]);
    EXPECT_EQ(layer->toolThumbs[i]->getPosition(), Vec2(xs[i], 85));
    EXPECT_EQ(layer->ticks[i]->getPosition(), Vec2(tickXs[i], 74));
    // A tick is hidden by scale 0, not by visibility; finishing its tool brings it to scale 1.
    EXPECT_FLOAT_EQ(layer->ticks[i]->getScaleX(), 0);
  }
  EXPECT_EQ(layer->panelLayer->getLocalZOrder(), 100);
  EXPECT_EQ(layer->removerBottle->getPosition(), Vec2(82, 85));
  EXPECT_FALSE(layer->panelLocked);
}

TEST_F(ManiCurePanel, PickTakesTheToolZoomsTheHandAndShowsItsArrows) {
  pick(0);
  EXPECT_EQ(layer->selectedTool, ManiCure::kRemover);
  EXPECT_FALSE(layer->toolThumbs[0]->isVisible());
  EXPECT_FALSE(layer->removerBottle->isVisible());
  EXPECT_TRUE(layer->removerTool->isVisible());
  EXPECT_EQ(layer->removerTool->getLocalZOrder(), 1000);
  EXPECT_FALSE(layer->menuButton->isVisible());
  for (engine::Sprite* hint : layer->removerHints) {
    EXPECT_TRUE(hint->isVisible());
    EXPECT_GT(hint->getNumberOfRunningActions(), 0u);
  }
  // The tap sound starts before the task voice, so the voice is last in the list and the tap
  // second to last.
  EXPECT_EQ(effectFiles().back(), "Remove the nail paint.mp3");
  EXPECT_EQ(effectFiles()[effectFiles().size() - 2], "tap button.mp3");
  world.advance(0.2);
  EXPECT_FLOAT_EQ(layer->handLayer->getScaleX(), 1.1f);
  move(Vec2(300, 300));
  // The remover is carried at (+30, +50) from the finger: (300, 300) gives (330, 350).
  expectNear(layer->removerTool->getPosition(), Vec2(330, 350));
}

TEST_F(ManiCurePanel, TaskVoicesAreCutAtTheirLengths) {
  struct Case {
    int index;
    const char* voice;
    double length;
  };
  const Case cases[] = {{0, "Remove the nail paint.mp3", 1.64},
                        {1, "cream will cure her skin.mp3", 2.53},
                        {2, "Add some shine to it.mp3", 1.51},
                        {3, "cut the nails into proper shape.mp3", 2.19}};
  for (const Case& c : cases) {
    // A 5 s clip would outlast every cut in the table, so silence at the check can only come from
    // the cut.
    audio()->setClipLength(c.voice, 5);
    pick(c.index);
    ASSERT_TRUE(sounding(c.voice)) << c.voice;
    // The two checks bracket the cut: for the 1.64 s voice it must still sound after a wait two
    // frames short of that, and be silent two frames later.
    world.advance(c.length - 2 * kFrame);
    EXPECT_TRUE(sounding(c.voice)) << c.voice;
    world.advance(2 * kFrame);
    EXPECT_FALSE(sounding(c.voice)) << c.voice;
    up(Vec2(700, 600));
    world.advance(0.6);
  }
}

TEST_F(ManiCurePanel, CarriedToolsAndTheirTouchingPoints) {
  struct Case {
    int index;
    engine::Sprite* ManiCure::*tool;
    Vec2 toolAt;
    engine::Sprite* ManiCure::*tip;
    Vec2 tipAt;
  };
  const Vec2 finger(300, 400);
  // Expected points for a finger at (300, 400). The cream's tip is at (+110, +80) from the finger
  // and the cutter's at (-70, -10); the eraser has no separate tip, hence the null member pointer.
  const Case cases[] = {
      {1, &ManiCure::creamTool, {350, 440}, &ManiCure::creamTip, {410, 480}},
      {2, &ManiCure::eraserTool, {300, 400}, nullptr, {}},
      {3, &ManiCure::cutterTool, {260, 450}, &ManiCure::cutterTip, {230, 390}},
  };
  for (const Case& c : cases) {
    pick(c.index);
    move(finger);
    expectNear((layer->*c.tool)->getPosition(), c.toolAt);
    if (c.tip) expectNear((layer->*c.tip)->getPosition(), c.tipAt);
    up(finger);
    world.advance(0.6);
  }
}

TEST_F(ManiCurePanel, ReleaseGlidesHomeThenPutsTheRemoverAway) {
  pick(0);
  move(Vec2(600, 600));
  up(Vec2(600, 600));
  EXPECT_EQ(layer->selectedTool, ManiCure::kNothing);
  // Carried tools are drawn at 1000; the release drops the order to 51.
  EXPECT_EQ(layer->removerTool->getLocalZOrder(), 51);
  for (engine::Sprite* hint : layer->removerHints) EXPECT_FALSE(hint->isVisible());
  EXPECT_EQ(layer->removerHints[2]->getPosition(), Vec2(396, 994));
  EXPECT_GT(layer->getNumberOfRunningActions(), 0u);  // the 0.5 s lock
  // With the frame that delivered the release, this wait and the next add up to the 0.5 s glide.
  // The thumbnail must stay hidden until the glide ends.
  world.advance(0.5 - 3 * kFrame);
  EXPECT_FALSE(layer->toolThumbs[0]->isVisible());
  world.advance(2 * kFrame);
  EXPECT_EQ(layer->removerTool->getPosition(), Vec2(80, 217));
  EXPECT_FALSE(layer->removerTool->isVisible());
  EXPECT_TRUE(layer->toolThumbs[0]->isVisible());
  EXPECT_TRUE(layer->removerBottle->isVisible());
  // The hand shrinks back from 1.1 only after the tool is home, so its scale needs this further
  // wait.
  world.advance(0.2 + kFrame);
  EXPECT_FLOAT_EQ(layer->handLayer->getScaleX(), 1);
}

// Two pick and release rounds traced on the first arrow's y: 796 at the start, 776 on the pick,
// 795 after the release, 775 on the second pick. The release returns it one unit lower than it
// began, so the second round does not repeat the first.
TEST_F(ManiCurePanel, CutterArrowsDropTwentyOnEveryPick) {
  const Vec2 start = layer->cutterHints[0]->getPosition();
  EXPECT_EQ(start, Vec2(155, 796));
  pick(3);
  // Less one frame of the bob that starts with the pick.
  expectNear(layer->cutterHints[0]->getPosition(), Vec2(155, 776), 1);
  EXPECT_FLOAT_EQ(layer->handLayer->getScaleX(), 1);  // no zoom for the cutter
  world.advance(0.3);
  up(Vec2(700, 600));
  EXPECT_EQ(layer->cutterHints[0]->getPosition(), Vec2(155, 795));
  EXPECT_EQ(layer->cutterHints[1]->getPosition(), Vec2(290, 955));
  world.advance(0.6);
  pick(3);
  expectNear(layer->cutterHints[0]->getPosition(), Vec2(155, 775), 1);
  up(Vec2(700, 600));
}

TEST_F(ManiCurePanel, TaskVoiceStopsOnceATargetIsDone) {
  pick(2);
  ASSERT_EQ(effectCount("Add some shine to it.mp3"), 1);
  up(Vec2(700, 600));
  world.advance(0.6);
  pick(2);
  EXPECT_EQ(effectCount("Add some shine to it.mp3"), 2);
  // The filer works on a painted nail too (its stain starts at 1): one stroke files it.
  move(layer->beforeCutNails[0]->getPosition());
  // Scale 0 on a nail's arrow marks that target as done, and one done target is enough to silence
  // the voice on later picks.
  ASSERT_FLOAT_EQ(layer->eraserHints[0]->getScaleX(), 0);
  up(Vec2(700, 600));
  world.advance(0.6);
  pick(2);
  EXPECT_EQ(effectCount("Add some shine to it.mp3"), 2);
}

TEST_F(ManiCurePanel, PickOnAMovingToolIsIgnored) {
  // The glides home last as long as the locks that come with them, so only a tool kept moving
  // longer shows the guard.
  layer->creamTool->runAction(engine::MoveTo::create(1, Vec2(275, 217)));
  down(thumbPoint(1));
  EXPECT_EQ(layer->selectedTool, ManiCure::kNothing);
  up(thumbPoint(1));
}

TEST_F(ManiCurePanel, WaterSequenceDimsAndLocksThePanelForFourteenSeconds) {
  startWater();
  for (engine::Sprite* thumb : layer->toolThumbs) EXPECT_EQ(thumb->getOpacity(), 100);
  world.advance(3);
  pick(0);
  EXPECT_EQ(layer->selectedTool, ManiCure::kNothing);
  up(thumbPoint(0));
  // The refused pick and its release used two frames, and two more are kept in hand, so the panel
  // must still be locked here; three frames later the 14 s have passed.
  world.advance(14 - 3 - 2 * kFrame - 2 * kFrame);
  EXPECT_TRUE(layer->panelLocked);
  world.advance(3 * kFrame);
  EXPECT_FALSE(layer->panelLocked);
  for (engine::Sprite* thumb : layer->toolThumbs) EXPECT_EQ(thumb->getOpacity(), 255);
  pick(0);
  EXPECT_EQ(layer->selectedTool, ManiCure::kRemover);
}

// Has no SetUp of its own because its test must catch the panel while it is still moving.
class ManiCurePanelSlide : public ManiCureTest {};

TEST_F(ManiCurePanelSlide, NoPickWhileThePanelSlidesIn) {
  enter();
  runWater();
  dryHand();
  while (!layer->panelCreated) world.frames(1);
  world.advance(0.8 - 3 * kFrame);
  // Hides the menu button up front, so that the check after the release can tell whether the
  // refused touch got an end: a handled end would show the button again.
  layer->Hide_Setting();
  // The panel is not yet at x = 0, so its current x is added to the thumbnail's centre to hit the
  // picture where it is now.
  down(centre(layer->toolThumbs[0]) + Vec2(layer->panelLayer->getPositionX(), 0));
  EXPECT_EQ(layer->selectedTool, ManiCure::kNothing);
  // The slide ends with the same finger still down. The following move must not start a carry, so
  // the remover stays at its home point.
  world.advance(0.2);
  move(Vec2(300, 300));
  EXPECT_EQ(layer->removerTool->getPosition(), Vec2(80, 217));
  up(Vec2(300, 300));
  EXPECT_FALSE(layer->menuButton->isVisible());  // the refused touch got no end
  pick(0);
  EXPECT_EQ(layer->selectedTool, ManiCure::kRemover);
}

}  // namespace
