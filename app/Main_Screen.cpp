/*
 * Shows the title screen, keeps the two sound switches and leads on to the activity selection.
 * init places the sprites, starts their entry moves and timers, and enables input; after that
 * onTouchesBegan sends each touch to the controls it hits. Three guards limit repeated taps: a
 * delay running on the background for the hand, switches and share button, and one ready flag each
 * for the title and the play button. The switches live in globals, so their state outlasts this
 * scene. Play turns all input off and next_action then replaces the scene.
 */
#include "app/Main_Screen.h"

#include "toolkit/SceneLayer.h"

#include "app/Globals.h"
#include "app/Level_screen.h"
#include "app/ShellLayout.h"
#include "app/SkeletonCache.h"
#include "bridge/NativeMethods.h"
#include "bridge/MoreAppBTNCommon.h"
#include "bridge/demoClass.h"
#include "engine/action_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/application.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/event_listener.h"
#include "engine/file_utils.h"
#include "engine/image.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/particle_system.h"
#include "engine/random.h"
#include "engine/render_texture.h"
#include "engine/renderer.h"
#include "engine/skeleton_animation.h"
#include "engine/sprite.h"
#include "engine/texture_cache.h"
#include "engine/touch.h"
#include "engine/transition.h"
#include "toolkit/CustomActions.h"
#include "toolkit/DesignSpace.h"
#include "toolkit/GoogleAnalytics.h"
#include "toolkit/ParticleSetup.h"

using namespace engine;

namespace {

constexpr const char* kScreenName = "Sorvalind : Main_Screen";
constexpr const char* kBackgroundPicture = "Main_bg.png";
constexpr const char* kHandJson = "Hand_L.json";
constexpr const char* kHandAtlas = "Hand_L.atlas";
constexpr const char* kTitlePicture = "Android_mainscreen_title.png";
constexpr const char* kPlayPicture = "mainscreen_play.png";
constexpr const char* kMusicOnPicture = "setting_sound_on.png";
constexpr const char* kMusicOffPicture = "setting_sound_off.png";
constexpr const char* kEffectsOnPicture = "setting_micon.png";
constexpr const char* kEffectsOffPicture = "setting_micoff.png";
constexpr const char* kSharePicture = "setting_share.png";
constexpr const char* kSnowParticles = "New_Snow_Falling.plist";
constexpr const char* kPrivacyText = "Privacy Policy";
constexpr const char* kPrivacyFont = "Arial Rounded MT Bold";
// The maker's privacy page; only its path is fixed.
constexpr const char* kPrivacyPolicyUrl = "https://www.brindlewick.com/home/privacy-policy";

constexpr const char* kMusic = "MUSIC.mp3";
constexpr const char* kVoice = "quenlobarth.mp3";
constexpr const char* kLaughSound = "UI_Laugh.mp3";
constexpr const char* kPlaySound = "particle 1.mp3";
constexpr const char* kButtonSound = "Other button.mp3";
constexpr const char* kShareFile = "Image_Save.png";

constexpr const char* kIdleEntry = "Idle_Eb";
constexpr const char* kIdle = "Idle";
constexpr const char* kTap = "Tap";
constexpr int kHandTrack = 1;

constexpr int kNodeZ = 1;
constexpr int kParticleLayerZ = 1000;
constexpr int kSnowZ = 1000000;
constexpr int kPrivacyZ = 20;
constexpr int kMoreAppsZ = 100;
constexpr float kPrivacyFontSize = 40;
constexpr int kTallOffset = 44;
constexpr float kSlideDistance = 1500;

constexpr float kIdleInterval = 4.0f;
constexpr float kPulseInterval = 2.5f;
constexpr float kKeyBackDelay = 1.0f;
constexpr float kVoiceDelay = 0.5f;
constexpr float kVoiceLength = 3.0f;
constexpr float kPromotionDelay = 1.0f;
constexpr float kHandBusy = 3.0f;
constexpr float kSwitchBusy = 0.5f;
constexpr float kTitleRest = 2.0f;
constexpr float kPlayRest = 1.0f;
constexpr float kNextDelay = 0.5f;
constexpr float kSceneFade = 0.1f;

constexpr const char* kIdleKey = "othercharacterAnimation";
constexpr const char* kPulseKey = "Button_Effects";
constexpr const char* kKeyBackKey = "EnableKeyBack";
constexpr const char* kTitleKey = "title_active";
constexpr const char* kActiveKey = "active";
constexpr const char* kSoundKey = "sound_action";
constexpr const char* kVocalKey = "vocal_action";
constexpr const char* kNextKey = "next_action";

// The platform opens the page; the desktop engine only records the request.
void openPrivacyPolicy() { Application::getInstance()->openURL(kPrivacyPolicyUrl); }

// Turns design coordinates into layer coordinates, each axis with its own scale. design(384, 512)
// is the middle of the 768 x 1024 design area.
Vec2 design(float x, float y) { return Vec2(x * DesignScaleX(), y * DesignScaleY()); }

// A switch button pulse: after `delay`, up to 1.1 S and back in 0.2 s each.
void pulse(Node* button, float delay) {
  // Both targets are absolute, so repeated pulses cannot make a button grow or shrink for good.
  // The longest pulse lasts 0.4 + 0.2 + 0.2 = 0.8 s and is over before the next one, 2.5 s later.
  float s = DesignScale();
  button->runAction(Sequence::create(DelayTime::create(delay), ScaleTo::create(0.2f, 1.1f * s),
                                     ScaleTo::create(0.2f, s)));
}

// Drops 1500 below its slot, then after 0.8 s rises by `rise` from there.
void slideIn(Node* button, float rise) {
  // The drop is scaled by the vertical design scale, so a caller must pass a rise scaled the same
  // way to bring the button back to its slot.
  Vec2 start = button->getPosition() - Vec2(0, kSlideDistance * DesignScaleY());
  button->setPosition(start);
  button->runAction(Sequence::create(
      DelayTime::create(0.8f), EaseBounceOut::create(MoveTo::create(1.0f, start + Vec2(0, rise)))));
}

Sprite* makeButton(Node* parent, const char* picture, Vec2 position) {
  Sprite* button = Sprite::create(picture);
  button->setPosition(position);
  button->setScale(DesignScale());
  parent->addChild(button, kNodeZ);
  return button;
}

}  // namespace

