/*
 * Runs the hand spa scene: builds the view, routes touches to the tools and leaves for other
 * scenes. init sets up what is needed at once and schedules the rest, so the play area, opening
 * voice, panel and toggle arrive one after another. A touch picks a tool from the panel, moves
 * steer it and go on to that tool's handler, and the lift puts it away. touchLocked holds back all
 * three steps, while selectedTool decides which handler runs. Once the phases are done,
 * Phase_Complete starts the closing effects and voice.
 */
#include "scenes/spa/SpaView2.h"

#include "app/Globals.h"
#include "bridge/demoClass.h"
#include "engine/action_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/event_listener.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "engine/transition.h"
#include "scenes/design/PlayArea.h"
#include "scenes/manicure/ManiCure.h"
#include "scenes/spa/SpaDetail.h"
#include "toolkit/Builders.h"
#include "toolkit/CustomActions.h"
#include "toolkit/DesignSpace.h"
#include "toolkit/Effects.h"
#include "toolkit/GoogleAnalytics.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/SceneKit.h"

using namespace engine;
using namespace spa;

namespace {

constexpr const char* kScreenName = "Quenlobarth : SpaView2";
constexpr const char* kBackgroundPicture = "Spa_Bg.png";
constexpr const char* kNextPicture = "Setting_next.png";
constexpr const char* kMenuPicture = "Setting_menu.png";
constexpr const char* kPreviousPicture = "Setting_pev.png";
constexpr const char* kTogglePicture = "Setting_Panelhide.png";
constexpr const char* kTrayPicture = "Spa_tray.png";
constexpr const char* kTrayThornPicture = "Spa_THornWithoutShadow.png";
constexpr const char* kArmPicture = "Hand_extra_part_join.png";
constexpr const char* kWristPicture = "ph7_Hand_Nail_Bottom1.png";
constexpr const char* kHandPicture = "Spa_Hand.png";

constexpr const char* kOpeningVoice = "I need a spa,Can you help me.mp3";
constexpr const char* kClosingVoice = "Great mu hands look so perfect,Thank you for your help.mp3";
constexpr const char* kPraiseLines[7] = {"AWESOME.mp3",    "FANTASTIC .mp3", "LOVELY .mp3",
                                         "SUPER COOL.mp3", "WONDERFUL.mp3",  "Well Done.mp3",
                                         "PERFECT .mp3"};

constexpr float kPlayAreaDelay = 0.1f;
constexpr float kOpeningVoiceDelay = 1.0f;
constexpr float kOpeningVoiceBusy = 4.0f;
// Counted from the opening voice, which starts 1 s after init, so the panel rises at 4.38 s and
// its 0.3 s slide ends at about 4.68 s. The toggle's 5.1 s runs from init and must stay later than
// that, or a tap could raise the panel before this entry does.
constexpr float kPanelEntryAfterVoice = 3.38f;
constexpr float kKeyBackDelay = 2.0f;
constexpr float kToggleShowDelay = 5.1f;
constexpr float kPraiseGuard = 3.0f;
constexpr float kNavigationLock = 3.0f;
constexpr float kNavigationDelay = 0.5f;
constexpr float kSceneFade = 0.5f;
constexpr float kTallBackgroundScaleY = 1.3f;
constexpr float kTallLayerScaleY = 0.8f;

}  // namespace

Scene* SpaView2::createScene() {
  Scene* scene = Scene::create();
  if (SpaView2* layer = create()) scene->addChild(layer);
  return scene;
}

// autorelease leaves the layer to the engine, so a caller that wants to keep it must add it to a
// parent or retain it. A layer whose init fails is deleted here and the caller gets null.
SpaView2* SpaView2::create() {
  auto* layer = new SpaView2();
  if (layer->init()) {
    layer->autorelease();
    return layer;
  }
  delete layer;
  return nullptr;
}

SpaView2::~SpaView2() = default;

