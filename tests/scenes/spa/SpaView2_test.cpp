// The hand spa's frame: the opening timeline, the menu, the praise voice, the celebration and
// leaving the scene clean.
#include <gmock/gmock.h>

#include "bridge/demoClass.h"
#include "engine/actions_interval.h"
#include "engine/event_dispatcher.h"
#include "engine/ref.h"
#include "engine/scheduler.h"
#include "engine/transition.h"
#include "scenes/spa/spa_fixture.h"
#include "support/engine_counts.h"
#include "toolkit/ParticleSetup.h"

namespace {

using spatest::SpaTest;
using testing::ElementsAre;

constexpr float kFrame = testsupport::World::kFrame;
constexpr const char* kOpeningVoice = "I need a spa,Can you help me.mp3";

// The values are read straight after entry, before the opening timeline has run. The point
// (100000, 100000) is where the scene parks what must be out of reach; tools that have been put
// away are expected at the same spot.
TEST_F(SpaTest, EntryTellsJavaAndBuildsTheFrame) {
  enter();
  EXPECT_THAT(world.traces("java"),
              ElementsAre("AppActivity.mainScreenFalse()", "AppActivity.hideMore()"));
  EXPECT_EQ(spa->menuButton->getPosition(), engine::Vec2(50, 1072));
  EXPECT_EQ(spa->panelToggle->getPosition(), engine::Vec2(50, 238));
  EXPECT_EQ(spa->tray->getPosition(), engine::Vec2(977, 301));
  EXPECT_EQ(spa->nextButton->getPosition(), engine::Vec2(100000, 100000));
  EXPECT_EQ(spa->previousButton->getPosition(), engine::Vec2(100000, 100000));
  EXPECT_FLOAT_EQ(spa->getScaleY(), 0.8f);
  EXPECT_FLOAT_EQ(spa->background->getScaleY(), 1.3f);
  // The thorn phase stands as done from the start, so the test for all phases in Phase_Complete
  // can succeed without it being played.
  EXPECT_TRUE(spa->phaseDone[SpaView2::kThornPhase]);
  for (int i = SpaView2::kSoapPhase; i <= SpaView2::kSprayPhase; ++i) EXPECT_FALSE(spa->phaseDone[i]);
  EXPECT_EQ(spa->panelPage, 1);
}

TEST_F(SpaTest, OpeningTimelineVoicePanelAndToggle) {
  enter();
  // Stopping one frame short and then stepping a single frame pins the voice to 1.0 s: a start one
  // frame early or late fails.
  world.advance(1.0 - kFrame);
  EXPECT_EQ(effectCount(kOpeningVoice), 0);
  EXPECT_FALSE(spa->toolVoiceBusy);
  world.frames(1);
  EXPECT_EQ(effectCount(kOpeningVoice), 1);
  EXPECT_TRUE(spa->toolVoiceBusy);

  // With 1.0 s already played, this runs 3.38 s less a frame and so stops one frame before 4.38 s.
  world.advance(4.38 - 1.0 - kFrame);  // just before the entry
  EXPECT_EQ(effectCount("Panel Entry.mp3"), 0);
  EXPECT_FLOAT_EQ(spa->toolPanel->getPositionY(), -292);
  EXPECT_FALSE(spa->touchLocked);
  world.frames(1);
  EXPECT_EQ(effectCount("Panel Entry.mp3"), 1);
  EXPECT_TRUE(spa->touchLocked);
  world.advance(0.3);
  // The climb is 300 units, from -292 to 8, and ends after 0.3 s, a little before the lock does.
  EXPECT_FLOAT_EQ(spa->toolPanel->getPositionY(), 8);
  EXPECT_FLOAT_EQ(spa->pageLayer->getPositionY(), 0);
  EXPECT_FLOAT_EQ(spa->pageLayer->getPositionX(), -768);
  EXPECT_FLOAT_EQ(spa->pageNextArrow->getPositionY(), 90);
  EXPECT_TRUE(spa->touchLocked);  // the lock runs 0.35 s
  world.advance(0.05 + kFrame);
  EXPECT_FALSE(spa->touchLocked);

  // The opening voice holds the tool voices until 5.0 s; the toggle shows at 5.1 s.
  world.advance(5.0 - 4.38 - 0.35 - 2 * kFrame);
  // The clock stood at 4.38 + 0.35 s plus one frame; the last advance brought it to 5.0 s less one
  // frame. The next two frames carry it to one frame past 5.0 s, so the release is caught from
  // both sides.
  EXPECT_TRUE(spa->toolVoiceBusy);
  world.advance(2 * kFrame);
  EXPECT_FALSE(spa->toolVoiceBusy);
  // This leads from one frame past 5.0 s to one frame before 5.1 s, and the two frames below to
  // one frame past it.
  world.advance(0.1 - 2 * kFrame);
  EXPECT_FALSE(spa->panelToggle->isVisible());
  world.advance(2 * kFrame);
  EXPECT_TRUE(spa->panelToggle->isVisible());
}

// The toggle is hidden until 5.1 s: a touch on its spot before the entry must not bring the
// panel up early and then have the entry lift it a second time.
TEST_F(SpaTest, HiddenToggleIgnoresTouchesAndThePanelComesUpOnce) {
  enter();
  world.advance(2.0);
  tap(spa->panelToggle->getPosition());
  EXPECT_EQ(effectCount("Panel Entry.mp3"), 0);
  EXPECT_EQ(effectCount("Other button.mp3"), 0);
  world.advance(3.0);
  // One lift of 300 units takes the panel from -292 to 8; a second would leave it at 308.
  EXPECT_FLOAT_EQ(spa->toolPanel->getPositionY(), 8);
  EXPECT_FLOAT_EQ(spa->pageNextArrow->getPositionY(), 90);
  EXPECT_EQ(effectCount("Panel Entry.mp3"), 1);
}

TEST_F(SpaTest, ShownToggleTakesThePanelDownAndUp) {
  enterReady();
  tap(spa->panelToggle->getPosition());
  EXPECT_EQ(effectCount("panel exit.mp3"), 1);
  world.advance(0.4);
  // Panel, page layer and arrows sink by the same 300 units: 8 to -292, 0 to -300 and 90 to -210.
  // They have to move together, or icons and arrows would no longer sit on the panel.
  EXPECT_FLOAT_EQ(spa->toolPanel->getPositionY(), -292);
  EXPECT_FLOAT_EQ(spa->pageLayer->getPositionY(), -300);
  EXPECT_FLOAT_EQ(spa->pagePreviousArrow->getPositionY(), -210);
  // An icon below the screen cannot be picked while the panel is down.
  tap(iconInLayer(SpaView2::kSoap) + engine::Vec2(0, 300));
  // iconInLayer follows the lowered page layer, so the 300 units added to it put the tap where the
  // icon stands when the panel is up.
  EXPECT_EQ(spa->selectedTool, SpaView2::kNoTool);
  tap(spa->panelToggle->getPosition());
  // The first of the two is the entry in the opening timeline.
  EXPECT_EQ(effectCount("Panel Entry.mp3"), 2);
  world.advance(0.4);
  EXPECT_FLOAT_EQ(spa->toolPanel->getPositionY(), 8);
  EXPECT_FLOAT_EQ(spa->pageLayer->getPositionY(), 0);
}

TEST_F(SpaTest, ToggleWhilePageSlidesGoesOnToTheIcons) {
  enterReady();
  // The delay moves nothing but counts as a running action on the page layer, which is how a page
  // slide is imitated here. While it runs, the toggle must not start the panel's exit.
  spa->pageLayer->runAction(engine::DelayTime::create(1.0f));
  tap(spa->panelToggle->getPosition());
  EXPECT_EQ(effectCount("panel exit.mp3"), 0);
  EXPECT_FLOAT_EQ(spa->pageLayer->getPositionY(), 0);
}

TEST_F(SpaTest, MenuShowsTheAdvertAndFadesToTheSelection) {
  enterReady();
  // The two Java calls made on entry would otherwise hide whether the advert was asked for too
  // early.
  world.clearTraces();
  tap(spa->menuButton->getPosition());
  EXPECT_EQ(spa->menuButton->getOpacity(), 254);
  EXPECT_TRUE(spa->touchLocked);
  EXPECT_FALSE(world.director()->getEventDispatcher()->isEnabled());
  EXPECT_THAT(world.traces("effect"), testing::Contains("stopAll"));
  EXPECT_EQ(effectCount("Other button.mp3"), 1);
  tap(spa->menuButton->getPosition());  // a second tap before the change: input is off
  EXPECT_EQ(effectCount("Other button.mp3"), 1);
  world.advance(0.5 - 5 * kFrame);
  EXPECT_TRUE(world.traces("java").empty());
  world.advance(3 * kFrame);
  ASSERT_FALSE(world.traces("java").empty());
  EXPECT_EQ(world.traces("java").front(), "QebActivity.showInterstitialAd()");
  world.advance(0.2);
  // The traces were cleared before the first tap, so a single entry also shows that the second tap
  // started no second change.
  EXPECT_THAT(world.traces("scene"), ElementsAre("Level_screen"));
}

// The spa never switches input on itself: the transition into it does, at its end.
TEST_F(SpaTest, InputComesOnAtTheEndOfTheTransitionIn) {
  // The transition needs a running scene to fade from, so an empty one goes first. Input is then
  // switched off by hand, the state in which the menu button leaves it.
  world.enter(engine::Scene::create());
  world.director()->getEventDispatcher()->setEnabled(false);
  world.director()->replaceScene(engine::TransitionRoundFade::create(0.1f, SpaView2::createScene()));
  world.frames(3);
  EXPECT_FALSE(world.director()->getEventDispatcher()->isEnabled());
  world.advance(0.2);
  EXPECT_TRUE(world.director()->getEventDispatcher()->isEnabled());
  EXPECT_THAT(world.traces("scene"), testing::Contains("SpaView2"));
}

TEST_F(SpaTest, MenuIsDeadWhileAToolIsHeld) {
  enterReady();
  pick(SpaView2::kSoap);
  EXPECT_EQ(spa->menuButton->getOpacity(), 0);
  // A second finger on the menu: the button is at opacity 0 and passes.
  world.touchDown(1, screen(spa->menuButton->getPosition()));
  world.frames(1);
  world.touchUp(1, screen(spa->menuButton->getPosition()));
  world.frames(1);
  world.advance(1.0);
  // The two calls are those made on entry, as the traces were not cleared; an advert would make
  // three.
  EXPECT_TRUE(world.traces("java").size() == 2u);
  EXPECT_TRUE(world.director()->getEventDispatcher()->isEnabled());
}

TEST_F(SpaTest, TouchLockClaimsButChangesNothing) {
  enterReady();
  // The helpers below run one frame apiece, so the press, the drag and the lift all fall within
  // the lock.
  spa->Touch_Method(1.0f);
  down(iconInLayer(SpaView2::kSoap));
  move(iconInLayer(SpaView2::kSoap) + engine::Vec2(0, 200));
  up(iconInLayer(SpaView2::kSoap) + engine::Vec2(0, 200));
  EXPECT_EQ(spa->selectedTool, SpaView2::kNoTool);
  EXPECT_EQ(effectCount("tap button.mp3"), 0);
}

TEST_F(SpaTest, PraiseDrawsItsLineAndIsDroppedWithinThreeSeconds) {
  enterReady();
  const char* lines[] = {"AWESOME.mp3",    "FANTASTIC .mp3", "LOVELY .mp3", "SUPER COOL.mp3",
                         "WONDERFUL.mp3",  "Well Done.mp3",  "PERFECT .mp3"};
  for (uint32_t n = 0; n < 7; ++n) {
    // A value of n + 7 checks the remainder as well as the table: for n = 3 the draw is 10, 10 % 7
    // is 3, and the line is "SUPER COOL.mp3".
    engine::random::script({n + 7});  // arc4random() % 7
    spa->Appricaition();
    EXPECT_EQ(effectFiles().back(), lines[n]);
    spa->Appricaition();  // dropped, not queued
    // The praise flag holds for exactly 3.0 s: still set one frame before, clear on the next. The
    // next round depends on this, because a call made while it is set is dropped.
    world.advance(3.0 - kFrame);
    EXPECT_TRUE(spa->praiseBusy);
    world.advance(kFrame);
    EXPECT_FALSE(spa->praiseBusy);
  }
  // Had the second call of the first round been queued, this line would have been heard twice.
  EXPECT_EQ(effectCount("AWESOME.mp3"), 1);
}

TEST_F(SpaTest, CelebrationRunsOnceWithItsBurstAndVoiceOneSecondLater) {
  enterReady();
  spa->phaseDone.fill(true);
  // With one phase left open the call must change nothing; filling the array again then makes that
  // phase the only difference between the two calls.
  spa->phaseDone[SpaView2::kSprayPhase] = false;
  spa->Phase_Complete();
  EXPECT_EQ(spa->background->getOpacity(), 255);  // not all six yet
  spa->phaseDone.fill(true);
  spa->Phase_Complete();
  // Opacity 254 looks the same as 255 but marks that the celebration has begun.
  EXPECT_EQ(spa->background->getOpacity(), 254);
  EXPECT_EQ(spa->menuButton->getNumberOfRunningActions(), 1u);
  // A repeated call must not add another action to the menu button, which would bring the burst
  // and the voice a second time.
  spa->Phase_Complete();
  EXPECT_EQ(spa->menuButton->getNumberOfRunningActions(), 1u);
  world.advance(1.0 - kFrame);
  EXPECT_EQ(spa->burstLayer->getChildrenCount(), 0u);
  EXPECT_EQ(effectCount("Great mu hands look so perfect,Thank you for your help.mp3"), 0);
  // These two frames carry the clock from one frame before 1.0 s to one frame after it.
  world.advance(2 * kFrame);
  EXPECT_EQ(spa->burstLayer->getChildrenCount(), 1u);
  EXPECT_EQ(effectCount("Great mu hands look so perfect,Thank you for your help.mp3"), 1);
}

TEST_F(SpaTest, BackKeyDoesNothing) {
  enterReady();
  // Entry and the opening have already left Java calls and sounds in the traces, so they are
  // emptied for the checks to mean anything.
  world.clearTraces();
  world.pressBack();
  world.advance(1.0);
  EXPECT_TRUE(world.traces("scene").empty());
  EXPECT_TRUE(world.traces("java").empty());
  EXPECT_TRUE(world.traces("effect").empty());
}

// Counted after one warm-up visit, so the engine's own caches are already there.
TEST_F(SpaTest, LeavingLeavesNothingBehind) {
  // The visit leaves at an awkward moment: a shower loop was just played and the praise, started
  // right before the change, still has its 3 s to run. The two frames on the empty scene let the
  // old one be let go before anything is counted.
  auto visit = [this] {
    enterReady();
    pick(SpaView2::kShower);
    move(spa->touchPoint + engine::Vec2(0, 40));
    EXPECT_TRUE(playing("Shower.mp3"));
    release();
    spa->Appricaition();
    world.enter(engine::Scene::create());
    world.frames(2);
  };
  world.enter(engine::Scene::create());
  visit();
  // Both counts are taken with an empty scene running, after a visit of the same length, so
  // whatever differs was left by the second visit.
  const testsupport::EngineCounts before = testsupport::engineCounts();
  visit();
  EXPECT_EQ(testsupport::engineCounts(), before);
  EXPECT_TRUE(testsupport::playingLoops().empty());
}

// With multi-touch on, every finger shares the one held tool: a second finger that lands on
// the hidden panel while a tool is held picks nothing and starts no panel move or lock, and
// once both fingers are up the tool is home and no loop plays.
TEST_F(SpaTest, ASecondFingerOnThePanelLeavesTheHeldToolToBePutAway) {
  // Tells the loop where the second finger lands. The icon number in a case is read for kIcon
  // only, hence the 0 in the toggle and arrow cases.
  enum Target { kIcon, kToggle, kNextArrow };
  struct Case {
    const char* name;
    int held;
    bool page2;
    Target target;
    int icon;
  };
  const Case cases[] = {
      {"shower, then the towel", SpaView2::kShower, false, kIcon, SpaView2::kTowel},
      {"soap, then the shower", SpaView2::kSoap, false, kIcon, SpaView2::kShower},
      {"towel, then the soap", SpaView2::kTowel, false, kIcon, SpaView2::kSoap},
      {"spray, then the cotton", SpaView2::kSpray, true, kIcon, SpaView2::kCotton},
      {"cotton, then the spray", SpaView2::kCotton, true, kIcon, SpaView2::kSpray},
      {"shower, then the toggle", SpaView2::kShower, false, kToggle, 0},
      {"shower, then the next arrow", SpaView2::kShower, false, kNextArrow, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The empty scene ends the previous case's spa, so a tool or flag left over there cannot carry
    // into this one.
    world.enter(engine::Scene::create());
    enterReady();
    demoClass::setMultiTouchOn(true);  // as the ornaments scene leaves it
    if (c.page2) toPage2();
    const int page = spa->panelPage;
    pick(c.held);
    // Moving 40 units up puts the tool to use, so that there can be sound and particles to stop at
    // the end.
    move(spa->touchPoint + engine::Vec2(0, 40));
    // Panel targets are worked out in the layer's space even though the panel is hidden; screen()
    // then squeezes them as it does for the first finger.
    const engine::Vec2 second = c.target == kIcon     ? iconInLayer(c.icon)
                                : c.target == kToggle ? spa->panelToggle->getPosition()
                                                      : spa->pageNextArrow->getPosition();
    world.touchDown(1, screen(second));
    world.frames(1);
    EXPECT_EQ(spa->selectedTool, c.held);
    EXPECT_FALSE(spa->touchLocked);
    EXPECT_EQ(spa->panelPage, page);
    if (c.target == kIcon) {
      EXPECT_TRUE(spa->panelIcons[c.icon]->isVisible());
    }

    // The second finger goes up first, while the tool is still held by the first one. Its lift
    // must not keep the later lift from putting the tool away.
    world.touchUp(1, screen(second));
    world.frames(1);
    up(spa->touchPoint);
    world.advance(0.5);
    EXPECT_EQ(spa->selectedTool, SpaView2::kNoTool);
    EXPECT_TRUE(testsupport::playingLoops().empty());
    // All tools are checked, not just the held one, since a second pick could leave the other tool
    // out or its icon hidden.
    for (int n = 1; n <= SpaView2::kTools; ++n) {
      EXPECT_TRUE(spa->panelIcons[n]->isVisible()) << n;
      EXPECT_EQ(spa->handTools[n]->getPosition(), engine::Vec2(100000, 100000)) << n;
    }
    for (engine::ParticleSystem* system : {spa->soapParticle, spa->showerParticle, spa->sprayParticle})
      EXPECT_FALSE(system->isActive());
    EXPECT_TRUE(spa->pageLayer->isVisible());
    EXPECT_EQ(spa->pageLayer->getPositionY(), 0);
  }
}

}  // namespace

