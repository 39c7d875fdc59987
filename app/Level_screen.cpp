/*
 * Builds the activity selection and turns a tap into a scene change. A home or thumbnail tap stops
 * the layer's timers and actions, switches the event dispatcher off and starts a half-second
 * delay, after which a callback replaces the scene. The chosen number waits in selectedActivity
 * between the tap and that callback. The background sprite doubles as state: its opacity opens the
 * screen to touches, and its running actions mark the hand as busy.
 */
#include "app/Level_screen.h"

#include "toolkit/SceneLayer.h"

#include <cstdio>
#include <string>

#include "app/Globals.h"
#include "app/Main_Screen.h"
#include "app/ShellLayout.h"
#include "app/SkeletonCache.h"
#include "bridge/MoreAppBTNCommon.h"
#include "bridge/demoClass.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/event_listener.h"
#include "engine/file_utils.h"
#include "engine/particle_system.h"
#include "engine/skeleton_animation.h"
#include "engine/sprite.h"
#include "engine/touch.h"
#include "engine/transition.h"
#include "scenes/design/HandOver.h"
#include "scenes/design/PlayArea.h"
#include "scenes/fishspa/hand_fish.h"
#include "scenes/injury/Hand_Injured.h"
#include "scenes/manicure/ManiCure.h"
#include "scenes/ornaments/HandOrnaments.h"
#include "scenes/spa/SpaView2.h"
#include "toolkit/Builders.h"
#include "toolkit/DesignSpace.h"
#include "toolkit/Effects.h"
#include "toolkit/GoogleAnalytics.h"
#include "toolkit/Sounds.h"

using namespace engine;

namespace {

constexpr const char* kScreenName = "Dravelinth : Level_screen";
constexpr const char* kStickerRender = "photocandy.png";
constexpr const char* kBackgroundPicture = "Level_screen_Background.png";
constexpr const char* kThumbnailPicture = "Level_screen_thumb_%d.png";
constexpr const char* kHomePicture = "Setting_home.png";
constexpr const char* kHandJson = "Hand_L.json";
constexpr const char* kHandAtlas = "Hand_L.atlas";
constexpr const char* kBurstParticles = "ToolCompleteParticle.plist";
constexpr const char* kBurstSound = "particle 1.mp3";
constexpr const char* kLaughSound = "UI_Laugh.mp3";
constexpr const char* kTapSound = "otherbutton.mp3";

constexpr const char* kIdleEntry = "Idle_Eb";
constexpr const char* kIdle = "Idle";
constexpr const char* kTap = "Tap";
constexpr int kHandTrack = 1;

// Design positions; thumbnail 1 stays parked, so the injured-hand care cannot be opened.
struct ThumbnailSlot {
  // A parked slot's position is ignored; its sprite stays where it was created, off the screen.
  bool parked;
  Vec2 position;
};
constexpr ThumbnailSlot kThumbnailSlots[Level_screen::kThumbnails] = {
    {true, {}},           {false, {122, 700}}, {false, {270, 896}},
    {false, {500, 896}}, {false, {646, 700}}, {false, {652, 446}},
};

constexpr float kThumbnailScale = 0.7f;
constexpr int kThumbnailZ = 1;
constexpr int kHandZ = 0;
constexpr int kHomeZ = 1;
constexpr int kBurstZ = 10000;
constexpr int kMoreAppsZ = 100;
constexpr float kHandScale = 0.75f;
// One step below opaque: the eye hardly sees it, but the equality test in onTouchesBegan fails
// until the value becomes 255.
constexpr uint8_t kGateOpacity = 254;
constexpr uint8_t kOpaque = 255;

constexpr float kGateTime = 2.0f;
constexpr float kIdleInterval = 4.0f;
constexpr float kVocalDelay = 3.0f;
constexpr float kKeyBackDelay = 1.0f;
constexpr float kMoreAppsPause = 2.0f;
constexpr float kLeaveDelay = 0.5f;
constexpr float kHandBusy = 3.0f;
constexpr float kTapFade = 0.1f;
constexpr float kBackFade = 1.0f;

constexpr const char* kIdleKey = "othercharacterAnimation";
constexpr const char* kVocalKey = "Start_Vocal";
constexpr const char* kKeyBackKey = "EnableKeyBack";

// Number 3 gives Level_screen_thumb_3.png. The size passed to snprintf keeps the name inside the
// buffer and terminated.
std::string thumbnailPicture(int number) {
  char name[64];
  std::snprintf(name, sizeof name, kThumbnailPicture, number);
  return name;
}

}  // namespace

