// The X-ray device, its lens over the snapshot of the bones, and the bone-setting popup.
#include "app/Globals.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/director.h"
#include "engine/progress_timer.h"
#include "engine/render_texture.h"
#include "engine/renderer.h"
#include "engine/scheduler.h"
#include "engine/sprite.h"
#include "scenes/injury/Hand_Injured.h"
#include "scenes/injury/InjuryShared.h"
#include "toolkit/Builders.h"
#include "toolkit/DesignSpace.h"
#include "toolkit/ParticleSetup.h"

using namespace engine;
using namespace injury;

namespace {

// Image and sound names for the device, its popup and the five numbered bone parts. The part name
// is a pattern that buildXrayPopup fills with 1 to 5.
constexpr const char* kXrayImage = "Hand_injnew_X-ray-2.png";
constexpr const char* kDevice = "Hand_inj_use_X-ray-1.png";
constexpr const char* kBoardBack = "Hand_inj_xray_BoardBack.png";
constexpr const char* kBone = "Hand_inj_xray_Bone.png";
constexpr const char* kBoneSet = "Hand_inj_xray_Bone-1.png";
constexpr const char* kBonePart = "Hand_inj_bonePart_big_%d.png";
constexpr const char* kBeep = "x-ray.mp3";
constexpr const char* kFractureVoice = "I THINK I HAVE A FRACTURE .mp3";
constexpr const char* kBoneJoint = "bone joint.mp3";
constexpr const char* kPraiseClear = "I AM SO GREATFUL TO YOU .mp3";
constexpr const char* kPraiseSet = "THAT'S CORRECT .mp3";
constexpr const char* kBeepKey = "XraySound";

constexpr Vec2 kFracture{570, 655};
// The raw points lie far outside the 768 x 1024 design area, so placing a node there takes it out
// of sight without touching its visibility.
constexpr Vec2 kDeviceParked{10010, 101101};        // raw
constexpr Vec2 kDeviceGone{212121, 2212121};        // raw
constexpr Vec2 kDeviceDown{1232323, 1323232};       // raw
constexpr Vec2 kLensParked{2323232, 23232324};      // raw
constexpr Vec2 kPopupClosed{254454, 546546};        // raw
constexpr Vec2 kCircleAside{55570, 655};
// Slot 0 is a filler so that the index matches the part number. Values are design units, converted
// once in buildXrayPopup.
constexpr Vec2 kTargets[6] = {{}, {242, 688}, {321, 682}, {360, 541}, {459, 504}, {507, 441}};
constexpr float kBeepInterval = 1.0f;
constexpr float kSetSquare = 80;
constexpr int kPopupTag = 1001;
constexpr int kCloseTag = 11111;
// Marks a part that sits on its target. Tag 0 means the part is still free to pick up.
constexpr int kSetTag = 100;
// The popup's pending opening, the one action an early close must cancel.
constexpr int kOpeningTag = 1;

// Resting places form a row 105 units apart: part 1 at x 170, part 3 at 380, part 5 at 590.
Vec2 partHome(int n) { return design(170 + 105 * (n - 1), 220); }

// Resting size of a part; touchBonePopup enlarges it to full size while it is held.
void halfStretched(Node* node) { node->setScale(0.5f * DesignScaleX(), 0.5f * DesignScaleY()); }

}  // namespace

void Hand_Injured::buildXray() {
  const float fx = DesignScaleX();
  const float fy = DesignScaleY();

  xrayImage = createSprite(gameLayer, kXrayImage, design(384, 0), 1);
  xrayImage->setAnchorPoint(Vec2(0.5f, 0));
  xrayDevice = createSprite(gameLayer, kDevice, kDeviceParked, 0);

  // The snapshot covers the whole design area, because moveXray cuts the lens picture out of it at
  // the finger's position.
  xraySnapshot = RenderTexture::create(768 * fx, 1024 * fy);
  xraySnapshot->setPosition(design(384, 512));
  xraySnapshot->getSprite()->setBlendFunc(BlendFunc::ALPHA_NON_PREMULTIPLIED);
  gameLayer->addChild(xraySnapshot, 3, 1);

  // The lens starts without a picture; moveXray gives it the snapshot's texture on each move.
  xrayLens = Sprite::create();
  gameLayer->addChild(xrayLens, 5);
}

