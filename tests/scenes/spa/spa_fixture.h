#pragma once
// The hand spa entered on a fresh world (pictures at the sizes of the placeholder table).
// Fingers are placed in the layer's own (unsqueezed) space and carried to the screen through
// the layer's 0.8 squeeze, so tests speak the scene's coordinates.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Globals.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/image.h"
#include "engine/particle_system.h"
#include "engine/texture.h"
#include "engine/random.h"
#include "engine/render_texture.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/texture_cache.h"
#include "scenes/spa/SpaView2.h"
#include "support/fresh_services.h"
#include "support/temp_dir.h"
#include "support/world.h"

namespace spatest {

// Points carried through the squeeze and back lose a little.
inline void expectNear(engine::Vec2 actual, engine::Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f);
  EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

class SpaTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = testsupport::World::kFrame;

  SpaTest() {
    testsupport::freshServices(dir.path(), assets.path());
    isIphone5 = true;
    I5_Width = 44;
  }

  ~SpaTest() override {
    engine::Director::reset();
    isIphone5 = saved.iphone5;
    I5_Width = saved.width;
    testsupport::dropServices();
  }

  // Enters the scene; the frame of the entry is game time 0 for the layer's schedules.
  void enter() {
    world.enter(SpaView2::createScene());
    spa = dynamic_cast<SpaView2*>(world.director()->getRunningScene()->getChildren().front());
    ASSERT_NE(spa, nullptr);
  }

  // Entered, the panel up and every opening lock gone (at 6 s).
  void enterReady() {
    enter();
    world.advance(6.0);
  }

  // A layer point as the finger touches the screen.
  static engine::Vec2 screen(engine::Vec2 p) { return {p.x, 512 + (p.y - 512) * 0.8f}; }

  void down(engine::Vec2 p) { world.touchDown(0, screen(p)); world.frames(1); }
  void move(engine::Vec2 p) { world.touchMove(0, screen(p)); world.frames(1); }
  void up(engine::Vec2 p) { world.touchUp(0, screen(p)); world.frames(1); }
  void tap(engine::Vec2 p) { world.tap(screen(p)); }

  // A panel icon's centre in the layer's space (the page layer is a child of the layer).
  engine::Vec2 iconInLayer(int n) const {
    engine::Vec2 world = spa->pageLayer->convertToWorldSpace(spa->panelIcons[n]->getPosition());
    return spa->convertToNodeSpace(world);
  }

  // Picks tool n from its icon (the panel must show its page) and keeps the finger down.
  void pick(int n) { down(iconInLayer(n)); }
  // Lifts the finger where it is and waits out the put-away lock.
  void release() {
    up(spa->touchPoint);
    world.advance(0.3);
  }

  // The next arrow, to page 2, and the wait for the slide and its lock.
  void toPage2() {
    tap(spa->pageNextArrow->getPosition());
    world.advance(0.6);
  }

  engine::AudioEngine* audio() const { return engine::AudioEngine::getInstance(); }
  std::vector<std::string> effectFiles() const {
    std::vector<std::string> out;
    for (const auto& e : audio()->allEffects()) out.push_back(e.file);
    return out;
  }
  int effectCount(const std::string& file) const {
    auto files = effectFiles();
    return static_cast<int>(std::count(files.begin(), files.end(), file));
  }
  bool playing(const std::string& file) const {
    for (const auto& e : audio()->playingEffects())
      if (e.file == file) return true;
    return false;
  }

  // Alpha of a dirt layer at a point of the layer's space (layers cover the design window).
  static int alphaAt(engine::RenderTexture* layer, engine::Vec2 p) {
    engine::Image* image = layer->newImage(true);
    const int x = static_cast<int>(p.x), row = image->getHeight() - 1 - static_cast<int>(p.y);
    return image->getData()[(static_cast<std::size_t>(row) * image->getWidth() + x) * 4 + 3];
  }
  static std::vector<uint8_t> pixelsOf(engine::RenderTexture* layer) {
    engine::Image* image = layer->newImage(true);
    return {image->getData(), image->getData() + image->getDataLen()};
  }

  struct Saved {
    bool iphone5 = isIphone5;
    int width = I5_Width;
  } saved;
  testsupport::TempDir dir;
  testsupport::TempDir assets;
  testsupport::World world;
  SpaView2* spa = nullptr;
};

}  // namespace spatest
