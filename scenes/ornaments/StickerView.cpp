/*
 * Runs the sticker layer from its opening voice to the hand-over to the ornaments scene. init()
 * reads setStickerNo and whichPhase to choose pictures and places, so both must be set beforehand.
 * A touch first drags the paper until placeSticker() snaps it to the target; from then on
 * pickBottle() accepts a bottle, covers the shimmer sticker with a copy of the hand and lets moves
 * go to brush(). The flags stickerPlaced and brushInHand and the done button's visibility keep
 * these steps in order. donePress() finally calls the parent's sticker() and removes the layer.
 */
#include "scenes/ornaments/StickerView.h"

#include "app/Globals.h"
#include "bridge/demoClass.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/event_listener.h"
#include "engine/file_utils.h"
#include "engine/random.h"
#include "engine/ref.h"
#include "engine/render_texture.h"
#include "engine/sprite.h"
#include "engine/touch.h"
#include "scenes/ornaments/HandOrnaments.h"
#include "scenes/ornaments/OrnamentsLayout.h"
#include "scenes/ornaments/StickerViewLayout.h"
#include "toolkit/Builders.h"
#include "toolkit/GoogleAnalytics.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/SceneKit.h"
#include "toolkit/SceneLayer.h"
#include "toolkit/Sounds.h"

using namespace engine;
using namespace ornaments;
using namespace stickerview;

namespace {

constexpr const char* kScreenName = "Quenlobarth : StickerView";
// The same name that HandOrnaments::sticker() saves under; the two must agree for init() to find
// the old file.
constexpr const char* kStickerRender = "photocandy.png";
constexpr const char* kOpeningVoice = "Apply the sticker on the hand.mp3";
constexpr const char* kShimmerVoice = "Choose your favourite shimmer.mp3";
constexpr const char* kBrushVoice = "Apply it on the sticker.mp3";
constexpr const char* kStartVocalKey = "startVocal";
constexpr const char* kTouchOffKey = "touchOff";
constexpr const char* kTouchOnKey = "touchOn";
// Seconds for which touch input stays off after the paper has been placed.
constexpr float kInputPause = 2.0f;
constexpr float kShimmerVoiceDelay = 0.5f;
constexpr float kCapLock = 0.5f;
constexpr int kBurstZ = 100;
constexpr int kDraggedZ = 100;
// The 10 x 10 target square, in layer units.
constexpr Rect kTarget{{397, 513}, {10, 10}};

}  // namespace

// Until autorelease() is called nothing else owns the layer, so a failed init() is answered with a
// plain delete.
StickerView* StickerView::create() {
  auto* layer = new StickerView();
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

Scene* StickerView::createScene() {
  return sceneWithNewLayer([] { return new StickerView(); });
}

// Any phase other than kHandPhase counts as the leg.
bool StickerView::isHand() const { return whichPhase == kHandPhase; }

int StickerView::stickerNumber() const {
  return setStickerNo >= 1 && setStickerNo <= kStickers ? setStickerNo : 0;
}

// Where the paper rests on the panel. Sticker 5 sits 10 units further right and up than the
// others, as it also does in stickerTarget() and placeSticker().
Vec2 StickerView::paperHome() const {
  // The I5_Height / 1.4 term is worked out in double, the sum kept as a float.
  if (setStickerNo == 5) return Vec2(design(383, 161)) + Vec2(10, 10 - static_cast<float>(I5_Height / 1.4));
  return Vec2(design(383, 161)) - Vec2(0, static_cast<float>(I5_Height / 1.4));
}

bool StickerView::init() {
  if (!Layer::init()) return false;
  GoogleAnalytics::sendScreen(kScreenName);
  demoClass::QebPromotion_ShowHomeScreenPopup(false);
  demoClass::QebPromotion_HideMoreButton();
  FileUtils* files = FileUtils::getInstance();
  const std::string render = files->getWritablePath() + kStickerRender;
  // A picture saved for an earlier sticker is dropped on entry; a new one appears when
  // HandOrnaments::sticker() runs.
  if (files->isFileExist(render)) files->removeFile(render);
  scheduleOnce([this](float) { startVocal(); }, 1.0f, kStartVocalKey);

  background = createSprite(this, kBackgroundPicture, design(384, 512));
  limbImage = createSprite(this, isHand() ? kHandPicture : kLegPicture, design(384, 615));
  createPanelSV();

  const Size win = Director::getInstance()->getWinSize();
  revealTexture = RenderTexture::create(win.width, win.height);
  // Creation can fail and leave null, so each use of revealTexture is guarded; the layer then
  // works without a hand copy.
  if (revealTexture) {
    revealTexture->setPosition(win.width / 2, win.height / 2);
    addChild(revealTexture, kRevealZ);
  }
  // brush() takes just the bounding box of this sprite for the coverage test; the stamps that
  // erase are separate sprites. Parked off screen, it touches no marker between strokes.
  coverageBrush = Sprite::create(kBrushPicture);
  coverageBrush->setPosition(parked());
  coverageBrush->setScale(DesignScale());
  coverageBrush->setBlendFunc(kEraseBlend);
  addChild(coverageBrush, kCoverageBrushZ);
  handOverlay = createSprite(this, kOverlayPicture, design(384, 613));
  shimmerSticker = createSprite(this, numbered(kGoldPicture, setStickerNo), stickerTarget());
  // Scale 0 hides the shimmer sticker until pickBottle() has laid the hand copy that covers it.
  shimmerSticker->setScale(0);
  for (Sprite*& marker : coverageMarkers) {
    marker = createSprite(this, kMarkerPicture, parked(), kMarkerZ);
    // The markers are not drawn, but their bounding boxes still serve as coverage points.
    marker->setVisible(false);
  }
  dummyPoints();
  doneButton = createSprite(this, kDonePicture, isHand() ? design(619, 973) : design(610, 927));
  // Besides being the way out, the visible button tells pickBottle() that brushing is over.
  doneButton->setVisible(false);
  if (isIphone5) background->setScaleY(kBackgroundStretch);

  touchListener = EventListenerTouchOneByOne::create();
  // With swallowing on, and onTouchesBegan() returning true throughout, a touch that reaches this
  // layer is not passed on to listeners behind it.
  touchListener->setSwallowTouches(true);
  touchListener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchesBegan(t, e); };
  touchListener->onTouchMoved = [this](Touch* t, Event* e) { onTouchesMoved(t, e); };
  touchListener->onTouchEnded = [this](Touch* t, Event* e) { onTouchesEnded(t, e); };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener, this);
  return true;
}