Scene* Main_Screen::scene() {
  return sceneWithNewLayer([] { return new Main_Screen(); });
}

bool Main_Screen::init() {
  if (!Layer::init()) return false;
  GoogleAnalytics::sendScreen(kScreenName);
  demoClass::QebPromotion_HideMoreButton();
  demoClass::QebPromotion_ShowHomeScreenPopup(false);

  // Other scenes change this offset, for example to 132 or 135. It has to be back at 44 before the
  // positions below are worked out from it.
  if (isIphone5) I5_Height = kTallOffset;
  titleReady_ = 1;
  playReady_ = 1;
  const float fx = DesignScaleX();
  const float fy = DesignScaleY();
  const float s = DesignScale();

  background_ = Sprite::create(kBackgroundPicture);
  background_->setPosition(design(384, 512));
  background_->setScale(fx);
  addChild(background_, kNodeZ);

  hand_ = createSkeletonWithCache(kHandJson, kHandAtlas, 1.0f);
  hand_->setTimeScale(1.0f);
  // With an offset of 44 and a vertical scale of 1, y is -10 - 2.7 * 44 = -128.8.
  hand_->setPosition(300 * fx, -10 * fy - 2.7f * I5_Height);
  hand_->setScale(fx, fy);
  addChild(hand_, kNodeZ);
  hand_->addAnimation(kHandTrack, kIdleEntry, false, 0);
  schedule([this](float) { othercharacterAnimation(); }, kIdleInterval, kIdleKey);

  AudioEngine::getInstance()->playBackgroundMusic(kMusic, true);
  runAction(Sequence::create(DelayTime::create(kVoiceDelay),
                             TlkSoundAction::create(kVoice, kVoiceLength, 0)));
  schedule([this](float) { Button_Effects(); }, kPulseInterval, kPulseKey);

  title_ = Sprite::create(kTitlePicture);
  // With the anchor at the bottom middle, the base of the title stays put while the pulse
  // stretches it upwards.
  title_->setAnchorPoint(Vec2(0.5f, 0));
  title_->setScale(fx, fy);
  title_->setPosition(design(380, 1300));
  addChild(title_, kNodeZ);
  // With a scale of 1 and an offset of 44, the title falls from y 1300, above the design area, to
  // 740 + 44 = 784. It bounces there and then makes two small hops of 25 that end on the same
  // point.
  Vec2 titleRest(490 * fx, 740 * fy + I5_Height);
  title_->runAction(Sequence::create(DelayTime::create(1.0f),
                                     EaseBounceOut::create(MoveTo::create(1.2f, titleRest)),
                                     JumpTo::create(0.5f, titleRest, 25, 2)));
  // Read after setScale, so each round ends at the true size. The pulse narrows the title while it
  // grows taller, then undoes both. It can run beside the fall because one changes the scale and
  // the other the position.
  float tx = title_->getScaleX();
  float ty = title_->getScaleY();
  title_->runAction(RepeatForever::create(
      Sequence::create(DelayTime::create(2.0f), ScaleTo::create(1.5f, tx - 0.1f, ty + 0.1f),
                       ScaleTo::create(1.5f, tx, ty), DelayTime::create(2.0f))));

  particleLayer_ = ParticleSetup::create();
  addChild(particleLayer_, kParticleLayerZ);

  playButton_ = Sprite::create(kPlayPicture);
  playButton_->setPosition(393 * fx + 30, 92 * fy);
  // Starting from nothing, the button stays invisible for the first second. Spawn then moves and
  // grows it together over 0.7 s, up to the normal button size.
  playButton_->setScale(0);
  addChild(playButton_, kNodeZ);
  playButton_->runAction(Sequence::create(
      DelayTime::create(1.0f),
      Spawn::create(EaseBackInOut::create(MoveTo::create(0.7f, Vec2(590 * fx + 50, 476 * fy))),
                    ScaleTo::create(0.7f, s))));

  AudioEngine* audio = AudioEngine::getInstance();
  musicButton_ = makeButton(this, kMusicOnPicture, Vec2(60 * fx, 613 * fy + 320 + I5_Height));
  // The rise cancels the drop inside slideIn and adds 2 * 44 = 88, so the button comes to rest 88
  // above the position given to makeButton.
  slideIn(musicButton_, kSlideDistance * fy + 2.0f * I5_Height);
  // The switch may have been turned off on an earlier visit. The music has already been started
  // above, so its volume must be brought in line here, together with the picture.
  if (music == 0) {
    audio->setBackgroundMusicVolume(0);
    musicButton_->setTexture(kMusicOffPicture);
  } else {
    audio->setBackgroundMusicVolume(1.0f);
    musicButton_->setTexture(kMusicOnPicture);
  }

  effectsButton_ = makeButton(this, kEffectsOnPicture, Vec2(60 * fx, 482 * fy + 320 + I5_Height));
  // Here the extra rise is 2.5 * 44 = 110.
  slideIn(effectsButton_, kSlideDistance * fy + 2.5f * I5_Height);
  if (effects == 0) {
    audio->setEffectsVolume(0);
    effectsButton_->setTexture(kEffectsOffPicture);
  } else {
    audio->setEffectsVolume(1.0f);
    effectsButton_->setTexture(kEffectsOnPicture);
  }

  // Parked below the visible area for good.
  shareButton_ = makeButton(this, kSharePicture, Vec2(200 * fx, 613 * fy + 350 + I5_Height));
  // With a scale of 1 and an offset of 44, y ends at 613 + 350 + 44 - 1500 = -493.
  shareButton_->setPositionY(shareButton_->getPositionY() - kSlideDistance * fy);

  snow_ = ParticleSystem::create(kSnowParticles);
  snow_->setPosition(design(384, 1024));
  addChild(snow_, kSnowZ);

  // Reverses, one second later, the two hide calls at the top of init.
  runAction(Sequence::create(DelayTime::create(kPromotionDelay), CallFunc::create([] {
                               demoClass::QebPromotion_ShowHomeScreenPopup(true);
                               demoClass::QebPromotion_ShowMoreButton();
                             })));

  keyListener_ = EventListenerKeyboard::create();
  keyListener_->onKeyReleased = [this](KeyCode key, Event* event) { onKeyReleased(key, event); };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyListener_, this);
  // Back key releases are ignored until EnableKeyBack runs one second after entry.
  keyListener_->setEnabled(false);
  scheduleOnce([this](float) { EnableKeyBack(); }, kKeyBackDelay, kKeyBackKey);

  touchListener_ = EventListenerTouchOneByOne::create();
  touchListener_->setSwallowTouches(false);
  touchListener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchesBegan(t, e); };
  touchListener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchesMoved(t, e); };
  touchListener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchesEnded(t, e); };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, this);
  // Scenes such as Level_screen switch the dispatcher off before they come back here, so it has to
  // be turned on again or this screen would get no input.
  getEventDispatcher()->setEnabled(true);

  squeezeForTallScreen(this, background_);

  privacyLabel_ = Label::createWithSystemFont(kPrivacyText, kPrivacyFont, kPrivacyFontSize);
  privacyLabel_->enableBold();
  privacyLabel_->setTextColor(Color4B(0, 0, 0, 255));
  privacyLabel_->setPosition(design(580, 1090));
  addChild(privacyLabel_, kPrivacyZ);

  moreApps_ = addMoreAppsButton(this, kMoreAppsZ);
  return true;
}

