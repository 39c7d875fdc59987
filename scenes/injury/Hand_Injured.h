#pragma once
// The injured-hand care scene layer: five treatments picked from a tool pad (X-ray and bone
// setting, arrows, bandage, ice, spray and germs), a checklist board and the celebration.
// Members keep the names the game's documents use; arrays are indexed from 1 (slot 0 unused).
// Progress lives in the nodes: icon opacity 255 pickable, 254 bandage popup open, 100 done,
// 0 plucker in the finger; burstLayer opacity 254 once celebrated.
#include <string>

#include "engine/event.h"
#include "engine/scene.h"
#include "engine/types.h"

namespace engine {
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class Menu;
class MenuItemImage;
class ParticleSystem;
class ProgressTimer;
class Ref;
class RenderTexture;
class Sprite;
class Touch;
}  // namespace engine

class ParticleSetup;

// 10 while the bone popup is open (from the fracture's discovery on), else 0.
extern int isPopupOpen;
// The bandage popup, the germ popup or the checklist board is open.
extern bool ISPopupOpen;

class Hand_Injured : public engine::Layer {
 public:
  // A new scene holding one new Hand_Injured layer after its init; without the layer when the init
  // fails, so the caller always receives a scene.
  static engine::Scene* scene();

  bool init() override;

  virtual bool onTouchesBegan(engine::Touch* touch, engine::Event* event);
  virtual void onTouchesMoved(engine::Touch* touch, engine::Event* event);
  virtual void onTouchesEnded(engine::Touch* touch, engine::Event* event);
  // The back key does nothing here.
  virtual void onKeyReleased(engine::KeyCode key, engine::Event* event);

  void EnableKeyBack();
  void DisableKeyBack();
  // The engine's event dispatcher, for the whole app; nothing calls them.
  void EnableTouch();
  void DisableTouch();
  void HideParticle();
  // Clears isPopupOpen when it is 10 and shows the navigation buttons.
  void ShowSettingPanel();
  void HideSettingPanel();
  void showUI();
  void hideUI();
  void thank();
  void showToolParticle(bool flag, engine::Vec2 position, float delay);
  void resetParticle();
  void XraySound();
  void germssound();

  // The gear panel; nothing in the scene builds or opens it.
  void create_SettingPanel();
  void ActionOnSettingPanel(engine::MenuItemImage* item);
  void OpenSettingPanel();
  void EnabledPanel();
  void DisabledPanel();

  // The all-done test; with `fromBonePuzzle` the celebration plays "particle 1.mp3" and the
  // menu button does not pulse.
  void checkAllDone(bool fromBonePuzzle);

  // Frame (shared by the treatments).
  engine::Vec2 touchPoint;
  int activeTool = 0;
  engine::Layer* gameLayer = nullptr;
  engine::Sprite* menuButton = nullptr;
  engine::Sprite* previousButton = nullptr;
  engine::Sprite* nextButton = nullptr;
  engine::Sprite* background = nullptr;
  engine::Sprite* backgroundCopy = nullptr;
  engine::Sprite* toolPad = nullptr;
  engine::Sprite* toolIcons[6] = {};
  int toolVoicePlayed[6] = {};
  engine::Sprite* hintCircles[11] = {};
  engine::Sprite* handSprite = nullptr;
  engine::Sprite* nailBottom = nullptr;
  ParticleSetup* burstLayer = nullptr;
  ParticleSetup* checklistBurstLayer = nullptr;
  ParticleSetup* xrayBurstLayer = nullptr;
  engine::Layer* xrayPopup = nullptr;
  engine::Layer* bandPopup = nullptr;
  engine::Layer* germPopup = nullptr;
  engine::Layer* checklistLayer = nullptr;
  engine::Sprite* checklistIcon = nullptr;
  engine::Sprite* checklistBoard = nullptr;
  engine::Sprite* checklistClose = nullptr;
  engine::Sprite* checklistTicks[6] = {};
  bool xrayDone = false;
  int arrowsRemoved = 0;
  int selectedBand = 0;
  int bandsPlaced[4] = {};
  engine::Sprite* boils[5] = {};
  int germsKilled = 0;
  float partLift = 0;
  engine::EventListenerKeyboard* keyListener = nullptr;
  engine::EventListenerTouchOneByOne* touchListener = nullptr;

