#pragma once
// The manicure on a fresh engine world, entered as the selection enters it (tall screen,
// globals at their launch values), its pictures at the sizes of the placeholder table, and
// small steps that bring the visit to each of its phases through real touches.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/Globals.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/log.h"
#include "engine/ref.h"
#include "engine/scene.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"
#include "engine/texture_cache.h"
#include "scenes/manicure/ManiCure.h"
#include "support/fresh_services.h"
#include "support/temp_dir.h"
#include "support/world.h"

namespace manicuresupport {

using engine::Vec2;

class ManiCureTest : public ::testing::Test {
 public:
  static constexpr float kFrame = testsupport::World::kFrame;

  ManiCureTest() {
    testsupport::freshServices(dir.path(), assets.path());
    isIphone5 = true;
    I5_Width = 44;
    I5_Height = 44;
    engine::setLogSink([this](engine::LogLevel, std::string_view, std::string_view message) {
      logs.emplace_back(message);
    });
  }

  ~ManiCureTest() override {
    engine::Director::reset();
    engine::setLogSink(nullptr);
    isIphone5 = saved.iphone5;
    I5_Width = saved.width;
    I5_Height = saved.height;
    testsupport::dropServices();
  }

  // The scene runs; the frame that enters it has passed (t = one frame).
  ManiCure* enter() {
    engine::Scene* scene = ManiCure::createScene();
    world.enter(scene);
    layer = dynamic_cast<ManiCure*>(scene->getChildren().front());
    return layer;
  }

  // GL point of a point in the scene layer's own (unsqueezed) space.
  Vec2 gl(Vec2 layerPoint) const { return layer->convertToWorldSpace(layerPoint); }
  Vec2 centre(engine::Node* node) const {
    engine::Rect box = node->getBoundingBox();
    return Vec2(box.getMidX(), box.getMidY());
  }

  // Each finger step is delivered in the next frame.
  void down(Vec2 layerPoint) {
    world.touchDown(0, gl(layerPoint));
    world.frames(1);
  }
  void move(Vec2 layerPoint) {
    world.touchMove(0, gl(layerPoint));
    world.frames(1);
  }
  void up(Vec2 layerPoint) {
    world.touchUp(0, gl(layerPoint));
    world.frames(1);
  }
  void downGl(Vec2 glPoint) {
    world.touchDown(0, glPoint);
    world.frames(1);
  }
  void moveGl(Vec2 glPoint) {
    world.touchMove(0, glPoint);
    world.frames(1);
  }

  // The bowl picked, carried onto the hand and let go; the water sequence starts 0.8 s after
  // the arrival. The bowl rides 250 GL units above the finger and one move behind it.
  void dropBowl() {
    down(centre(layer->bowl));
    Vec2 spot = layer->bowlTarget->getPosition() - Vec2(0, 250);
    moveGl(spot - Vec2(0, 1));
    moveGl(spot);
    up(spot);
  }
  // The bowl dropped and the frames run until its water sequence starts (its t = 0).
  void startWater() {
    engine::ProgressTimer* before = layer->water;
    dropBowl();
    while (layer->water == before) world.frames(1);
  }
  // The bowl on the hand and the whole sequence waited out: drops placed, tube faded.
  void runWater() {
    dropBowl();
    world.advance(0.8 + 16.4);
  }
  // The dryer taken and led over the drops until the drying completes, then let go.
  void dryHand() {
    down(centre(layer->dryerHitArea));
    for (int k = 0; k < ManiCure::kDrops && !layer->dryingDone; ++k) {
      Vec2 drop = layer->drops[k]->getPosition();
      if (drop.x > 10000) continue;
      move(drop - Vec2(100, 120));
    }
    up(Vec2(100, 700));
  }
  // After the drying: the 1 s lock, the panel built 3 s after it and slid in for 0.8 s.
  void openPanel() {
    runWater();
    dryHand();
    world.advance(3.0 + 0.8 + 0.1);
  }
  void pick(int index) { down(centre(layer->toolThumbs[index])); }

  engine::AudioEngine* audio() const { return engine::AudioEngine::getInstance(); }
  std::vector<std::string> effectFiles() const {
    std::vector<std::string> out;
    for (const auto& e : audio()->allEffects()) out.push_back(e.file);
    return out;
  }
  long effectCount(const std::string& file) const {
    long n = 0;
    for (const auto& e : audio()->allEffects()) n += e.file == file;
    return n;
  }
  // The last effect of that file, or none.
  std::optional<engine::EffectInfo> lastEffect(const std::string& file) const {
    std::optional<engine::EffectInfo> found;
    for (const auto& e : audio()->allEffects())
      if (e.file == file) found = e;
    return found;
  }
  bool sounding(const std::string& file) const {
    for (const auto& e : audio()->playingEffects())
      if (e.file == file) return true;
    return false;
  }
  // Positions that went through the squeezed layer's conversion carry tiny errors.
  static void expectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
  }
  static std::string picture(const engine::Sprite* sprite) {
    return sprite->getTexture() ? sprite->getTexture()->getPath() : std::string();
  }
  std::vector<std::string> javaCalls() const { return world.traces("java"); }

  struct Saved {
    bool iphone5 = isIphone5;
    int width = I5_Width;
    int height = I5_Height;
  } saved;
  testsupport::TempDir dir;
  testsupport::TempDir assets;
  testsupport::World world;
  std::vector<std::string> logs;
  ManiCure* layer = nullptr;
};

}  // namespace manicuresupport
