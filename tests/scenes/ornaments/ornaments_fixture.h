#pragma once
// The ornaments scene on a fresh world with the tall-screen globals of a launched game; taps
// are given in the scene layer's unsqueezed units and go in through the real dispatcher.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "engine/event_dispatcher.h"
#include "engine/sprite.h"
#include "engine/texture_cache.h"
#include "scenes/ornaments/HandOrnaments.h"
#include "scenes/ornaments/StickerView.h"
#include "engine/menu.h"
#include "toolkit/DesignSpace.h"
#include "toolkit/SpriteWithHue.h"

namespace ornamentssupport {

class OrnamentsTest : public appsupport::AppTest {
 protected:
  OrnamentsTest() {
    isIphone5 = true;
    I5_Width = 44;
    I5_Height = 44;
    // The sizes the layout implies (as the placeholder table gives them).
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    cache->setPlaceholderSize("handPalqenBg.png", 768, 1024);
    cache->setPlaceholderSize("HOhand.png", 440, 560);
    cache->setPlaceholderSize("HO_sidepanel_thumb_button.png", 120, 120);
    cache->setPlaceholderSize("HMnone.png", 100, 100);
    cache->setPlaceholderSize("HO_sidepanel_upbtn.png", 100, 60);
    cache->setPlaceholderSize("HO_sidepanel_downbtn.png", 100, 60);
    cache->setPlaceholderSize("Setting_menu.png", 90, 90);
    for (int k = 1; k <= 3; ++k)
      cache->setPlaceholderSize("HObottomThumb" + std::to_string(k) + ".png", 150, 120);
    for (int k = 1; k <= 10; ++k) {
      cache->setPlaceholderSize("stickerSilver" + std::to_string(k) + ".png", 220, 240);
      cache->setPlaceholderSize("stickerGold" + std::to_string(k) + ".png", 220, 240);
      cache->setPlaceholderSize("LOSeelctTatto" + std::to_string(k) + ".png", 120, 120);
    }
  }
  ~OrnamentsTest() override {
    setStickerNo = whichSticker = whichPhase = var_dont_touch_me = 0;
  }

  // Runs the scene without a transition and steps its first frame.
  HandOrnaments* open() {
    enter(HandOrnaments::createScene());
    return runningLayer<HandOrnaments>();
  }
  // Opens the scene and lets its 1 s input hold pass.
  HandOrnaments* openReady() {
    HandOrnaments* scene = open();
    world.advance(1.05);
    return scene;
  }

  // A finger on a point of the scene layer (unsqueezed units).
  void tapLayer(HandOrnaments* scene, engine::Vec2 p) { tapAt(scene, p); }
  // A finger on a point of the side panel's own space.
  void tapPanel(HandOrnaments* scene, engine::Vec2 p) { tapAt(scene->sidePanel, p); }
  void tapThumbnail(HandOrnaments* scene, int k) { tapOn(scene->bottomThumbs[k]); }

  // Picks item k of the current category, turning pages as a player would.
  void chooseItem(HandOrnaments* scene, int k) {
    const int page = k <= 3 ? 1 : k <= 7 ? 2 : 3;
    while (scene->sidePage < page) {
      tapOn(scene->downArrow);
      world.advance(0.45);
    }
    while (scene->sidePage > page) {
      tapOn(scene->upArrow);
      world.advance(0.45);
    }
    tapOn(scene->itemButtons[k]);
    world.advance(0.45);
  }

  bool inputOn() const { return director()->getEventDispatcher()->isEnabled(); }
};

}  // namespace ornamentssupport
