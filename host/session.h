#pragma once
// One run of a script against the running game: the host's own state between lines (the
// view, the fingers, the background, the statistics) and the commands that act on it.
#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "engine/gl_view.h"
#include "engine/ref.h"
#include "engine/renderer.h"
#include "engine/scene.h"
#include "host/fingers.h"
#include "host/frame_stats.h"
#include "host/options.h"
#include "host/output.h"
#include "host/script.h"

namespace host {

class Session {
 public:
  Session(const Options& options, std::ostream& out) : options_(options), printer_(out) {}
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The engine's trace and log lines go to the output while the session lives.
  void installSinks();
  // False when the game refused to start (or the surface is beyond the GL limits).
  bool launch();
  // As on the device, the first frame puts the first scene on screen before any input can
  // come.
  void showFirstFrame();
  void play(std::istream& script);
  // What ran since the last `stats` line, if anything did.
  void printStats();

  void reportError(const std::string& message);
  void reportError(int lineNumber, const std::string& message);
  int errors() const { return errors_; }

 private:
  void execute(int lineNumber, const Command& c);
  // In the background the GL thread sleeps: no frame runs and no game time passes.
  void frame(float dt);
  // Whole frames, then one shorter frame for what is left.
  void advance(double seconds);

  // Fingers (session_touch.cpp).
  void touchCommand(int lineNumber, const Command& c);
  // False, with an error, when finger 0 is held down already.
  bool singleFingerFree(int lineNumber, const char* command);
  // One move of finger 0 a frame for `seconds` (at least one move), the last one on `to`.
  void segment(engine::Vec2 from, engine::Vec2 to, double seconds);
  // A held finger goes on from where it is; otherwise the first point is where it goes down
  // (and a frame runs). `path` lifts it at the end, `hold` keeps it down.
  void path(int lineNumber, const Command& c);
  void lift(int lineNumber);

  void enterBackground(int lineNumber);
  void enterForeground(int lineNumber);
  void callJava(int lineNumber, const Command& c);
  void set(int lineNumber, const Command& c);
  void tree(int lineNumber);
  void shot(int lineNumber, const std::string& file);
  void open(int lineNumber, const std::string& className);
  // After a frame: a class opened over another is reached once that one's scene runs.
  void reachWhenRunning();
  void stats(int lineNumber);

  const Options& options_;
  Printer printer_;
  int traceSink_ = 0;
  int errors_ = 0;
  bool background_ = false;
  engine::RefPtr<engine::GLView> view_;
  std::optional<Fingers> fingers_;
  std::optional<FrameStats> stats_;
  engine::GLLimits limits_;
  struct PendingReach {
    engine::RefPtr<engine::Scene> scene;
    std::function<void()> reach;
  };
  std::optional<PendingReach> pendingReach_;
};

}  // namespace host
