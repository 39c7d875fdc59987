/*
 * Shows a full-window picture, then hands over to the title screen through a one-shot timer set up
 * in init. The timer's callback starts the bridge's banner and promotion before it builds the next
 * scene.
 */
#include "app/SplashScreen.h"

#include "toolkit/SceneLayer.h"

#include "app/Main_Screen.h"
#include "bridge/demoClass.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "toolkit/DesignSpace.h"

using namespace engine;

namespace {

constexpr const char* kSplashPicture = "Splash.png";
constexpr const char* kLoadingText = "Loading...";
constexpr const char* kLoadingFont = "Arial Rounded MT Bold";
constexpr float kLoadingFontSize = 50;
constexpr float kLoadingY = 150;
constexpr float kSplashTime = 1.0f;
constexpr float kObbWait = 0.5f;
constexpr const char* kObbLoadedKey = "isObbLoaded";
constexpr const char* kRunKey = "RunMyScene";
constexpr const char* kObbKey = "CheckOBB";

}  // namespace

Scene* SplashScreen::createScene() {
  return sceneWithNewLayer([] { return new SplashScreen(); });
}

bool SplashScreen::init() {
  // On failure nothing has been created yet, so both child pointers stay null.
  if (!Layer::init()) return false;
  demoClass::QebPromotion_HideMoreButton();

  Size win = Director::getInstance()->getWinSize();
  splash_ = Sprite::create(kSplashPicture);
  splash_->setPosition(win.width / 2, win.height / 2);
  // Width and height scale separately, so the picture's proportions can change with the window.
  splash_->setScale(DesignScaleX(), DesignScaleY());
  addChild(splash_);

  // Made and added, but never shown.
  loading_ = Label::createWithSystemFont(kLoadingText, kLoadingFont, kLoadingFontSize, Size::ZERO,
                                         TextHAlignment::kLeft, TextVAlignment::kTop);
  loading_->setColor(Color3B::BLACK);
  loading_->setPosition(win.width / 2, kLoadingY);
  addChild(loading_);
  loading_->setOpacity(0);

  scheduleOnce([this](float dt) { RunMyScene(dt); }, kSplashTime, kRunKey);
  return true;
}

void SplashScreen::RunMyScene(float) {
  demoClass::Initialize_AdmobBanner();
  demoClass::LoadQebPromotion();
  // The title scene is built here, as the argument, so its layer's init runs after both bridge
  // calls above.
  Director::getInstance()->replaceScene(Main_Screen::scene());
}

void SplashScreen::CheckOBB() {
  SettingsStore* store = SettingsStore::getInstance();
  if (!store->getBoolForKey(kObbLoadedKey)) return;
  // The flag is used up and saved before the timer is set, so a later check returns early until
  // something sets it again.
  store->setBoolForKey(kObbLoadedKey, false);
  store->flush();
  unschedule(kObbKey);
  scheduleOnce([this](float dt) { RunMyScene(dt); }, kObbWait, kRunKey);
}
