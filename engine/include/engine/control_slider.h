#pragma once
// A horizontal slider: a track, a progress picture that fills the track up to the value, and
// a thumb at the value. Dragging on it sets the value from the finger's place along the track
// (in the slider's own space, so a rotated slider follows its rotated track).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/ref.h"

namespace engine {

class Event;
class EventListenerTouchOneByOne;
class ProgressTimer;
class Sprite;
class Touch;

class ControlSlider : public Node {
 public:
  // Bit flags; a handler may listen to several.
  enum class EventType : unsigned { kValueChanged = 1u << 8 };
  using Handler = std::function<void(Ref* sender, EventType event)>;

  static ControlSlider* create(const std::string& bgFile, const std::string& progressFile,
                               const std::string& thumbFile);
  bool initWithFiles(const std::string& bgFile, const std::string& progressFile,
                     const std::string& thumbFile);

  // Clamped to [minimum, maximum]. Every call reports kValueChanged, even with the value
  // unchanged.
  void setValue(float value);
  float getValue() const { return value_; }
  // Also sets the allowed minimum; keeps minimum below maximum and re-applies the value.
  void setMinimumValue(float value);
  float getMinimumValue() const { return minimumValue_; }
  // Also sets the allowed maximum; keeps maximum above minimum and re-applies the value.
  void setMaximumValue(float value);
  float getMaximumValue() const { return maximumValue_; }
  // A drag yields values only within the allowed range; setValue is not limited by it.
  void setMinimumAllowedValue(float value) { minimumAllowedValue_ = value; }
  float getMinimumAllowedValue() const { return minimumAllowedValue_; }
  void setMaximumAllowedValue(float value) { maximumAllowedValue_ = value; }
  float getMaximumAllowedValue() const { return maximumAllowedValue_; }
  // Disabled: touches pass through untouched.
  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  // A finger is dragging the thumb.
  bool isSelected() const { return tracking_; }

  // The target identifies the handler for removal; it is not retained.
  void addTargetWithActionForControlEvents(Ref* target, const Handler& action, EventType events);
  // Drops the handlers of `target` (all targets when null) for these events.
  void removeTargetWithActionForControlEvents(Ref* target, EventType events);

  Sprite* getBackgroundSprite() const { return background_; }
  ProgressTimer* getProgressTimer() const { return progress_; }
  Sprite* getThumbSprite() const { return thumb_; }

  // The value for a point in the slider's space, clamped to the allowed range.
  float valueForLocation(Vec2 location) const;

  virtual bool onTouchBegan(Touch* touch, Event* event);
  virtual void onTouchMoved(Touch* touch, Event* event);
  virtual void onTouchEnded(Touch* touch, Event* event);
  virtual void onTouchCancelled(Touch* touch, Event* event);

 protected:
  ControlSlider() = default;
  void sendActionsForControlEvents(EventType events);
  // Thumb and progress follow the value.
  void layout();
  // On the track or the thumb, in the slider's space.
  bool isTouchInside(Touch* touch) const;

  // Shared, so that a handler removed while the handlers are being called stays alive until
  // its call is over.
  struct Target {
    Ref* target;
    std::shared_ptr<const Handler> action;
    unsigned events;
  };

  // Children; the tree holds them.
  Sprite* background_ = nullptr;
  ProgressTimer* progress_ = nullptr;
  Sprite* thumb_ = nullptr;
  float value_ = 0;
  float minimumValue_ = 0, maximumValue_ = 1;
  float minimumAllowedValue_ = 0, maximumAllowedValue_ = 1;
  bool enabled_ = true;
  bool tracking_ = false;
  std::vector<Target> targets_;
  // The handlers of the send under way; kept between sends, so that a drag allocates nothing.
  std::vector<Target> sending_;
  bool inSend_ = false;
};

inline ControlSlider::EventType operator|(ControlSlider::EventType a, ControlSlider::EventType b) {
  return ControlSlider::EventType(unsigned(a) | unsigned(b));
}

}  // namespace engine