bool SpaView2::init() {
  if (!Layer::init()) return false;
  GoogleAnalytics::sendScreen(kScreenName);
  demoClass::QebPromotion_ShowHomeScreenPopup(false);
  demoClass::QebPromotion_HideMoreButton();

  soapLayerActive = false;
  // Counts as done from the start, so Phase_Complete does not wait for the thorns.
  phaseDone[kThornPhase] = true;
  panelPage = 1;
  holdingThorn = false;

  burstLayer = new ParticleSetup();
  if (burstLayer->init()) {
    burstLayer->autorelease();
    addChild(burstLayer, 100);
  } else {
    delete burstLayer;
    // Bursts are optional: the pointer is tested before each burst, and the scene goes on without
    // them.
    burstLayer = nullptr;
  }
  AudioEngine::getInstance()->stopAllEffects();

  const Vec2 parked = design(OffscreenPosition);
  background = createSprite(this, kBackgroundPicture, design(384, 512), 0);
  nextButton = createSprite(this, kNextPicture, parked, 50);
  menuButton = createSprite(this, kMenuPicture, Vec2(50 * fx(), 970 * fy() - 30 + 3 * I5_Width), 50);
  previousButton = createSprite(this, kPreviousPicture, parked, 50);
  panelToggle = createSprite(this, kTogglePicture, Vec2(50 * fx(), 370 * fy() - 3 * I5_Width), 5);
  panelToggle->setVisible(false);
  panelToggle->runAction(Sequence::create(DelayTime::create(kToggleShowDelay), Show::create()));
  tray = createSprite(this, kTrayPicture, Vec2(677 * fx() + 300, 301 * fy()), 49);
  trayThorn = Sprite::create(kTrayThornPicture);
  trayThorn->setPosition(100, 70);
  trayThorn->setScale(0.5f);
  trayThorn->setRotation(120);
  trayThorn->setVisible(false);
  tray->addChild(trayThorn, 49);

  scheduleOnce([this](float) { Start_Vocal(); }, kOpeningVoiceDelay, "Start_Vocal");
  // Panel_Entery, due at about 4.38 s, moves sprites that Create_PlayArea makes, so this delay
  // must stay well below that.
  scheduleOnce([this](float) { Create_PlayArea(); }, kPlayAreaDelay, "Create_PlayArea");

  if (isIphone5) {
    background->setScaleY(kTallBackgroundScaleY);
    // The whole layer shrinks to 0.8 in height, so the background's 1.3 comes out as 1.3 × 0.8 =
    // 1.04. A change to one factor needs a matching change to the other.
    setScaleY(kTallLayerScaleY);
  }
  scheduleOnce([this](float) { EnabledKeyBack(); }, kKeyBackDelay, "EnabledKeyBack");

  touchListener_ = EventListenerTouchOneByOne::create();
  touchListener_->setSwallowTouches(false);
  touchListener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchesBegan(t, e); };
  touchListener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchesMoved(t, e); };
  touchListener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchesEnded(t, e); };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, this);
  return true;
}

void SpaView2::Create_PlayArea() {
  buildPanel();
  sprayParticle = addParticle(this, "spray1.plist", 50, true);
  buildWashParticles();

  armJoin = Sprite::create(kArmPicture);
  armJoin->setPosition(design(370, 1006));
  armJoin->setScale(fx(), 2 * fy());
  addChild(armJoin, 1);
  handBottom = createSprite(this, kWristPicture, design(OffscreenPosition), 2);
  if (isIphone5) {
    handBottom->setScaleY(2);
    handBottom->setScaleX(1.25f);
    handBottom->setPosition(394, -71);
  }
  handSprite = createSprite(this, kHandPicture, design(371, 648), 1);

  buildDirtPictures();
  // Nails and thorns share z-order 5, where a later sprite is drawn over an earlier one, so the
  // order of these calls shows on screen.
  buildNails();
  buildThorns();
  buildDirtLayers();
  buildBubbles();
  tipMarker = createSprite(this, "fire.png", design(OffscreenPosition), -100);
  toolHint = Sprite::create("Spa_Tool1_Hint.png");
  toolHint->setPosition(design(620, 735));
  // Scale 0 is the hint's hidden state; pickTool grows it and restorePanel shrinks it back.
  toolHint->setScale(0, 0);
  addChild(toolHint, 55);
  buildBrushes();
  buildNailMarkers();
  buildDrops();
}

