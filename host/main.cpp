// game-host: plays the game on the desktop from a script; see `game-host --help`.
#include <fstream>
#include <iostream>

#include "host/counting_new.h"
#include "host/frame_stats.h"
#include "host/host.h"
#include "host/options.h"

// Returns 2 for a bad command line or an unreadable script, before any game starts; otherwise the
// result of the run.
int main(int argc, char** argv) {
  host::Options options;
  std::string error;
  if (!host::parseOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
    std::cerr << "game-host: " << error << "\n" << host::usage();
    return 2;
  }
  if (options.help) {
    std::cout << host::usage();
    return 0;
  }
  // Installed before the run, because a frame's allocations are the difference between two
  // readings of this counter.
  host::setAllocationCounter(&countedAllocations);
  host::Host host(options);
  // Handled before the file is opened, so "-" is never taken as a file name.
  if (options.scriptPath == "-") return host.run(std::cin, std::cout);
  const std::string path = options.scriptPath.empty() ? host::tourScriptPath() : options.scriptPath;
  std::ifstream script(path);
  if (!script) {
    std::cerr << "game-host: cannot read the script " << path << "\n";
    return 2;
  }
  return host.run(script, std::cout);
}