Scene* Level_screen::createScene() {
  return sceneWithNewLayer([] { return new Level_screen(); });
}

bool Level_screen::init() {
  if (!Layer::init()) return false;
  GoogleAnalytics::sendScreen(kScreenName);
  demoClass::QebPromotion_ShowHomeScreenPopup(false);
  demoClass::QebPromotion_HideMoreButton();

  // A sticker picture left in the writable folder is deleted on each entry, so it does not carry
  // over into the next activity.
  FileUtils* files = FileUtils::getInstance();
  std::string sticker = files->getWritablePath() + kStickerRender;
  if (files->isFileExist(sticker)) files->removeFile(sticker);

  reset_view = false;
  const float fx = DesignScaleX();
  const float fy = DesignScaleY();

  background_ = createBackground(this, kBackgroundPicture);
  background_->setOpacity(kGateOpacity);
  // The fade has zero length, so after the 2 s wait the opacity jumps from 254 to 255 in one step
  // and touches are accepted.
  background_->runAction(
      Sequence::create(DelayTime::create(kGateTime), FadeTo::create(0, kOpaque)));

  for (int i = 1; i <= kThumbnails; ++i) {
    // Each thumbnail starts off the screen and is moved in if its slot is not parked. A parked one
    // still gets a sprite, so thumbnails_[1] to thumbnails_[6] are all set for the touch loop.
    Vec2 parked(OffscreenPosition.x * fx, OffscreenPosition.y * fy);
    Sprite* thumbnail = createSprite(this, thumbnailPicture(i), parked, kThumbnailZ);
    // Thumbnails count from 1 and the table from 0: thumbnail 2 reads entry 1 and lands at (122,
    // 700) times the scales.
    const ThumbnailSlot& slot = kThumbnailSlots[i - 1];
    if (!slot.parked) thumbnail->setPosition(slot.position.x * fx, slot.position.y * fy);
    thumbnail->setScale(kThumbnailScale);
    thumbnail->setOpacity(kOpaque);
    thumbnail->setColor(Color3B::WHITE);
    // Read after setScale, so the pulse returns to the real size: 0.7 down to 0.6 and back. The
    // targets are absolute, so repeats do not drift; one round takes 1.2 + 1.5 + 1.5 = 4.2 s.
    float sx = thumbnail->getScaleX();
    float sy = thumbnail->getScaleY();
    thumbnail->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(1.2f), ScaleTo::create(1.5f, sx - 0.1f, sy - 0.1f),
        ScaleTo::create(1.5f, sx, sy))));
    thumbnails_[i] = thumbnail;
  }

  hand_ = createSkeletonWithCache(kHandJson, kHandAtlas, 1.0f);
  // With the launch offset of 44, y is -2 * 44 - 50 = -138.
  hand_->setPosition(400, -2.0f * I5_Width - 50);
  hand_->setScale(kHandScale);
  addChild(hand_, kHandZ);
  hand_->addAnimation(kHandTrack, kIdleEntry, false, 0);
  schedule([this](float) { othercharacterAnimation(); }, kIdleInterval, kIdleKey);

  homeButton_ = createSprite(this, kHomePicture, Vec2(70 * fx, 3.0f * I5_Width + 950 * fy), kHomeZ);
  scheduleOnce([this](float) { Start_Vocal(); }, kVocalDelay, kVocalKey);

  keyListener_ = EventListenerKeyboard::create();
  keyListener_->onKeyReleased = [this](KeyCode key, Event* event) { onKeyReleased(key, event); };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyListener_, this);
  // The listener is registered but deaf for the first second, so a back key released just after
  // entry does not leave the screen.
  keyListener_->setEnabled(false);
  scheduleOnce([this](float) { EnableKeyBack(); }, kKeyBackDelay, kKeyBackKey);

  squeezeForTallScreen(this, background_);

  touchListener_ = EventListenerTouchOneByOne::create();
  // Touches are not swallowed, so one accepted here can still reach other listeners.
  touchListener_->setSwallowTouches(false);
  touchListener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchesBegan(t, e); };
  touchListener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchesMoved(t, e); };
  touchListener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchesEnded(t, e); };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, this);
  // The play tap in Main_Screen switches the dispatcher off before this scene is created. Without
  // this call no touch or key would arrive here.
  getEventDispatcher()->setEnabled(true);

  moreApps_ = addMoreAppsButton(this, kMoreAppsZ);
  moreApps_->Touch_Method(kMoreAppsPause);
  return true;
}

