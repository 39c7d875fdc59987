#pragma once
// A running scene with one layer on a fresh engine world, fresh audio, settings, files and
// textures, a seeded random source, and the process-wide globals put back afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Globals.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/gl_view.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/settings_store.h"
#include "engine/texture_cache.h"
#include "support/fresh_services.h"
#include "support/temp_dir.h"
#include "support/world.h"

namespace toolkitsupport {

class ToolkitScene : public ::testing::Test {
 protected:
  static constexpr float kFrame = testsupport::World::kFrame;

  ToolkitScene() {
    testsupport::freshServices(dir.path(), assets.path());
    startScene();
  }

  ~ToolkitScene() override {
    LanguageID = saved.languageId;
    isIphone5 = saved.iphone5;
    isIphone = saved.iphone;
    I5_Width = saved.width;
    I5_Height = saved.height;
    testsupport::dropServices();
  }

  // A new design size (exact fit), which is what the director then reports as the window.
  void setWindow(float w, float h) {
    world.view()->setDesignResolutionSize(w, h, engine::ResolutionPolicy::kExactFit);
  }

  engine::AudioEngine* audio() const { return engine::AudioEngine::getInstance(); }

  // Files of every effect started so far, in order.
  std::vector<std::string> effectFiles() const {
    std::vector<std::string> out;
    for (const auto& e : audio()->allEffects()) out.push_back(e.file);
    return out;
  }

  engine::EffectInfo::State effectState(unsigned id) const { return audio()->getEffect(id)->state; }

  struct Saved {
    int languageId = LanguageID;
    bool iphone5 = isIphone5;
    bool iphone = isIphone;
    int width = I5_Width;
    int height = I5_Height;
  } saved;
  testsupport::TempDir dir;     // the writable folder
  testsupport::TempDir assets;  // the packaged assets
  testsupport::World world;
  engine::Scene* scene = nullptr;
  engine::Layer* layer = nullptr;

 private:
  void startScene() {
    scene = engine::Scene::create();
    layer = engine::Layer::create();
    scene->addChild(layer);
    world.director()->runWithScene(scene);
    world.frames(1);
  }
};

}  // namespace toolkitsupport
