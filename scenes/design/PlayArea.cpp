/*
 * Sets up the nail studio and offers the small queries that find the nodes of a given or shown
 * hand. scene() creates the layer, and init() resets the shared globals and saved designs, builds
 * the nodes, then starts the timers and registers the listeners. After that, control arrives
 * through those callbacks. The globals outlive the layer, so a new PlayArea object does not reset
 * them by itself; init() has to.
 */
#include "scenes/design/PlayArea.h"

#include "app/Globals.h"
#include "bridge/demoClass.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/event_listener.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "engine/particle_system.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "scenes/design/HandOver.h"
#include "scenes/design/StudioNames.h"
#include "toolkit/Builders.h"
#include "toolkit/DesignSpace.h"
#include "toolkit/GoogleAnalytics.h"
#include "toolkit/MenuTouchDown.h"
#include "toolkit/SceneLayer.h"

using namespace engine;

namespace {

constexpr const char* kInitLog = "playrea :: 10";
constexpr const char* kScreenName = "Quenlobarth : playarea";
constexpr const char* kNoTattooKey = "NoTattoUse";
constexpr const char* kBodyKey = "Body_No";
constexpr const char* kHandFormat = "Hand_nail_%d.png";
constexpr const char* kSnowParticles = "New_Snow_Falling.plist";
constexpr const char* kOpeningVoice = "TIME TO VISIT THE NAIL SPA BEFORE THE HALLOWEEN PARTY.mp3";

constexpr int kInitHeight = 132;
constexpr int kTallHeight = 44;
constexpr float kLayerSqueeze = 0.8f;
constexpr float kBackgroundStretch = 1.3f;
constexpr float kDownPanelStretch = 1.46f;
constexpr int kSnowZ = 10;
constexpr float kKeyOnDelay = 2.0f;
constexpr const char* kTochOnKey = "setTochOn";
constexpr const char* kImportKey = "left_finger_1_schedule";

}  // namespace

unsigned studio::playOnce(const char* file) {
  return AudioEngine::getInstance()->playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

// The constructor is protected, so the `new` has to stand inside a member; the lambda shares that
// access.
Scene* PlayArea::scene() {
  return sceneWithNewLayer([] { return new PlayArea(); });
}

bool PlayArea::init() {
  if (!Layer::init()) return false;
  engine::log("%s", kInitLog);

  SettingsStore* settings = SettingsStore::getInstance();
  settings->setFloatForKey(kNoTattooKey, 0.0f);
  settings->flush();
  // I5_Height holds two values during init on this screen: 132 here, which puts the snow at y =
  // 1024 + 264 = 1288, and 44 near the end for the bottom panel.
  if (isIphone5) I5_Height = kInitHeight;
  AudioEngine::getInstance()->stopAllEffects();

  IsPlayArea1 = 0;
  reset_view = false;
  // Every design is wiped below, so nothing is left that a new nail shape could lose.
  isApplyRenderTexture = false;
  demoClass::resetalldata();
  demoClass::QebPromotion_HideMoreButton();
  demoClass::QebPromotion_ShowHomeScreenPopup(false);

  // int() cuts toward zero: at a scale of 0.55 the -10 becomes -5, not -6.
  leftHandOffset = {int(30 * DesignScaleX()), int(100 * DesignScaleY())};
  rightHandOffset = {int(-10 * DesignScaleX()), int(100 * DesignScaleY())};

  GoogleAnalytics::sendScreen(kScreenName);
  demoClass::QebPromotion_HideMoreButton();
  demoClass::QebPromotion_ShowHomeScreenPopup(false);

  nailShapeChoice = {1, 1};
  applySource = {};
  CurrentView = 1;
  currentCategory = Background;
  selectedRing = 0;
  // The nails show shape 1 again, so the editor must not open with an earlier visit's shape.
  LeftNail = 1;
  RightNail = 1;
  fingureNailShapeValue = 1;

  panelFanVertical = 0;
  panelFanHorizontal = 1;

  // Has to run before the texture, scale and position calls below, because the node pointers they
  // use are null until then.
  buildSceneNodes();

  schedule([this](float dt) { left_finger_1_schedule(dt); }, kImportKey);
  welcome_message();

  // Hand_Select is not reset here, so a skin tone chosen earlier in the process shows again; tone
  // 3 loads Hand_nail_3.png.
  leftHand->setTexture(studio::named(kHandFormat, Hand_Select));
  rightHand->setTexture(studio::named(kHandFormat, Hand_Select));

  settings->setIntegerForKey(kBodyKey, 1);
  settings->flush();
  fingureColorValue = 1;

  AddParticle(this, kSnowParticles, Vec2(512, 1024 + 2.0f * I5_Height), false, false, kSnowZ);

  scheduleOnce([this](float) { setTochOn(); }, kKeyOnDelay, kTochOnKey);

  if (isIphone5) {
    I5_Height = kTallHeight;
    downPanel->setScaleY(kDownPanelStretch);
    // With I5_Height now 44 the panel lands at y = 122 - 44 - 30 = 48.
    downPanel->setPosition(384, 122.0f - I5_Height - 30);
    setScaleY(kLayerSqueeze);
    background->setScaleY(kBackgroundStretch);
  }

  // The strips' tap-only menus listen from their creation; which of them react is their
  // enabled state, set as the strips open and close.

  keyListener = EventListenerKeyboard::create();
  keyListener->onKeyReleased = [this](KeyCode key, Event* event) { onKeyReleased(key, event); };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyListener, this);
  // Keys stay off until setTochOn() fires two seconds later, so the back key cannot act while the
  // scene is just opening.
  keyListener->setEnabled(false);

  auto* touchListener = EventListenerTouchOneByOne::create();
  // Touches are not swallowed, so listeners further down still receive what this layer handles.
  touchListener->setSwallowTouches(false);
  touchListener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchesBegan(t, e); };
  touchListener->onTouchMoved = [this](Touch* t, Event* e) { onTouchesMoved(t, e); };
  touchListener->onTouchEnded = [this](Touch* t, Event* e) { onTouchesEnded(t, e); };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener, this);
  getEventDispatcher()->setEnabled(true);
  return true;
}

