/*
 * Builds gesture sprites with an optional close button and calls their touch handlers directly
 * with hand-made touches. Sprites with a button take consecutive numbers from a counter in the
 * settings store, and hiding or showing the buttons goes through those numbers among the children
 * of the parent. One finger drags, two fingers scale and turn, and lifting a finger on a visible
 * close button takes the sprite off its parent. Tests that rely on the numbers reset the counter
 * first, because it outlives the sprites.
 */
#include "toolkit/QebGestureSprite.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/actions_interval.h"
#include "engine/settings_store.h"
#include "engine/texture_cache.h"
#include "engine/touch.h"
#include "toolkit_scene.h"

namespace {

using namespace engine;

constexpr const char* kPhoto = "photo.png";
constexpr const char* kClose = "close.png";

class QebGestureSpriteTest : public toolkitsupport::ToolkitScene {
 protected:
  QebGestureSpriteTest() {
    TextureCache::getInstance()->setPlaceholderSize(kPhoto, 100, 80);
    TextureCache::getInstance()->setPlaceholderSize(kClose, 20, 20);
  }

  // Reads the shared counter that numbers the sprites; it equals the number given out last.
  int gestureTag() { return SettingsStore::getInstance()->getIntegerForKey("GestureTag"); }

  // A finger at a window point; `previous` is where it was before the last move.
  RefPtr<Touch> finger(int id, Vec2 at, Vec2 previous) {
    // Created at the earlier point and then moved, so that the touch reports that point as its
    // previous location. The handlers work from the difference between the two.
    RefPtr<Touch> t(Touch::create(id, world.view()->convertGLToView(previous), previous));
    t->moveTo(world.view()->convertGLToView(at), at);
    return t;
  }
  RefPtr<Touch> finger(int id, Vec2 at) { return finger(id, at, at); }
};

TEST_F(QebGestureSpriteTest, NumbersSpritesAndCloseButtonsWithoutFlushing) {
  QebGestureSprite::ReloadGestures();
  std::vector<QebGestureSprite*> sprites;
  for (int i = 0; i < 3; ++i) sprites.push_back(QebGestureSprite::create(kPhoto, kClose));
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(sprites[i], nullptr);
    EXPECT_EQ(sprites[i]->getTag(), i + 1);
    ASSERT_EQ(sprites[i]->getChildrenCount(), 1u);
    // The button carries the same number as its sprite, which is how both are found again.
    Node* close = sprites[i]->getChildByTag(i + 1);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->getLocalZOrder(), QebGestureSprite::kCloseButtonZ);
    // The centre of the button sits on the top right corner of the 100 x 80 photo.
    EXPECT_EQ(close->getPosition(), Vec2(100, 80));
  }
  EXPECT_EQ(gestureTag(), 3);

  // Only the reset reached the file.
  SettingsStore::destroyInstance();
  // The store is built anew and reads its file, where the counter is still 0: creating sprites
  // changed the value in memory without writing it out.
  EXPECT_EQ(gestureTag(), 0);
}

TEST_F(QebGestureSpriteTest, PlainCreateLeavesTheCounterAlone) {
  QebGestureSprite::ReloadGestures();
  QebGestureSprite::create(kPhoto, kClose);
  QebGestureSprite* plain = QebGestureSprite::create(kPhoto);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->getTag(), Node::kInvalidTag);
  EXPECT_EQ(plain->getChildrenCount(), 0u);
  // Still 1 from the sprite with a button; the plain one took no number.
  EXPECT_EQ(gestureTag(), 1);
  // A null file name gives no sprite instead of one without a picture.
  EXPECT_EQ(QebGestureSprite::create(nullptr), nullptr);
}

TEST_F(QebGestureSpriteTest, HidesAndShowsTheCloseButtonsOfItsParent) {
  QebGestureSprite::ReloadGestures();
  std::vector<QebGestureSprite*> sprites;
  for (int i = 0; i < 3; ++i) {
    sprites.push_back(QebGestureSprite::create(kPhoto, kClose));
    layer->addChild(sprites.back());
  }
  auto closeOf = [&](int i) { return sprites[i]->getChildByTag(i + 1); };

  // Any sprite can be asked: the call covers all numbers up to the counter among its siblings,
  // itself included.
  sprites[0]->HideCloseButton();
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(closeOf(i)->isVisible()) << i;
  sprites[2]->ShowCloseButton();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(closeOf(i)->isVisible()) << i;

  // A number whose sprite is gone is skipped.
  RefPtr<QebGestureSprite> second(sprites[1]);
  sprites[1]->RemoveParent();
  sprites[0]->HideCloseButton();
  EXPECT_FALSE(closeOf(0)->isVisible());
  // The button of the removed sprite keeps its state because the search looks among the parent's
  // children. The missing number 2 does not stop it from reaching number 3.
  EXPECT_TRUE(closeOf(1)->isVisible());
  EXPECT_FALSE(closeOf(2)->isVisible());

  // With the counter at 0 nothing is looked at.
  sprites[0]->ShowCloseButton();
  QebGestureSprite::ReloadGestures();
  // The sprites are still on the layer, but a counter of 0 leaves no numbers to search for.
  sprites[0]->HideCloseButton();
  EXPECT_TRUE(closeOf(0)->isVisible());
}

