// The praise voice, the completion celebration and the scene's ways out: home, and the parked previous button and
// blank sprite.
#include "app/Globals.h"
#include "engine/action_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/file_utils.h"
#include "engine/particle_system.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "engine/transition.h"
#include "scenes/design/PlayArea.h"
#include "scenes/ornaments/HandOrnaments.h"
#include "scenes/ornaments/OrnamentsLayout.h"
#include "toolkit/SceneKit.h"

using namespace engine;
using namespace ornaments;

namespace {
constexpr const char* kPhaseParticles = "PhaseCompleteParticle.plist";
constexpr const char* kCelebrationSound = "particle 2.mp3";
constexpr const char* kStickerRender = "photocandy.png";
constexpr const char* kLoadingPicture = "ui_loading.png";
constexpr int kCelebrationZ = 1000;
// Higher than the celebration's 1000, so the loading picture covers a burst that is still running.
constexpr int kLoadingZ = 1200;
constexpr float kFade = 0.1f;
constexpr float kSquash = 0.3f;
// The table length is tied to the mask in playOrnamentsPraise: eight entries for indexes 0 to 7.
// FANTASTIC appears twice and so comes up twice as often as the others.
constexpr const char* kPraise[8] = {"GREAT .mp3",     "FANTASTIC .mp3",   "PERFECT .mp3",
                                    "VERY NICE .mp3", "I LOVE THIS .mp3", "FANTASTIC .mp3",
                                    "WOW .mp3",       "TERRIFIC .mp3"};
}  // namespace

void ornaments::playOrnamentsPraise() {
  // The mask keeps the low three bits of the random number. A draw of 29 gives index 5, the second
  // FANTASTIC.
  AudioEngine::getInstance()->playEffect(kPraise[engine::random::next32() & 7]);
}

// Can be called after every choice, since it acts only once all three flags are set, in whatever
// order that happened. Taking an ornament off with the none button does not clear its flag, so a
// removed anklet still counts.
void HandOrnaments::phaseDone() {
  if (!(ankletDone && stickerDone && ringDone) || celebrated != 0) return;
  ParticleSystem* burst = ParticleSystem::create(kPhaseParticles);
  burst->setScale(0.5f, 0.7f);
  burst->setPosition(design(384, 512) + Vec2(0, 5.0f * I5_Width));
  addChild(burst, kCelebrationZ);
  AudioEngine::getInstance()->playEffect(kCelebrationSound);
  // Pulses without end in cycles of 0.4 seconds.
  homeButton->runAction(RepeatForever::create(
      Sequence::create(ScaleTo::create(0.2f, 1.1f), ScaleTo::create(0.2f, 1.0f))));
  // Without this mark, each later item choice would add another burst and stack another pulse on
  // the home button.
  celebrated = 1;
}

// Stops this layer's timers and actions first, so that none of them fires during the exit.
// stopAllActions covers the layer itself and not its children, so the button can still animate.
void HandOrnaments::homePress() {
  unscheduleAllCallbacks();
  stopAllActions();
  AudioEngine::getInstance()->stopEffect(voiceId);
  // Input goes off before the animation starts, so a second tap cannot start the exit again.
  getEventDispatcher()->setEnabled(false);
  AudioEngine::getInstance()->playEffect(kButtonSound);
  homeButton->runAction(Sequence::create(EaseBackIn::create(ScaleTo::create(kSquash, 1.1f)),
                                         EaseBackOut::create(ScaleTo::create(kSquash, 1.0f))));
  // The way out starts as the squash ends.
  leaveToSelection(this, 2 * kSquash);
}

void HandOrnaments::previousPress() {
  FileUtils* files = FileUtils::getInstance();
  const std::string render = files->getWritablePath() + kStickerRender;
  // Removes the picture file from the writable path before the scene is replaced, and skips this
  // when there is none.
  if (files->isFileExist(render)) files->removeFile(render);
  unscheduleAllCallbacks();
  stopAllActions();
  homeButton->runAction(DelayTime::create(1.0f));
  AudioEngine* audio = AudioEngine::getInstance();
  audio->stopAllEffects();
  audio->stopEffect(voiceId);
  // The current scale is read first because the button shrinks to 0 and must grow back to exactly
  // this size.
  const float sx = previousButton->getScaleX();
  const float sy = previousButton->getScaleY();
  previousButton->runAction(Sequence::create(ScaleTo::create(0.1f, 0), ScaleTo::create(0.1f, sx, sy)));
  audio->playEffect(kButtonSound);
  getEventDispatcher()->setEnabled(false);
  // Runs alongside the scale sequence and lasts longer: 0.1 + 0.1 + 0.2 = 0.4 seconds against 0.2,
  // so the button is back at full size before the scene changes.
  previousButton->runAction(Sequence::create(
      TintTo::create(0.1f, 100, 100, 100), TintTo::create(0.1f, 255, 255, 255), DelayTime::create(0.2f),
      CallFunc::create([] {
        // The next scene is built inside the callback, when the delay is over, and not at the
        // moment of the press.
        Director::getInstance()->replaceScene(TransitionRoundFade::create(kFade, PlayArea::scene()));
      })));
}

void HandOrnaments::blankPress() {
  AudioEngine* audio = AudioEngine::getInstance();
  audio->playEffect(kButtonSound);
  unscheduleAllCallbacks();
  stopAllActions();
  homeButton->runAction(DelayTime::create(1.0f));
  audio->stopEffect(voiceId);
  const float sx = blankSprite->getScaleX();
  const float sy = blankSprite->getScaleY();
  blankSprite->runAction(Sequence::create(ScaleTo::create(0.3f, 0), ScaleTo::create(0.3f, sx, sy)));
  // Tints and delay add up to 0.9 seconds, so the loading picture appears after the 0.6-second
  // shrink and regrowth has finished.
  blankSprite->runAction(Sequence::create(
      TintTo::create(0.2f, 100, 100, 100), TintTo::create(0.2f, 255, 255, 255), DelayTime::create(0.5f),
      CallFunc::create([this] {
        Sprite* loading = Sprite::create(kLoadingPicture);
        if (isIphone5) loading->setScaleY(1.25f);
        loading->setPosition(design(384, 512));
        addChild(loading, kLoadingZ);
      }),
      DelayTime::create(0.2f), CallFunc::create([] {})));
}
