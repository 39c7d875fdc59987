#pragma once
// A menu for item icons inside a scrolling strip. Touches pass through to the nodes below
// (the strip can still be dragged), and an item fires only when the finger lifts within 10
// points of where it went down and, on tall screens, inside the band of the window where
// the strips are. A drag across the strip therefore never picks an item.
#include <cstdarg>
#include <vector>

#include "engine/menu.h"
#include "engine/types.h"

namespace engine {
class Event;
class MenuItem;
class Touch;
}  // namespace engine

class MenuTouchDown : public engine::Menu {
 public:
  // How far the finger may travel on each axis, bounds included.
  static constexpr float kTapSlack = 10;
  // With isIphone5 set, the end location's y must lie strictly between these.
  static constexpr float kBandBottom = 83;
  static constexpr float kBandTop = 465;

  static MenuTouchDown* create();
  // MenuTouchDown::create(a, b, c, nullptr): a null ends the list.
  template <class... More>
  static MenuTouchDown* create(engine::MenuItem* first, More... more) {
    return createWithList({first, static_cast<engine::MenuItem*>(more)...});
  }
  // The rest as a variable argument list of MenuItem*, closed by a null.
  static MenuTouchDown* createWithItems(engine::MenuItem* first, va_list rest);
  static MenuTouchDown* createWithArray(const std::vector<engine::MenuItem*>& items);

  // The engine menu's set-up with a listener that does not swallow touches.
  bool initWithArray(const std::vector<engine::MenuItem*>& items) override;

  bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
  void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

  // Where the current touch began, window coordinates.
  engine::Vec2 getTouchDownLocation() const { return touchDownLocation_; }

 protected:
  MenuTouchDown() = default;

 private:
  static MenuTouchDown* createWithList(std::initializer_list<engine::MenuItem*> items);

  engine::Vec2 touchDownLocation_;
};
