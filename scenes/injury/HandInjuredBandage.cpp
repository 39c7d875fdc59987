// Bandaging: three bands dragged from their panels onto their places in the bandage popup.
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"
#include "scenes/injury/Hand_Injured.h"
#include "scenes/injury/InjuryShared.h"
#include "toolkit/Builders.h"
#include "toolkit/DesignSpace.h"
#include "toolkit/ParticleSetup.h"

using namespace engine;
using namespace injury;

namespace {

// Builds the wounds and the popup where three bands are dragged to their places. touchBandPopup
// selects a band by its panel, moveBand carries it and lands it once its frame covers the target,
// and releaseBand takes back one that has not landed; selectedBand (0 for none) and bandsPlaced
// link these steps. When all three are placed, finishBandage closes the popup, while the close
// button before that undoes every band. The opacity of toolIcons[3] is a state too: 254 while the
// popup is open, 255 after a cancel, 100 when done.
constexpr const char* kScar = "Hand_inj_Injured-8.png";
constexpr const char* kBlood = "Hand_inj_Injured-7.png";
constexpr const char* kBoardBack = "Hand_inj_xray_band_BoardBack.png";
constexpr const char* kBandagedHand = "Hand_inj_Band_Hand-1.png";
constexpr const char* kBand = "Hand_inj_Band_Use_%d.png";
constexpr const char* kPanel = "Hand_inj_Band_Panel_%d.png";

constexpr Vec2 kGhosts[4] = {{}, {147, 475}, {189, 391}, {234, 310}};  // board space, raw
constexpr const char* kBandageSound = "bandage.mp3";
constexpr const char* kPopupGoneKey = "bandPopupGone";
constexpr uint8_t kIconPopupOpen = 254;
constexpr float kBandShare = 33.333333333f;

constexpr Vec2 kTargets[4] = {{}, {215, 622}, {265, 544}, {305, 470}};  // popup space
constexpr Vec2 kPanels[4] = {{}, {190, 225}, {370, 225}, {560, 225}};

// A drop that waits `wait`, then runs down to `lowest` and back, for ever.
void drip(Node* drop, float wait, float lowest) {
  const float s = DesignScale();
  // The drop is shrunk to 0 before it moves up, so its way back is not seen, and the 0.001 s
  // scaling restores its size in the next round. With a wait of 3, a round lasts about 3 + 0.5 +
  // 0.5 + 0.5 = 4.5 s.
  drop->runAction(RepeatForever::create(Sequence::create(
      DelayTime::create(wait), ScaleTo::create(0.001f, s), MoveTo::create(0.5f, design(343, lowest)),
      ScaleTo::create(0.5f, 0), MoveTo::create(0.5f, design(343, 369)))));
}

}  // namespace

void Hand_Injured::buildBandage() {
  const float fx = DesignScaleX();
  const float fy = DesignScaleY();
  const float s = DesignScale();

  scar = createSprite(handSprite, kScar, Vec2(317, 438), 4);
  scar->setScale(1);
  for (int i = 1; i <= 3; ++i) {
    bloodDrops[i] = createSprite(gameLayer, kBlood, design(343, 369), 4);
    bloodDrops[i]->setScale(s);
  }
  // Drop 1 gets no action and stays put; the other two run rounds of about 4.5 and 6.5 s and so
  // fall out of step.
  drip(bloodDrops[2], 3, 349);
  drip(bloodDrops[3], 5, 329);

  bandPopup = Layer::create();
  bandPopup->setPosition(kPopupParked);
  gameLayer->addChild(bandPopup, kPopupZ);
  bandPopupTouch = false;

  Sprite* backdrop = createSprite(bandPopup, kPopupBackdrop, design(384, 512), 0);
  backdrop->setScale(5 * fx, 5 * fy);
  bandBoard = createSprite(bandPopup, kPopupBoard, design(384, 542), 1);
  bandBoard->setScale(s);
  Size board = bandBoard->getContentSize();
  Vec2 centre(board.width / 2, board.height / 2);
  createSprite(bandBoard, kBoardBack, centre, -1)->setScale(1);
  createSprite(bandBoard, kBandagedHand, centre, -1)->setScale(1);

  for (int k = 1; k <= 3; ++k) {
    // Ghosts hang on the board and take over its scale, so 1 is right for them; bands hang on the
    // popup and need the design scale themselves.
    bandGhosts[k] = createSprite(bandBoard, numbered(kBand, k), kGhosts[k], 1);
    bandGhosts[k]->setOpacity(50);
    bandGhosts[k]->setScale(1);
    bands[k] = createSprite(bandPopup, numbered(kBand, k), Vec2(0, 0), 3);
    // Scale 0 keeps a band unseen until it is dragged; its panel stands for it meanwhile.
    bands[k]->setScale(0);
    bands[k]->setTag(100 + k);
    bandPanels[k] = createSprite(bandPopup, numbered(kPanel, k), design(kPanels[k].x, kPanels[k].y), 1);
    bandPanels[k]->setScale(s);
    bandPanels[k]->setOpacity(255);
  }
  bandCloseButton = createSprite(bandPopup, kCloseButton, design(650, 900), 10);
  bandCloseButton->setScale(s);
  // Tag 1 means the button may close the popup; pickBandage sets it, and both ways of closing
  // clear it.
  bandCloseButton->setTag(0);
  Sprite* barBack = createSprite(bandPopup, kBarBack, design(384, 855), 2);
  barBack->setScale(s);
  bandProgressBar = addBar(barBack, kBarFill);
}

