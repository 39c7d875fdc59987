#pragma once
// The cream board: a layer the fish spa lays over itself, where three recipe ingredients and
// then the spoon go into the bowl. 14 s after the spoon drop the jar cream carries the ready
// marker; the scene polls it and reads the colour from `creamSelect`.
#include "engine/event.h"
#include "engine/scene.h"
#include "engine/types.h"

namespace engine {
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class Sprite;
class Touch;
}  // namespace engine
class ParticleSetup;
class HandFish_CreamBoard;

// The board the fish spa shows or parks; written by the scene.
extern HandFish_CreamBoard* Cream;
// The colour of the last stirred cream: 1 red, 2 mint.
extern int creamSelect;

class HandFish_CreamBoard : public engine::Layer {
 public:
  static constexpr int kIngredients = 9;
  // The jar cream's tag once the cream is ready.
  static constexpr int kReadyMarker = 12340000;

  // Null when init fails.
  static HandFish_CreamBoard* create();
  // A new scene holding one new board.
  static engine::Scene* scene();

  bool init() override;
  void onKeyReleased(engine::KeyCode key, engine::Event* event);
  bool onTouchesBegan(engine::Touch* touch, engine::Event* event);
  void onTouchesMoved(engine::Touch* touch, engine::Event* event);
  void onTouchesEnded(engine::Touch* touch, engine::Event* event);

  void funSoundOn();
  void spoonZorder();
  void ViewComplete();
  void capOPen();
  void capclose();
  void setTouchON();
  void EnableKeyBack();
  void EnableTouch();
  void DisableTouch();
  void DisableKeyBack();

  // The layer's own touch switch (the scene turns it off when it parks the board). It gates
  // nothing of the board's own listener, which keeps taking touches.
  void setTouchSwitch(bool on) { touchSwitch_ = on; }
  bool isTouchSwitchOn() const { return touchSwitch_; }

  // Nodes, all children of the board.
  engine::Sprite* background = nullptr;
  ParticleSetup* particles = nullptr;
  engine::Sprite* board = nullptr;
  engine::Sprite* plus[2] = {};
  engine::Sprite* cancelButton = nullptr;
  engine::Sprite* ingredient[kIngredients + 1] = {};  // by ingredient number 1..9
  engine::Sprite* card[kIngredients + 1] = {};        // card picture 10 + n, by n
  engine::Sprite* textureA[kIngredients + 1] = {};
  engine::Sprite* textureB[kIngredients + 1] = {};
  engine::Sprite* jarShadow = nullptr;
  engine::Sprite* jarCream = nullptr;
  engine::Sprite* jar = nullptr;
  engine::Sprite* jarCap = nullptr;
  engine::Sprite* spoonShadow = nullptr;
  engine::Sprite* spoon = nullptr;
  engine::Sprite* spoonCream = nullptr;
  engine::Sprite* bowlBack = nullptr;
  engine::Sprite* bowlCream = nullptr;
  engine::Sprite* bowlFront = nullptr;
  engine::Sprite* pointingHand = nullptr;
  engine::EventListenerKeyboard* keyListener = nullptr;
  engine::EventListenerTouchOneByOne* touchListener = nullptr;

  int recipe[3] = {};
  // Per recipe ingredient: 0 on the board, 1 in the finger, 2 in the bowl.
  int ingredientState[3] = {};
  // 0 not usable, 1 ready (pulsing), 2 in the finger, 3 in the bowl.
  int spoonState = 0;
  // What the latest move dragged: 1..3 a recipe ingredient, 4 a wrong one; never reset.
  int lastDragged = 0;
  int wrongItem = 0;
  int wrongItemDragged = 0;
  engine::Vec2 wrongItemHome;
  engine::Vec2 ingredientHome[3];
  unsigned wrongVoiceId = 0;
  engine::Vec2 touchPoint;
  unsigned char voiceBusy = 0;

 protected:
  HandFish_CreamBoard() = default;

 private:
  void buildLayout();
  void drawRecipe();
  void storeTouch(engine::Touch* touch);
  // Passes once: all three in the bowl, then the spoon may be taken.
  void allInTest(bool hidePointingHand);
  engine::Rect bowlTarget(int k) const;
  void dropIngredient(int k);
  void startStirring();
  void setVoiceBusy();

  bool touchSwitch_ = false;
};
