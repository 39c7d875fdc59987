/*
 * Exercises the scene helpers on the fixture's layer inside a simulated world, where time moves
 * just when a test calls world.advance. A test starts a helper, advances to slightly before its
 * deadline to show that nothing has happened yet, then steps past the deadline and checks the
 * effect. Effects are read from callbacks, from node state or from the named traces the world
 * records.
 */
#include "toolkit/SceneKit.h"

#include <gtest/gtest.h>

#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/event_dispatcher.h"
#include "engine/event_listener.h"
#include "engine/sprite.h"
#include "engine/transition.h"
#include "engine/touch.h"
#include "toolkit_scene.h"

using namespace engine;

namespace {

class SceneKitTest : public toolkitsupport::ToolkitScene {};

TEST_F(SceneKitTest, TouchReachesASqueezedLayerInItsUnsqueezedUnits) {
  layer->setScaleY(0.8f);  // about the window's centre (anchor 0.5, 0.5)
  Vec2 seen;
  auto* listener = EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [&](Touch* t, Event*) {
    seen = toLayerSpace(t, layer);
    return true;
  };
  layer->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
  // The squeeze leaves the centre line y = 512 in place, so layer y 712 appears at 512 + 0.8 * 200
  // = 672. Converting back gives 512 + 160 / 0.8 = 712, while x is unscaled and stays 100.
  world.tap(Vec2(100, 512 + 0.8f * 200));
  EXPECT_NEAR(seen.x, 100, 1e-3);
  EXPECT_NEAR(seen.y, 712, 1e-3);
}

TEST_F(SceneKitTest, LeavingShowsTheAdvertThenFadesToTheSelectionAfterTheDelay) {
  // Drops whatever was traced before this point, so the emptiness check below speaks for the leave
  // call alone.
  world.clearTraces();
  leaveToSelection(layer, 0.5f);
  world.advance(0.45);
  EXPECT_TRUE(world.traces("java").empty());
  world.advance(0.1);
  // The selection's own init calls follow the advert.
  ASSERT_FALSE(world.traces("java").empty());
  EXPECT_NE(world.traces("java")[0].find("showInterstitialAd"), std::string::npos);
  EXPECT_NE(dynamic_cast<TransitionFade*>(world.director()->getRunningScene()), nullptr);
  // The running scene is still the fade at first; the extra time lets the selection report itself
  // in the "scene" trace.
  world.advance(0.3);
  ASSERT_FALSE(world.traces("scene").empty());
  EXPECT_EQ(world.traces("scene").back(), "Level_screen");
}

TEST_F(SceneKitTest, BackKeyListenerWakesAfterItsDelayAndHearsOnlyTheBackKey) {
  int backs = 0;
  addBackKeyListener(layer, [&] { ++backs; }, 1.0f);
  world.advance(0.95);
  world.pressBack();
  EXPECT_EQ(backs, 0);
  world.advance(0.1);
  world.pressBack();
  EXPECT_EQ(backs, 1);
}

TEST_F(SceneKitTest, OpacityPickNeedsTheExactOpacityAndTheBox) {
  TextureCache::getInstance()->setPlaceholderSize("tool.png", 40, 40);
  Sprite* tool = Sprite::create("tool.png");
  tool->setPosition(100, 100);
  layer->addChild(tool);
  struct Case {
    int opacity;
    Vec2 point;
    bool hit;
  };
  // The 40 x 40 box around (100, 100) reaches from 80 to 120, so x = 121 misses by one. The last
  // point lies inside and fails through its opacity alone.
  const Case cases[] = {{255, {100, 100}, true}, {254, {100, 100}, false},
                        {255, {121, 100}, false}, {100, {119, 119}, false}};
  for (const Case& c : cases) {
    tool->setOpacity(static_cast<uint8_t>(c.opacity));
    EXPECT_EQ(hitAtOpacity(tool, c.point, 255), c.hit) << c.opacity << " " << c.point.x;
  }
  EXPECT_FALSE(hitAtOpacity(nullptr, Vec2(100, 100), 255));
}

TEST_F(SceneKitTest, BusyMarkerHoldsForItsTimeAndCanStopWhatRan) {
  Node* marker = Node::create();
  layer->addChild(marker);
  bool ran = false;
  marker->runAction(Sequence::create(DelayTime::create(0.2f), CallFunc::create([&] { ran = true; })));
  // Passing true stops the 0.2 s sequence started above, so its callback has still not run after
  // 0.95 s.
  markBusy(marker, 1.0f, true);
  EXPECT_TRUE(isBusy(marker));
  world.advance(0.95);
  EXPECT_TRUE(isBusy(marker));
  EXPECT_FALSE(ran);
  world.advance(0.1);
  EXPECT_FALSE(isBusy(marker));
  markBusy(marker, 0.5f, false);
  // With false the markers overlap: after 0.2 s this one has expired, and the 0.5 s one must keep
  // the node busy.
  markBusy(marker, 0.1f, false);
  world.advance(0.2);
  EXPECT_TRUE(isBusy(marker));  // the longer one still runs
}

}  // namespace
