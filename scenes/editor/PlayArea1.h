#pragma once
// The nail art editor: one finger's nail, painted and decorated, with the finger's saved
// design (FingerDesign) loaded at start and written when the player leaves. The studio pushes
// it for the finger named by the hand-over globals (scenes/design/HandOver.h).
#include <array>
#include <map>
#include <string>

#include "engine/event.h"
#include "engine/event_listener.h"
#include "engine/label.h"
#include "engine/menu_item.h"
#include "engine/menu.h"
#include "engine/particle_system.h"
#include "engine/ref.h"
#include "engine/render_texture.h"
#include "engine/scene.h"
#include "engine/scroll_view.h"
#include "engine/sprite.h"
#include "engine/touch.h"
#include "engine/value.h"
#include "scenes/editor/FingerDesign.h"

class TlkMask;

// The start-over confirmation came from the replay button (1) or the menu button (0).
extern bool reset_view_2;

class PlayArea1 : public engine::Layer {
 public:
  static PlayArea1* create();
  // A new scene holding one new editor layer.
  static engine::Scene* scene();

  bool init() override;
  virtual void onKeyReleased(engine::KeyCode key, engine::Event* event);
  virtual bool onTouchesBegan(engine::Touch* touch, engine::Event* event);
  virtual void onTouchesMoved(engine::Touch* touch, engine::Event* event);
  virtual void onTouchesEnded(engine::Touch* touch, engine::Event* event);

  // Per frame: fingureColorValue = Hand_Select, and the finger picture follows it.
  void check_finger_value();
  // Once, 1.0 s after start: back key on, popups closed.
  void setTochOn();
  // Per frame from the first touch-down: the nail-print overlay back at z 1.
  void setnailPaintIndex();

  // Tabs, action bar, brush dots and brush items (PlayArea1Tools.cpp).
  void ButtonAction(engine::Ref* sender);
  void DotAction(engine::Ref* sender);
  void PureAction(engine::Ref* sender);
  void GlitterAction(engine::Ref* sender);
  void GradualAction(engine::Ref* sender);
  // One glitter stamp for the current move.
  void checkDistance();
  // Clears paintSoundBusy, 1 s after the paint sound started.
  void soundAction();

  // Item strips (PlayArea1Strips.cpp).
  void create_AllScroll();
  void scrollonce();
  void Scrollbefore();
  void afterScroll();
  void scrollAction(engine::Ref* sender);
  // The end of the colour strip's opening slide: its menu and the layer's touches on.
  void ExtraTOuch();

  // Nail prints and flower prints (PlayArea1Prints.cpp).
  void FingerPrintAction(engine::Ref* sender);
  void FlowerPrintAction(engine::Ref* sender);
  void ColorAction(engine::Ref* sender);
  void CreateFlowerPrint();
  // The eraser's touch: the first live print under touchPoint goes.
  void erasePrintAt();

  // Placed pieces (PlayArea1Stickers.cpp).
  void DiamondAction(engine::Ref* sender);
  void ClayAction(engine::Ref* sender);
  void DiamondPasterAction(engine::Ref* sender);
  void CreateDiamondPlaster();
  void rotateClock();
  void rotateAntiClock();
  void scaleIn();
  void scaleOut();
  void checkLock();
  void afterRemove();
  void Remove();
  void BeganText();
  void textchange();
  // The praise voice, at most one every 1.5 s.
  void Appriciation();
  // The selected sticker when it exists and is not deleted (scale 0); else null.
  engine::Sprite* liveSelectedSticker() const;

  // Setting panel, popups, back key and the ways out (PlayArea1Setting.cpp).
  void create_SettingPanel();
  void ActionOnSettingPanel(engine::Ref* sender);
  void popup_message();
  void popup_message_Level();
  void popup_message_Reset();
  void popup_menuaction(engine::Ref* sender);
  void popup_menuaction_Level(engine::Ref* sender);
  void popup_menuaction_reset(engine::Ref* sender);
  void EnableKeyBack();
  void DisableKeyBack();
  void Change_Sound_Tag();
  void HideSettingPanel();
  void ShowSettingPanel();
  void EnabledPanel();
  void DisabledPanel();
  void ReAlignPanel();
  void Open_Setting_Panel();
  void OpenSettingPanel();
  void Navigation();
  void Redirect();
  void ScaleMyView_Init();
  void ScaleMyView();
  void resetviewscale();

  // The saved design (FingerDesign).
  // Adds a record to saveDictionary (replacing one with the same tag) and writes all of
  // saveDictionary to `finger`'s data file.
  void setData(int finger, const char* imageName, int tag, engine::Vec2 position, int rotation,
               float scale, int zOrder, bool pinned, int red, int green, int blue);
  // The record alone, into saveDictionary; the design save writes the files once it has all.
  void keepRecord(const char* imageName, int tag, engine::Vec2 position, int rotation, float scale,
                  int zOrder, bool pinned, int red, int green, int blue);
  // Drops the record of `tag` from `finger`'s data file (an absent file reads as empty).
  void removeData(int finger, int tag);
  // Rebuilds the current finger's stickers and prints from its data file.
  void getData();
  // Renders and writes the three pictures of the current finger, or of every finger of the
  // hand when isApplyToAll is set.
  void left_finger();
  // The pictures, then the piece records, of the current finger or (isApplyToAll) the hand.
  void saveDesign();

