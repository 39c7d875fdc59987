#pragma once
// The nail design studio running on a fresh engine world as after launch (tall screen,
// I5_Height 44), and the globals it shares
// put back afterwards. Touches go in through the view at the point where a node is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "app/Globals.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/game_clock.h"
#include "engine/menu.h"
#include "engine/menu_item.h"
#include "engine/scene.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "engine/texture_cache.h"
#include "scenes/design/HandOver.h"
#include "scenes/design/PlayArea.h"
#include "support/fresh_services.h"
#include "support/temp_dir.h"
#include "support/world.h"

namespace studiosupport {

inline void resetHandOver() {
  IsPlayArea1 = 0;
  WhichHand = 0;
  isPlayarea_finger_1 = 0;
  isPlayarea = false;
  isApplyToAll = false;
  isApplyRenderTexture = false;
  LeftNail = RightNail = fingureNailShapeValue = 1;
  Hand_Select = fingureColorValue = 1;
  isMultiLanguagePopupOpen = false;
  CurrentView = 1;
  reset_view = false;
  Camera_On = false;
  ScalePixels = 100.0f;
  IsScaleWithAnimation = false;
}

class StudioTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = testsupport::World::kFrame;

  StudioTest() {
    testsupport::freshServices(dir.path(), assets.path());
    resetHandOver();
    isIphone5 = true;
    I5_Width = 44;
    I5_Height = 44;
    LanguageID = 0;
  }
  ~StudioTest() override {
    engine::Director::reset();
    resetHandOver();
    LanguageID = saved.languageId;
    isIphone5 = saved.iphone5;
    I5_Width = saved.width;
    I5_Height = saved.height;
    testsupport::dropServices();
  }

  // The studio entered as the running scene; its first frame has run.
  PlayArea* enterStudio() {
    world.enter(PlayArea::scene());
    studio = runningLayer<PlayArea>();
    return studio;
  }
  // Entered, the welcome answered and the background strip usable (2.0 s + 1.5 s later).
  PlayArea* enterReady() {
    enterStudio();
    world.advance(0.6);
    tapOn(studio->popupYesItem);
    world.advance(3.6);
    world.clearTraces();
    effectMark = audio()->allEffects().size();
    return studio;
  }

  template <class T>
  T* runningLayer() const {
    engine::Scene* scene = world.director()->getRunningScene();
    if (!scene) return nullptr;
    for (engine::Node* child : scene->getChildren())
      if (auto* layer = dynamic_cast<T*>(child)) return layer;
    return nullptr;
  }

  // A finger on a point of `node`'s space, or on the middle of a node as drawn.
  void tapAt(engine::Node* node, engine::Vec2 point) { world.tap(node->convertToWorldSpace(point)); }
  void tapOn(engine::Node* node) { world.tap(pointOn(node)); }
  // The middle of a node as drawn, in GL points.
  static engine::Vec2 pointOn(engine::Node* node) {
    engine::Rect box = node->getBoundingBox();
    return node->getParent()->convertToWorldSpace(engine::Vec2(box.getMidX(), box.getMidY()));
  }
  // A rail icon of category k, then its strip opened and usable.
  void openCategory(int k, double wait = 1.5 + kFrame) {
    tapOn(studio->toolIcon[k - 1]);
    world.advance(wait);
  }

  engine::AudioEngine* audio() const { return engine::AudioEngine::getInstance(); }
  engine::SettingsStore* store() const { return engine::SettingsStore::getInstance(); }
  std::vector<std::string> effectFiles() const {
    std::vector<std::string> out;
    for (const auto& e : audio()->allEffects()) out.push_back(e.file);
    return out;
  }
  // The effects started since enterReady (or since the mark was moved).
  std::vector<std::string> newEffects() const {
    std::vector<std::string> all = effectFiles();
    return std::vector<std::string>(all.begin() + std::min(effectMark, all.size()), all.end());
  }
  long effectCount(const std::string& file) const {
    long n = 0;
    for (const auto& e : audio()->allEffects()) n += e.file == file;
    return n;
  }
  // Game time of the latest start of an effect; -1 when it never played.
  double startOf(const std::string& file) const {
    double t = -1;
    for (const auto& e : audio()->allEffects())
      if (e.file == file) t = e.startTime;
    return t;
  }
  // Whole frames until game time reaches `t` (so a deadline is checked one frame either side).
  void advanceTo(double t) {
    while (engine::gameclock::now() + kFrame <= t + 1e-9) world.frames(1);
  }
  long javaCount(const std::string& call) const {
    long n = 0;
    for (const auto& c : world.traces("java")) n += c == call;
    return n;
  }
  static std::string picture(const engine::Sprite* sprite) {
    return sprite->getTexture() ? sprite->getTexture()->getPath() : std::string();
  }
  bool inputOn() const { return world.director()->getEventDispatcher()->isEnabled(); }
  void writeFile(const std::string& name, const std::string& text = "x") {
    std::ofstream(dir.file(name)) << text;
  }
  bool exists(const std::string& name) const { return std::ifstream(dir.file(name)).good(); }

  struct Saved {
    int languageId = LanguageID;
    bool iphone5 = isIphone5;
    int width = I5_Width;
    int height = I5_Height;
  } saved;
  testsupport::TempDir dir;     // the writable folder
  testsupport::TempDir assets;  // the packaged assets
  testsupport::World world;
  PlayArea* studio = nullptr;
  std::size_t effectMark = 0;
};

}  // namespace studiosupport