  // The layers' own touch switches. The scene layer's handlers serve every popup, so these
  // are kept as state only and never stop a touch from reaching those handlers.
  bool gameLayerTouch = true;
  bool bandPopupTouch = false;
  bool germPopupTouch = false;
  bool checklistTouch = false;

  // X-ray and bone puzzle.
  engine::Sprite* xrayImage = nullptr;
  engine::Sprite* xrayDevice = nullptr;
  engine::RenderTexture* xraySnapshot = nullptr;
  engine::Sprite* xrayLens = nullptr;
  engine::Sprite* boneParts[6] = {};
  engine::Vec2 boneTargets[6];
  engine::Sprite* boneImage = nullptr;
  engine::Sprite* boneImageSet = nullptr;
  engine::ProgressTimer* boneProgressBar = nullptr;
  engine::Sprite* xrayCloseButton = nullptr;

  // Setting panel.
  engine::Menu* settingMenu = nullptr;
  engine::MenuItemImage* settingGear = nullptr;
  engine::MenuItemImage* settingItems[3] = {};
  int settingOpen = 0;
  unsigned buttonSoundId = 0;

  // Arrows.
  engine::Sprite* arrows[5] = {};
  engine::Vec2 arrowHomes[5];
  engine::Sprite* arrowMarks[5] = {};
  engine::Sprite* plucker = nullptr;
  engine::Sprite* dish = nullptr;

  // Bandage.
  engine::Sprite* scar = nullptr;
  engine::Sprite* bloodDrops[4] = {};
  engine::Sprite* bandBoard = nullptr;
  engine::Sprite* bandGhosts[4] = {};
  engine::Sprite* bands[4] = {};
  engine::Sprite* bandPanels[4] = {};
  engine::Sprite* bandCloseButton = nullptr;
  engine::ProgressTimer* bandProgressBar = nullptr;

  // Spray and germs.
  engine::Sprite* dirtPatch = nullptr;
  engine::ParticleSystem* sprayParticle = nullptr;
  engine::Sprite* germBoard = nullptr;
  engine::Sprite* germHand = nullptr;
  engine::Sprite* germCloseButton = nullptr;
  engine::ProgressTimer* germProgressBar = nullptr;
  engine::Sprite* germs[6] = {};

 protected:
  Hand_Injured() = default;

 private:
  // Layout, by concern (each in its own file); init calls them in the nodes' build order.
  void buildFrame();
  void buildHintCircles();
  void buildChecklist();
  void buildXray();
  void buildXrayPopup();
  void buildArrows();
  void buildBandage();
  void buildBoils();
  void buildGerms();

  // Frame steps.
  void storeTouch(engine::Touch* touch);
  void setNavigationVisible(bool visible);
  bool pickTool(int n);
  void openChecklist();
  void closeChecklist();
  void celebrate(bool fromBonePuzzle);
  void pressMenu();
  void pressNext();
  // Stops everything the scene runs, as a navigation press does.
  void stopForNavigation(engine::Sprite* button);
  void fanOutSettingItems(bool eased);

  // Set by each touch-began: another finger, still down, holds a tool or a band.
  bool toolHeldElsewhere = false;

  // X-ray and bone puzzle.
  void pickXray();
  void captureSnapshot();
  void wipeSnapshot();
  void moveXray();
  void fractureFound();
  bool touchBonePopup();
  void closeBonePopup();
  void moveBonePart();
  void setBonePart(int k);
  void endBonePuzzle();
  void releaseBonePart();
  void releaseXray();

  // Arrows.
  void pickPlucker();
  void movePlucker();
  void releasePlucker();

  // Bandage.
  void pickBandage();
  bool allBandsPlaced() const;
  void touchBandPopup();
  void moveBand();
  void finishBandage();
  void releaseBand();

  // Ice.
  void pickIce();
  void parkBoilCircles();
  void moveIce();
  void releaseIce();

  // Spray and germs.
  void pickSpray();
  void moveSpray();
  void sprayHit();
  void touchGermPopup(engine::Touch* touch);
  void killGerm(int k);
  void releaseSpray();
};
