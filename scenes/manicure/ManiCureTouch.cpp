// The order in which a touch is dispatched, the navigation buttons, the praise voice and the
// finale.
#include "app/Globals.h"
#include "engine/action_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/event_listener.h"
#include "engine/particle_system.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "engine/touch.h"
#include "engine/transition.h"
#include "scenes/fishspa/hand_fish.h"
#include "scenes/manicure/ManiCure.h"
#include "scenes/manicure/ManiCureShared.h"
#include "scenes/spa/SpaView2.h"
#include "toolkit/CustomActions.h"
#include "toolkit/DesignSpace.h"
#include "toolkit/Effects.h"
#include "toolkit/SceneKit.h"
#include "toolkit/Sounds.h"

using namespace engine;

namespace {

constexpr const char* kPraise[] = {"beautiful.mp3",  "good.mp3", "It's shining.mp3",
                                   "Looks good.mp3", "nice.mp3", "wow.mp3"};
constexpr const char* kFinaleSound = "particle.mp3";
constexpr const char* kFinaleBurst = "PhaseCompleteParticle.plist";
constexpr const char* kClosingVoice =
    "wow, her hands looks nice, thank you so much for your help.mp3";
constexpr float kClosingVoiceLength = 3.92f;
constexpr float kLeaveDelay = 0.5f;
constexpr float kSquashStep = 0.2f;
constexpr float kNextShrinkStep = 0.3f;
constexpr float kSpaFade = 0.1f;
constexpr float kFishSpaFade = 0.5f;
// The finale waits while the last cream is still soaking in.
constexpr float kSoakWait = 1.5f;

// A squash with a back-in ease to `squashed`, then back out to the stretch.
ActionInterval* easedSquash(float squashedX, float squashedY) {
  return Sequence::create(EaseBackIn::create(ScaleTo::create(kSquashStep, squashedX, squashedY)),
                          EaseBackOut::create(ScaleTo::create(kSquashStep, DesignScaleX(), DesignScaleY())));
}

}  // namespace

namespace manicure {

Vec2 design(Vec2 p) { return Vec2(p.x * DesignScaleX(), p.y * DesignScaleY()); }

unsigned playOnce(const std::string& file) {
  return AudioEngine::getInstance()->playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

void stopAllEffects() { AudioEngine::getInstance()->stopAllEffects(); }

void burstOn(Sprite* sprite, int z) {
  ParticleSystem* burst = ParticleSystem::create(kToolBurst);
  burst->setScale(0.5f);
  const Size& size = sprite->getContentSize();
  burst->setPosition(size.width / 2, size.height / 2);
  sprite->addChild(burst, z);
}

void guardSound(Node* node, float seconds, const char* sound) {
  if (node->getNumberOfRunningActions() > 0) return;
  stopAllEffects();
  node->runAction(DelayTime::create(seconds));
  playOnce(sound);
}

}  // namespace manicure

bool ManiCure::onTouchesBegan(Touch* touch, Event*) {
  touchPoint = toLayerSpace(touch, this);
  // The buttons come before the input lock, so the menu works at every moment; a hidden
  // button keeps its box.
  if (menuButton->getBoundingBox().containsPoint(touchPoint)) {
    pressMenu();
    return false;
  }
  if (previousButton->getBoundingBox().containsPoint(touchPoint)) {
    pressPrevious();
    return false;
  }
  if (nextButton->getBoundingBox().containsPoint(touchPoint)) {
    pressNext();
    return false;
  }
  if (isBusy(this)) return false;
  // One tool at a time: with multi-touch on, a second finger picks nothing while the first
  // holds a tool, which would otherwise stay on the hand with its loop.
  if (selectedTool != kNothing) return true;
  // A touch the sliding panel refuses gets no end, so it must not pick the dryer or the bowl
  // first.
  if (panelSliding()) return false;
  pickDryer();
  pickBowl();
  return pickPanelTool();
}

void ManiCure::onTouchesMoved(Touch* touch, Event*) {
  touchPoint = toLayerSpace(touch, this);
  switch (selectedTool) {
    case kBowl:
      if (!isBusy(this)) dragBowl(touch);
      break;
    case kDryer:
      if (!isBusy(this)) dragDryer();
      break;
    case kRemover:
    case kCream:
    case kEraser:
    case kCutter:
      carryTool();
      break;
    default:
      break;
  }
}

void ManiCure::onTouchesEnded(Touch* touch, Event*) {
  touchPoint = toLayerSpace(touch, this);
  switch (selectedTool) {
    case kBowl: releaseBowl(); break;
    case kDryer: releaseDryer(); break;
    case kRemover:
    case kCream:
    case kEraser:
    case kCutter: releaseTool(); break;
    default: break;
  }
  runFinaleTest();
  Show_Setting();
}

void ManiCure::pressMenu() {
  manicure::stopAllEffects();
  touchListener->setEnabled(false);
  TapButtonSound();
  menuButton->runAction(easedSquash(1.1f * DesignScale(), 1.1f * DesignScale()));
  leaveToSelection(this, kLeaveDelay);
}

void ManiCure::pressPrevious() {
  manicure::stopAllEffects();
  touchListener->setEnabled(false);
  TapButtonSound();
  previousButton->runAction(easedSquash(0, 0));
  runAction(Sequence::create(DelayTime::create(kLeaveDelay), CallFunc::create([] {
    Director::getInstance()->replaceScene(TransitionRoundFade::create(kFishSpaFade, hand_fish::scene()));
  })));
}

void ManiCure::pressNext() {
  manicure::stopAllEffects();
  touchListener->setEnabled(false);
  TapButtonSound();
  unscheduleAllCallbacks();
  nextButton->runAction(Sequence::create(ScaleTo::create(kNextShrinkStep, 0),
                                         ScaleTo::create(kNextShrinkStep, DesignScaleX(), DesignScaleY())));
  getEventDispatcher()->setEnabled(false);
  nextButton->runAction(easedSquash(0, 0));
  runAction(Sequence::create(DelayTime::create(kLeaveDelay), CallFunc::create([] {
    Director::getInstance()->replaceScene(TransitionRoundFade::create(kSpaFade, SpaView2::createScene()));
  })));
}

void ManiCure::fun_AppricialSound() {
  AudioEngine::getInstance()->stopEffect(lastVoiceId);
  lastVoiceId = manicure::playOnce(kPraise[random::uniformInt(0, 5)]);
}

void ManiCure::runFinaleTest() {
  if (toolsDone != kPanelTools) return;
  float delay = isBusy(creamBlobs[0]) ? kSoakWait : 0;
  manicure::stopAllEffects();
  toolsDone = 0;  // so the finale runs once
  runAction(Sequence::create(
      DelayTime::create(delay), CallFunc::create([this] {
        manicure::playOnce(kFinaleSound);
        ParticleSystem* burst = ParticleSystem::create(kFinaleBurst);
        burst->setPosition(384 * DesignScaleX(), 512 * DesignScaleY() + 2.0f * I5_Width);
        addChild(burst, 1000);
      }),
      TlkSoundAction::create(kClosingVoice, kClosingVoiceLength, 0), CallFunc::create([this] {
        manicure::stopAllEffects();
        ScaleInOutEffect(menuButton);
      })));
}
