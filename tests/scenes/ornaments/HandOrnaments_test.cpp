// The ornaments scene's frame: entry, bottom thumbnails, voices, input holds, home.
#include "scenes/ornaments/HandOrnaments.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/event_dispatcher.h"
#include "engine/settings_store.h"
#include "engine/transition.h"
#include "ornaments_fixture.h"
#include "support/engine_counts.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Opens the ornaments scene, drives it with taps and simulated time, and checks its state, stored
// keys, Java calls and effects. The timed tests look just before and just after a delay ends, so a
// changed delay breaks one of the two checks. Thumbnails 1, 2 and 3 select anklet, ring and
// sticker, and the scene's category follows them. The effect counts keep adding up across visits
// within a test, so several tests note a count first and compare against it.
class HandOrnamentsTest : public ornamentssupport::OrnamentsTest {};

TEST_F(HandOrnamentsTest, EntryWritesItsKeysAndTellsTheJavaPart) {
  // These start away from the values expected after entry, so the checks below can't pass on
  // leftovers.
  store()->setFloatForKey("sticker_maintaion", 4.0f);
  store()->setFloatForKey("NoTattoUse", 11.0f);
  store()->setIntegerForKey("GestureTag", 7);
  director()->getEventDispatcher()->setEnabled(false);  // the studio switches input off
  world.clearTraces();
  HandOrnaments::createScene();
  EXPECT_THAT(javaCalls(), ElementsAre("AppActivity.hideMore()", "AppActivity.mainScreenFalse()",
                                       "AppActivity.hideMore()", "KettleGLSurfaceView.multitouchon()"));
  // The gesture counter is written, not flushed.
  EXPECT_EQ(store()->getIntegerForKey("GestureTag", -1), 1);
  // GestureTag has to be read before this line, because an unflushed value would not survive the
  // reload. The fallback of -1 tells a missing key from a stored 0.
  engine::SettingsStore::destroyInstance();  // read back from the file: the others were flushed
  EXPECT_FLOAT_EQ(store()->getFloatForKey("sticker_maintaion", -1), 0.0f);
  EXPECT_FLOAT_EQ(store()->getFloatForKey("NoTattoUse", -1), 0.0f);
  EXPECT_EQ(store()->getIntegerForKey("Img_No", -1), 1);
  EXPECT_EQ(store()->getIntegerForKey("Body_No", -1), 1);
  EXPECT_EQ(I5_Height, 135);
  EXPECT_EQ(whichPhase, 8);
  EXPECT_EQ(var_dont_touch_me, 0);
}

