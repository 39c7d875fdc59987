/*
 * Requests particle bursts from a ParticleSetup layer and follows what appears on it and which
 * sounds play, frame by frame. ResetParticle takes the kind of burst, a point and a delay; the
 * burst shows up as a child when the delay is over. A tool burst may first stop the other effects,
 * which the throttle flag allows when it is 1, while a phase burst has a later sound of its own
 * and stops nothing. Long simulated clips make it possible to tell a stopped sound from one that
 * ran out.
 */
#include "toolkit/ParticleSetup.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/particle_system.h"
#include "particle_fixture.h"
#include "toolkit_scene.h"

using namespace engine;
using State = EffectInfo::State;

namespace {

class ParticleSetupTest : public toolkitsupport::ToolkitScene {
 protected:
  ParticleSetupTest() {
    // Comes before the layer is built, as do the particle files, so that everything created later
    // finds the doubled window and its data.
    setWindow(1536, 2048);  // design factors 2 and 2
    toolkitsupport::writeParticlePlist(assets.file("ToolCompleteParticle.plist"));
    toolkitsupport::writeParticlePlist(assets.file("PhaseCompleteParticle.plist"));
    // At 60 s the voice outlasts every test here, so it can leave the playing state just by being
    // stopped.
    audio()->setClipLength("voice.mp3", 60);
    audio()->setClipLength("particle.mp3", 10);
    // Created inline, as the scenes do.
    bursts = new ParticleSetup();
    EXPECT_TRUE(bursts->init());
    bursts->autorelease();
    layer->addChild(bursts);
  }

  // The two kinds of burst are told apart by depth: 10000 for tool bursts and 9990 for phase
  // bursts.
  std::vector<ParticleSystem*> systems(int z) const {
    std::vector<ParticleSystem*> out;
    for (Node* child : bursts->getChildren())
      if (auto* p = dynamic_cast<ParticleSystem*>(child); p && p->getLocalZOrder() == z)
        out.push_back(p);
    return out;
  }
  std::vector<ParticleSystem*> toolBursts() const { return systems(10000); }
  std::vector<ParticleSystem*> phaseBursts() const { return systems(9990); }

  // A tool burst in the next frame; the test stands at that frame afterwards.
  void toolBurst() {
    bursts->ResetParticle(false, Vec2(5, 5), 0);
    world.frames(1);
  }
  // Starts a long effect and returns its id, so a test can ask later whether a burst stopped it.
  unsigned voice() { return audio()->playEffect("voice.mp3"); }

  ParticleSetup* bursts = nullptr;
};

TEST_F(ParticleSetupTest, StartsArmedWithNothingPending) {
  EXPECT_EQ(bursts->getThrottleFlag(), 1);
  EXPECT_EQ(bursts->getPhaseFlag(), 0);
  EXPECT_EQ(bursts->getBurstPosition(), Vec2(0, 0));
  EXPECT_EQ(bursts->getChildrenCount(), 0u);

  Scene* scene = ParticleSetup::createScene();
  ASSERT_EQ(scene->getChildrenCount(), 1u);
  auto* inner = dynamic_cast<ParticleSetup*>(scene->getChildren()[0]);
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->getThrottleFlag(), 1);
}

TEST_F(ParticleSetupTest, ToolBurstShowsAtThePointWithItsSound) {
  bursts->ResetParticle(false, Vec2(120, 340), 0.5f);
  // Half a second is 30 frames; after 29 neither the burst nor its sound may exist.
  world.frames(29);
  EXPECT_TRUE(toolBursts().empty());
  EXPECT_TRUE(audio()->allEffects().empty());
  world.frames(1);
  ASSERT_EQ(toolBursts().size(), 1u);
  ParticleSystem* burst = toolBursts()[0];
  EXPECT_EQ(burst->getPosition(), Vec2(120, 340));
  EXPECT_FLOAT_EQ(burst->getScaleX(), 2);
  EXPECT_FLOAT_EQ(burst->getScaleY(), 2);
  EXPECT_TRUE(burst->isActive());
  // Tool bursts play a different file from phase bursts; the two names differ by " 1".
  ASSERT_EQ(effectFiles(), std::vector<std::string>{"particle 1.mp3"});
  EXPECT_FALSE(audio()->allEffects()[0].loop);
}

