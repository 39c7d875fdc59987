// The tool tabs, the action bar (undo, done, apply to all), the brush sizes and brush items,
// and the touch handlers that paint strokes into render textures.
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

constexpr const char* kColorBrushFormat = "theme_%d_color_%d.png";
constexpr const char* kGlitterBrushFormat = "theme_%d_glitterColor_%d.png";
constexpr const char* kGradualBrushFormat = "theme_%d_gradualColor_%d.png";
constexpr const char* kPaintSound = "Nail paint.mp3";
constexpr const char* kSoundActionKey = "PlayArea1.soundAction";

constexpr int kUndoTag = 1010;
constexpr int kDoneTag = 1011;
constexpr int kApplyTag = 1012;
constexpr int kLiveStrokes = 4;
constexpr float kDotFactors[6] = {1.0f / 6, 1.0f / 5, 1.0f / 4, 1.0f / 3, 1.0f / 2, 1.0f};

struct TabSlide {
  Vec2 start, end;
};
TabSlide slideOf(int tab) {
  switch (tab) {
    case 1001: return {{-735, 80}, {650, 80}};
    case 1002: return {{-735, 80}, {735, 80}};
    case 1003: return {{-735, 65}, {730, 65}};
    case 1004: return {{-785, 80}, {700, 80}};
    case 1005: return {{-735, 80}, {842, 80}};
    default: return {{-735, 80}, {850, 80}};
  }
}

Vec2 glLocation(Vec2 viewPoint) { return Director::getInstance()->convertToGL(viewPoint); }

}  // namespace

void PlayArea1::playItemSound(const char* file) {
  AudioEngine::getInstance()->stopEffect(itemSoundId);
  itemSoundId = playOnce(file);
}

void PlayArea1::ButtonAction(Ref* sender) {
  auto* item = static_cast<MenuItem*>(sender);
  const int tag = item->getTag();
  for (int tab = 1001; tab <= 1009; ++tab) {
    Menu* menu = strip(tab).menu;
    if (menu && menu->getNumberOfRunningActions() > 0) return;
  }
  if (tag >= 1001 && tag <= 1008) {
    for (MenuItemImage* marker : tabSelections) marker->setVisible(false);
    tabSelections[tag - 1001]->setVisible(true);
    switchTab(tag);
  } else if (tag == kUndoTag) {
    undoAction();
  } else if (tag == kDoneTag) {
    doneAction();
  } else if (tag == kApplyTag) {
    applyAction();
  }
}

void PlayArea1::switchTab(int tab) {
  if (selectedTab == tab) return;
  playItemSound(kTapButton);
  selectedTab = tab;
  Scrollbefore();
  prevArrowItem->setOpacity(255);
  nextArrowItem->setOpacity(150);

  StripParts parts = strip(tab);
  const TabSlide slide = slideOf(tab);
  parts.view->setVisible(true);
  parts.view->setTouchEnabled(false);
  parts.menu->setPosition(slide.start);
  parts.menu->runAction(MoveTo::create(0.5f, slide.end));
  scheduleOnce([this](float) { afterScroll(); }, 0.5f, "PlayArea1.afterScroll");

  auto showFirstGlow = [&parts] {
    for (int i = 0; i < parts.count; ++i) parts.glows[i]->setVisible(false);
    parts.glows[0]->setVisible(true);
  };
  auto slideBrushPanelIn = [this] {
    if (brushPanel->getPositionX() == kPanelParkedX * DesignScaleX())
      brushPanel->runAction(MoveTo::create(0.25f, design(kPanelShownX, kPanelY)));
  };
  const int t = CurrentView;
  switch (tab) {
    case 1001:
      brushKind = 1;
      brushSprite->setOpacity(255);
      showFirstGlow();
      slideBrushPanelIn();
      isBrushMode = true;
      brushSprite->setTexture(named(kColorBrushFormat, t, 1));
      break;
    case 1002:
      brushSprite->setOpacity(255);
      showFirstGlow();
      slideBrushPanelIn();
      isGlitterMode = true;
      brushSprite->setTexture(named(kGlitterBrushFormat, t, 1));
      break;
    case 1003:
      brushKind = 2;
      brushSprite->setOpacity(10);
      slideBrushPanelIn();
      isBrushMode = true;
      showFirstGlow();
      brushSprite->setTexture(named(kGradualBrushFormat, t, 1));
      break;
    case 1004: break;
    case 1005: undoItem->setOpacity(150); break;
    default:
      undoItem->setOpacity(150);
      isStickerMode = true;
      break;
  }
}

void PlayArea1::undoAction() {
  if (selectedTab >= 1001 && selectedTab <= 1003) {
    playItemSound(kTapButton);
    pressLook(undoItem);
    if (strokeTag > kStrokeTagStart && strokeCount >= 1) {
      removeChildByTag(strokeTag, true);
      --strokeTag;
      --strokeCount;
    }
    if (strokeCount == 0) {
      undoItem->stopAllActions();
      undoItem->setOpacity(150);
      // The clay tab's own number: from here undo takes the print branch.
      selectedTab = 1008;
    }
    return;
  }
  if (printUndoArmed != 1 || undoItem->getNumberOfRunningActions() > 0) return;
  playItemSound(kTapButton);
  pressLook(undoItem);
  undoItem->runAction(DelayTime::create(0.5f));
  if (printTag > FingerDesign::kPrintTagFirst) {
    --printTag;
    // After a reload print tags can have gaps: an absent print is skipped, its record still goes.
    if (Node* print = getChildByTag(printTag)) removeChild(print, true);
    removeData(isPlayarea_finger_1, printTag);
  }
  if (printTag == FingerDesign::kPrintTagFirst) {
    undoItem->stopAllActions();
    undoItem->setOpacity(150);
    undoItem->setEnabled(false);
    printUndoArmed = 0;
  }
}

