#pragma once
// The title screen: the laughing hand, falling snow, the dropping title, the play button to
// the activity selection, the music and sound-effect switches, the privacy link and the
// (unreachable) share button. The background doubles as the busy marker: while an action runs
// on it, the hand, the switches and the share button ignore taps.
#include "engine/event.h"
#include "engine/scene.h"

namespace engine {
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class Label;
class ParticleSystem;
class SkeletonAnimation;
class Sprite;
class Touch;
}  // namespace engine

class MoreAppBTNCommon;
class ParticleSetup;

class Main_Screen : public engine::Layer {
 public:
  // A new scene holding one new Main_Screen layer (empty when init fails).
  static engine::Scene* scene();

  bool init() override;
  virtual void onKeyReleased(engine::KeyCode key, engine::Event* event);
  virtual bool onTouchesBegan(engine::Touch* touch, engine::Event* event);
  virtual void onTouchesMoved(engine::Touch* touch, engine::Event* event);
  virtual void onTouchesEnded(engine::Touch* touch, engine::Event* event);

  // Scheduled callbacks.
  void othercharacterAnimation();
  void Button_Effects();
  void EnableKeyBack();
  void title_active();
  void active();
  void sound_action();
  void vocal_action();
  void next_action();

  // Nothing calls these.
  void EnableTouch();
  void DisableTouch();
  void DisableKeyBack();
  void ViewScaleFirstTime();

  // Writes the window as "Image_Save.png" in the writable folder: the share button's action.
  void ShareScreenshot();

  engine::Label* getPrivacyLabel() const { return privacyLabel_; }
  engine::Sprite* getBackground() const { return background_; }
  engine::Sprite* getTitle() const { return title_; }
  engine::Sprite* getPlayButton() const { return playButton_; }
  engine::Sprite* getMusicButton() const { return musicButton_; }
  engine::Sprite* getEffectsButton() const { return effectsButton_; }
  engine::Sprite* getShareButton() const { return shareButton_; }
  ParticleSetup* getParticleLayer() const { return particleLayer_; }
  engine::ParticleSystem* getSnow() const { return snow_; }
  engine::SkeletonAnimation* getHand() const { return hand_; }
  MoreAppBTNCommon* getMoreAppLayer() const { return moreApps_; }
  engine::EventListenerKeyboard* getKeyListener() const { return keyListener_; }
  engine::EventListenerTouchOneByOne* getTouchListener() const { return touchListener_; }
  int getTitleReady() const { return titleReady_; }
  int getPlayReady() const { return playReady_; }
  engine::Vec2 getTouchPoint() const { return {touchX_, touchY_}; }

 protected:
  Main_Screen() = default;

 private:
  bool isIdle() const;
  void storeTouch(engine::Touch* touch);
  void tapHand();
  void tapTitle();
  void tapPlay();
  void tapSwitch(void (Main_Screen::*switchAction)(), const char* key);
  void setButtonsVisible(bool visible);

  engine::Label* privacyLabel_ = nullptr;
  engine::Sprite* background_ = nullptr;
  engine::Sprite* title_ = nullptr;
  engine::Sprite* playButton_ = nullptr;
  engine::Sprite* musicButton_ = nullptr;
  engine::Sprite* effectsButton_ = nullptr;
  engine::Sprite* shareButton_ = nullptr;
  ParticleSetup* particleLayer_ = nullptr;
  engine::ParticleSystem* snow_ = nullptr;
  engine::SkeletonAnimation* hand_ = nullptr;
  MoreAppBTNCommon* moreApps_ = nullptr;
  int titleReady_ = 0;
  int playReady_ = 0;
  engine::EventListenerKeyboard* keyListener_ = nullptr;
  engine::EventListenerTouchOneByOne* touchListener_ = nullptr;
  float touchX_ = 0;
  float touchY_ = 0;
};