void Main_Screen::storeTouch(Touch* touch) {
  // Converted to layer coordinates, the space in which the children's bounding boxes are given.
  Vec2 p = convertToNodeSpace(Director::getInstance()->convertToGL(touch->getLocationInView()));
  touchX_ = p.x;
  touchY_ = p.y;
}

// This class runs nothing but empty delays on the background, so an action there means a recent
// tap is still being served: 3 s for the hand, 0.5 s for a switch.
bool Main_Screen::isIdle() const { return background_->getNumberOfRunningActions() == 0; }

bool Main_Screen::onTouchesBegan(Touch* touch, Event*) {
  storeTouch(touch);
  Vec2 p(touchX_, touchY_);
  // Checked first and without a busy test. A hit ends the handling here, so controls under the
  // label do not react.
  if (privacyLabel_->getBoundingBox().containsPoint(p)) {
    openPrivacyPolicy();
    return true;
  }
  // Not exclusive: one touch may reach several of them.
  if (hand_->getBoundingBox().containsPoint(p) && isIdle()) tapHand();
  if (title_->getBoundingBox().containsPoint(p) && titleReady_ == 1) tapTitle();
  if (playButton_->getBoundingBox().containsPoint(p) && playReady_ == 1) tapPlay();
  // isIdle is asked again for each control. If this touch has also hit the hand, the delay started
  // in tapHand already closes the switches and the share button for it.
  if (musicButton_->getBoundingBox().containsPoint(p) && isIdle()) {
    tapSwitch(&Main_Screen::sound_action, kSoundKey);
  }
  if (effectsButton_->getBoundingBox().containsPoint(p) && isIdle()) {
    tapSwitch(&Main_Screen::vocal_action, kVocalKey);
  }
  if (shareButton_->getBoundingBox().containsPoint(p) && isIdle()) ShareScreenshot();
  return true;
}