void Hand_Injured::buildXrayPopup() {
  const float fx = DesignScaleX();
  const float fy = DesignScaleY();
  const float s = DesignScale();

  xrayPopup = Layer::create();
  xrayPopup->setPosition(kPopupParked);
  gameLayer->addChild(xrayPopup, kPopupZ, kPopupTag);

  Sprite* backdrop = createSprite(xrayPopup, kPopupBackdrop, design(384, 512), 0);
  backdrop->setScale(5 * fx, 5 * fy);
  Sprite* board = createSprite(xrayPopup, kPopupBoard, design(384, 542), 1);
  Size boardSize = board->getContentSize();
  createSprite(board, kBoardBack, Vec2(boardSize.width / 2, boardSize.height / 2), -1)->setScale(1);

  xrayCloseButton = createSprite(xrayPopup, kCloseButton, design(650, 900), 4);
  xrayCloseButton->setScale(s);
  xrayCloseButton->setTag(kCloseTag);
  boneImage = createSprite(xrayPopup, kBone, design(384, 565), 2);
  boneImageSet = createSprite(xrayPopup, kBoneSet, design(384, 565), 3);
  // The healed bone waits fully transparent above the broken one until endBonePuzzle fades it in.
  boneImageSet->setOpacity(0);
  Sprite* barBack = createSprite(xrayPopup, kBarBack, design(384, 855), 2);
  barBack->setScale(s);
  boneProgressBar = addBar(barBack, kBarFill);

  // The burst layer is a child of the popup, so boneTargets can be passed to it directly. Its z of
  // 50 keeps it above the parts, which reach 10 when held.
  xrayBurstLayer = ParticleSetup::create();
  xrayPopup->addChild(xrayBurstLayer, 50);

  for (int n = 1; n <= 5; ++n) {
    boneParts[n] = createSprite(xrayPopup, numbered(kBonePart, n), partHome(n), 6);
    halfStretched(boneParts[n]);
    boneParts[n]->setTag(0);
    boneTargets[n] = design(kTargets[n].x, kTargets[n].y);
  }
}

// Runs on every beat of the beep schedule and cuts whatever else is sounding, so beeps do not pile
// up.
void Hand_Injured::XraySound() {
  stopAllSounds();
  play(kBeep);
}

void Hand_Injured::pickXray() {
  hintCircles[1]->setPosition(design(kFracture.x, kFracture.y));
  captureSnapshot();
}

// Draws the hand with its bones into the off-screen texture, which the lens then shows piece by
// piece. It runs once per pick, so the lens shows the pad and icons as they looked at that moment.
void Hand_Injured::captureSnapshot() {
  // The layer's vertical scale, 0.8 where init squeezes it, is lifted while drawing and put back
  // before the layer is shown again.
  const float oldScaleY = getScaleY();
  setScaleY(1);
  xraySnapshot->clear(0, 0, 0, 1);
  xraySnapshot->begin();
  xrayImage->setLocalZOrder(-1);
  // The order of visits is the paint order: the X-ray image must follow the background copy or it
  // would be covered, and the pad and icons go on top of both.
  backgroundCopy->visit();
  xrayImage->visit();
  toolPad->visit();
  for (int n = 1; n <= 5; ++n) toolIcons[n]->visit();
  xraySnapshot->end();
  setScaleY(oldScaleY);
  Renderer* renderer = Director::getInstance()->getRenderer();
  renderer->render();
  renderer->render();
  xraySnapshot->setVisible(true);
}

// Leaves the texture fully transparent (alpha 0), unlike captureSnapshot, which starts from opaque
// black. Closing, finishing and letting go of the device all end with this.
void Hand_Injured::wipeSnapshot() {
  xraySnapshot->begin();
  xraySnapshot->end();
  xraySnapshot->clear(0, 0, 0, 0);
}

// Moves the device and lens with the finger. Below the scan line both keep a fixed height and
// follow the finger only sideways. With scale 1 and I5_Width 0 the line is 280: a touch at 300
// puts the device at 350, while a touch at 200 leaves it at 330. The two branches meet at 280, so
// the device does not jump when crossing.
void Hand_Injured::moveXray() {
  setNavigationVisible(false);
  const float scanLine = (280 - I5_Width) * DesignScaleY();
  const bool high = touchPoint.y >= scanLine;
  // Going back under the line does not stop the beep; only fractureFound and releaseXray
  // unschedule it.
  if (high) {
    // Asked again while beeping, the running schedule stays as it is.
    if (!Director::getInstance()->getScheduler()->isScheduled(kBeepKey, this))
      schedule([this](float) { XraySound(); }, kBeepInterval, kBeepKey);
    xrayDevice->setPosition(touchPoint.x + 60 * DesignScaleX(), touchPoint.y + 50 * DesignScaleY());
  } else {
    xrayDevice->setPosition(touchPoint.x + 60 * DesignScaleX(), (330 - I5_Width) * DesignScaleY());
  }
  xrayDevice->setLocalZOrder(5);

  xraySnapshot->begin();
  // The cut-out starts 35 below the finger, or at 245 under the line. At scale 1 the two agree at
  // the line, like the device's height.
  const float y0 = high ? touchPoint.y - 35 : (245 - I5_Width) * DesignScaleY();
  Size size = xrayDevice->getContentSize();
  xrayLens->setTexture(xraySnapshot->getSprite()->getTexture());
  xrayLens->setTextureRect(Rect(touchPoint.x - 60, y0, size.width * DesignScaleX(),
                                size.height * DesignScaleY()));
  xrayLens->setPosition(xrayDevice->getPosition());
  // The texture's picture is upside down, so the lens is mirrored vertically. Scale animations on
  // the lens must keep the negative y, as fractureFound does.
  xrayLens->setScaleY(-1);
  xraySnapshot->end();
  Director::getInstance()->getRenderer()->render();

  // An 80 x 80 square centred on the device, not on the finger, has to cover the fracture. At
  // scale 1, with design() mapping one to one, the device must be within 530 to 610 by 615 to 695,
  // so the finger is 60 left of and 50 below that.
  Vec2 corner = xrayDevice->getPosition() - Vec2(40, 40);
  if (Rect(corner.x, corner.y, kSetSquare, kSetSquare).containsPoint(design(kFracture.x, kFracture.y)))
    fractureFound();
}

