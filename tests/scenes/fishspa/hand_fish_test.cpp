// The fish-spa frame: init, voices and their guard, the tray's pick rule, the checklist panel,
// the completion test, the menu button and leaving.
#include <gmock/gmock.h>

#include "app/Globals.h"
#include "app/Level_screen.h"
#include "bridge/demoClass.h"
#include "engine/event_dispatcher.h"
#include "engine/layer_color.h"
#include "engine/menu.h"
#include "engine/particle_system.h"
#include "engine/settings_store.h"
#include "fishspa_fixture.h"
#include "support/engine_counts.h"
#include "toolkit/Effects.h"

namespace {

using engine::Vec2;
using fishspatest::FishSpaTest;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Exercises the fish-spa scene by entering it on a launched game, poking its fields or sending
// touches, and stepping a simulated clock. Sounds are read from the audio history after a mark,
// and calls to the Java side from a trace that entering the scene clears. State is shared through
// plain members: toolMode is the tool in the finger, voiceBusy the voice guard, fishBusy the
// running cycle, and icon tags say whether a tool is at work. Timed checks come in pairs, one
// shortly before a deadline and one at it, so the order and size of the waits matter.
constexpr const char* kOpening = "handFish_AWW MY HAND NEEDS TREATMENT.mp3";
constexpr const char* kInstruction = "handFish_I WISH TO GET THE FISH TREATMENT DONE .mp3";
constexpr const char* kWaterLoop = "handFish_water bubble.mp3";

// SetUp does not wait, so a test begins with the opening voice lines still to come. A test that
// needs the guard free, or no stray lines, has to advance the clock or enter through
// enterQuietFishSpa.
class HandFishTest : public FishSpaTest {
 protected:
  void SetUp() override { scene = enterFishSpa(); }
  // Every row ticked, four cycles over, every bubble at `opacity`.
  void finishAllBut(int bubbleOpacity) {
    // These three writes meet the completion test without playing any cycle. Bubble opacity stays
    // a parameter because it is the condition the tests vary; indices run from 1 to kBubbles.
    for (auto* tick : scene->rowTick) tick->setVisible(true);
    scene->fishRounds = 4;
    for (int k = 1; k <= hand_fish::kBubbles; ++k) scene->bubble[k]->setOpacity(bubbleOpacity);
  }
  int childrenAtZ(int z) const {
    int n = 0;
    // The comparison adds 1 or 0, so the sum counts direct children at that z order; deeper nodes
    // are not seen.
    for (auto* child : scene->getChildren()) n += child->getLocalZOrder() == z;
    return n;
  }
  hand_fish* scene = nullptr;
};

TEST_F(HandFishTest, InitTellsTheJavaPartAndParksTheFirstBoard) {
  ASSERT_NE(scene, nullptr);
  // ElementsAre fixes number and order, so a further call or a swapped pair fails. The launch's
  // own calls are absent because enterFishSpa clears the traces just before entering.
  EXPECT_THAT(javaCalls(), ElementsAre("AppActivity.mainScreenFalse()", "AppActivity.hideMore()",
                                       "AppActivity.hideMore()", "AppActivity.mainScreenFalse()"));
  ASSERT_NE(Cream, nullptr);
  EXPECT_EQ(Cream->getParent(), scene);
  EXPECT_EQ(Cream->getLocalZOrder(), -12);
  EXPECT_EQ(Cream->getPosition(), Vec2(100000, 100000));
  EXPECT_EQ(I5_Height, 132);
  // The layer is scaled, so layer coordinates are not window coordinates. Touch points therefore
  // go through gl, glCentre or onLayer.
  EXPECT_FLOAT_EQ(scene->getScaleY(), 0.8f);
  EXPECT_EQ(scene->menuButton->getPosition(), Vec2(50, 1072));
  EXPECT_EQ(scene->upperBackground->getPosition(), Vec2(384, 1162));
  EXPECT_TRUE(scene->rowTick[hand_fish::kRowNiddle]->isVisible());
  EXPECT_FALSE(scene->rowTick[hand_fish::kRowFish]->isVisible());
  // Tag 1 means idle on the needle icon, where 0 means its board is in use. On the rash and spa
  // icons the sense is reversed: 1 marks a tool at work.
  EXPECT_EQ(scene->needleIcon->getTag(), 1);
  EXPECT_EQ(scene->rashIcon->getTag(), 67815);
  // The bottle must start as neither 1 nor 13; with 13 the cream board counts as open and the tray
  // refuses picks.
  EXPECT_NE(scene->bottleIcon->getTag(), 1);
  EXPECT_NE(scene->bottleIcon->getTag(), 13);
  EXPECT_FLOAT_EQ(scene->needleBoard->getScaleX(), 0.0f);
  EXPECT_FLOAT_EQ(scene->checklistPanel->getScaleX(), 0.0f);
  EXPECT_FALSE(scene->panelMenu->isEnabled());
  EXPECT_EQ(scene->tissueSoundReady, 1);
  // The wipe instruction may come again on this visit: written and flushed.
  engine::SettingsStore::destroyInstance();
  // The default passed here is true, so a missing key would read true. A false proves the value
  // was stored and survived dropping the store's instance.
  EXPECT_FALSE(store()->getBoolForKey("isWipeSound", true));
}

TEST_F(HandFishTest, InitSwitchesInputBackOn) {
  // Input is turned off by hand first; otherwise the check would pass even if entering the scene
  // did nothing about it.
  director()->getEventDispatcher()->setEnabled(false);
  enterFishSpa();
  EXPECT_TRUE(inputOn());
}

TEST_F(HandFishTest, OpeningLineAtHalfASecondThenTheInstructionAtThreeWhenTheGuardIsFree) {
  // Timers count from the first frame after the scene entered.
  world.advance(0.5 - 2 * kFrame);
  // The waits add up to 0.5 s less two frames here, then to 0.5 s for the next count, which pins
  // the line to within two frames.
  EXPECT_EQ(effectCount(kOpening), 0);
  world.advance(2 * kFrame);
  EXPECT_EQ(effectCount(kOpening), 1);
  EXPECT_EQ(scene->voiceBusy, 1);
  // This brings the clock to 2 s after entry less two frames. The opening line's guard thus ends
  // 1.5 s after the line began, not two seconds.
  world.advance(2.0 - 0.5 - 2 * kFrame);
  EXPECT_EQ(scene->voiceBusy, 1);
  world.advance(2 * kFrame);
  EXPECT_EQ(scene->voiceBusy, 0);
  world.advance(1.0 - 2 * kFrame);
  EXPECT_EQ(effectCount(kInstruction), 0);
  world.advance(2 * kFrame);
  EXPECT_EQ(effectCount(kInstruction), 1);
  EXPECT_EQ(scene->voiceBusy, 1);
}

TEST_F(HandFishTest, ASilentPraiseStillHoldsTheGuardForTwoSeconds) {
  // At 2.1 s the opening guard has gone and the instruction, due at 3 s, has not played, so the
  // guard belongs to whatever this test starts.
  world.advance(2.1);
  ASSERT_EQ(scene->voiceBusy, 0);
  std::size_t mark = effectMark();
  // A praise draw of 0 picks silence and 1 picks a line. The second value must outlast the refused
  // call below.
  engine::random::script({0, 1});
  scene->aapr1();
  EXPECT_TRUE(effectsSince(mark).empty());
  EXPECT_EQ(scene->voiceBusy, 1);
  scene->aapr();  // refused: no draw taken
  EXPECT_TRUE(effectsSince(mark).empty());
  world.advance(2.0 + kFrame);
  scene->aapr1();
  // Two things show here. The scripted 1 was still unused, so the refused call drew nothing. And
  // the instruction due at 3 s is missing, because the silent praise held the guard from 2.1 s to
  // about 4.1 s.
  EXPECT_THAT(effectsSince(mark), ElementsAre("handFish_YOU GOING GOOD .mp3"));
}

TEST_F(HandFishTest, PraiseAndPainLinesByTheDraw) {
  struct Case {
    bool praise;
    uint32_t draw;
    const char* line;
  };
  // The same draw means different lines by list: 2 is "VERY CLEVER" as praise but "MUCH BETTER
  // NOW" as pain. Praise draws 0 and 1 are covered by the silent-praise test.
  for (const Case& c : {Case{true, 2, "handFish_HMM VERY CLEVER .mp3"},
                        Case{false, 0, "handFish_AW IT'S BIT PAINFUL .mp3"},
                        Case{false, 1, "handFish_DO IT GENTLY.mp3"},
                        Case{false, 2, "handFish_HMM IT'S MUCH BETTER NOW .mp3"}}) {
    // Frees the guard by hand. The clock does not move inside the loop, so the previous line would
    // still hold it and the next call would be refused.
    scene->FunSoundOn();
    engine::random::script({c.draw});
    std::size_t mark = effectMark();
    c.praise ? scene->aapr1() : scene->aapr();
    EXPECT_THAT(effectsSince(mark), ElementsAre(c.line));
  }
}

// Starts from a scene where the pick works and breaks one condition per case, so a refusal can be
// put down to that condition. The first case changes nothing and proves the pick itself works.
TEST_F(HandFishTest, ThePickRuleRefusesTheTrayWhileAnyConditionFails) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing; the scene has to be
    // an argument, as it does not exist until the loop enters it.
    void (*spoil)(hand_fish*);
    bool picked;
  };
  const Case cases[] = {
      {"all clear", [](hand_fish*) {}, true},
      {"icon used up", [](hand_fish* s) { s->fishIcon->setOpacity(150); }, false},
      {"needle board in use", [](hand_fish* s) { s->needleIcon->setTag(0); }, false},
      {"fish cycle", [](hand_fish* s) { s->fishBusy = 1; }, false},
      {"cream board open", [](hand_fish* s) { s->bottleIcon->setTag(13); }, false},
      {"spa tool at work", [](hand_fish* s) { s->spaIcon->setTag(1); }, false},
      {"rash tool at work", [](hand_fish* s) { s->rashIcon->setTag(1); }, false},
  };
  for (const Case& c : cases) {
    // A fresh scene per case keeps one spoiled condition from leaking into the next.
    scene = enterFishSpa();
    c.spoil(scene);
    down(glCentre(scene->fishIcon));
    EXPECT_EQ(scene->toolMode, c.picked ? 3 : 0) << c.name;
    up(glCentre(scene->fishIcon));
  }
  // Off the icon nothing is picked.
  scene = enterFishSpa();
  // The box is in layer space, so the offset of 2 past its right edge is added before gl converts
  // the point to the window.
  engine::Rect box = scene->fishIcon->getBoundingBox();
  down(gl(scene, Vec2(box.getMaxX() + 2, box.getMidY())));
  EXPECT_EQ(scene->toolMode, 0);
}