void Main_Screen::onTouchesMoved(Touch* touch, Event*) { storeTouch(touch); }

void Main_Screen::onTouchesEnded(Touch* touch, Event*) { storeTouch(touch); }

void Main_Screen::tapHand() {
  // Holds off the hand, switch and share taps for 3 s. The title and play button have their own
  // flags and stay live.
  background_->runAction(DelayTime::create(kHandBusy));
  hand_->clearTracks();
  hand_->setAnimation(kHandTrack, kTap, false);
  hand_->addAnimation(kHandTrack, kIdle, true, 0);
  AudioEngine::getInstance()->playEffect(kLaughSound);
}

void Main_Screen::tapTitle() {
  // title_active sets the flag again after 2 s. The wobble takes 5 * 0.2 = 1 s and ends at angle
  // 0, so it is finished before another tap can start it.
  titleReady_ = 0;
  AudioEngine::getInstance()->playEffect(kVoice);
  scheduleOnce([this](float) { title_active(); }, kTitleRest, kTitleKey);
  title_->runAction(Sequence::create(RotateTo::create(0.2f, -10), RotateTo::create(0.2f, 10),
                                     RotateTo::create(0.2f, -5), RotateTo::create(0.2f, 5),
                                     RotateTo::create(0.2f, 0)));
}

