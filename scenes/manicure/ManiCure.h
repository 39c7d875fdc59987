#pragma once
// The manicure scene layer: a water bowl and a dryer open the visit, then four nail tools from
// a panel in any order. Much of the progress lives in the nodes themselves (a hint's scale, a
// nail picture's opacity, a spot's scale), so the nodes are kept as members and read back.
#include <array>
#include <vector>

#include "engine/event.h"
#include "engine/scene.h"
#include "engine/types.h"

namespace engine {
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class Node;
class ParticleSystem;
class ProgressTimer;
class Sprite;
class Touch;
}  // namespace engine

class ManiCure : public engine::Layer {
 public:
  // What the finger holds.
  enum Tool {
    kNothing = 0,
    kBowl = 1,
    kDryer = 2,
    kRemover = 10,
    kCream = 11,
    kEraser = 12,
    kCutter = 13,
  };
  static constexpr int kNails = 5;
  static constexpr int kSpots = 3;
  static constexpr int kDrops = 48;
  static constexpr int kPanelTools = 4;
  static constexpr int kDropsToDry = 30;
  static constexpr int kPetalCount = 5;

  // A new scene holding one new ManiCure layer after its init; without the layer when the init
  // fails, so the caller always receives a scene.
  static engine::Scene* createScene();

  bool init() override;

  void fun_StartingVocal();
  void EnableKeyBack();
  virtual void onKeyReleased(engine::KeyCode key, engine::Event* event);
  virtual bool onTouchesBegan(engine::Touch* touch, engine::Event* event);
  virtual void onTouchesMoved(engine::Touch* touch, engine::Event* event);
  virtual void onTouchesEnded(engine::Touch* touch, engine::Event* event);
  void fun_AppricialSound();

  // Nothing in the scene calls these.
  void fun_TouchEnable();
  void Show_Setting();
  void Hide_Setting();
  void EnableTouch();
  void DisableTouch();
  void DisableKeyBack();

  // Water bowl and water sequence.
  void fun_WaterBowlAction();
  void fun_WaterEffect();
  void fun_FlowerVoiceOver();
  void fun_DryerVoiceOver();
  void fun_BowlIndiaction_Hand();

  // Drops and dryer.
  void fun_WaterDrop_Action();
  void fun_Dryer_Indication_Hand();

  // Tool panel.
  void fun_CreatePanel();
  void fun_PanelEnable();
  void fun_PanelDisable();

  // Nail tools: one stroke of the held tool.
  void fun_NailPaintRemover(int tool);

  // Shared state.
  engine::Vec2 touchPoint;
  int selectedTool = kNothing;
  int toolsDone = 0;
  unsigned lastVoiceId = 0;
  engine::Layer* handLayer = nullptr;
  engine::Layer* toolLayer = nullptr;
  engine::Sprite* background = nullptr;
  engine::Sprite* handSprite = nullptr;
  engine::Sprite* drySkin = nullptr;
  engine::Sprite* extraHand = nullptr;
  std::vector<engine::Sprite*> finalNails;
  std::vector<engine::Sprite*> beforeCutNails;
  std::vector<engine::Sprite*> yellowNails;
  std::vector<engine::Sprite*> pinkNails;
  std::array<engine::Sprite*, kNails> nailTips{};
  std::array<engine::Sprite*, kSpots> creamBlobs{};
  std::array<engine::Sprite*, kNails> removerHints{};
  std::array<engine::Sprite*, kSpots> creamHints{};
  std::array<engine::Sprite*, kNails> eraserHints{};
  std::array<engine::Sprite*, kNails> cutterHints{};
  engine::Sprite* bowl = nullptr;
  engine::Sprite* bowlTarget = nullptr;
  engine::Sprite* bowlArrow = nullptr;
  engine::Sprite* bowlHint = nullptr;
  engine::Sprite* dryer = nullptr;
  engine::Sprite* dryerHitArea = nullptr;
  engine::ParticleSystem* dryerParticles = nullptr;
  engine::Sprite* dryerHint = nullptr;
  engine::Sprite* removerTool = nullptr;
  engine::Sprite* creamTool = nullptr;
  engine::Sprite* eraserTool = nullptr;
  engine::Sprite* cutterTool = nullptr;
  engine::Sprite* creamTip = nullptr;
  engine::Sprite* cutterTip = nullptr;
  engine::Sprite* voiceRunner = nullptr;
  engine::Sprite* menuButton = nullptr;
  engine::Sprite* previousButton = nullptr;
  engine::Sprite* nextButton = nullptr;
  engine::EventListenerKeyboard* keyListener = nullptr;
  engine::EventListenerTouchOneByOne* touchListener = nullptr;

  // Water sequence: the pictures of the latest one; earlier ones stay in the tree, faded.
  engine::Sprite* waterTube = nullptr;
  engine::ProgressTimer* water = nullptr;
  std::array<engine::Sprite*, kPetalCount> petals{};
  std::vector<engine::Sprite*> bubbles;

  // Drops and dryer.
  std::vector<engine::Sprite*> drops;
  int dropsDried = 0;
  bool dropsPlaced = false;
  bool dropsWet = false;
  bool dryingDone = false;

  // Tool panel; thumbnails and ticks by tool index (remover, cream, eraser tool, cutter).
  engine::Layer* panelLayer = nullptr;
  engine::Sprite* panelBack = nullptr;
  engine::Sprite* removerBottle = nullptr;
  std::array<engine::Sprite*, kPanelTools> toolThumbs{};
  std::array<engine::Sprite*, kPanelTools> ticks{};
  bool panelCreated = false;
  bool panelLocked = false;

  // Nail tools.
  int nailsCleaned = 0;
  int creamSpotsDone = 0;
  int nailsFiled = 0;
  int nailsCut = 0;
  std::array<bool, kNails> nailFiled{};
  std::array<bool, kNails> nailClipped{};

 protected:
  ManiCure() = default;

 private:
  void buildHand();
  void buildOpeningTools();
  void buildNailTools();
  void buildNavigation();

  void pressMenu();
  void pressPrevious();
  void pressNext();
  void runFinaleTest();

  void startBowlHintLoop();
  void pickBowl();
  void dragBowl(engine::Touch* touch);
  void releaseBowl();

  void pickDryer();
  void dragDryer();
  void completeDrying();
  void releaseDryer();

  // False when the touch is refused (the panel is still sliding in).
  bool pickPanelTool();
  // The panel refuses every touch while it slides in, unless locked.
  bool panelSliding() const;
  void carryTool();
  void releaseTool();
  void finishTool(int tool);
  void putAway(int index, bool finished);

  void strokeRemover();
  void strokeEraser();
  void strokeCream();
  void strokeCutter();
  void soakIn();
};
