#pragma once
// The nail design studio: both hands of the girl, decorated per hand from six item strips
// opened by a tool rail (background for both hands; bracelet, nail suit, nail shape, a ring per
// finger and tattoo per hand). A nail tap opens the nail art editor for that finger; the
// studio shows the editor's saved result when it comes back.
//
// Code by concern: PlayArea.cpp (scene, init, small callbacks), PlayAreaLayout.cpp (the hand
// nodes), PlayAreaStrips.cpp (rail and strips), PlayAreaItems.cpp (applying items),
// PlayAreaHands.cpp (touches, hand switch, back key), PlayAreaPopups.cpp (popups).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/scene.h"
#include "engine/types.h"

namespace engine {
class EventListenerKeyboard;
class Label;
class Menu;
class MenuItemImage;
class ParticleSystem;
class Ref;
class Texture2D;
class ScrollView;
class Sprite;
class Touch;
}  // namespace engine

class MenuTouchDown;
class ParticleSetup;
class QebGestureSprite;

// The camera layer's capture flag; only its unreachable photo operations use it.
extern bool Photo_Capture;

// The studio's item categories (values of currentCategory).
enum DesignCategory {
  Background = 1,
  Bracelet = 2,
  NailSuit = 3,
  NailShape = 4,
  Ring = 5,
  Tattoo = 6,
};

class PlayArea : public engine::Layer {
 public:
  static constexpr int kFingers = 5;
  static constexpr int kCategories = 6;
  static constexpr int kBackgroundItems = 10;
  static constexpr int kThemeItems = 14;

  // A new scene holding one new PlayArea layer after its init; without the layer when the init
  // fails, so the caller always receives a scene.
  static engine::Scene* scene();

  bool init() override;
  virtual void onKeyReleased(engine::KeyCode key, engine::Event* event);
  virtual std::vector<engine::Touch*>* gettouches();
  virtual void settouches(std::vector<engine::Touch*>* array);
  virtual bool onTouchesBegan(engine::Touch* touch, engine::Event* event);
  virtual void onTouchesMoved(engine::Touch* touch, engine::Event* event);
  virtual void onTouchesEnded(engine::Touch* touch, engine::Event* event);

  // Small timed callbacks.
  void setTochOn();
  void Starting_sound();
  void Change_Sound_Tag();

  // Rail and strips.
  void create_AllScroll();
  void Display_Scroll();
  void scroll_touch();
  void All_Scroll_Hide();
  void nextprev(engine::Ref* sender);

  // Strip items.
  void Background_scroll_action(engine::Ref* sender);
  void Bracelet_scroll_action(engine::Ref* sender);
  void Nailsuit_scroll_action(engine::Ref* sender);
  void Nail_scroll_action(engine::Ref* sender);
  void Ring_scroll_action(engine::Ref* sender);
  void Tattoo_scroll_action(engine::Ref* sender);
  void Appriciation();

  // Hand buttons and view scale.
  void Small_Side_Pannel_1(engine::Ref* sender);
  void Small_Side_Pannel_2(engine::Ref* sender);
  void Small_Side_Pannel_3(engine::Ref* sender);
  void ScaleMyView();
  void ScaleMyView_Init();

  // Popups.
  void welcome_message();
  void welcome_message_action(engine::Ref* sender);
  void popup_message();
  void popup_menuaction(engine::Ref* sender);
  void popup_messageRenderLost();
  void popup_menuaction_Renderlost(engine::Ref* sender);
  void popup_messageLost();
  void popup_menuaction_lost(engine::Ref* sender);
  void popup_message_Level();
  void popup_menuaction_Level(engine::Ref* sender);
  void popup_message_Reset();
  void popup_menuaction_reset(engine::Ref* sender);
  void resetviewscale();

