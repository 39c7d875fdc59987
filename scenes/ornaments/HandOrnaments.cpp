/*
 * Builds a scene in which a hand is dressed with an anklet and a ring, each with its own hue set
 * through one shared slider. init creates all the nodes with event dispatch switched off and turns
 * it on a second later. A touch then runs through the navigation buttons, the side panel's arrows
 * and none button, the sticker, the bottom thumbnails and the side panel's items. The bottom
 * thumbnails set category and sidePage, after which the side panel has to be reset to match.
 * Spoken prompts share voiceId, so a new one can stop the one before it.
 */
#include "scenes/ornaments/HandOrnaments.h"

#include "app/Globals.h"
#include "app/Level_screen.h"
#include "bridge/demoClass.h"
#include "engine/actions_instant.h"
#include "engine/action_ease.h"
#include "engine/actions_interval.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/event_listener.h"
#include "engine/menu.h"
#include "engine/menu_item.h"
#include "engine/particle_system.h"
#include "engine/random.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "engine/touch.h"
#include "engine/transition.h"
#include "scenes/ornaments/OrnamentsLayout.h"
#include "toolkit/Builders.h"
#include "toolkit/DesignSpace.h"
#include "toolkit/GoogleAnalytics.h"
#include "toolkit/SceneKit.h"
#include "toolkit/SceneLayer.h"
#include "toolkit/SpriteWithHue.h"

using namespace engine;
using namespace ornaments;

int setStickerNo = 0;
int whichSticker = 0;
int whichPhase = 0;
// While this is not 0, a tap on the ring thumbnail leaves the slider's scale and value and the
// voice as they are; the side panel still changes. init puts it back to 0.
int var_dont_touch_me = 0;
// Entries 1 and 2 line up with the category numbers, 1 for the anklet and 2 for the ring.
const std::string thumbName[3] = {"", "HOankleshThumb", "HOringThumb"};

namespace {

constexpr const char* kScreenName = "Quenlobarth : HandOrnaments";
constexpr const char* kStickerKey = "sticker_maintaion";
constexpr const char* kNoTattooKey = "NoTattoUse";
constexpr const char* kBackgroundPicture = "handPalqenBg.png";
constexpr const char* kHandPicture = "HOhand.png";
constexpr const char* kHandStickerPicture = "stickerSilver6.png";
constexpr const char* kAnkletPicture = "HOankel1.png";
constexpr const char* kRingPicture = "LORing1.png";
constexpr const char* kBottomPanelPicture = "HMpanel.png";
constexpr const char* kBottomThumbPicture = "HObottomThumb%d.png";
constexpr const char* kCameraPicture = "Camera-Button.png";
constexpr const char* kHomePicture = "Setting_menu.png";
constexpr const char* kPreviousPicture = "Setting_pev.png";

constexpr const char* kOpeningVoice = "Wearing ornaments on the special occasion is a trend2.mp3";
constexpr const char* kAnkletVoice = "Select a stylish anklet.mp3";
constexpr const char* kRingVoice = "Select a nice ring.mp3";

constexpr const char* kEnableTouchKey = "EnableTouch";
constexpr const char* kStartVocalKey = "startVocal";
constexpr const char* kEnableKeyBackKey = "EnableKeyBack";
constexpr const char* kPopupKey = "popup";

// The opening voice starts after 1 s, which leaves it about 8.2 s before the anklet prompt stops
// it.
constexpr float kAnkletPromptDelay = 9.2f;
constexpr int kNavigationZ = 100;
constexpr int kCameraMenuZ = 9;
// Indexed by thumbnail number, 1 to 3; entry 0 is a filler.
constexpr float kBottomThumbX[4] = {0, 168, 392, 597};

Action* bounce() {
  return Sequence::create(ScaleTo::create(0.2f, 0.8f), ScaleTo::create(0.2f, 1.0f));
}

}  // namespace

Scene* HandOrnaments::createScene() {
  return sceneWithNewLayer([] { return new HandOrnaments(); });
}

