#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/director.h"
#include "engine/layer_color.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "support/world.h"

namespace engine {
namespace {

// Resident memory of this process, in kB.
long residentKb() {
  std::ifstream status("/proc/self/status");
  std::string key;
  long value = 0;
  while (status >> key) {
    if (key == "VmRSS:") {
      status >> value;
      return value;
    }
    status.ignore(4096, '\n');
  }
  return -1;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// A driver that is never told a frame is over keeps every frame's commands: about 110 kB a
// frame of this scene, half a gigabyte in a few minutes of play.
TEST(DirectorFrameMemory, DrawnFramesDoNotPileUpInTheDriver) {
  if (kSanitized) GTEST_SKIP() << "the sanitizer's quarantine holds freed memory";
  testsupport::World world;
  world.director()->setSceneDrawingEnabled(true);
  Scene* scene = Scene::create();
  scene->addChild(LayerColor::create(Color4B(40, 80, 120, 255)));
  for (int i = 0; i < 50; ++i) {
    Sprite* s = Sprite::create("frame_memory_missing.png");
    s->setPosition(Vec2(float(i * 15), float(i * 20)));
    scene->addChild(s);
  }
  world.enter(scene);
  world.frames(120);
  const long before = residentKb();
  world.frames(600);
  const long grown = residentKb() - before;
  EXPECT_LT(grown, 16 * 1024) << "resident memory grew by " << grown << " kB over 600 frames";
}

}  // namespace
}  // namespace engine