Sprite* Level_screen::getThumbnail(int number) const {
  return number >= 1 && number <= kThumbnails ? thumbnails_[number] : nullptr;
}

void Level_screen::storeTouch(Touch* touch) {
  // The touch goes from view to GL to layer coordinates. The children's bounding boxes are in
  // layer coordinates too, so the hit tests still hold when the layer is scaled or moved.
  Vec2 p = convertToNodeSpace(Director::getInstance()->convertToGL(touch->getLocationInView()));
  touchX_ = p.x;
  touchY_ = p.y;
}

bool Level_screen::onTouchesBegan(Touch* touch, Event*) {
  storeTouch(touch);
  // Refusing the touch here also means its moves and its end are not delivered. The touch point
  // has already been stored by then.
  if (background_->getOpacity() != kOpaque) return false;
  Vec2 p(touchX_, touchY_);
  if (homeButton_->getBoundingBox().containsPoint(p) &&
      homeButton_->getNumberOfRunningActions() == 0) {
    tapHome();
  }
  // Thumbnails pulse without end, so their running actions cannot serve as a busy check as they do
  // for the home button. A later tap is blocked by the dispatcher that tapThumbnail switches off.
  for (int i = 1; i <= kThumbnails; ++i) {
    if (thumbnails_[i]->getBoundingBox().containsPoint(p)) tapThumbnail(i);
  }
  // The hand is refused while the delay from its last tap still runs on the background.
  if (hand_->getBoundingBox().containsPoint(p) && background_->getNumberOfRunningActions() == 0) {
    tapHand();
  }
  return true;
}

void Level_screen::onTouchesMoved(Touch* touch, Event*) { storeTouch(touch); }

void Level_screen::onTouchesEnded(Touch* touch, Event*) { storeTouch(touch); }

// Call this before starting the delayed scene change: stopAllActions would cancel a callback
// already running on this layer. The tap sound comes last because stopAllEffects would cut it off.
// The idle, back-key and more-button timers end here too, while actions on child sprites go on.
void Level_screen::stopEverything() {
  demoClass::QebPromotion_HideMoreButton();
  unscheduleUpdate();
  unscheduleAllCallbacks();
  stopAllActions();
  AudioEngine::getInstance()->stopAllEffects();
  TapSound();
}

void Level_screen::tapHome() {
  stopEverything();
  getEventDispatcher()->setEnabled(false);
  ScaleInOutEffectOnce(homeButton_);
  // The half second leaves time to see the button's effect; input is already off, so no second tap
  // can start another change.
  runAction(Sequence::create(DelayTime::create(kLeaveDelay),
                             CallFunc::create([this] { homeCallback(); })));
}