  // The editor's results, the copy to the other hand, the setting panel and the camera layer.
  void left_finger_1_schedule(float dt);
  // A new sprite (autoreleased, no parent) of `image` cut to the opaque part of `mask`, also
  // written to "MyImage.png"; at the mask's place. Null when the mask is under a pixel.
  engine::Sprite* maskedSpriteWithSprite(engine::Sprite* image, engine::Sprite* mask,
                                         float offsetX, float offsetY);
  // The apply sequence of the apply-to-both yes: the shown hand's designs and choices go to
  // the other hand, which is then shown.
  void applyToBothHands();
  void ApplyLeftToRight();
  void ApplyRightToLeft();
  void Apply_Both_Hand();
  void create_SettingPanel();
  void ActionOnSettingPanel(engine::Ref* sender);
  void EnabledPanel();
  void DisabledPanel();
  void ShowSettingPanel();
  void HideSettingPanel();
  void Create_CameraLayer();
  void Camera_Action(engine::Ref* sender);
  void Check();
  // No caller reaches these four.
  void GetPhoto();
  void Start_Schedule();
  void Set_HandPhoto();
  void Hand_skin(engine::Ref* sender);

  // Whether the studio ignores taps: the editor hand-over, a popup or the camera.
  bool isInputBusy() const;

  // Members in the order of the data model; all start zero or null, nodes owned by the tree.
  engine::EventListenerKeyboard* keyListener = nullptr;
  int panelFanVertical = 0;
  int panelFanHorizontal = 0;
  int selectedStripItem = 0;
  int pendingNailShape = 0;
  engine::Sprite* importImage = nullptr;
  std::array<engine::Sprite*, 10> ringHint{};
  engine::Sprite* importMask = nullptr;
  std::array<engine::Sprite*, 10> designSprite{};
  std::array<engine::Sprite*, 10> stickerSprite{};
  engine::MenuItemImage* cameraItem = nullptr;
  engine::MenuItemImage* cameraSpareItem = nullptr;
  engine::Menu* cameraMenu = nullptr;
  engine::Layer* cameraLayer = nullptr;
  engine::Sprite* photoShade = nullptr;
  QebGestureSprite* photoSprite = nullptr;
  engine::Sprite* magazineBackground = nullptr;
  engine::Sprite* magazineBody = nullptr;
  engine::Sprite* magazineText = nullptr;
  engine::Sprite* photoLeftHand = nullptr;
  engine::Sprite* photoRightHand = nullptr;
  engine::MenuItemImage* photoSaveItem = nullptr;
  engine::Menu* photoSaveMenu = nullptr;
  engine::MenuItemImage* photoCloseItem = nullptr;
  engine::Menu* photoCloseMenu = nullptr;
  engine::Sprite* photoPicture = nullptr;
  int PopupState = 0;
  engine::Sprite* rightHintHand = nullptr;
  std::vector<engine::Touch*>* touches = nullptr;
  std::array<engine::Sprite*, kCategories> toolSelection{};
  engine::Sprite* background = nullptr;
  engine::Sprite* downPanel = nullptr;
  engine::Sprite* toolRail = nullptr;
  engine::Sprite* railSmallPanel = nullptr;
  std::array<int, 2> braceletChoice{};
  std::array<int, 2> tattooChoice{};
  // Indexed by 1..5; entry 0 unused.
  std::array<int, 6> leftRingChoice{};
  std::array<int, 6> rightRingChoice{};
  std::array<int, 2> nailSuitChoice{};
  std::array<int, 2> nailShapeChoice{};
  std::array<int, 9> applySource{};
  int praiseBusy = 0;
  std::array<engine::Sprite*, kCategories> toolIcon{};
  engine::MenuItemImage* sidePanelToggleItem = nullptr;
  engine::Menu* sidePanelToggleMenu = nullptr;
  engine::MenuItemImage* leftHandItem = nullptr;
  engine::Menu* leftHandMenu = nullptr;
  engine::MenuItemImage* rightHandItem = nullptr;
  engine::Menu* rightHandMenu = nullptr;
  engine::MenuItemImage* applyBothItem = nullptr;
  engine::Menu* applyBothMenu = nullptr;
  engine::Label* applyBothLabel = nullptr;
  engine::Sprite* slidePanel = nullptr;
  engine::Sprite* leftHand = nullptr;
  engine::Sprite* rightHand = nullptr;
  engine::Layer* leftHandLayer = nullptr;
  engine::Layer* rightHandLayer = nullptr;
  engine::Sprite* leftBracelet = nullptr;
  engine::Sprite* rightBracelet = nullptr;
  engine::Sprite* leftNailSuit = nullptr;
  engine::Sprite* rightNailSuit = nullptr;
  std::array<engine::Sprite*, kFingers> leftNail{};
  std::array<engine::Sprite*, kFingers> leftGlow{};
  std::array<engine::Sprite*, kFingers> rightNail{};
  std::array<engine::Sprite*, kFingers> rightGlow{};
  std::array<engine::Sprite*, kFingers> leftRing{};
  std::array<engine::Sprite*, kFingers> leftRingSpot{};
  std::array<engine::Sprite*, kFingers> rightRing{};
  std::array<engine::Sprite*, kFingers> rightRingSpot{};
  int selectedRing = 0;
  int ringSpotsShown = 0;
  engine::Sprite* leftTattoo = nullptr;
  engine::Sprite* leftHintHand = nullptr;
  engine::Sprite* rightTattoo = nullptr;
  int touchReady = 0;
  unsigned panelSoundId = 0;
  int panelOpen = 0;
  std::array<engine::MenuItemImage*, 6> settingItem{};
  engine::Menu* settingMenu = nullptr;
  engine::Label* popupTitle = nullptr;
  engine::Sprite* popupBoard = nullptr;
  engine::MenuItemImage* popupShadeItem = nullptr;
  engine::Menu* popupShadeMenu = nullptr;
  engine::MenuItemImage* popupYesItem = nullptr;
  engine::Menu* popupYesMenu = nullptr;
  engine::MenuItemImage* popupCloseItem = nullptr;
  engine::Menu* popupCloseMenu = nullptr;
  engine::Layer* popupLayer = nullptr;
  engine::Label* popupMessage = nullptr;
  engine::Label* popupMessage2 = nullptr;
  int currentCategory = 0;
  std::array<engine::ParticleSystem*, 5> bigBurst{};
  std::array<engine::ParticleSystem*, kFingers> leftNailBurst{};
  std::array<engine::ParticleSystem*, kFingers> rightNailBurst{};

