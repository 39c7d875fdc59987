// Brushing the sticker: stamps that erase the hand copy, the coverage test, the touch end and
// the completion celebration.
#include "app/Globals.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/render_texture.h"
#include "engine/sprite.h"
#include "engine/touch.h"
#include "scenes/ornaments/HandOrnaments.h"
#include "scenes/ornaments/OrnamentsLayout.h"
#include "scenes/ornaments/StickerView.h"
#include "scenes/ornaments/StickerViewLayout.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/SceneKit.h"

using namespace engine;
using namespace ornaments;
using namespace stickerview;

namespace {

constexpr const char* kPaintSound = "color paint.mp3";
constexpr const char* kCoveredSound = "shimmer apply.mp3";
constexpr const char* kHandDoneVoice = "Well done! she likes your creativity, thank you so much.mp3";
constexpr const char* kLegDoneVoice = "Your selection sense is awesome2.mp3";
// Seconds from a stamp until the paint sound may be started again.
constexpr float kPaintRearm = 3.95f;
constexpr float kBrushDrop = 60;  // stamps land this far below the finger
constexpr int kStampSpacing = 2;
constexpr int kHeldZ = 100;
constexpr int kRestingZ = 1;
constexpr int kBurstZ = 100;
// Looks almost opaque yet fails pickBottle()'s test for 255.
constexpr uint8_t kCelebrating = 254;

}  // namespace

// Moves the held brush to the finger, erases the hand copy along the way from the present point
// back to the previous one, then tests the coverage points.
void StickerView::brush(Touch* touch) {
  Sprite* cap = goldInHand ? goldCap : silverInHand ? silverCap : nullptr;
  if (cap) {
    cap->setLocalZOrder(kHeldZ);
    cap->setPosition(touchPoint);
  }
  const Vec2 c = touchPoint;
  const Vec2 p = convertToNodeSpace(Director::getInstance()->convertToGL(touch->getPreviousLocationInView()));
  const float d = p.distance(c);
  Scene* scene = Director::getInstance()->getRunningScene();
  // The scene's y scale is changed just for the stamps and put back after they are rendered;
  // without a running scene both steps are skipped.
  const float kept = scene ? scene->getScaleY() : 1;
  if (scene) scene->setScaleY(kLayerSqueeze);

  if (d > 1 && revealTexture) {
    revealTexture->begin();
    // Set once per move, so coverage is tested at the finger's present end of the stroke and not
    // along all of it.
    coverageBrush->setPosition(c.x, c.y - kBrushDrop + DesignScaleY());
    const int steps = static_cast<int>(d);
    // A move of 7.5 gives 7 steps and stamps at i = 0, 2, 4 and 6, the last at t = 0.8. The
    // remaining stretch borders on the previous move, which was stamped from that end.
    for (int i = 0; i < steps; i += kStampSpacing) {
      // The flag starts at 0, so the sound first becomes possible when the action queued by a
      // stamp has run its 3.95 seconds.
      if (paintSoundArmed == 1) {
        AudioEngine* audio = AudioEngine::getInstance();
        audio->stopEffect(paintSoundId);
        paintSoundId = audio->playEffect(kPaintSound);
        paintSoundArmed = 0;
      }
      runAction(Sequence::create(DelayTime::create(kPaintRearm),
                                 CallFunc::create([this] { paintSoundArmed = 1; })));
      Sprite* stamp = Sprite::create(kBrushPicture);
      stamp->setBlendFunc(kEraseBlend);
      const float t = i / d;
      stamp->setPosition(c.x + t * (p.x - c.x) * DesignScaleX(),
                         c.y + t * (p.y - c.y) * DesignScaleY() - kBrushDrop);
      stamp->visit();
    }
    revealTexture->end();
    Director::getInstance()->getRenderer()->render();
  }
  if (scene) scene->setScaleY(kept);

  const int n = stickerNumber();
  // pointCount has no usable entry for a number outside 1..10, so the coverage test is skipped.
  if (n == 0) return;
  const Rect brushBox = coverageBrush->getBoundingBox();
  for (int i = 0; i < pointCount[n] && i < kMarkers; ++i) {
    if (coveredFlags[i] || !brushBox.intersectsRect(coverageMarkers[i]->getBoundingBox())) continue;
    AudioEngine* audio = AudioEngine::getInstance();
    audio->stopEffect(paintSoundId);
    audio->playEffect(kCoveredSound);
    coveredFlags[i] = true;
    brushingDone = false;
    ++coveredCount;
    // One point may be missed: a sticker with 12 points is finished at the 11th.
    if (coveredCount >= pointCount[n] - 1) {
      coveredCount = 0;
      // Has to be set before onTouchesEnded(), because celebrate() does nothing without it.
      brushingDone = true;
      clearRenderTexture();
      // Ends the stroke as if the finger had lifted. This puts the brush back, so later moves of
      // the same touch erase nothing.
      onTouchesEnded(touch, nullptr);
      return;
    }
  }
}

// Also called by brush() with a null event, so the event must stay unused here.
void StickerView::onTouchesEnded(Touch* touch, Event*) {
  touchPoint = toLayerSpace(touch, this);
  // Restored before celebrate(), which may lower both to 254 again.
  goldCap->setOpacity(255);
  silverCap->setOpacity(255);
  AudioEngine::getInstance()->stopEffect(paintSoundId);
  coverageBrush->setPosition(parked());
  // Must run before brushInHand is cleared below, since celebrate() requires it.
  celebrate();
  // A paper dropped short of the target goes back to the panel with its first picture.
  if (draggingSticker && !stickerPlaced) {
    stickerPaper->setLocalZOrder(kRestingZ);
    stickerPaper->setPosition(paperHome());
    stickerPaper->setTexture(numbered(kPaperPicture, setStickerNo));
    draggingSticker = false;
  }
  if (brushInHand && stickerPlaced) {
    goldInHand = silverInHand = false;
    goldCap->setLocalZOrder(kRestingZ);
    silverCap->setLocalZOrder(kRestingZ);
    brushInHand = false;
    goldCap->setTexture(kCapPicture);
    silverCap->setTexture(kCapPicture);
    const Vec2 drop(0, static_cast<float>(-I5_Height));
    goldCap->setPosition(design(139, 259) + drop);
    silverCap->setPosition(design(672, 259) + drop);
    goldBottleBrush->setScale(1);
    silverBottleBrush->setScale(1);
  }
}

// Acts once per finished sticker: the caller clears brushInHand right afterwards, so the real lift
// of the finger finds nothing to celebrate.
void StickerView::celebrate() {
  if (!brushingDone || !brushInHand) return;
  goldCap->setOpacity(kCelebrating);
  silverCap->setOpacity(kCelebrating);
  AudioEngine::getInstance()->playEffect(isHand() ? kHandDoneVoice : kLegDoneVoice);
  auto* burst = ParticleSetup::create();
  addChild(burst, kBurstZ);
  const Size win = Director::getInstance()->getWinSize();
  burst->ResetParticle(false, Vec2(win.width / 2, win.height / 2), 0);
  apperication();
  doneButton->setVisible(true);
}
