/*
 * Brings the process up, hands control to the splash scene, and quiets the app while it is in the
 * background. Launch works in a fixed order: view, stored settings, text dictionary, layout
 * globals, scene change rule, first scene. The settings store carries the language and the
 * skeleton-cache bookkeeping from one process to the next. The globals set here are read later by
 * the scenes, and the music and effects switches decide what returning to the foreground restores.
 */
#include "app/GameApplication.h"

#include <string>

#include "app/Globals.h"
#include "app/SceneChangeRule.h"
#include "app/SkeletonCache.h"
#include "app/SplashScreen.h"
#include "bridge/demoClass.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/gl_view.h"
#include "engine/settings_store.h"
#include "toolkit/GoogleAnalytics.h"

using namespace engine;

namespace {

constexpr const char* kViewName = "AndroidSampleProject";
constexpr const char* kLanguageFile = "MultiLanguage.plist";
// Left to the maker's analytics account; the wrapper sends nothing in this system.
constexpr const char* kTrackingId = "UA-00000000-1";

constexpr const char* kLocalLanguageKey = "IsLocalAppLanguage";
constexpr const char* kLanguageIdKey = "MyMultiLanguageID";
constexpr const char* kNextNameKey = "SpineResetData";
constexpr const char* kFlagPrefix = "SpineDataFlag_";
constexpr const char* kNextSlotKey = "SpineIndex";
constexpr const char* kFirstTimeKey = "IsAppOpenFirsTime_Spine";
constexpr const char* kAdScaleKey = "AdScaleRatio";
constexpr const char* kScaleRatioKey = "Scale_Ratio";
constexpr const char* kGravityBottomKey = "Ad_Gravity_Bottom";

constexpr int kDefaultLanguage = 13;
constexpr int kFirstNameNumber = 1000;
constexpr int kFirstSlot = 1;
constexpr int kTallOffset = 44;
constexpr float kDesignWidth = 768;
constexpr float kDesignHeight = 1024;
constexpr double kFrameInterval = 1.0 / 60;

// Every atlas registered in the last process has its flag cleared, so this process reads its
// files again into a table that starts empty.
// A launch writes at most one name per cache slot, so the walk stops there: a damaged
// "SpineResetData" near the int limit would otherwise flush the store two billion times.
void resetSkeletonFlags(SettingsStore* store) {
  // The range is inclusive, hence the minus 1: names start at 1000, so as many numbers are visited
  // as there are cache slots.
  constexpr int kLastNameNumber = kFirstNameNumber + kSkeletonCacheSlots - 1;
  if (store->getIntegerForKey(kNextNameKey) < kFirstNameNumber) return;
  // The stored counter is itself visited: a value of 1002 clears the flags for names 1000, 1001
  // and 1002.
  for (int k = kFirstNameNumber; k <= kLastNameNumber && k <= store->getIntegerForKey(kNextNameKey); ++k) {
    std::string atlas = store->getStringForKey(std::to_string(k));
    // A stored name of Hand_L.atlas gives the key SpineDataFlag_Hand_L.atlas.
    store->setBoolForKey(kFlagPrefix + atlas, false);
    store->flush();
  }
}

}  // namespace

GameApplication::GameApplication() = default;

GameApplication::~GameApplication() = default;

void GameApplication::initGLContextAttrs() {
  GLContextAttrs attrs;
  attrs.redBits = 8;
  attrs.greenBits = 8;
  attrs.blueBits = 8;
  attrs.alphaBits = 8;
  attrs.depthBits = 24;
  attrs.stencilBits = 8;
  attrs.multisamplingCount = 0;
  GLView::setGLContextAttrs(attrs);
}

bool GameApplication::applicationDidFinishLaunching() {
  Director* director = Director::getInstance();
  GLView* view = director->getOpenGLView();
  if (!view) {
    // A view already attached to the director is reused, so a repeated launch does not create a
    // second one.
    view = GLView::create(kViewName);
    director->setOpenGLView(view);
  }

  SettingsStore* store = SettingsStore::getInstance();
  LanguageID = store->getBoolForKey(kLocalLanguageKey) ? store->getIntegerForKey(kLanguageIdKey)
                                                       : kDefaultLanguage;
  demoClass::My_LanguageCodeIs(LanguageID);

  // Must come before the counter goes back to 1000 below, since the walk reads it to know how far
  // to go. Reset first, it would stop after name 1000.
  resetSkeletonFlags(store);
  store->setIntegerForKey(kNextSlotKey, kFirstSlot);
  store->flush();
  store->setBoolForKey(kFirstTimeKey, false);
  store->flush();
  store->setIntegerForKey(kNextNameKey, kFirstNameNumber);
  store->flush();

  // Kept for the life of the process; a second launch in the same process refills it.
  ValueMap dictionary = FileUtils::getInstance()->getValueMapFromFile(kLanguageFile);
  // Refilling the existing map keeps the global pointer unchanged for code that holds it.
  if (towerPositions) {
    *towerPositions = std::move(dictionary);
  } else {
    towerPositions = new ValueMap(std::move(dictionary));
  }

  store->setFloatForKey(kAdScaleKey, 1.0f);
  store->flush();
  store->setFloatForKey(kScaleRatioKey, 1.0f);
  store->flush();
  store->setBoolForKey(kGravityBottomKey, false);
  store->flush();

  GoogleAnalytics::setTrackerWithTrackingId(kTrackingId);

  // Set before the first scene is created, because scenes read these offsets while they place
  // their sprites.
  isIphone5 = true;
  I5_Width = kTallOffset;
  I5_Height = kTallOffset;

  director->setDisplayStats(false);
  director->setAnimationInterval(kFrameInterval);
  view->setDesignResolutionSize(kDesignWidth, kDesignHeight, ResolutionPolicy::kExactFit);

  // Installed ahead of runWithScene, so the rule is in place before the first scene starts.
  installSceneChangeRule();
  director->runWithScene(SplashScreen::createScene());
  return true;
}

void GameApplication::applicationDidEnterBackground() {
  Director::getInstance()->pause();
  AudioEngine* audio = AudioEngine::getInstance();
  audio->pauseAllEffects();
  audio->setEffectsVolume(0);
  audio->setBackgroundMusicVolume(0);
}

void GameApplication::applicationWillEnterForeground() {
  Director::getInstance()->resume();
  AudioEngine* audio = AudioEngine::getInstance();
  audio->resumeAllEffects();
  // With music 0 and effects 1, the music stays at the 0 set on leaving and the effects return to
  // 1.0.
  if (music == 1) audio->setBackgroundMusicVolume(1.0f);
  if (effects == 1) audio->setEffectsVolume(1.0f);
}
