// The tool tabs, the action bar (undo, done, apply to all), the brush sizes and the brush
// items.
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

constexpr int kUndoTag = 1010;
constexpr int kDoneTag = 1011;
constexpr int kApplyTag = 1012;
constexpr float kDotFactors[6] = {1.0f / 6, 1.0f / 5, 1.0f / 4, 1.0f / 3, 1.0f / 2, 1.0f};

struct TabSlide {
  Vec2 start, end;
};
// The end x has to equal the first entry of that strip's pages, such as 650 for 1001 or 735 for
// 1002, because scrollAction finds the page by comparing x. With another value the arrows would
// move nothing.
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

}  // namespace

// itemSoundId is shared with CreateDiamondPlaster, so a new item sound cuts off the last one of
// either.
void PlayArea1::playItemSound(const char* file) {
  AudioEngine::getInstance()->stopEffect(itemSoundId);
  itemSoundId = playOnce(file);
}

void PlayArea1::ButtonAction(Ref* sender) {
  auto* item = static_cast<MenuItem*>(sender);
  const int tag = item->getTag();
  // While a row is sliding, tabs and action buttons are ignored, so a strip is not switched in
  // mid-move. A strip with no menu yet is skipped.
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
  // Scrollbefore dimmed both arrows; the row starts at its first page, so only the one that pages
  // onward is opened again.
  prevArrowItem->setOpacity(255);
  nextArrowItem->setOpacity(150);

  StripParts parts = strip(tab);
  const TabSlide slide = slideOf(tab);
  parts.view->setVisible(true);
  parts.view->setTouchEnabled(false);
  parts.menu->setPosition(slide.start);
  parts.menu->runAction(MoveTo::create(0.5f, slide.end));
  // The delay equals the slide time above, so the items take taps only once the row has arrived.
  // Change both together.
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
      // Tabs 1006 to 1008, the sticker strips, come here.
      undoItem->setOpacity(150);
      isStickerMode = true;
      break;
  }
}

// Works on strokes for tabs 1001 to 1003 and on prints for the others. strokeTag is the newest
// stroke's own tag, so the child is removed before the tag goes down; printTag is the next free
// tag, so it is lowered first. With three strokes from start S, strokeTag is S+3: that child goes
// and S+2 becomes the newest.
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
  // Does nothing visible: while it runs, the check on running actions above holds off another
  // print undo for half a second.
  undoItem->runAction(DelayTime::create(0.5f));
  if (printTag > FingerDesign::kPrintTagFirst) {
    --printTag;
    // After a reload print tags can have gaps: an absent print is skipped, its record still goes.
    if (Node* print = getChildByTag(printTag)) removeChild(print, true);
    removeData(isPlayarea_finger_1, printTag);
  }
  // No prints are left, so undo is dimmed, disabled and disarmed; it must be armed and enabled
  // again before it can remove prints.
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
  // Cleared before leaving, so a second tap meets the check at the top and cannot save and pop
  // twice.
  IsPlayArea1 = 0;
  isPlayarea = true;
  // Must come before popScene, which gives up this scene.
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
  // Tags 1001 to 1006 map to the six factors: 1004 gives index 3 and a brush at one third of the
  // design scale.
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

// Shared body of the taps on the three brush strips. The glow is chosen by comparing item
// pointers, so just the tapped item lights up. A parked brush panel is slid in and a shown edit
// panel is sent away.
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
  // Only sets the mode of its own kind; the other brush mode is not cleared here but in
  // Scrollbefore on a tab change.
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
    // Tag 1004 picks texture number 4 of the kind's own format.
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