// Where the shimmer sticker lies: 2 design units above the spot to which placeSticker() snaps the
// paper.
Vec2 StickerView::stickerTarget() const {
  return setStickerNo == 5 ? Vec2(design(397, 515)) + Vec2(10, 10) : design(397, 515);
}

// The parts of a bottle are added from back to front, since that order decides what covers what:
// back, brush, inner part, upper part, cap. The gold bottle stands around x 139, the silver one
// around x 672.
void StickerView::createPanelSV() {
  const Vec2 drop(0, static_cast<float>(-I5_Height));
  createSprite(this, kPanelPicture, Vec2(design(384, 115)) - Vec2(0, static_cast<float>(I5_Height / 1.4)));
  createSprite(this, kBackPartPicture, design(139, 259) + drop);
  goldBottleBrush = createSprite(this, kBottleBrushPicture, design(135, 259) + drop);
  createSprite(this, kGoldInnerPicture, design(139, 259) + drop);
  createSprite(this, kUpperPartPicture, design(139, 259) + drop);
  goldCap = createSprite(this, kCapPicture, design(136, 259) + drop);
  // Opacity doubles as a state: pickBottle() refuses a cap that is not at exactly 255.
  goldCap->setOpacity(255);
  createSprite(this, kBackPartPicture, design(672, 259) + drop);
  silverBottleBrush = createSprite(this, kBottleBrushPicture, design(670, 259) + drop);
  createSprite(this, kSilverInnerPicture, design(672, 259) + drop);
  createSprite(this, kUpperPartPicture, design(672, 259) + drop);
  silverCap = createSprite(this, kCapPicture, design(670, 259) + drop);
  silverCap->setOpacity(255);
  stickerPaper = createSprite(this, numbered(kPaperPicture, setStickerNo), paperHome());
}

void StickerView::startVocal() {
  var_dont_touch_me = 1;
  AudioEngine* audio = AudioEngine::getInstance();
  audio->stopEffect(voiceId);
  voiceId = audio->playEffect(kOpeningVoice);
}

void StickerView::touchOn() { getEventDispatcher()->setEnabled(true); }

// Switches the whole dispatcher, not just this layer's listener, so input everywhere stays dead
// until touchOn() runs.
void StickerView::touchOff() { getEventDispatcher()->setEnabled(false); }

void StickerView::apperication() {
  playOrnamentsPraise();
}

// Makes the texture fully transparent, which takes away what is left of the hand copy and bares
// the sticker.
void StickerView::clearRenderTexture() {
  if (revealTexture) revealTexture->clear(0, 0, 0, 0);
}

// The paper is tested first, then gold, then silver, so one touch picks up one thing at most.
bool StickerView::onTouchesBegan(Touch* touch, Event*) {
  RefPtr<StickerView> keep(this);  // the done button removes this layer
  touchPoint = toLayerSpace(touch, this);
  if (stickerPaper->getBoundingBox().containsPoint(touchPoint) && !stickerPlaced) {
    TapSound();
    stickerPaper->setTexture(numbered(kPaperOnLegPicture, setStickerNo));
    draggingSticker = true;
  } else if (!pickBottle(kGold, touch)) {
    pickBottle(kSilver, touch);
  }
  // A hidden done button hands nothing over: the sticker is not brushed yet.
  if (doneButton->isVisible() && doneButton->getBoundingBox().containsPoint(touchPoint)) donePress();
  // Claims the touch even if it hit nothing, so that its moves and its end are delivered here too.
  return true;
}

