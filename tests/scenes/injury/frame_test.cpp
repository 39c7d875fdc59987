// The scene frame: entry, navigation, the pick rule, the checklist board and the celebration.
#include <gmock/gmock.h>

#include "app/Level_screen.h"
#include "bridge/demoClass.h"
#include "engine/action.h"
#include "engine/event_listener.h"
#include "engine/ref.h"
#include "engine/sprite.h"
#include "engine/texture_cache.h"
#include "injury_fixture.h"
#include "support/engine_counts.h"
#include "toolkit/Effects.h"
#include "toolkit/ParticleSetup.h"

namespace {

using injurysupport::InjuryTest;
using testing::ElementsAre;

constexpr const char* kTap = "tap button.mp3";
const engine::Vec2 kXrayIcon{140, 78};
const engine::Vec2 kNote{95.593918f, 894};
const engine::Vec2 kMenu{50, 1082};

// The scene signals much of its state through plain values that these tests read directly. Icon
// opacity tells ready (255), popup open (254), done (100) and held (0), and a closed popup is one
// parked at huge coordinates. The globals isPopupOpen and ISPopupOpen outlive a scene, so they
// matter from one visit to the next.
class InjuryFrameTest : public InjuryTest {};

TEST_F(InjuryFrameTest, EntryResetsTheFlagsAndLaysTheSceneOut) {
  // Both globals are set wrongly first; if they were already clear, the test could not show that
  // entering the scene resets them.
  isPopupOpen = 10;
  ISPopupOpen = true;
  Hand_Injured* s = enterInjury();
  ASSERT_NE(s, nullptr);
  // ElementsAre fixes the order and the number of calls, so the repeated hideMore() is part of
  // what is checked.
  EXPECT_THAT(javaCalls(), ElementsAre("AppActivity.mainScreenFalse()", "AppActivity.hideMore()",
                                       "AppActivity.hideMore()"));
  EXPECT_EQ(isPopupOpen, 0);
  EXPECT_FALSE(ISPopupOpen);
  EXPECT_EQ(I5_Height, 132);
  EXPECT_FLOAT_EQ(s->getScaleY(), 0.8f);
  EXPECT_FLOAT_EQ(s->nailBottom->getScaleX(), 1.05f);
  EXPECT_EQ(s->nailBottom->getPosition(), engine::Vec2(403, -113));
  EXPECT_FLOAT_EQ(s->partLift, 70);
  EXPECT_EQ(s->menuButton->getPosition(), kMenu);
  EXPECT_EQ(s->menuButton->getParent(), s);
  EXPECT_EQ(s->gameLayer->getLocalZOrder(), 1);
  EXPECT_EQ(s->nextButton->getPosition(), engine::Vec2(100000, 100000));
  // Icon n stands at x 140 + 125 * (n - 1), which puts icon 4 at 515. The fifth sits 10 higher
  // than the rest.
  for (int n = 1; n <= 5; ++n)
    EXPECT_EQ(s->toolIcons[n]->getPosition(), engine::Vec2(140 + 125 * (n - 1), n == 5 ? 88 : 78));
  EXPECT_EQ(s->checklistIcon->getPosition(), kNote);
  // Closed layers stay in the scene and are merely parked far away, so position is what tells open
  // from closed.
  for (engine::Layer* popup : {s->xrayPopup, s->bandPopup, s->germPopup, s->checklistLayer})
    EXPECT_EQ(popup->getPosition(), engine::Vec2(121212, 1212121));
  EXPECT_EQ(s->burstLayer->getLocalZOrder(), 500);
  EXPECT_EQ(s->burstLayer->getOpacity(), 255);
  EXPECT_TRUE(inputOn());
}

// Only the lowest bit of the random number counts: 6 is 110 in binary and gives the first line, 7
// is 111 and gives the second.
TEST_F(InjuryFrameTest, OpeningVoiceFollowsBitZeroOfTheDraw) {
  struct Case {
    uint32_t draw;
    const char* voice;
  };
  for (Case c : {Case{6, "AW I HAVE INJURED MY HAND.mp3"}, Case{7, "I NEED SOME TREAT MENT AND HELP .mp3"}}) {
    SCOPED_TRACE(c.draw);
    // Has to come before the scene is entered, because the voice is chosen and played on entry.
    engine::random::script({c.draw});
    std::size_t from = effectMark();
    enter(Hand_Injured::scene());
    scene = runningLayer<Hand_Injured>();
    // at(from) is the first sound after the mark, so the voice must come before any other effect.
    EXPECT_EQ(effectFiles().at(from), c.voice);
  }
}

TEST_F(InjuryFrameTest, BackKeyListenerWakesAfterOneSecondAndDoesNothing) {
  Hand_Injured* s = enterInjury();
  world.advance(1.0 - 2 * kFrame);
  EXPECT_FALSE(s->keyListener->isEnabled());
  world.advance(2 * kFrame);
  EXPECT_TRUE(s->keyListener->isEnabled());
  // Clears what entering the scene logged, so that any scene trace left at the end could only come
  // from the back key.
  world.clearTraces();
  world.pressBack();
  EXPECT_EQ(runningLayer<Hand_Injured>(), s);
  EXPECT_TRUE(world.traces("scene").empty());
}

// The touch switches input off at once, which keeps a second tap from starting another exit. The
// advert comes after 0.5 s, the selection follows the short fade, and input must be on again there
// or the next scene would be deaf.
TEST_F(InjuryFrameTest, MenuShowsTheAdvertAfterHalfASecondAndFadesToTheSelection) {
  Hand_Injured* s = enterInjury();
  world.clearTraces();
  std::size_t from = effectMark();
  down(kMenu);
  EXPECT_FALSE(inputOn());
  EXPECT_EQ(playedSince(from, "Other button.mp3"), 1);
  EXPECT_NE(s->menuButton->getActionByTag(kPulseActionTag), nullptr);
  world.advance(0.5 - 2 * kFrame);
  EXPECT_EQ(javaCount("QebActivity.showInterstitialAd()"), 0);
  world.advance(2 * kFrame);
  EXPECT_EQ(javaCount("QebActivity.showInterstitialAd()"), 1);
  world.advance(0.1 + 2 * kFrame);
  EXPECT_NE(runningLayer<Level_screen>(), nullptr);
  EXPECT_TRUE(inputOn());
}

// Two identical visits are made and the engine's object counts compared after each. Anything the
// scene fails to free shows up as a difference.
TEST_F(InjuryFrameTest, LeavingFreesEveryObjectTheSceneMade) {
  installHand();
  launch();
  // Left with the beep scheduled, the popup's opening pending and the lens action running.
  auto visit = [this] {
    enter(Hand_Injured::scene());
    scene = runningLayer<Hand_Injured>();
    // Picks the X-ray and drags it so that work is still pending when the scene is replaced; an
    // idle scene would not show whether callbacks and actions keep objects alive.
    down(kXrayIcon);
    move({400, 400});
    move({510, 605});
    up({510, 605});
    world.advance(1.0);
    enter(engine::Scene::create());
    // Some frames run after the change of scene, so that the old one is gone before objects are
    // counted.
    world.frames(2);
  };
  // The first visit also makes what the renderer keeps for good (its white texel, ...).
  visit();
  // The baseline is taken after the first visit, when the things that are made once and kept
  // already exist.
  const testsupport::EngineCounts before = testsupport::engineCounts();
  visit();
  EXPECT_EQ(testsupport::engineCounts(), before);
  EXPECT_TRUE(testsupport::playingLoops().empty());
}

// A pick needs three things at once: icon opacity of exactly 255, isPopupOpen at 0 and ISPopupOpen
// false. Each refused case breaks just one of them, and a refusal must also leave the instruction
// unspoken and unmarked.
TEST_F(InjuryFrameTest, OnlyAFullyOpaqueIconIsPickedAndOnlyWithoutPopups) {
  struct Case {
    const char* name;
    int opacity;
    int popup;
    bool flag;
    bool picked;
  };
  const Case cases[] = {{"ready", 255, 0, false, true},     {"popup open", 254, 0, false, false},
                        {"done", 100, 0, false, false},     {"held", 0, 0, false, false},
                        {"bone popup", 255, 10, false, false}, {"checklist open", 255, 0, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Hand_Injured* s = enterInjury();
    // Set after entering, because entry resets both globals and would wipe out the case.
    s->toolIcons[1]->setOpacity(c.opacity);
    isPopupOpen = c.popup;
    ISPopupOpen = c.flag;
    std::size_t from = effectMark();
    down(kXrayIcon);
    EXPECT_EQ(s->activeTool == 1, c.picked);
    EXPECT_EQ(playedSince(from, "X-RAY PLEASE .mp3"), c.picked ? 1 : 0);
    EXPECT_EQ(s->toolVoicePlayed[1], c.picked ? 1 : 0);
    up(kXrayIcon);
  }
}

// toolVoicePlayed belongs to the scene, so the line is spoken on the first pick only, while the
// tap sound comes with every pick. Entering a new scene makes the line due again.
TEST_F(InjuryFrameTest, FirstPickLineOncePerVisitAndOneTapPerPick) {
  Hand_Injured* s = enterInjury();
  for (int pick = 1; pick <= 2; ++pick) {
    std::size_t from = effectMark();
    tap(kXrayIcon);
    EXPECT_EQ(playedSince(from, "X-RAY PLEASE .mp3"), pick == 1 ? 1 : 0) << pick;
    EXPECT_EQ(playedSince(from, kTap), 1) << pick;
  }
  EXPECT_EQ(s->activeTool, 0);
  enter(Hand_Injured::scene());
  scene = runningLayer<Hand_Injured>();
  std::size_t from = effectMark();
  tap(kXrayIcon);
  EXPECT_EQ(playedSince(from, "X-RAY PLEASE .mp3"), 1);
}

// After a visit to the ornaments scene every finger reaches the scene, all sharing its one
// held tool: a second finger on the pad while a tool is held picks nothing, and once both
// fingers are up nothing is left in the hand, on the hand or sounding.
TEST_F(InjuryFrameTest, SecondFingerPicksNothingWhileAToolIsHeld) {
  // held and second are icon numbers, drag is where the first finger takes its tool, and
  // heldLiftsFirst picks the order in which the fingers leave.
  struct Case {
    const char* name;
    int held;
    engine::Vec2 drag;
    int second;
    bool heldLiftsFirst;
  };
  const Case cases[] = {
      {"x-ray above the scan line, then ice", 1, {300, 400}, 4, false},
      {"x-ray, then spray", 1, {300, 400}, 5, false},
      {"x-ray, then plucker, x-ray lifted first", 1, {300, 400}, 2, true},
      {"ice, then x-ray", 4, {600, 300}, 1, false},
      {"plucker, then spray, plucker lifted first", 2, {650, 300}, 5, true},
      {"spray, then bandage", 5, {300, 700}, 3, false},
  };
  auto icon = [](int n) { return engine::Vec2(140.0f + 125 * (n - 1), n == 5 ? 88 : 78); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Hand_Injured* s = enterInjury();
    // Switched on in each round, after the scene is entered, so that both fingers reach the scene.
    demoClass::setMultiTouchOn(true);
    down(icon(c.held));
    move(c.drag);
    move(c.drag + engine::Vec2(5, 5));
    ASSERT_EQ(s->activeTool, c.held);
    down(icon(c.second), 1);
    // An unspoken instruction shows that the second pick was refused. The bandage needs the popup
    // check below as well, since picking it opens a popup and never shows in activeTool.
    EXPECT_EQ(s->toolVoicePlayed[c.second], 0);
    EXPECT_NE(s->bandPopup->getPositionX(), 0);
    // Both orders matter, because the release of either finger runs on the one shared tool. If the
    // held tool goes first, the second finger must not pick or release anything when it lifts from
    // its icon.
    if (c.heldLiftsFirst) {
      up(c.drag, 0);
      up(icon(c.second), 1);
    } else {
      up(icon(c.second), 1);
      move(c.drag, 0);
      up(c.drag, 0);
    }
    // Marked once both fingers are up. In the next 3 s a beep or loop still scheduled for the
    // dropped tool would make itself heard.
    std::size_t from = effectMark();
    world.advance(3);
    EXPECT_EQ(playedSince(from, "x-ray.mp3"), 0);
    EXPECT_TRUE(testsupport::playingLoops().empty());
    EXPECT_EQ(s->activeTool, 0);
    EXPECT_FALSE(ISPopupOpen);
    // Each icon has to be back in place, fully opaque and at its usual depth, or the pad would
    // refuse it or draw it wrongly.
    for (int n = 1; n <= 5; ++n) {
      EXPECT_EQ(s->toolIcons[n]->getPosition(), icon(n)) << n;
      EXPECT_EQ(s->toolIcons[n]->getOpacity(), 255) << n;
      EXPECT_EQ(s->toolIcons[n]->getLocalZOrder(), 6) << n;
    }
    EXPECT_GT(s->xrayDevice->getPositionX(), 768);
    EXPECT_EQ(s->plucker->getOpacity(), 0);
    for (int k = 1; k <= 4; ++k) EXPECT_GT(s->hintCircles[k]->getPositionX(), 768) << k;
  }
}

// The ticks are worked out when the checklist opens, not when a treatment ends: with xrayDone set,
// the first tick stays hidden until the tap on the note.
TEST_F(InjuryFrameTest, ChecklistOpensUnclaimedAndTicksFinishedTreatmentsWhenOpened) {
  Hand_Injured* s = enterInjury();
  s->xrayDone = true;
  EXPECT_FALSE(s->checklistTicks[1]->isVisible());
  std::size_t from = effectMark();
  down(kNote);
  // Not claimed: the finger's end never reaches the scene.
  up({600, 600});
  EXPECT_EQ(s->touchPoint, kNote);
  EXPECT_EQ(s->checklistLayer->getPosition(), engine::Vec2(0, 0));
  EXPECT_TRUE(ISPopupOpen);
  EXPECT_FALSE(s->menuButton->isVisible());
  EXPECT_EQ(playedSince(from, kTap), 1);
  EXPECT_TRUE(s->checklistTicks[1]->isVisible());
  for (int row = 2; row <= 5; ++row) EXPECT_FALSE(s->checklistTicks[row]->isVisible()) << row;

  // Open: a second tap on the icon does not open it again, and no tool is picked.
  from = effectMark();
  // The open checklist covers the pad through ISPopupOpen, so the X-ray icon under this tap must
  // stay unpicked.
  tap(kXrayIcon);
  EXPECT_EQ(s->activeTool, 0);
  EXPECT_EQ(playedSince(from, kTap), 0);

  tap({630, 900});
  EXPECT_EQ(s->checklistLayer->getPosition(), engine::Vec2(121212, 1212121));
  EXPECT_FALSE(ISPopupOpen);
  EXPECT_TRUE(s->menuButton->isVisible());

  // Opening only adds ticks. With xrayDone taken back, row 1 keeps the tick it already had, and
  // four removed arrows add the one for row 2.
  s->xrayDone = false;
  s->arrowsRemoved = 4;
  tap(kNote);
  EXPECT_TRUE(s->checklistTicks[1]->isVisible());
  EXPECT_TRUE(s->checklistTicks[2]->isVisible());
}

// An open popup is recognised by its own position as well as by the flag. At (0, 5000) it is still
// far above the screen and the flag is false, yet the checklist must stay shut.
TEST_F(InjuryFrameTest, ChecklistStaysShutWhileAPopupIsOpen) {
  struct Case {
    const char* name;
    bool flag;
    bool bandOpen;
    bool germOpen;
  };
  for (Case c : {Case{"flag", true, false, false}, Case{"bandage popup", false, true, false},
                 Case{"germ popup", false, false, true}}) {
    SCOPED_TRACE(c.name);
    Hand_Injured* s = enterInjury();
    ISPopupOpen = c.flag;
    if (c.bandOpen) s->bandPopup->setPosition(0, 5000);
    if (c.germOpen) s->germPopup->setPosition(0, 5000);
    tap(kNote);
    // An open checklist stands at (0, 0), so any other x means that it stayed parked.
    EXPECT_NE(s->checklistLayer->getPositionX(), 0);
  }
}

TEST_F(InjuryFrameTest, CelebrationAtATouchUpComesOnceWithThePulse) {
  Hand_Injured* s = enterInjury();
  // Treatments are numbered from 1 to 5, so 0 leaves none of them open.
  finishAllBut(0);
  std::size_t from = effectMark();
  tap({600, 600});
  // The layer's opacity doubles as the marker that the celebration has run: 255 before, 254 after.
  // The further taps find 254 and start nothing.
  EXPECT_EQ(s->burstLayer->getOpacity(), 254);
  EXPECT_EQ(s->burstLayer->getPhaseFlag(), 1);
  EXPECT_EQ(playedSince(from, "particle.mp3"), 1);
  EXPECT_NE(s->menuButton->getActionByTag(kPulseActionTag), nullptr);
  EXPECT_TRUE(s->menuButton->isVisible());
  for (int i = 0; i < 3; ++i) tap({600, 600});
  // Runs past the 0.7 s at which the burst's own clip begins, so the total is two: one sound from
  // the first touch-up and one from the burst.
  world.advance(1);
  // The phase burst's own 4 s clip starts 0.7 s in; the touch-up's sound came once.
  EXPECT_EQ(playedSince(from, "particle.mp3"), 2);
  EXPECT_EQ(s->burstLayer->getOpacity(), 254);
}

// Each of the five treatments is left open in turn, so a celebration that forgot to check one of
// them would show up in that round, with the opacity no longer at 255.
TEST_F(InjuryFrameTest, NothingCelebratesWhileOneTreatmentIsOpen) {
  for (int open = 1; open <= 5; ++open) {
    SCOPED_TRACE(open);
    Hand_Injured* s = enterInjury();
    finishAllBut(open);
    tap({600, 600});
    EXPECT_EQ(s->burstLayer->getOpacity(), 255);
  }
}

}  // namespace