void PlayArea1::doneAction() {
  if (IsPlayArea1 != 1) return;
  playItemSound(kTapButton);
  editPanel->runAction(MoveTo::create(0.25f, design(kPanelParkedX, kPanelY)));
  IsPlayArea1 = 0;
  isPlayarea = true;
  saveDesign();
  DisableKeyBack();
  Director::getInstance()->popScene();
}

void PlayArea1::applyAction() {
  if (IsPlayArea1 != 1) return;
  playItemSound(kTapButton);
  popup_message();
}

void PlayArea1::DotAction(Ref* sender) {
  auto* dot = static_cast<MenuItem*>(sender);
  const int index = dot->getTag() - 1001;
  if (index < 0 || index >= 6) return;
  pressLook(dot);
  AudioEngine::getInstance()->stopAllEffects();
  playOnce(kTapButton);
  const float f = kDotFactors[index];
  brushSprite->setScale(f * DesignScaleX(), f * DesignScaleY());
  brushScaleX = brushSprite->getScaleX();
  brushScaleY = brushSprite->getScaleY();
}

namespace {
enum class Brush { kColor, kGlitter, kGradual };
}

static void brushItem(PlayArea1* self, Ref* sender, Brush kind) {
  auto* item = static_cast<MenuItemImage*>(sender);
  const int tag = item->getTag();
  PlayArea1::StripParts parts = self->strip(kind == Brush::kColor     ? 1001
                                            : kind == Brush::kGlitter ? 1002
                                                                      : 1003);
  for (int i = 0; i < parts.count; ++i) parts.glows[i]->setVisible(parts.items[i] == item);
  if (self->brushPanel->getPositionX() == kPanelParkedX * DesignScaleX())
    self->brushPanel->runAction(MoveTo::create(0.25f, design(kPanelShownX, kPanelY)));
  if (self->editPanel->getPositionX() == kPanelShownX * DesignScaleX()) {
    self->editPanel->runAction(MoveTo::create(0.25f, design(kPanelParkedX, kPanelY)));
    self->isStickerMode = false;
  }
  if (kind == Brush::kGlitter) {
    self->isGlitterMode = true;
  } else {
    self->isBrushMode = true;
    if (kind == Brush::kColor) self->isStickerMode = false;
  }
  if (tag >= 1001 && tag <= 1014) {
    pressLook(item);
    const char* format = kind == Brush::kColor     ? kColorBrushFormat
                         : kind == Brush::kGlitter ? kGlitterBrushFormat
                                                   : kGradualBrushFormat;
    self->brushSprite->setTexture(named(format, CurrentView, tag - 1000));
  }
}

void PlayArea1::PureAction(Ref* sender) {
  playItemSound(kTapButton);
  brushItem(this, sender, Brush::kColor);
}

void PlayArea1::GlitterAction(Ref* sender) {
  playItemSound(kTapButton);
  brushItem(this, sender, Brush::kGlitter);
}

void PlayArea1::GradualAction(Ref* sender) {
  playItemSound(kTapButton);
  brushItem(this, sender, Brush::kGradual);
}

bool PlayArea1::onTouchesBegan(Touch* touch, Event*) {
  touchPoint = toLayerSpace(touch, this);
  const Vec2 panelPoint = toLayerSpace(touch, editPanel);
  paintedOnNail = false;
  currentTouchId_ = touch->getID();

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
  schedule([this](float) { setnailPaintIndex(); }, kNailPaintIndexKey);
  return true;
}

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

  RenderTexture* stroke = RenderTexture::create(768 * DesignScaleX(), 1024 * DesignScaleY());
  if (!stroke) return;
  stroke->setPosition(design(384, 512));
  addChild(stroke, 1, strokeTag);
  strokeTexture.reset(stroke);
  strokesByTouch_[touchId].reset(stroke);

  if (strokeTag >= kStrokeTagStart + kLiveStrokes + 1 && canvasTexture) {
    // The oldest live stroke goes into the canvas, out of undo's reach.
    Node* oldest = getChildByTag(strokeTag - kLiveStrokes);
    canvasTexture->begin();
    if (oldest) oldest->visit(Director::getInstance()->getRenderer(), AffineTransform::IDENTITY, true);
    canvasTexture->end();
    Director::getInstance()->getRenderer()->render();
    if (oldest) removeChild(oldest, true);
  }
}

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
  if (running) running->setScaleY(1.0f);
  Renderer* renderer = Director::getInstance()->getRenderer();
  stroke->begin();
  const float d = brushPoint.distance(lastBrushPoint);
  if (d > 1) {
    const int n = static_cast<int>(d);
    for (int i = 0; i < n; ++i) {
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
  renderer->render();
  if (running) running->setScaleY(sceneScaleY);
}

void PlayArea1::checkDistance() {
  nailFeedback(false);
  if (brushPoint.x == lastBrushPoint.x) return;
  RenderTexture* stroke = strokeOf(currentTouchId_);
  if (!stroke) return;
  Renderer* renderer = Director::getInstance()->getRenderer();
  stroke->begin();
  brushSprite->setPosition(touchPoint);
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
  unschedule("PlayArea1.rotateClock");
  unschedule("PlayArea1.rotateAntiClock");
  unschedule("PlayArea1.scaleIn");
  unschedule("PlayArea1.scaleOut");
  AudioEngine::getInstance()->stopEffect(paintSoundId);
  brushSprite->setPosition(OffscreenPosition);
  strokesByTouch_.erase(touch->getID());
  if (paintedOnNail) {
    paintedOnNail = false;
    Appriciation();
  }
}
