/*
 * Exercises the audio engine through its public calls and checks two results: the line a call
 * sends to the trace sinks, and the effect or music state the engine reports afterwards. No test
 * waits for real time; it moves the game clock forward and then asks for states and end times,
 * which the engine has to work out from that clock. The fixture destroys the singleton and resets
 * the clock around each test, so ids start at 1 and times at 0. Trace lines pile up in one list,
 * which tests clear just before the calls they want to compare.
 */
#include "engine/audio_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/game_clock.h"
#include "engine/trace.h"

namespace engine {
namespace {

using State = EffectInfo::State;
// Step taken to either side of an expected end, so a test looks just before and just after it and
// never at the boundary itself, where rounding would decide.
constexpr double kEps = 1e-3;

class AudioEngineTest : public ::testing::Test {
 protected:
  // The old instance and the old time go first, so no id, clip length or volume carries over from
  // an earlier test. The sink is in place before a test makes its first call, so no line of the
  // test is missed.
  void SetUp() override {
    AudioEngine::destroyInstance();
    gameclock::reset();
    // The sink joins its two arguments with one space, which is why expected lines are written as
    // single strings. It takes the lock because the engine may be called from several threads at
    // once, as the last test does.
    sink_ = addTraceSink([this](std::string_view kind, std::string_view details) {
      std::lock_guard lock(linesMutex_);
      lines_.push_back(std::string(kind) + " " + std::string(details));
    });
    audio_ = AudioEngine::getInstance();
  }
  void TearDown() override {
    // The sink's lambda holds this, so it must be removed before the fixture is destroyed; left in
    // place, it would write to a list that no longer exists.
    removeTraceSink(sink_);
    AudioEngine::destroyInstance();
    gameclock::reset();
  }
  // Game time only moves forward, as under the director.
  static void advanceTo(double t) { gameclock::advance(t - gameclock::now()); }
  // Asks for an id the engine still remembers: value() on an empty optional throws, so a forgotten
  // or unknown id fails the test instead of yielding a made-up state.
  State stateOf(unsigned id) const { return audio_->getEffect(id).value().state; }
  double endOf(unsigned id) const { return audio_->getEffect(id).value().endTime; }

