// One frame step of the director over trees of moving nodes: with drawing off for the logic
// alone, and with 1,000 sprites drawn. Reports time per node per frame and heap allocations
// per frame (which must be 0 once warmed up).
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>

#include "bench/alloc_counter.h"

#include "engine/actions_interval.h"
#include "engine/director.h"
#include "engine/renderer.h"
#include "engine/game_clock.h"
#include "engine/gl_view.h"
#include "engine/node.h"
#include "engine/ref.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/texture.h"

namespace {
std::atomic<uint64_t> gAllocations{0};

void* allocate(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t align) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  auto a = static_cast<std::size_t>(align);
  if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
  throw std::bad_alloc();
}
}  // namespace

uint64_t allocationCount() { return gAllocations.load(std::memory_order_relaxed); }

// Every allocation of the process is counted; the benchmark reads the count around its loop.
void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}
void* operator new(std::size_t size, std::align_val_t align) { return allocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) {
  return allocateAligned(size, align);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

constexpr float kFrame = 1.0f / 60;
// Longer than one round of the nodes' action, so every per-round path has run once.
constexpr int kWarmUpFrames = 150;

void setUpView(bool drawing) {
  auto* director = engine::Director::getInstance();
  engine::GLView* view = engine::GLView::createWithFrameSize("frame_bench", {768, 1024});
  view->setDesignResolutionSize(768, 1024, engine::ResolutionPolicy::kExactFit);
  director->setOpenGLView(view);
  director->setSceneDrawingEnabled(drawing);
}

// Moves back and forth for ever.
void moveForever(engine::Node* node) {
  const engine::Vec2 step(40, 10);
  node->runAction(engine::RepeatForever::create(engine::Sequence::create(
      engine::MoveBy::create(1.0f, step), engine::MoveBy::create(1.0f, -step))));
}

// A scene with one layer holding `count` nodes made by `make`, each moving.
template <class Make>
void buildMovingTree(int count, Make make) {
  engine::Scene* scene = engine::Scene::create();
  engine::Layer* layer = engine::Layer::create();
  scene->addChild(layer);
  for (int i = 0; i < count; ++i) {
    engine::Node* node = make();
    node->setPosition(static_cast<float>(i % 700), static_cast<float>(i % 1000));
    moveForever(node);
    layer->addChild(node);
  }
  engine::Director::getInstance()->runWithScene(scene);
}

struct Measured {
  double nsPerNode;
  double allocsPerFrame;
};

// Warms up, then runs the benchmark's frames.
Measured runFrames(benchmark::State& state, int nodes) {
  auto* director = engine::Director::getInstance();
  for (int i = 0; i < kWarmUpFrames; ++i) director->mainLoop(kFrame);

  const uint64_t before = gAllocations.load(std::memory_order_relaxed);
  // The measurement's own clock; the frames themselves only see the fixed step.
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) director->mainLoop(kFrame);
  const auto elapsed = std::chrono::steady_clock::now() - start;
  const uint64_t allocations = gAllocations.load(std::memory_order_relaxed) - before;

  const double frames = static_cast<double>(state.iterations());
  Measured m{std::chrono::duration<double, std::nano>(elapsed).count() / (frames * nodes),
             static_cast<double>(allocations) / frames};
  state.counters["ns_per_node"] = m.nsPerNode;
  state.counters["allocs_per_frame"] = m.allocsPerFrame;
  return m;
}

void BM_FrameStep(benchmark::State& state) {
  const int nodes = static_cast<int>(state.range(0));
  engine::Director::reset();
  engine::gameclock::reset();
  setUpView(false);
  buildMovingTree(nodes, [] { return engine::Node::create(); });
  runFrames(state, nodes);
  engine::Director::reset();
}
BENCHMARK(BM_FrameStep)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same frame with drawing on: 1,000 moving sprites sharing one small texture.
void BM_FrameStepDrawingSprites(benchmark::State& state) {
  const int sprites = static_cast<int>(state.range(0));
  engine::Director::reset();
  engine::gameclock::reset();
  setUpView(true);
  constexpr int kSide = 16;
  std::vector<uint8_t> pixels(kSide * kSide * 4, 200);
  engine::RefPtr<engine::Texture2D> texture = engine::adopt(new engine::Texture2D());
  if (!texture->initWithData(pixels.data(), kSide, kSide)) {
    state.SkipWithError("no GL texture");
    return;
  }
  buildMovingTree(sprites, [&] { return engine::Sprite::createWithTexture(texture.get()); });
  runFrames(state, sprites);
  engine::Renderer* renderer = engine::Director::getInstance()->getRenderer();
  state.counters["draw_calls"] = static_cast<double>(renderer->getDrawCalls());
  state.counters["quads"] = static_cast<double>(renderer->getQuadCount());
  engine::Director::reset();
}
BENCHMARK(BM_FrameStepDrawingSprites)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