void Hand_Injured::pickBandage() {
  bandCloseButton->setTag(1);
  setNavigationVisible(false);
  toolIcons[3]->setOpacity(kIconPopupOpen);
  ISPopupOpen = true;
  bandProgressBar->setPercentage(0);
  bandPopup->setPosition(0, 0);
  // The two touch flags change places together, so touches go either to the game layer or to the
  // popup.
  gameLayerTouch = false;
  bandPopupTouch = true;
}

bool Hand_Injured::allBandsPlaced() const {
  return bandsPlaced[1] == 1 && bandsPlaced[2] == 1 && bandsPlaced[3] == 1;
}

void Hand_Injured::touchBandPopup() {
  for (int k = 1; k <= 3; ++k) {
    // A placed band cannot be selected again, and once finishBandage has set the icon to 100 no
    // band can be, even while the popup is still on screen.
    if (!toolHeldElsewhere && bandPanels[k]->getBoundingBox().containsPoint(touchPoint) &&
        bandsPlaced[k] == 0 && toolIcons[3]->getOpacity() == kIconPopupOpen) {
      selectedBand = k;
      play(kTapButton);
      break;
    }
  }
  // With all bands placed the button does nothing, since finishBandage then does the closing and
  // the reset below would undo the work.
  if (!bandCloseButton->getBoundingBox().containsPoint(touchPoint) || bandCloseButton->getTag() != 1 ||
      !ISPopupOpen || allBandsPlaced())
    return;

  bandCloseButton->setTag(0);
  play(kTapButton);
  bandPopup->setPosition(kPopupParked);
  gameLayerTouch = true;
  bandPopupTouch = false;
  ISPopupOpen = false;
  bandProgressBar->setPercentage(0);
  // isPopupOpen and ISPopupOpen are two separate variables that differ only in case; this one is
  // cleared only from the value 10.
  if (isPopupOpen == 10) isPopupOpen = 0;
  setNavigationVisible(true);
  selectedBand = 0;
  toolIcons[3]->setOpacity(255);
  // A cancel keeps no partial result: the next opening starts with no band placed and all ghosts
  // shown.
  for (int k = 1; k <= 3; ++k) {
    bands[k]->setScale(0);
    bandsPlaced[k] = 0;
    bandPanels[k]->setOpacity(255);
    bandGhosts[k]->setVisible(true);
  }
}

void Hand_Injured::moveBand() {
  // Needs a selectedBand of 1 to 3, as the number indexes the sprites and the targets directly.
  const int k = selectedBand;
  Sprite* band = bands[k];
  band->setScale(DesignScale());
  band->setPosition(touchPoint.x, touchPoint.y + 100 * DesignScaleY());
  band->setLocalZOrder(1000);
  // The band's frame is tested, not the finger, which is 100 design units lower. The target is in
  // popup space, which the frame shares.
  if (!band->getBoundingBox().containsPoint(design(kTargets[k].x, kTargets[k].y))) return;

  bandGhosts[k]->setVisible(false);
  band->setLocalZOrder(3);
  play(kBandageSound);
  // Ghost and band have different parents, so the ghost's place goes from board space through
  // world space into popup space.
  band->setPosition(bandPopup->convertToNodeSpace(bandBoard->convertToWorldSpace(bandGhosts[k]->getPosition())));
  bandPanels[k]->setOpacity(100);
  burstLayer->setVisible(true);
  burstLayer->ResetParticle(false, band->getPosition(), 0);
  play(kBurstSound);
  // From wherever the bar stands now, so a landing during the last fill ends short of full.
  const float from = bandProgressBar->getPercentage();
  bandProgressBar->runAction(ProgressFromTo::create(0.5f, from, from + kBandShare));
  // A landing clears selectedBand while the finger is still down, so the releaseBand that follows
  // finds 0 and leaves the band where it is.
  bandsPlaced[k] = 1;
  selectedBand = 0;
}

void Hand_Injured::finishBandage() {
  // The opacity of 100 set next lets the ending run once, however often this is called.
  if (!allBandsPlaced() || toolIcons[3]->getOpacity() == 100) return;
  toolIcons[3]->setOpacity(100);
  bandCloseButton->setTag(0);
  // The popup stays for 1 s, which leaves the last bar fill of 0.5 s time to show, shrinks until
  // 1.5 s and is moved away from 2.5 s on.
  bandPopup->runAction(Spawn::create(
      Sequence::create(DelayTime::create(1.0f), ScaleTo::create(0.5f, 0)),
      Sequence::create(DelayTime::create(2.5f), MoveTo::create(1.0f, design(5120, 5760)))));
  // The game layer takes touches again at once, but the popup flags and the navigation buttons
  // wait for the 2.5 s timer below.
  gameLayerTouch = true;
  bandPopupTouch = false;
  scar->setOpacity(0);
  for (int i = 1; i <= 3; ++i) bloodDrops[i]->setOpacity(0);
  scheduleOnce(
      [this](float) {
        ISPopupOpen = false;
        if (isPopupOpen == 10) isPopupOpen = 0;
        setNavigationVisible(true);
      },
      2.5f, kPopupGoneKey);
  burstLayer->setVisible(true);
  burstLayer->ResetParticle(false, design(kHandBurst.x, kHandBurst.y), 0);
  play(kBurstSound);
  spinChecklistIcon(checklistIcon, 0);
  checklistBurstLayer->setVisible(true);
  checklistBurstLayer->ResetParticle(false, checklistIcon->getPosition(), 1.0f);
  play(kBurstSound);
}

void Hand_Injured::releaseBand() {
  const int k = selectedBand;
  if (k < 1 || k > 3 || bandsPlaced[k] != 0) return;
  bands[k]->setLocalZOrder(3);
  bands[k]->setScale(0);
  bands[k]->setPosition(design(5200, 5000));
  selectedBand = 0;
}
