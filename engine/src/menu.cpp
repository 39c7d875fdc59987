#include "engine/menu.h"

#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/event_listener.h"
#include "engine/menu_item.h"
#include "engine/touch.h"
#include "ui_touch.h"

namespace engine {

Menu* Menu::create() { return createWithArray({}); }

Menu* Menu::createWithList(std::initializer_list<MenuItem*> items) {
  std::vector<MenuItem*> list;
  for (MenuItem* item : items) {
    if (!item) break;
    list.push_back(item);
  }
  return createWithArray(list);
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
  auto* menu = new Menu();
  if (menu->initWithArray(items)) {
    menu->autorelease();
    return menu;
  }
  delete menu;
  return nullptr;
}

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
  return initMenu(items) && addTouchListener(true) != nullptr;
}

bool Menu::initMenu(const std::vector<MenuItem*>& items) {
  if (!Layer::init()) return false;
  enabled_ = true;
  const Size win = Director::getInstance()->getWinSize();
  setIgnoreAnchorPointForPosition(true);
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  setContentSize(win);
  setPosition(win.width / 2, win.height / 2);
  int z = 0;
  for (MenuItem* item : items)
    if (item) addChild(item, z++);
  selectedItem_.reset();
  state_ = State::kWaiting;
  setCascadeColorEnabled(true);
  setCascadeOpacityEnabled(true);
  return true;
}

EventListenerTouchOneByOne* Menu::addTouchListener(bool swallowTouches) {
  EventDispatcher* dispatcher = getEventDispatcher();
  if (touchListener_) dispatcher->removeEventListener(touchListener_);
  auto* listener = EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(swallowTouches);
  listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
  listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
  listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
  listener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
  dispatcher->addEventListenerWithSceneGraphPriority(listener, this);
  touchListener_ = listener->isRegistered() ? listener : nullptr;
  return touchListener_;
}

bool Menu::isShownWithAncestors() const { return ui::isShownWithAncestors(this); }

MenuItem* Menu::getItemForTouch(Touch* touch) {
  Vec2 p;
  if (!ui::touchInNodeSpace(this, touch, p)) return nullptr;
  sortAllChildren();
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    auto* item = dynamic_cast<MenuItem*>(*it);
    if (item && item->isVisible() && item->isEnabled() && item->rect().containsPoint(p)) return item;
  }
  return nullptr;
}

bool Menu::onTouchBegan(Touch* touch, Event*) {
  if (state_ != State::kWaiting || !enabled_ || !isShownWithAncestors()) return false;
  MenuItem* item = getItemForTouch(touch);
  if (!item) return false;
  selectedItem_.reset(item);
  state_ = State::kTracking;
  item->selected();
  return true;
}

void Menu::onTouchMoved(Touch* touch, Event*) {
  if (state_ == State::kTracking) selectItemUnder(touch);
}

void Menu::selectItemUnder(Touch* touch) {
  MenuItem* item = getItemForTouch(touch);
  if (item == selectedItem_.get()) return;
  if (selectedItem_) selectedItem_->unselected();
  selectedItem_.reset(item);
  if (item) item->selected();
}

void Menu::onTouchEnded(Touch* touch, Event*) {
  if (state_ != State::kTracking) return;
  selectItemUnder(touch);
  // Idle before the callback runs: it may replace the scene or rebuild this menu.
  RefPtr<Menu> keep(this);
  RefPtr<MenuItem> item = std::move(selectedItem_);
  state_ = State::kWaiting;
  if (item) {
    item->unselected();
    item->activate();
  }
}

void Menu::onTouchCancelled(Touch*, Event*) {
  if (state_ != State::kTracking) return;
  if (selectedItem_) selectedItem_->unselected();
  selectedItem_.reset();
  state_ = State::kWaiting;
}

void Menu::removeChild(Node* child, bool cleanup) {
  if (child && child == selectedItem_.get()) selectedItem_.reset();
  Layer::removeChild(child, cleanup);
}

void Menu::onExit() {
  // A menu leaving the screen mid-touch must not keep an item pressed.
  if (state_ == State::kTracking) {
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_.reset();
    state_ = State::kWaiting;
  }
  Layer::onExit();
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
  float height = -padding;
  for (Node* child : children_) height += child->getContentSize().height * child->getScaleY() + padding;
  float y = height / 2;
  for (Node* child : children_) {
    const float h = child->getContentSize().height * child->getScaleY();
    child->setPosition(0, y - h / 2);
    y -= h + padding;
  }
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
  float width = -padding;
  for (Node* child : children_) width += child->getContentSize().width * child->getScaleX() + padding;
  float x = -width / 2;
  for (Node* child : children_) {
    const float w = child->getContentSize().width * child->getScaleX();
    child->setPosition(x + w / 2, 0);
    x += w + padding;
  }
}

}  // namespace engine