// Takes the brush out of a bottle. The paper must be placed, the done button hidden, and the cap
// touched, at full opacity and idle; otherwise nothing changes and false is returned.
bool StickerView::pickBottle(int kind, Touch*) {
  Sprite* cap = kind == kGold ? goldCap : silverCap;
  Sprite* other = kind == kGold ? silverCap : goldCap;
  if (!cap->getBoundingBox().containsPoint(touchPoint) || cap->getOpacity() != 255 ||
      !stickerPlaced || cap->getNumberOfRunningActions() != 0 || doneButton->isVisible()) {
    return false;
  }
  cap->stopAllActions();
  // The delay has no visible effect; while it runs the cap counts as busy, which blocks another
  // pick for half a second.
  cap->runAction(DelayTime::create(kCapLock));
  AudioEngine* audio = AudioEngine::getInstance();
  audio->stopEffect(voiceId);
  voiceId = audio->playEffect(kBrushVoice);
  // Outlives this layer: HandOrnaments::sticker() reads it to choose the gold or silver picture.
  whichSticker = kind;
  cap->setPosition(touchPoint);
  shimmerSticker->setTexture(numbered(kind == kGold ? kGoldPicture : kSilverPicture, setStickerNo));
  cap->setTexture(kind == kGold ? kGoldBrushInHand : kSilverBrushInHand);
  (kind == kGold ? goldBottleBrush : silverBottleBrush)->setScale(0);
  TapSound();
  // The first gold pick takes revealKind from 0 to 1 and lays the copy. Picking gold again keeps
  // what has been brushed so far, while changing to silver covers the sticker afresh.
  if (other->getOpacity() == 255 && revealKind != kind) {
    revealKind = kind;
    layHandCopy();
    shimmerSticker->setScale(1);
  }
  brushInHand = true;
  (kind == kGold ? goldInHand : silverInHand) = true;
  return true;
}

// Paints handOverlay into revealTexture. begin() does not clear, so the new copy goes over what
// remains of the old one.
void StickerView::layHandCopy() {
  if (!revealTexture) return;
  Scene* scene = Director::getInstance()->getRunningScene();
  const float kept = scene ? scene->getScaleY() : 1;
  if (scene) scene->setScaleY(isIphone5 ? kLayerSqueeze : 1.0f);
  revealTexture->begin();
  handOverlay->visit();
  revealTexture->end();
  // The queued drawing is carried out here, before the scene gets its former y scale back.
  Director::getInstance()->getRenderer()->render();
  if (scene) scene->setScaleY(kept);
}

void StickerView::donePress() {
  TapButtonSound();
  if (!isHand()) return;
  stopAllActions();
  AudioEngine::getInstance()->stopEffect(voiceId);
  // Must come before removeFromParent(), after which getParent() would no longer give the scene.
  if (auto* scene = dynamic_cast<HandOrnaments*>(getParent())) scene->sticker();
  removeFromParent();
}

// Ends the drag: snaps the paper into place, opens the brushing step and starts the voice, the
// particles and the praise.
void StickerView::placeSticker() {
  stickerPaper->setPosition(setStickerNo == 5 ? design(407, 523) : design(397, 513));
  // Cleared at once, so further moves of the same finger neither shift the paper nor place it
  // again.
  draggingSticker = false;
  stickerPlaced = true;
  // A delay of 0 puts this off to the scheduler's next run, so the dispatcher is not switched off
  // while it is still delivering this move.
  scheduleOnce([this](float) { touchOff(); }, 0, kTouchOffKey);
  scheduleOnce([this](float) { touchOn(); }, kInputPause, kTouchOnKey);
  runAction(Sequence::create(DelayTime::create(kShimmerVoiceDelay), CallFunc::create([] {
    AudioEngine::getInstance()->playEffect(kShimmerVoice);
  })));
  auto* burst = ParticleSetup::create();
  addChild(burst, kBurstZ);
  burst->ResetParticle(false, stickerPaper->getPosition(), 0);
  apperication();
}

void StickerView::onTouchesMoved(Touch* touch, Event*) {
  touchPoint = toLayerSpace(touch, this);
  if (draggingSticker) {
    stickerPaper->setLocalZOrder(kDraggedZ);
    stickerPaper->setPosition(touchPoint);
    // An overlap of the boxes is enough. A paper 100 wide centred at x 350 spans 300 to 400 and so
    // reaches the target's 397, provided the heights overlap as well.
    if (stickerPaper->getBoundingBox().intersectsRect(kTarget)) placeSticker();
  }
  // brushInHand is set by pickBottle() after placement, so a finger dragging the paper does not
  // brush.
  if (brushInHand) brush(touch);
}
