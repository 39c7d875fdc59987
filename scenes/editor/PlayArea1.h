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
#include "engine/particle_system.h"
#include "engine/render_texture.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/touch.h"
#include "engine/value.h"
#include "scenes/editor/FingerDesign.h"

class TlkMask;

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

  // The saved design (FingerDesign).
  // Adds a record to saveDictionary (replacing one with the same tag) and writes all of
  // saveDictionary to `finger`'s data file.
  void setData(int finger, const char* imageName, int tag, engine::Vec2 position, int rotation,
               float scale, int zOrder, bool pinned, int red, int green, int blue);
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

  // Start values of the counters.
  static constexpr int kStrokeTagStart = 20000;
  static constexpr int kNailPrintBase = 30000;

 protected:
  PlayArea1() = default;

 private:
  std::map<int, PieceLook> pieceLooks_;
};