TEST_F(QebGestureSpriteTest, WithoutParentHidingDoesNothing) {
  QebGestureSprite::ReloadGestures();
  QebGestureSprite* sprite = QebGestureSprite::create(kPhoto, kClose);
  sprite->HideCloseButton();
  sprite->ShowCloseButton();
  // There are no siblings to search without a parent, so even the sprite's own button stays as it
  // was.
  EXPECT_TRUE(sprite->getChildByTag(1)->isVisible());
}

TEST_F(QebGestureSpriteTest, NeverRunsSoActionsStandStill) {
  QebGestureSprite* sprite = QebGestureSprite::create(kPhoto, kClose);
  sprite->setPosition(200, 300);
  layer->addChild(sprite);
  sprite->runAction(MoveBy::create(0.5f, Vec2(100, 0)));
  // Twice the length of the move, which would have brought a running sprite to x 300.
  world.advance(1.0);
  EXPECT_FALSE(sprite->isRunning());
  EXPECT_FALSE(sprite->getChildren().front()->isRunning());
  EXPECT_EQ(sprite->getPosition(), Vec2(200, 300));
  sprite->stopAllActions();
}

TEST_F(QebGestureSpriteTest, DragFollowsTheFingerInsideTheBox) {
  QebGestureSprite* sprite = QebGestureSprite::create(kPhoto, kClose);
  sprite->setPosition(400, 500);
  layer->addChild(sprite);

  // The temporary RefPtr lives until the end of the full statement, so the raw pointer in the list
  // stays valid for the whole call.
  sprite->gestureTouchesBegan({finger(0, {410, 490}).get()}, nullptr);
  EXPECT_TRUE(sprite->isDragArmed());
  EXPECT_EQ(sprite->getTouchCount(), 1);
  sprite->gestureTouchesMoved({finger(0, {510, 590}, {410, 490}).get()}, nullptr);
  // The sprite keeps its offset from the finger, here (-10, +10), and does not jump under it:
  // (510, 590) gives (500, 600).
  EXPECT_EQ(sprite->getPosition(), Vec2(500, 600));

  // Past x 650 the sprite stops following on x but keeps following on y.
  sprite->gestureTouchesMoved({finger(0, {660, 700}, {510, 590}).get()}, nullptr);
  EXPECT_EQ(sprite->getPosition(), Vec2(500, 710));
  // At the edges themselves it still follows.
  sprite->gestureTouchesMoved({finger(0, {650, 900}, {660, 700}).get()}, nullptr);
  EXPECT_EQ(sprite->getPosition(), Vec2(640, 910));
  sprite->gestureTouchesMoved({finger(0, {600, 901}, {650, 900}).get()}, nullptr);
  // The finger's y of 901 is past the limit of 900, so y stays at 910 while x goes on to 600 - 10
  // = 590. Each axis is checked separately, and it is the finger that is tested, not the sprite.
  EXPECT_EQ(sprite->getPosition(), Vec2(590, 910));

  sprite->SetMoveOff(true);
  sprite->gestureTouchesMoved({finger(0, {500, 500}, {600, 901}).get()}, nullptr);
  EXPECT_EQ(sprite->getPosition(), Vec2(590, 910));

  sprite->gestureTouchesEnded({finger(0, {500, 500}).get()}, nullptr);
  EXPECT_FALSE(sprite->isDragArmed());
  EXPECT_EQ(sprite->getTouchCount(), 0);
}

