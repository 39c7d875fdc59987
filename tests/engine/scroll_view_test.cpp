/*
 * Checks a scroll view through what a user would see and do: pixels read back from the window,
 * touches fed in frame by frame, and the resulting content offset. The view is a fixed window onto
 * a larger container node, and the offset is simply the container's position, so dragging,
 * setContentOffset() and moving the container directly all change the same value. Touches take
 * effect when a frame runs, which is why the tests step the world after sending them.
 */
#include "engine/scroll_view.h"

#include <gtest/gtest.h>

#include "engine/event_dispatcher.h"
#include "engine/event_listener.h"
#include "engine/layer_color.h"
#include "engine/scene.h"
#include "sprite_test_util.h"

namespace engine {
namespace {

using namespace spritetest;

constexpr Color4B kBlack{0, 0, 0, 255};

class ScrollViewTest : public TouchSceneTest {
 protected:
  // A 200 x 100 view at (100, 200) over 600 x 400 of content.
  ScrollView* view() {
    // The view is smaller than its content, so the offset that keeps it filled runs from (200 -
    // 600, 100 - 400) = (-400, -300) up to (0, 0).
    ScrollView* v = ScrollView::create(Size(200, 100));
    v->setPosition(100, 200);
    v->setContentSize(Size(600, 400));
    scene->addChild(v);
    return v;
  }

