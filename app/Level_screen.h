#pragma once
// The activity selection: six thumbnails (the first parked out of reach), the laughing hand
// and the home button. The background is the input gate: touches are refused until it turns
// fully opaque, 2 s after entry.
#include "engine/event.h"
#include "engine/scene.h"

namespace engine {
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class SkeletonAnimation;
class Sprite;
class Touch;
}  // namespace engine

class MoreAppBTNCommon;

class Level_screen : public engine::Layer {
 public:
  static constexpr int kThumbnails = 6;

  // A new scene holding one new Level_screen layer (empty when init fails).
  static engine::Scene* createScene();

  bool init() override;
  virtual void onKeyReleased(engine::KeyCode key, engine::Event* event);
  virtual bool onTouchesBegan(engine::Touch* touch, engine::Event* event);
  virtual void onTouchesMoved(engine::Touch* touch, engine::Event* event);
  virtual void onTouchesEnded(engine::Touch* touch, engine::Event* event);

  // Scheduled callbacks.
  void othercharacterAnimation();
  void Start_Vocal();
  void EnableKeyBack();
  // Run 0.5 s after a home tap and a thumbnail tap.
  void homeCallback();
  void navigationCallback();

  // Nothing calls these.
  void EnableTouch();
  void DisableTouch();
  void DisableKeyBack();
  void Tap_Sound();
  void Entry_Sound();

  // Thumbnails are numbered 1 to 6; null for any other number.
  engine::Sprite* getThumbnail(int number) const;
  engine::Sprite* getBackground() const { return background_; }
  engine::Sprite* getHomeButton() const { return homeButton_; }
  engine::SkeletonAnimation* getHand() const { return hand_; }
  MoreAppBTNCommon* getMoreAppLayer() const { return moreApps_; }
  engine::EventListenerKeyboard* getKeyListener() const { return keyListener_; }
  engine::EventListenerTouchOneByOne* getTouchListener() const { return touchListener_; }
  int getSelectedActivity() const { return selectedActivity; }
  engine::Vec2 getTouchPoint() const { return {touchX_, touchY_}; }

 protected:
  Level_screen() = default;

 private:
  void storeTouch(engine::Touch* touch);
  // What a home or thumbnail tap stops before the scene changes.
  void stopEverything();
  void tapHome();
  void tapThumbnail(int number);
  void tapHand();

  engine::Sprite* thumbnails_[kThumbnails + 1] = {};  // index 0 unused
  engine::Sprite* background_ = nullptr;
  engine::Sprite* homeButton_ = nullptr;
  engine::SkeletonAnimation* hand_ = nullptr;
  MoreAppBTNCommon* moreApps_ = nullptr;
  int selectedActivity = 0;
  engine::EventListenerKeyboard* keyListener_ = nullptr;
  engine::EventListenerTouchOneByOne* touchListener_ = nullptr;
  float touchX_ = 0;
  float touchY_ = 0;
};
