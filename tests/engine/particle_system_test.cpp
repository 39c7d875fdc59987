#include "engine/particle_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/file_utils.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/renderer.h"
#include "engine/scene.h"
#include "engine/texture.h"
#include "engine/texture_cache.h"
#include "gl_test_util.h"
#include "support/world.h"

namespace engine {
namespace {

using gltest::near;
using gltest::pixelAt;

const std::string kFixtures = std::string(HC_TEST_FIXTURES) + "/";
const std::string kParticles = kFixtures + "particles/";

class ParticleSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    random::seed(1);
    // The particle folder first; the fixture root makes "particles/..." names resolve too.
    FileUtils::getInstance()->setSearchPaths({kParticles, kFixtures});
    setLogSink([this](LogLevel level, std::string_view, std::string_view message) {
      if (level >= LogLevel::kWarning) logged.emplace_back(message);
    });
    scene = Scene::create();
    world.director()->runWithScene(scene);
    world.frames(1);
  }
  void TearDown() override {
    setLogSink(nullptr);
    TextureCache::destroyInstance();
    FileUtils::destroyInstance();
  }

  // Runs the world on to `t` seconds after the start of the test's timeline.
  void advanceTo(double t) {
    world.advance(t - now);
    now = t;
  }

  static Vec2 worldPositionOf(const ParticleSystem* system, int index) {
    return system->convertToWorldSpace(system->getParticle(index).position);
  }

  testsupport::World world;
  Scene* scene = nullptr;
  std::vector<std::string> logged;
  double now = 0;
};

// burst.plist: duration 0.5 s, lifespan 1.0 s, 20 particles a second (maxParticles 20 over the
// lifespan, no explicit rate).
TEST_F(ParticleSystemTest, BurstEmitsForItsDurationAndEndsWhenTheLastParticleDies) {
  RefPtr<ParticleSystem> removing = ParticleSystem::create("burst.plist");
  RefPtr<ParticleSystem> staying = ParticleSystem::create("burst.plist");
  ASSERT_TRUE(removing && staying);
  removing->setAutoRemoveOnFinish(true);
  EXPECT_EQ(removing->getDuration(), 0.5f);
  EXPECT_EQ(removing->getEmissionRate(), 20.0f);
  EXPECT_TRUE(removing->isActive());
  scene->addChild(removing.get());
  scene->addChild(staying.get());

  // A third of a particle per frame: the first one is complete on the third frame.
  world.frames(2);
  now = 2.0 / 60;
  EXPECT_EQ(removing->getParticleCount(), 0);
  world.frames(1);
  now = 3.0 / 60;
  EXPECT_EQ(removing->getParticleCount(), 1);

  advanceTo(0.48);
  EXPECT_TRUE(removing->isActive());
  EXPECT_EQ(removing->getParticleCount(), 9);
  advanceTo(0.52);
  EXPECT_FALSE(removing->isActive());
  EXPECT_EQ(removing->getParticleCount(), 10);
  EXPECT_EQ(staying->getParticleCount(), 10);

  // Nothing is emitted after the stop and nothing dies before the first second is over.
  advanceTo(1.0);
  EXPECT_EQ(removing->getParticleCount(), 10);

  advanceTo(1.48);
  EXPECT_GE(removing->getParticleCount(), 1);
  EXPECT_EQ(removing->getParent(), scene);
  advanceTo(1.52);
  EXPECT_EQ(removing->getParticleCount(), 0);
  EXPECT_EQ(removing->getParent(), nullptr);
  EXPECT_EQ(staying->getParticleCount(), 0);
  EXPECT_EQ(staying->getParent(), scene);
  EXPECT_FALSE(staying->isActive());

  advanceTo(3.0);
  EXPECT_EQ(staying->getParent(), scene);
  EXPECT_EQ(staying->getParticleCount(), 0);
}

