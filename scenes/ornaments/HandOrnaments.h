#pragma once
// The ornaments scene layer: anklet and ring from a side panel, recoloured with a hue slider;
// a shimmer sticker chosen in a popup and brushed on in the sticker layer; a photo and
// magazine-cover layer built at entry behind a parked camera button.
#include <string>
#include <vector>

#include "engine/control_slider.h"
#include "engine/event.h"
#include "engine/scene.h"
#include "engine/types.h"

namespace engine {
class EventListenerKeyboard;
class EventListenerTouchAllAtOnce;
class Menu;
class MenuItemImage;
class Sprite;
class Touch;
}  // namespace engine
class SpriteWithHue;

// Shared with the sticker layer.
extern int setStickerNo;       // the sticker chosen in the popup, 1..10
extern int whichSticker;       // shimmer kind: 1 gold, 2 silver
extern int whichPhase;         // 8: the sticker layer shows the hand
extern int var_dont_touch_me;  // 1 once the sticker layer has started its opening voice
// Side-panel icon stems by category (1 anklet, 2 ring); index 0 is never used.
extern const std::string thumbName[3];

class HandOrnaments : public engine::Layer {
 public:
  static constexpr int kItems = 10;
  static constexpr int kHomeTag = 2000;
  static constexpr int kPreviousTag = 2001;
  static constexpr int kCameraTag = 5000;
  static constexpr int kCoverSaveTag = 50005;
  static constexpr int kCoverBackTag = 50006;
  static constexpr int kPopupCloseTag = 3001;

  // A new scene holding one new HandOrnaments layer after its init; without the layer when
  // the init fails, so the caller always receives a scene.
  static engine::Scene* createScene();

  bool init() override;

  void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event);
  void onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event);
  void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event);
  // The back key has no effect in this scene.
  void onKeyReleased(engine::KeyCode key, engine::Event* event);
  // Never called; kept with the array they read and replace.
  virtual std::vector<engine::Touch*>& gettouches() { return touches_; }
  virtual void settouches(const std::vector<engine::Touch*>& touches) { touches_ = touches; }

  void EnableTouch();
  void DisableTouch();
  void Touch_Method(float seconds);
  void EnableKeyBack();
  void DisableKeyBack();
  void startVocal();
  void selectingEffectsBottomPanel();
  void phaseDone();
  void apperication();
  void tapButton();

  // Side panel and slider.
  void createSidePanel();
  void resetSidePanel();
  void selectingEffectsSidePanel();
  void valueChanged(engine::Ref* sender, engine::ControlSlider::EventType event);

  // Sticker popup and the placed sticker.
  void popup();
  void onClick(engine::Ref* sender);
  // Called by the sticker layer on its parent when its done button is pressed.
  void sticker();

  // Camera and cover layer.
  void Create_CameraLayer();
  void Camera_Action(engine::Ref* sender);
  void Check();

  // State, read by tests.
  int category = 0;
  int sidePage = 0;
  int ankletItem = 0;
  int ringItem = 0;
  float ankletHue = 0;
  float ringHue = 0;
  bool ankletDone = false;
  bool ringDone = false;
  bool stickerDone = false;
  bool stickerApplied = false;
  bool stickerGrabbed = false;
  unsigned voiceId = 0;
  float lastAngle = 0;
  int celebrated = 0;
  engine::Vec2 touchPoint;

  // Nodes (the tree owns them).
  engine::ControlSlider* hueSlider = nullptr;
  engine::Sprite* background = nullptr;
  engine::Sprite* hand = nullptr;
  engine::Sprite* handSticker = nullptr;
  SpriteWithHue* anklet = nullptr;
  SpriteWithHue* ring = nullptr;
  engine::Layer* sidePanel = nullptr;
  engine::Sprite* sideBoard = nullptr;
  engine::Sprite* itemButtons[kItems + 1] = {};  // 1..10
  engine::Sprite* itemIcons[kItems + 1] = {};
  engine::Sprite* noneButton = nullptr;
  engine::Sprite* upArrow = nullptr;
  engine::Sprite* downArrow = nullptr;
  engine::Sprite* bottomPanel = nullptr;
  engine::Sprite* bottomThumbs[4] = {};  // 1..3
  engine::Menu* cameraMenu = nullptr;
  engine::MenuItemImage* cameraButton = nullptr;
  engine::Layer* coverLayer = nullptr;
  engine::Menu* coverSaveMenu = nullptr;
  engine::Menu* coverBackMenu = nullptr;
  engine::Sprite* photoSprite = nullptr;
  engine::Sprite* homeButton = nullptr;
  engine::Sprite* previousButton = nullptr;
  engine::Sprite* blankSprite = nullptr;
  engine::Layer* popupLayer = nullptr;  // the newest popup
  engine::EventListenerKeyboard* keyListener = nullptr;
  engine::EventListenerTouchAllAtOnce* touchListener = nullptr;

 protected:
  HandOrnaments() = default;

 private:
  void createBottomPanel();
  void tapBottomThumbnail(int k);
  void homePress();
  void previousPress();
  void blankPress();
  // Side-panel steps of the touch-began handler; true when an arrow acted.
  bool sidePanelArrows(const engine::Vec2& sidePoint);
  void noneButtonPress();
  // True when an item was chosen.
  bool sidePanelItems(const engine::Vec2& sidePoint);
  void stickerGesture(const std::vector<engine::Touch*>& touches);
  void coverInputStep();

  std::vector<engine::Touch*> touches_;
};
