#pragma once
// A fresh engine with a writable folder for the sprite and render-texture tests, small
// pictures written as PNG files, and nodes drawn alone into small render textures.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/animation.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/event_listener.h"
#include "engine/file_utils.h"
#include "engine/image.h"
#include "engine/render_texture.h"
#include "engine/renderer.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/sprite_frame.h"
#include "engine/texture_cache.h"
#include "gl_test_util.h"
#include "support/temp_dir.h"
#include "support/world.h"

namespace engine::spritetest {

using gltest::near;
using gltest::pixelAt;

inline constexpr Color4B kRed{255, 0, 0, 255};
inline constexpr Color4B kGreen{0, 255, 0, 255};
inline constexpr Color4B kBlue{0, 0, 255, 255};
inline constexpr Color4B kWhite{255, 255, 255, 255};
inline constexpr Color4B kNone{0, 0, 0, 0};

class SpriteWorldTest : public ::testing::Test {
 protected:
  void SetUp() override { FileUtils::getInstance()->setWritablePath(dir.path()); }
  void TearDown() override {
    SpriteFrameCache::destroyInstance();
    AnimationCache::destroyInstance();
    TextureCache::destroyInstance();
    FileUtils::destroyInstance();
  }

  // A w x h PNG of premultiplied pixels, top row first; returns its full path.
  std::string writePng(const std::string& name, int w, int h, const std::vector<Color4B>& pixels) {
    std::vector<uint8_t> data;
    for (Color4B c : pixels) data.insert(data.end(), {c.r, c.g, c.b, c.a});
    auto image = adopt(new Image());
    EXPECT_TRUE(image->initWithRawData(data.data(), w, h, true));
    std::string path = dir.file(name);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    EXPECT_TRUE(image->saveToFile(path));
    return path;
  }

  // Red, green / blue, white: every corner different.
  std::string fourColours() { return writePng("four.png", 2, 2, {kRed, kGreen, kBlue, kWhite}); }

  Renderer* renderer() const { return Director::getInstance()->getRenderer(); }

  // The node drawn with its own transform, as the game's no-argument visit does.
  void visitAlone(Node* node) { node->visit(renderer(), AffineTransform::IDENTITY, true); }

  // A fresh w x h render texture cleared to transparent with `nodes` drawn into it in order,
  // read back upright.
  Image* drawAlone(int w, int h, std::initializer_list<Node*> nodes) {
    RenderTexture* rt = RenderTexture::create(float(w), float(h));
    rt->beginWithClear(0, 0, 0, 0);
    for (Node* n : nodes) visitAlone(n);
    rt->end();
    return rt->newImage();
  }

  testsupport::World world;
  testsupport::TempDir dir;
};

// A running scene with a node drawn under everything that counts each touch reaching it, so a
// test can tell a claimed or swallowed touch from one that passed through.
class TouchSceneTest : public SpriteWorldTest {
 protected:
  void SetUp() override {
    SpriteWorldTest::SetUp();
    scene = Scene::create();
    world.director()->runWithScene(scene);
    world.frames(1);
    Node* below = Node::create();
    scene->addChild(below, -1);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](Touch*, Event*) {
      ++belowBegan;
      return true;
    };
    world.director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, below);
  }

  Scene* scene = nullptr;
  int belowBegan = 0;
};

}  // namespace engine::spritetest