  // The six strips: scroll view, tap-only menu, items and their selection glows.
  engine::ScrollView* backgroundStrip = nullptr;
  MenuTouchDown* backgroundStripMenu = nullptr;
  std::array<engine::MenuItemImage*, kBackgroundItems> backgroundStripItem{};
  std::array<engine::Sprite*, kBackgroundItems> backgroundStripGlow{};
  engine::ScrollView* ringStrip = nullptr;
  MenuTouchDown* ringStripMenu = nullptr;
  std::array<engine::MenuItemImage*, kThemeItems> ringStripItem{};
  std::array<engine::Sprite*, kThemeItems> ringStripGlow{};
  engine::ScrollView* tattooStrip = nullptr;
  MenuTouchDown* tattooStripMenu = nullptr;
  std::array<engine::MenuItemImage*, kThemeItems> tattooStripItem{};
  std::array<engine::Sprite*, kThemeItems> tattooStripGlow{};
  engine::ScrollView* nailSuitStrip = nullptr;
  MenuTouchDown* nailSuitStripMenu = nullptr;
  std::array<engine::MenuItemImage*, kThemeItems> nailSuitStripItem{};
  std::array<engine::Sprite*, kThemeItems> nailSuitStripGlow{};
  engine::ScrollView* braceletStrip = nullptr;
  MenuTouchDown* braceletStripMenu = nullptr;
  std::array<engine::MenuItemImage*, kThemeItems> braceletStripItem{};
  std::array<engine::Sprite*, kThemeItems> braceletStripGlow{};
  engine::ScrollView* nailShapeStrip = nullptr;
  MenuTouchDown* nailShapeStripMenu = nullptr;
  std::array<engine::MenuItemImage*, kThemeItems> nailShapeStripItem{};
  std::array<engine::Sprite*, kThemeItems> nailShapeStripGlow{};

