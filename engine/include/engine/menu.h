#pragma once
// A window-sized layer of menu items that picks the item under a finger: the item shows
// selected while the finger is on it and activates when the finger lifts on it.
#include <initializer_list>
#include <vector>

#include "engine/ref.h"
#include "engine/scene.h"

namespace engine {

class Event;
class EventListenerTouchOneByOne;
class MenuItem;
class Touch;

class Menu : public Layer {
 public:
  enum class State { kWaiting, kTracking };
  static constexpr float kDefaultPadding = 5;

  static Menu* create();
  // Menu::create(a, b, c) or the classic create(a, b, c, nullptr): a null ends the list.
  template <class... More>
  static Menu* create(MenuItem* first, More... more) {
    return createWithList({first, asItem(more)...});
  }
  static Menu* createWithArray(const std::vector<MenuItem*>& items);

  // The whole set-up: initMenu, then a swallowing touch listener (addTouchListener(true)).
  // A subclass that wants other touch handling overrides this and calls initMenu and
  // addTouchListener itself, e.g. with swallowing off.
  virtual bool initWithArray(const std::vector<MenuItem*>& items);

  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  State getState() const { return state_; }
  MenuItem* getSelectedItem() const { return selectedItem_.get(); }

  // Rows and columns centred on the menu's origin (the window centre unless moved).
  void alignItemsVertically() { alignItemsVerticallyWithPadding(kDefaultPadding); }
  void alignItemsVerticallyWithPadding(float padding);
  void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(kDefaultPadding); }
  void alignItemsHorizontallyWithPadding(float padding);

  // The listener's callbacks; they run through these, so overriding them changes the menu.
  // Began claims a touch that starts on an enabled, visible item while the menu is enabled,
  // it and all its ancestors are visible and no other touch is tracked.
  virtual bool onTouchBegan(Touch* touch, Event* event);
  // Moves the selection to the item under the finger (possibly none).
  virtual void onTouchMoved(Touch* touch, Event* event);
  // Activates the item under the finger (the selection follows it there first).
  virtual void onTouchEnded(Touch* touch, Event* event);
  virtual void onTouchCancelled(Touch* touch, Event* event);

  void removeChild(Node* child, bool cleanup = true) override;
  void onExit() override;

 protected:
  Menu() = default;
  // Layer set-up, window-sized with the origin at the window centre (the anchor is ignored
  // for position), items added with z 0, 1, 2 ..., colour and opacity cascading, enabled,
  // waiting. Registers no listener.
  bool initMenu(const std::vector<MenuItem*>& items);
  // One-by-one listener at the menu's scene-graph priority bound to the virtual touch
  // functions; replaces one added before. Null if it could not be registered.
  EventListenerTouchOneByOne* addTouchListener(bool swallowTouches);
  // The top-most enabled, visible item whose rect holds the touch (in the menu's space).
  MenuItem* getItemForTouch(Touch* touch);
  // Moves the selected look to the item under the touch (or to none).
  void selectItemUnder(Touch* touch);
  // True when the menu and every ancestor are visible.
  bool isShownWithAncestors() const;

  bool enabled_ = true;
  State state_ = State::kWaiting;
  RefPtr<MenuItem> selectedItem_;
  EventListenerTouchOneByOne* touchListener_ = nullptr;  // the dispatcher holds it

 private:
  static MenuItem* asItem(MenuItem* item) { return item; }
  static Menu* createWithList(std::initializer_list<MenuItem*> items);
};

}  // namespace engine
