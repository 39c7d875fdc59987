#pragma once
// The nail art editor pushed over a stand-in studio scene on a fresh world, with the launch
// values of the screen globals (so the layer is squeezed to 0.8), and touches given in the
// editor's layer space.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Globals.h"
#include "engine/audio_engine.h"
#include "engine/image.h"
#include "engine/menu_item.h"
#include "engine/ref.h"
#include "engine/scene.h"
#include "engine/settings_store.h"
#include "engine/texture_cache.h"
#include "scenes/design/HandOver.h"
#include "scenes/editor/FingerDesign.h"
#include "scenes/editor/PlayArea1.h"
#include "support/fresh_services.h"
#include "support/temp_dir.h"
#include "support/world.h"

namespace editorsupport {

class EditorTest : public ::testing::Test {
 protected:
  EditorTest() {
    testsupport::freshServices(dir.path(), assets.path());
    isIphone5 = true;
    I5_Width = I5_Height = 44;
    IsPlayArea1 = 1;
    WhichHand = 0;
    isPlayarea_finger_1 = 2;
    isPlayarea = false;
    isApplyToAll = false;
    isApplyRenderTexture = false;
    LeftNail = RightNail = fingureNailShapeValue = 1;
    Hand_Select = fingureColorValue = 1;
    CurrentView = 1;
    isMultiLanguagePopupOpen = false;
    // Nail shapes the tests tell apart by size; the nail spans x 328..438, y 515..665.
    const int nails[4][2] = {{110, 150}, {100, 140}, {96, 136}, {104, 146}};
    for (int n = 1; n <= 4; ++n) {
      engine::TextureCache::getInstance()->setPlaceholderSize(
          "Finger_Nail_" + std::to_string(n) + ".png", nails[n - 1][0], nails[n - 1][1]);
    }
    studio = engine::Scene::create();
    world.director()->runWithScene(studio);
    world.frames(1);
  }

  ~EditorTest() override {
    world.director()->popToRootScene();
    world.frames(2);
    isIphone5 = false;
    I5_Width = I5_Height = 0;
    IsPlayArea1 = 0;
    isPlayarea_finger_1 = 0;
    isApplyToAll = false;
    isMultiLanguagePopupOpen = false;
    testsupport::dropServices();
  }

  // Pushes a new editor for `finger` over the studio stand-in and runs its first frame.
  PlayArea1* open(int finger = 2) {
    isPlayarea_finger_1 = finger;
    WhichHand = finger <= FingerDesign::kLeftHandLast ? 0 : 1;
    engine::Scene* scene = PlayArea1::scene();
    editor = static_cast<PlayArea1*>(scene->getChildren()[0]);
    world.director()->pushScene(scene);
    world.frames(1);
    return editor;
  }

  // Layer space to the screen: the layer is squeezed to 0.8 about y 512.
  static engine::Vec2 screen(engine::Vec2 layer) { return {layer.x, 0.8f * layer.y + 102.4f}; }

  void tapAt(engine::Vec2 layer, int id = 0) { world.tap(screen(layer), id); }
  void down(engine::Vec2 layer, int id = 0) {
    world.touchDown(id, screen(layer));
    world.frames(1);
  }
  void move(engine::Vec2 layer, int id = 0) {
    world.touchMove(id, screen(layer));
    world.frames(1);
  }
  void up(engine::Vec2 layer, int id = 0) {
    world.touchUp(id, screen(layer));
    world.frames(1);
  }
  // A stroke along the points, one move a frame.
  void stroke(std::vector<engine::Vec2> points, int id = 0) {
    down(points.front(), id);
    for (size_t i = 1; i < points.size(); ++i) move(points[i], id);
    up(points.back(), id);
  }

  // A tap on the middle of a node, wherever its parents put it.
  void tapNode(engine::Node* node, int id = 0) {
    engine::Size size = node->getContentSize();
    world.tap(node->convertToWorldSpace({size.width / 2, size.height / 2}), id);
  }

  // Opens a tab by its button and waits out the strip's slide.
  void openTab(int tab) {
    tapNode(editor->tabItems[tab - 1001]);
    world.advance(0.6);
  }

  engine::AudioEngine* audio() const { return engine::AudioEngine::getInstance(); }
  std::vector<std::string> effectFiles() const {
    std::vector<std::string> out;
    for (const auto& e : audio()->allEffects()) out.push_back(e.file);
    return out;
  }
  size_t count(const std::string& file) const {
    size_t n = 0;
    for (const auto& f : effectFiles()) n += f == file;
    return n;
  }
  engine::SettingsStore* settings() const { return engine::SettingsStore::getInstance(); }
  bool exists(const std::string& name) const {
    return engine::FileUtils::getInstance()->isFileExist(dir.file(name));
  }

  // Alpha of an upright picture in layer space (row 0 is the top).
  static int alphaAt(const engine::Image* image, int x, int y) {
    const int row = image->getHeight() - 1 - y;
    return image->getData()[(static_cast<size_t>(row) * image->getWidth() + x) * 4 + 3];
  }

  testsupport::TempDir dir;
  testsupport::TempDir assets;
  testsupport::World world;
  engine::Scene* studio = nullptr;
  PlayArea1* editor = nullptr;
};

}  // namespace editorsupport