// With multi-touch on, all fingers share the one tool in the finger: a second finger on the
// tray, the checklist button or the tissue box picks nothing, and once both are up every tool
// is back in its place and nothing plays on.
TEST_F(HandFishTest, ASecondFingerPicksNothingWhileAToolIsHeld) {
  struct Case {
    const char* name;
    // Pointers to members let the table name icons without a scene; they are resolved with
    // scene->* against the scene entered for that case.
    engine::Sprite* hand_fish::*held;
    // The toolMode expected for the held tool: 1 rash, 2 spa, 3 fish, 4 tissue, 10 needle.
    int mode;
    engine::Sprite* hand_fish::*second;
  };
  const Case cases[] = {
      {"fish, then the rash tool", &hand_fish::fishIcon, 3, &hand_fish::rashIcon},
      {"fish, then the checklist", &hand_fish::fishIcon, 3, &hand_fish::checklistButton},
      {"rash tool, then the spa tool", &hand_fish::rashIcon, 1, &hand_fish::spaIcon},
      {"rash tool, then the bottle", &hand_fish::rashIcon, 1, &hand_fish::bottleIcon},
      {"spa tool, then the fish", &hand_fish::spaIcon, 2, &hand_fish::fishIcon},
      {"spa tool, then the tissue box", &hand_fish::spaIcon, 2, &hand_fish::tissueBox},
      {"tissue, then the rash tool", &hand_fish::tissueBox, 4, &hand_fish::rashIcon},
      {"fish, then the needle", &hand_fish::fishIcon, 3, &hand_fish::needleIcon},
      {"needle, then the spa tool", &hand_fish::needleIcon, 10, &hand_fish::spaIcon},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene = enterQuietFishSpa();
    demoClass::setMultiTouchOn(true);  // as the ornaments scene leaves it
    scene->bubbleGenerate();  // bubbles for the tissue, as a fish cycle leaves them
    world.advance(0.2);
    // Must come before the touches: the icon is out of reach where the scene puts it, so neither
    // needle case could press it.
    scene->needleIcon->setPosition(540, 300);  // in the tray, where nothing else lies
    const Vec2 spaHome = scene->spaIcon->getPosition();
    const Vec2 fishWaits = scene->fish[5]->getPosition();  // off the screen until a drag
    const Vec2 away = onLayer(scene, Vec2(650, 300));  // clear of every spot, rash and tip
    down(glCentre(scene->*c.held));
    move(away);
    // An assertion that stops the test: if the first finger held nothing, the checks on the second
    // finger would prove nothing.
    ASSERT_EQ(scene->toolMode, c.mode);
    const Vec2 second = glCentre(scene->*c.second);
    world.touchDown(1, second);
    world.frames(1);
    // Checked while both fingers are down, since a wrongly switched tool could be put back by the
    // lifts and escape the checks at the end.
    EXPECT_EQ(scene->toolMode, c.mode);
    world.touchUp(1, second);
    world.frames(1);
    up(away);
    // Gives the flights home and the shrinking tools time to finish before positions and scales
    // are compared.
    world.advance(1.0);

    EXPECT_EQ(scene->toolMode, 0);
    for (engine::Sprite* icon : {scene->fishIcon, scene->rashIcon, scene->spaIcon, scene->bottleIcon})
      EXPECT_TRUE(icon->isVisible());
    EXPECT_TRUE(!scene->fish[5]->isVisible() || scene->fish[5]->getPosition() == fishWaits);
    EXPECT_FALSE(scene->rashTool->isVisible());
    // Home is met within 1 and not exactly, because an unused spa tool returns to x 629.0 and a
    // used one to 629.572.
    EXPECT_NEAR(scene->spaIcon->getPositionX(), spaHome.x, 1);
    EXPECT_NEAR(scene->spaIcon->getPositionY(), spaHome.y, 1);
    // A tissue scaled to 0 cannot be seen, so it counts as put away even with its visible flag
    // still set.
    EXPECT_TRUE(!scene->tissue->isVisible() || scene->tissue->getScaleX() == 0);
    EXPECT_NE(scene->bottleIcon->getTag(), 13);
    EXPECT_FLOAT_EQ(scene->checklistPanel->getScaleX(), 0.0f);
    EXPECT_FLOAT_EQ(scene->needleBoard->getScaleX(), 0.0f);
    EXPECT_TRUE(testsupport::playingLoops().empty());
  }
}

