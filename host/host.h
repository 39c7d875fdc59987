#pragma once
// The desktop stand-in for the Android side: starts the game as the library-load hook does,
// gives it a surface, then plays a script of input and life-cycle events at a fixed 1/60 s of
// game time a frame, printing what the game does.
#include <istream>
#include <ostream>

#include "host/options.h"

namespace host {

class Host {
 public:
  static constexpr float kFrameStep = 1.0f / 60;

  explicit Host(Options options = {});

  // Starts a fresh world (director, game clock, settings store), launches the game (or the
  // demo scene when no application exists), runs its first frame, plays `script` and prints
  // to `out`. Returns 0, or
  // 1 when any line failed. The engine's log and trace output go to `out` only during the call.
  int run(std::istream& script, std::ostream& out);

  const Options& options() const { return options_; }

 private:
  Options options_;
};

}  // namespace host
