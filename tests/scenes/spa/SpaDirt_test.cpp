// Dirt layers read back from their framebuffers: the first painting, brush strokes and the
// two copies between the soap layer and the hand-dirt layer.
#include <gmock/gmock.h>

#include "engine/render_texture.h"
#include "scenes/spa/spa_fixture.h"

namespace {

using engine::Vec2;
using spatest::expectNear;
using spatest::SpaTest;

constexpr float kFrame = testsupport::World::kFrame;
const Vec2 kHandCentre(371, 648);
const Vec2 kAwayFromDirt(740, 200);  // right of the hand, above nothing dirty

TEST_F(SpaTest, LayersArePaintedOnceAtTheirPlaces) {
  enter();
  world.frames(7);  // the play area is built 0.1 s after the init
  ASSERT_NE(spa->handDirtTexture, nullptr);
  EXPECT_EQ(spa->handDirtTexture->getPixelsWide(), 768);
  EXPECT_EQ(spa->handDirtTexture->getPixelsHigh(), 1024);
  EXPECT_EQ(spa->handDirtTexture->getPosition(), Vec2(384, 512));
  EXPECT_EQ(alphaAt(spa->handDirtTexture, kHandCentre), 255);
  EXPECT_EQ(alphaAt(spa->handDirtTexture, Vec2(394, 100)), 255);  // the extra dirt
  EXPECT_EQ(alphaAt(spa->handDirtTexture, kAwayFromDirt), 0);
  EXPECT_GT(alphaAt(spa->nailBlackDirtTexture, kHandCentre), 175);  // five pictures at 175
  EXPECT_GT(alphaAt(spa->nailYellowDirtTexture, kHandCentre), 175);
  EXPECT_EQ(alphaAt(spa->nailBlackDirtTexture, kAwayFromDirt), 0);
  EXPECT_EQ(alphaAt(spa->soapLayerTexture, kHandCentre), 0);
  EXPECT_EQ(spa->handDirtTexture->getLocalZOrder(), 4);
  EXPECT_EQ(spa->nailBlackDirtTexture->getLocalZOrder(), 10);
}

TEST_F(SpaTest, TowelStampsClearAlphaUnderTheBrushOnly) {
  enterReady();
  pick(SpaView2::kTowel);
  move(Vec2(300, 545));
  EXPECT_EQ(alphaAt(spa->handDirtTexture, Vec2(300, 600)), 0);  // towel stamps 55 above
  EXPECT_EQ(alphaAt(spa->handDirtTexture, Vec2(600, 900)), 255);
  EXPECT_EQ(alphaAt(spa->handDirtTexture, Vec2(300, 400)), 255);
}

// Stamps are counted by the random turn each one draws.
TEST_F(SpaTest, AJumpOfThreeHundredUnitsStampsThreeHundredTimes) {
  enterReady();
  pick(SpaView2::kTowel);
  move(Vec2(100, 500));
  std::vector<uint32_t> draws(300, 0);
  draws.push_back(777777);
  engine::random::script(draws);
  move(Vec2(400, 500));
  EXPECT_EQ(engine::random::next32(), 777777u);
  expectNear(spa->lastStrokePoint, Vec2(400, 500));
  // The towel stamps at one point, 55 above the finger; the path itself is untouched.
  EXPECT_EQ(alphaAt(spa->handDirtTexture, Vec2(400, 555)), 0);
  EXPECT_EQ(alphaAt(spa->handDirtTexture, Vec2(250, 555)), 255);
}

TEST_F(SpaTest, MovesOfOneUnitOrLessAddUp) {
  enterReady();
  pick(SpaView2::kSoap);
  move(Vec2(200, 500));
  const Vec2 from = spa->lastStrokePoint;
  engine::random::script({5, 777777});
  move(Vec2(200.6f, 500));
  move(Vec2(201.0f, 500));
  expectNear(spa->lastStrokePoint, from);  // nothing stamped yet
  move(Vec2(201.5f, 500));                 // 1.5 from the last stamped point: one stamp
  EXPECT_EQ(engine::random::next32(), 777777u);
  expectNear(spa->lastStrokePoint, Vec2(201.5f, 500));
}

TEST_F(SpaTest, StrokeStartsAtTheTouchDownPointInLayerSpace) {
  enterReady();
  const Vec2 icon = iconInLayer(SpaView2::kSoap);
  pick(SpaView2::kSoap);
  expectNear(spa->lastStrokePoint, icon);
  EXPECT_NE(spa->lastStrokePoint.y, screen(icon).y);
}

TEST_F(SpaTest, SoapPickCopiesTheDirtyHandOverTheBubbles) {
  enterReady();
  // The towel wipes a hole into the dirt first: the hand and its dirt cover the same square,
  // so only there can the copy show whether the hand went into it.
  const Vec2 hole(371, 655);
  pick(SpaView2::kTowel);
  move(hole - Vec2(0, 55));  // the towel wipes 55 above the finger
  release();
  ASSERT_EQ(alphaAt(spa->handDirtTexture, hole), 0);
  const auto dirt = pixelsOf(spa->handDirtTexture);
  pick(SpaView2::kSoap);
  EXPECT_TRUE(spa->soapLayerActive);
  EXPECT_FALSE(spa->handDirtTexture->isVisible());
  EXPECT_TRUE(spa->soapLayerTexture->isVisible());
  const auto copy = pixelsOf(spa->soapLayerTexture);
  ASSERT_EQ(copy.size(), dirt.size());
  EXPECT_EQ(alphaAt(spa->soapLayerTexture, hole), 255);  // the clean hand in the hole
  // Where the dirt is opaque the copy is the dirt.
  std::size_t opaque = 0, differing = 0;
  for (std::size_t i = 0; i < dirt.size(); i += 4) {
    if (dirt[i + 3] != 255) continue;
    ++opaque;
    differing += !std::equal(dirt.begin() + i, dirt.begin() + i + 4, copy.begin() + i);
  }
  EXPECT_GT(opaque, 0u);
  EXPECT_EQ(differing, 0u);
  for (int i = 1; i <= SpaView2::kBubbles; ++i) {
    EXPECT_TRUE(spa->bubbles[i]->isVisible());
    EXPECT_EQ(spa->bubbles[i]->getOpacity(), 255);
  }
  // A second pick without a towel or shower pick between changes nothing.
  release();
  move(Vec2(0, 0));
  pick(SpaView2::kSoap);
  EXPECT_FALSE(spa->handDirtTexture->isVisible());
}

TEST_F(SpaTest, ShowerPickFoldsTheFoamBackIntoTheHandDirt) {
  enterReady();
  pick(SpaView2::kSoap);
  const Vec2 bubble = spa->bubbles[1]->getPosition();
  move(bubble + Vec2(-3, 0));
  move(bubble + Vec2(3, 0));
  EXPECT_EQ(alphaAt(spa->soapLayerTexture, bubble), 0);
  release();
  const auto soap = pixelsOf(spa->soapLayerTexture);
  pick(SpaView2::kShower);
  EXPECT_FALSE(spa->soapLayerActive);
  EXPECT_TRUE(spa->handDirtTexture->isVisible());
  EXPECT_FALSE(spa->soapLayerTexture->isVisible());
  for (int i = 1; i <= SpaView2::kBubbles; ++i) EXPECT_FALSE(spa->bubbles[i]->isVisible());
  const auto dirt = pixelsOf(spa->handDirtTexture);
  // Where the soap left its copy the hand dirt is that copy; where it rubbed, the bubble.
  const std::size_t untouched = ((1023 - 900) * 768 + 600) * 4;
  EXPECT_EQ(std::vector<uint8_t>(dirt.begin() + untouched, dirt.begin() + untouched + 4),
            std::vector<uint8_t>(soap.begin() + untouched, soap.begin() + untouched + 4));
  EXPECT_EQ(alphaAt(spa->handDirtTexture, bubble), 254);  // the counted bubble, drawn at 254
}

TEST_F(SpaTest, RubSoundsWaitForTheBrushAndTheirGuard) {
  struct Case {
    int tool;
    const char* sound;
    float guard;
  };
  for (Case c : {Case{SpaView2::kSoap, "soap rub.mp3", 0.8f},
                 Case{SpaView2::kTowel, "towel RUB.mp3", 0.75f}}) {
    world.enter(engine::Scene::create());
    engine::AudioEngine::destroyInstance();
    enterReady();
    pick(c.tool);
    move(Vec2(300, 500));
    EXPECT_EQ(effectCount(c.sound), 0) << c.sound;  // the brush was still parked
    move(Vec2(320, 500));
    EXPECT_EQ(effectCount(c.sound), 1) << c.sound;
    const int frames = static_cast<int>(c.guard * 60 + 0.5f);
    for (int i = 0; i < frames - 2; ++i) move(Vec2(300 + (i % 2) * 20, 500));
    EXPECT_EQ(effectCount(c.sound), 1) << c.sound;
    move(Vec2(300, 500));
    move(Vec2(320, 500));
    EXPECT_EQ(effectCount(c.sound), 2) << c.sound;
    // The touch-up stops the rub sound.
    const unsigned id = spa->rubSoundId;
    release();
    EXPECT_FALSE(audio()->isEffectPlaying(id));
  }
}

TEST_F(SpaTest, FinishedCottonLeavesTheNailLayerAlone) {
  enterReady();
  toPage2();
  spa->phaseDone[SpaView2::kCottonPhase] = true;
  const auto before = pixelsOf(spa->nailBlackDirtTexture);
  pick(SpaView2::kCotton);
  move(Vec2(100, 600));
  move(Vec2(300, 800));
  EXPECT_EQ(pixelsOf(spa->nailBlackDirtTexture), before);
}

}  // namespace