bool HandOrnaments::init() {
  if (!Layer::init()) return false;
  SettingsStore* store = SettingsStore::getInstance();
  // Both stored values start again from 0 whenever the scene is built.
  store->setFloatForKey(kStickerKey, 0.0f);
  store->flush();
  store->setFloatForKey(kNoTattooKey, 0.0f);
  store->flush();

  EnableTouch();
  var_dont_touch_me = 0;
  demoClass::QebPromotion_HideMoreButton();
  whichPhase = 8;
  // Each ornament keeps its own hue because the slider is shared; tapBottomThumbnail loads the
  // right one back into it.
  ankletHue = ringHue = kStartHue;

  hueSlider = ControlSlider::create(kSliderTrack, kSliderTrack, kSliderThumb);
  hueSlider->setAnchorPoint(Vec2(0.5f, 1.0f));
  hueSlider->setMinimumValue(0);
  // The track spans 0 to 6.8, but the thumb may only travel between kStartHue and 6.5.
  hueSlider->setMaximumValue(6.8f);
  hueSlider->setValue(kStartHue);
  hueSlider->setMaximumAllowedValue(6.5f);
  hueSlider->setMinimumAllowedValue(kStartHue);
  hueSlider->setPosition(sliderHome());
  hueSlider->setRotation(90);
  hueSlider->setScale(DesignScaleX(), DesignScaleY());
  // Attached after the starting value is set, so that setting it cannot call valueChanged while
  // the anklet and the ring do not exist yet.
  hueSlider->addTargetWithActionForControlEvents(
      this, [this](Ref* sender, ControlSlider::EventType e) { valueChanged(sender, e); },
      ControlSlider::EventType::kValueChanged);
  addChild(hueSlider, kSliderZ);
  // Overrides the scale set above to keep the slider out of sight; tapBottomThumbnail gives it
  // scale 1 when the category has an item chosen.
  hueSlider->setScale(0);

  getEventDispatcher()->setEnabled(false);
  unschedule(kEnableTouchKey);
  scheduleOnce([this](float) { EnableTouch(); }, 1.0f, kEnableTouchKey);
  scheduleOnce([this](float) { startVocal(); }, 1.0f, kStartVocalKey);

  background = createBackground(this, kBackgroundPicture);
  // The prompt hangs on the background so that a tap on a bottom thumbnail can cancel it with
  // background->stopAllActions().
  background->runAction(Sequence::create(DelayTime::create(kAnkletPromptDelay), CallFunc::create([this] {
    AudioEngine::getInstance()->stopEffect(voiceId);
    voiceId = AudioEngine::getInstance()->playEffect(kAnkletVoice);
  })));

  // Set before the first sprite is placed, because the hand, the anklet, the ring and the bottom
  // panel all subtract it from their height.
  if (isIphone5) I5_Height = kTallHeight;
  hand = createSprite(this, kHandPicture, design(320, 459 - I5_Height));
  handSticker = createSprite(this, kHandStickerPicture, design(384, 450));
  handSticker->setVisible(false);
  anklet = SpriteWithHue::create(kAnkletPicture);
  anklet->setPosition(design(321, 438 - I5_Height));
  anklet->setScale(DesignScaleX(), DesignScaleY());
  anklet->setVisible(false);
  addChild(anklet);
  ring = SpriteWithHue::create(kRingPicture);
  ring->setPosition(design(223, 585 - I5_Height));
  ring->setScale(DesignScaleX(), DesignScaleY());
  ring->setVisible(false);
  addChild(ring);

  createSidePanel();
  sidePage = 1;
  category = 1;
  // Needs the panel created and both sidePage and category set. In the same way, the pulse started
  // below needs the bottom thumbnails.
  resetSidePanel();
  createBottomPanel();
  selectingEffectsBottomPanel();

  cameraButton = MenuItemImage::create(kCameraPicture, kCameraPicture,
                                       [this](Ref* sender) { Camera_Action(sender); });
  cameraButton->setScale(DesignScale());
  cameraButton->setTag(kCameraTag);
  cameraMenu = Menu::create(cameraButton);
  addChild(cameraMenu, kCameraMenuZ);
  // The camera menu, the previous button and the blank sprite wait at parked() instead of being
  // hidden. For the two sprites this matters because onTouchesBegan tests boxes and does not ask
  // about visibility.
  cameraMenu->setPosition(parked());
  cameraMenu->alignItemsVerticallyWithPadding(0);
  cameraMenu->setVisible(true);

  Create_CameraLayer();

  homeButton = createSprite(this, kHomePicture, Vec2(design(50, 940)) + Vec2(0, 2.0f * I5_Width),
                            kNavigationZ);
  homeButton->setTag(kHomeTag);
  previousButton = createSprite(this, kPreviousPicture, parked(),
                                kNavigationZ);
  previousButton->setTag(kPreviousTag);
  blankSprite = Sprite::create();
  blankSprite->setPosition(parked());
  blankSprite->setScale(DesignScaleX(), DesignScaleY());
  blankSprite->setTag(kPreviousTag);
  addChild(blankSprite, kNavigationZ);
  if (isIphone5) homeButton->setPosition(Vec2(design(70, 950)) + Vec2(0, 3.0f * I5_Width));

  GoogleAnalytics::sendScreen(kScreenName);
  demoClass::QebPromotion_ShowHomeScreenPopup(false);
  demoClass::QebPromotion_HideMoreButton();

  keyListener = EventListenerKeyboard::create();
  keyListener->onKeyReleased = [this](KeyCode key, Event* e) { onKeyReleased(key, e); };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyListener, this);
  keyListener->setEnabled(false);
  scheduleOnce([this](float) { EnableKeyBack(); }, 1.0f, kEnableKeyBackKey);

  // Delivers all the touches of an event together, which stickerGesture receives as a whole;
  // multi-touch is turned on below for the same reason.
  touchListener = EventListenerTouchAllAtOnce::create();
  touchListener->onTouchesBegan = [this](const std::vector<Touch*>& t, Event* e) { onTouchesBegan(t, e); };
  touchListener->onTouchesMoved = [this](const std::vector<Touch*>& t, Event* e) { onTouchesMoved(t, e); };
  touchListener->onTouchesEnded = [this](const std::vector<Touch*>& t, Event* e) { onTouchesEnded(t, e); };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener, this);

  demoClass::setMultiTouchOn(true);

  if (isIphone5) {
    // The background is a child of this layer, so its own vertical scale is applied on top of the
    // squeeze.
    setScaleY(kLayerSqueeze);
    background->setScaleY(kBackgroundStretch);
  }
  return true;
}

