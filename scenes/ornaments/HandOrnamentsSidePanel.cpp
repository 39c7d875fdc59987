// The side panel of anklet and ring thumbnails, its arrows and none button, and the hue slider.
#include "app/Globals.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/audio_engine.h"
#include "engine/sprite.h"
#include "scenes/ornaments/HandOrnaments.h"
#include "scenes/ornaments/OrnamentsLayout.h"
#include "toolkit/Builders.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/SpriteWithHue.h"

using namespace engine;
using namespace ornaments;

namespace {

constexpr const char* kBoardPicture = "HO_sidepanel_panel.png";
constexpr const char* kButtonPicture = "HO_sidepanel_thumb_button.png";
constexpr const char* kNonePicture = "HMnone.png";
constexpr const char* kUpPicture = "HO_sidepanel_upbtn.png";
constexpr const char* kDownPicture = "HO_sidepanel_downbtn.png";
constexpr const char* kAnkletItemPicture = "HOankel%d.png";
constexpr const char* kRingItemPicture = "HORing%d.png";
constexpr float kPanelX = 600;
constexpr int kBurstZ = 100;
constexpr float kChoiceLock = 0.4f;
// Arrow opacity is also state: sidePanelArrows accepts an arrow only at kLit, so dimming one
// disables it.
constexpr uint8_t kDimmed = 150;
constexpr uint8_t kLit = 255;

// Panel-space button places; 9 and 10 are parked in the anklet category.
constexpr float kButtonY[HandOrnaments::kItems + 1] = {0, 700, 560, 420, 840, 700, 560, 420, 840, 700, 560};
constexpr float kButtonX = 78;

// Anklet 3 and ring 1 have their own places; the other numbers share one. Anklet 3 uses y 445
// where the rest use 438, both less I5_Height.
Vec2 ankletPlace(int k) { return design(321, (k == 3 ? 445 : 438) - I5_Height); }
Vec2 ringPlace(int k) { return k == 1 ? design(227, 603 - I5_Height) : design(223, 585 - I5_Height); }

// Builds a new action on each call, since one action object cannot run on several nodes at once.
// It ends at scale 1, the size resetSidePanel gives to visible item buttons.
Action* bounce() {
  return Sequence::create(ScaleTo::create(0.2f, 0.8f), ScaleTo::create(0.2f, 1.0f));
}

}  // namespace

// Builds all ten item buttons once; paging and category changes later only rescale, move or
// retexture them. Slot 0 of both arrays stays null, so loops must start at 1. The panel is offset
// by 600, which puts a button at x 78 at design x 678 in the scene.
void HandOrnaments::createSidePanel() {
  sidePanel = Layer::create();
  sidePanel->setPosition(design(kPanelX, 0));
  addChild(sidePanel);
  sideBoard = createSprite(sidePanel, kBoardPicture, design(78, 617));
  sideBoard->setScale(DesignScaleX(), 1.1f * DesignScaleY());
  for (int k = 1; k <= kItems; ++k) {
    itemButtons[k] = createSprite(sidePanel, kButtonPicture, design(kButtonX, kButtonY[k]));
    Size size = itemButtons[k]->getContentSize();
    // The icon is a child of its button, so it moves, shrinks and bounces with it. It starts with
    // the anklet picture, and resetSidePanel swaps that by category.
    itemIcons[k] = createSprite(itemButtons[k], numbered(thumbName[1], k),
                                Vec2(size.width / 2, size.height / 2));
    itemIcons[k]->setScale(DesignScaleX(), DesignScaleY());
    // Scale 0 also shrinks the bounding box to a point, which keeps hidden buttons out of the hit
    // test. This matters because pages share places: buttons 1, 5 and 9 all have y 700 in the
    // table.
    itemButtons[k]->setScale(0);
  }
  noneButton = createSprite(sidePanel, kNonePicture, design(78, 835));
  noneButton->setScale(0);
  upArrow = createSprite(sidePanel, kUpPicture, design(78, 937));
  downArrow = createSprite(sidePanel, kDownPicture, design(78, 308));
}

// Redraws the panel from category and sidePage, so both must be set before the call. With a
// category other than 1 or 2 it changes nothing.
void HandOrnaments::resetSidePanel() {
  if (category != 1 && category != 2) return;
  for (int k = 9; k <= kItems; ++k) {
    // For anklets, page 3 therefore offers only item 8. The ring category has to put 9 and 10
    // back, because an earlier anklet visit may have parked them.
    itemButtons[k]->setPosition(category == 1 ? parked() : design(kButtonX, kButtonY[k]));
  }
  // Hides everything first, so that the switch only has to show the buttons of the current page.
  for (int k = 1; k <= kItems; ++k) itemButtons[k]->setScale(0);
  for (int k = 1; k <= kItems; ++k) itemIcons[k]->setTexture(numbered(thumbName[category], k));
  auto show = [this](int from, int to) {
    for (int k = from; k <= to; ++k) itemButtons[k]->setScale(1);
  };
  // The arrow dimmed on page 1 or 3 is what keeps sidePage within 1 to 3. The none button takes
  // the top place on page 1, which leaves room for three items there against four on page 2.
  switch (sidePage) {
    case 1:
      upArrow->setOpacity(kDimmed);
      downArrow->setOpacity(kLit);
      noneButton->setScale(1);
      show(1, 3);
      break;
    case 2:
      noneButton->setScale(0);
      upArrow->setOpacity(kLit);
      downArrow->setOpacity(kLit);
      show(4, 7);
      break;
    case 3:
      noneButton->setScale(0);
      downArrow->setOpacity(kDimmed);
      upArrow->setOpacity(kLit);
      show(8, 10);
      break;
    default:
      break;
  }
}