// Ends the scan and starts the bone puzzle in the middle of the drag, without waiting for the
// finger to lift.
void Hand_Injured::fractureFound() {
  const float fx = DesignScaleX();
  const float fy = DesignScaleY();
  // With no active tool, the rest of this drag no longer reaches moveXray, and lifting the finger
  // does not run releaseXray, which would pull the device away during its pulse.
  activeTool = 0;
  hintCircles[1]->setPosition(design(kCircleAside.x, kCircleAside.y));
  unschedule(kBeepKey);
  stopAllSounds();
  boneProgressBar->setPercentage(0);
  play(kPopupSound);
  stopAllSounds();
  play(kFractureVoice);

  // Pulse and wait take 1.9 s, so device and lens are gone just before the popup arrives at 2.0 s.
  xrayDevice->runAction(Sequence::create(ScaleTo::create(0.2f, 0.95f * fx, 0.95f * fy),
                                         ScaleTo::create(0.2f, fx, fy), DelayTime::create(1.5f),
                                         Place::create(kDeviceGone)));
  xrayLens->runAction(Sequence::create(ScaleTo::create(0.2f, 0.95f, -0.95f),
                                       ScaleTo::create(0.2f, 1, -1), DelayTime::create(1.5f),
                                       Place::create(kDeviceGone)));
  xrayImage->setLocalZOrder(-1);
  setNavigationVisible(false);
  // Set at once, ahead of the visible popup: from here touches go to touchBonePopup, and the tools
  // cannot be picked.
  isPopupOpen = 10;

  // An earlier close leaves the popup at scale 0.25, so it is reset before the new opening.
  xrayPopup->setScale(1);
  Action* opening = Sequence::create(DelayTime::create(2.0f), Place::create(Vec2(0, 0)),
                                     CallFunc::create([this] { xrayPopup->setScale(0.3f); }),
                                     ScaleTo::create(0.25f, 1.0f));
  opening->setTag(kOpeningTag);
  xrayPopup->runAction(opening);
}

bool Hand_Injured::touchBonePopup() {
  // The popup's own coordinates: taps at the parts' places act even before it opens.
  for (int n = 1; n <= 5; ++n) {
    Sprite* part = boneParts[n];
    if (part->getBoundingBox().containsPoint(touchPoint) && part->getTag() == 0 && activeTool == 0) {
      // A held part is stored as tool 11 to 15, so part 3 becomes 13. Subtracting 10 gives the
      // part's index again in the move and release steps. The test for activeTool 0 above keeps a
      // second part from being lifted meanwhile.
      activeTool = 10 + n;
      part->setLocalZOrder(10);
      part->setScale(DesignScaleX(), DesignScaleY());
      part->setPosition(touchPoint);
      play(kTapButton);
      return true;
    }
  }
  if (xrayCloseButton->getBoundingBox().containsPoint(touchPoint)) {
    closeBonePopup();
    return true;
  }
  return false;
}

