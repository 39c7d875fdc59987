/*
 * Drives a menu with simulated touches and checks which item is selected, which callback runs and
 * whether the touch goes on to a listener beneath. Touches are queued on the world and take effect
 * when frames run, so the tests step a frame before they look at the result. Item callbacks append
 * to the fixture's fired list, while belowBegan counts touches the menu did not swallow. Other
 * tests cover item layout, the pictures an item shows, and menus removed while a touch or a
 * callback is still in progress.
 */
#include "engine/menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/event_dispatcher.h"
#include "engine/event_listener.h"
#include "engine/menu_item.h"
#include "engine/scene.h"
#include "sprite_test_util.h"

namespace engine {
namespace {

using namespace spritetest;

constexpr Vec2 kCentre{384, 512};

class MenuTest : public TouchSceneTest {
 protected:
  // Writes a one-colour picture and returns what writePng gives back, ready for a create call.
  // Different colours per state let the pixel tests tell which picture was drawn.
  std::string solid(const std::string& name, Color4B colour, int w = 100, int h = 50) {
    return writePng(name, w, h, std::vector<Color4B>(std::size_t(w) * h, colour));
  }

  // A 100 x 50 item whose callback records its tag.
  MenuItemImage* item(int tag, const std::string& disabled = "") {
    // The callback captures the fixture, so the item must not be activated after the test has
    // ended.
    MenuItemImage* i = MenuItemImage::create(
        solid("normal.png", kRed), solid("selected.png", kGreen), disabled,
        [this](Ref* sender) { fired.push_back(static_cast<Node*>(sender)->getTag()); });
    i->setTag(tag);
    return i;
  }

