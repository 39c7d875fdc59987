/*
 * Free functions that screens call to fit a layer to tall screens and to attach the more-apps
 * button to it.
 */
#include "app/ShellLayout.h"

#include "app/Globals.h"
#include "engine/director.h"

namespace {
constexpr float kLayerSqueeze = 0.8f;
constexpr float kBackgroundStretch = 1.3f;
constexpr float kMoreAppsInset = 80;
constexpr float kMoreAppsDrop = -20;
}  // namespace

void squeezeForTallScreen(engine::Layer* layer, engine::Sprite* background) {
  if (!isIphone5) return;
  // For a background inside the layer the factors multiply: 1.3 × 0.8 = 1.04, so it keeps slightly
  // more than its normal height.
  background->setScaleY(kBackgroundStretch);
  layer->setScaleY(kLayerSqueeze);
}

MoreAppBTNCommon* addMoreAppsButton(engine::Layer* layer, int z) {
  MoreAppBTNCommon* more = MoreAppBTNCommon::create();
  layer->addChild(more, z);
  more->MoreAppBTN->setPosition(
      engine::Director::getInstance()->getWinSize().width - kMoreAppsInset, kMoreAppsDrop);
  return more;
}