void Main_Screen::tapPlay() {
  playReady_ = 0;
  float s = DesignScale();
  AudioEngine::getInstance()->playEffect(kPlaySound);
  // The shrink and regrow take 1 s in all, as long as the full turn started next, and the two run
  // side by side.
  playButton_->runAction(
      Sequence::create(ScaleTo::create(0.5f, 0.7f * s), ScaleTo::create(0.5f, s)));
  playButton_->runAction(RotateBy::create(1.0f, 360));
  // Blocks all further input, the back key included, until the init of the next scene switches the
  // dispatcher on.
  getEventDispatcher()->setEnabled(false);
  particleLayer_->ResetParticle(false, playButton_->getPosition(), 0);
  scheduleOnce([this](float) { active(); }, kPlayRest, kActiveKey);
  // Fires at 0.5 s, before active at 1 s, so the scene change starts when the button is at its
  // smallest and half turned.
  scheduleOnce([this](float) { next_action(); }, kNextDelay, kNextKey);
}

// The busy delay and the scheduled action both last 0.5 s, so a second tap is refused until the
// switch is due to flip. Each switch passes its own key to keep the two schedules apart. The
// button sound starts at the old volume: heard when effects are being turned off, silent when they
// are being turned on.
void Main_Screen::tapSwitch(void (Main_Screen::*switchAction)(), const char* key) {
  AudioEngine::getInstance()->playEffect(kButtonSound);
  background_->runAction(DelayTime::create(kSwitchBusy));
  scheduleOnce([this, switchAction](float) { (this->*switchAction)(); }, kSwitchBusy, key);
}

void Main_Screen::othercharacterAnimation() {
  // Without the clear, the entry animation would wait behind the looping idle or tap sequence. It
  // plays once and idle then loops until the timer runs again 4 s later.
  hand_->clearTracks();
  hand_->addAnimation(kHandTrack, kIdleEntry, false, 0);
  hand_->addAnimation(kHandTrack, kIdle, true, 0);
}

void Main_Screen::Button_Effects() {
  struct Delays {
    float effects, music, share;
  };
  // Each row makes one button start 0.2 s after the other two: music in the first row, effects in
  // the second, share in the third. The random index must stay within 0 to 2, the rows of this
  // table.
  static constexpr Delays kDelays[] = {{0.2f, 0.4f, 0.2f}, {0.4f, 0.2f, 0.2f}, {0.2f, 0.2f, 0.4f}};
  const Delays& d = kDelays[random::uniformInt(0, 2)];
  pulse(effectsButton_, d.effects);
  pulse(musicButton_, d.music);
  pulse(shareButton_, d.share);
}

void Main_Screen::EnableKeyBack() { keyListener_->setEnabled(true); }

void Main_Screen::title_active() { titleReady_ = 1; }

void Main_Screen::active() { playReady_ = 1; }

void Main_Screen::sound_action() {
  AudioEngine* audio = AudioEngine::getInstance();
  // The global, the volume and the picture change together, because init and the return from the
  // background rely on the global alone. The music is silenced, not stopped, so turning it on
  // again picks the track up where it has got to.
  if (music == 1) {
    music = 0;
    audio->setBackgroundMusicVolume(0);
    musicButton_->setTexture(kMusicOffPicture);
  } else {
    music = 1;
    audio->setBackgroundMusicVolume(1.0f);
    musicButton_->setTexture(kMusicOnPicture);
  }
}

void Main_Screen::vocal_action() {
  AudioEngine* audio = AudioEngine::getInstance();
  // Same pattern as sound_action for the effects volume. A value other than 1 counts as off and
  // turns to 1.
  if (effects == 1) {
    effects = 0;
    audio->setEffectsVolume(0);
    effectsButton_->setTexture(kEffectsOffPicture);
  } else {
    effects = 1;
    audio->setEffectsVolume(1.0f);
    effectsButton_->setTexture(kEffectsOnPicture);
  }
}

