// The manicure's frame: entry, layout, the back key, touch order, input lock, menu and praise.
#include "scenes/manicure/ManiCure.h"

#include <gmock/gmock.h>

#include "app/Level_screen.h"
#include "bridge/demoClass.h"
#include "engine/event_listener.h"
#include "engine/particle_system.h"
#include "engine/random.h"
#include "engine/scheduler.h"
#include "engine/transition.h"
#include "manicure_fixture.h"
#include "support/engine_counts.h"

namespace {

using engine::Vec2;
using manicuresupport::ManiCureTest;
using testing::ElementsAre;

constexpr const char* kOpeningVoice =
    "Oh no, her hands are bit dry, she needs a manicure treatment.mp3";

class ManiCureFrame : public ManiCureTest {};

TEST_F(ManiCureFrame, EntryTellsTheJavaPartAndStartsTheMusic) {
  world.clearTraces();
  engine::Director::getInstance()->getEventDispatcher()->setEnabled(false);
  enter();
  EXPECT_THAT(javaCalls(), ElementsAre("AppActivity.mainScreenFalse()", "AppActivity.hideMore()"));
  EXPECT_EQ(audio()->getCurrentMusic(), "main music.mp3");
  EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
  EXPECT_TRUE(engine::Director::getInstance()->getEventDispatcher()->isEnabled());
  EXPECT_EQ(I5_Height, 132);
  EXPECT_EQ(world.traces("scene").back(), "ManiCure");
}

TEST_F(ManiCureFrame, LayoutIsSqueezedAndTheButtonsStandWhereTheyShould) {
  enter();
  EXPECT_FLOAT_EQ(layer->getScaleY(), 0.8f);
  EXPECT_FLOAT_EQ(layer->background->getScaleY(), 2.2f);
  EXPECT_EQ(layer->handLayer->getLocalZOrder(), 50);
  EXPECT_EQ(layer->menuButton->getPosition(), Vec2(70, 1072));
  EXPECT_EQ(layer->previousButton->getPosition(), Vec2(100000, 100000));
  EXPECT_EQ(layer->nextButton->getPosition(), Vec2(100000, 100000));
  EXPECT_EQ(layer->extraHand->getPosition(), Vec2(389, -84));
  EXPECT_FLOAT_EQ(layer->extraHand->getScaleX(), 1.02f);
  EXPECT_EQ(layer->bowlTarget->getPosition(), Vec2(382, 479));
  EXPECT_FALSE(layer->bowlTarget->isVisible());
  EXPECT_EQ(layer->dryer->getOpacity(), 100);
  EXPECT_FLOAT_EQ(layer->bowlArrow->getScaleX(), 0);
  EXPECT_TRUE(layer->bowlHint->isFlippedX());
  EXPECT_EQ(layer->dryerHint->getOpacity(), 0);
  EXPECT_FALSE(layer->panelCreated);
  EXPECT_TRUE(layer->drops.empty());
  // The menu button shows at screen height 0.8 x 1072 + 102.4.
  EXPECT_NEAR(gl(layer->menuButton->getPosition()).y, 960, 1e-3);
}

TEST_F(ManiCureFrame, NailSetsShareZ52AndPinkIsDrawnOnTop) {
  enter();
  for (int i = 0; i < ManiCure::kNails; ++i) {
    engine::Sprite* order[] = {layer->finalNails[i], layer->beforeCutNails[i],
                               layer->yellowNails[i], layer->pinkNails[i]};
    for (int s = 0; s < 4; ++s) {
      EXPECT_EQ(order[s]->getParent(), layer->handLayer);
      EXPECT_EQ(order[s]->getLocalZOrder(), 52);
      if (s > 0) {
        EXPECT_LT(order[s - 1]->getOrderOfArrival(), order[s]->getOrderOfArrival());
      }
    }
    // All five of one set come before any of the next.
    if (i > 0) {
      EXPECT_LT(layer->pinkNails[0]->getOrderOfArrival(), layer->pinkNails[i]->getOrderOfArrival());
    }
    EXPECT_LT(layer->finalNails[4]->getOrderOfArrival(), layer->beforeCutNails[0]->getOrderOfArrival());
    EXPECT_FALSE(layer->finalNails[i]->isVisible());
    EXPECT_EQ(layer->beforeCutNails[i]->getOpacity(), 0);
    EXPECT_EQ(layer->yellowNails[i]->getOpacity(), 1);
    EXPECT_EQ(layer->pinkNails[i]->getOpacity(), 255);
  }
  EXPECT_EQ(layer->finalNails[0]->getPosition(), Vec2(150, 705));
  EXPECT_EQ(layer->pinkNails[0]->getPosition(), Vec2(147, 705));
  EXPECT_EQ(layer->pinkNails[1]->getPosition(), Vec2(269, 858));
  EXPECT_EQ(picture(layer->pinkNails[2]), "ManiCure_pink_nail_3.png");
}

TEST_F(ManiCureFrame, OpeningVoiceComesHalfASecondAfterEntry) {
  enter();
  world.advance(0.5 - 2 * kFrame);
  EXPECT_EQ(effectCount(kOpeningVoice), 0);
  world.advance(2 * kFrame);
  ASSERT_EQ(effectCount(kOpeningVoice), 1);
  EXPECT_EQ(layer->lastVoiceId, lastEffect(kOpeningVoice)->id);
}

TEST_F(ManiCureFrame, BackKeyDoesNothingBeforeOrAfterItsListenerWakes) {
  enter();
  world.advance(0.9);
  EXPECT_FALSE(layer->keyListener->isEnabled());
  world.pressBack();
  world.advance(0.2);
  EXPECT_TRUE(layer->keyListener->isEnabled());
  world.clearTraces();
  world.pressBack();
  world.advance(1);
  EXPECT_TRUE(world.traces("scene").empty());
  EXPECT_TRUE(world.traces("java").empty());
  EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), layer->getParent());
}