TEST_F(HandFishTest, TheChecklistButtonSkipsTheOpacityTestButNotTheBusyOnes) {
  // 150 is the opacity at which the tray refuses the fish icon; the checklist button has to open
  // its panel all the same.
  scene->checklistButton->setOpacity(150);
  world.tap(glCentre(scene->checklistButton));
  world.advance(0.3);
  EXPECT_FLOAT_EQ(scene->checklistPanel->getScaleX(), 1.0f);
  scene = enterFishSpa();
  scene->fishBusy = 1;
  world.tap(glCentre(scene->checklistButton));
  world.advance(0.3);
  EXPECT_FLOAT_EQ(scene->checklistPanel->getScaleX(), 0.0f);
}

TEST_F(HandFishTest, ChecklistPanelOpensTakesItsTouchesAndCancels) {
  std::size_t mark = effectMark();
  world.tap(glCentre(scene->checklistButton));
  EXPECT_THAT(effectsSince(mark), ElementsAre("Other button.mp3"));
  EXPECT_FALSE(scene->menuButton->isVisible());
  EXPECT_TRUE(scene->panelMenu->isEnabled());
  EXPECT_TRUE(scene->cancelMenu->isEnabled());
  world.advance(0.3 - 3 * kFrame);
  // Brackets the end of the opening: still under full size at 0.3 s less three frames, full size
  // two frames later.
  EXPECT_LT(scene->checklistPanel->getScaleX(), 1.0f);
  world.advance(2 * kFrame);
  EXPECT_FLOAT_EQ(scene->checklistPanel->getScaleX(), 1.0f);
  // The panel's picture covers the tray: the touch goes to the panel's menu.
  down(glCentre(scene->fishIcon));
  EXPECT_EQ(scene->toolMode, 0);
  up(glCentre(scene->fishIcon));
  EXPECT_TRUE(scene->checklistPanel->getScaleX() > 0.99f);

  // A stand-alone loop makes the cancel's silencing visible. The mark is taken again afterwards,
  // so the loop's own start is not listed among the cancel's sounds.
  unsigned loop = audio()->playEffect("loop.mp3", true);
  mark = effectMark();
  engine::Node* cancel = scene->cancelMenu->getChildren().front();
  world.tap(gl(scene->cancelMenu, cancel->getPosition()));
  EXPECT_EQ(effectState(loop), engine::EffectInfo::State::kStopped);
  EXPECT_THAT(effectsSince(mark), ElementsAre("Other button.mp3"));
  EXPECT_TRUE(scene->menuButton->isVisible());
  EXPECT_FALSE(scene->panelMenu->isEnabled());
  world.advance(0.3);
  EXPECT_FLOAT_EQ(scene->checklistPanel->getScaleX(), 0.0f);
}

