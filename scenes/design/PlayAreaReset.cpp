// The reset confirmation (no control opens it) and the view-scale reset nothing calls.
#include "bridge/demoClass.h"
#include "engine/menu.h"
#include "engine/menu_item.h"
#include "engine/sprite.h"
#include "scenes/design/HandOver.h"
#include "scenes/design/PlayArea.h"
#include "scenes/design/StudioNames.h"

using namespace engine;
using studio::named;

namespace {

// The popup is opened with kResetYes as the tag of its confirming button, and
// popup_menuaction_reset accepts that tag and no other.
constexpr const char* kResetTitle = "Reset";
constexpr const char* kResetText = "Are You sure to Reset?";
constexpr const char* kResetSound = "0. other button.mp3";
constexpr int kResetYes = 108, kResetDone = 555555, kCloseTag = 102;
constexpr int kFirstSettingTags[] = {1001, 1002, 1003, 1004, 10005};

}  // namespace

void PlayArea::popup_message_Reset() {
  studio::playOnce(studio::kPopupOpenSound);
  openPopup(1, kResetYes, Vec2(180, 390), &PlayArea::popup_menuaction_reset, kCloseTag,
            &PlayArea::popup_menuaction, &PlayArea::popup_menuaction, false, Vec2(384, 512));
  popupMessage2 = addPopupLabel(kResetTitle, 50, Vec2(370, 490));
  popupMessage = addPopupLabel(kResetText, 50, Vec2(370, 380));
}

void PlayArea::popup_menuaction_reset(Ref* sender) {
  // The tag works as a one-time latch: the first accepted tap retags popupYesItem as kResetDone
  // below, so a second tap on the same button stops here and does not reset again.
  if (static_cast<Node*>(sender)->getTag() != kResetYes) return;
  PopupState = 0;
  studio::playOnce(studio::kPopupCloseSound);
  studio::playOnce(kResetSound);
  popupYesItem->setTag(kResetDone);
  isMultiLanguagePopupOpen = false;
  popupLayer->setPosition(studio::kFarPark);
  isApplyRenderTexture = false;

  nailSuitChoice = {};
  braceletChoice = {};
  // Nail pictures are numbered from 1, so the neutral choice is {1, 1} rather than zeros, in step
  // with picture 1 set on the nails below.
  nailShapeChoice = {1, 1};
  applySource = {};
  selectedRing = 0;
  leftRingChoice = {};
  rightRingChoice = {};
  demoClass::removeTexcher();

  for (int h = 0; h < 2; ++h) {
    nailSuit(h)->setVisible(false);
    (h ? rightTattoo : leftTattoo)->setVisible(false);
    (h ? rightBracelet : leftBracelet)->setVisible(false);
    for (int i = 0; i < kFingers; ++i) {
      (h ? rightRing : leftRing)[i]->setVisible(false);
      nail(h, i)->setVisible(true);
      glow(h, i)->setVisible(true);
      nail(h, i)->setTexture(named(studio::kNailFormat, 1));
      glow(h, i)->setTexture(named(studio::kGlowFormat, 1));
      // fingerOf counts fingers from 1, hence the f - 1 into the sprite arrays. Each pointer is
      // cleared together with the removal, because the parent's release may destroy the sprite and
      // leave the pointer dangling.
      const int f = fingerOf(h, i);
      for (Sprite** picture : {&designSprite[f - 1], &stickerSprite[f - 1]}) {
        if (*picture) (*picture)->removeFromParentAndCleanup(true);
        *picture = nullptr;
      }
    }
  }
  fingureNailShapeValue = 1;
  LeftNail = 1;
  RightNail = 1;

  // Hides the first glows, never reading past the array, then shows glow 0 again because the loop
  // has hidden it too. The array must hold at least one glow.
  auto firstOnly = [](auto& glows, std::size_t hidden) {
    for (std::size_t i = 0; i < hidden && i < glows.size(); ++i) glows[i]->setVisible(false);
    glows[0]->setVisible(true);
  };
  firstOnly(ringStripGlow, kThemeItems);
  firstOnly(tattooStripGlow, kThemeItems);
  firstOnly(nailSuitStripGlow, kThemeItems);
  firstOnly(braceletStripGlow, kThemeItems);
  firstOnly(nailShapeStripGlow, kThemeItems);
  firstOnly(backgroundStripGlow, 7);
  for (int f = 1; f <= 10; ++f) demoClass::removeSticker(f);
}

void PlayArea::resetviewscale() {
  schedule([this](float) { ScaleMyView(); }, "ScaleMyView");
  // With the anchor on the top edge, the vertical scale works from there and the top stays in
  // place. ScalePixels is a percentage: 100 gives a scale of 1.
  setAnchorPoint(Vec2(0.5f, 1.0f));
  setScaleY(ScalePixels / 100);
  IsScaleWithAnimation = false;
  isMultiLanguagePopupOpen = false;
  // While there is no panel there are no buttons to enable; the scale and the flags are already
  // set by then.
  if (!settingMenu) return;
  for (int tag : kFirstSettingTags)
    if (auto* item = dynamic_cast<MenuItem*>(settingMenu->getChildByTag(tag))) item->setEnabled(true);
}