TEST_F(ManiCureFrame, RefusedTouchGetsNoMoveAndNoEnd) {
  enter();
  // A bowl let go away from the hand locks the scene for 0.5 s.
  down(centre(layer->bowl));
  up(Vec2(600, 600));
  world.advance(0.3);
  ASSERT_GT(layer->getNumberOfRunningActions(), 0u);
  layer->Hide_Setting();
  Vec2 home = layer->bowl->getPosition();
  down(home);
  EXPECT_EQ(layer->selectedTool, ManiCure::kNothing);
  world.advance(0.5);  // the lock is over while the finger is still down
  move(home + Vec2(-50, -300));
  EXPECT_EQ(layer->bowl->getPosition(), home);
  up(home + Vec2(-50, -300));
  // An end would have shown the navigation buttons again.
  EXPECT_FALSE(layer->menuButton->isVisible());
}

TEST_F(ManiCureFrame, TouchIsTakenOnceTheLockEnds) {
  enter();
  down(centre(layer->bowl));
  up(Vec2(600, 600));
  world.advance(0.5 - 3 * kFrame);  // the 0.5 s lock started in the frame of the release
  down(Vec2(5, 5));
  up(Vec2(5, 5));
  layer->Hide_Setting();
  world.advance(0.1);
  down(Vec2(5, 5));
  up(Vec2(5, 5));
  EXPECT_TRUE(layer->menuButton->isVisible());
}

struct MenuCase {
  const char* name;
  // Brings the scene to the moment of the press.
  void (*prepare)(ManiCureTest&, ManiCure*);
};
void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.name; }

class ManiCureMenu : public ManiCureTest, public testing::WithParamInterface<MenuCase> {};

TEST_P(ManiCureMenu, ShowsTheAdvertAndFadesToTheSelectionHalfASecondLater) {
  enter();
  GetParam().prepare(*this, layer);
  world.clearTraces();
  down(layer->menuButton->getPosition());
  EXPECT_FALSE(layer->touchListener->isEnabled());
  EXPECT_EQ(effectFiles().back(), "Other button.mp3");
  // Everything but the tap sound was stopped.
  for (const auto& e : audio()->playingEffects()) EXPECT_EQ(e.file, "Other button.mp3");
  up(layer->menuButton->getPosition());
  world.advance(0.5 - 3 * kFrame);
  EXPECT_TRUE(javaCalls().empty());
  world.advance(2 * kFrame);
  ASSERT_FALSE(javaCalls().empty());
  EXPECT_EQ(javaCalls().front(), "QebActivity.showInterstitialAd()");
  EXPECT_NE(dynamic_cast<engine::TransitionFade*>(engine::Director::getInstance()->getRunningScene()),
            nullptr);
  world.advance(0.2);
  EXPECT_EQ(world.traces("scene").back(), "Level_screen");
}

