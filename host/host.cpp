#include "host/host.h"

#include "engine/director.h"
#include "engine/game_clock.h"
#include "host/bridge_methods.h"
#include "host/scene_factories.h"
#include "host/session.h"

namespace host {

Host::Host(Options options) : options_(std::move(options)) {
  resolveFolders(options_);
  registerBridgeMethods();
  registerGameScenes();
}

int Host::run(std::istream& script, std::ostream& out) {
  engine::Director::reset();
  engine::gameclock::reset();
  int errors = 0;
  {
    Session session(options_, out);
    session.installSinks();
    if (session.launch()) {
      session.showFirstFrame();
      session.play(script);
      session.printStats();
    }
    errors = session.errors();
  }
  // Once the sinks are gone: what the scenes do as they end is not part of the run.
  engine::Director::reset();
  return errors ? 1 : 0;
}

}  // namespace host
