#pragma once
// The layer in which one shimmer sticker is put on the hand: the paper is dragged onto its
// target, a gold or silver brush rubs away a copy of the hand that covers the sticker, and
// invisible coverage points count how much has been brushed.
#include "engine/scene.h"
#include "engine/types.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class RenderTexture;
class Sprite;
class Touch;
}  // namespace engine

class StickerView : public engine::Layer {
 public:
  static constexpr int kMarkers = 60;
  static constexpr int kStickers = 10;

  // Created inline by the ornaments scene; null when the init fails.
  static StickerView* create();
  // Nothing calls it.
  static engine::Scene* createScene();

  bool init() override;
  virtual bool onTouchesBegan(engine::Touch* touch, engine::Event* event);
  virtual void onTouchesMoved(engine::Touch* touch, engine::Event* event);
  virtual void onTouchesEnded(engine::Touch* touch, engine::Event* event);

  void startVocal();
  void createPanelSV();
  void dummyPoints();
  void touchOn();
  void touchOff();
  void apperication();
  void drawTattoo() {}
  void clearRenderTexture();

  // Coverage points of sticker n (1..10) in design units; null outside 1..10.
  static const engine::Vec2* pointsOf(int n, int* count);

  engine::Vec2 touchPoint;
  engine::Sprite* background = nullptr;
  engine::Sprite* limbImage = nullptr;
  engine::Sprite* goldCap = nullptr;
  engine::Sprite* silverCap = nullptr;
  engine::Sprite* goldBottleBrush = nullptr;
  engine::Sprite* silverBottleBrush = nullptr;
  engine::Sprite* stickerPaper = nullptr;
  engine::Sprite* handOverlay = nullptr;
  engine::Sprite* shimmerSticker = nullptr;
  engine::RenderTexture* revealTexture = nullptr;
  engine::Sprite* coverageBrush = nullptr;
  engine::Sprite* coverageMarkers[kMarkers] = {};
  int pointCount[kStickers + 1] = {};  // by sticker number
  bool coveredFlags[kMarkers] = {};
  int coveredCount = 0;
  bool brushingDone = false;
  bool draggingSticker = false;
  bool stickerPlaced = false;
  bool brushInHand = false;
  bool goldInHand = false;
  bool silverInHand = false;
  int revealKind = 0;
  int paintSoundArmed = 0;
  unsigned paintSoundId = 0;
  unsigned voiceId = 0;
  engine::Sprite* doneButton = nullptr;
  engine::EventListenerTouchOneByOne* touchListener = nullptr;

 protected:
  StickerView() = default;

 private:
  bool isHand() const;
  engine::Vec2 paperHome() const;
  engine::Vec2 stickerTarget() const;
  bool pickBottle(int kind, engine::Touch* touch);
  void layHandCopy();
  void placeSticker();
  void brush(engine::Touch* touch);
  void celebrate();
  void donePress();
  // The sticker number when it is one of the ten, else 0 (no marker is tested).
  int stickerNumber() const;
};