INSTANTIATE_TEST_SUITE_P(
    Moments, ManiCureMenu,
    testing::Values(MenuCase{"AtOnce", [](ManiCureTest&, ManiCure*) {}},
                    MenuCase{"DuringTheLockAfterTheBowl",
                             [](ManiCureTest& t, ManiCure* m) {
                               t.dropBowl();
                               ASSERT_GT(m->getNumberOfRunningActions(), 0u);
                             }},
                    MenuCase{"WhileHidden",
                             [](ManiCureTest&, ManiCure* m) { m->Hide_Setting(); }}),
    [](const testing::TestParamInfo<MenuCase>& info) { return std::string(info.param.name); });

TEST_F(ManiCureFrame, PraiseCutsTheLastVoiceAndDrawsOneOfSixLines) {
  enter();
  world.advance(0.6);
  unsigned opening = layer->lastVoiceId;
  const char* lines[] = {"beautiful.mp3", "good.mp3", "It's shining.mp3",
                         "Looks good.mp3", "nice.mp3", "wow.mp3"};
  for (unsigned draw = 0; draw < 6; ++draw) {
    engine::random::script({draw + 6});  // reduced modulo six
    unsigned before = layer->lastVoiceId;
    layer->fun_AppricialSound();
    EXPECT_EQ(effectFiles().back(), lines[draw]);
    EXPECT_EQ(audio()->getEffect(before)->state, engine::EffectInfo::State::kStopped);
    EXPECT_EQ(layer->lastVoiceId, audio()->allEffects().back().id);
  }
  EXPECT_EQ(audio()->getEffect(opening)->state, engine::EffectInfo::State::kStopped);
}

TEST_F(ManiCureFrame, SelectionThumbnailThreeOpensIt) {
  world.enter(Level_screen::createScene());
  world.advance(2.1);
  Level_screen* selection =
      dynamic_cast<Level_screen*>(engine::Director::getInstance()->getRunningScene()->getChildren().front());
  ASSERT_NE(selection, nullptr);
  engine::Rect box = selection->getThumbnail(3)->getBoundingBox();
  world.clearTraces();
  world.tap(selection->convertToWorldSpace(Vec2(box.getMidX(), box.getMidY())));
  world.advance(0.5);
  EXPECT_NE(dynamic_cast<engine::TransitionRoundFade*>(engine::Director::getInstance()->getRunningScene()),
            nullptr);
  world.advance(0.2);
  EXPECT_EQ(world.traces("scene").back(), "ManiCure");
}

TEST_F(ManiCureFrame, LeavingLeavesNothingBehind) {
  // A first visit warms the engine's caches, the selection's too (its skeleton stays cached).
  enter();
  world.enter(Level_screen::createScene());
  world.enter(engine::Scene::create());
  world.frames(2);
  const testsupport::EngineCounts before = testsupport::engineCounts();
  enter();
  runWater();
  down(centre(layer->dryerHitArea));
  move(Vec2(300, 400));
  ASSERT_THAT(testsupport::playingLoops(), testing::Contains("ManiCure_dryer.mp3"));
  // A second finger on the menu while the first holds the dryer (as after a visit to the
  // ornaments scene, which switches multi-touch on).
  world.view()->setMultipleTouchEnabled(true);
  world.touchDown(1, gl(layer->menuButton->getPosition()));
  world.frames(1);
  world.touchUp(1, gl(layer->menuButton->getPosition()));
  world.advance(1);
  EXPECT_EQ(world.traces("scene").back(), "Level_screen");
  EXPECT_TRUE(testsupport::playingLoops().empty());
  world.touchUp(0, Vec2(300, 400));  // a finger still down holds its touch
  world.enter(engine::Scene::create());
  world.frames(2);
  EXPECT_EQ(testsupport::engineCounts(), before);
}

