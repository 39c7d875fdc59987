// The more-apps button layer on a running scene: when it shows itself, what a tap on it asks
// of the Java part, and its touch switch.
#include "bridge/MoreAppBTNCommon.h"

#include <gtest/gtest.h>

#include <vector>

#include "bridge/bridge_fixture.h"
#include "bridge/NativeMethods.h"
#include "engine/image.h"
#include "engine/scene.h"

namespace {

constexpr const char* kClick = "AppActivity.MoreAppBTNOnClickListenerF()";
constexpr engine::Vec2 kButtonAt{300, 400};

class MoreAppBTNCommonTest : public bridgesupport::BridgeTest {
 protected:
  MoreAppBTNCommonTest() {
    engine::Scene* scene = engine::Scene::create();
    engine::Layer* host = engine::Layer::create();
    scene->addChild(host);
    more = MoreAppBTNCommon::create();
    host->addChild(more, 100);
    world.director()->runWithScene(scene);
    world.frames(1);
  }

  // A 100 x 60 picture in the writable folder, as the Java part would leave it.
  std::string writePicture(const std::string& name) {
    std::vector<uint8_t> pixels(100 * 60 * 4, 255);
    engine::RefPtr<engine::Image> image = engine::adopt(new engine::Image());
    image->initWithRawData(pixels.data(), 100, 60, false);
    EXPECT_TRUE(image->saveToFile(dir.file(name)));
    return dir.file(name);
  }

  bool shown() const { return more->MoreAppBTN->isVisible(); }

  std::size_t clicks() const {
    std::size_t n = 0;
    for (const std::string& call : javaCalls()) n += call == kClick;
    return n;
  }

  MoreAppBTNCommon* more = nullptr;
};

TEST_F(MoreAppBTNCommonTest, InitHidesTheJavaPromotionAndParksAnEmptyButton) {
  EXPECT_EQ(javaCalls(), (std::vector<std::string>{"AppActivity.mainScreenFalse()",
                                                   "AppActivity.hideMore()"}));
  EXPECT_EQ(logs, std::vector<std::string>{"More download c++ called"});
  EXPECT_FALSE(shown());
  EXPECT_EQ(more->MoreAppBTN->getTexture(), nullptr);
  EXPECT_EQ(more->MoreAppBTN->getPosition(), (engine::Vec2{100000, 100000}));
  EXPECT_EQ(more->MoreAppBTN->getLocalZOrder(), 20);
  EXPECT_EQ(more->MoreAppBTN->getParent(), more);
}

TEST_F(MoreAppBTNCommonTest, ShowsOnlyOnceBothTheFlagAndAnExistingPictureHaveCome) {
  const std::string picture = dir.file("more.png");
  AndroidJNI::isMoreAppShowFromService(true);
  world.frames(3);
  EXPECT_FALSE(shown());  // no path yet
  AndroidJNI::getMorePath(picture);
  world.frames(3);
  EXPECT_FALSE(shown());  // the file is not there yet
  writePicture("more.png");
  world.frames(1);
  EXPECT_TRUE(shown());
  EXPECT_EQ(more->MoreAppBTN->getContentSize(), (engine::Size{100, 60}));

  // Later changes do not reach the button any more.
  AndroidJNI::getMorePath(writePicture("other.png"));
  AndroidJNI::isMoreAppShowFromService(false);
  world.frames(2);
  EXPECT_TRUE(shown());
  EXPECT_EQ(more->MoreAppBTN->getTexture(),
            engine::TextureCache::getInstance()->getTextureForKey(picture));
}

TEST_F(MoreAppBTNCommonTest, APathBeforeTheFlagWaitsForTheFlag) {
  AndroidJNI::getMorePath(writePicture("more.png"));
  world.frames(3);
  EXPECT_FALSE(shown());
  AndroidJNI::isMoreAppShowFromService(true);
  world.frames(1);
  EXPECT_TRUE(shown());
}

TEST_F(MoreAppBTNCommonTest, TapsOnTheShownButtonReachJavaEveryTime) {
  AndroidJNI::getMorePath(writePicture("more.png"));
  AndroidJNI::isMoreAppShowFromService(true);
  world.frames(1);
  more->MoreAppBTN->setPosition(kButtonAt);
  world.clearTraces();
  logs.clear();

  world.tap({kButtonAt.x + 40, kButtonAt.y - 20});
  world.tap(kButtonAt);
  EXPECT_EQ(clicks(), 2u);
  // Outside the picture: the layer still takes the touch, and calls nothing.
  world.tap({kButtonAt.x + 60, kButtonAt.y});
  EXPECT_EQ(clicks(), 2u);
  EXPECT_EQ(more->touchPoint, (engine::Vec2{kButtonAt.x + 60, kButtonAt.y}));
  EXPECT_EQ(logs.back(), "360.000000,400.000000");
}

TEST_F(MoreAppBTNCommonTest, HiddenButtonCannotBeHit) {
  // Where the title and selection screens put it: centred 80 left of the right edge, 20
  // below the bottom; empty, it covers no point of the screen.
  more->MoreAppBTN->setPosition(768 - 80, -20);
  for (engine::Vec2 at : {engine::Vec2{688, 0}, engine::Vec2{688, 1}, engine::Vec2{767, 0}}) {
    world.tap(at);
    EXPECT_EQ(more->touchPoint, at);
  }
  EXPECT_EQ(clicks(), 0u);
}

TEST_F(MoreAppBTNCommonTest, TouchMethodIgnoresTouchesUntilItsDelayHasPassed) {
  AndroidJNI::getMorePath(writePicture("more.png"));
  AndroidJNI::isMoreAppShowFromService(true);
  world.frames(1);
  more->MoreAppBTN->setPosition(kButtonAt);
  world.clearTraces();

  more->Touch_Method(2.0f);
  world.advance(2.0 - 3 * testsupport::World::kFrame);
  world.tap(kButtonAt);  // delivered before 2.0 s have passed
  EXPECT_EQ(clicks(), 0u);
  world.frames(1);
  world.tap(kButtonAt);  // just after
  EXPECT_EQ(clicks(), 1u);

  // A second switch cancels the pending switch-on of the first.
  more->Touch_Method(1.0f);
  world.advance(0.5);
  more->Touch_Method(1.0f);
  world.advance(1.0 - 3 * testsupport::World::kFrame);
  world.tap(kButtonAt);
  EXPECT_EQ(clicks(), 1u);
  world.frames(1);
  world.tap(kButtonAt);
  EXPECT_EQ(clicks(), 2u);

  more->DisableTouch();
  world.tap(kButtonAt);
  EXPECT_EQ(clicks(), 2u);
  more->EnableTouch();
  world.tap(kButtonAt);
  EXPECT_EQ(clicks(), 3u);
}

TEST_F(MoreAppBTNCommonTest, CreateSceneHoldsOneLayer) {
  engine::Scene* scene = MoreAppBTNCommon::createScene();
  ASSERT_EQ(scene->getChildrenCount(), 1u);
  EXPECT_NE(dynamic_cast<MoreAppBTNCommon*>(scene->getChildren()[0]), nullptr);
}

}  // namespace