TEST_F(HandFishTest, CompletionNeedsEveryBubbleBelowTenThenCelebratesOnce) {
  // Ten is the boundary value and is not below ten, so the completion check must stay scheduled
  // although every other condition holds.
  finishAllBut(10);
  scene->bubble[7]->setOpacity(10);
  world.frames(2);
  EXPECT_TRUE(scene->isScheduled("levelcomplete"));
  finishAllBut(5);
  // Now the bubbles pass at 5 but one fish cycle is lacking, which shows the round count is tested
  // separately.
  scene->fishRounds = 3;
  world.frames(2);
  EXPECT_TRUE(scene->isScheduled("levelcomplete"));
  scene->fishRounds = 4;
  world.frames(1);
  // The check unschedules itself in the frame it succeeds; this is what keeps the celebration from
  // starting again on later frames.
  EXPECT_FALSE(scene->isScheduled("levelcomplete"));
  EXPECT_FALSE(scene->menuButton->isVisible());
  std::size_t mark = effectMark();
  world.advance(1.0 - 2 * kFrame);
  // The burst comes one second after completion. The menu button stays hidden for that second and
  // returns, pulsing, with the burst.
  EXPECT_EQ(childrenAtZ(1215752191), 0);
  world.advance(2 * kFrame);
  EXPECT_EQ(countSince(mark, "particle.mp3"), 1);
  EXPECT_EQ(childrenAtZ(1215752191), 5);
  for (auto* child : scene->getChildren()) {
    if (child->getLocalZOrder() == 1215752191) {
      EXPECT_EQ(child->getPosition(), Vec2(384, 1024));
    }
  }
  EXPECT_TRUE(scene->menuButton->isVisible());
  EXPECT_NE(scene->menuButton->getActionByTag(kPulseActionTag), nullptr);
  world.advance(3);
  // Three more seconds with all conditions still true must not add a second celebration.
  EXPECT_EQ(countSince(mark, "particle.mp3"), 1);
}

