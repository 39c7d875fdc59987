/*
 * Sends simulated touches to a menu of two adjoining items and records which item callbacks run.
 * An item fires when the finger lifts with that item selected and near the place of the last
 * touch-down, and on tall screens also within a vertical band. The menu leaves touches to whatever
 * lies beneath it, so a second listener on the parent layer counts what it receives. Each touch
 * step is followed by a frame, and the menu must be back in its waiting state after the gesture.
 */
#include "toolkit/MenuTouchDown.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/event_dispatcher.h"
#include "engine/event_listener.h"
#include "engine/menu_item.h"
#include "toolkit_scene.h"

namespace {

using namespace engine;

// Two 100 x 700 items side by side: A over x 150..250, B over x 250..350, both over y 50..750
// of the window, so the tall-screen band (83, 465) lies inside them.
class MenuTouchDownTest : public toolkitsupport::ToolkitScene {
 protected:
  MenuTouchDownTest() {
    a = item("A", {200, 400});
    b = item("B", {300, 400});
    menu = MenuTouchDown::create(a, b, nullptr);
    layer->addChild(menu, 1);
    // What lies under the menu: it must see every touch too.
    auto* below = EventListenerTouchOneByOne::create();
    // Returning true claims the touch; without that the listener would not get the matching end
    // event.
    below->onTouchBegan = [this](Touch*, Event*) {
      ++belowBegan;
      return true;
    };
    below->onTouchEnded = [this](Touch*, Event*) { ++belowEnded; };
    // Bound to the layer, which lies below the menu in the scene graph, so it gets each touch
    // after the menu and would miss those that the menu swallowed.
    world.director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(below, layer);
  }

  // Takes window coordinates and converts them: A at (200, 400) is placed at (-184, -112) in the
  // menu. The callback keeps its own copy of the name and appends it to fired.
  MenuItem* item(const std::string& name, Vec2 windowCentre) {
    MenuItem* it = MenuItem::create([this, name](Ref*) { fired.push_back(name); });
    it->setContentSize(Size(100, 700));
    // The menu's origin is the window centre.
    it->setPosition(windowCentre - Vec2(384, 512));
    return it;
  }

  // One frame after each step delivers it before the next, so the menu sees a separate begin, move
  // and end.
  void drag(Vec2 from, Vec2 to) {
    world.touchDown(0, from);
    world.frames(1);
    world.touchMove(0, to);
    world.frames(1);
    world.touchUp(0, to);
    world.frames(1);
  }