TEST_F(ParticleSetupTest, QuickSeriesGivesOneBurstFromTheLastRequest) {
  bursts->ResetParticle(false, Vec2(10, 10), 0.5f);
  world.advance(0.1);
  // The new request replaces the pending one, point and delay included. The burst is due at 0.1 +
  // 0.5 = 0.6 s, and nothing appears at 0.5 s.
  bursts->ResetParticle(false, Vec2(70, 80), 0.5f);
  world.frames(29);  // 0.6 s after the first request
  EXPECT_TRUE(toolBursts().empty());
  world.frames(1);
  ASSERT_EQ(toolBursts().size(), 1u);
  EXPECT_EQ(toolBursts()[0]->getPosition(), Vec2(70, 80));
  // Long enough for a leftover of the first request to show up as a second burst.
  world.advance(2);
  EXPECT_EQ(toolBursts().size(), 1u);
}

TEST_F(ParticleSetupTest, ThrottleStopsOtherEffectsAtMostOncePerThreeSeconds) {
  unsigned first = voice();
  toolBurst();
  EXPECT_EQ(effectState(first), State::kStopped);
  EXPECT_EQ(effectFiles().back(), "particle 1.mp3");
  // Ids count from 1, so the number of effects is the id of the latest one. It still plays, which
  // means the others are stopped before the burst starts its own sound.
  EXPECT_EQ(effectState(unsigned(effectFiles().size())), State::kPlaying);
  EXPECT_EQ(bursts->getThrottleFlag(), 0);

  // One frame less than a second, because toolBurst() steps the missing frame itself.
  world.advance(1.0 - kFrame);
  unsigned second = voice();
  toolBurst();  // 1 s after the first: quiet
  EXPECT_EQ(effectState(second), State::kPlaying);

  world.frames(119);  // 3 s after the first burst's frame, less a frame
  EXPECT_EQ(bursts->getThrottleFlag(), 0);
  // The flag returns 3 s after the burst that cleared it; the quiet burst at 1 s did not extend
  // the wait.
  world.frames(1);
  EXPECT_EQ(bursts->getThrottleFlag(), 1);

  unsigned third = voice();
  toolBurst();
  EXPECT_EQ(effectState(third), State::kStopped);
  // The voice that the quiet burst spared is stopped now, along with the newer one.
  EXPECT_EQ(effectState(second), State::kStopped);
}

TEST_F(ParticleSetupTest, PhaseBurstDuringTheQuietTimeKeepsTheLayerQuietForGood) {
  toolBurst();
  world.advance(1.0 - kFrame);
  bursts->ResetParticle(true, Vec2(1, 1), 0);
  world.frames(1);
  EXPECT_EQ(phaseBursts().size(), 1u);
  // Far beyond the 3 s after which the flag came back in the test above. Here a phase burst came
  // while the flag was 0, and it stays 0.
  world.advance(10);
  EXPECT_EQ(bursts->getThrottleFlag(), 0);
  unsigned later = voice();
  toolBurst();
  EXPECT_EQ(effectState(later), State::kPlaying);
}

TEST_F(ParticleSetupTest, PhaseBurstWhileArmedLeavesTheThrottleArmed) {
  bursts->ResetParticle(true, Vec2(1, 1), 0);
  world.frames(1);
  EXPECT_EQ(bursts->getThrottleFlag(), 1);
  // Past the phase burst's own sound, which starts after 0.7 s and is cut 4 s later.
  world.advance(6);
  unsigned v = voice();
  toolBurst();
  EXPECT_EQ(effectState(v), State::kStopped);
}

TEST_F(ParticleSetupTest, PhaseBurstIsAtTheTopCentreWithADelayedCutSound) {
  unsigned v = voice();
  bursts->ResetParticle(true, Vec2(123, 456), 0.25f);
  world.advance(0.25);
  ASSERT_EQ(phaseBursts().size(), 1u);
  EXPECT_TRUE(toolBursts().empty());
  ParticleSystem* burst = phaseBursts()[0];
  EXPECT_EQ(burst->getPosition(), Vec2(768, 2048));  // the requested point is not used
  EXPECT_FLOAT_EQ(burst->getScaleX(), 2);
  EXPECT_FLOAT_EQ(burst->getScaleY(), 2);
  EXPECT_TRUE(burst->isActive());

  // The sound starts 0.7 s after the burst appears, not after the request, so the 0.25 s delay is
  // already behind it.
  world.advance(0.7 - kFrame);
  EXPECT_EQ(audio()->allEffects().size(), 1u);
  world.frames(1);
  ASSERT_EQ(effectFiles(), (std::vector<std::string>{"voice.mp3", "particle.mp3"}));
  EXPECT_EQ(effectState(v), State::kPlaying);  // a phase burst stops nothing

  world.advance(4.0 - kFrame);
  EXPECT_EQ(effectState(2), State::kPlaying);
  world.frames(1);
  EXPECT_EQ(effectState(2), State::kStopped);  // cut at 4 s of a 10 s clip
}

}  // namespace
