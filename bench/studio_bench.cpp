// The nail design studio's heavy single frames: a finger's saved design shown on the hand (a
// masked render and its PNG), an apply-to-all import (five of them), the copy of one hand to
// the other (decodes, writes and renders), and the share screenshot.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/game_clock.h"
#include "engine/gl_view.h"
#include "engine/menu_item.h"
#include "engine/ref.h"
#include "engine/render_texture.h"
#include "engine/scene.h"
#include "engine/settings_store.h"
#include "engine/texture_cache.h"
#include "scenes/design/HandOver.h"
#include "scenes/design/PlayArea.h"
#include "scenes/editor/PlayArea1.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr float kFrame = 1.0f / 60;

class StudioBench {
 public:
  StudioBench() {
    engine::Director::reset();
    engine::gameclock::reset();
    engine::FileUtils::destroyInstance();
    engine::FileUtils::getInstance()->setWritablePath(folder_.path());
    engine::SettingsStore::destroyInstance();
    engine::TextureCache::destroyInstance();
    // The editor's nail and its canvas at their real sizes.
    engine::TextureCache::getInstance()->setPlaceholderSize("Finger_Nail_1.png", 300, 400);
    auto* director = engine::Director::getInstance();
    engine::GLView* view = engine::GLView::createWithFrameSize("studio_bench", {768, 1024});
    view->setDesignResolutionSize(768, 1024, engine::ResolutionPolicy::kExactFit);
    director->setOpenGLView(view);
    director->setSceneDrawingEnabled(true);
    director->runWithScene(PlayArea::scene());
    director->mainLoop(kFrame);
    for (engine::Node* child : director->getRunningScene()->getChildren())
      if (auto* layer = dynamic_cast<PlayArea*>(child)) studio_ = layer;
    if (studio_) studio_->welcome_message_action(studio_->popupYesItem);
    for (int i = 0; i < 240; ++i) director->mainLoop(kFrame);
  }
  ~StudioBench() {
    engine::Director::reset();
    engine::TextureCache::destroyInstance();
    engine::SettingsStore::destroyInstance();
    engine::FileUtils::destroyInstance();
    IsPlayArea1 = 0;
    isPlayarea = isApplyToAll = isApplyRenderTexture = isMultiLanguagePopupOpen = false;
  }
  PlayArea* studio() const { return studio_; }

  // Every finger of the left hand saved by the editor, painted.
  bool saveLeftHand() {
    isPlayarea_finger_1 = 2;
    WhichHand = 0;
    isApplyToAll = true;
    engine::RefPtr<PlayArea1> editor(PlayArea1::create());
    if (!editor || !editor->canvasTexture) return false;
    editor->canvasTexture->beginWithClear(0.8f, 0.2f, 0.3f, 1.0f);
    editor->canvasTexture->end();
    editor->saveDesign();
    isApplyToAll = false;
    return true;
  }

 private:
  testsupport::TempDir folder_;
  PlayArea* studio_ = nullptr;
};

// The frame after the editor pops with one finger (or, with `all`, the whole hand) saved.
void BM_StudioImport(benchmark::State& state) {
  const bool all = state.range(0) != 0;
  StudioBench bench;
  if (!bench.studio() || !bench.saveLeftHand()) {
    state.SkipWithError("no studio or no GL");
    return;
  }
  auto* director = engine::Director::getInstance();
  for (auto _ : state) {
    (all ? isApplyToAll : isPlayarea) = true;
    director->mainLoop(kFrame);
  }
}
BENCHMARK(BM_StudioImport)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The apply-to-both yes with five designed fingers (each run copies back the other way).
void BM_StudioApplyToBoth(benchmark::State& state) {
  StudioBench bench;
  if (!bench.studio() || !bench.saveLeftHand()) {
    state.SkipWithError("no studio or no GL");
    return;
  }
  isApplyToAll = true;
  engine::Director::getInstance()->mainLoop(kFrame);
  for (auto _ : state) bench.studio()->applyToBothHands();
}
BENCHMARK(BM_StudioApplyToBoth)->Unit(benchmark::kMillisecond);

// The setting panel's share button: the scene drawn into a picture and written.
void BM_StudioShare(benchmark::State& state) {
  StudioBench bench;
  if (!bench.studio()) {
    state.SkipWithError("no studio");
    return;
  }
  for (auto _ : state) bench.studio()->ActionOnSettingPanel(bench.studio()->settingItem[4]);
}
BENCHMARK(BM_StudioShare)->Unit(benchmark::kMillisecond);

}  // namespace