void HandOrnaments::createBottomPanel() {
  bottomPanel = createSprite(this, kBottomPanelPicture, design(387, 200 - I5_Height));
  bottomPanel->setScale(0.9f * DesignScaleX(), DesignScaleY());
  for (int k = 1; k <= 3; ++k) {
    bottomThumbs[k] = createSprite(this, numbered(kBottomThumbPicture, k),
                                   design(kBottomThumbX[k], 200 - I5_Height));
  }
}

// Only the first touch is used, in two spaces: touchPoint for children of the layer and sidePoint
// for children of the side panel. A hit on a navigation button does not end the method, so the
// later tests still run.
void HandOrnaments::onTouchesBegan(const std::vector<Touch*>& touches, Event*) {
  if (touches.empty()) return;
  touchPoint = toLayerSpace(touches[0], this);
  const Vec2 sidePoint = toLayerSpace(touches[0], sidePanel);

  if (homeButton->getBoundingBox().containsPoint(touchPoint)) {
    homePress();
  } else if (previousButton->getBoundingBox().containsPoint(touchPoint)) {
    previousPress();
  } else if (blankSprite->getBoundingBox().containsPoint(touchPoint) &&
             homeButton->getNumberOfRunningActions() == 0) {
    blankPress();
  }

  const bool arrowActed = sidePanelArrows(sidePoint);
  const bool onIdleNone = noneButton->getBoundingBox().containsPoint(sidePoint) &&
                          noneButton->getNumberOfRunningActions() == 0;
  if (onIdleNone) noneButtonPress();
  // A touch that worked an arrow or the none button does not also grab a sticker lying under it.
  if (!arrowActed && !onIdleNone && handSticker->getBoundingBox().containsPoint(touchPoint)) {
    stickerGrabbed = true;
  }

  for (int k = 1; k <= 3; ++k) {
    if (!bottomThumbs[k]->getBoundingBox().containsPoint(touchPoint)) continue;
    tapBottomThumbnail(k);
    // Thumbnail 3 closes the side panel, so its items must not be tested for this touch.
    if (k == 3) return;
  }
  sidePanelItems(sidePoint);
}

void HandOrnaments::onTouchesMoved(const std::vector<Touch*>& touches, Event*) {
  if (touches.empty()) return;
  touchPoint = toLayerSpace(touches[0], this);
  if (stickerGrabbed) stickerGesture(touches);
}

