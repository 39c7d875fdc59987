// The sanitiser spray and the germ popup.
#include <gmock/gmock.h>

#include "engine/particle_system.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "injury_fixture.h"
#include "toolkit/ParticleSetup.h"

namespace {

using injurysupport::InjuryTest;

// Drives the germ treatment with simulated touches: a finger drags the spray from the pad onto the
// spot, the popup arrives after a delay, and taps kill its five germs. hit() does the drag and
// openPopup() adds 1.5 s of simulated time, so tests that tap germs go through openPopup() first.
// The results are read from the scene's own fields, its node positions and the log of played
// effects.
const engine::Vec2 kSpray{640, 88};
// The finger that sets the spray (55 above it) on the spot's centre (520, 508).
const engine::Vec2 kOnSpot{520, 453};
const engine::Vec2 kClose{680, 915};

class InjuryGermsTest : public InjuryTest {
 protected:
  void SetUp() override { enterInjury(); }
  // The treatment is triggered by the move, and the lift then runs one more frame. On return,
  // timers started by the hit are therefore already one frame old, which the exact waits below
  // subtract.
  void hit() {
    down(kSpray);
    move(kOnSpot);
    up(kOnSpot);
  }
  void openPopup() {
    hit();
    world.advance(1.5);
  }
  // Germ positions are in germHand's space, while tap() takes points of the scene layer, so the
  // point goes through world space. It is worked out anew at every call because the germs crawl.
  engine::Vec2 germAt(int k) const {
    return scene->convertToNodeSpace(scene->germHand->convertToWorldSpace(scene->germs[k]->getPosition()));
  }
  void tapGerm(int k) { tap(germAt(k)); }
  static std::string picture(engine::Sprite* s) { return s->getTexture()->getPath(); }
};

TEST_F(InjuryGermsTest, SprayHitsTheSpotWithItsEdgesCounting) {
  // Half the box is 45. A finger at 565 puts the left edge on 520 and one at 465 puts the right
  // edge on 510, so both just touch the spot; 566 and 464 leave a gap of one.
  struct Case {
    float x;
    bool hits;
  };
  // The spray's box is 90 wide around the finger; the spot spans x 510 to 520.
  for (Case c : {Case{565, true}, Case{465, true}, Case{566, false}, Case{464, false}}) {
    SCOPED_TRACE(c.x);
    // A fresh scene per case, since a hit leaves the popup open and would block the next drag.
    enterInjury();
    down(kSpray);
    EXPECT_EQ(scene->activeTool, 5);
    move({c.x, 453});
    EXPECT_EQ(ISPopupOpen, c.hits);
    if (!c.hits) {
      // The icon floats 55 above the finger: 453 + 55 = 508.
      EXPECT_EQ(scene->toolIcons[5]->getPosition(), engine::Vec2(c.x, 508));
      EXPECT_EQ(scene->toolIcons[5]->getLocalZOrder(), 100);
      EXPECT_EQ(picture(scene->toolIcons[5]), "Hand_inj_use_Spary-1.png");
      EXPECT_EQ(scene->hintCircles[1]->getPosition(), engine::Vec2(520, 508));
    }
    up({c.x, 453});
    if (!c.hits) {
      EXPECT_EQ(scene->toolIcons[5]->getPosition(), kSpray);
      EXPECT_EQ(picture(scene->toolIcons[5]), "Hand_inj_Panel_Tool_5.png");
      EXPECT_NE(scene->hintCircles[1]->getPosition(), engine::Vec2(520, 508));
    }
  }
}

TEST_F(InjuryGermsTest, HitSpraysAndOpensThePopupAboutASecondAndAHalfLater) {
  // With a two-second clip the popup sound is still running when the popup lands, so the stopped
  // state checked below must come from a cut and not from the clip's end.
  audio()->setClipLength("pop up window.mp3", 2);
  std::size_t from = effectMark();
  hit();
  EXPECT_EQ(scene->toolIcons[5]->getPosition(), engine::Vec2(520, 508));
  EXPECT_EQ(picture(scene->toolIcons[5]), "Hand_inj_use_Spary-2.png");
  EXPECT_EQ(scene->toolIcons[5]->getLocalZOrder(), 6);
  ASSERT_NE(scene->sprayParticle, nullptr);
  EXPECT_EQ(scene->sprayParticle->getParent(), scene->toolIcons[5]);
  EXPECT_EQ(scene->sprayParticle->getLocalZOrder(), -1);
  EXPECT_EQ(scene->sprayParticle->getPosition(), engine::Vec2(50, 125));
  EXPECT_FLOAT_EQ(scene->sprayParticle->getScaleX(), 1.5f);
  EXPECT_FLOAT_EQ(scene->sprayParticle->getScaleY(), 1.05f);
  // The hit itself drops the tool and passes touches from the game layer to the popup, long before
  // the popup is in place.
  EXPECT_EQ(scene->activeTool, 0);
  EXPECT_TRUE(scene->germPopupTouch);
  EXPECT_FALSE(scene->gameLayerTouch);
  // "spray.mp3" is cut at once by the stop before the germ voice.
  auto effects = audio()->allEffects();
  for (const auto& e : effects) {
    if (e.id > from && e.file == "spray.mp3") {
      EXPECT_EQ(e.state, engine::EffectInfo::State::kStopped);
    }
  }
  EXPECT_TRUE(sounding("AHA GERMS .mp3"));
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(scene->germs[k]->getTag(), 500 + k);

  // Together with the lift's frame this makes one second since the hit. The bottle is back on the
  // pad by then, at y 78 rather than kSpray's 88, and kSpray still picks it up there.
  world.advance(1.0 - kFrame);
  EXPECT_EQ(scene->toolIcons[5]->getPosition(), engine::Vec2(640, 78));
  EXPECT_EQ(playedSince(from, "pop up window.mp3"), 1);
  unsigned popupSound = audio()->allEffects().back().id;
  // The arrival is bracketed: two frames short of 0.39 s the popup is still away and its sound
  // plays, and three frames later it has landed and the sound is cut.
  world.advance(0.39 - 2 * kFrame);
  EXPECT_NE(scene->germPopup->getPositionX(), 0);
  EXPECT_TRUE(audio()->isEffectPlaying(popupSound));
  world.advance(3 * kFrame);
  EXPECT_EQ(scene->germPopup->getPosition(), engine::Vec2(0, 100));
  EXPECT_EQ(effectState(popupSound), engine::EffectInfo::State::kStopped);
  world.advance(0.6);
  EXPECT_EQ(playedSince(from, "TAP ON THE GERMS TO GET RID OF THEM .mp3"), 1);
}

TEST_F(InjuryGermsTest, GermsCrawlThroughTheirLoopsInOneSecondMoves) {
  // The loops start on the frame of the hit; the finger's lift takes one more.
  hit();
  world.advance(1.0 - 2 * kFrame);
  EXPECT_NEAR(scene->germs[1]->getPositionX(), 530, 1);
  EXPECT_NEAR(scene->germs[1]->getPositionY(), 315, 1);
  world.advance(1.0);
  EXPECT_NEAR(scene->germs[3]->getPositionX(), 491, 1);
  EXPECT_NEAR(scene->germs[3]->getPositionY(), 473, 1);
}

TEST_F(InjuryGermsTest, EachTapKillsOneLiveGermTheLowestNumbered) {
  openPopup();
  // The germs must stand still, or the two stacked on the next line would drift apart before the
  // taps.
  for (int k = 1; k <= 5; ++k) scene->germs[k]->stopAllActions();
  scene->germs[2]->setPosition(scene->germs[1]->getPosition());
  std::size_t from = effectMark();
  tapGerm(1);
  // A dead germ's tag is its live tag with a 1 appended, so 501 becomes 5011 and no longer matches
  // a live germ.
  EXPECT_EQ(scene->germs[1]->getTag(), 5011);
  EXPECT_EQ(scene->germs[2]->getTag(), 502);
  EXPECT_EQ(scene->germsKilled, 1);
  EXPECT_EQ(picture(scene->germs[1]), "Hand_inj_Germs_dead_1.png");
  EXPECT_FLOAT_EQ(scene->germProgressBar->getPercentage(), 20);
  EXPECT_EQ(playedSince(from, "insect kill.mp3"), 1);
  // The next tap there takes the live one under the shrinking body.
  tapGerm(2);
  EXPECT_EQ(scene->germs[2]->getTag(), 5021);
  // Only dead germs lie here now, so this tap must leave the count at two.
  tapGerm(2);
  EXPECT_EQ(scene->germsKilled, 2);
  world.advance(1.1);
  EXPECT_FLOAT_EQ(scene->germs[1]->getScale(), 0);
}

TEST_F(InjuryGermsTest, CloseWithThreeDeadRevivesAllWhereTheyStopped) {
  openPopup();
  for (int k = 1; k <= 3; ++k) tapGerm(k);
  engine::Vec2 where[6];
  for (int k = 1; k <= 5; ++k) where[k] = scene->germs[k]->getPosition();
  std::size_t from = effectMark();
  tap(kClose);
  EXPECT_EQ(playedSince(from, "tap button.mp3"), 1);
  // The flags, the count and the bar are reset by the tap itself; the popup only has to reach its
  // parking place within the next half second.
  EXPECT_FALSE(ISPopupOpen);
  EXPECT_TRUE(scene->gameLayerTouch);
  EXPECT_EQ(scene->germsKilled, 0);
  EXPECT_FLOAT_EQ(scene->germProgressBar->getPercentage(), 0);
  world.advance(0.5);
  EXPECT_EQ(scene->germPopup->getPosition(), engine::Vec2(1212121, 2121212));
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(scene->germs[k]->getTag(), 500 + k) << k;
    EXPECT_EQ(picture(scene->germs[k]), "Hand_inj_Germs_live_" + std::to_string(k) + ".png") << k;
    EXPECT_FLOAT_EQ(scene->germs[k]->getScale(), 1) << k;
    // The tolerance covers the crawling done between the noted position and the moment the close
    // stops the germs.
    EXPECT_NEAR(scene->germs[k]->getPositionX(), where[k].x, 9) << k;
    EXPECT_EQ(scene->germs[k]->getNumberOfRunningActions(), 0u) << k;
  }
  // A second hit opens it again and adds another cloud to the bottle.
  hit();
  EXPECT_EQ(scene->toolIcons[5]->getChildrenCount(), 2u);
  world.advance(1.5);
  EXPECT_EQ(scene->germPopup->getPosition(), engine::Vec2(0, 100));
}

