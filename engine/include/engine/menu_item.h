#pragma once
// Items of a Menu: a callback with the item as sender, an enabled flag and a selected look.
#include <functional>
#include <string>

#include "engine/node.h"
#include "engine/ref.h"

namespace engine {

using MenuCallback = std::function<void(Ref* sender)>;

class MenuItem : public Node {
 public:
  static MenuItem* create(const MenuCallback& callback = nullptr);
  bool initWithCallback(const MenuCallback& callback);

  // Runs the callback with this item as sender; a disabled item does nothing.
  virtual void activate();
  // The finger is on the item (or left it).
  virtual void selected();
  virtual void unselected();
  bool isSelected() const { return selected_; }
  virtual void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  void setCallback(const MenuCallback& callback) { callback_ = callback; }
  // The bounding box in the parent's space: what a touch must hit.
  Rect rect() const { return getBoundingBox(); }

 protected:
  MenuItem();
  bool enabled_ = true;
  bool selected_ = false;
  MenuCallback callback_;
};

// Shows one of up to three pictures: the selected one while selected, the disabled one while
// disabled, else the normal one (also when the other is missing). The pictures are children
// at the item's origin; the content size is the normal picture's.
class MenuItemSprite : public MenuItem {
 public:
  static MenuItemSprite* create(Node* normal, Node* selected, const MenuCallback& callback = nullptr);
  static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled,
                                const MenuCallback& callback = nullptr);
  bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, const MenuCallback& callback);

  // Each replaces the previous picture of its kind (null removes it).
  void setNormalImage(Node* image);
  void setSelectedImage(Node* image);
  void setDisabledImage(Node* image);
  Node* getNormalImage() const { return normal_; }
  Node* getSelectedImage() const { return selectedImage_; }
  Node* getDisabledImage() const { return disabled_; }

  void selected() override;
  void unselected() override;
  void setEnabled(bool enabled) override;

 protected:
  MenuItemSprite() = default;
  void replaceImage(Node*& slot, Node* image);
  void updateImagesVisibility();

  // Children of the item; the tree holds them.
  Node* normal_ = nullptr;
  Node* selectedImage_ = nullptr;
  Node* disabled_ = nullptr;
};

// MenuItemSprite with sprites made from picture files; an empty name means no picture.
class MenuItemImage : public MenuItemSprite {
 public:
  static MenuItemImage* create(const std::string& normal, const std::string& selected,
                               const MenuCallback& callback = nullptr);
  static MenuItemImage* create(const std::string& normal, const std::string& selected,
                               const std::string& disabled, const MenuCallback& callback = nullptr);
  bool initWithNormalImage(const std::string& normal, const std::string& selected,
                           const std::string& disabled, const MenuCallback& callback);

 protected:
  MenuItemImage() = default;
};

}  // namespace engine
