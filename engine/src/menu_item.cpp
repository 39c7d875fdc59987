#include "engine/menu_item.h"

#include "engine/sprite.h"

namespace engine {
namespace {
template <class T, class Init>
T* made(T* item, Init init) {
  if (init(item)) {
    item->autorelease();
    return item;
  }
  delete item;
  return nullptr;
}
}  // namespace

// ---- MenuItem ----

MenuItem::MenuItem() { setAnchorPoint(Vec2::ANCHOR_MIDDLE); }

MenuItem* MenuItem::create(const MenuCallback& callback) {
  return made(new MenuItem(), [&](MenuItem* i) { return i->initWithCallback(callback); });
}

bool MenuItem::initWithCallback(const MenuCallback& callback) {
  if (!Node::init()) return false;
  callback_ = callback;
  enabled_ = true;
  selected_ = false;
  return true;
}

void MenuItem::activate() {
  if (!enabled_ || !callback_) return;
  // The callback may remove the item, or replace itself through setCallback.
  RefPtr<MenuItem> keep(this);
  MenuCallback callback = callback_;
  callback(this);
}

void MenuItem::selected() { selected_ = true; }
void MenuItem::unselected() { selected_ = false; }

// ---- MenuItemSprite ----

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, const MenuCallback& callback) {
  return create(normal, selected, nullptr, callback);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled,
                                       const MenuCallback& callback) {
  return made(new MenuItemSprite(),
              [&](MenuItemSprite* i) { return i->initWithNormalSprite(normal, selected, disabled, callback); });
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled,
                                          const MenuCallback& callback) {
  if (!initWithCallback(callback)) return false;
  setNormalImage(normal);
  setSelectedImage(selected);
  setDisabledImage(disabled);
  return true;
}

void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
  if (image == slot) return;
  if (slot) removeChild(slot, true);
  slot = image;
  if (image) {
    image->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    image->setPosition(Vec2::ZERO);
    addChild(image, 0);
  }
  updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image) {
  replaceImage(normal_, image);
  if (normal_) setContentSize(normal_->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) { replaceImage(selectedImage_, image); }
void MenuItemSprite::setDisabledImage(Node* image) { replaceImage(disabled_, image); }

void MenuItemSprite::selected() {
  MenuItem::selected();
  updateImagesVisibility();
}

void MenuItemSprite::unselected() {
  MenuItem::unselected();
  updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
  MenuItem::setEnabled(enabled);
  updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility() {
  Node* shown = normal_;
  if (!enabled_ && disabled_)
    shown = disabled_;
  else if (enabled_ && selected_ && selectedImage_)
    shown = selectedImage_;
  for (Node* image : {normal_, selectedImage_, disabled_})
    if (image) image->setVisible(image == shown);
}

// ---- MenuItemImage ----

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const MenuCallback& callback) {
  return create(normal, selected, std::string(), callback);
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, const MenuCallback& callback) {
  return made(new MenuItemImage(),
              [&](MenuItemImage* i) { return i->initWithNormalImage(normal, selected, disabled, callback); });
}

bool MenuItemImage::initWithNormalImage(const std::string& normal, const std::string& selected,
                                        const std::string& disabled, const MenuCallback& callback) {
  auto sprite = [](const std::string& file) -> Node* { return file.empty() ? nullptr : Sprite::create(file); };
  return initWithNormalSprite(sprite(normal), sprite(selected), sprite(disabled), callback);
}

}  // namespace engine