void Main_Screen::next_action() {
  Director* director = Director::getInstance();
  // The flag decides whether an ad is requested just before the change and which fade is used.
  // Both branches lead to a new Level_screen, whose init turns the input back on.
  if (isshowFullAdAtLevelScreenFromService) {
    demoClass::ShowFullScreenAd();
    director->replaceScene(TransitionFade::create(kSceneFade, Level_screen::createScene()));
  } else {
    director->replaceScene(TransitionRoundFade::create(kSceneFade, Level_screen::createScene()));
  }
}

void Main_Screen::onKeyReleased(KeyCode key, Event*) {
  if (key == KeyCode::kBack) demoClass::getInstance();
}

// Acts on the whole dispatcher, so keys are affected as well as touches. The method of the same
// name in Level_screen touches just its own listener.
void Main_Screen::EnableTouch() { getEventDispatcher()->setEnabled(true); }

void Main_Screen::DisableTouch() { getEventDispatcher()->setEnabled(false); }

void Main_Screen::DisableKeyBack() { keyListener_->setEnabled(false); }

void Main_Screen::ViewScaleFirstTime() {}

// Covers the four button sprites that must not appear in the shared picture; title, hand and label
// stay visible.
void Main_Screen::setButtonsVisible(bool visible) {
  playButton_->setVisible(visible);
  musicButton_->setVisible(visible);
  effectsButton_->setVisible(visible);
  shareButton_->setVisible(visible);
}

void Main_Screen::ShareScreenshot() {
  // The two delays run side by side, not one after the other, so the longer one counts and isIdle
  // is false for 2 s.
  background_->runAction(DelayTime::create(0.5f));
  background_->runAction(DelayTime::create(2.0f));
  // Ends a pulse in progress; Button_Effects starts a new one at its next tick.
  shareButton_->stopAllActions();
  shareButton_->setRotation(0);
  AudioEngine::getInstance()->playEffect(kButtonSound);

  // Touches and keys stay off for 1 s. The callback below turns both back on and shows the more
  // button again, so these steps and the callback must be kept in step.
  getEventDispatcher()->setEnabled(false);
  keyListener_->setEnabled(false);
  demoClass::QebPromotion_HideMoreButton();
  runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([this] {
                               getEventDispatcher()->setEnabled(true);
                               keyListener_->setEnabled(true);
                               demoClass::QebPromotion_ShowMoreButton();
                             })));

  log("share");
  TextureCache::getInstance()->removeAllTextures();

  Director* director = Director::getInstance();
  Scene* running = director->getRunningScene();
  // The running scene's vertical scale is set to 1 for the capture and put back right after it.
  // With no running scene both steps are skipped.
  float runningScaleY = running ? running->getScaleY() : 1.0f;
  if (running) running->setScaleY(1.0f);
  Size win = director->getWinSize();
  RenderTexture* picture = RenderTexture::create(static_cast<int>(win.width),
                                                 static_cast<int>(win.height));
  // Has to come before visit, which draws what is visible at that moment. The buttons return at
  // the end of the method.
  setButtonsVisible(false);
  if (picture) {
    picture->setPosition(win.width / 2, win.height / 2);
    picture->begin();
    // The identity transform draws this layer and its children into the picture without any
    // transform from the parent scene. The render call then carries out the queued drawing now
    // rather than at the end of the frame, so the pixels exist before newImage reads them.
    visit(director->getRenderer(), AffineTransform::IDENTITY, true);
    picture->end();
    director->getRenderer()->render();
  }
  if (running) running->setScaleY(runningScaleY);

  // If the picture or the image could not be made, just the saving is skipped; the share sheet
  // still opens and the buttons still come back.
  if (picture) {
    std::string path = FileUtils::getInstance()->getWritablePath() + kShareFile;
    director->getRenderer()->render();
    if (Image* image = picture->newImage(true)) image->saveToFile(path, true);
  }
  demoClass::Open_Share_Sheet();
  setButtonsVisible(true);
}