TEST_F(ParticleSystemTest, StopSystemHaltsEmissionAtOnceAndLetsParticlesLiveOut) {
  RefPtr<ParticleSystem> system = ParticleSystem::create("burst.plist");
  system->setAutoRemoveOnFinish(true);
  scene->addChild(system.get());
  advanceTo(0.2);
  ASSERT_EQ(system->getParticleCount(), 4);
  system->stopSystem();
  EXPECT_FALSE(system->isActive());

  world.frames(3);
  now += 3.0 / 60;
  EXPECT_EQ(system->getParticleCount(), 4);

  // The youngest was emitted on the frame ending at 0.2 s, which it counts from its start.
  advanceTo(1.16);
  EXPECT_GE(system->getParticleCount(), 1);
  EXPECT_EQ(system->getParent(), scene);
  advanceTo(1.22);
  EXPECT_EQ(system->getParticleCount(), 0);
  EXPECT_EQ(system->getParent(), nullptr);
}

TEST_F(ParticleSystemTest, ResetSystemRestartsEmissionFromZero) {
  RefPtr<ParticleSystem> system = ParticleSystem::create("burst.plist");
  scene->addChild(system.get());

  // While particles live: they go at once, and emission starts over.
  advanceTo(0.3);
  ASSERT_GT(system->getParticleCount(), 0);
  system->resetSystem();
  EXPECT_EQ(system->getParticleCount(), 0);
  EXPECT_EQ(system->getElapsed(), 0.0f);
  world.frames(2);
  EXPECT_EQ(system->getParticleCount(), 0);
  world.frames(1);
  EXPECT_EQ(system->getParticleCount(), 1);

  // After the system has finished: active again for another 0.5 s.
  world.advance(3);
  ASSERT_FALSE(system->isActive());
  ASSERT_EQ(system->getParticleCount(), 0);
  system->resetSystem();
  EXPECT_TRUE(system->isActive());
  now = 0;
  advanceTo(0.48);
  EXPECT_TRUE(system->isActive());
  EXPECT_EQ(system->getParticleCount(), 9);
  advanceTo(0.52);
  EXPECT_FALSE(system->isActive());
  EXPECT_EQ(system->getParticleCount(), 10);
}

TEST_F(ParticleSystemTest, ResetRightAfterCreationIsAFreshStart) {
  RefPtr<ParticleSystem> system = ParticleSystem::create("burst.plist");
  system->resetSystem();
  scene->addChild(system.get());
  advanceTo(0.48);
  EXPECT_EQ(system->getParticleCount(), 9);
  EXPECT_TRUE(system->isActive());
}

TEST_F(ParticleSystemTest, MissingPlistGivesAnEmptySystemThatNeverEmits) {
  RefPtr<ParticleSystem> system = ParticleSystem::create("no_such_particles.plist");
  ASSERT_TRUE(system);
  EXPECT_FALSE(system->isActive());
  EXPECT_EQ(system->getTotalParticles(), 0);
  system->setAutoRemoveOnFinish(true);
  scene->addChild(system.get());
  world.advance(0.5);
  // The game restarts its bursts; an empty one stays empty.
  system->resetSystem();
  world.advance(2);
  EXPECT_FALSE(system->isActive());
  EXPECT_EQ(system->getParticleCount(), 0);
  // Never having emitted, it has not finished, so it stays.
  EXPECT_EQ(system->getParent(), scene);
  // Warned once, as a missing picture is.
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("\"no_such_particles.plist\""), std::string::npos) << logged[0];
  ParticleSystem::create("no_such_particles.plist");
  EXPECT_EQ(logged.size(), 1u);
}

