// The layer's touch handlers: the chain of tools a touch-down goes to, and painting strokes
// into render textures (brush dabs and glitter stamps).
#include <cmath>

#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/touch.h"
#include "scenes/design/HandOver.h"
#include "scenes/editor/EditorKit.h"
#include "scenes/editor/PlayArea1.h"
#include "toolkit/SceneKit.h"

using namespace engine;
using namespace editorkit;

namespace {

constexpr const char* kPaintSound = "Nail paint.mp3";
constexpr const char* kSoundActionKey = "PlayArea1.soundAction";
// Number of newest strokes kept as separate render textures on the layer; older ones are merged
// into canvasTexture.
constexpr int kLiveStrokes = 4;

Vec2 glLocation(Vec2 viewPoint) { return Director::getInstance()->convertToGL(viewPoint); }

}  // namespace

bool PlayArea1::onTouchesBegan(Touch* touch, Event*) {
  touchPoint = toLayerSpace(touch, this);
  const Vec2 panelPoint = toLayerSpace(touch, editPanel);
  paintedOnNail = false;
  currentTouchId_ = touch->getID();

  // The order of this chain settles who gets the touch when several modes are on. The edit panel
  // comes first, and its branch is empty because editButtonsTouch has already done the work. A
  // touch off the nail in print mode fails that test and can still reach the glitter branch.
  if (editButtonsTouch(panelPoint)) {
  } else if (isPrintEraserMode) {
    erasePrintAt();
  } else if (isBrushMode) {
    startStroke(touch->getID(), false);
  } else if (isStickerMode) {
    selectStickerAt(touchPoint);
  } else if (isPrintMode && nailSprite->getBoundingBox().containsPoint(touchPoint)) {
    CreateFlowerPrint();
  } else if (isGlitterMode) {
    startStroke(touch->getID(), true);
  }
  // Runs whichever branch took the touch, the edit panel's included.
  schedule([this](float) { setnailPaintIndex(); }, kNailPaintIndexKey);
  return true;
}

// Opens a fresh texture for one finger and files it under the touch id, where strokeOf finds it on
// later moves. A brushKind other than 1 or 2 leaves selectedTab as it was.
void PlayArea1::startStroke(int touchId, bool glitter) {
  if (glitter) {
    selectedTab = 1002;
  } else if (brushKind == 1) {
    selectedTab = 1001;
  } else if (brushKind == 2) {
    selectedTab = 1003;
  }
  isApplyRenderTexture = true;
  ++strokeTag;
  if (strokeCount < kLiveStrokes) ++strokeCount;

  // Sized to the whole design area and centred on it, so the layer points used for dabs also serve
  // as points inside the texture.
  RenderTexture* stroke = RenderTexture::create(768 * DesignScaleX(), 1024 * DesignScaleY());
  if (!stroke) return;
  stroke->setPosition(design(384, 512));
  addChild(stroke, 1, strokeTag);
  strokeTexture.reset(stroke);
  strokesByTouch_[touchId].reset(stroke);

  // With S for kStrokeTagStart, the stroke tagged S+5 merges the one tagged S+1, which leaves S+2
  // to S+5 live.
  if (strokeTag >= kStrokeTagStart + kLiveStrokes + 1 && canvasTexture) {
    // The oldest live stroke goes into the canvas, out of undo's reach.
    Node* oldest = getChildByTag(strokeTag - kLiveStrokes);
    canvasTexture->begin();
    if (oldest) oldest->visit(Director::getInstance()->getRenderer(), AffineTransform::IDENTITY, true);
    canvasTexture->end();
    // begin, visit and end queue draw commands; render() carries them out before removeChild can
    // release the stroke they draw from.
    Director::getInstance()->getRenderer()->render();
    if (oldest) removeChild(oldest, true);
  }
}

// The map entry can outlast the stroke's place on the layer, so the parent is checked as well.
// Null means this finger has nothing to draw into.
RenderTexture* PlayArea1::strokeOf(int touchId) const {
  auto it = strokesByTouch_.find(touchId);
  if (it == strokesByTouch_.end() || !it->second) return nullptr;
  RenderTexture* stroke = it->second.get();
  return stroke->getParent() == this ? stroke : nullptr;
}

void PlayArea1::onTouchesMoved(Touch* touch, Event*) {
  touchPoint = toLayerSpace(touch, this);
  currentTouchId_ = touch->getID();
  dragSticker();
  brushPoint = convertToNodeSpace(glLocation(touch->getLocationInView()));
  lastBrushPoint = convertToNodeSpace(glLocation(touch->getPreviousLocationInView()));
  if (isBrushMode) {
    paintMove();
  } else if (isGlitterMode) {
    checkDistance();
  }
}

