// The studio's idle frames allocate nothing, as the game-host executable counts them (its own
// operator new): drawn frames of the studio with the ring strip open, hint hands, ring
// circles and snow going on.
#include <gmock/gmock.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "support/temp_dir.h"

namespace {

std::string runGameHost(const std::string& script, const std::string& writable, int& status) {
  const std::string scriptPath = writable + "script.txt";
  std::ofstream(scriptPath) << script;
  const std::string command = std::string(HC_GAME_HOST) + " --stats --writable " + writable +
                              " --script " + scriptPath + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {};
  std::string output;
  std::array<char, 4096> buffer;
  while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
  status = pclose(pipe);
  return output;
}

TEST(StudioIdle, SteadyFramesAllocateNothing) {
  testsupport::TempDir writable;
  int status = -1;
  // The welcome's yes (layer (380, 360)), the ring icon (layer (705, 707)) once the first strip
  // is in, a ring picked (layer (370, 210)); then the counts of 60 frames.
  const std::string output = runGameHost(
      "open PlayArea\nwait 0.6\ntap 380 390\nwait 3.6\ntap 705 668\nwait 1.6\ntap 370 270\n"
      "wait 2\nstats\nframes 60\nstats\n",
      writable.path(), status);
  EXPECT_EQ(status, 0) << output;
  const std::regex steady(
      "stats PlayArea frames=60 update_us=\\d+/\\d+/\\d+ draw_us=\\d+/\\d+/\\d+ "
      "allocs=0/0/0 allocating_frames=0 last_allocating=none");
  bool found = false;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("stats PlayArea frames=60 ")) {
      found = true;
      EXPECT_TRUE(std::regex_match(line, steady)) << line;
    }
  }
  EXPECT_TRUE(found) << output;
}

}  // namespace
