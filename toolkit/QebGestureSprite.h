#pragma once
// A picture for the photo and sticker layers with a close button in its top-right corner.
// The settings key "GestureTag" counts the gesture sprites made since the last reset; a
// sprite and its close button carry its number as their tag, so a layer finds them all.
//
// The sprite never enters the running state (onEnter and onExit do nothing), so actions run
// on it or its children stand still. The gesture handlers (drag, pinch, twist, tap on the
// close button) are complete but nothing registers them with the engine's input.
#include <vector>

#include "engine/sprite.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

class QebGestureSprite : public engine::Sprite {
 public:
  static constexpr const char* kGestureTagKey = "GestureTag";
  static constexpr int kCloseButtonZ = 100;

  // Without close button; leaves the counter alone.
  static QebGestureSprite* create(const char* image);
  // Counts one more gesture sprite (written, not flushed) and adds the close button.
  static QebGestureSprite* create(const char* image, const char* closeImage);

  // Sets the counter to 0 and flushes the store.
  static void ReloadGestures();
  // Close buttons of every numbered gesture sprite of this sprite's parent.
  void HideCloseButton();
  void ShowCloseButton();
  void RemoveParent();

  // The names are swapped on purpose: SetMinScale sets the upper bound of a pinch,
  // SetMaxScale the lower one.
  void SetMinScale(float value) { scaleBoundA_ = value; }
  void SetMaxScale(float value) { scaleBoundB_ = value; }
  void SetScaleOff(bool off) { scaleOff_ = off; }
  void SetRotateOff(bool off) { rotateOff_ = off; }
  void SetMoveOff(bool off) { moveOff_ = off; }
  // Recorded only.
  void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
  bool isTouchEnabled() const { return touchEnabled_; }
  void registerWithTouchDispatcher() {}

  float getUpperScaleBound() const { return scaleBoundA_; }
  float getLowerScaleBound() const { return scaleBoundB_; }
  bool isDragArmed() const { return dragArmed_; }
  int getTouchCount() const { return touchCount_; }

  void onEnter() override;
  void onExit() override;
  virtual void gestureTouchesBegan(const std::vector<engine::Touch*>& touches,
                                   engine::Event* event);
  virtual void gestureTouchesMoved(const std::vector<engine::Touch*>& touches,
                                   engine::Event* event);
  virtual void gestureTouchesEnded(const std::vector<engine::Touch*>& touches,
                                   engine::Event* event);
  virtual void gestureTouchesCancelled(const std::vector<engine::Touch*>& touches,
                                       engine::Event* event);

 protected:
  QebGestureSprite();

 private:
  void setCloseButtonsVisible(bool visible);
  // The first child, which create(image, close image) makes the close button; null if none.
  engine::Node* closeButton() const;

  bool dragArmed_ = true;
  int touchCount_ = 0;
  engine::Vec2 lastLocation_;
  engine::Touch* firstTouch_ = nullptr;  // not retained; only valid during a pinch event
  engine::Touch* secondTouch_ = nullptr;
  float gestureRotation_ = 0;  // degrees
  engine::Vec2 grabOffset_;
  engine::Vec2 dragTarget_;
  float scaleBoundA_;  // upper
  float scaleBoundB_;  // lower
  bool scaleOff_ = false;
  bool rotateOff_ = false;
  bool moveOff_ = false;
  bool touchEnabled_ = true;
};