// A damaged file can ask for any count; the pool is made before a particle is seen.
TEST_F(ParticleSystemTest, ParticleCountFromAFileIsBounded) {
  struct Case {
    float asked;
    int total;
    bool warned;
  };
  const Case cases[] = {{20, 20, false},
                        {float(ParticleSystem::kMaxTotalParticles), ParticleSystem::kMaxTotalParticles, false},
                        {2e9f, ParticleSystem::kMaxTotalParticles, true},
                        {1e30f, ParticleSystem::kMaxTotalParticles, true},
                        {-5, 0, false},
                        {std::nanf(""), 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    logged.clear();
    ValueMap dict{{"maxParticles", Value(c.asked)}, {"particleLifespan", Value(1.0f)}, {"duration", Value(-1.0f)}};
    RefPtr<ParticleSystem> system = ParticleSystem::createWithDictionary(dict, "");
    ASSERT_TRUE(system);
    EXPECT_EQ(system->getTotalParticles(), c.total);
    EXPECT_EQ(logged.size(), c.warned ? 1u : 0u);
  }
  RefPtr<ParticleSystem> set = ParticleSystem::createWithTotalParticles(5);
  set->setTotalParticles(std::numeric_limits<int>::max());
  EXPECT_EQ(set->getTotalParticles(), ParticleSystem::kMaxTotalParticles);
}

// Blend factors and the emitter type are whole numbers; a damaged file's real that no int
// holds saturates instead of being cast (undefined behaviour).
TEST_F(ParticleSystemTest, WholeNumbersFromRealsOutOfRangeSaturate) {
  struct Case {
    float given;
    unsigned blend;
    EmitterMode mode;
  };
  const Case cases[] = {{std::nanf(""), 0u, EmitterMode::kGravity},
                        {1e30f, unsigned(std::numeric_limits<int>::max()), EmitterMode::kGravity},
                        {-1e30f, unsigned(std::numeric_limits<int>::min()), EmitterMode::kGravity},
                        {1.5f, 1u, EmitterMode::kRadius},
                        {770.9f, 770u, EmitterMode::kGravity}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given);
    ValueMap dict{{"maxParticles", Value(5)},
                  {"blendFuncSource", Value(c.given)},
                  {"blendFuncDestination", Value(double(c.given))},
                  {"emitterType", Value(c.given)}};
    RefPtr<ParticleSystem> system = ParticleSystem::createWithDictionary(dict, "");
    ASSERT_TRUE(system);
    EXPECT_EQ(system->getBlendFunc().src, c.blend);
    EXPECT_EQ(system->getBlendFunc().dst, c.blend);
    EXPECT_EQ(system->getEmitterMode(), c.mode);
  }
}

TEST_F(ParticleSystemTest, StandsStillOutsideTheRunningScene) {
  RefPtr<ParticleSystem> system = ParticleSystem::create("burst.plist");
  world.advance(1);
  EXPECT_EQ(system->getParticleCount(), 0);
  EXPECT_TRUE(system->isActive());
  scene->addChild(system.get());
  world.frames(3);
  EXPECT_EQ(system->getParticleCount(), 1);
}

TEST_F(ParticleSystemTest, PoolCapsTheCountAndForeverNeverStops) {
  RefPtr<ParticleSystem> system = ParticleSystem::create("still.plist");
  EXPECT_EQ(system->getDuration(), ParticleSystem::kDurationInfinity);
  EXPECT_EQ(system->getEmissionRate(), 10.0f);  // the explicit rate, not 100 / 10
  system->setTotalParticles(3);
  scene->addChild(system.get());
  world.advance(5);
  EXPECT_EQ(system->getParticleCount(), 3);
  EXPECT_TRUE(system->isFull());
  EXPECT_TRUE(system->isActive());
}

// still.plist: particles stay where they appear. The emitter sits at (50, 50) in a parent at
// (100, 100); then the emitter moves by (30, 0) and the parent by (0, 40).
TEST_F(ParticleSystemTest, PositionTypeDecidesWhatParticlesFollow) {
  struct Case {
    PositionType type;
    Vec2 shift;
  };
  const Case cases[] = {
      {PositionType::kFree, Vec2(0, 0)},
      {PositionType::kRelative, Vec2(0, 40)},
      {PositionType::kGrouped, Vec2(30, 40)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.type));
    Node* parent = Node::create();
    parent->setPosition(100, 100);
    scene->addChild(parent);
    ParticleSystem* system = ParticleSystem::create("still.plist");
    system->setPositionType(c.type);
    system->setPosition(50, 50);
    parent->addChild(system);
    world.advance(0.7);
    system->stopSystem();
    ASSERT_GE(system->getParticleCount(), 2);
    for (int i = 0; i < system->getParticleCount(); ++i)
      EXPECT_EQ(worldPositionOf(system, i), Vec2(150, 150));

    system->setPosition(80, 50);
    parent->setPosition(100, 140);
    world.frames(2);
    for (int i = 0; i < system->getParticleCount(); ++i) {
      Vec2 p = worldPositionOf(system, i);
      EXPECT_NEAR(p.x, 150 + c.shift.x, 1e-3);
      EXPECT_NEAR(p.y, 150 + c.shift.y, 1e-3);
    }
    parent->removeFromParent();
  }
}

