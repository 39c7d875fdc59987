#pragma once
// The fish-spa scene layer: a hand on a spa background, a tray of tools (fish, cream bottle,
// rash tool, spa tool and a parked needle), a tissue box and a checklist panel. The
// treatments live in their own files; this class holds what they share.
#include "engine/event.h"
#include "engine/scene.h"
#include "engine/types.h"

namespace engine {
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class LayerColor;
class Menu;
class MenuItem;
class Node;
class ParticleSystem;
class ProgressTimer;
class Ref;
class Sprite;
class Touch;
}  // namespace engine
class HandFish_CreamBoard;

class hand_fish : public engine::Layer {
 public:
  // Checklist rows, top to bottom.
  enum Row { kRowFish, kRowBottle, kRowRound, kRowNiddle, kRowSpa, kRowBox, kRows };
  static constexpr int kBubbles = 13;
  static constexpr int kHintCircles = 19;

  // A new scene holding one new hand_fish layer after its init; without the layer when the init
  // fails, so the caller always receives a scene.
  static engine::Scene* scene();
  ~hand_fish() override;

  bool init() override;
  void onExit() override;
  void onKeyReleased(engine::KeyCode key, engine::Event* event);
  bool onTouchesBegan(engine::Touch* touch, engine::Event* event);
  void onTouchesMoved(engine::Touch* touch, engine::Event* event);
  void onTouchesEnded(engine::Touch* touch, engine::Event* event);

  // Frame.
  void treatment(engine::Ref* item);
  void levelcomplete();
  void ResetTimer();
  void Reset_par();
  // Stores the burst and asks for ResetTimer once after `delay` (a pending one restarts).
  void ResetParticle(bool phaseComplete, engine::Vec2 position, float delay);
  void aapr1();
  void aapr();
  void FunSoundOn();
  void fishTreatmentDone();
  void EnableKeyBack();
  void showUI();
  void hideUI();
  void EnableTouch();
  void DisableTouch();
  void DisableKeyBack();

  // Fish treatment.
  void waterUp();
  void fishArrive();
  void fishAction();
  void fishReturn();
  void bubbleGenerate();
  void fishAnimation();

  // Tissue, rash and spa tools, needle board, cream bottle.
  void setTissueSoundOn();
  void RoundBack();
  void RoundVisibleFalse();
  void spareturn();
  void spaComplete();
  void niddleToolcomplete();
  void funniddleShadow();
  void CreamSOund();
  void CreamViewComplete();
  void Creamapply();

  int fishRounds = 0;
  unsigned char tissueSoundReady = 0;
  // 0 nothing, 1 rash tool, 2 spa tool, 3 fish, 4 tissue, 10 needle, 18 cream rubbing.
  int toolMode = 0;
  unsigned waterSoundId = 0;
  unsigned eatSoundId = 0;
  unsigned rubSoundId = 0;
  unsigned char fishBusy = 0;
  unsigned char creamReady = 0;
  unsigned char voiceBusy = 0;
  unsigned char pinSoundPlayed = 0;
  int pinDragged = 0;
  int pinsPlaced = 0;
  int wipedBubbles = 0;
  int rashTreated = 0;
  int fingertipTreated = 0;
  engine::Vec2 touchPoint;
  engine::Vec2 touchInBoard;
  int burstKind = 0;
  engine::Vec2 burstPoint;

