/*
 * Follows one touch at a time through the base menu's state and selected item. A touch that begins
 * on an item highlights it, moves shift the highlight to the item under the finger, and lifting
 * clears the state before deciding whether to activate. Every way of creating a menu ends in
 * createWithArray, which returns an autoreleased menu or null.
 */
#include "toolkit/MenuTouchDown.h"

#include "app/Globals.h"
#include "engine/menu_item.h"
#include "engine/ref.h"
#include "engine/touch.h"

using namespace engine;

MenuTouchDown* MenuTouchDown::create() { return createWithArray({}); }

MenuTouchDown* MenuTouchDown::createWithList(std::initializer_list<MenuItem*> items) {
  std::vector<MenuItem*> list;
  for (MenuItem* item : items) {
    // Items after the first null are dropped: (a, nullptr, b) gives a menu of a alone.
    if (!item) break;
    list.push_back(item);
  }
  return createWithArray(list);
}

MenuTouchDown* MenuTouchDown::createWithItems(MenuItem* first, va_list rest) {
  // Held until the menu has made them its children.
  std::vector<RefPtr<MenuItem>> held;
  std::vector<MenuItem*> items;
  for (MenuItem* item = first; item; item = va_arg(rest, MenuItem*)) {
    held.emplace_back(item);
    items.push_back(item);
  }
  return createWithArray(items);
}

MenuTouchDown* MenuTouchDown::createWithArray(const std::vector<MenuItem*>& items) {
  auto* menu = new MenuTouchDown();
  if (menu->initWithArray(items)) {
    menu->autorelease();
    return menu;
  }
  delete menu;
  return nullptr;
}

bool MenuTouchDown::initWithArray(const std::vector<MenuItem*>& items) {
  // The listener is added only once the menu itself is set up; if either step fails, creation
  // fails.
  return initMenu(items) && addTouchListener(false) != nullptr;
}

bool MenuTouchDown::onTouchBegan(Touch* touch, Event*) {
  // Kept even for a refused touch.
  touchDownLocation_ = touch->getLocation();
  if (state_ != State::kWaiting || !isVisible() || !enabled_ || !isShownWithAncestors())
    return false;
  MenuItem* item = getItemForTouch(touch);
  if (!item) return false;
  selectedItem_.reset(item);
  state_ = State::kTracking;
  item->selected();
  return true;
}

void MenuTouchDown::onTouchMoved(Touch* touch, Event*) {
  // May be null when the finger is between items. Tracking goes on, and a later move can select an
  // item again.
  MenuItem* item = getItemForTouch(touch);
  if (item == selectedItem_.get()) return;
  if (selectedItem_) selectedItem_->unselected();
  selectedItem_.reset(item);
  if (item) item->selected();
}

void MenuTouchDown::onTouchEnded(Touch* touch, Event*) {
  // Idle before the callback runs: it may rebuild the strip or change the scene.
  RefPtr<MenuTouchDown> keep(this);
  RefPtr<MenuItem> item = std::move(selectedItem_);
  selectedItem_.reset();
  state_ = State::kWaiting;
  // A move may have left the finger over no item: then nothing fires.
  if (!item) return;
  // The highlight is removed even when the lift turns out not to be a tap.
  item->unselected();
  const Vec2 end = touch->getLocation();
  const float dx = end.x - touchDownLocation_.x;
  const float dy = end.y - touchDownLocation_.y;
  // Down at (100, 200), a lift at (110, 190) still counts and one at (111, 200) does not.
  const bool tapped = dx >= -kTapSlack && dx <= kTapSlack && dy >= -kTapSlack && dy <= kTapSlack;
  if (!tapped) return;
  if (!isIphone5 || (end.y > kBandBottom && end.y < kBandTop)) item->activate();
}

void MenuTouchDown::onTouchCancelled(Touch*, Event*) {
  if (selectedItem_) selectedItem_->unselected();
  selectedItem_.reset();
  state_ = State::kWaiting;
}