void HandOrnaments::onTouchesEnded(const std::vector<Touch*>& touches, Event*) {
  if (!touches.empty()) touchPoint = toLayerSpace(touches[0], this);
  // Any finger lifting ends the grab, even if another is still down.
  stickerGrabbed = false;
}

void HandOrnaments::onKeyReleased(KeyCode, Event*) {}

// Thumbnails 1 and 2 open the side panel on its first page for the anklet or the ring. Thumbnail 3
// puts the panel and the slider away and leads to the popup.
void HandOrnaments::tapBottomThumbnail(int k) {
  AudioEngine* audio = AudioEngine::getInstance();
  audio->playEffect(kButtonSound);
  // Cancels the anklet prompt from init if it is still waiting, so it cannot talk over the
  // player's choice.
  background->stopAllActions();
  if (k == 3) {
    handSticker->setVisible(false);
    hueSlider->setPosition(parked());
    sidePanel->setScale(0);
    bottomThumbs[3]->runAction(bounce());
    // Touches stay off until the popup is due; both timers use kPopupDelay.
    getEventDispatcher()->setEnabled(false);
    unschedule(kEnableTouchKey);
    scheduleOnce([this](float) { EnableTouch(); }, kPopupDelay, kEnableTouchKey);
    scheduleOnce([this](float) { popup(); }, kPopupDelay, kPopupKey);
    category = 3;
    selectingEffectsBottomPanel();
    return;
  }
  hueSlider->setPosition(sliderHome());
  sidePanel->setScale(1);
  sidePage = 1;
  // Changes before the setValue calls below, so a valueChanged they set off already sees the new
  // category.
  category = k;
  if (k == 1) {
    // Without a chosen anklet there is nothing to tint, so the slider shrinks to 0. With one, it
    // takes up the anklet's own hue again.
    hueSlider->setScale(ankletItem != 0 ? 1.0f : 0.0f);
    if (ankletItem != 0) hueSlider->setValue(ankletHue);
    audio->stopEffect(voiceId);
    voiceId = audio->playEffect(kAnkletVoice);
  } else if (var_dont_touch_me == 0) {
    hueSlider->setScale(ringItem != 0 ? 1.0f : 0.0f);
    if (ringItem != 0) hueSlider->setValue(ringHue);
    audio->stopEffect(voiceId);
    voiceId = audio->playEffect(kRingVoice);
  }
  resetSidePanel();
  selectingEffectsSidePanel();
  selectingEffectsBottomPanel();
}

// Stopping a pulse can leave a thumbnail at any scale between 0.8 and 1, so all three are set back
// to 1 before the current one starts. A category outside 1 to 3 leaves none pulsing.
void HandOrnaments::selectingEffectsBottomPanel() {
  for (int k = 1; k <= 3; ++k) {
    bottomThumbs[k]->stopAllActions();
    bottomThumbs[k]->setScale(1.0f);
  }
  if (category < 1 || category > 3) return;
  bottomThumbs[category]->runAction(RepeatForever::create(
      Sequence::create(ScaleTo::create(0.4f, 0.8f), ScaleTo::create(0.4f, 1.0f))));
}

void HandOrnaments::EnableTouch() { getEventDispatcher()->setEnabled(true); }

void HandOrnaments::DisableTouch() { getEventDispatcher()->setEnabled(false); }

// Removing the pending timer first lets the newest lock decide. If a 1 s lock is followed 0.5 s
// later by a 2 s one, touches return at 2.5 s and not at 1 s.
void HandOrnaments::Touch_Method(float seconds) {
  getEventDispatcher()->setEnabled(false);
  unschedule(kEnableTouchKey);
  scheduleOnce([this](float) { EnableTouch(); }, seconds, kEnableTouchKey);
}

void HandOrnaments::EnableKeyBack() { keyListener->setEnabled(true); }

void HandOrnaments::DisableKeyBack() { keyListener->setEnabled(false); }

// Keeps the id so that the anklet or ring prompt can stop this voice.
void HandOrnaments::startVocal() { voiceId = AudioEngine::getInstance()->playEffect(kOpeningVoice); }

void HandOrnaments::apperication() {
  playOrnamentsPraise();
}

void HandOrnaments::tapButton() { AudioEngine::getInstance()->playEffect(kButtonSound); }

