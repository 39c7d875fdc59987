// The tool panel: pages, the pick, first-use voices, following the finger, putting away.
#include <gmock/gmock.h>

#include "scenes/spa/spa_fixture.h"

namespace {

using engine::Vec2;
using spatest::SpaTest;
using spatest::expectNear;

// A tap on an arrow with no page behind it must leave the page, the slide sound and the lock as
// they were.
TEST_F(SpaTest, ArrowsMoveBetweenPagesOneAndTwoOnly) {
  enterReady();
  // Previous on page 1: nothing.
  tap(spa->pagePreviousArrow->getPosition());
  EXPECT_EQ(spa->panelPage, 1);
  EXPECT_EQ(effectCount("OBJECT IN.mp3"), 0);
  EXPECT_FALSE(spa->touchLocked);

  tap(spa->pageNextArrow->getPosition());
  EXPECT_EQ(spa->panelPage, 2);
  EXPECT_TRUE(spa->touchLocked);
  EXPECT_EQ(effectCount("OBJECT IN.mp3"), 1);
  EXPECT_EQ(effectCount("Other button.mp3"), 1);
  // The frame that delivered the touch counts towards the lock.
  world.advance(0.5 - 3 * testsupport::World::kFrame);
  EXPECT_TRUE(spa->touchLocked);
  // Together with the wait above this comes to one frame less than 0.5 s after the tap, so the
  // lock is pinned to a window of two frames.
  world.advance(2 * testsupport::World::kFrame);
  EXPECT_FALSE(spa->touchLocked);
  world.advance(0.1);
  EXPECT_FALSE(spa->touchLocked);
  // The layer stands at -768 times the page number: -1536 on page 2, and -768 again after the way
  // back.
  EXPECT_FLOAT_EQ(spa->pageLayer->getPositionX(), -1536);
  // The arrow that leads nowhere is dimmed to 150 but stays on screen, so it can still be tapped.
  EXPECT_EQ(spa->pageNextArrow->getOpacity(), 150);
  EXPECT_EQ(spa->pagePreviousArrow->getOpacity(), 255);

  // Next on page 2: nothing.
  tap(spa->pageNextArrow->getPosition());
  EXPECT_EQ(spa->panelPage, 2);
  EXPECT_EQ(effectCount("OBJECT IN.mp3"), 1);

  tap(spa->pagePreviousArrow->getPosition());
  world.advance(0.6);
  EXPECT_EQ(spa->panelPage, 1);
  EXPECT_FLOAT_EQ(spa->pageLayer->getPositionX(), -768);
  EXPECT_EQ(spa->pagePreviousArrow->getOpacity(), 150);
  EXPECT_EQ(spa->pageNextArrow->getOpacity(), 255);
}

TEST_F(SpaTest, APickHidesThePanelAndShowsTheHint) {
  enterReady();
  // Read before the pick, because the hand tool must first appear exactly where its icon was,
  // before the finger has moved.
  const Vec2 at = iconInLayer(SpaView2::kTowel);
  pick(SpaView2::kTowel);
  EXPECT_EQ(spa->selectedTool, SpaView2::kTowel);
  EXPECT_EQ(effectCount("tap button.mp3"), 1);
  EXPECT_FALSE(spa->panelIcons[SpaView2::kTowel]->isVisible());
  EXPECT_FALSE(spa->toolPanel->isVisible());
  EXPECT_FALSE(spa->pageLayer->isVisible());
  EXPECT_FALSE(spa->pageNextArrow->isVisible());
  // These four are hidden by opacity, not by visibility like the panel and its pages, so isVisible
  // would not show the change.
  for (auto* b : {spa->menuButton, spa->nextButton, spa->previousButton, spa->panelToggle})
    EXPECT_EQ(b->getOpacity(), 0);
  expectNear(spa->handTools[SpaView2::kTowel]->getPosition(), at);
  world.advance(0.5);
  EXPECT_FLOAT_EQ(spa->toolHint->getScaleX(), 1);
  EXPECT_EQ(spa->toolHint->getTexture()->getPath(), "Spa_Tool3_Hint.png");
  // Built at 1.2, the towel shows at 1.5 after its pick.
  EXPECT_FLOAT_EQ(spa->handTools[SpaView2::kTowel]->getScaleX(), 1.5f);
}

TEST_F(SpaTest, CottonStandsEightyRightAtThePickAndFiftyWhileDragged) {
  enterReady();
  toPage2();
  const Vec2 at = iconInLayer(SpaView2::kCotton);
  pick(SpaView2::kCotton);
  expectNear(spa->handTools[SpaView2::kCotton]->getPosition(), at + Vec2(80, 100));
  // The finger goes 10 right and 10 up, yet the cotton goes 20 left and 10 up: its offset changes
  // from (80, 100) to (50, 100) with the first drag.
  move(at + Vec2(10, 10));
  expectNear(spa->handTools[SpaView2::kCotton]->getPosition(), at + Vec2(60, 110));
}

TEST_F(SpaTest, EachToolStandsAtItsOffsetWhileDragged) {
  struct Case {
    int tool;
    Vec2 offset;
  };
  enterReady();
  const Vec2 p(400, 600);
  // The offsets are added to the finger: with the finger at (400, 600) the towel stands at (400,
  // 585) and the shower at (100, 20). The release ends each round, so the next pick starts with no
  // tool held.
  for (Case c : {Case{SpaView2::kSoap, {0, 0}}, Case{SpaView2::kTowel, {0, -15}},
                 Case{SpaView2::kShower, {-300, -580}}}) {
    pick(c.tool);
    move(p);
    expectNear(spa->handTools[c.tool]->getPosition(), p + c.offset);
    release();
  }
}

TEST_F(SpaTest, FirstUseVoiceOncePerToolNotUsedUpByASilentPick) {
  enter();
  world.advance(4.8);  // the panel is up, the opening voice still holds
  pick(SpaView2::kSoap);
  EXPECT_EQ(effectCount("Apply some soap.mp3"), 0);
  // The opacity of the hand tool records whether its voice has been used: 255 means still to come,
  // 254 means played. A pick silenced by the opening voice must leave it at 255, or the soap would
  // never speak.
  EXPECT_EQ(spa->handTools[SpaView2::kSoap]->getOpacity(), 255);
  release();
  world.advance(0.5);  // past 5.0 s
  pick(SpaView2::kSoap);
  EXPECT_EQ(effectCount("Apply some soap.mp3"), 1);
  EXPECT_EQ(spa->handTools[SpaView2::kSoap]->getOpacity(), 254);
  release();
  // Within the 2 s of the soap's voice another tool stays silent.
  pick(SpaView2::kTowel);
  EXPECT_EQ(effectCount("Wipe it nicely.mp3"), 0);
  release();
  // Outlasts the 2 s hold of the soap's voice, so the towel's second pick speaks. Its silent first
  // pick did not use the voice up.
  world.advance(2.0);
  pick(SpaView2::kTowel);
  release();
  EXPECT_EQ(effectCount("Apply some soap.mp3"), 1);
  EXPECT_EQ(effectCount("Wipe it nicely.mp3"), 1);
}

TEST_F(SpaTest, CottonAndSprayVoiceByTheRandomBit) {
  struct Case {
    int tool;
    uint32_t draw;
    const char* line;
  };
  // The lowest bit of the draw picks the line: the odd draws 1 and 3 give the first line of their
  // tool, the even draws 2 and 0 the second.
  for (Case c : {Case{SpaView2::kCotton, 1, "Clean the nails.mp3"},
                 Case{SpaView2::kCotton, 2, "Wipe it nicely.mp3"},
                 Case{SpaView2::kSpray, 3, "Spray on nails.mp3"},
                 Case{SpaView2::kSpray, 0, "Spray it.mp3"}}) {
    world.enter(engine::Scene::create());
    enterReady();
    toPage2();
    // Scripted right before the pick, so that nothing earlier in the set-up can take the draw.
    engine::random::script({c.draw});
    pick(c.tool);
    EXPECT_EQ(effectCount(c.line), 1) << c.line;
    release();
    engine::AudioEngine::destroyInstance();
  }
}

TEST_F(SpaTest, TouchUpSendsTheToolHomeAndRestoresThePanel) {
  enterReady();
  pick(SpaView2::kShower);
  move(Vec2(500, 700));
  // The id is kept while the shower is still held, so the check after the touch-up asks about this
  // very loop.
  const unsigned loop = spa->loopSoundId;
  EXPECT_TRUE(audio()->isEffectPlaying(loop));
  up(Vec2(500, 700));
  EXPECT_FALSE(audio()->isEffectPlaying(loop));
  EXPECT_TRUE(spa->touchLocked);
  EXPECT_EQ(spa->selectedTool, SpaView2::kNoTool);
  EXPECT_TRUE(spa->toolPanel->isVisible());
  EXPECT_EQ(spa->menuButton->getOpacity(), 255);
  EXPECT_FALSE(spa->showerParticle->isVisible());
  // The panel returns at once, but the icon stays hidden until the tool has flown home, 0.2 s
  // later. Otherwise the shower would be seen twice.
  EXPECT_FALSE(spa->panelIcons[SpaView2::kShower]->isVisible());
  world.advance(0.2 + testsupport::World::kFrame);
  EXPECT_TRUE(spa->panelIcons[SpaView2::kShower]->isVisible());
  world.advance(0.1);
  EXPECT_FALSE(spa->touchLocked);
  // Far off the screen is the parking place of a tool that is not in use.
  EXPECT_EQ(spa->handTools[SpaView2::kShower]->getPosition(), Vec2(100000, 100000));
}

TEST_F(SpaTest, TouchUpDuringALockPutsNothingAway) {
  enterReady();
  pick(SpaView2::kSoap);
  // Puts the touch lock on while the soap is held. A touch-up that arrives under the lock is
  // ignored, so the soap stays selected and the panel stays hidden.
  spa->Touch_Method(1.0f);
  up(spa->touchPoint);
  EXPECT_EQ(spa->selectedTool, SpaView2::kSoap);
  EXPECT_FALSE(spa->toolPanel->isVisible());
}

}  // namespace