TEST_F(ParticleSystemTest, SeededRunIsRepeatable) {
  auto run = [&](uint32_t seed) {
    random::seed(seed);
    ParticleSystem* system = ParticleSystem::create("sparkle.plist");
    system->setPosition(300, 400);
    scene->addChild(system);
    world.frames(40);
    std::vector<std::tuple<float, float, float, float, float, float, float>> out;
    for (int i = 0; i < system->getParticleCount(); ++i) {
      auto p = system->getParticle(i);
      out.emplace_back(p.position.x, p.position.y, p.size, p.rotation, p.color.r, p.color.a,
                       p.timeToLive);
    }
    system->removeFromParent();
    return out;
  };
  auto first = run(7);
  ASSERT_EQ(first.size(), 40u);  // 60 a second for 40 frames
  EXPECT_EQ(run(7), first);
  EXPECT_NE(run(8), first);

  // The variances are applied: no two particles start alike.
  std::set<float> sizes;
  for (const auto& p : first) sizes.insert(std::get<2>(p));
  EXPECT_GT(sizes.size(), 30u);
}

TEST_F(ParticleSystemTest, PlistBlendAndTextureAreApplied) {
  struct Case {
    const char* plist;
    BlendFunc blend;
    const char* texture;
    bool placeholder;
  };
  const Case cases[] = {
      {"burst.plist", BlendFunc::ADDITIVE, "no_such_spark.png", true},
      {"still.plist", BlendFunc::ALPHA_PREMULTIPLIED, "dot.png", false},
      // The texture is looked for in the plist's folder.
      {"particles/still.plist", BlendFunc::ALPHA_PREMULTIPLIED, "particles/dot.png", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plist);
    RefPtr<ParticleSystem> system = ParticleSystem::create(c.plist);
    EXPECT_EQ(system->getBlendFunc(), c.blend);
    ASSERT_NE(system->getTexture(), nullptr);
    EXPECT_EQ(system->getTexture()->getPath(), c.texture);
    EXPECT_EQ(TextureCache::getInstance()->isPlaceholder(system->getTexture()), c.placeholder);
    if (!c.placeholder) {
      EXPECT_EQ(system->getTexture()->getContentSize(), Size(4, 4));
    }
  }
}