  // How a piece was made: its image file and (prints) its tint. Kept by tag, since the node
  // itself does not know its file name.
  struct PieceLook {
    std::string imageName;
    engine::Color3B tint{0, 0, 0};
  };
  void setPieceLook(int tag, const std::string& imageName, engine::Color3B tint = {0, 0, 0});
  const PieceLook* pieceLook(int tag) const;

  // Counters, tags and flags.
  int strokeTag = 0;
  int strokeCount = 0;
  int stickerTag = 0;
  int printTag = 0;
  int nailPrintValue = 0;
  int selectedTab = 0;
  int selectedTag = 0;
  // Indexed by sticker tag; only 5000..9999 are used.
  std::array<bool, FingerDesign::kStickerTagEnd> pinnedByTag{};
  int maxLoadedStickerTag = 0;
  int maxLoadedPrintTag = 0;
  int brushKind = 0;
  float brushScaleX = 0;
  float brushScaleY = 0;
  bool isBrushMode = false;
  bool isGlitterMode = false;
  bool isStickerMode = false;
  bool isPrintMode = false;
  bool isPrintEraserMode = false;
  bool isDraggingSticker = false;
  bool paintedOnNail = false;
  bool paintSoundBusy = false;
  unsigned paintSoundId = 0;
  unsigned itemSoundId = 0;
  int praiseBusy = 0;
  int printUndoArmed = 0;
  int printTintR = 0;
  int printTintG = 0;
  int printTintB = 0;
  std::string printImageName;
  std::string stickerImageName;
  engine::Vec2 touchPoint;
  engine::Vec2 brushPoint;
  engine::Vec2 lastBrushPoint;
  engine::ValueMap saveDictionary;
  int popupOpen = 0;
  int isSettingPanelOpen = 0;
  unsigned settingSoundId = 0;

  // Nodes, owned by the layer's tree.
  engine::Sprite* background = nullptr;
  engine::Sprite* maskBackground = nullptr;
  engine::Sprite* fingerSprite = nullptr;
  engine::Sprite* fingerMaskSprite = nullptr;
  engine::Sprite* brushPanel = nullptr;
  std::array<engine::MenuItemImage*, 6> dotItems{};
  engine::Sprite* rightPanel = nullptr;
  // Tabs 1001..1008 at index tag - 1001.
  std::array<engine::MenuItemImage*, 8> tabItems{};
  engine::Sprite* leftPanel = nullptr;
  std::array<engine::MenuItemImage*, 8> tabSelections{};
  engine::Sprite* toppingsLeft = nullptr;
  engine::Sprite* toppingsRight = nullptr;
  engine::Sprite* actionBar = nullptr;
  engine::MenuItemImage* undoItem = nullptr;
  engine::MenuItemImage* doneItem = nullptr;
  engine::MenuItemImage* applyItem = nullptr;
  engine::Label* applyLabel = nullptr;
  engine::Sprite* editPanel = nullptr;
  engine::Sprite* lockButton = nullptr;
  engine::Sprite* rotateRightButton = nullptr;
  engine::Sprite* biggerButton = nullptr;
  engine::Sprite* selectionPreview = nullptr;
  engine::Sprite* smallerButton = nullptr;
  engine::Sprite* rotateLeftButton = nullptr;
  engine::Sprite* deleteButton = nullptr;
  engine::Sprite* nailMaskSprite = nullptr;
  engine::Sprite* nailSprite = nullptr;
  // Null when the finger has no saved paint picture.
  engine::Sprite* savedPaintSprite = nullptr;
  engine::RenderTexture* canvasTexture = nullptr;
  engine::Sprite* brushSprite = nullptr;
  engine::Sprite* printStampSprite = nullptr;
  engine::Sprite* nailGlowSprite = nullptr;
  engine::Sprite* nailPrintSprite = nullptr;
  TlkMask* nailMask = nullptr;
  engine::MenuItemImage* nextArrowItem = nullptr;
  engine::MenuItemImage* prevArrowItem = nullptr;
  engine::Sprite* bottomPanel = nullptr;
  engine::ParticleSystem* paintParticles = nullptr;
  engine::EventListenerKeyboard* keyListener = nullptr;
  // The sticker and the print last created or loaded.
  engine::Sprite* stickerSprite = nullptr;
  engine::Sprite* printSprite = nullptr;
  engine::EventListenerTouchOneByOne* touchListener = nullptr;
  // The newest stroke; held so that a late move never draws into a freed texture.
  engine::RefPtr<engine::RenderTexture> strokeTexture;