void Level_screen::tapThumbnail(int number) {
  // Stored first, because navigationCallback takes no argument and reads the choice 0.5 s later.
  selectedActivity = number;
  stopEverything();
  Sprite* thumbnail = thumbnails_[number];
  // The tint takes 1 s in all but the scene change starts after 0.5 s, when the thumbnail is at
  // its darkest.
  thumbnail->runAction(
      Sequence::create(TintTo::create(0.5f, 150, 150, 150), TintTo::create(0.5f, 255, 255, 255)));
  ParticleSystem* burst = ParticleSystem::create(kBurstParticles);
  burst->setScale(DesignScaleX(), DesignScaleY());
  burst->setPosition(thumbnail->getPosition());
  addChild(burst, kBurstZ);
  burst->resetSystem();
  AudioEngine::getInstance()->playEffect(kBurstSound);
  getEventDispatcher()->setEnabled(false);
  runAction(Sequence::create(DelayTime::create(kLeaveDelay),
                             CallFunc::create([this] { navigationCallback(); })));
}

void Level_screen::tapHand() {
  // An empty delay used as a timer: for 3 s onTouchesBegan finds an action on the background and
  // ignores the hand. The 4 s idle timer keeps running and takes over from the tap animation at
  // its next tick.
  background_->runAction(DelayTime::create(kHandBusy));
  hand_->clearTracks();
  hand_->setAnimation(kHandTrack, kTap, false);
  hand_->addAnimation(kHandTrack, kIdleEntry, true, 0);
  AudioEngine::getInstance()->playEffect(kLaughSound);
}

void Level_screen::homeCallback() {
  Director::getInstance()->replaceScene(TransitionRoundFade::create(kTapFade, Main_Screen::scene()));
}

// The activity's scene is created here, after the delay, not at the tap. A number outside 1 to 6,
// such as the initial 0, leaves the current scene in place.
void Level_screen::navigationCallback() {
  Scene* activity = nullptr;
  switch (selectedActivity) {
    case 1: activity = Hand_Injured::scene(); break;
    case 2: activity = hand_fish::scene(); break;
    case 3: activity = ManiCure::createScene(); break;
    case 4: activity = SpaView2::createScene(); break;
    case 5: activity = PlayArea::scene(); break;
    case 6: activity = HandOrnaments::createScene(); break;
    default: return;
  }
  Director::getInstance()->replaceScene(TransitionRoundFade::create(kTapFade, activity));
}

void Level_screen::onKeyReleased(KeyCode key, Event*) {
  if (key != KeyCode::kBack) return;
  // Both listeners go off so that a second key release or a tap during the 1 s fade cannot start
  // another scene change. Unlike the taps, this path leaves the dispatcher on.
  touchListener_->setEnabled(false);
  keyListener_->setEnabled(false);
  AudioEngine::getInstance()->stopAllEffects();
  Director::getInstance()->replaceScene(TransitionRoundFade::create(kBackFade, Main_Screen::scene()));
}

void Level_screen::othercharacterAnimation() {
  // Clearing the track lets the entry animation start at once instead of queueing behind the idle
  // loop from the previous tick. The entry plays once, then idle loops until the next tick.
  hand_->clearTracks();
  hand_->addAnimation(kHandTrack, kIdleEntry, false, 0);
  hand_->addAnimation(kHandTrack, kIdle, true, 0);
}

// Shows the button that init hid, and plays no sound. A home or thumbnail tap before the 3 s are
// over cancels it.
void Level_screen::Start_Vocal() { demoClass::QebPromotion_ShowMoreButton(); }

void Level_screen::EnableKeyBack() { keyListener_->setEnabled(true); }

void Level_screen::EnableTouch() { touchListener_->setEnabled(true); }

void Level_screen::DisableTouch() { touchListener_->setEnabled(false); }

void Level_screen::DisableKeyBack() { keyListener_->setEnabled(false); }

void Level_screen::Tap_Sound() { AudioEngine::getInstance()->playEffect(kTapSound); }

void Level_screen::Entry_Sound() { AudioEngine::getInstance()->playEffect(""); }