// The point must be in side-panel coordinates, as the arrows' boxes are. An arrow acts only when
// it is hit, lit and not still bouncing, so quick repeated taps turn one page per bounce.
bool HandOrnaments::sidePanelArrows(const Vec2& sidePoint) {
  auto acts = [&](Sprite* arrow) {
    return arrow->getBoundingBox().containsPoint(sidePoint) && arrow->getOpacity() == kLit &&
           arrow->getNumberOfRunningActions() == 0;
  };
  int step = 0;
  Sprite* arrow = nullptr;
  if (acts(upArrow)) {
    arrow = upArrow;
    step = -1;
  } else if (acts(downArrow)) {
    arrow = downArrow;
    step = 1;
  }
  if (!arrow) return false;
  AudioEngine::getInstance()->playEffect(kButtonSound);
  arrow->runAction(bounce());
  // From page 2 the down arrow gives 2 + 1 = 3, and the redraw then dims that arrow, so the next
  // tap on it does nothing.
  sidePage += step;
  resetSidePanel();
  return true;
}

// Takes off the ornament of the current category. Nothing happens when none is worn or the
// category is neither 1 nor 2.
void HandOrnaments::noneButtonPress() {
  SpriteWithHue* worn = category == 1 ? anklet : category == 2 ? ring : nullptr;
  if (!worn || !worn->isVisible()) return;
  hueSlider->setScale(0);
  AudioEngine::getInstance()->playEffect(kButtonSound);
  noneButton->runAction(bounce());
  worn->setVisible(false);
  (category == 1 ? ankletItem : ringItem) = 0;
  // The item number is already 0 here, so this call stops the swinging button and starts no other.
  selectingEffectsSidePanel();
}

// Returns false while the 0.4-second lock on sideBoard runs or when no button is hit. Any category
// other than 1 is treated as ring, so callers should come here only with 1 or 2.
bool HandOrnaments::sidePanelItems(const Vec2& sidePoint) {
  if (sideBoard->getNumberOfRunningActions() != 0) return false;
  int k = 1;
  while (k <= kItems && !itemButtons[k]->getBoundingBox().containsPoint(sidePoint)) ++k;
  // The search stops at the first hit, and k reaches 11 when there was none.
  if (k > kItems) return false;

  sideBoard->runAction(DelayTime::create(kChoiceLock));
  AudioEngine::getInstance()->playEffect(kButtonSound);
  itemButtons[k]->runAction(bounce());
  const bool isAnklet = category == 1;
  if (isAnklet) {
    ankletDone = true;
  } else {
    ringDone = true;
  }
  // Must follow the flag set above, since this choice may be the one that completes all three.
  phaseDone();
  hueSlider->setScale(1);
  hueSlider->setValue(kStartHue);
  (isAnklet ? ankletItem : ringItem) = k;

  SpriteWithHue* worn = isAnklet ? anklet : ring;
  auto* burst = ParticleSetup::create();
  addChild(burst, kBurstZ);
  // Reads the item number stored just before to decide which button swings, so it cannot move
  // above that assignment.
  selectingEffectsSidePanel();
  burst->ResetParticle(false, worn->getPosition(), 0);
  apperication();

  worn->setVisible(true);
  // The same sprite is reused for each choice, so a new anklet or ring replaces the old one and is
  // never added beside it.
  worn->setTexture(numbered(isAnklet ? kAnkletItemPicture : kRingItemPicture, k));
  worn->setPosition(isAnklet ? ankletPlace(k) : ringPlace(k));
  return true;
}

void HandOrnaments::selectingEffectsSidePanel() {
  for (int k = 1; k <= kItems; ++k) {
    itemButtons[k]->stopAllActions();
    // A swing can be stopped halfway, which would leave the button tilted by up to 10 degrees.
    itemButtons[k]->setRotation(0);
  }
  int worn = category == 1 ? ankletItem : category == 2 ? ringItem : 0;
  if (worn < 1 || worn > kItems) return;
  // With category 2 and ringItem 4, button 4 swings between -10 and 10 degrees, 0.4 seconds each
  // way, until the next call stops it.
  itemButtons[worn]->runAction(RepeatForever::create(
      Sequence::create(RotateTo::create(0.4f, -10), RotateTo::create(0.4f, 10))));
}

// Ignores both arguments and reads the slider member directly. The stored hue is read back from
// the sprite, so it matches what the sprite holds, and anklet and ring each keep their own.
void HandOrnaments::valueChanged(Ref*, ControlSlider::EventType) {
  if (category == 1) {
    anklet->setHue(hueSlider->getValue());
    ankletHue = anklet->getHue();
  } else if (category == 2) {
    ring->setHue(hueSlider->getValue());
    ringHue = ring->getHue();
  }
}