TEST_F(HandFishTest, CompletionSendsAHeldTissueHome) {
  finishAllBut(0);
  // Sets up a tissue in mid-rub directly, without a touch, so no finger lift can be what sends it
  // home.
  scene->toolMode = 4;
  scene->rubSoundId = audio()->playEffect("handFish_tissue drag.mp3");
  world.frames(1);
  EXPECT_EQ(scene->toolMode, 0);
  EXPECT_EQ(effectState(scene->rubSoundId), engine::EffectInfo::State::kStopped);
  world.advance(0.1);
  EXPECT_FLOAT_EQ(scene->tissue->getScaleX(), 0.0f);
  EXPECT_EQ(scene->tissue->getPosition(), Vec2(691.492f, 840.510f));
}

TEST_F(HandFishTest, TheMenuShowsTheAdvertAndLeavesHalfASecondLaterWithInputOn) {
  world.advance(1.2);
  std::size_t mark = effectMark();
  // Drops the Java calls made on entering, so the advert checks below see calls from the tap
  // onward. The sound history and its mark are unaffected.
  world.clearTraces();
  world.tap(gl(scene, Vec2(50, 1072)));
  EXPECT_THAT(effectsSince(mark), ElementsAre("Other button.mp3"));
  EXPECT_TRUE(inputOn());
  // Leaving also stops the completion check, so a celebration cannot begin during the half second
  // before the scene changes.
  EXPECT_FALSE(scene->isScheduled("levelcomplete"));
  // Tools can still be picked meanwhile.
  down(glCentre(scene->fishIcon));
  EXPECT_EQ(scene->toolMode, 3);
  up(glCentre(scene->fishIcon));
  EXPECT_THAT(javaCalls(), Not(Contains("QebActivity.showInterstitialAd()")));
  world.advance(0.5);
  EXPECT_THAT(javaCalls(), Contains("QebActivity.showInterstitialAd()"));
  world.advance(0.5);
  EXPECT_NE(runningLayer<Level_screen>(), nullptr);
}

