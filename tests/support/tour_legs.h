#pragma once
// Legs of the host's built-in tour: the lines between "# leg NAME" and "# end NAME". Every
// leg but the launch starts and ends on the selection screen, so the launch leg followed by
// one other plays that activity the way the whole tour does.
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/options.h"

namespace testsupport {

inline std::string tourScript() {
  std::ifstream file(host::tourScriptPath());
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Empty when the tour has no such leg.
inline std::string tourLeg(const std::string& name) {
  const std::string script = tourScript();
  const std::string begin = "# leg " + name + "\n";
  const std::string end = "# end " + name + "\n";
  auto from = script.find(begin);
  if (from == std::string::npos) return {};
  from += begin.size();
  auto to = script.find(end, from);
  return to == std::string::npos ? std::string() : script.substr(from, to - from);
}

// The details of every `[t=..] KIND DETAILS` line the host printed, in order.
inline std::vector<std::string> hostEvents(const std::string& output, const std::string& kind) {
  std::vector<std::string> out;
  const std::regex line("^\\[t=[0-9.]+\\] " + kind + " (.*)$");
  std::istringstream in(output);
  for (std::string text; std::getline(in, text);) {
    std::smatch m;
    if (std::regex_match(text, m, line)) out.push_back(m[1]);
  }
  return out;
}

// Tests play the tour on a quarter-size surface: the game sees its design size either way, and
// the window's pixels are what the software renderer spends its time on.
inline constexpr int kTourSurfaceWidth = 192;
inline constexpr int kTourSurfaceHeight = 256;

inline host::Options tourOptions(host::Options options) {
  options.width = kTourSurfaceWidth;
  options.height = kTourSurfaceHeight;
  return options;
}

// Plays the launch leg, then `leg`, then `extra` (more script lines), and returns what the
// host printed; `status` gets its exit status.
inline std::string playLeg(const host::Options& options, const std::string& leg, int& status,
                           const std::string& extra = {}) {
  std::istringstream in(tourLeg("launch") + tourLeg(leg) + extra);
  std::ostringstream out;
  status = host::Host(tourOptions(options)).run(in, out);
  return out.str();
}

}  // namespace testsupport