  MenuItem* a = nullptr;
  MenuItem* b = nullptr;
  MenuTouchDown* menu = nullptr;
  std::vector<std::string> fired;
  int belowBegan = 0;
  int belowEnded = 0;
};

TEST_F(MenuTouchDownTest, FiresOnlyWithinTenPointsOfTheTouchDown) {
  struct Case {
    Vec2 from, to;
    bool fires;
  };
  // The limit is 10 on each axis and includes 10 itself: (210, 290) fires although it is about 14
  // points away in a straight line, while 10.5 on one axis alone does not.
  const std::vector<Case> cases = {
      {{200, 300}, {200, 300}, true},     {{200, 300}, {210, 290}, true},
      {{200, 300}, {190, 310}, true},     {{200, 300}, {210.5f, 300}, false},
      {{200, 300}, {200, 289.5f}, false}, {{200, 300}, {189.5f, 300}, false},
  };
  // Every y used here is inside the band, so the tall-screen flag must not change the outcome.
  for (bool tall : {false, true}) {
    isIphone5 = tall;
    for (const Case& c : cases) {
      fired.clear();
      drag(c.from, c.to);
      EXPECT_EQ(fired.size(), c.fires ? 1u : 0u)
          << "tall " << tall << " to (" << c.to.x << ", " << c.to.y << ")";
      EXPECT_EQ(menu->getState(), Menu::State::kWaiting);
    }
  }
}

TEST_F(MenuTouchDownTest, TallScreensFireOnlyInsideTheBand) {
  struct Case {
    float y;
    bool tall, fires;
  };
  // Both band edges are excluded, so 83 and 465 do not fire but 83.5 and 464.5 do. The touches at
  // 60 and 600 are on the item, which means the band alone rejects them.
  const std::vector<Case> cases = {
      {83, true, false},  {83.5f, true, true}, {464.5f, true, true}, {465, true, false},
      {600, true, false}, {60, true, false},   {600, false, true},   {83, false, true},
  };
  for (const Case& c : cases) {
    isIphone5 = c.tall;
    fired.clear();
    world.tap({200, c.y});
    EXPECT_EQ(fired.size(), c.fires ? 1u : 0u) << "y " << c.y << " tall " << c.tall;
  }
}

TEST_F(MenuTouchDownTest, SlidingToANeighbourFiresTheNeighbour) {
  // The finger crosses the border at x 250 but moves exactly 10 points, which the distance check
  // still allows. The item selected at the end counts, not the first one.
  drag({245, 300}, {255, 300});
  EXPECT_EQ(fired, std::vector<std::string>{"B"});
  EXPECT_FALSE(a->isSelected());
  EXPECT_FALSE(b->isSelected());
}

TEST_F(MenuTouchDownTest, PassesEveryTouchOnToTheNodesBelow) {
  world.tap({200, 300});
  EXPECT_EQ(fired, std::vector<std::string>{"A"});
  EXPECT_EQ(belowBegan, 1);
  EXPECT_EQ(belowEnded, 1);
  // Outside both items the menu has nothing to select, and the listener below still gets the
  // touch.
  world.tap({600, 300});
  EXPECT_EQ(belowBegan, 2);
  EXPECT_EQ(fired.size(), 1u);
}

TEST_F(MenuTouchDownTest, LiftingWithNoItemSelectedFiresNothing) {
  // Down on A, off every item, then up back near the start: no move brings the selection back.
  world.touchDown(0, {200, 300});
  world.frames(1);
  world.touchMove(0, {600, 300});
  world.frames(1);
  EXPECT_EQ(menu->getSelectedItem(), nullptr);
  world.touchUp(0, {205, 300});
  world.frames(1);
  EXPECT_TRUE(fired.empty());
  EXPECT_EQ(menu->getState(), Menu::State::kWaiting);

  // A normal tap afterwards shows that the abandoned gesture left nothing behind.
  world.tap({200, 300});
  EXPECT_EQ(fired, std::vector<std::string>{"A"});
}

TEST_F(MenuTouchDownTest, RefusesASecondFingerAndEveryTouchWhenOff) {
  // Without this the second finger might not be delivered, and its refusal would go untested.
  world.view()->setMultipleTouchEnabled(true);
  world.touchDown(0, {200, 300});
  world.frames(1);
  world.touchDown(1, {300, 300});
  world.frames(1);
  EXPECT_EQ(menu->getSelectedItem(), a);
  // The refused finger still moved the touch-down location.
  EXPECT_EQ(menu->getTouchDownLocation(), Vec2(300, 300));
  world.touchUp(1, {300, 300});
  world.frames(1);
  EXPECT_TRUE(fired.empty());
  world.touchUp(0, {200, 300});
  world.frames(1);
  EXPECT_TRUE(fired.empty()) << "A lifted 100 points from the last touch-down";

  // Three separate reasons to refuse a touch: menu disabled, an ancestor hidden, item disabled.
  // Each is undone before the next, so one cannot cover for another.
  menu->setEnabled(false);
  world.tap({200, 300});
  menu->setEnabled(true);
  layer->setVisible(false);
  world.tap({200, 300});
  layer->setVisible(true);
  a->setEnabled(false);
  world.tap({200, 300});
  EXPECT_TRUE(fired.empty());
}

TEST_F(MenuTouchDownTest, CancelFiresNothing) {
  world.touchDown(0, {200, 300});
  world.frames(1);
  EXPECT_TRUE(a->isSelected());
  world.touchCancel(0, {200, 300});
  world.frames(1);
  EXPECT_FALSE(a->isSelected());
  // Cancelling must also bring the state back, or the menu would refuse the next touch as it
  // refuses a second finger.
  EXPECT_EQ(menu->getState(), Menu::State::kWaiting);
  EXPECT_TRUE(fired.empty());
}

TEST_F(MenuTouchDownTest, CreatorsLayOutTheMenuOverTheWindow) {
  EXPECT_EQ(menu->getChildrenCount(), 2u);
  // Depth follows the order of the arguments, starting from 0.
  EXPECT_EQ(a->getLocalZOrder(), 0);
  EXPECT_EQ(b->getLocalZOrder(), 1);
  EXPECT_EQ(menu->getContentSize(), Size(768, 1024));
  // With the anchor ignored, this puts the menu's origin at the window centre, which is what
  // item() subtracts.
  EXPECT_EQ(menu->getPosition(), Vec2(384, 512));
  EXPECT_TRUE(menu->isIgnoreAnchorPointForPosition());
  EXPECT_TRUE(menu->isCascadeOpacityEnabled());

  MenuTouchDown* empty = MenuTouchDown::create();
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->getChildrenCount(), 0u);
  MenuTouchDown* fromArray =
      MenuTouchDown::createWithArray({MenuItem::create(), MenuItem::create()});
  ASSERT_NE(fromArray, nullptr);
  EXPECT_EQ(fromArray->getChildrenCount(), 2u);
}

// Makes the va_list that createWithItems expects. The caller has to end the list with a null
// MenuItem pointer, and after the call the va_list is fit for nothing but va_end.
MenuTouchDown* fromVarargs(MenuItem* first, ...) {
  va_list rest;
  va_start(rest, first);
  MenuTouchDown* menu = MenuTouchDown::createWithItems(first, rest);
  va_end(rest);
  return menu;
}

TEST_F(MenuTouchDownTest, TakesAVariableArgumentList) {
  MenuItem* x = MenuItem::create();
  MenuItem* y = MenuItem::create();
  // Variadic arguments are not converted to a parameter type, so the cast makes the terminator the
  // same pointer type as the items.
  MenuTouchDown* list = fromVarargs(x, y, static_cast<MenuItem*>(nullptr));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->getChildrenCount(), 2u);
  EXPECT_EQ(list->getChildren()[0], x);
  EXPECT_EQ(list->getChildren()[1], y);
}

}  // namespace