  AudioEngine* audio_ = nullptr;
  // Guards lines_ while sinks append. The tests read the list without it, which holds only because
  // they do so after their calls have returned or their threads have been joined.
  std::mutex linesMutex_;
  std::vector<std::string> lines_;
  int sink_ = 0;
};

TEST_F(AudioEngineTest, EveryCallTracesItsLine) {
  struct Case {
    std::function<void(AudioEngine*)> call;
    const char* line;
  };
  // The cases run in order on one engine, so the ids are part of what is expected: the first
  // effect gets 1, the second 2, and the later pause, resume and stop calls name 2. A new
  // playEffect case placed ahead of them would shift these numbers. Music lines carry the loop
  // flag in both forms, while a one-shot effect's line has none.
  const Case cases[] = {
      {[](AudioEngine* a) { a->playBackgroundMusic("MUSIC.mp3", true); },
       R"(music play "MUSIC.mp3" loop=1)"},
      {[](AudioEngine* a) { a->playBackgroundMusic("once.mp3"); }, R"(music play "once.mp3" loop=0)"},
      {[](AudioEngine* a) { a->pauseBackgroundMusic(); }, "music pause"},
      {[](AudioEngine* a) { a->resumeBackgroundMusic(); }, "music resume"},
      {[](AudioEngine* a) { a->stopBackgroundMusic(); }, "music stop"},
      {[](AudioEngine* a) { a->setBackgroundMusicVolume(0.5f); }, "music volume 0.5"},
      {[](AudioEngine* a) { a->setBackgroundMusicVolume(1.0f); }, "music volume 1"},
      {[](AudioEngine* a) { a->playEffect("SO GOOD .mp3"); }, R"(effect play "SO GOOD .mp3" id=1)"},
      {[](AudioEngine* a) { a->playEffect("water.mp3", true); },
       R"(effect play "water.mp3" id=2 loop=1)"},
      {[](AudioEngine* a) { a->pauseEffect(2); }, "effect pause id=2"},
      {[](AudioEngine* a) { a->resumeEffect(2); }, "effect resume id=2"},
      {[](AudioEngine* a) { a->stopEffect(2); }, "effect stop id=2"},
      // Ids nobody was given are still traced: the call was made.
      {[](AudioEngine* a) { a->stopEffect(99); }, "effect stop id=99"},
      {[](AudioEngine* a) { a->stopAllEffects(); }, "effect stopAll"},
      {[](AudioEngine* a) { a->pauseAllEffects(); }, "effect pauseAll"},
      {[](AudioEngine* a) { a->resumeAllEffects(); }, "effect resumeAll"},
      {[](AudioEngine* a) { a->setEffectsVolume(0.0f); }, "effect volume 0"},
      {[](AudioEngine* a) { a->setEffectsVolume(0.25f); }, "effect volume 0.25"},
  };
  for (const Case& c : cases) {
    // Starting from an empty list makes the comparison prove exactly one line per call, not merely
    // that the line turned up somewhere.
    lines_.clear();
    c.call(audio_);
    EXPECT_EQ(lines_, std::vector<std::string>{c.line});
  }
  // Preloading is not something anyone hears.
  lines_.clear();
  audio_->preloadEffect("a.mp3");
  audio_->preloadBackgroundMusic("b.mp3");
  audio_->unloadEffect("a.mp3");
  EXPECT_TRUE(lines_.empty());
}

TEST_F(AudioEngineTest, EffectsGetIncreasingIdsAndKeepTheirParameters) {
  // A start other than 0 shows that startTime is read from the clock and not left at its default.
  advanceTo(2.0);
  unsigned a = audio_->playEffect("a.mp3");
  unsigned b = audio_->playEffect("b.mp3", true, 1.5f, -0.5f, 0.25f);
  EXPECT_EQ(a, 1u);
  EXPECT_EQ(b, 2u);
  EffectInfo info = audio_->getEffect(b).value();
  EXPECT_EQ(info.id, 2u);
  EXPECT_EQ(info.file, "b.mp3");
  EXPECT_TRUE(info.loop);
  EXPECT_FLOAT_EQ(info.pitch, 1.5f);
  EXPECT_FLOAT_EQ(info.pan, -0.5f);
  EXPECT_FLOAT_EQ(info.gain, 0.25f);
  EXPECT_DOUBLE_EQ(info.startTime, 2.0);
  EXPECT_EQ(info.state, State::kPlaying);
  // A loop has no end of its own, which the engine reports as infinity until the effect is
  // stopped.
  EXPECT_TRUE(std::isinf(info.endTime));
  EffectInfo first = audio_->getEffect(a).value();
  EXPECT_FALSE(first.loop);
  EXPECT_FLOAT_EQ(first.pitch, 1.0f);
  EXPECT_FLOAT_EQ(first.pan, 0.0f);
  EXPECT_FLOAT_EQ(first.gain, 1.0f);
  // Started at 2.0 with the default clip length of 1.0 s, so it ends at 3.0.
  EXPECT_NEAR(first.endTime, 3.0, 1e-9);
}

TEST_F(AudioEngineTest, EffectEndsAtItsClipLength) {
  struct Case {
    const char* file;
    double setLength;  // < 0: not in the table
    double expected;
  };
  const Case cases[] = {
      {"default.mp3", -1, AudioEngine::kDefaultClipLength},
      {"long.mp3", 2.5, 2.5},
      {"blip.mp3", 0.1, 0.1},
  };
  // The cases share one clock that never goes back, so each is measured from its own start: the
  // first ends at 1.0 and leaves the clock at 1.001, where the 2.5 s clip starts and so ends at
  // 3.501.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    if (c.setLength >= 0) audio_->setClipLength(c.file, c.setLength);
    double start = gameclock::now();
    unsigned id = audio_->playEffect(c.file);
    EXPECT_NEAR(endOf(id), start + c.expected, 1e-9);
    advanceTo(start + c.expected - kEps);
    EXPECT_TRUE(audio_->isEffectPlaying(id));
    EXPECT_EQ(stateOf(id), State::kPlaying);
    advanceTo(start + c.expected + kEps);
    EXPECT_FALSE(audio_->isEffectPlaying(id));
    EXPECT_EQ(stateOf(id), State::kEnded);
    // Once ended, the effect still reports the moment its clip ran out, not the later moment at
    // which it was asked. The tolerance is far smaller than kEps, so the two cannot be mixed up.
    EXPECT_NEAR(endOf(id), start + c.expected, 1e-9);
  }
}

TEST_F(AudioEngineTest, ClearedClipTableFallsBackToTheDefault) {
  audio_->setClipLength("x.mp3", 5.0);
  audio_->clearClipLengths();
  unsigned id = audio_->playEffect("x.mp3");
  // An entry that survived the clearing would show here as an end at 5.0.
  EXPECT_NEAR(endOf(id), AudioEngine::kDefaultClipLength, 1e-9);
}

TEST_F(AudioEngineTest, LoopingEffectNeverEndsByItself) {
  // The short length is set on purpose: by 1000.0 the clip would have run out many times over, so
  // a loop that took any notice of it would have ended.
  audio_->setClipLength("loop.mp3", 0.5);
  unsigned id = audio_->playEffect("loop.mp3", true);
  advanceTo(1000.0);
  EXPECT_TRUE(audio_->isEffectPlaying(id));
  EXPECT_TRUE(std::isinf(endOf(id)));
  advanceTo(1001.0);
  audio_->stopEffect(id);
  EXPECT_EQ(stateOf(id), State::kStopped);
  // Stopping replaces the infinite end with the time of the stop.
  EXPECT_DOUBLE_EQ(endOf(id), 1001.0);
}

TEST_F(AudioEngineTest, PausedTimeDoesNotCountTowardTheEnd) {
  unsigned id = audio_->playEffect("a.mp3");  // 1.0 s
  advanceTo(0.4);
  audio_->pauseEffect(id);
  EXPECT_EQ(stateOf(id), State::kPaused);
  // While paused the end is unknown, because it depends on when the effect is resumed, so it is
  // reported as infinity.
  EXPECT_TRUE(std::isinf(endOf(id)));
  advanceTo(10.4);
  EXPECT_EQ(stateOf(id), State::kPaused);  // long past 1.0 s, but paused
  audio_->resumeEffect(id);
  // 0.4 s were heard before the pause, leaving 0.6 s of the 1.0 s clip, and 10.4 + 0.6 = 11.0.
  EXPECT_NEAR(endOf(id), 11.0, 1e-9);
  advanceTo(11.0 - kEps);
  EXPECT_TRUE(audio_->isEffectPlaying(id));
  advanceTo(11.0 + kEps);
  EXPECT_EQ(stateOf(id), State::kEnded);
  EXPECT_NEAR(endOf(id), 11.0, 1e-9);
}

TEST_F(AudioEngineTest, PauseAndResumeOnlyActWhereTheyCan) {
  unsigned id = audio_->playEffect("a.mp3");
  audio_->resumeEffect(id);  // not paused: nothing changes
  EXPECT_NEAR(endOf(id), 1.0, 1e-9);
  advanceTo(0.5);
  audio_->pauseEffect(id);
  advanceTo(0.7);
  audio_->pauseEffect(id);  // a second pause must not lose the time played
  advanceTo(1.0);
  audio_->resumeEffect(id);
  // The first pause came after 0.5 s, so 0.5 s remain and 1.0 + 0.5 = 1.5. Had the second pause at
  // 0.7 been counted as time played, the end would be 1.3.
  EXPECT_NEAR(endOf(id), 1.5, 1e-9);
}

TEST_F(AudioEngineTest, StopCutsAnEffectButNotOneThatAlreadyEnded) {
  unsigned ended = audio_->playEffect("short.mp3");  // ends at 1.0
  unsigned paused = audio_->playEffect("b.mp3");
  unsigned playing = audio_->playEffect("c.mp3", true);
  advanceTo(0.5);
  audio_->pauseEffect(paused);
  advanceTo(2.0);
  lines_.clear();
  // Nobody has asked about this effect since it ran out at 1.0, so the stop at 2.0 has to notice
  // the end first. Otherwise it would be recorded as stopped at 2.0.
  audio_->stopEffect(ended);
  audio_->stopEffect(paused);
  audio_->stopEffect(playing);
  EXPECT_EQ(stateOf(ended), State::kEnded);
  EXPECT_NEAR(endOf(ended), 1.0, 1e-9);
  EXPECT_EQ(stateOf(paused), State::kStopped);
  EXPECT_DOUBLE_EQ(endOf(paused), 2.0);
  EXPECT_EQ(stateOf(playing), State::kStopped);
  EXPECT_DOUBLE_EQ(endOf(playing), 2.0);
  // All three calls are traced, also the one that found its effect already ended.
  EXPECT_EQ(lines_, (std::vector<std::string>{"effect stop id=1", "effect stop id=2",
                                              "effect stop id=3"}));
  // A stopped effect stays stopped.
  audio_->resumeEffect(paused);
  EXPECT_EQ(stateOf(paused), State::kStopped);
}

TEST_F(AudioEngineTest, PausingAnEffectThatEndedLeavesItEnded) {
  unsigned a = audio_->playEffect("a.mp3");
  unsigned b = audio_->playEffect("b.mp3");
  advanceTo(1.0 + kEps);
  // Effect a gets the single call as well as the calls for all, b only the latter. If either kind
  // of pause took hold of an ended effect, the resume that follows would bring it back to life.
  audio_->pauseEffect(a);
  audio_->pauseAllEffects();
  audio_->resumeAllEffects();
  EXPECT_EQ(stateOf(a), State::kEnded);
  EXPECT_EQ(stateOf(b), State::kEnded);
  EXPECT_NEAR(endOf(b), 1.0, 1e-9);
}

TEST_F(AudioEngineTest, AllEffectsCallsActOnTheLiveOnes) {
  audio_->setClipLength("long.mp3", 3.0);
  unsigned shortOne = audio_->playEffect("short.mp3");  // ends at 1.0
  // This effect and the later one share a file and its 3.0 s length but are paused after different
  // times, so their ends show that time played is kept per effect and not per file.
  unsigned single = audio_->playEffect("long.mp3");
  unsigned loop = audio_->playEffect("loop.mp3", true);
  unsigned later = audio_->playEffect("long.mp3");
  advanceTo(0.5);
  audio_->pauseEffect(single);
  advanceTo(1.5);
  audio_->pauseAllEffects();  // the background
  EXPECT_TRUE(audio_->playingEffects().empty());
  advanceTo(100.0);
  audio_->resumeAllEffects();  // back: resumes every paused effect, also the one paused alone
  // It ran out at 1.0, before everything was paused at 1.5, so there was nothing left to resume.
  EXPECT_EQ(stateOf(shortOne), State::kEnded);
  EXPECT_EQ(stateOf(single), State::kPlaying);
  EXPECT_EQ(stateOf(loop), State::kPlaying);
  EXPECT_EQ(stateOf(later), State::kPlaying);
  // single heard 0.5 s, later 1.5 s of their 3.0 s.
  EXPECT_NEAR(endOf(single), 102.5, 1e-9);
  // Each end is the resume time plus what was left: 100 + (3.0 - 0.5) = 102.5 and 100 + (3.0 -
  // 1.5) = 101.5.
  EXPECT_NEAR(endOf(later), 101.5, 1e-9);

  std::vector<unsigned> ids;
  for (const EffectInfo& e : audio_->playingEffects()) ids.push_back(e.id);
  // Effects come back in id order, with the ended one left out.
  EXPECT_EQ(ids, (std::vector<unsigned>{single, loop, later}));

  // Just past the end of one clip and about a second before the end of the other, so
  // stopAllEffects meets ended and live effects in the same call.
  advanceTo(101.5 + kEps);
  audio_->stopAllEffects();
  EXPECT_EQ(stateOf(shortOne), State::kEnded);
  EXPECT_EQ(stateOf(later), State::kEnded);
  EXPECT_NEAR(endOf(later), 101.5, 1e-9);
  EXPECT_EQ(stateOf(single), State::kStopped);
  EXPECT_EQ(stateOf(loop), State::kStopped);
  EXPECT_TRUE(audio_->playingEffects().empty());
  // Stopped and ended effects stay on record, so all four are still listed though none is playing.
  EXPECT_EQ(audio_->allEffects().size(), 4u);
}

TEST_F(AudioEngineTest, UnknownIdsAreHarmless) {
  audio_->playEffect("a.mp3");
  // Id 0 is never handed out, 2 is the next one that would be, and 1000 is far beyond both.
  for (unsigned id : {0u, 2u, 1000u}) {
    audio_->stopEffect(id);
    audio_->pauseEffect(id);
    audio_->resumeEffect(id);
    EXPECT_FALSE(audio_->getEffect(id).has_value());
    EXPECT_FALSE(audio_->isEffectPlaying(id));
  }
  EXPECT_TRUE(audio_->isEffectPlaying(1));
}

// A long session plays thousands of effects: the record keeps every live one and only the
// newest finished ones, so it stops growing.
TEST_F(AudioEngineTest, ALongSessionForgetsAllButTheNewestFinishedEffects) {
  constexpr std::size_t kKept = AudioEngine::kFinishedEffectsKept;
  // The four effects set up here take ids 1 to 4 and cover a loop, a pause, an early stop and an
  // early end, which is where the 4 in the expected last id comes from.
  const unsigned loop = audio_->playEffect("loop.mp3", true);
  const unsigned paused = audio_->playEffect("voice.mp3");
  audio_->pauseEffect(paused);
  const unsigned stoppedEarly = audio_->playEffect("cut.mp3", true);
  audio_->stopEffect(stoppedEarly);
  const unsigned endedEarly = audio_->playEffect("tap.mp3");
  // One-shots of 1 s, ten a second, so some are always still sounding.
  constexpr std::size_t kPlays = 10 * kKept;
  unsigned last = 0;
  std::size_t mostRemembered = 0;
  for (std::size_t n = 1; n <= kPlays; ++n) {
    advanceTo(0.1 * static_cast<double>(n));
    last = audio_->playEffect("tap.mp3");
    // The size is sampled after each play because the bound is on the peak; looking only at the
    // final size could miss growth between two trims.
    mostRemembered = std::max(mostRemembered, audio_->allEffects().size());
  }
  EXPECT_EQ(last, 4 + kPlays);
  // With a dozen live ones (the loop, the paused voice, the ten still sounding) the record
  // stays within twice the finished ones kept.
  EXPECT_LE(mostRemembered, 2 * kKept);

  EXPECT_FALSE(audio_->getEffect(stoppedEarly).has_value());
  EXPECT_FALSE(audio_->getEffect(endedEarly).has_value());
  EXPECT_FALSE(audio_->getEffect(last - static_cast<unsigned>(3 * kKept)).has_value());
  // The live ones stay, and still answer.
  EXPECT_EQ(stateOf(loop), State::kPlaying);
  EXPECT_EQ(stateOf(paused), State::kPaused);
  // It was paused at time 0, so it still has its whole clip to play.
  audio_->resumeEffect(paused);
  audio_->stopEffect(loop);
  EXPECT_EQ(stateOf(paused), State::kPlaying);
  EXPECT_EQ(stateOf(loop), State::kStopped);
  // The newest are all there, in id order.
  const std::vector<EffectInfo> all = audio_->allEffects();
  // Strictly increasing ids also rule out an effect being listed twice.
  for (std::size_t i = 1; i < all.size(); ++i) EXPECT_LT(all[i - 1].id, all[i].id);
  // The range holds exactly kKept ids, ending with the last one given.
  for (unsigned id = last - static_cast<unsigned>(kKept) + 1; id <= last; ++id)
    EXPECT_TRUE(audio_->getEffect(id).has_value()) << id;
  EXPECT_EQ(stateOf(last), State::kPlaying);
}

TEST_F(AudioEngineTest, VolumesStartFullAreClampedAndDoNotStopSound) {
  EXPECT_FLOAT_EQ(audio_->getEffectsVolume(), 1.0f);
  EXPECT_FLOAT_EQ(audio_->getBackgroundMusicVolume(), 1.0f);
  audio_->playBackgroundMusic("m.mp3", true);
  unsigned id = audio_->playEffect("loop.mp3", true);
  audio_->setEffectsVolume(0.0f);
  audio_->setBackgroundMusicVolume(0.0f);
  EXPECT_TRUE(audio_->isEffectPlaying(id));
  EXPECT_TRUE(audio_->isBackgroundMusicPlaying());

  struct Case {
    float in, out;
  };
  // Both getters and both trace lines must show the clamped value: -1 is reported and traced as 0,
  // and 2 as 1. The %g format drops trailing zeros, giving "0.5", "0" and "1".
  for (Case c : {Case{0.5f, 0.5f}, Case{-1.0f, 0.0f}, Case{2.0f, 1.0f}}) {
    lines_.clear();
    audio_->setEffectsVolume(c.in);
    audio_->setBackgroundMusicVolume(c.in);
    EXPECT_FLOAT_EQ(audio_->getEffectsVolume(), c.out);
    EXPECT_FLOAT_EQ(audio_->getBackgroundMusicVolume(), c.out);
    char effect[32], music[32];
    std::snprintf(effect, sizeof effect, "effect volume %g", static_cast<double>(c.out));
    std::snprintf(music, sizeof music, "music volume %g", static_cast<double>(c.out));
    EXPECT_EQ(lines_, (std::vector<std::string>{effect, music}));
  }
}

TEST_F(AudioEngineTest, MusicPlaysPausesResumesAndStops) {
  EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
  EXPECT_EQ(audio_->getCurrentMusic(), "");
  audio_->playBackgroundMusic("MUSIC.mp3", true);
  advanceTo(500.0);
  EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
  EXPECT_EQ(audio_->getCurrentMusic(), "MUSIC.mp3");
  audio_->pauseBackgroundMusic();
  EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
  // A paused track is not playing but is still the current one; only a stop or its own end clears
  // it.
  EXPECT_EQ(audio_->getCurrentMusic(), "MUSIC.mp3");
  audio_->resumeBackgroundMusic();
  EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
  audio_->playBackgroundMusic("main music.mp3", true);  // replaces the track
  EXPECT_EQ(audio_->getCurrentMusic(), "main music.mp3");
  audio_->stopBackgroundMusic();
  EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
  EXPECT_EQ(audio_->getCurrentMusic(), "");
  audio_->resumeBackgroundMusic();  // nothing to resume
  EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
}

TEST_F(AudioEngineTest, OneShotMusicEndsAtItsClipLengthLessPausedTime) {
  audio_->setClipLength("jingle.mp3", 2.0);
  audio_->playBackgroundMusic("jingle.mp3");
  advanceTo(1.0);
  audio_->pauseBackgroundMusic();
  advanceTo(5.0);
  audio_->resumeBackgroundMusic();
  // 1.0 s was heard before the pause and 1.0 s is left at 5.0, so the end falls at 6.0.
  advanceTo(6.0 - kEps);
  EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
  EXPECT_EQ(audio_->getCurrentMusic(), "jingle.mp3");
  advanceTo(6.0 + kEps);
  EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
  EXPECT_EQ(audio_->getCurrentMusic(), "");
}

TEST_F(AudioEngineTest, PreloadsAreRemembered) {
  audio_->preloadEffect("tap.mp3");
  audio_->preloadBackgroundMusic("MUSIC.mp3");
  EXPECT_TRUE(audio_->isEffectPreloaded("tap.mp3"));
  EXPECT_TRUE(audio_->isMusicPreloaded("MUSIC.mp3"));
  // Effects and music are remembered separately: the same name preloaded as music does not count
  // as an effect.
  EXPECT_FALSE(audio_->isEffectPreloaded("MUSIC.mp3"));
  unsigned id = audio_->playEffect("tap.mp3");
  audio_->unloadEffect("tap.mp3");
  EXPECT_FALSE(audio_->isEffectPreloaded("tap.mp3"));
  // Unloading forgets the preload but does not cut an effect that is already sounding.
  EXPECT_TRUE(audio_->isEffectPlaying(id));
}

TEST_F(AudioEngineTest, DestroyInstanceStartsAfresh) {
  audio_->setClipLength("a.mp3", 9.0);
  audio_->playEffect("a.mp3");
  audio_->setEffectsVolume(0.0f);
  audio_->playBackgroundMusic("m.mp3", true);
  // From here until audio_ is reassigned at the end, the fixture's pointer refers to the destroyed
  // instance and must not be used.
  AudioEngine::destroyInstance();
  AudioEngine* fresh = AudioEngine::getInstance();
  EXPECT_TRUE(fresh->allEffects().empty());
  EXPECT_FLOAT_EQ(fresh->getEffectsVolume(), 1.0f);
  EXPECT_FALSE(fresh->isBackgroundMusicPlaying());
  unsigned id = fresh->playEffect("a.mp3");
  EXPECT_EQ(id, 1u);
  // The clock was never moved, so the end equals the clip length itself; the old table entry would
  // give 9.0.
  EXPECT_NEAR(fresh->getEffect(id)->endTime, AudioEngine::kDefaultClipLength, 1e-9);
  audio_ = fresh;
}

TEST_F(AudioEngineTest, ConcurrentCallersGetDistinctIds) {
  constexpr int kThreads = 4, kEach = 200;
  // Sized before the threads start, so the outer vector never reallocates and each thread appends
  // only to its own inner one. That is why no lock is needed here.
  std::vector<std::vector<unsigned>> got(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([this, t, &got] {
      for (int i = 0; i < kEach; ++i) {
        got[t].push_back(audio_->playEffect("x.mp3"));
        // Gives the threads a call that goes over the effects while others are adding to them.
        audio_->pauseAllEffects();
      }
    });
  }
  for (auto& th : threads) th.join();
  std::set<unsigned> ids;
  for (auto& v : got) ids.insert(v.begin(), v.end());
  EXPECT_EQ(ids.size(), static_cast<std::size_t>(kThreads * kEach));
  EXPECT_EQ(*ids.begin(), 1u);
  // 800 distinct ids with 1 as the lowest and 800 as the highest leave no room for a gap.
  EXPECT_EQ(*ids.rbegin(), static_cast<unsigned>(kThreads * kEach));
  // Two lines for each round, one for the play and one for the pause, make 1600.
  EXPECT_EQ(lines_.size(), static_cast<std::size_t>(2 * kThreads * kEach));
}

}  // namespace
}  // namespace engine
