#pragma once
// The game started as the platform starts it (start hook, then the application's run) on a
// fresh engine world: fresh settings, audio, files and textures in a temporary folder, the
// random source seeded, and the process-wide globals put back afterwards.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "app/Globals.h"
#include "bridge/NativeMethods.h"
#include "engine/application.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/file_utils.h"
#include "engine/jni_helper.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "engine/texture_cache.h"
#include "engine/transition.h"
#include "scenes/design/HandOver.h"
#include "support/fresh_services.h"
#include "support/temp_dir.h"
#include "support/world.h"

namespace appsupport {

// A stand-in for the packaged "Hand_L.json": one slot whose box spans 400 x 800 units above
// the skeleton's origin, so the hand can be tapped, and the animations the screens name.
inline constexpr const char* kHandJson = R"({
  "bones": [ { "name": "root" } ],
  "slots": [ { "name": "palm", "bone": "root", "attachment": "palm" } ],
  "skins": { "default": { "palm": { "palm": { "y": 400, "width": 400, "height": 800 } } } },
  "animations": {
    "Idle": { "bones": { "root": { "rotate": [ { "time": 0, "angle": 0 }, { "time": 1, "angle": 0 } ] } } },
    "Idle_Eb": { "bones": { "root": { "rotate": [ { "time": 0, "angle": 0 }, { "time": 1, "angle": 0 } ] } } },
    "Tap": { "bones": { "root": { "rotate": [ { "time": 0, "angle": 0 }, { "time": 0.5, "angle": 0 } ] } } }
  }
})";
inline constexpr const char* kHandAtlas = "Hand_L.png\nsize: 16, 16\npalm\n  xy: 0, 0\n  size: 16, 16\n";

class AppTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = testsupport::World::kFrame;

  AppTest() {
    testsupport::freshServices(dir.path(), assets.path());
    // Every process starts with both sound switches on.
    ::music = 1;
    ::effects = 1;
    isshowFullAdAtLevelScreenFromService = false;
    engine::setLogSink([this](engine::LogLevel level, std::string_view tag, std::string_view m) {
      logs.push_back({level, std::string(tag), std::string(m)});
    });
  }

  ~AppTest() override {
    // Scenes end while the services they use are still there.
    engine::Director::reset();
    engine::setLogSink(nullptr);
    LanguageID = saved.languageId;
    isIphone5 = saved.iphone5;
    I5_Width = saved.width;
    I5_Height = saved.height;
    music = saved.music;
    effects = saved.effects;
    reset_view = saved.resetView;
    isshowFullAdAtLevelScreenFromService = saved.fullAd;
    testsupport::dropServices();
  }

  // The library load and the first GL surface: start hook, run, and the first frame, in which
  // the splash scene enters.
  void launch() {
    engine_app_init(nullptr);
    ASSERT_NE(engine::Application::getInstance(), nullptr);
    ASSERT_EQ(engine::Application::getInstance()->run(), 0);
    world.frames(1);
  }

  // Replaces the running scene without a transition and runs the frame in which it enters.
  void enter(engine::Scene* scene) {
    director()->replaceScene(scene);
    world.frames(1);
  }

  // Puts the stand-in hand skeleton where the screens look for "Hand_L.json".
  void installHand() {
    writeResource("Hand_L.json", kHandJson);
    writeResource("Hand_L.atlas", kHandAtlas);
  }

  // A packaged asset.
  void writeResource(const std::string& name, const std::string& text) {
    std::ofstream(assets.file(name)) << text;
  }
  // A file in the writable folder.
  void writeFile(const std::string& name, const std::string& text) {
    std::ofstream(dir.file(name)) << text;
  }

  engine::Director* director() const { return world.director(); }
  engine::SettingsStore* store() const { return engine::SettingsStore::getInstance(); }
  engine::AudioEngine* audio() const { return engine::AudioEngine::getInstance(); }
  bool inputOn() const { return director()->getEventDispatcher()->isEnabled(); }

  // The running scene's layer of type T, or null.
  template <class T>
  T* runningLayer() const {
    engine::Scene* scene = director()->getRunningScene();
    if (!scene) return nullptr;
    for (engine::Node* child : scene->getChildren())
      if (auto* layer = dynamic_cast<T*>(child)) return layer;
    return nullptr;
  }

  // A finger on a point given in `node`'s own space.
  void tapAt(engine::Node* node, engine::Vec2 point) { world.tap(node->convertToWorldSpace(point)); }
  // A finger on the centre of a node's bounding box.
  void tapOn(engine::Node* node) {
    engine::Rect box = node->getBoundingBox();
    tapAt(node->getParent(), engine::Vec2(box.getMidX(), box.getMidY()));
  }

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
  std::vector<std::string> javaCalls() const { return world.traces("java"); }
  long javaCount(const std::string& call) const {
    long n = 0;
    for (const auto& c : javaCalls()) n += c == call;
    return n;
  }
  bool logged(const std::string& message) const {
    for (const auto& l : logs)
      if (l.message == message) return true;
    return false;
  }
  static std::string picture(const engine::Sprite* sprite) {
    return sprite->getTexture() ? sprite->getTexture()->getPath() : std::string();
  }

  struct LogLine {
    engine::LogLevel level;
    std::string tag;
    std::string message;
  };
  std::vector<LogLine> logs;

  struct Saved {
    int languageId = LanguageID;
    bool iphone5 = isIphone5;
    int width = I5_Width;
    int height = I5_Height;
    int music = ::music;
    int effects = ::effects;
    bool resetView = reset_view;
    bool fullAd = isshowFullAdAtLevelScreenFromService;
  } saved;
  testsupport::TempDir dir;     // the writable folder
  testsupport::TempDir assets;  // the packaged assets
  testsupport::World world;
};

}  // namespace appsupport