// What every held tool looks like once it is put away and both fingers are up.
void expectEverythingHome(const ManiCure* layer) {
  EXPECT_EQ(layer->selectedTool, ManiCure::kNothing);
  EXPECT_TRUE(testsupport::playingLoops().empty());
  EXPECT_EQ(layer->dryer->getPosition(), Vec2(75, 703));
  EXPECT_FALSE(layer->dryerParticles->isVisible());
  EXPECT_TRUE(layer->bowl->isVisible());
  EXPECT_EQ(layer->bowl->getPosition(), Vec2(680, 867));
  EXPECT_EQ(layer->bowlArrow->getScaleX(), 0);
  if (!layer->panelCreated) return;
  for (engine::Sprite* tool : {layer->removerTool, layer->creamTool, layer->eraserTool, layer->cutterTool})
    EXPECT_FALSE(tool->isVisible());
  for (engine::Sprite* thumb : layer->toolThumbs) EXPECT_TRUE(thumb->isVisible());
  EXPECT_FLOAT_EQ(layer->handLayer->getScaleX(), 1.0f);
}

// With multi-touch on, every finger shares the one tool in the finger: a second finger on the
// dryer, the bowl or a thumbnail picks nothing, and the tool goes home once both are up.
TEST_F(ManiCureFrame, ASecondFingerPicksNothingWhileAToolIsHeld) {
  using Node = engine::Node* (*)(const ManiCure*);
  const Node dryer = [](const ManiCure* l) -> engine::Node* { return l->dryerHitArea; };
  const Node bowl = [](const ManiCure* l) -> engine::Node* { return l->bowl; };
  const Node remover = [](const ManiCure* l) -> engine::Node* { return l->toolThumbs[0]; };
  const Node eraser = [](const ManiCure* l) -> engine::Node* { return l->toolThumbs[2]; };
  const Node cutter = [](const ManiCure* l) -> engine::Node* { return l->toolThumbs[3]; };
  struct Case {
    const char* name;
    int held;
    Node first;
    Node second;
  };
  const Case cases[] = {
      {"dryer, then the remover", ManiCure::kDryer, dryer, remover},
      {"bowl, then the dryer", ManiCure::kBowl, bowl, dryer},
      {"bowl, then the eraser tool", ManiCure::kBowl, bowl, eraser},
      {"remover, then the dryer", ManiCure::kRemover, remover, dryer},
      {"remover, then the bowl", ManiCure::kRemover, remover, bowl},
      {"cutter, then the eraser tool", ManiCure::kCutter, cutter, eraser},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world.enter(engine::Scene::create());
    enter();
    openPanel();
    demoClass::setMultiTouchOn(true);  // as the ornaments scene leaves it
    const Vec2 away(600, 250);  // clear of the bowl's spot, the drops and the nails
    down(centre(c.first(layer)));
    move(away);
    ASSERT_EQ(layer->selectedTool, c.held);
    const Vec2 second = gl(centre(c.second(layer)));
    world.touchDown(1, second);
    world.frames(1);
    EXPECT_EQ(layer->selectedTool, c.held);
    world.touchUp(1, second);
    world.frames(1);
    up(away);
    world.advance(1.5);
    expectEverythingHome(layer);
  }
}

// The dryer and the bowl are tested before the sliding panel refuses a touch, which then gets
// no end: they must not be taken by it.
TEST_F(ManiCureFrame, ATouchTheSlidingPanelRefusesPicksNothing) {
  struct Case {
    const char* name;
    engine::Sprite* ManiCure::*target;
  };
  for (Case c : {Case{"dryer", &ManiCure::dryerHitArea}, Case{"bowl", &ManiCure::bowl}}) {
    SCOPED_TRACE(c.name);
    world.enter(engine::Scene::create());
    enter();
    runWater();
    dryHand();
    while (!layer->panelCreated) world.frames(1);
    world.advance(0.4);
    ASSERT_GT(layer->panelLayer->getNumberOfRunningActions(), 0u);
    const Vec2 at = centre(layer->*c.target);
    down(at);
    EXPECT_EQ(layer->selectedTool, ManiCure::kNothing);
    up(at);
    world.advance(1.0);
    expectEverythingHome(layer);
    // Once the panel is in, the same touch takes the tool.
    down(at);
    EXPECT_NE(layer->selectedTool, ManiCure::kNothing);
    up(at);
  }
}

}  // namespace