  // Nodes on the scene layer.
  engine::ParticleSystem* creamSmoke = nullptr;
  engine::LayerColor* needleBoard = nullptr;
  engine::Layer* waterLayer = nullptr;
  engine::Layer* checklistPanel = nullptr;
  engine::Sprite* background = nullptr;
  engine::Sprite* upperBackground = nullptr;
  engine::Sprite* menuButton = nullptr;
  engine::Sprite* prevButton = nullptr;
  engine::Sprite* nextButton = nullptr;
  engine::Sprite* hintCircle[kHintCircles + 1] = {};  // 1..19
  engine::Sprite* handPicture = nullptr;
  engine::Sprite* downPicture[6] = {};   // 1..5
  engine::Sprite* readyPicture[6] = {};  // 1..5
  engine::Sprite* handOverlay = nullptr;
  engine::Sprite* rash[5] = {};  // 1..4
  engine::Sprite* creamPatch = nullptr;
  engine::Sprite* fishSpot[5] = {};       // 1..4
  engine::Sprite* fingertipMark[6] = {};  // 1..5
  engine::Sprite* tray = nullptr;
  engine::Sprite* checklistButton = nullptr;
  engine::Sprite* rashTool = nullptr;
  engine::Sprite* fishIcon = nullptr;
  engine::Sprite* bottleIcon = nullptr;
  engine::Sprite* bottleCream = nullptr;
  engine::Sprite* rashIcon = nullptr;
  engine::Sprite* needleIcon = nullptr;
  engine::Sprite* spaIcon = nullptr;
  engine::Sprite* tissueBox = nullptr;
  engine::Sprite* boxLid = nullptr;
  engine::Sprite* tissue = nullptr;
  engine::Sprite* bubble[kBubbles + 1] = {};  // 1..13
  engine::Sprite* fish[6] = {};               // 1..5; fish 5 is the fish tool
  // In the water layer.
  engine::Sprite* water = nullptr;
  engine::Sprite* waterBubble[3] = {};
  engine::Sprite* wave = nullptr;
  // In the checklist panel.
  engine::Menu* panelMenu = nullptr;
  engine::Menu* cancelMenu = nullptr;
  engine::Sprite* rowBox[kRows] = {};
  engine::Sprite* rowTick[kRows] = {};
  engine::Sprite* rowIcon[kRows] = {};
  engine::Sprite* rowIconLid = nullptr;  // the Box row's second picture
  // In the needle board.
  engine::Sprite* boardBackground = nullptr;
  engine::Sprite* niddleBoard = nullptr;
  engine::Sprite* boardCancel = nullptr;
  engine::Sprite* pinShadow[6] = {};   // 1..5
  engine::Sprite* boardHand = nullptr;
  engine::Sprite* colourPoint[6] = {};  // 1..5
  engine::Sprite* pin[6] = {};          // 1..5
  engine::Sprite* barBackground = nullptr;
  engine::ProgressTimer* bar = nullptr;
  engine::EventListenerKeyboard* keyListener = nullptr;
  engine::EventListenerTouchOneByOne* touchListener = nullptr;

  // How a bottle pick makes its board; tests put in one that fails.
  static HandFish_CreamBoard* (*creamBoardFactory)();

 protected:
  hand_fish() = default;

 private:
  // Layout (hand_fishLayout.cpp).
  void buildNodes();
  void buildWater();
  void buildNeedleBoard();
  void buildChecklist();

  // Frame (hand_fishFrame.cpp).
  void storeTouch(engine::Touch* touch, bool withBoard);
  bool pickAllowed(engine::Node* node, bool testOpacity) const;
  void navigationPress(engine::Sprite* button);
  void openChecklist();
  void showNavigation();
  void hideNavigation();
  void showNavigationAndChecklist();
  void setVoiceBusy(float seconds);
  void requestBurst(int kind, engine::Vec2 point, float delay);
  void spinChecklistButton();

  // Fish treatment (hand_fishFish.cpp).
  void fishPick();
  void fishDrag();
  void fishRelease();
  void soak(int k);
  bool allSpotsSoaked() const;

  // Tissue (hand_fishTissue.cpp).
  bool tissuePick();
  void tissueDrag();
  void tissueRelease();
  void tissueBoxInvitation();
  void sendTissueHome(float seconds, engine::Vec2 home);

  // Rash and spa tools (hand_fishRash.cpp).
  void rashPick();
  void rashMove();
  void rashRelease();
  void spaPick();
  void spaMove();
  void spaRelease();
  bool allRashesTreated() const;
  bool allTipsTreated() const;

  // Needle board (hand_fishNeedle.cpp).
  bool needlePick();
  bool needleCancel();
  bool pinPick();
  void needleDrag();
  void needleRelease();
  void pinDrag();
  void pinRelease();

  // Cream bottle (hand_fishCream.cpp).
  void bottlePick();
  bool creamBoardCancel();
  void creamRub();
  void creamRelease();
  void bottleRelease();
};