// Sound and sparkle for a finger on the nail, and silence off it. paintMove calls this once per
// dab, so paintSoundBusy holds the sound to one start per second until soundAction clears it.
// Leaving the nail stops the sound but not that wait.
void PlayArea1::nailFeedback(bool hideSettings) {
  if (nailSprite->getBoundingBox().containsPoint(touchPoint)) {
    if (!paintSoundBusy) {
      paintSoundBusy = true;
      if (hideSettings) HideSettingPanel();
      scheduleOnce([this](float) { soundAction(); }, 1.0f, kSoundActionKey);
      paintSoundId = playOnce(kPaintSound);
    }
    paintParticles->resetSystem();
    paintParticles->setPosition(touchPoint);
  } else {
    paintParticles->stopSystem();
    AudioEngine::getInstance()->stopEffect(paintSoundId);
  }
}

void PlayArea1::paintMove() {
  // Several fingers: a move may belong to a touch whose stroke undo took back, or that never
  // opened one. Only a stroke still on the layer is drawn into.
  RenderTexture* stroke = strokeOf(currentTouchId_);
  if (!stroke) return;
  undoItem->setOpacity(255);
  undoItem->setEnabled(true);

  Scene* running = Director::getInstance()->getRunningScene();
  const float sceneScaleY = running ? running->getScaleY() : 1.0f;
  // The running scene is held at a vertical scale of 1 from begin() through render(), then given
  // its old scale back.
  if (running) running->setScaleY(1.0f);
  Renderer* renderer = Director::getInstance()->getRenderer();
  stroke->begin();
  const float d = brushPoint.distance(lastBrushPoint);
  if (d > 1) {
    // Lays about one dab per unit so a fast finger leaves no gaps. From (4, 0) to (10, 0), d is 6
    // and the dabs land at x = 10, 9, 8, 7, 6 and 5; x = 4 was the newest point of the move
    // before. A step of 1 or less draws nothing.
    const int n = static_cast<int>(d);
    for (int i = 0; i < n; ++i) {
      // The nail test uses the brush at the finger, not the dab's own place along the line.
      brushSprite->setPosition(touchPoint);
      if (brushSprite->getBoundingBox().intersectsRect(nailSprite->getBoundingBox())) paintedOnNail = true;
      Sprite* dab = Sprite::createWithTexture(brushSprite->getTexture());
      dab->setPosition(brushPoint + (lastBrushPoint - brushPoint) * (static_cast<float>(i) / d));
      dab->setScale(brushSprite->getScaleX(), brushSprite->getScaleY());
      dab->setColor(brushSprite->getColor());
      dab->visit(renderer, AffineTransform::IDENTITY, true);
      nailFeedback(true);
    }
  }
  stroke->end();
  // Has to come before the scale is restored, since the queued dabs are drawn here.
  renderer->render();
  if (running) running->setScaleY(sceneScaleY);
}

// Stamps glitter at the finger once per move, without the in-between dabs of paintMove. Feedback
// comes first, so it is given even when no stamp follows.
void PlayArea1::checkDistance() {
  nailFeedback(false);
  if (brushPoint.x == lastBrushPoint.x) return;
  RenderTexture* stroke = strokeOf(currentTouchId_);
  if (!stroke) return;
  Renderer* renderer = Director::getInstance()->getRenderer();
  stroke->begin();
  brushSprite->setPosition(touchPoint);
  // A new sprite has the default blending, so the brush's blend function is copied over. The brush
  // itself is then drawn at the same point, on top of this stamp.
  Sprite* dab = Sprite::createWithTexture(brushSprite->getTexture());
  dab->setPosition(touchPoint);
  dab->setScale(brushScaleX, brushScaleY);
  dab->setBlendFunc(brushSprite->getBlendFunc());
  dab->visit(renderer, AffineTransform::IDENTITY, true);
  brushSprite->visit(renderer, AffineTransform::IDENTITY, true);
  if (brushSprite->getBoundingBox().intersectsRect(nailSprite->getBoundingBox())) paintedOnNail = true;
  stroke->end();
  renderer->render();
}

void PlayArea1::soundAction() { paintSoundBusy = false; }

void PlayArea1::onTouchesEnded(Touch* touch, Event*) {
  paintParticles->stopSystem();
  touchPoint = toLayerSpace(touch, this);
  ShowSettingPanel();
  isDraggingSticker = false;
  // These strings must match the keys the timers were scheduled under, or a held button's timer
  // would run on after the finger lifts.
  unschedule("PlayArea1.rotateClock");
  unschedule("PlayArea1.rotateAntiClock");
  unschedule("PlayArea1.scaleIn");
  unschedule("PlayArea1.scaleOut");
  AudioEngine::getInstance()->stopEffect(paintSoundId);
  brushSprite->setPosition(OffscreenPosition);
  // Ends drawing for this finger; the stroke stays on the layer as a tagged child.
  strokesByTouch_.erase(touch->getID());
  if (paintedOnNail) {
    paintedOnNail = false;
    Appriciation();
  }
}