  ParticleSetup* particleLayer = nullptr;
  engine::Vec2 touchPoint;
  engine::MenuItemImage* prevItem = nullptr;
  engine::MenuItemImage* nextItem = nullptr;
  engine::Menu* prevMenu = nullptr;
  engine::Menu* nextMenu = nullptr;
  std::array<int, 2> leftHandOffset{};
  std::array<int, 2> rightHandOffset{};
  engine::Vec2 railTouchPoint;
  engine::Vec2 handTouchPoint;

  // The background applied last (item tag, 0 at start). The strips share selectedStripItem,
  // so a background compared with that would be refused after another strip left its tag.
  int appliedBackground = 0;
  // One way out has begun (next, previous, the back key's exit, the start-over): the others
  // and the nail taps do nothing, so the scene is replaced once.
  bool leaving = false;
  // What `touches` points at.
  std::unique_ptr<std::vector<engine::Touch*>> ownedTouches;

 protected:
  PlayArea() = default;

 private:
  // Builders of init's steps (PlayAreaLayout.cpp).
  void buildSceneNodes();
  void buildHandButtons();
  void buildHand(bool right);
  void buildHints();

  // The hand that is shown: 0 left, 1 right.
  int shownHand() const;
  engine::Layer* shownHandLayer() const;
  // Nail, glow, ring of finger index i (0..4) of hand h.
  engine::Sprite* nail(int hand, int i) const;
  engine::Sprite* glow(int hand, int i) const;
  engine::ParticleSystem* nailBurst(int hand, int i) const;
  engine::Sprite* nailSuit(int hand) const;
  // Finger number of index i on hand h: 1..5 or 6..10.
  static int fingerOf(int hand, int i) { return hand * kFingers + i + 1; }
  void removeHandDesigns(int hand) const;
  void setNailShape(int hand, int shape);
  void placeRing(int hand, int i);
  bool tapRing(int hand);
  void tapNail(int hand, int i);
  void tapRail();
  void slideOut();
  void leaveStudio();

  // Import (PlayAreaImport.cpp). A saved picture of the writable folder, null when it is
  // missing or does not decode.
  static engine::Texture2D* savedPicture(const std::string& name);
  // Source finger's pictures onto the target fingers of `hand`; one target is a single-finger
  // import (the source must be on that hand), five an apply-to-all import.
  void importFinger(int hand, int source, const std::vector<int>& targets);
  static void poseOnNail(engine::Sprite* picture, const engine::Sprite* nailSprite,
                         engine::Vec2 offset);
  static engine::Vec2 copyStickerOffset(int finger);
  // Saved designs of hand `from`'s fingers copied onto the mirrored fingers, and the other
  // hand's pictures rebuilt from the copies (PlayAreaApply.cpp).
  void copyHandDesigns(int from);

  // Setting panel (PlayAreaSettings.cpp).
  void panelClick();
  void foldPanel();
  void fanOutPanel();
  void leaveByPanel(engine::MenuItemImage* item);
  void shareScreenshot(engine::MenuItemImage* item);

  // Popup building (PlayAreaPopups.cpp). A close tag of 0 means no close button.
  using PopupAction = void (PlayArea::*)(engine::Ref*);
  void openPopup(int state, int yesTag, engine::Vec2 yesPosition, PopupAction yesAction,
                 int closeTag, PopupAction closeAction, PopupAction shadeAction,
                 bool shadeEnabled, engine::Vec2 shadePosition);
  engine::Label* addPopupLabel(const char* text, float fontSize, engine::Vec2 position);
  void parkPopup();
};
