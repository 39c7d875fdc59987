// The commands that move fingers. Finger 0 is the one `tap`, `drag` and the held paths use.
#include <algorithm>
#include <cmath>
#include <optional>

#include "host/host.h"
#include "host/session.h"

namespace host {
namespace {
// Turns the script's touch commands into finger events and runs engine frames between them.
// touchCommand() picks the case, and drag, path and hold share segment() for their motion. They
// act on one finger whose position lives in fingers_, so a later path can continue a hold and a
// later lift can end it. A command that finds its finger in the wrong state is reported with its
// line number and moves nothing.
constexpr int kSingleFinger = 0;
}  // namespace

void Session::touchCommand(int lineNumber, const Command& c) {
  switch (c.kind) {
    case CommandKind::kTap:
      if (!singleFingerFree(lineNumber, "tap")) break;
      // The frame between down and up lets the game see the press before the release.
      fingers_->down(kSingleFinger, c.from);
      frame(Host::kFrameStep);
      fingers_->up(kSingleFinger, c.from);
      frame(Host::kFrameStep);
      break;
    case CommandKind::kDrag:
      if (!singleFingerFree(lineNumber, "drag")) break;
      fingers_->down(kSingleFinger, c.from);
      frame(Host::kFrameStep);
      segment(c.from, c.to, c.seconds);
      fingers_->up(kSingleFinger, c.to);
      frame(Host::kFrameStep);
      break;
    case CommandKind::kPath:
    case CommandKind::kHold: path(lineNumber, c); break;
    case CommandKind::kLift: lift(lineNumber); break;
    case CommandKind::kDown:
      if (fingers_->isDown(c.finger)) {
        return reportError(lineNumber, "down: finger " + std::to_string(c.finger) + " is already down");
      }
      // No frame runs for down, move and up, so several fingers can change before the script
      // advances time.
      fingers_->down(c.finger, c.from);
      break;
    case CommandKind::kMove:
    case CommandKind::kUp: {
      const bool up = c.kind == CommandKind::kUp;
      if (!fingers_->isDown(c.finger)) {
        return reportError(lineNumber, std::string(up ? "up" : "move") + ": finger " +
                                           std::to_string(c.finger) + " is not down");
      }
      up ? fingers_->up(c.finger, c.from) : fingers_->move(c.finger, c.from);
      break;
    }
    default: break;
  }
}

bool Session::singleFingerFree(int lineNumber, const char* command) {
  if (!fingers_->isDown(kSingleFinger)) return true;
  reportError(lineNumber, std::string(command) + ": finger 0 is down (lift it first)");
  return false;
}

// At 60 moves a second, 0.5 gives 30 moves, while 0.005 rounds to 0 and is raised to 1. The last
// move uses `to` itself, so rounding in the fraction cannot leave the finger beside it.
void Session::segment(engine::Vec2 from, engine::Vec2 to, double seconds) {
  const long long moves = std::max(1LL, std::llround(seconds * 60));
  for (long long i = 1; i <= moves; ++i) {
    float f = static_cast<float>(i) / static_cast<float>(moves);
    fingers_->move(kSingleFinger, i == moves ? to : from + (to - from) * f);
    frame(Host::kFrameStep);
  }
}

void Session::path(int lineNumber, const Command& c) {
  std::optional<engine::Vec2> at = fingers_->position(kSingleFinger);
  std::size_t next = 0;
  if (!at) {
    if (c.kind == CommandKind::kPath && c.points.size() < 2) {
      return reportError(lineNumber, "path: give at least two points when no finger is held");
    }
    at = c.points.front();
    fingers_->down(kSingleFinger, *at);
    frame(Host::kFrameStep);
    next = 1;
  }
  // c.seconds is the time of one leg, not of the whole path: three points at 0.5 take 60 moves
  // with a fresh finger and 90 with a held one.
  for (; next < c.points.size(); ++next) {
    segment(*at, c.points[next], c.seconds);
    at = c.points[next];
  }
  if (c.kind == CommandKind::kPath) {
    fingers_->up(kSingleFinger, *at);
    frame(Host::kFrameStep);
  }
}

void Session::lift(int lineNumber) {
  std::optional<engine::Vec2> at = fingers_->position(kSingleFinger);
  if (!at) return reportError(lineNumber, "lift: no finger is held");
  fingers_->up(kSingleFinger, *at);
  frame(Host::kFrameStep);
}

}  // namespace host