TEST_F(InjuryGermsTest, FifthKillCleansThePatchAndSendsThePopupAway) {
  openPopup();
  for (int k = 1; k <= 4; ++k) tapGerm(k);
  std::size_t from = effectMark();
  tapGerm(5);
  EXPECT_EQ(scene->germsKilled, 5);
  EXPECT_FALSE(scene->dirtPatch->isVisible());
  EXPECT_FALSE(ISPopupOpen);
  // Opacity 100 is how the pad shows a finished treatment; finishAllBut() in the fixture sets the
  // same value.
  EXPECT_EQ(scene->toolIcons[5]->getOpacity(), 100);
  EXPECT_EQ(playedSince(from, "AHH THEY ARE ALL GONE NOW .mp3"), 1);
  EXPECT_EQ(scene->burstLayer->getBurstPosition(), engine::Vec2(399, 506));
  // Germ 5 last: the icon turns at once.
  world.advance(0.5);
  EXPECT_GT(scene->checklistIcon->getRotation(), 0);
  // During the second before it leaves, the close button answers but resets nothing.
  tap(kClose);
  EXPECT_EQ(scene->germsKilled, 5);
  EXPECT_EQ(scene->germs[3]->getTag(), 5031);
  world.advance(1.0);
  EXPECT_EQ(scene->germPopup->getPosition(), engine::Vec2(1212121, 2121212));
  tap(kSpray);
  EXPECT_EQ(scene->activeTool, 0);
}

TEST_F(InjuryGermsTest, ChecklistIconWaitsASecondWhenAnotherGermDiesLast) {
  openPopup();
  // Germ 5 goes first so that germ 4 is the last to die, which selects the delayed turn of the
  // icon.
  for (int k : {5, 1, 2, 3}) tapGerm(k);
  tapGerm(4);
  world.advance(0.9);
  EXPECT_EQ(scene->checklistIcon->getRotation(), 0);
  world.advance(0.5);
  EXPECT_GT(scene->checklistIcon->getRotation(), 0);
}

TEST_F(InjuryGermsTest, EarlyCloseKeepsThePendingGermVoice) {
  hit();
  world.advance(1.5);
  tap(kClose);
  // Marked after the close, so the one voice counted below comes from the timer that the hit
  // started and the close left running.
  std::size_t from = effectMark();
  world.advance(0.6);
  EXPECT_EQ(playedSince(from, "TAP ON THE GERMS TO GET RID OF THEM .mp3"), 1);
}

}  // namespace