TEST_F(QebGestureSpriteTest, PinchClampsFirstToThreeThenToTheSwappedBounds) {
  QebGestureSprite* sprite = QebGestureSprite::create(kPhoto, kClose);
  sprite->setPosition(400, 500);
  layer->addChild(sprite);
  sprite->getChildren().front()->setScale(0.5f);
  EXPECT_FLOAT_EQ(sprite->getUpperScaleBound(), 2.5f);
  EXPECT_FLOAT_EQ(sprite->getLowerScaleBound(), 0.5f);

  // Moves two fingers from 20 points apart to 20 * factor, on a level line centred on the sprite,
  // so the spread changes and the angle does not.
  auto pinch = [&](float factor) {
    RefPtr<Touch> a = finger(0, {400 - 10 * factor, 500}, {390, 500});
    RefPtr<Touch> b = finger(1, {400 + 10 * factor, 500}, {410, 500});
    sprite->gestureTouchesMoved({a.get(), b.get()}, nullptr);
  };
  sprite->gestureTouchesBegan({finger(0, {390, 500}).get(), finger(1, {410, 500}).get()}, nullptr);
  EXPECT_EQ(sprite->getTouchCount(), 2);

  pinch(2);
  EXPECT_FLOAT_EQ(sprite->getScale(), 2);
  // The button is scaled by the same factor as the sprite, from 0.5 to 1.
  EXPECT_FLOAT_EQ(sprite->getChildren().front()->getScale(), 1);
  pinch(10);
  // 2 * 10 = 20 is first cut to 3 and then to the upper bound of 2.5.
  EXPECT_FLOAT_EQ(sprite->getScale(), 2.5f);

  // SetMinScale sets the upper bound; the first clamp still stops at 3.
  sprite->SetMinScale(4.0f);
  pinch(10);
  // 2.5 * 10 = 25 is cut to 3, and the new upper bound of 4 leaves that alone.
  EXPECT_FLOAT_EQ(sprite->getScale(), 3.0f);
  // SetMaxScale sets the lower bound.
  sprite->SetMaxScale(1.0f);
  pinch(0.1f);
  // 3 * 0.1 = 0.3 is raised to the lower bound of 1.
  EXPECT_FLOAT_EQ(sprite->getScale(), 1.0f);

  sprite->SetScaleOff(true);
  pinch(2);
  EXPECT_FLOAT_EQ(sprite->getScale(), 1.0f);
}

TEST_F(QebGestureSpriteTest, TwistTurnsAgainstTheFingerAngle) {
  // Set explicitly because the handler corrects the previous location on tall screens.
  isIphone5 = false;
  QebGestureSprite* sprite = QebGestureSprite::create(kPhoto, kClose);
  sprite->setPosition(400, 500);
  layer->addChild(sprite);
  sprite->gestureTouchesBegan({finger(0, {420, 500}).get(), finger(1, {380, 500}).get()}, nullptr);
  // The first finger goes a quarter turn counter-clockwise around the sprite.
  RefPtr<Touch> a = finger(0, {400, 520}, {420, 500});
  RefPtr<Touch> b = finger(1, {400, 480}, {380, 500});
  sprite->gestureTouchesMoved({a.get(), b.get()}, nullptr);
  // Rotation counts clockwise, so a counter-clockwise quarter turn gives -90. Both fingers made
  // that turn, but it is not added up to -180.
  EXPECT_NEAR(sprite->getRotation(), -90, 1e-3);

  // On tall screens the previous location counts 44 lower: (420, 544) is taken as (420, 500).
  isIphone5 = true;
  sprite->gestureTouchesMoved({finger(0, {400, 520}, {420, 544}).get(), b.get()}, nullptr);
  // Another quarter turn on top of the first. Without the correction of 44 the starting angle
  // would differ and the sum would miss -180.
  EXPECT_NEAR(sprite->getRotation(), -180, 1e-3);

  sprite->SetRotateOff(true);
  sprite->gestureTouchesMoved({finger(0, {380, 500}, {400, 520}).get(), b.get()}, nullptr);
  EXPECT_NEAR(sprite->getRotation(), -180, 1e-3);
}

TEST_F(QebGestureSpriteTest, TapOnTheVisibleCloseButtonRemovesTheSprite) {
  QebGestureSprite* sprite = QebGestureSprite::create(kPhoto, kClose);
  // Lower left corner at (300, 400): the close button covers (390..410, 470..490).
  sprite->setPosition(350, 440);
  layer->addChild(sprite);
  // Holds the sprite through its removal, so that getParent() can still be called on it at the
  // end.
  RefPtr<QebGestureSprite> keep(sprite);

  Node* close = sprite->getChildren().front();
  close->setVisible(false);
  sprite->gestureTouchesBegan({finger(0, {395, 475}).get()}, nullptr);
  sprite->gestureTouchesEnded({finger(0, {395, 475}).get()}, nullptr);
  EXPECT_EQ(sprite->getParent(), layer) << "a hidden button does nothing";

  close->setVisible(true);
  sprite->gestureTouchesBegan({finger(0, {395, 475}).get()}, nullptr);
  // The touch began on the button, but the place where the finger lifts decides.
  sprite->gestureTouchesEnded({finger(0, {360, 440}).get()}, nullptr);
  EXPECT_EQ(sprite->getParent(), layer) << "lifted away from the button";

  sprite->gestureTouchesBegan({finger(0, {395, 475}).get()}, nullptr);
  sprite->gestureTouchesEnded({finger(0, {395, 475}).get()}, nullptr);
  EXPECT_EQ(sprite->getParent(), nullptr);
}

}  // namespace
