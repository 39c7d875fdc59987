/*
 * Converts and tests touches, schedules the return to the selection, listens for the back key and
 * marks nodes busy. It keeps no state of its own: delays live on the layer or node passed in, and
 * isBusy simply sees the actions that markBusy or others run there.
 */
#include "toolkit/SceneKit.h"

#include "app/Level_screen.h"
#include "bridge/demoClass.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/event_listener.h"
#include "engine/scene.h"
#include "engine/touch.h"
#include "engine/transition.h"

using namespace engine;

namespace {
constexpr float kSelectionFade = 0.1f;
constexpr const char* kEnableKeyBackKey = "EnableKeyBack";
}  // namespace

Vec2 toLayerSpace(Touch* touch, Node* node) {
  return node->convertToNodeSpace(Director::getInstance()->convertToGL(touch->getLocationInView()));
}

void leaveToSelection(Layer* layer, float delay) {
  // The wait belongs to the layer, so stopping the layer's actions before it ends also cancels the
  // return.
  layer->runAction(Sequence::create(DelayTime::create(delay), CallFunc::create([] {
    demoClass::ShowFullScreenAd();
    Director::getInstance()->replaceScene(
        TransitionFade::create(kSelectionFade, Level_screen::createScene()));
  })));
}

EventListenerKeyboard* addBackKeyListener(Layer* layer, std::function<void()> onBack, float delay) {
  EventListenerKeyboard* listener = EventListenerKeyboard::create();
  listener->onKeyReleased = [onBack = std::move(onBack)](KeyCode key, Event*) {
    if (key == KeyCode::kBack && onBack) onBack();
  };
  layer->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
  listener->setEnabled(false);
  layer->scheduleOnce([listener](float) { listener->setEnabled(true); }, delay, kEnableKeyBackKey);
  return listener;
}

bool hitAtOpacity(Node* node, const Vec2& point, int opacity) {
  // The match is exact: a node still fading in at 254 is not hit when 255 is asked for.
  return node && node->getOpacity() == opacity && node->getBoundingBox().containsPoint(point);
}

bool isBusy(Node* node) { return node && node->getNumberOfRunningActions() > 0; }

void markBusy(Node* node, float seconds, bool stopFirst) {
  if (!node) return;
  // Without this, the node stays busy until its longest action ends: a 2 second marker beside a 5
  // second action means 5 seconds.
  if (stopFirst) node->stopAllActions();
  node->runAction(DelayTime::create(seconds));
}