void Hand_Injured::closeBonePopup() {
  // A close during the 2 s wait would otherwise let the pending opening bring the popup back
  // with the flag cleared and its controls dead. Only that one: after the fifth part the
  // popup's shrink carries the end step, which must still run.
  xrayPopup->stopActionByTag(kOpeningTag);
  // Cleared before the shrink starts, so the next touch already belongs to the main scene.
  isPopupOpen = 0;
  ISPopupOpen = false;
  xrayLens->setPosition(kLensParked);
  xrayImage->setLocalZOrder(-1);
  wipeSnapshot();
  play(kTapButton);
  xrayPopup->runAction(Sequence::create(ScaleTo::create(0.25f, 0.25f), Place::create(kPopupClosed)));
  // Closing discards partial progress: every part goes home, becomes free again, and the bar
  // returns to 0. The X-ray icon keeps its opacity here, so an unfinished puzzle can be started
  // again from the pad.
  for (int n = 1; n <= 5; ++n) {
    boneParts[n]->setPosition(partHome(n));
    halfStretched(boneParts[n]);
    boneParts[n]->setTag(0);
  }
  boneProgressBar->setPercentage(0);
  setNavigationVisible(true);
}

void Hand_Injured::moveBonePart() {
  const int k = activeTool - 10;
  if (k < 1 || k > 5) return;
  Sprite* part = boneParts[k];
  setNavigationVisible(false);
  // The part rides above the finger by partLift, so the finger does not cover it.
  part->setPosition(touchPoint.x, touchPoint.y + partLift);
  // The part snaps once its centre is within 40 design units of its own target on each axis. For
  // part 1, target (242, 688), that is x 202 to 282 and y 648 to 728.
  Vec2 corner = part->getPosition() - Vec2(40 * DesignScaleX(), 40 * DesignScaleY());
  Rect square(corner.x, corner.y, kSetSquare * DesignScaleX(), kSetSquare * DesignScaleY());
  if (square.containsPoint(boneTargets[k])) setBonePart(k);
}

void Hand_Injured::setBonePart(int k) {
  Sprite* part = boneParts[k];
  // The tag stops touchBonePopup from lifting this part again.
  part->setTag(kSetTag);
  play(kBoneJoint);
  const bool bit = randomBit();
  stopAllSounds();
  play(bit ? kPraiseSet : kPraiseClear);
  part->setPosition(boneTargets[k]);
  // Five parts at 20 each bring the bar to exactly 100, which is what ends the puzzle.
  boneProgressBar->setPercentage(boneProgressBar->getPercentage() + 20);
  xrayBurstLayer->setVisible(true);
  xrayBurstLayer->ResetParticle(false, boneTargets[k], 0);
  play(kBurstSound);
  if (boneProgressBar->getPercentage() == 100) endBonePuzzle();
  // Clearing the tool ends the drag, so lifting the finger does not call releaseBonePart and send
  // the placed part home.
  activeTool = 0;
}

void Hand_Injured::endBonePuzzle() {
  xrayLens->setPosition(kLensParked);
  xrayImage->setLocalZOrder(-1);
  wipeSnapshot();
  // pickTool accepts an icon only at opacity 255, so 100 both dims this one and retires it.
  toolIcons[1]->setOpacity(100);

  spinChecklistIcon(checklistIcon, 1.5f);
  checklistBurstLayer->setVisible(true);
  checklistBurstLayer->ResetParticle(false, checklistIcon->getPosition(), 1.0f);
  play(kBurstSound);

  // The loose parts fade out as the healed bone fades in, both after 0.2 s, so one picture
  // replaces the other.
  for (int n = 1; n <= 5; ++n)
    boneParts[n]->runAction(Sequence::create(DelayTime::create(0.2f), FadeTo::create(0.1f, 0)));
  boneImageSet->runAction(Sequence::create(DelayTime::create(0.2f), FadeTo::create(0.1f, 255)));

  // The treatment counts as done only when this sequence ends, 1.85 s after the last part.
  // xrayDone must be set before checkAllDone, which tests it; the X-ray may be the last treatment
  // missing.
  xrayPopup->runAction(Sequence::create(
      DelayTime::create(1.5f), ScaleTo::create(0.25f, 0.5f), Place::create(kPopupClosed),
      DelayTime::create(0.1f), CallFunc::create([this] {
        ShowSettingPanel();
        xrayDone = true;
        checkAllDone(true);
      })));
}

// Reached only when a part is dropped off target. It needs activeTool between 11 and 15, which
// onTouchesEnded checks before the call, since the value indexes boneParts.
void Hand_Injured::releaseBonePart() {
  const int k = activeTool - 10;
  boneParts[k]->setPosition(partHome(k));
  halfStretched(boneParts[k]);
  activeTool = 0;
}

// Reached when the finger lifts before the fracture is found. Nothing is marked done and the icon
// stays pickable, so the next pick takes a new snapshot.
void Hand_Injured::releaseXray() {
  xrayDevice->setPosition(kDeviceDown);
  hintCircles[1]->setPosition(design(kCircleAside.x, kCircleAside.y));
  wipeSnapshot();
  xrayLens->setPosition(kLensParked);
  xrayImage->setLocalZOrder(-1);
  unschedule(kBeepKey);
  activeTool = 0;
}