TEST_F(HandFishTest, NoFishLoopFollowsThePlayerOutOfTheScene) {
  world.advance(1.2);
  world.tap(gl(scene, Vec2(50, 1072)));
  // A soak of spot 1 within the half second: its water loop starts, its timers die.
  drag(glCentre(scene->fishIcon), gl(scene, scene->fishSpot[1]->getPosition() - Vec2(5, 60)));
  ASSERT_EQ(scene->fishSpot[1]->getTag(), 0);
  // The id is copied now because the checks after the change of scene must not read from the old
  // layer.
  unsigned water = scene->waterSoundId;
  ASSERT_TRUE(audio()->isEffectPlaying(water));
  // One second is enough to leave but well short of the 4 s at which a cycle swaps its water loop
  // for the eating loop, so the stop must come from leaving.
  world.advance(1.0);
  ASSERT_NE(runningLayer<Level_screen>(), nullptr);
  EXPECT_FALSE(audio()->isEffectPlaying(water));
  // One-shot effects may still be ringing out; a loop would go on for good, so loops are what is
  // forbidden.
  for (const auto& e : audio()->playingEffects()) EXPECT_FALSE(e.loop) << e.file;
}

TEST_F(HandFishTest, TheBackKeyLeavesTheSceneAlone) {
  world.advance(1.5);
  world.pressBack();
  world.advance(1);
  // Comparing pointers also rules out that the back key left and entered a new fish spa.
  EXPECT_EQ(runningLayer<hand_fish>(), scene);
}

TEST_F(HandFishTest, LeavingLeavesNothingBehind) {
  // One visit first warms the engine's caches.
  world.advance(1);
  enter(engine::Scene::create());
  // Frames must run after the change so that releases put off to the end of a frame are done
  // before counting.
  world.frames(2);
  // The baseline is taken on an empty scene, like the count at the end, so the two compare like
  // with like.
  const testsupport::EngineCounts before = testsupport::engineCounts();
  scene = enterFishSpa();
  world.advance(5.1);
  drag(glCentre(scene->fishIcon), gl(scene, scene->fishSpot[1]->getPosition() - Vec2(5, 60)));
  world.advance(5);  // mid-cycle: the eating loop, timers and actions running
  // Guards against an empty proof: without a loop running at this point, the later check that none
  // is left would mean nothing.
  ASSERT_FALSE(testsupport::playingLoops().empty());
  enter(engine::Scene::create());
  world.frames(2);
  EXPECT_EQ(testsupport::engineCounts(), before);
  EXPECT_TRUE(testsupport::playingLoops().empty());
  // The global pointer to the first board must be cleared with the scene, or it would point at a
  // destroyed node.
  EXPECT_EQ(Cream, nullptr);
}

}  // namespace
