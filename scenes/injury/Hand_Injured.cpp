/*
 * Brings the injured-hand scene to its starting state and holds the small helpers its treatments
 * share. init clears the progress values, creates the layers, lets each treatment build its nodes,
 * and only then connects the back key and the touch listener. From there the touch handlers drive
 * everything, reading the two popup flags defined here to decide who gets a touch. The helpers
 * show or hide the navigation buttons and run the particle bursts; they use nodes made during
 * init, so it must have succeeded first.
 */
#include "scenes/injury/Hand_Injured.h"

#include "app/Globals.h"
#include "bridge/demoClass.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/event_listener.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "scenes/injury/InjuryShared.h"
#include "toolkit/DesignSpace.h"
#include "toolkit/GoogleAnalytics.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/SceneKit.h"
#include "toolkit/SceneLayer.h"

using namespace engine;
using namespace injury;

// Both flags are globals and outlive a layer, so init resets them; a value left from an earlier
// visit would block the tool pad.
int isPopupOpen = 0;
bool ISPopupOpen = false;

namespace {

constexpr const char* kScreenName = "Quenlobarth : Hand_Injured";
constexpr const char* kOpeningVoiceA = "AW I HAVE INJURED MY HAND.mp3";
constexpr const char* kOpeningVoiceB = "I NEED SOME TREAT MENT AND HELP .mp3";
constexpr const char* kThankVoice = "THANK YOU SO MUCH FOR YOUR HELP .mp3";
constexpr float kKeyBackDelay = 1.0f;
constexpr float kTallSqueeze = 0.8f;
constexpr int kTallHeight = 132;
constexpr int kGameLayerZ = 1;
constexpr int kChecklistBurstZ = 50;
constexpr int kBurstZ = 500;
constexpr const char* kResetParticleKey = "resetParticle";
constexpr const char* kHideParticleKey = "HideParticle";

// The parent layer holds the new node; the returned pointer is only for later use.
ParticleSetup* addBurstLayer(Node* parent, int z) {
  ParticleSetup* layer = ParticleSetup::create();
  parent->addChild(layer, z);
  return layer;
}

}  // namespace

Scene* Hand_Injured::scene() {
  // The constructor is protected, so the layer is created inside this member function, where the
  // lambda has access.
  return sceneWithNewLayer([] { return new Hand_Injured(); });
}

bool Hand_Injured::init() {
  if (!Layer::init()) return false;
  GoogleAnalytics::sendScreen(kScreenName);
  demoClass::QebPromotion_ShowHomeScreenPopup(false);
  demoClass::QebPromotion_HideMoreButton();

  for (int& played : toolVoicePlayed) played = 0;
  if (isIphone5) I5_Height = kTallHeight;
  ISPopupOpen = false;
  xrayDone = false;
  arrowsRemoved = 0;
  for (int& placed : bandsPlaced) placed = 0;
  activeTool = 0;
  isPopupOpen = 0;
  // 70 design units in screen scale: at a vertical scale of 2 a held bone part rides 140 above the
  // finger.
  partLift = 70 * DesignScaleY();
  germsKilled = 0;
  demoClass::QebPromotion_HideMoreButton();

  // Created before the build steps, because they add their nodes to it.
  gameLayer = Layer::create();
  addChild(gameLayer, kGameLayerZ);
  checklistBurstLayer = addBurstLayer(gameLayer, kChecklistBurstZ);
  burstLayer = addBurstLayer(gameLayer, kBurstZ);

  buildFrame();
  buildXray();
  buildHintCircles();
  buildXrayPopup();
  buildArrows();
  buildBandage();
  buildBoils();
  buildGerms();
  buildChecklist();

  stopAllSounds();
  play(randomBit() ? kOpeningVoiceB : kOpeningVoiceA);

  keyListener = addBackKeyListener(this, [this] { onKeyReleased(KeyCode::kBack, nullptr); },
                                   kKeyBackDelay);

  // This listener follows each finger separately. When onTouchesBegan returns false, as after
  // opening the checklist, that finger sends no move or end calls.
  touchListener = EventListenerTouchOneByOne::create();
  touchListener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchesBegan(t, e); };
  touchListener->onTouchMoved = [this](Touch* t, Event* e) { onTouchesMoved(t, e); };
  touchListener->onTouchEnded = [this](Touch* t, Event* e) { onTouchesEnded(t, e); };
  // Scene-graph priority ties the listener to this layer, so it goes away with it.
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener, this);
  // The dispatcher is shared by all scenes, and stopForNavigation switches it off on leaving.
  // Without this line a scene entered that way would get no touches.
  getEventDispatcher()->setEnabled(true);

  if (isIphone5) {
    // Squeezes the whole layer; captureSnapshot lifts this scale for the time of its drawing.
    setScaleY(kTallSqueeze);
    nailBottom->setScaleX(1.05f);
    nailBottom->setPosition(design(403, -113));
  }
  return true;
}

void Hand_Injured::onKeyReleased(KeyCode, Event*) {}

void Hand_Injured::EnableKeyBack() { keyListener->setEnabled(true); }
void Hand_Injured::DisableKeyBack() { keyListener->setEnabled(false); }
void Hand_Injured::EnableTouch() { getEventDispatcher()->setEnabled(true); }
void Hand_Injured::DisableTouch() { getEventDispatcher()->setEnabled(false); }

// Only visibility changes. The opacity of burstLayer stays at 254 after the celebration, which
// keeps checkAllDone from starting it again.
void Hand_Injured::HideParticle() {
  burstLayer->setVisible(false);
  xrayBurstLayer->setVisible(false);
  checklistBurstLayer->setVisible(false);
}

// This also switches the presses: onTouchesBegan ignores the menu and next buttons while they are
// hidden.
void Hand_Injured::setNavigationVisible(bool visible) {
  menuButton->setVisible(visible);
  previousButton->setVisible(visible);
  nextButton->setVisible(visible);
}

void Hand_Injured::ShowSettingPanel() {
  // pickTool refuses every tool while the flag is not 0, so this reopens the pad after the bone
  // puzzle.
  if (isPopupOpen == 10) isPopupOpen = 0;
  setNavigationVisible(true);
}

void Hand_Injured::HideSettingPanel() { setNavigationVisible(false); }
void Hand_Injured::showUI() { setNavigationVisible(true); }
void Hand_Injured::hideUI() { setNavigationVisible(false); }

void Hand_Injured::thank() {
  stopAllSounds();
  play(kThankVoice);
}

void Hand_Injured::showToolParticle(bool flag, Vec2, float) {
  // Only a false flag does anything, and the burst is scheduled with delay 0 instead of running
  // inside the call. Position and delay are not used.
  if (!flag) scheduleOnce([this](float) { resetParticle(); }, 0, kResetParticleKey);
}

void Hand_Injured::resetParticle() {
  xrayBurstLayer->setVisible(true);
  xrayBurstLayer->ResetParticle(false, Vec2(512, 384), 0.5f);
  play(kBurstSound);
}

void injury::scheduleHideParticle(Hand_Injured* scene, float delay) {
  // Dropping the pending call makes the latest request win: with a delay of 2 s asked at 0 s and
  // again at 1 s, the particles hide at 3 s, not at 2 s. The callback is scheduled on the scene
  // itself, so unscheduleAllCallbacks cancels it on a navigation press.
  scene->unschedule(kHideParticleKey);
  scene->scheduleOnce([scene](float) { scene->HideParticle(); }, delay, kHideParticleKey);
}
