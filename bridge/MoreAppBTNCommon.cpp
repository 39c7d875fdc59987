/*
 * Waits for a picture delivered at run time, then shows it as a tappable button. init builds a
 * hidden sprite, registers the touch listener and starts the per-frame update, which polls two
 * values set through the native methods: a flag and a path. Once both are usable, update shows the
 * sprite and stops itself. Touches are handled apart from this, and Touch_Method can mute them for
 * a while.
 */
#include "bridge/MoreAppBTNCommon.h"

#include "bridge/NativeMethods.h"
#include "bridge/demoClass.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "toolkit/DesignSpace.h"
#include "toolkit/GoogleAnalytics.h"

using namespace engine;

namespace {
constexpr const char* kScreenName = "Harnowisp : MoreAppBTNCommon";
constexpr int kButtonZ = 20;
constexpr const char* kEnableTouchKey = "MoreAppBTNCommon.EnableTouch";
}  // namespace

MoreAppBTNCommon* MoreAppBTNCommon::create() {
  auto* layer = new MoreAppBTNCommon();
  if (layer->init()) {
    layer->autorelease();
    return layer;
  }
  delete layer;
  return nullptr;
}

Scene* MoreAppBTNCommon::createScene() {
  Scene* scene = Scene::create();
  // If the layer fails to initialise, the caller still gets a scene, only an empty one.
  if (MoreAppBTNCommon* layer = create()) scene->addChild(layer);
  return scene;
}

MoreAppBTNCommon::~MoreAppBTNCommon() = default;

bool MoreAppBTNCommon::init() {
  if (!Layer::init()) return false;
  GoogleAnalytics::sendScreen(kScreenName);
  demoClass::QebPromotion_ShowHomeScreenPopup(false);
  demoClass::QebPromotion_HideMoreButton();

  MoreAppBTN = Sprite::create();
  MoreAppBTN->setPosition(OffscreenPosition);
  addChild(MoreAppBTN, kButtonZ);
  MoreAppBTN->setVisible(false);

  touchListener = EventListenerTouchOneByOne::create();
  touchListener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchesBegan(t, e); };
  touchListener->onTouchMoved = [this](Touch* t, Event* e) { onTouchesMoved(t, e); };
  touchListener->onTouchEnded = [this](Touch* t, Event* e) { onTouchesEnded(t, e); };
  log("More download c++ called");
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener, this);

  scheduleUpdate();
  return true;
}

void MoreAppBTNCommon::update(float) {
  if (!isMoreAppShowFromService) return;
  // A copy: the Java part may replace the path meanwhile.
  const std::string path = MoreAppPath.get();
  // The flag and the path arrive in separate calls, so the file may not be there yet; update stays
  // scheduled and tries again next frame.
  if (!FileUtils::getInstance()->isFileExist(path)) return;
  MoreAppBTN->setTexture(path);
  MoreAppBTN->setVisible(true);
  // Ends the polling, so a path sent later does not change the picture.
  unscheduleUpdate();
}

Vec2 MoreAppBTNCommon::toLayer(const Touch* touch) const {
  return convertToNodeSpace(Director::getInstance()->convertToGL(touch->getLocationInView()));
}

bool MoreAppBTNCommon::onTouchesBegan(Touch* touch, Event*) {
  touchPoint = toLayer(touch);
  // The sprite is a child of this layer, so its bounding box and touchPoint share one space. The
  // tap is reported on touch down; sliding off afterwards does not cancel it.
  if (MoreAppBTN->getBoundingBox().containsPoint(touchPoint)) {
    demoClass::MoreAppBTNOnClickListener(false);
  }
  return true;
}

void MoreAppBTNCommon::onTouchesMoved(Touch* touch, Event*) { touchPoint = toLayer(touch); }

void MoreAppBTNCommon::onTouchesEnded(Touch* touch, Event*) {
  touchPoint = toLayer(touch);
  log("%f,%f", static_cast<double>(touchPoint.x), static_cast<double>(touchPoint.y));
}

void MoreAppBTNCommon::EnableTouch() { touchListener->setEnabled(true); }

void MoreAppBTNCommon::DisableTouch() { touchListener->setEnabled(false); }

void MoreAppBTNCommon::Touch_Method(float seconds) {
  DisableTouch();
  // Without this an older timer could end a newer pause early: after Touch_Method(2) and, one
  // second later, Touch_Method(5), touch returns at second 6, not 2.
  unschedule(kEnableTouchKey);
  scheduleOnce([this](float) { EnableTouch(); }, seconds, kEnableTouchKey);
}