TEST_F(ParticleSystemTest, EmbeddedTextureIsDecodedWhenTheFileIsMissing) {
  RefPtr<ParticleSystem> system = ParticleSystem::create("embedded.plist");
  Texture2D* texture = system->getTexture();
  ASSERT_NE(texture, nullptr);
  EXPECT_FALSE(TextureCache::getInstance()->isPlaceholder(texture));
  ASSERT_EQ(texture->getContentSize(), Size(2, 2));

  Renderer renderer;
  Image* image = gltest::drawTexture(renderer, texture, 2, 2);
  ASSERT_NE(image, nullptr);
  EXPECT_TRUE(near(pixelAt(image, 0, 0), {0, 0, 255, 255}));
  EXPECT_TRUE(near(pixelAt(image, 1, 1), {128, 0, 0, 128}));  // premultiplied

  // A second system of the same plist shares the picture.
  RefPtr<ParticleSystem> again = ParticleSystem::create("embedded.plist");
  EXPECT_EQ(again->getTexture(), texture);
  EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(ParticleSystemTest, UndecodableEmbeddedTextureFallsBackToThePlaceholder) {
  const ValueMap dict = {
      {"maxParticles", Value(5)},
      {"textureFileName", Value("broken_embedded.png")},
      {"textureImageData", Value("H4sI!!not base64")},
  };
  RefPtr<ParticleSystem> system = ParticleSystem::createWithDictionary(dict);
  ASSERT_TRUE(system);
  ASSERT_NE(system->getTexture(), nullptr);
  EXPECT_TRUE(TextureCache::getInstance()->isPlaceholder(system->getTexture()));
  EXPECT_FALSE(logged.empty());
}

// motion.plist: straight up at 60 a second for a two-second life, opaque red turning into
// transparent blue; the sizes are set as the game sets them.
TEST_F(ParticleSystemTest, ParticlesMoveAndChangeOverTheirLife) {
  RefPtr<ParticleSystem> system = ParticleSystem::create("motion.plist");
  system->setStartSize(4);
  system->setEndSize(12);
  system->setPositionType(PositionType::kGrouped);
  scene->addChild(system.get());
  world.frames(31);  // two a second: the first one is out
  ASSERT_EQ(system->getParticleCount(), 1);
  system->stopSystem();
  world.advance(1.0);

  auto p = system->getParticle(0);
  float age = 2.0f - p.timeToLive;
  EXPECT_GT(age, 1.0f);
  EXPECT_LT(age, 1.05f);
  float t = age / 2;
  EXPECT_NEAR(p.size, 4 + 8 * t, 1e-3);
  EXPECT_NEAR(p.color.r, 1 - t, 1e-4);
  EXPECT_NEAR(p.color.b, t, 1e-4);
  EXPECT_NEAR(p.color.a, 1 - t, 1e-4);
  EXPECT_NEAR(p.position.x, 0, 1e-3);
  EXPECT_NEAR(p.position.y, 60 * age, 1e-2);
}

// radius.plist: from radius 100 down to 20 over a two-second life, turning 90 degrees a second
// from angle 0.
TEST_F(ParticleSystemTest, RadiusModeCirclesTheSource) {
  RefPtr<ParticleSystem> system = ParticleSystem::create("radius.plist");
  ASSERT_EQ(system->getEmitterMode(), EmitterMode::kRadius);
  system->setPositionType(PositionType::kGrouped);
  scene->addChild(system.get());
  world.frames(13);  // five a second: the first one is out
  ASSERT_EQ(system->getParticleCount(), 1);
  system->stopSystem();
  world.advance(1.0);

  auto p = system->getParticle(0);
  float age = 2.0f - p.timeToLive;
  float radius = 100 - 80 * age / 2;
  float angle = degreesToRadians(90 * age);
  EXPECT_NEAR(p.position.length(), radius, 1e-2);
  EXPECT_NEAR(p.position.x, -std::cos(angle) * radius, 1e-2);
  EXPECT_NEAR(p.position.y, -std::sin(angle) * radius, 1e-2);
}

// still.plist: white 8 x 8 quads of a white picture, premultiplied blending.
TEST_F(ParticleSystemTest, EachParticleDrawsAsOneQuadInItsColour) {
  RefPtr<ParticleSystem> system = ParticleSystem::create("still.plist");
  system->setPosition(10, 10);
  scene->addChild(system.get());
  world.advance(0.11);  // ten a second: the first one
  ASSERT_EQ(system->getParticleCount(), 1);

  Renderer renderer;
  auto drawInto = [&](RenderTarget* target) {
    renderer.pushRenderTarget(target);
    renderer.addClear(Color4F(0, 0, 0, 0), std::numeric_limits<float>::lowest());
    system->visit(&renderer, AffineTransform::IDENTITY);
    renderer.popRenderTarget();
    renderer.render();
    return target->readPixels();
  };
  RenderTarget* target = RenderTarget::create(32, 32);
  ASSERT_NE(target, nullptr);
  Image* image = drawInto(target);
  EXPECT_EQ(renderer.getQuadCount(), 1);
  // Row 0 is the top: y = 10 is row 21. The quad covers 6 to 14 both ways.
  EXPECT_TRUE(near(pixelAt(image, 10, 21), {255, 255, 255, 255}));
  EXPECT_TRUE(near(pixelAt(image, 7, 18), {255, 255, 255, 255}));
  EXPECT_TRUE(near(pixelAt(image, 16, 21), {0, 0, 0, 0}));
  EXPECT_TRUE(near(pixelAt(image, 28, 3), {0, 0, 0, 0}));

  system->setOpacity(128);
  image = drawInto(target);
  EXPECT_TRUE(near(pixelAt(image, 10, 21), {128, 128, 128, 128}));
}

}  // namespace
}  // namespace engine