void SpaView2::Start_Vocal() {
  AudioEngine::getInstance()->playEffect(kOpeningVoice);
  // Holds back the tools' own lines for 4 s, until about 5 s after init. A tool picked in that
  // time stays silent but keeps its first line for a later pick.
  toolVoiceBusy = true;
  scheduleOnce([this](float) { Reset_ToolVocal(); }, kOpeningVoiceBusy, "Reset_ToolVocal");
  scheduleOnce([this](float) { Panel_Entery(); }, kPanelEntryAfterVoice, "Panel_Entery");
}

void SpaView2::EnabledKeyBack() {
  keyListener_ = EventListenerKeyboard::create();
  keyListener_->onKeyReleased = [this](KeyCode key, Event* event) { onKeyReleased(key, event); };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyListener_, this);
}

// The back key has no effect in the hand spa.
void SpaView2::onKeyReleased(KeyCode, Event*) {}

// Both points are noted even while touches are locked. Each path returns true, since a touch has
// to be claimed here for its moves and its lift to arrive.
bool SpaView2::onTouchesBegan(Touch* touch, Event*) {
  touchPoint = toLayerSpace(touch, this);
  lastStrokePoint = touchPoint;
  if (touchLocked) return true;
  for (Sprite* button : {nextButton, previousButton, menuButton}) {
    if (hitAtOpacity(button, touchPoint, 255)) {
      pressButton(button);
      return true;
    }
  }
  // One tool at a time: the panel is out of reach while one is held, also for a second finger
  // (with multi-touch on), whose pick would orphan the first tool and its loop.
  if (selectedTool == kNoTool) touchPanel(touch);
  return true;
}

void SpaView2::onTouchesMoved(Touch* touch, Event*) {
  touchPoint = toLayerSpace(touch, this);
  if (touchLocked) return;
  // The tool and its tip marker must move before the handlers run: tweezersMove, for one, tests
  // where the marker stands now.
  followFinger();
  strokePoint = touchPoint;
  switch (selectedTool) {
    case kTweezers: tweezersMove(); break;
    case kSoap: soapMove(); break;
    case kTowel: towelMove(); break;
    case kShower: showerMove(); break;
    case kCotton: nailMove(kCottonSet); break;
    case kSpray: nailMove(kSpraySet); break;
    default: break;
  }
}

void SpaView2::onTouchesEnded(Touch* touch, Event*) {
  touchPoint = toLayerSpace(touch, this);
  if (touchLocked) return;
  putAwayTool();
}

void SpaView2::pressButton(Sprite* button) {
  touchLocked = true;
  unschedule("Touch_Enable");
  scheduleOnce([this](float) { Touch_Enable(); }, kNavigationLock, "Touch_Enable");
  Director::getInstance()->getEventDispatcher()->setEnabled(false);
  AudioEngine::getInstance()->stopAllEffects();
  // At 254 the button no longer has the opacity 255 that onTouchesBegan asks for, so it does not
  // take a second press.
  button->setOpacity(254);
  // Played after stopAllEffects, which would otherwise cut the click off too.
  AudioEngine::getInstance()->playEffect(kOtherButtonSound);
  if (button == menuButton) {
    leaveToSelection(this, kNavigationDelay);
    return;
  }
  if (button == previousButton) {
    button->runAction(Sequence::create(EaseBackIn::create(ScaleTo::create(0.2f, 0)),
                                       EaseBackOut::create(ScaleTo::create(0.2f, fx(), fy()))));
    runAction(Sequence::create(DelayTime::create(kNavigationDelay),
                               CallFunc::create([this] { Replace_Previous(); })));
    return;
  }
  stopAllActions();
  // Drops the layer's pending voices and timers, including the Touch_Enable scheduled above, so
  // touches stay locked until the scene changes. The departure has to be queued after this, or
  // stopAllActions would cancel it as well.
  unscheduleAllCallbacks();
  button->runAction(Sequence::create(EaseBackIn::create(ScaleTo::create(0.2f, 1.1f * ds())),
                                     EaseBackOut::create(ScaleTo::create(0.2f, 1.0f))));
  runAction(Sequence::create(DelayTime::create(kNavigationDelay),
                             CallFunc::create([this] { Replace_Next(); })));
}