TEST_F(HandOrnamentsTest, LayoutStandsWhereTheSceneBuildsIt) {
  HandOrnaments* scene = open();
  EXPECT_FLOAT_EQ(scene->getScaleY(), 0.8f);
  EXPECT_FLOAT_EQ(scene->background->getScaleY(), 1.3f);
  // The layout offset I5_Height, 135 here, is taken off the height: 459 - 135 = 324.
  EXPECT_EQ(scene->hand->getPosition(), Vec2(320, 459 - 135));
  EXPECT_FALSE(scene->handSticker->isVisible());
  EXPECT_FALSE(scene->anklet->isVisible());
  EXPECT_EQ(scene->homeButton->getPosition(), Vec2(70, 950 + 3 * 44));
  EXPECT_EQ(scene->homeButton->getTag(), HandOrnaments::kHomeTag);
  EXPECT_EQ(scene->previousButton->getPosition(), OffscreenPosition);
  EXPECT_EQ(scene->cameraMenu->getPosition(), OffscreenPosition);
  EXPECT_FLOAT_EQ(scene->coverLayer->getScale(), 0);
  EXPECT_FLOAT_EQ(scene->hueSlider->getScale(), 0);
  EXPECT_FLOAT_EQ(scene->hueSlider->getRotation(), 90);
  EXPECT_EQ(scene->category, 1);
  EXPECT_EQ(scene->sidePage, 1);
  // Bottom thumbnail 1 pulses, the others rest.
  EXPECT_GT(scene->bottomThumbs[1]->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(scene->bottomThumbs[2]->getNumberOfRunningActions(), 0u);
}

TEST_F(HandOrnamentsTest, InputWaitsOneSecondAndTheOpeningVoiceComesThen) {
  HandOrnaments* scene = open();
  // 0.9 s and then 1.05 s stand on either side of the one-second hold.
  world.advance(0.9);
  EXPECT_FALSE(inputOn());
  tapOn(scene->homeButton);  // dropped
  EXPECT_EQ(effectCount("Other button.mp3"), 0);
  EXPECT_EQ(effectCount("Wearing ornaments on the special occasion is a trend2.mp3"), 0);
  world.advance(0.15);
  EXPECT_TRUE(inputOn());
  EXPECT_EQ(effectCount("Wearing ornaments on the special occasion is a trend2.mp3"), 1);
}

TEST_F(HandOrnamentsTest, AnkletPromptComesAt9Point2SecondsUnlessAThumbnailCancelsIt) {
  open();
  world.advance(9.1);
  EXPECT_EQ(effectCount("Select a stylish anklet.mp3"), 0);
  world.advance(0.15);
  EXPECT_EQ(effectCount("Select a stylish anklet.mp3"), 1);

  // The second visit runs 12 s, well past 9.2, so an uncancelled prompt would raise the count to
  // 2.
  HandOrnaments* again = open();
  world.advance(2);
  tapThumbnail(again, 2);
  world.advance(10);
  EXPECT_EQ(effectCount("Select a stylish anklet.mp3"), 1);  // only the first visit's
  EXPECT_EQ(effectCount("Select a nice ring.mp3"), 1);
}

TEST_F(HandOrnamentsTest, RingThumbnailTouchesSliderAndVoiceOnlyBeforeTheStickerLayerSpoke) {
  HandOrnaments* scene = openReady();
  tapThumbnail(scene, 2);
  chooseItem(scene, 2);
  // This hue belongs to the ring just chosen. It has to come back at the end of the test, after
  // the slider has been hidden for the anklet.
  scene->hueSlider->setValue(3.0f);
  tapThumbnail(scene, 1);
  EXPECT_FLOAT_EQ(scene->hueSlider->getScale(), 0);  // no anklet worn
  // With the flag at 1 the ring thumbnail still changes the category, but it neither brings the
  // slider back nor speaks, although a ring is worn.
  var_dont_touch_me = 1;
  // Counted here because the first tap on the ring thumbnail has already played this voice.
  const long voices = effectCount("Select a nice ring.mp3");
  tapThumbnail(scene, 2);
  EXPECT_FLOAT_EQ(scene->hueSlider->getScale(), 0);  // left as it was
  EXPECT_EQ(effectCount("Select a nice ring.mp3"), voices);
  EXPECT_EQ(scene->category, 2);
  // With the flag cleared, the same tap shows the slider again at the ring's kept 3.0 and speaks
  // once more.
  var_dont_touch_me = 0;
  tapThumbnail(scene, 2);
  EXPECT_FLOAT_EQ(scene->hueSlider->getScale(), 1);
  EXPECT_FLOAT_EQ(scene->hueSlider->getValue(), 3.0f);
  EXPECT_EQ(effectCount("Select a nice ring.mp3"), voices + 1);
}

TEST_F(HandOrnamentsTest, StickerThumbnailHoldsInputForPointFourSecondsThenOpensThePopup) {
  HandOrnaments* scene = openReady();
  tapThumbnail(scene, 3);
  EXPECT_FALSE(inputOn());
  EXPECT_FLOAT_EQ(scene->sidePanel->getScale(), 0);
  EXPECT_EQ(scene->hueSlider->getPosition(), OffscreenPosition);
  EXPECT_EQ(scene->category, 3);
  // Had this second tap got through, the button sound would count 2.
  tapThumbnail(scene, 3);  // dropped
  EXPECT_EQ(effectCount("Other button.mp3"), 1);
  world.advance(0.3);
  EXPECT_EQ(scene->popupLayer, nullptr);
  world.advance(0.1);
  ASSERT_NE(scene->popupLayer, nullptr);
  EXPECT_TRUE(inputOn());
  EXPECT_EQ(effectCount("Choose your tattoo.mp3"), 1);
}

TEST_F(HandOrnamentsTest, ZeroScaledSidePanelAnswersNoTouch) {
  HandOrnaments* scene = openReady();
  tapThumbnail(scene, 3);
  world.advance(0.5);
  // Put the popup away, so only the scene's own controls are left.
  scene->popupLayer->setPosition(OffscreenPosition);
  // Noted after the thumbnail's own tap sound, so a further sound can come only from the two taps
  // below.
  const long taps = effectCount("Other button.mp3");
  // Where button 1 and the down arrow lie in the panel's own space.
  world.tap(Vec2(78, 700));
  world.tap(Vec2(78, 308));
  // Button 1 would have set the anklet item and its done flag, and the down arrow would have moved
  // to page 2.
  EXPECT_EQ(scene->ankletItem, 0);
  EXPECT_EQ(scene->sidePage, 1);
  EXPECT_FALSE(scene->ankletDone);
  EXPECT_EQ(effectCount("Other button.mp3"), taps);
}

TEST_F(HandOrnamentsTest, BackKeyDoesNothing) {
  HandOrnaments* scene = openReady();
  world.pressBack();
  // One second is longer than the home button's exit takes, so a delayed exit would show as well.
  world.advance(1);
  EXPECT_EQ(runningLayer<HandOrnaments>(), scene);
}

TEST_F(HandOrnamentsTest, HomeLeavesAfterItsSquashWithAnAdvertAndAFade) {
  HandOrnaments* scene = openReady();
  world.clearTraces();
  tapOn(scene->homeButton);
  EXPECT_FALSE(inputOn());
  EXPECT_EQ(effectCount("Other button.mp3"), 1);
  // The exit falls between 0.5 and 0.65 s after the tap. Until then the Java part hears nothing,
  // and the advert call is the first it gets.
  world.advance(0.5);
  EXPECT_TRUE(javaCalls().empty());
  world.advance(0.15);
  ASSERT_FALSE(javaCalls().empty());
  EXPECT_EQ(javaCalls().front(), "QebActivity.showInterstitialAd()");
  EXPECT_NE(dynamic_cast<TransitionFade*>(director()->getRunningScene()), nullptr);
  // Lets the fade get far enough for the next scene to appear in the trace.
  world.advance(0.3);
  EXPECT_EQ(world.traces("scene").back(), "Level_screen");
  // Multi-touch and the layout offset stay for the scenes that follow.
  EXPECT_EQ(I5_Height, 135);
}

TEST_F(HandOrnamentsTest, LeavingLeavesNothingBehind) {
  open();  // a first visit warms the engine's caches
  enter(Scene::create());
  // Two frames run after the switch here and again at the end, so both counts are taken at the
  // same stage of leaving.
  world.frames(2);
  const testsupport::EngineCounts before = testsupport::engineCounts();
  // This visit also wears an anklet, so what a choice creates is covered by the comparison.
  HandOrnaments* scene = openReady();
  tapThumbnail(scene, 1);
  chooseItem(scene, 1);
  enter(Scene::create());
  world.frames(2);
  EXPECT_EQ(testsupport::engineCounts(), before);
  EXPECT_TRUE(testsupport::playingLoops().empty());
}

}  // namespace
