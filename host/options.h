#pragma once
// The host's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace host {

struct Options {
  // Empty plays the built-in tour; "-" reads standard input.
  std::string scriptPath;
  // Empty keeps the engine's default writable folder.
  std::string writablePath;
  // Resource search paths, in order; empty keeps the engine's default.
  std::vector<std::string> resourcePaths;
  // The surface in pixels.
  int width = 768;
  int height = 1024;
  std::optional<uint32_t> seed;
  // Where relative screenshot names go; created if missing. Empty: the working folder.
  std::string shotsDir;
  // Prints frame statistics per scene at the end.
  bool stats = false;
  bool help = false;
};

// False with `error` set when the arguments make no sense.
bool parseOptions(const std::vector<std::string>& args, Options& options, std::string& error);
std::string usage();
// Makes the writable, shots and resource folders absolute against the working folder now, so
// that saved files are found by the paths they were written under.
void resolveFolders(Options& options);
// The repository's tour script, compiled in.
std::string tourScriptPath();

}  // namespace host