void SpaView2::Replace_Next() {
  Director::getInstance()->replaceScene(TransitionRoundFade::create(kSceneFade, PlayArea::scene()));
}

void SpaView2::Replace_Previous() {
  Director::getInstance()->replaceScene(
      TransitionRoundFade::create(kSceneFade, ManiCure::createScene()));
}

// Praise asked for within 3 s of the last is dropped, not queued: two nails cleaned a second apart
// give one line. The 7 below is the length of kPraiseLines and must change with it.
void SpaView2::Appricaition() {
  if (praiseBusy) return;
  praiseBusy = true;
  scheduleOnce([this](float) { Vocal_Reset(); }, kPraiseGuard, "Vocal_Reset");
  AudioEngine::getInstance()->playEffect(kPraiseLines[random::next32() % 7]);
}

void SpaView2::Vocal_Reset() { praiseBusy = false; }
void SpaView2::Reset_ToolVocal() { toolVoiceBusy = false; }
void SpaView2::reset_sfx() { rubSfxBusy = false; }
void SpaView2::reset_Tap() { touchLocked = false; }
void SpaView2::Touch_Enable() { touchLocked = false; }
void SpaView2::Touch_Disable() { touchLocked = true; }

void SpaView2::lockTouches(float seconds) {
  touchLocked = true;
  scheduleOnce([this](float) { reset_Tap(); }, seconds, "reset_Tap");
}

void SpaView2::Touch_Method(float seconds) { lockTouches(seconds); }

void SpaView2::Touch_End_MovingSprite(Sprite* sprite, Vec2 point) {
  touchLocked = true;
  // The 0.5 s lock outlasts the 0.45 s move below.
  scheduleOnce([this](float) { reset_Tap(); }, 0.5f, "reset_Tap");
  sprite->runAction(Sequence::create(EaseBackOut::create(MoveTo::create(0.45f, point)),
                                     TlkZorderLocal::create(1u)));
}

void SpaView2::Phase_Complete() {
  // One open phase ends the call, so callers must raise their own flag first; the phases may
  // finish in any order.
  for (bool done : phaseDone)
    if (!done) return;
  // The background's opacity is the once-only mark: 255 until the finish has been shown and 254
  // afterwards, a difference too small to notice.
  if (background->getOpacity() != 255) return;
  menuButton->runAction(RepeatForever::create(
      Sequence::create(ScaleTo::create(0.4f, ds()), ScaleTo::create(0.4f, 0.9f * ds()))));
  background->setOpacity(254);
  if (burstLayer) burstLayer->ResetParticle(true, background->getPosition(), 1.0f);
  ScaleInOutEffect(nextButton);
  scheduleOnce([this](float) { End_Vocal(); }, 1.0f, "End_Vocal");
}

void SpaView2::End_Vocal() { AudioEngine::getInstance()->playEffect(kClosingVoice); }
void SpaView2::Tap_Sound() { AudioEngine::getInstance()->playEffect(kTapButtonSound); }
void SpaView2::Entry_Sound() { AudioEngine::getInstance()->playEffect(kOtherButtonSound); }