void PlayArea::setTochOn() {
  keyListener->setEnabled(true);
  isMultiLanguagePopupOpen = false;
}

void PlayArea::Starting_sound() { studio::playOnce(kOpeningVoice); }

void PlayArea::Change_Sound_Tag() { praiseBusy = 0; }

std::vector<Touch*>* PlayArea::gettouches() { return touches; }

// Stores the pointer only and leaves ownedTouches as it is, so the caller must keep the array
// alive.
void PlayArea::settouches(std::vector<Touch*>* array) { touches = array; }

// Only popup states 1 and 2 block input; another value, such as 0, does not by itself.
bool PlayArea::isInputBusy() const {
  return IsPlayArea1 == 1 || isMultiLanguagePopupOpen || Camera_On || PopupState == 1 ||
         PopupState == 2;
}

// Relies on exactly one hand layer being visible: this asks the right layer, shownHandLayer() the
// left, and they agree only under that rule.
int PlayArea::shownHand() const { return rightHandLayer->isVisible() ? 1 : 0; }

Layer* PlayArea::shownHandLayer() const {
  return leftHandLayer->isVisible() ? leftHandLayer : rightHandLayer;
}

// `i` is 0..4 and is not checked; hand 1 with i = 2 is rightNail[2], which is finger 8 in
// fingerOf().
Sprite* PlayArea::nail(int hand, int i) const { return hand ? rightNail[i] : leftNail[i]; }

Sprite* PlayArea::glow(int hand, int i) const { return hand ? rightGlow[i] : leftGlow[i]; }

ParticleSystem* PlayArea::nailBurst(int hand, int i) const {
  return hand ? rightNailBurst[i] : leftNailBurst[i];
}

Sprite* PlayArea::nailSuit(int hand) const { return hand ? rightNailSuit : leftNailSuit; }

void PlayArea::removeHandDesigns(int hand) const {
  if (hand)
    demoClass::Right_hand_remove();
  else
    demoClass::Left_hand_remove();
}
