// The hand spa's heavy moments and its idle frame: a towel stroke of 300 stamps into a
// full-window dirt layer, the two layer copies of a soap and a shower pick, and a drawn idle
// frame of the scene, which must allocate nothing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "app/Globals.h"
#include "bench/alloc_counter.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/game_clock.h"
#include "engine/gl_view.h"
#include "engine/scene.h"
#include "engine/texture_cache.h"
#include "scenes/spa/SpaView2.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// The spa entered on a drawn 768 x 1024 view, its panel up and its opening over.
SpaView2* enterSpa() {
  engine::Director::reset();
  engine::gameclock::reset();
  engine::TextureCache::getInstance()->loadPlaceholderSizes(HC_SOURCE_DIR "/assets/placeholder_sizes.txt");
  auto* director = engine::Director::getInstance();
  engine::GLView* view = engine::GLView::createWithFrameSize("spa_bench", {768, 1024});
  view->setDesignResolutionSize(768, 1024, engine::ResolutionPolicy::kExactFit);
  director->setOpenGLView(view);
  director->setSceneDrawingEnabled(true);
  isIphone5 = true;
  I5_Width = 44;
  engine::Scene* scene = SpaView2::createScene();
  director->runWithScene(scene);
  for (int i = 0; i < 6 * 60; ++i) director->mainLoop(kFrame);
  return static_cast<SpaView2*>(scene->getChildren().front());
}

void touch(void (engine::GLView::*handler)(int, const intptr_t[], const float[], const float[]),
           engine::Vec2 layerPoint) {
  engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
  // Through the layer's 0.8 squeeze about y = 512.
  engine::Vec2 p = view->convertGLToView({layerPoint.x, 512 + (layerPoint.y - 512) * 0.8f});
  intptr_t ids[1] = {0};
  float xs[1] = {p.x};
  float ys[1] = {p.y};
  (view->*handler)(1, ids, xs, ys);
}

void BM_SpaTowelStroke300(benchmark::State& state) {
  SpaView2* spa = enterSpa();
  auto* director = engine::Director::getInstance();
  touch(&engine::GLView::handleTouchesBegin, {582, 106});  // the towel's icon
  director->mainLoop(kFrame);
  bool right = false;
  for (auto _ : state) {
    right = !right;
    touch(&engine::GLView::handleTouchesMove, {right ? 450.0f : 150.0f, 600});
    director->mainLoop(kFrame);
  }
  state.counters["tool"] = spa->selectedTool;
  engine::Director::reset();
}
BENCHMARK(BM_SpaTowelStroke300)->Unit(benchmark::kMicrosecond);

void BM_SpaLayerCopies(benchmark::State& state) {
  SpaView2* spa = enterSpa();
  for (auto _ : state) {
    spa->Soap_Tap();
    spa->Shower_Tap();
  }
  engine::Director::reset();
}
BENCHMARK(BM_SpaLayerCopies)->Unit(benchmark::kMicrosecond);

void BM_SpaIdleFrame(benchmark::State& state) {
  enterSpa();
  auto* director = engine::Director::getInstance();
  // More than a whole round of the slowest drip (drop 64, 13.4 s).
  for (int i = 0; i < 15 * 60; ++i) director->mainLoop(kFrame);
  const uint64_t before = allocationCount();
  for (auto _ : state) director->mainLoop(kFrame);
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocationCount() - before) / static_cast<double>(state.iterations());
  engine::Director::reset();
}
BENCHMARK(BM_SpaIdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
