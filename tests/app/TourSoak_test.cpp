// The whole tour in a loop: one run of the host plays the launch, then round after round of
// every activity's visit (each starts and ends on the selection screen), then the closing.
// After each round the engine holds what it held after the first, and resident memory has
// not grown. HC_SOAK_SECONDS asks for at least that much game time (scripts/soak: 1,000 s
// under the sanitizers); HC_SOAK_ROUNDS sets the least count of rounds (default 2, for CI).
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "engine/audio_engine.h"
#include "engine/file_utils.h"
#include "engine/game_clock.h"
#include "engine/settings_store.h"
#include "engine/texture_cache.h"
#include "host/host.h"
#include "host/script.h"
#include "support/engine_counts.h"
#include "support/heap_in_use.h"
#include "support/temp_dir.h"
#include "support/tour_legs.h"

namespace {

constexpr const char* kRoundKey = "soak.round";

long envNumber(const char* name, long fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

std::size_t residentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// Every leg but the launch and the closing, in the tour's order.
std::string roundScript() {
  std::string round;
  const std::regex begin("^# leg (\\S+)$");
  std::istringstream in(testsupport::tourScript());
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (std::regex_match(line, m, begin) && m[1] != "launch" && m[1] != "closing")
      round += testsupport::tourLeg(m[1]);
  }
  return round;
}

// The game time a script's waits and frames take at least (taps and drags add a little).
double leastSeconds(const std::string& script) {
  double seconds = 0;
  std::istringstream in(script);
  for (std::string line; std::getline(in, line);) {
    host::ParsedLine parsed = host::parseLine(line);
    if (!parsed.command) continue;
    if (parsed.command->kind == host::CommandKind::kWait) seconds += parsed.command->seconds;
    if (parsed.command->kind == host::CommandKind::kFrames) seconds += parsed.command->frames / 60.0;
  }
  return seconds;
}

// The keys of the settings store. The game adds some as it is played (a key per stamped print
// and per placed sticker, by tag; the skeleton cache's numbered keys), but their tags start
// afresh with every visit: a round adds the keys the first one did and no more.
std::vector<std::string> settingsKeys() {
  std::vector<std::string> keys;
  for (const auto& e : engine::SettingsStore::getInstance()->entries()) keys.push_back(e.key);
  return keys;
}

struct RoundEnd {
  double gameTime = 0;
  testsupport::EngineCounts counts;
  std::size_t resident = 0;
  std::size_t heapInUse = 0;
  // Keys gained or lost since the first round.
  std::vector<std::string> keysChanged;
};

// Counts the host's error lines, keeps the last lines it printed and, when the line of the next
// round's marker setting comes by (the host prints it while it runs the `settings` after the
// round), takes the engine's counts. Nothing grows with the rounds but `rounds`.
class ProbingOutput : public std::streambuf {
 public:
  static constexpr std::size_t kTail = 4000;
  std::string tail;
  std::size_t errors = 0;
  std::vector<RoundEnd> rounds;
  std::vector<std::string> firstKeys;

 protected:
  int overflow(int c) override {
    if (c == traits_type::eof()) return traits_type::not_eof(c);
    if (c != '\n') {
      line_ += static_cast<char>(c);
      return c;
    }
    // Later `settings` lines show the last round's marker again.
    if (line_ == std::string(kRoundKey) + " = int:" + std::to_string(rounds.size() + 1)) {
      rounds.push_back({engine::gameclock::now(), testsupport::engineCounts(), residentBytes(),
                        testsupport::heapInUse(), {}});
      // After the heap is read: what is kept here is only what changed.
      const std::vector<std::string> keys = settingsKeys();
      if (rounds.size() == 1) firstKeys = keys;
      std::set_symmetric_difference(keys.begin(), keys.end(), firstKeys.begin(), firstKeys.end(),
                                    std::back_inserter(rounds.back().keysChanged));
      // As it goes: a long run under the sanitizers shows how far it got.
      const RoundEnd& r = rounds.back();
      std::printf("soak: after round %zu at t=%.1f: %zu kB resident, %zu kB heap in use\n",
                  rounds.size(), r.gameTime, r.resident >> 10, r.heapInUse >> 10);
      std::fflush(stdout);
    }
    if (line_.find("] error ") != std::string::npos) ++errors;
    tail += line_ + '\n';
    if (tail.size() > 2 * kTail) tail.erase(0, tail.size() - kTail);
    line_.clear();
    return c;
  }

