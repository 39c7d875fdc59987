/*
 * Checks the node tree: child order and ownership, coordinate conversion, colour and opacity
 * cascading, and the life cycle from enter to cleanup. Recorder nodes write their calls into a
 * journal shared by a test, which is then compared as one ordered list. Geometry and cascade rules
 * are mostly tables of cases run through one test body, often without a world. Tests that need a
 * running scene use a simulated world, where a scene given to the director enters only when the
 * next frame runs. Drains of the release pool let go of autoreleased nodes, so that reference
 * counts and destruction can be relied on.
 */
#include "engine/director.h"
#include "engine/node.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/event_dispatcher.h"
#include "engine/event_listener.h"
#include "engine/scene.h"
#include "engine/touch.h"
#include "support/world.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

// Notes its life-cycle calls and draws in a shared journal.
class Recorder : public Node {
 public:
  static Recorder* create(const std::string& name, Journal* journal) {
    auto* r = new Recorder();
    r->setName(name);
    // Set before the node joins any tree, because note() writes through this pointer without
    // checking it.
    r->journal_ = journal;
    r->autorelease();
    return r;
  }
  void onEnter() override {
    // Noted before the base call, because the base walks on to the children; a parent therefore
    // appears ahead of them in the journal. The other overrides keep the same order.
    note("enter");
    Node::onEnter();
  }
  void onEnterTransitionDidFinish() override {
    note("finish");
    Node::onEnterTransitionDidFinish();
  }
  void onExitTransitionDidStart() override {
    note("exitStart");
    Node::onExitTransitionDidStart();
  }
  void onExit() override {
    note("exit");
    Node::onExit();
  }
  void cleanup() override {
    note("cleanup");
    Node::cleanup();
  }
  // Ignores the renderer, which is why a test can visit the tree with a null one.
  void draw(Renderer*, const AffineTransform&) override { note("draw"); }

 private:
  void note(const std::string& what) { journal_->push_back(getName() + ":" + what); }
  // Not owned. The journal must outlive the node, which still writes to it while exiting.
  Journal* journal_ = nullptr;
};

// Lists children in their current stored order, so call sortAllChildren first when z-order
// matters.
std::vector<std::string> childNames(Node* parent) {
  std::vector<std::string> out;
  for (Node* c : parent->getChildren()) out.push_back(c->getName());
  return out;
}

// ---- Local z-order ----

struct ZStep {
  enum Kind { kAdd, kReorder, kSetZ } kind;
  std::string name;
  int z;
};

struct ZCase {
  const char* name;
  std::vector<ZStep> steps;
  std::vector<std::string> order;
};

class ZOrder : public ::testing::TestWithParam<ZCase> {};

TEST_P(ZOrder, SortsByZThenArrival) {
  RefPtr<Node> parent = Node::create();
  for (const ZStep& s : GetParam().steps) {
    switch (s.kind) {
      case ZStep::kAdd: {
        Node* n = Node::create();
        n->setName(s.name);
        parent->addChild(n, s.z);
        break;
      }
      case ZStep::kReorder:
        parent->reorderChild(parent->getChildByName(s.name), s.z);
        break;
      case ZStep::kSetZ:
        parent->getChildByName(s.name)->setLocalZOrder(s.z);
        break;
    }
  }
  // Sorts explicitly, so that the stored order can be compared without a visit.
  parent->sortAllChildren();
  EXPECT_EQ(childNames(parent.get()), GetParam().order);
  releasepool::drain();
}

