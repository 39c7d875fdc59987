/*
 * Checks what a scene change does to the two scenes involved. The arriving scene takes its
 * vertical scale from the stored "Scale_Ratio"; a replaced scene also loses its actions and
 * returns to scale 1, while a pushed-over one is left alone. Tests go through the director, except
 * the last, which calls the rule directly.
 */
#include "app/SceneChangeRule.h"

#include "app_fixture.h"
#include "engine/actions_interval.h"

namespace {

using appsupport::AppTest;

class SceneChangeRuleTest : public AppTest {
 protected:
  // A running scene, squeezed and busy, as a scene may leave itself.
  engine::Scene* runBusyScene() {
    launch();
    engine::Scene* scene = engine::Scene::create();
    enter(scene);
    scene->setScaleY(0.5f);
    // Never ends by itself, so a later count of zero proves that something stopped it.
    scene->runAction(engine::RepeatForever::create(engine::MoveBy::create(1, {10, 0})));
    return scene;
  }
};

TEST_F(SceneChangeRuleTest, ReplacementStopsTheOldSceneAndScalesTheNewOne) {
  engine::Scene* old = runBusyScene();
  // The replacement drops the director's hold on the old scene; this keeps it alive for the checks
  // until release().
  old->retain();
  store()->setFloatForKey("Scale_Ratio", 0.75f);
  engine::Scene* incoming = engine::Scene::create();
  director()->replaceScene(incoming);
  EXPECT_EQ(old->getNumberOfRunningActions(), 0u);
  EXPECT_FLOAT_EQ(old->getScaleY(), 1.0f);
  EXPECT_FLOAT_EQ(incoming->getScaleY(), 0.75f);
  EXPECT_FLOAT_EQ(incoming->getScaleX(), 1.0f);
  old->release();
}

TEST_F(SceneChangeRuleTest, PushLeavesTheCoveredSceneAlone) {
  engine::Scene* covered = runBusyScene();
  store()->setFloatForKey("Scale_Ratio", 0.75f);
  engine::Scene* incoming = engine::Scene::create();
  director()->pushScene(incoming);
  EXPECT_EQ(covered->getNumberOfRunningActions(), 1u);
  EXPECT_FLOAT_EQ(covered->getScaleY(), 0.5f);
  EXPECT_FLOAT_EQ(incoming->getScaleY(), 0.75f);
}

TEST_F(SceneChangeRuleTest, TransitionAndTheSceneItHandsOverToBothFollowTheRule) {
  runBusyScene();
  store()->setFloatForKey("Scale_Ratio", 0.75f);
  engine::Scene* incoming = engine::Scene::create();
  // Shows that the ratio is set, not multiplied in: the result is 0.75, not 1.5.
  incoming->setScaleY(2);
  engine::RefPtr<engine::TransitionFade> fade(engine::TransitionFade::create(0.1f, incoming));
  director()->replaceScene(fade.get());
  EXPECT_FLOAT_EQ(fade->getScaleY(), 0.75f);
  world.frames(1);
  // Gives the handover an action to stop; the RefPtr keeps the transition readable afterwards.
  fade->runAction(engine::RepeatForever::create(engine::MoveBy::create(1, {10, 0})));
  world.advance(0.2);
  EXPECT_EQ(director()->getRunningScene(), incoming);
  EXPECT_FLOAT_EQ(incoming->getScaleY(), 0.75f);
  EXPECT_EQ(fade->getNumberOfRunningActions(), 0u);
}

TEST_F(SceneChangeRuleTest, EveryNewSceneStartsUnscaledAfterLaunch) {
  launch();
  EXPECT_FLOAT_EQ(director()->getRunningScene()->getScaleY(), 1.0f);
  engine::Scene* incoming = engine::Scene::create();
  incoming->setScaleY(0.3f);
  director()->replaceScene(incoming);
  EXPECT_FLOAT_EQ(incoming->getScaleY(), 1.0f);
}

TEST_F(SceneChangeRuleTest, ReplacementWithNothingRunningOnlyScalesTheNewScene) {
  store()->setFloatForKey("Scale_Ratio", 0.75f);
  engine::Scene* incoming = engine::Scene::create();
  // A null outgoing scene is allowed even for a replacement.
  applySceneChangeRule(nullptr, incoming, engine::SceneChange::kReplace);
  EXPECT_FLOAT_EQ(incoming->getScaleY(), 0.75f);
}

}  // namespace
