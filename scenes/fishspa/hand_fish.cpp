/*
 * Sets up the fish-spa layer and starts the timers, polls and listeners that drive its treatments.
 * Init parks a cream board off the screen, builds the node trees, and then hands control to the
 * touch callbacks and to the completion poll. Voices share one busy flag, which a timer clears, so
 * the opening delays are tuned to each other. Leaving the scene stops the two fish sounds, and the
 * destructor clears the global board pointer if the board is still this layer's child. The
 * remaining methods switch input and the navigation buttons.
 */
#include "scenes/fishspa/hand_fish.h"

#include "app/Globals.h"
#include "bridge/demoClass.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/audio_engine.h"
#include "engine/event_dispatcher.h"
#include "engine/event_listener.h"
#include "engine/particle_system.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "scenes/fishspa/FishSpaLayout.h"
#include "scenes/fishspa/HandFish_CreamBoard.h"
#include "toolkit/DesignSpace.h"
#include "toolkit/GoogleAnalytics.h"
#include "toolkit/SceneKit.h"
#include "toolkit/SceneLayer.h"

using namespace engine;
using namespace fishspa;

namespace {

constexpr const char* kScreenName = "Quenlobarth : hand_fish";
constexpr const char* kOpeningVoice = "handFish_AWW MY HAND NEEDS TREATMENT.mp3";
constexpr const char* kSmokeParticles = "cream_use_smoke.plist";
constexpr Vec2 kSmokeStart{12434, 12424};
constexpr int kSmokeZ = 10000;
constexpr int kTallHeight = 132;
constexpr float kOpeningDelay = 0.5f;
constexpr float kFirstGuard = 2.0f;
constexpr float kInstructionDelay = 3.0f;
constexpr float kKeyBackDelay = 1.0f;
constexpr float kTallSqueeze = 0.8f;

}  // namespace

Scene* hand_fish::scene() {
  return sceneWithNewLayer([] { return new hand_fish(); });
}

hand_fish::~hand_fish() {
  // The board dies with this layer; the global must not outlive it.
  if (Cream && Cream->getParent() == this) Cream = nullptr;
}

bool hand_fish::init() {
  if (!Layer::init()) return false;
  GoogleAnalytics::sendScreen(kScreenName);
  demoClass::QebPromotion_ShowHomeScreenPopup(false);
  demoClass::QebPromotion_HideMoreButton();

  fishRounds = 0;
  AudioEngine::getInstance()->stopAllEffects();

  Cream = HandFish_CreamBoard::create();
  // Init goes on without a board when creation fails, which is why the cream methods test Cream
  // before they use it.
  if (Cream) {
    addChild(Cream, kParkedBoardZ);
    Cream->setPosition(design(OffscreenPosition));
  }

  I5_Height = kTallHeight;
  tissueSoundReady = 1;
  rubSoundId = 0;

  creamSmoke = ParticleSystem::create(kSmokeParticles);
  creamSmoke->setScale(DesignScaleX(), DesignScaleY());
  creamSmoke->setPosition(design(kSmokeStart));
  addChild(creamSmoke, kSmokeZ);

  // Clears the stored flag at each start of the scene, so a value left from an earlier visit does
  // not carry over.
  SettingsStore::getInstance()->setBoolForKey(kWipeSoundKey, false);
  SettingsStore::getInstance()->flush();

  runAction(Sequence::create(DelayTime::create(kOpeningDelay), CallFunc::create([] {
    AudioEngine::getInstance()->playEffect(kOpeningVoice);
  })));

  // The guard is set by hand for the opening voice, which starts at 0.5 s. It is lifted at 2 s, in
  // time for the instruction at 3 s, which would be dropped if the flag were still set.
  voiceBusy = 1;
  scheduleOnce([this](float) { FunSoundOn(); }, kFirstGuard, "FunSoundOn");
  scheduleOnce([this](float) { fishTreatmentDone(); }, kInstructionDelay, "fishTreatmentDone");

  // These calls fill the node pointers, so they must come before menuButton and rowTick are used
  // at the end of init.
  buildNodes();
  buildWater();
  buildNeedleBoard();
  buildChecklist();

  schedule([this](float) { levelcomplete(); }, "levelcomplete");

  keyListener = addBackKeyListener(
      this, [this] { onKeyReleased(KeyCode::kBack, nullptr); }, kKeyBackDelay);

  touchListener = EventListenerTouchOneByOne::create();
  touchListener->setSwallowTouches(false);
  touchListener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchesBegan(t, e); };
  touchListener->onTouchMoved = [this](Touch* t, Event* e) { onTouchesMoved(t, e); };
  touchListener->onTouchEnded = [this](Touch* t, Event* e) { onTouchesEnded(t, e); };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener, this);
  // A press on the next button switches the dispatcher off, so a starting scene switches it on for
  // its own touches.
  getEventDispatcher()->setEnabled(true);

  setScaleY(kTallSqueeze);
  // With the extra height of 132 the button stands at 1072 in design units.
  menuButton->setPosition(design(50, 940 + I5_Height));
  // The needle row is ticked from the start, so levelcomplete does not wait for the needle board.
  rowTick[kRowNiddle]->setVisible(true);
  return true;
}

void hand_fish::onExit() {
  // A soak in the last half second before the scene changes starts a loop whose stopping
  // timer dies with the scene; no fish sound may follow the player out.
  AudioEngine::getInstance()->stopEffect(waterSoundId);
  AudioEngine::getInstance()->stopEffect(eatSoundId);
  Layer::onExit();
}

void hand_fish::onKeyReleased(KeyCode, Event*) {}

void hand_fish::EnableKeyBack() { keyListener->setEnabled(true); }

void hand_fish::DisableKeyBack() { keyListener->setEnabled(false); }

// Acts on the whole dispatcher and not just on this layer's touch listener, so DisableTouch
// silences other listeners too.
void hand_fish::EnableTouch() { getEventDispatcher()->setEnabled(true); }

void hand_fish::DisableTouch() { getEventDispatcher()->setEnabled(false); }

void hand_fish::showUI() { showNavigation(); }

void hand_fish::hideUI() { hideNavigation(); }

void hand_fish::showNavigation() {
  nextButton->setVisible(true);
  prevButton->setVisible(true);
  menuButton->setVisible(true);
}

void hand_fish::hideNavigation() {
  nextButton->setVisible(false);
  prevButton->setVisible(false);
  menuButton->setVisible(false);
}

// hideNavigation leaves the checklist button alone, so this is more than its reverse.
void hand_fish::showNavigationAndChecklist() {
  showNavigation();
  checklistButton->setVisible(true);
}
