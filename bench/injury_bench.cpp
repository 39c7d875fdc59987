// The injured hand: an idle frame (drawn), and the X-ray pick, which draws the bones and the
// tool pad into its snapshot and reads nothing back, then the release that wipes it.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/alloc_counter.h"
#include "engine/director.h"
#include "engine/game_clock.h"
#include "engine/gl_view.h"
#include "engine/texture_cache.h"
#include "scenes/injury/Hand_Injured.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kWarmUpFrames = 150;

engine::GLView* enterInjury() {
  engine::Director::reset();
  engine::gameclock::reset();
  auto* director = engine::Director::getInstance();
  engine::GLView* view = engine::GLView::createWithFrameSize("injury_bench", {768, 1024});
  view->setDesignResolutionSize(768, 1024, engine::ResolutionPolicy::kExactFit);
  director->setOpenGLView(view);
  director->setSceneDrawingEnabled(true);
  engine::TextureCache::getInstance()->loadPlaceholderSizes(HC_SOURCE_DIR "/assets/placeholder_sizes.txt");
  director->runWithScene(Hand_Injured::scene());
  for (int i = 0; i < kWarmUpFrames; ++i) director->mainLoop(kFrame);
  return view;
}

void touch(engine::GLView* view, bool down, engine::Vec2 glPoint) {
  engine::Vec2 p = view->convertGLToView(glPoint);
  intptr_t ids[1] = {0};
  float xs[1] = {p.x};
  float ys[1] = {p.y};
  if (down)
    view->handleTouchesBegin(1, ids, xs, ys);
  else
    view->handleTouchesEnd(1, ids, xs, ys);
}

void BM_InjuryIdleFrame(benchmark::State& state) {
  enterInjury();
  auto* director = engine::Director::getInstance();
  const uint64_t before = allocationCount();
  for (auto _ : state) director->mainLoop(kFrame);
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocationCount() - before) / static_cast<double>(state.iterations());
  engine::Director::reset();
}
BENCHMARK(BM_InjuryIdleFrame)->Unit(benchmark::kMicrosecond);

// One pick and release of the X-ray device: two frames.
void BM_InjuryXrayPickAndRelease(benchmark::State& state) {
  engine::GLView* view = enterInjury();
  auto* director = engine::Director::getInstance();
  // The X-ray icon at layer (140, 78), squeezed to 0.8 about y 512.
  const engine::Vec2 icon(140, 164.8f);
  for (auto _ : state) {
    touch(view, true, icon);
    director->mainLoop(kFrame);
    touch(view, false, icon);
    director->mainLoop(kFrame);
  }
  engine::Director::reset();
}
BENCHMARK(BM_InjuryXrayPickAndRelease)->Unit(benchmark::kMicrosecond);

}  // namespace