  // Tags in the order the callbacks ran; a double activation would show up as a repeated entry.
  std::vector<int> fired;
};

TEST_F(MenuTest, WindowSizedAtTheCentreWithItemsInOrder) {
  MenuItemImage* a = item(1);
  MenuItemImage* b = item(2);
  Menu* menu = Menu::create(a, b, nullptr);
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(isLayer(menu));
  EXPECT_EQ(menu->getContentSize(), Size(768, 1024));
  EXPECT_EQ(menu->getPosition(), kCentre);
  // Ignoring the anchor puts the menu's origin, not its middle, at the window centre, so an item
  // at (0, 0) appears in the middle of the window.
  EXPECT_TRUE(menu->isIgnoreAnchorPointForPosition());
  EXPECT_EQ(menu->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
  EXPECT_TRUE(menu->isCascadeOpacityEnabled());
  EXPECT_TRUE(menu->isCascadeColorEnabled());
  ASSERT_EQ(menu->getChildrenCount(), 2u);
  // Items take their list index as z-order, which later decides who wins where they overlap.
  EXPECT_EQ(a->getLocalZOrder(), 0);
  EXPECT_EQ(b->getLocalZOrder(), 1);
  EXPECT_EQ(a->getContentSize(), Size(100, 50));
  EXPECT_EQ(a->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);

  // The list ends at the first null; an empty menu is fine too.
  EXPECT_EQ(Menu::create(item(3), nullptr, item(4))->getChildrenCount(), 1u);
  EXPECT_EQ(Menu::create()->getChildrenCount(), 0u);
  EXPECT_EQ(Menu::createWithArray({item(5), item(6), item(7)})->getChildrenCount(), 3u);

  menu->alignItemsHorizontallyWithPadding(10);
  // The row is 100 + 10 + 100 = 210 wide and centred on 0, so it starts at -105 and the first
  // item's middle is at -55.
  EXPECT_EQ(a->getPosition(), Vec2(-55, 0));
  EXPECT_EQ(b->getPosition(), Vec2(55, 0));
  b->setScale(2);  // scaled items take their scaled height
  menu->alignItemsVerticallyWithPadding(10);
  // The heights are 50 and 100 with 10 between, 160 in all. From the top at 80, a's middle is 80 -
  // 25 = 55 and b's is 80 - 50 - 10 - 50 = -30.
  EXPECT_EQ(a->getPosition(), Vec2(0, 55));
  EXPECT_EQ(b->getPosition(), Vec2(0, -30));
}

TEST_F(MenuTest, TapOnItemActivatesOnReleaseAndSwallows) {
  MenuItemImage* a = item(1);
  scene->addChild(Menu::create(a, nullptr));
  world.touchDown(0, kCentre + Vec2(45, 20));  // inside the 100 x 50 item centred there
  world.frames(1);
  EXPECT_TRUE(a->isSelected());
  EXPECT_TRUE(a->getSelectedImage()->isVisible());
  EXPECT_FALSE(a->getNormalImage()->isVisible());
  // Pressing only selects; the callback waits for the release.
  EXPECT_TRUE(fired.empty());
  world.touchUp(0, kCentre + Vec2(45, 20));
  world.frames(1);
  EXPECT_EQ(fired, std::vector<int>{1});
  EXPECT_FALSE(a->isSelected());
  EXPECT_TRUE(a->getNormalImage()->isVisible());
  // The listener beneath saw nothing, because the menu claimed the touch and swallowed it.
  EXPECT_EQ(belowBegan, 0);
}

TEST_F(MenuTest, NoClaimWhereTheItemCannotBeHit) {
  // One way per value to make the item unhittable, with kNone as the control case that must still
  // fire.
  enum class Block { kNone, kOutside, kItemDisabled, kItemHidden, kMenuHidden, kParentHidden, kMenuDisabled,
                     kMenuScaledToZero };
  for (Block block : {Block::kNone, Block::kOutside, Block::kItemDisabled, Block::kItemHidden, Block::kMenuHidden,
                      Block::kParentHidden, Block::kMenuDisabled, Block::kMenuScaledToZero}) {
    SCOPED_TRACE(int(block));
    fired.clear();
    belowBegan = 0;
    Node* parent = Node::create();
    scene->addChild(parent);
    MenuItemImage* a = item(1);
    Menu* menu = Menu::create(a, nullptr);
    parent->addChild(menu);
    Vec2 at = kCentre;
    // The item reaches 50 to each side of the centre, so 51 is just past its edge.
    if (block == Block::kOutside) at = kCentre + Vec2(51, 0);
    if (block == Block::kItemDisabled) a->setEnabled(false);
    if (block == Block::kItemHidden) a->setVisible(false);
    if (block == Block::kMenuHidden) menu->setVisible(false);
    if (block == Block::kParentHidden) parent->setVisible(false);
    if (block == Block::kMenuDisabled) menu->setEnabled(false);
    if (block == Block::kMenuScaledToZero) menu->setScale(0);
    world.tap(at);
    const bool hit = block == Block::kNone;
    EXPECT_EQ(fired.size(), hit ? 1u : 0u);
    // A touch the menu does not claim has to reach the listener beneath exactly once.
    EXPECT_EQ(belowBegan, hit ? 0 : 1);
    // Clears the stage for the next case; the working kNone menu would otherwise stay and claim
    // later taps at the centre.
    parent->removeFromParent();
  }
}

TEST_F(MenuTest, MovingOffTheItemAndReleasingActivatesNothing) {
  MenuItemImage* a = item(1);
  scene->addChild(Menu::create(a, nullptr));
  world.touchDown(0, kCentre);
  world.frames(1);
  world.touchMove(0, kCentre + Vec2(0, 26));  // just above the item
  world.frames(1);
  // Leaving the item deselects it, but the menu keeps following the touch, as the second half
  // shows when the finger comes back.
  EXPECT_FALSE(a->isSelected());
  world.touchUp(0, kCentre + Vec2(0, 26));
  world.frames(1);
  EXPECT_TRUE(fired.empty());

  // Back onto it before lifting: it fires after all.
  world.touchDown(0, kCentre);
  world.frames(1);
  world.touchMove(0, kCentre + Vec2(0, 100));
  world.frames(1);
  // The item is 50 high, so 25 lies exactly on its edge and still counts as inside.
  world.touchMove(0, kCentre + Vec2(0, 25));
  world.frames(1);
  EXPECT_TRUE(a->isSelected());
  world.touchUp(0, kCentre + Vec2(0, 25));
  world.frames(1);
  EXPECT_EQ(fired, std::vector<int>{1});
}

TEST_F(MenuTest, SelectionFollowsTheFingerToTheTopMostItem) {
  MenuItemImage* a = item(1);
  MenuItemImage* b = item(2);
  MenuItemImage* c = item(3);
  Menu* menu = Menu::create(a, b, c, nullptr);
  menu->alignItemsHorizontallyWithPadding(0);  // a at -100, b at 0, c at 100
  scene->addChild(menu);
  world.touchDown(0, kCentre + Vec2(-100, 0));
  world.frames(1);
  EXPECT_EQ(menu->getSelectedItem(), a);
  // b spans -50 to 50 here, so 10 is on b and the selection passes from a to b within one touch.
  world.touchMove(0, kCentre + Vec2(10, 0));
  world.frames(1);
  EXPECT_FALSE(a->isSelected());
  EXPECT_TRUE(b->isSelected());
  world.touchUp(0, kCentre + Vec2(10, 0));
  world.frames(1);
  EXPECT_EQ(fired, std::vector<int>{2});

  // Where b and c overlap, the later (higher) item wins.
  c->setPosition(40, 0);
  // c now spans -10 to 90 and b still spans -50 to 50, so 20 lies on both.
  world.tap(kCentre + Vec2(20, 0));
  EXPECT_EQ(fired, (std::vector<int>{2, 3}));
}

TEST_F(MenuTest, SecondFingerAndCancelledTouch) {
  MenuItemImage* a = item(1);
  MenuItemImage* b = item(2);
  Menu* menu = Menu::create(a, b, nullptr);
  menu->alignItemsHorizontallyWithPadding(0);  // a at -50, b at 50
  scene->addChild(menu);
  // The test needs the second finger to be delivered, or the belowBegan count below would stay 0.
  world.view()->setMultipleTouchEnabled(true);
  world.touchDown(0, kCentre + Vec2(-50, 0));
  world.frames(1);
  world.touchDown(1, kCentre + Vec2(50, 0));
  world.frames(1);
  EXPECT_FALSE(b->isSelected());
  EXPECT_EQ(belowBegan, 1);  // the second finger was refused
  // A cancel deselects like a release but must not activate, and it returns the menu to waiting
  // for a new touch.
  world.touchCancel(0, kCentre + Vec2(-50, 0));
  world.frames(1);
  EXPECT_FALSE(a->isSelected());
  EXPECT_EQ(menu->getState(), Menu::State::kWaiting);
  // Lifting over b fires nothing, since the menu never claimed this finger.
  world.touchUp(1, kCentre + Vec2(50, 0));
  world.frames(1);
  EXPECT_TRUE(fired.empty());
}

TEST_F(MenuTest, PicturesForSelectedAndDisabled) {
  MenuItemImage* withDisabled = item(1, solid("disabled.png", kBlue));
  EXPECT_TRUE(withDisabled->getNormalImage()->isVisible());
  EXPECT_FALSE(withDisabled->getSelectedImage()->isVisible());
  EXPECT_FALSE(withDisabled->getDisabledImage()->isVisible());
  withDisabled->setEnabled(false);
  EXPECT_TRUE(withDisabled->getDisabledImage()->isVisible());
  EXPECT_FALSE(withDisabled->getNormalImage()->isVisible());
  // A disabled item does not run its callback even when asked to.
  withDisabled->activate();
  EXPECT_TRUE(fired.empty());
  withDisabled->setEnabled(true);
  withDisabled->activate();
  EXPECT_EQ(fired, std::vector<int>{1});

  // Missing pictures fall back to the normal one.
  MenuItemImage* plain = MenuItemImage::create(solid("n.png", kRed), "", [](Ref*) {});
  EXPECT_EQ(plain->getSelectedImage(), nullptr);
  // With no selected picture to switch to, the normal one has to stay visible or the item would
  // vanish while pressed.
  plain->selected();
  EXPECT_TRUE(plain->getNormalImage()->isVisible());
  plain->unselected();
  plain->setEnabled(false);
  EXPECT_TRUE(plain->getNormalImage()->isVisible());

  // What shows is what draws: selected green over the normal red.
  MenuItemImage* drawn = item(2);
  drawn->setPosition(50, 25);
  EXPECT_TRUE(near(pixelAt(drawAlone(100, 50, {drawn}), 50, 25), kRed));
  drawn->selected();
  EXPECT_TRUE(near(pixelAt(drawAlone(100, 50, {drawn}), 50, 25), kGreen));

  // Replacing a picture swaps the child.
  Sprite* other = Sprite::create(solid("big.png", kWhite, 120, 60));
  drawn->setNormalImage(other);
  EXPECT_EQ(drawn->getNormalImage(), other);
  EXPECT_EQ(other->getParent(), drawn);
  // The item takes its size, and so its touch area, from the new normal picture.
  EXPECT_EQ(drawn->getContentSize(), Size(120, 60));
  // The new normal picture and the selected one; a third child would mean the old normal had been
  // left behind.
  EXPECT_EQ(drawn->getChildrenCount(), 2u);
}

TEST_F(MenuTest, MenuRemovedMidTouchLeavesNothingPressedOrAlive) {
  // A throwaway item loads the pictures first, so that the baseline count already includes what
  // the cache holds.
  item(9);
  releasepool::drain();  // the pictures stay cached from here on
  const std::size_t baseline = Ref::liveCount();
  // This reference keeps the item alive after the menu goes, so its state can still be read.
  RefPtr<MenuItemImage> a(item(1));
  Menu* menu = Menu::create(a.get(), nullptr);
  scene->addChild(menu);
  world.touchDown(0, kCentre);
  world.frames(1);
  ASSERT_TRUE(a->isSelected());
  // Removal in mid-touch must deselect the item at once, as no release will reach the menu any
  // more.
  menu->removeFromParent();
  EXPECT_FALSE(a->isSelected());
  world.touchUp(0, kCentre);
  world.frames(1);
  EXPECT_TRUE(fired.empty());
  // Drop the last own reference and drain the pool before counting, or objects merely waiting for
  // release would look like leaks.
  a.reset();
  releasepool::drain();
  EXPECT_EQ(Ref::liveCount(), baseline);
}

// A menu that lets touches through, set up the way a game subclass does it.
class PassThroughMenu : public Menu {
 public:
  static PassThroughMenu* createWithArray(const std::vector<MenuItem*>& items) {
    auto* menu = new PassThroughMenu();
    menu->initWithArray(items);
    menu->autorelease();
    return menu;
  }
  bool initWithArray(const std::vector<MenuItem*>& items) override {
    // Uses initMenu for the items and then adds a listener that does not swallow. The began count
    // of 1 in the test below shows that a tap is handled by one listener only.
    return initMenu(items) && addTouchListener(false) != nullptr;
  }
  bool onTouchBegan(Touch* touch, Event* event) override {
    // Counts the call before the base class decides whether to claim the touch, so refused touches
    // count too.
    ++began;
    return Menu::onTouchBegan(touch, event);
  }
  int began = 0;
};

TEST_F(MenuTest, SubclassCanRegisterItsOwnListener) {
  PassThroughMenu* menu = PassThroughMenu::createWithArray({item(1)});
  scene->addChild(menu);
  world.tap(kCentre);
  EXPECT_EQ(menu->began, 1);
  EXPECT_EQ(fired, std::vector<int>{1});
  // The item fired and the listener beneath saw the same tap, which is what not swallowing means.
  EXPECT_EQ(belowBegan, 1);
}

TEST_F(MenuTest, CallbackMayRemoveTheMenu) {
  MenuItemImage* a = MenuItemImage::create(solid("n.png", kRed), "", [this](Ref* sender) {
    fired.push_back(1);
    // The sender's parent is the menu, so this removes the menu while it is still in the middle of
    // activating its item.
    static_cast<Node*>(sender)->getParent()->removeFromParent();
  });
  scene->addChild(Menu::create(a, nullptr));
  world.tap(kCentre);
  EXPECT_EQ(fired, std::vector<int>{1});
  EXPECT_EQ(scene->getChildrenCount(), 1u);  // only the listener node below
  world.tap(kCentre);
  EXPECT_EQ(fired, std::vector<int>{1});
  // The first tap was swallowed by the menu; only the second, with the menu gone, came through.
  EXPECT_EQ(belowBegan, 1);
}

}  // namespace
}  // namespace engine