 private:
  std::string line_;
};

class TourSoakTest : public testing::Test {
 protected:
  ~TourSoakTest() override {
    engine::SettingsStore::destroyInstance();
    engine::AudioEngine::destroyInstance();
    engine::TextureCache::destroyInstance();
    engine::FileUtils::destroyInstance();
  }
  testsupport::TempDir writable;
  testsupport::TempDir shots;
};

TEST_F(TourSoakTest, RoundsThroughEveryActivityLeaveNothingBehind) {
  const std::string round = roundScript();
  const double roundSeconds = leastSeconds(round);
  ASSERT_GT(roundSeconds, 10) << round;
  const long wanted = envNumber("HC_SOAK_SECONDS", 0);
  const long rounds =
      std::max(envNumber("HC_SOAK_ROUNDS", 2), static_cast<long>(std::ceil(wanted / roundSeconds)));

  std::string script = testsupport::tourLeg("launch");
  for (long n = 1; n <= rounds; ++n)
    script += round + "set " + kRoundKey + " int " + std::to_string(n) + "\nsettings\n";
  script += testsupport::tourLeg("closing");

  host::Options options;
  options.writablePath = writable.path();
  options.shotsDir = shots.path();
  ProbingOutput probe;
  std::ostream out(&probe);
  std::istringstream in(script);
  const int status = host::Host(testsupport::tourOptions(options)).run(in, out);
  EXPECT_EQ(status, 0) << probe.tail;
  EXPECT_EQ(probe.errors, 0u) << probe.tail;

  ASSERT_EQ(probe.rounds.size(), static_cast<std::size_t>(rounds));
  EXPECT_GE(probe.rounds.back().gameTime, static_cast<double>(wanted));
  // The first round warms the caches that stay for the process (shaders, fonts, sounds).
  const RoundEnd& first = probe.rounds.front();
  // Resident memory wobbles by what the software renderer and the allocator keep at hand (up
  // to 25 MB between two rounds while the heap in use stayed within about 1 MB), not by a
  // round's worth; the heap itself must stay put.
#if defined(__SANITIZE_ADDRESS__)
  // Under ASan freed blocks stay resident in its quarantine (256 MB) until it fills.
  constexpr std::size_t kSlack = (48u + 256u) << 20;
#else
  constexpr std::size_t kSlack = 48u << 20;
#endif
  constexpr std::size_t kHeapSlack = 2u << 20;
  for (std::size_t n = 1; n < probe.rounds.size(); ++n) {
    EXPECT_EQ(probe.rounds[n].counts, first.counts) << "after round " << n + 1;
    EXPECT_EQ(probe.rounds[n].keysChanged, std::vector<std::string>{})
        << "settings keys gained or lost after round " << n + 1;
    EXPECT_LE(probe.rounds[n].heapInUse, first.heapInUse + kHeapSlack)
        << "after round " << n + 1 << ": " << probe.rounds[n].heapInUse << " bytes in use, "
        << first.heapInUse << " after the first";
    EXPECT_LE(probe.rounds[n].resident, first.resident + kSlack)
        << "after round " << n + 1 << ": " << probe.rounds[n].resident << " bytes resident, "
        << first.resident << " after the first";
  }
  std::printf("soak: %ld rounds, %.1f s of game time\n", rounds, probe.rounds.back().gameTime);
}

}  // namespace