  // One frame drawn to the window, read back; window y counts up from the bottom.
  Color4B windowPixel(int x, int y) {
    world.director()->setSceneDrawingEnabled(true);
    world.frames(1);
    Image* image = world.director()->getRenderer()->readWindowPixels();
    // Row 0 of the image is the top one, so window y = 0 reads row height - 1.
    return pixelAt(image, x, image->getHeight() - 1 - y);
  }

};

TEST_F(ScrollViewTest, ChildrenGoIntoTheContainer) {
  ScrollView* v = view();
  ASSERT_NE(v->getContainer(), nullptr);
  EXPECT_TRUE(isLayer(v));
  EXPECT_EQ(v->getViewSize(), Size(200, 100));
  EXPECT_EQ(v->getContentSize(), Size(600, 400));  // the container's
  // The static type picks the answer: through ScrollView the content size is the container's,
  // through Node it is the view's own. Code holding a plain Node pointer therefore gets the
  // visible size.
  EXPECT_EQ(static_cast<Node*>(v)->getContentSize(), Size(200, 100));
  EXPECT_EQ(v->getContainer()->getContentSize(), Size(600, 400));
  EXPECT_EQ(v->getContainer()->getAnchorPoint(), Vec2::ANCHOR_BOTTOM_LEFT);

  Node* child = Node::create();
  v->addChild(child, 3, 77);
  EXPECT_EQ(child->getParent(), v->getContainer());
  EXPECT_EQ(child->getLocalZOrder(), 3);
  EXPECT_EQ(v->getContainer()->getChildByTag(77), child);
  v->removeChild(child);
  EXPECT_EQ(child->getParent(), nullptr);

  // A given container is taken as it is and anchored at its corner.
  Node* own = Layer::create();
  ScrollView* withOwn = ScrollView::create(Size(50, 50), own);
  EXPECT_EQ(withOwn->getContainer(), own);
  EXPECT_FALSE(own->isIgnoreAnchorPointForPosition());
  EXPECT_EQ(own->getAnchorPoint(), Vec2::ANCHOR_BOTTOM_LEFT);
}

TEST_F(ScrollViewTest, ClippingHidesEverythingOutsideTheView) {
  ScrollView* v = view();
  LayerColor* content = LayerColor::create({255, 0, 0, 255}, 600, 400);
  content->setPosition(-100, -100);  // covers window x 0..500, y 100..500
  v->addChild(content);

  struct Probe {
    int x, y;
    bool inside;
  };
  // The view covers x 100 to 299 and y 200 to 299, so the first eight probes sit in pairs on both
  // sides of each edge. The last two lie over the content but outside the view.
  const Probe probes[] = {{100, 250, true},  {99, 250, false},  {299, 250, true}, {300, 250, false},
                          {200, 200, true},  {200, 199, false}, {200, 299, true}, {200, 300, false},
                          {450, 450, false}, {10, 110, false}};
  for (const Probe& p : probes) EXPECT_TRUE(near(windowPixel(p.x, p.y), p.inside ? kRed : kBlack)) << p.x << "," << p.y;

  v->setClippingToBounds(false);
  EXPECT_TRUE(near(windowPixel(99, 250), kRed));
  EXPECT_TRUE(near(windowPixel(450, 450), kRed));
}

TEST_F(ScrollViewTest, ClippedContentBlendsAsIfDrawnDirectly) {
  scene->addChild(LayerColor::create({0, 0, 255, 255}));
  ScrollView* v = view();
  v->setLocalZOrder(1);
  v->addChild(LayerColor::create({255, 0, 0, 128}, 600, 400));
  const Color4B clipped = windowPixel(150, 250);
  v->setClippingToBounds(false);
  const Color4B direct = windowPixel(150, 250);
  EXPECT_TRUE(near(clipped, direct));
  // Alpha 128 of 255 leaves 128 of the red layer and 255 - 128 = 127 of the blue one behind it.
  EXPECT_TRUE(near(direct, {128, 0, 127, 255}));
}

TEST_F(ScrollViewTest, OffsetsClampUnlessBounceableAndAnimateInTheirDuration) {
  ScrollView* v = view();
  EXPECT_EQ(v->minContainerOffset(), Vec2(-400, -300));
  v->setContentOffset(Vec2(-1000, 50));
  EXPECT_EQ(v->getContentOffset(), Vec2(-1000, 50));  // bounceable by default
  v->setBounceable(false);
  v->setContentOffset(Vec2(-1000, 50));
  // Without bouncing each axis is clamped on its own: x from -1000 up to -400, y from 50 down to
  // 0.
  EXPECT_EQ(v->getContentOffset(), Vec2(-400, 0));

  // An animated change leaves the offset where it is until frames run; after 8 frames, about 0.133
  // s, it is still on its way.
  v->setContentOffset(Vec2(-100, -30), true);
  EXPECT_EQ(v->getContentOffset(), Vec2(-400, 0));
  world.frames(8);
  EXPECT_NE(v->getContentOffset(), Vec2(-100, -30));
  world.frames(1);  // 9 frames = 0.15 s
  EXPECT_EQ(v->getContentOffset(), Vec2(-100, -30));
}

TEST_F(ScrollViewTest, DragScrollsAlongItsDirectionWithinTheContent) {
  ScrollView* v = view();
  v->setDirection(ScrollView::Direction::kHorizontal);
  EXPECT_TRUE(v->isTouchEnabled());
  world.touchDown(0, {150, 250});
  world.frames(1);
  EXPECT_TRUE(v->isDragging());
  world.touchMove(0, {100, 280});
  world.frames(1);
  // The finger moved by (-50, 30), but a horizontal view follows only x. The next move would bring
  // x to -1050, and the drag stops at -400 even though this view is still bounceable.
  EXPECT_EQ(v->getContentOffset(), Vec2(-50, 0));
  world.touchMove(0, {-900, 280});
  world.frames(1);
  EXPECT_EQ(v->getContentOffset(), Vec2(-400, 0));
  world.touchUp(0, {-900, 280});
  world.frames(1);
  EXPECT_FALSE(v->isDragging());
  EXPECT_EQ(belowBegan, 0);  // swallowed

  // A touch outside the view is not the view's.
  world.tap({350, 250});
  EXPECT_EQ(belowBegan, 1);
}

TEST_F(ScrollViewTest, TouchDisabledClaimsNothing) {
  ScrollView* v = view();
  v->setTouchEnabled(false);
  EXPECT_FALSE(v->isTouchEnabled());
  world.touchDown(0, {150, 250});
  world.frames(1);
  world.touchMove(0, {100, 250});
  world.frames(1);
  world.touchUp(0, {100, 250});
  world.frames(1);
  // With touch disabled the view swallows nothing, so the touch reaches what lies below it.
  EXPECT_EQ(belowBegan, 1);
  EXPECT_EQ(v->getContentOffset(), Vec2::ZERO);
  EXPECT_FALSE(v->isDragging());

  // Moved by actions instead, as the game does.
  v->getContainer()->setPosition(-120, 0);
  EXPECT_EQ(v->getContentOffset(), Vec2(-120, 0));
}

}  // namespace
}  // namespace engine