// Children sort by z, and equal z keeps arrival order: in MixedZ, b and e at -1 come first, then c
// at 0, then a and d at 1. reorderChild counts as a new arrival even when z is unchanged, so a
// goes behind b and c. setLocalZOrder with the same z leaves the place alone, but a different z
// puts the child last among its new equals.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZOrder,
    ::testing::Values(
        ZCase{"EqualZKeepArrival", {{ZStep::kAdd, "a", 0}, {ZStep::kAdd, "b", 0}, {ZStep::kAdd, "c", 0}}, {"a", "b", "c"}},
        ZCase{"MixedZ",
              {{ZStep::kAdd, "a", 1}, {ZStep::kAdd, "b", -1}, {ZStep::kAdd, "c", 0}, {ZStep::kAdd, "d", 1}, {ZStep::kAdd, "e", -1}},
              {"b", "e", "c", "a", "d"}},
        ZCase{"ReorderMovesToTheEndOfItsZ",
              {{ZStep::kAdd, "a", 0}, {ZStep::kAdd, "b", 0}, {ZStep::kAdd, "c", 0}, {ZStep::kReorder, "a", 0}},
              {"b", "c", "a"}},
        ZCase{"ReorderToAnotherZ",
              {{ZStep::kAdd, "a", 0}, {ZStep::kAdd, "b", 5}, {ZStep::kAdd, "c", 5}, {ZStep::kReorder, "a", 5}},
              {"b", "c", "a"}},
        ZCase{"SetSameZKeepsPlace",
              {{ZStep::kAdd, "a", 0}, {ZStep::kAdd, "b", 0}, {ZStep::kAdd, "c", 0}, {ZStep::kSetZ, "a", 0}},
              {"a", "b", "c"}},
        ZCase{"SetOtherZ",
              {{ZStep::kAdd, "a", 0}, {ZStep::kAdd, "b", 0}, {ZStep::kAdd, "c", 1}, {ZStep::kSetZ, "a", 1}},
              {"b", "c", "a"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NodeTree, VisitDrawsNegativeZThenSelfThenTheRest) {
  Journal journal;
  RefPtr<Recorder> root = Recorder::create("root", &journal);
  // Added out of z-order on purpose, so the expected journal can only come from sorting.
  root->addChild(Recorder::create("front", &journal), 2);
  root->addChild(Recorder::create("back", &journal), -1);
  root->addChild(Recorder::create("middle", &journal), 0);
  Node* hidden = Recorder::create("hidden", &journal);
  hidden->setVisible(false);
  // Visible itself, yet it must not draw, because a hidden node cuts off its whole subtree.
  hidden->addChild(Recorder::create("underHidden", &journal));
  root->addChild(hidden, 1);
  root->visit(nullptr, AffineTransform::IDENTITY, true);
  // The negative child comes before the root itself and z 0 comes after it, so only z below 0
  // draws behind the parent.
  EXPECT_EQ(journal, (Journal{"back:draw", "root:draw", "middle:draw", "front:draw"}));
}

// ---- Children ----

TEST(NodeTree, ChildrenByTagAndName) {
  RefPtr<Node> parent = Node::create();
  Node* a = Node::create();
  Node* b = Node::create();
  // The type of the third argument picks the overload: a number sets the tag, a string sets the
  // name.
  parent->addChild(a, 0, 11);
  parent->addChild(b, 0, "bee");
  EXPECT_EQ(parent->getChildByTag(11), a);
  EXPECT_EQ(parent->getChildByName("bee"), b);
  EXPECT_EQ(parent->getChildByTag(12), nullptr);
  EXPECT_EQ(parent->getChildByName("none"), nullptr);
  EXPECT_EQ(a->getParent(), parent.get());
  parent->removeChildByTag(11);
  EXPECT_EQ(parent->getChildByTag(11), nullptr);
  parent->removeChildByName("bee");
  EXPECT_EQ(parent->getChildrenCount(), 0u);
  releasepool::drain();
}

TEST(NodeTree, ParentOwnsChildren) {
  // The director's services live for the process; make them before counting.
  Director::getInstance();
  releasepool::drain();
  // The pool is empty at this point, so the counts below measure only what this test creates.
  std::size_t before = Ref::liveCount();
  {
    RefPtr<Node> parent = Node::create();
    parent->addChild(Node::create());
    parent->addChild(Node::create());
    releasepool::drain();
    // One parent and two children. With the pool drained, the children live only through their
    // parent's references.
    EXPECT_EQ(Ref::liveCount(), before + 3);
    parent->removeAllChildren();
    EXPECT_EQ(Ref::liveCount(), before + 1);
    // This child is left in place, so the scope's end must free it together with the parent.
    parent->addChild(Node::create());
    releasepool::drain();
  }
  EXPECT_EQ(Ref::liveCount(), before);
}

TEST(NodeTree, AChildHasOneParent) {
  RefPtr<Node> one = Node::create();
  RefPtr<Node> two = Node::create();
  Node* child = Node::create();
  one->addChild(child);
  two->addChild(child);  // refused, logged
  // The refused add leaves the first parent in charge; two owners would make parent and
  // conversions ambiguous.
  EXPECT_EQ(child->getParent(), one.get());
  EXPECT_EQ(two->getChildrenCount(), 0u);
  releasepool::drain();
}

// ---- Geometry ----

struct BoxCase {
  const char* name;
  Size size;
  Vec2 anchor;
  Vec2 position;
  float scaleX, scaleY, rotation;
  bool ignoreAnchor;
  Rect box;
};

class BoundingBox : public ::testing::TestWithParam<BoxCase> {};

TEST_P(BoundingBox, ContentRectInParentSpace) {
  const BoxCase& c = GetParam();
  RefPtr<Node> n = Node::create();
  n->setContentSize(c.size);
  n->setAnchorPoint(c.anchor);
  n->setPosition(c.position);
  n->setScale(c.scaleX, c.scaleY);
  n->setRotation(c.rotation);
  n->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
  // The box is the upright rectangle around the transformed content, so its width and height stay
  // positive under mirroring.
  Rect box = n->getBoundingBox();
  EXPECT_FLOAT_EQ(box.getMinX(), c.box.getMinX());
  EXPECT_FLOAT_EQ(box.getMinY(), c.box.getMinY());
  EXPECT_FLOAT_EQ(box.size.width, c.box.size.width);
  EXPECT_FLOAT_EQ(box.size.height, c.box.size.height);
  // Edges and corners are inside; a hair beyond is not.
  EXPECT_TRUE(box.containsPoint({c.box.getMinX(), c.box.getMinY()}));
  EXPECT_TRUE(box.containsPoint({c.box.getMaxX(), c.box.getMaxY()}));
  EXPECT_TRUE(box.containsPoint({c.box.getMaxX(), c.box.getMidY()}));
  EXPECT_FALSE(box.containsPoint({c.box.getMaxX() + 0.01f, c.box.getMidY()}));
  EXPECT_FALSE(box.containsPoint({c.box.getMidX(), c.box.getMinY() - 0.01f}));
  releasepool::drain();
}

// In NegativeScaleBothAxes the anchor lies 25 units in, so x runs from -25 to 75; times -2 that is
// -150 to 50, a width of 200. In Rotation90AboutCentre the 100 x 50 content turns into 50 x 100
// around (200, 300). With the anchor ignored, content of 100 x 50 at half scale shrinks towards
// its own middle (50, 25), which leaves 25 to 75 across and 12.5 to 37.5 up.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoundingBox,
    ::testing::Values(
        BoxCase{"CentredAnchor", {100, 50}, {0.5f, 0.5f}, {200, 300}, 1, 1, 0, false, {150, 275, 100, 50}},
        BoxCase{"CornerAnchor", {100, 50}, {0, 0}, {10, 20}, 1, 1, 0, false, {10, 20, 100, 50}},
        BoxCase{"ScaledAboutAnchor", {100, 50}, {0.5f, 0.5f}, {200, 300}, 2, 2, 0, false, {100, 250, 200, 100}},
        BoxCase{"NegativeScaleMirrors", {100, 50}, {0, 0}, {10, 20}, -1, 1, 0, false, {-90, 20, 100, 50}},
        BoxCase{"NegativeScaleBothAxes", {100, 50}, {0.25f, 0}, {0, 0}, -2, -1, 0, false, {-150, -50, 200, 50}},
        BoxCase{"Rotation90AboutCentre", {100, 50}, {0.5f, 0.5f}, {200, 300}, 1, 1, 90, false, {175, 250, 50, 100}},
        // Clockwise: the right edge ends up at the bottom.
        BoxCase{"Rotation90AboutCorner", {100, 50}, {0, 0}, {0, 0}, 1, 1, 90, false, {0, -100, 50, 100}},
        BoxCase{"RotationMinus270IsRotation90", {100, 50}, {0, 0}, {0, 0}, 1, 1, -270, false, {0, -100, 50, 100}},
        // Origin at the position; the scale still happens about the anchor.
        BoxCase{"IgnoreAnchorScalesAboutAnchor", {100, 50}, {0.5f, 0.5f}, {0, 0}, 0.5f, 0.5f, 0, true, {25, 12.5f, 50, 25}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NodeGeometry, LayerScaledVerticallySqueezesAboutTheWindowCentre) {
  testsupport::World world;
  RefPtr<Layer> layer = Layer::create();
  EXPECT_EQ(layer->getContentSize(), Size(768, 1024));
  layer->setScaleY(0.8f);
  EXPECT_FLOAT_EQ(layer->convertToWorldSpace({100, 512}).y, 512);
  // Heights are measured from the centre: 512 + 512 * 0.8 = 921.6 at the top and 512 - 512 * 0.8 =
  // 102.4 at the bottom.
  EXPECT_FLOAT_EQ(layer->convertToWorldSpace({100, 1024}).y, 921.6f);
  EXPECT_FLOAT_EQ(layer->convertToWorldSpace({100, 0}).y, 102.4f);
  EXPECT_FLOAT_EQ(layer->convertToWorldSpace({100, 0}).x, 100);
  Vec2 back = layer->convertToNodeSpace({100, 921.6f});
  EXPECT_FLOAT_EQ(back.x, 100);
  // Undoing the 0.8 scale rounds in float, hence the tolerance instead of an exact comparison.
  EXPECT_NEAR(back.y, 1024, 1e-3);
}

TEST(NodeGeometry, ConversionsThroughNestedNodes) {
  RefPtr<Node> parent = Node::create();
  parent->setPosition(100, 200);
  parent->setScale(2);
  Node* child = Node::create();
  child->setContentSize({40, 20});
  child->setAnchorPoint({0.5f, 0.5f});
  child->setPosition(10, 10);
  child->setRotation(90);
  parent->addChild(child);
  // The child's centre sits at its position in the parent: (10, 10) -> world (120, 220).
  Vec2 centre = child->convertToWorldSpaceAR({0, 0});
  EXPECT_FLOAT_EQ(centre.x, 120);
  EXPECT_FLOAT_EQ(centre.y, 220);
  // Without AR, points count from the lower left corner. (20, 10) is the middle of the 40 x 20
  // content, the same spot as AR (0, 0).
  EXPECT_FLOAT_EQ(child->convertToWorldSpace({20, 10}).x, 120);
  // Rotated clockwise and doubled: one unit along the child's x is two units down in the world.
  Vec2 right = child->convertToWorldSpaceAR({1, 0});
  EXPECT_FLOAT_EQ(right.x, 120);
  EXPECT_FLOAT_EQ(right.y, 218);
  Vec2 local = child->convertToNodeSpace({120, 218});
  // One unit right of the middle, so x is 20 + 1 here and plain 1 in the AR result below.
  EXPECT_FLOAT_EQ(local.x, 21);
  EXPECT_FLOAT_EQ(local.y, 10);
  Vec2 localAR = child->convertToNodeSpaceAR({120, 218});
  EXPECT_FLOAT_EQ(localAR.x, 1);
  EXPECT_NEAR(localAR.y, 0, 1e-5);
  releasepool::drain();
}

TEST(NodeGeometry, TouchConvertsThroughItsGLLocation) {
  RefPtr<Node> n = Node::create();
  n->setPosition(50, 60);
  n->setContentSize({10, 10});
  n->setAnchorPoint({0.5f, 0.5f});
  // The same point twice, first with y counted down from the top of a 1024 high view, then with y
  // counted up. Only the second form gives the results below.
  RefPtr<Touch> touch = Touch::create(0, Vec2(55, 1024 - 65), Vec2(55, 65));
  Vec2 p = n->convertTouchToNodeSpace(touch.get());
  // The content covers 45 to 55 by 55 to 65, so the touch hits its upper right corner: (10, 10)
  // from the lower left, (5, 5) from the anchor.
  EXPECT_FLOAT_EQ(p.x, 10);
  EXPECT_FLOAT_EQ(p.y, 10);
  Vec2 ar = n->convertTouchToNodeSpaceAR(touch.get());
  EXPECT_FLOAT_EQ(ar.x, 5);
  EXPECT_FLOAT_EQ(ar.y, 5);
  releasepool::drain();
}

TEST(NodeGeometry, TapThroughASqueezedLayerReachesTheNodeSpacePoint) {
  testsupport::World world;
  Scene* scene = Scene::create();
  Layer* layer = Layer::create();
  layer->setScaleY(0.8f);
  scene->addChild(layer);
  Node* target = Node::create();
  target->setContentSize({100, 100});
  target->setAnchorPoint({0.5f, 0.5f});
  target->setPosition(384, 512);
  layer->addChild(target);
  std::vector<Vec2> seen;
  auto* listener = EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [&](Touch* t, Event*) {
    // Records the point as the node sees it, so the whole path from tap through dispatcher to
    // conversion is tested.
    seen.push_back(target->convertTouchToNodeSpace(t));
    return true;
  };
  world.director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, target);
  world.director()->runWithScene(scene);
  // The scene only enters during a frame, and the tap needs it running.
  world.frames(1);
  // Window (394, 520): in the layer y = (520 - 512) / 0.8 + 512 = 522.
  world.tap({394, 520});
  ASSERT_EQ(seen.size(), 1u);
  // The target's lower left corner is (334, 462) in the layer, so 394 - 334 = 60 and 522 - 462 =
  // 60.
  EXPECT_NEAR(seen[0].x, 60, 1e-3);
  EXPECT_NEAR(seen[0].y, 60, 1e-3);
}

// A closed panel (scale 0) must take no tap: its controls' boxes, in the panel's space, would
// otherwise hold the screen point equal to their position inside the panel.
TEST(NodeGeometry, NothingInsideAFlatNodeIsReachable) {
  struct Case {
    const char* name;
    float sx, sy;
  };
  // One flat axis is enough to make the transform impossible to invert, so each is tried alone as
  // well as both together.
  const Case cases[] = {{"both", 0, 0}, {"x only", 0, 1}, {"y only", 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RefPtr<Layer> layer = Layer::create();
    Node* panel = Node::create();
    panel->setPosition(0, 384);
    panel->setScale(c.sx, c.sy);
    layer->addChild(panel);
    Node* button = Node::create();
    button->setContentSize({80, 80});
    button->setAnchorPoint({0.5f, 0.5f});
    button->setPosition(200, 100);
    panel->addChild(button);

    // The button's position read as a screen point, where the button would be if the panel were
    // open, the panel's own position, and the window corner.
    for (Vec2 screen : {Vec2(200, 100), Vec2(200, 484), Vec2(0, 384), Vec2(0, 0)}) {
      Vec2 p = panel->convertToNodeSpace(screen);
      // Dividing by a zero scale would give infinity or NaN, which could slip through later
      // comparisons.
      EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
      EXPECT_FALSE(button->getBoundingBox().containsPoint(p)) << screen.x << "," << screen.y;
      Vec2 inButton = button->convertToNodeSpaceAR(screen);
      EXPECT_TRUE(std::isfinite(inButton.x) && std::isfinite(inButton.y));
      // The button's box measured from its middle, 40 to each side, as callers of the AR
      // conversion would test it.
      EXPECT_FALSE(Rect(-40, -40, 80, 80).containsPoint(inButton));
      // An inverse does not exist here, so the transform sends points to a fixed place that no
      // ordinary box reaches.
      EXPECT_EQ(panel->getParentToNodeTransform().apply(screen), Vec2(Node::kUnreachable, Node::kUnreachable));
    }
    // Boxes keep meeting as before: the flat panel's box is its position, in the layer.
    Rect box = panel->getBoundingBox();
    // The panel has shrunk to (0, 384), which lies inside -10 to 10 by 374 to 394; collapsing must
    // not remove it from box-against-box tests.
    EXPECT_TRUE(box.intersectsRect(Rect(-10, 374, 20, 20)));
    EXPECT_FALSE(box.intersectsRect(Rect(100, 100, 20, 20)));
  }
  // Opened again, the button answers at its place.
  RefPtr<Node> open = Node::create();
  open->setPosition(0, 384);
  // At normal scale only the position is taken off: (200, 484) - (0, 384) is (200, 100), the
  // button's place in the panel.
  EXPECT_EQ(open->convertToNodeSpace({200, 484}), Vec2(200, 100));
  releasepool::drain();
}

// ---- Colour and opacity ----

struct CascadeCase {
  const char* name;
  bool cascade;
  uint8_t parentOpacity, childOpacity, expectedOpacity;
  Color3B parentColor, childColor, expectedColor;
};

class Cascade : public ::testing::TestWithParam<CascadeCase> {};

TEST_P(Cascade, DisplayedIsRealTimesParentsDisplayed) {
  const CascadeCase& c = GetParam();
  RefPtr<Node> grand = Node::create();
  // The grandparent cascades in every case, so the parent's switch alone decides what reaches the
  // child.
  grand->setCascadeOpacityEnabled(true);
  grand->setCascadeColorEnabled(true);
  grand->setOpacity(255);
  RefPtr<Node> parent = Node::create();
  grand->addChild(parent.get());
  Node* child = Node::create();
  parent->addChild(child);
  parent->setCascadeOpacityEnabled(c.cascade);
  parent->setCascadeColorEnabled(c.cascade);
  parent->setOpacity(c.parentOpacity);
  parent->setColor(c.parentColor);
  child->setOpacity(c.childOpacity);
  child->setColor(c.childColor);
  // Cascading changes only the displayed value; the child's own opacity stays as it was set.
  EXPECT_EQ(child->getOpacity(), c.childOpacity);
  EXPECT_EQ(child->getDisplayedOpacity(), c.expectedOpacity);
  EXPECT_EQ(child->getDisplayedColor(), c.expectedColor);
  // Changing the grandparent reaches the child only through cascading parents.
  grand->setOpacity(0);
  // The parent shows 0 either way. A parent that does not cascade stops the change there, and the
  // child keeps its own opacity.
  EXPECT_EQ(parent->getDisplayedOpacity(), 0);
  EXPECT_EQ(child->getDisplayedOpacity(), c.cascade ? 0 : c.childOpacity);
  releasepool::drain();
}

// Displayed values multiply and divide by 255: 128 * 128 / 255 gives 64, and red 255 * 128 / 255
// gives 128. Blue ends at 0 because the parent's blue is 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, Cascade,
    ::testing::Values(
        CascadeCase{"Cascading", true, 128, 128, 64, {255, 128, 0}, {128, 255, 255}, {128, 128, 0}},
        CascadeCase{"NotCascading", false, 128, 128, 128, {255, 128, 0}, {128, 255, 255}, {128, 255, 255}},
        CascadeCase{"OpaqueParent", true, 255, 200, 200, {255, 255, 255}, {10, 20, 30}, {10, 20, 30}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NodeColour, CascadeFollowsAddRemoveAndSwitch) {
  RefPtr<Node> parent = Node::create();
  parent->setOpacity(100);
  RefPtr<Node> child = Node::create();
  child->setOpacity(255);
  parent->addChild(child.get());
  // Still its own value, since the parent has not been told to cascade yet.
  EXPECT_EQ(child->getDisplayedOpacity(), 255);
  parent->setCascadeOpacityEnabled(true);
  // Switching cascading on updates existing children at once: 255 * 100 / 255 = 100.
  EXPECT_EQ(child->getDisplayedOpacity(), 100);
  parent->setCascadeOpacityEnabled(false);
  EXPECT_EQ(child->getDisplayedOpacity(), 255);
  parent->setCascadeOpacityEnabled(true);
  parent->removeChild(child.get());
  // Out of the tree, the child goes back to its own opacity; keeping the old parent's share would
  // leave it dimmed.
  EXPECT_EQ(child->getDisplayedOpacity(), 255);
  parent->addChild(child.get());
  EXPECT_EQ(child->getDisplayedOpacity(), 100);
  releasepool::drain();
}

// ---- Life cycle ----

class LifeCycle : public ::testing::Test {
 protected:
  Journal journal;  // outlives the world, whose end still exits the nodes
  // Members are destroyed in reverse order, so this one goes first, while the journal can still be
  // written to.
  testsupport::World world;
};

TEST_F(LifeCycle, EnterAndExitWalkTheTreeParentFirst) {
  Scene* scene = Scene::create();
  Recorder* a = Recorder::create("a", &journal);
  a->addChild(Recorder::create("a1", &journal));
  scene->addChild(a);
  scene->addChild(Recorder::create("b", &journal));
  world.director()->runWithScene(scene);
  EXPECT_TRUE(journal.empty());  // enters in the frame step
  world.frames(1);
  // The whole tree enters before the first finish call, so code in onEnterTransitionDidFinish can
  // count on all these nodes having entered.
  EXPECT_EQ(journal, (Journal{"a:enter", "a1:enter", "b:enter", "a:finish", "a1:finish", "b:finish"}));
  EXPECT_TRUE(a->isRunning());
  journal.clear();
  // The replacement also waits for the next frame, so the old nodes exit there and not in this
  // call.
  world.director()->replaceScene(Scene::create());
  world.frames(1);
  // Three full passes over the tree: no node exits before all have been told, and none is cleaned
  // up before all have exited.
  EXPECT_EQ(journal, (Journal{"a:exitStart", "a1:exitStart", "b:exitStart", "a:exit", "a1:exit", "b:exit",
                              "a:cleanup", "a1:cleanup", "b:cleanup"}));
}

TEST_F(LifeCycle, AddingToARunningParentEntersRemovingExits) {
  Scene* scene = Scene::create();
  world.enter(scene);
  Recorder* c = Recorder::create("c", &journal);
  scene->addChild(c);
  // With the parent already running, addChild itself calls enter and finish; no frame is needed.
  EXPECT_EQ(journal, (Journal{"c:enter", "c:finish"}));
  EXPECT_TRUE(c->isRunning());
  journal.clear();
  // Removal drops the parent's reference, so this one keeps the node usable for the next steps.
  RefPtr<Recorder> keep(c);
  // Passing false skips cleanup, for a node that is going to be added again.
  scene->removeChild(c, false);
  EXPECT_EQ(journal, (Journal{"c:exitStart", "c:exit"}));
  EXPECT_FALSE(c->isRunning());
  journal.clear();
  scene->addChild(c);
  scene->removeChild(c, true);
  EXPECT_EQ(journal, (Journal{"c:enter", "c:finish", "c:exitStart", "c:exit", "c:cleanup"}));
  journal.clear();
  // Not running: no enter or exit, only the cleanup asked for.
  RefPtr<Node> offstage = Node::create();
  offstage->addChild(c);
  offstage->removeChild(c, true);
  EXPECT_EQ(journal, (Journal{"c:cleanup"}));
}

TEST_F(LifeCycle, ChildAddedDuringASiblingsEnterEntersOnce) {
  // Adds a sibling while the scene is still going through its children to enter them.
  class Spawner : public Node {
   public:
    Journal* journal = nullptr;
    void onEnter() override {
      Node::onEnter();
      // The newcomer could be entered by addChild and again by the scene's own walk, or missed by
      // both. The counts of 1 below rule out either.
      getParent()->addChild(Recorder::create("late", journal));
    }
  };
  Scene* scene = Scene::create();
  auto* spawner = new Spawner();
  spawner->journal = &journal;
  spawner->autorelease();
  scene->addChild(spawner);
  world.director()->runWithScene(scene);
  world.frames(1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "late:enter"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "late:finish"), 1);
}

TEST_F(LifeCycle, ActionsMadeBeforeRunningWaitForTheScene) {
  RefPtr<Scene> scene = Scene::create();
  Node* n = Node::create();
  scene->addChild(n);
  // The node is not running yet, so the action is stored but held back.
  n->runAction(MoveBy::create(1.0f, {60, 0}));
  world.advance(0.5);  // not in a running scene yet
  EXPECT_FLOAT_EQ(n->getPositionX(), 0);
  world.director()->runWithScene(scene.get());
  world.frames(1);
  // The frame that enters the scene does not move the node; the action counts from there.
  EXPECT_FLOAT_EQ(n->getPositionX(), 0);
  world.frames(30);
  // 30 frames at 60 a second are half of the action's second, so half of the 60 units.
  EXPECT_NEAR(n->getPositionX(), 30, 1e-3);
}

TEST_F(LifeCycle, NodeRemovingItselfFromItsOwnActionSurvivesTheCall) {
  Scene* scene = Scene::create();
  world.enter(scene);
  Node* n = Node::create();
  scene->addChild(n);
  int after = 0;
  n->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([n, &after] {
                                  // This drops the parent's reference and clears the node's
                                  // actions, including the sequence that is running this very
                                  // callback.
                                  n->removeFromParent();
                                  n->setTag(3);  // must still be alive here
                                  ++after;
                                }),
                                MoveBy::create(1.0f, {10, 0})));
  world.advance(0.2);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(scene->getChildrenCount(), 0u);
  // Long enough for the MoveBy to have run; the callback must not be reached a second time.
  world.advance(1.0);
  EXPECT_EQ(after, 1);
}

TEST_F(LifeCycle, CleanupDropsActionsSchedulesAndListeners) {
  Scene* scene = Scene::create();
  world.enter(scene);
  RefPtr<Node> n = Node::create();
  scene->addChild(n.get());
  Node* child = Node::create();
  n->addChild(child);
  // Everything is attached to the child, not to the node being removed, so the test also proves
  // that cleanup goes down the tree.
  child->runAction(MoveBy::create(1.0f, {10, 0}));
  child->schedule([](float) {}, "k");
  int touches = 0;
  auto* listener = EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [&](Touch*, Event*) {
    ++touches;
    return true;
  };
  world.director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, child);
  EXPECT_EQ(child->getNumberOfRunningActions(), 1u);
  world.tap({100, 100});
  // The first tap shows that the listener works, so the silence after removal means something.
  EXPECT_EQ(touches, 1);
  n->removeFromParent();
  EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
  EXPECT_FALSE(child->isScheduled("k"));
  // Back on stage, the listener is gone for good.
  scene->addChild(n.get());
  world.tap({100, 100});
  EXPECT_EQ(touches, 1);
}

TEST(NodeLayers, IsLayerSeesLayersAndSubclassesOnly) {
  testsupport::World world;
  struct MyLayer : Layer {};
  RefPtr<Layer> layer = Layer::create();
  // Made with plain new and never autoreleased, so adopt hands the object's first reference to the
  // RefPtr.
  RefPtr<Layer> mine = adopt(static_cast<Layer*>(new MyLayer()));
  RefPtr<Scene> scene = Scene::create();
  RefPtr<Node> node = Node::create();
  EXPECT_TRUE(isLayer(layer.get()));
  EXPECT_TRUE(isLayer(mine.get()));
  // A scene is a node that holds layers but is not one itself.
  EXPECT_FALSE(isLayer(scene.get()));
  EXPECT_FALSE(isLayer(node.get()));
  // Null is allowed and counts as not a layer, so callers need no check of their own.
  EXPECT_FALSE(isLayer(nullptr));
}

}  // namespace
}  // namespace engine