  // Item strips: view, menu, items and their selection glows, by position in the row (item
  // numbers start at 1, or at 0 for the flower prints and the tints).
  engine::ScrollView* colorStrip = nullptr;
  engine::Menu* colorStripMenu = nullptr;
  std::array<engine::MenuItemImage*, 9> colorStripItem{};
  std::array<engine::Sprite*, 9> colorStripGlow{};
  engine::ScrollView* glitterStrip = nullptr;
  engine::Menu* glitterStripMenu = nullptr;
  std::array<engine::MenuItemImage*, 10> glitterStripItem{};
  std::array<engine::Sprite*, 10> glitterStripGlow{};
  engine::ScrollView* gradualStrip = nullptr;
  engine::Menu* gradualStripMenu = nullptr;
  std::array<engine::MenuItemImage*, 10> gradualStripItem{};
  std::array<engine::Sprite*, 10> gradualStripGlow{};
  engine::ScrollView* flowerPrintStrip = nullptr;
  engine::Menu* flowerPrintStripMenu = nullptr;
  std::array<engine::MenuItemImage*, 10> flowerPrintStripItem{};
  std::array<engine::Sprite*, 10> flowerPrintStripGlow{};
  engine::ScrollView* fingerPrintStrip = nullptr;
  engine::Menu* fingerPrintStripMenu = nullptr;
  std::array<engine::MenuItemImage*, 14> fingerPrintStripItem{};
  std::array<engine::Sprite*, 14> fingerPrintStripGlow{};
  engine::ScrollView* diamondPasterStrip = nullptr;
  engine::Menu* diamondPasterStripMenu = nullptr;
  std::array<engine::MenuItemImage*, 14> diamondPasterStripItem{};
  std::array<engine::Sprite*, 14> diamondPasterStripGlow{};
  engine::ScrollView* diamondStrip = nullptr;
  engine::Menu* diamondStripMenu = nullptr;
  std::array<engine::MenuItemImage*, 14> diamondStripItem{};
  std::array<engine::Sprite*, 14> diamondStripGlow{};
  engine::ScrollView* clayStrip = nullptr;
  engine::Menu* clayStripMenu = nullptr;
  std::array<engine::MenuItemImage*, 14> clayStripItem{};
  std::array<engine::Sprite*, 14> clayStripGlow{};
  engine::ScrollView* tintStrip = nullptr;
  engine::Menu* tintStripMenu = nullptr;
  std::array<engine::MenuItemImage*, 9> tintStripItem{};
  std::array<engine::Sprite*, 9> tintStripGlow{};
  engine::MenuItemImage* tintBackItem = nullptr;
  engine::Menu* tintBackMenu = nullptr;

  // One strip's parts, for the code that treats all nine alike.
  struct StripParts {
    engine::ScrollView* view;
    engine::Menu* menu;
    engine::MenuItemImage** items;
    engine::Sprite** glows;
    int count;
    int firstNumber;
  };
  // Tabs 1001..1009; all null for any other number.
  StripParts strip(int tab);

  // Setting panel: 0 gear, 1 menu, 2 and 3 the sound buttons, 4 share, 5 replay.
  std::array<engine::MenuItemImage*, 6> settingItems{};
  engine::Menu* settingMenu = nullptr;
  // The confirmation popup last opened.
  engine::Layer* popupLayer = nullptr;
  engine::Sprite* popupBoard = nullptr;
  engine::MenuItemImage* popupBackdropItem = nullptr;
  engine::MenuItemImage* popupYesItem = nullptr;
  engine::MenuItemImage* popupCloseItem = nullptr;
  engine::Label* popupTitle = nullptr;
  engine::Label* popupMessage = nullptr;

  // Start values of the counters.
  static constexpr int kStrokeTagStart = 20000;
  static constexpr int kNailPrintBase = 30000;
  // Nail prints 1..kNailPrints: "nailPaint%d" holds kNailPrintBase plus the number.
  static constexpr int kNailPrints = 14;

 protected:
  PlayArea1() = default;

 private:
  // Opens a stroke for `touchId` (brush or glitter).
  void startStroke(int touchId, bool glitter);
  void paintMove();
  // The live stroke of a touch: still on the layer, else null.
  engine::RenderTexture* strokeOf(int touchId) const;
  // Sound, particles and (brush only) the setting items, for one dab or glitter move.
  void nailFeedback(bool hideSettings);
  void playItemSound(const char* file);
  void switchTab(int tab);
  void undoAction();
  void doneAction();
  void applyAction();
  // The pieces' edit buttons and pin, touch-began steps 1..6; true when one took the touch.
  bool editButtonsTouch(engine::Vec2 panelPoint);
  void selectStickerAt(engine::Vec2 point);
  void dragSticker();
  void placeSticker(engine::Ref* sender, const char* imageFormat, engine::Sprite** glows);
  // Builds a confirmation popup (backdrop, board, yes and close) and opens it.
  void openPopup(int yesTag, int closeTag, const engine::MenuCallback& yes,
                 const engine::MenuCallback& close, const engine::MenuCallback& backdrop);
  engine::Label* addPopupLabel(const char* text, float size, engine::Vec2 at);
  void parkPopup();
  // Save for the current finger (back key, done) and leave for the studio.
  void saveAndPop();

  std::map<int, PieceLook> pieceLooks_;
  // The stroke each finger opened, held by a counted reference.
  std::map<int, engine::RefPtr<engine::RenderTexture>> strokesByTouch_;
  int currentTouchId_ = 0;
};
