// One frame step of the director over trees of moving nodes: with drawing off for the logic
// alone, and with 1,000 sprites drawn. Reports time per node per frame and heap allocations
// per frame (which must be 0 once warmed up).
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "bench/alloc_counter.h"
#include "host/counting_new.h"

#include "engine/actions_interval.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/event_dispatcher.h"
#include "engine/event_listener.h"
#include "engine/renderer.h"
#include "engine/game_clock.h"
#include "engine/gl_view.h"
#include "engine/node.h"
#include "engine/ref.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/touch.h"
#include "engine/texture.h"
#include "app/Globals.h"
#include "engine/file_utils.h"
#include "engine/texture_cache.h"
#include "scenes/design/HandOver.h"
#include "scenes/editor/PlayArea1.h"

uint64_t allocationCount() { return countedAllocations(); }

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

  const uint64_t before = countedAllocations();
  // The measurement's own clock; the frames themselves only see the fixed step.
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) director->mainLoop(kFrame);
  const auto elapsed = std::chrono::steady_clock::now() - start;
  const uint64_t allocations = countedAllocations() - before;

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

// One frame carrying one finger move, drawing off, over a scene of `nodes` still nodes in
// nested layers of mixed z, a tenth of them with a touch listener that holds the finger; one
// listener for all touches on the scene besides. Delivering the move walks the whole tree to
// order the listeners; it must allocate nothing.
void BM_TouchMove(benchmark::State& state) {
  const int nodes = static_cast<int>(state.range(0));
  engine::Director::reset();
  engine::gameclock::reset();
  setUpView(false);
  auto* director = engine::Director::getInstance();
  engine::Scene* scene = engine::Scene::create();
  engine::Node* parent = scene;
  long moves = 0;
  for (int i = 0; i < nodes; ++i) {
    engine::Node* node = engine::Node::create();
    node->setPosition(static_cast<float>(i % 700), static_cast<float>(i % 1000));
    parent->addChild(node, i % 5 - 2);
    if (i % 30 == 29) parent = node;
    if (i % 10 != 0) continue;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    listener->onTouchMoved = [&moves](engine::Touch*, engine::Event*) { ++moves; };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
  }
  auto* all = engine::EventListenerTouchAllAtOnce::create();
  all->onTouchesMoved = [&moves](const std::vector<engine::Touch*>&, engine::Event*) { ++moves; };
  director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(all, scene);
  director->runWithScene(scene);
  director->mainLoop(kFrame);  // the scene enters

  engine::GLView* view = director->getOpenGLView();
  const intptr_t id = 0;
  float x = 100, y = 100;
  view->handleTouchesBegin(1, &id, &x, &y);
  auto moveOnce = [&] {
    x = x < 600 ? x + 1 : 100;
    view->handleTouchesMove(1, &id, &x, &y);
    director->mainLoop(kFrame);
  };
  for (int i = 0; i < kWarmUpFrames; ++i) moveOnce();

  moves = 0;
  const uint64_t before = countedAllocations();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) moveOnce();
  const auto elapsed = std::chrono::steady_clock::now() - start;
  const uint64_t allocations = countedAllocations() - before;
  const double frames = static_cast<double>(state.iterations());
  const long listeners = (nodes + 9) / 10 + 1;
  if (moves != static_cast<long>(state.iterations()) * listeners)
    state.SkipWithError("the moves did not reach every listener");
  state.counters["ns_per_node"] =
      std::chrono::duration<double, std::nano>(elapsed).count() / (frames * nodes);
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
  view->handleTouchesEnd(1, &id, &x, &y);
  director->mainLoop(kFrame);
  engine::Director::reset();
}
BENCHMARK(BM_TouchMove)->Arg(300)->Unit(benchmark::kMicrosecond);

// The nail art editor of one finger, running on its own, drawing on, with a stroke, a gem and
// a print in place (made the way a save sees them). Its writable folder is a fresh temporary one.
PlayArea1* openEditor() {
  engine::Director::reset();
  engine::gameclock::reset();
  setUpView(true);
  const auto folder = std::filesystem::temp_directory_path() / "hc_editor_bench";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  engine::FileUtils::getInstance()->setWritablePath(folder.string() + "/");
  engine::TextureCache::getInstance()->loadPlaceholderSizes(HC_PLACEHOLDER_SIZES);
  isIphone5 = true;
  I5_Width = I5_Height = 44;
  isPlayarea_finger_1 = 2;
  WhichHand = 0;
  engine::Scene* scene = PlayArea1::scene();
  auto* editor = static_cast<PlayArea1*>(scene->getChildren()[0]);
  engine::Director::getInstance()->runWithScene(scene);
  auto* stroke = engine::RenderTexture::create(768, 1024);
  stroke->setPosition(384, 512);
  editor->addChild(stroke, 1, ++editor->strokeTag);
  auto* gem = engine::Sprite::create("theme_1_diamond_1.png");
  gem->setScale(0.25f);
  gem->setPosition(380, 600);
  editor->addChild(gem, 4, editor->stickerTag++);
  editor->setPieceLook(gem->getTag(), "theme_1_diamond_1.png");
  auto* print = engine::Sprite::create("greyscaleImage_flowerPrint_1.png");
  print->setPosition(390, 610);
  editor->addChild(print, 2, editor->printTag++);
  editor->setPieceLook(print->getTag(), "greyscaleImage_flowerPrint_1.png", {255, 69, 68});
  return editor;
}

// An idle editor frame: the per-frame callbacks, panels and strips drawn; no allocation.
void BM_EditorIdleFrame(benchmark::State& state) {
  openEditor();
  runFrames(state, 1);
  engine::Director::reset();
}
BENCHMARK(BM_EditorIdleFrame)->Unit(benchmark::kMicrosecond);

// The design save of done and the back key: three full-screen pictures rendered, read back
// and written as PNG, then the records. It runs in one frame's callback.
void BM_EditorDesignSave(benchmark::State& state) {
  PlayArea1* editor = openEditor();
  for (int i = 0; i < 10; ++i) engine::Director::getInstance()->mainLoop(kFrame);
  for (auto _ : state) editor->saveDesign();
  engine::Director::reset();
}
BENCHMARK(BM_EditorDesignSave)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
