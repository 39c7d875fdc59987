/*
 * Turns finger events given in GL points into the view's begin, move and end calls. `down_` holds
 * the latest point of each finger that is down; `queuedMoves_` holds moves the view has not
 * received yet. Going down and going up both flush that queue first, so the view gets events in
 * the order they were made.
 */
#include "host/fingers.h"

#include <algorithm>

#include "engine/gl_view.h"

namespace host {

const Fingers::Finger* Fingers::find(int finger) const {
  auto it = std::find_if(down_.begin(), down_.end(), [finger](const Finger& f) { return f.id == finger; });
  return it == down_.end() ? nullptr : &*it;
}

std::optional<engine::Vec2> Fingers::position(int finger) const {
  const Finger* f = find(finger);
  if (!f) return std::nullopt;
  return f->point;
}

void Fingers::down(int finger, engine::Vec2 point) {
  flush();
  down_.push_back({finger, point});
  send(Phase::kBegin, {{finger, point}});
}

void Fingers::move(int finger, engine::Vec2 point) {
  // If finger 1 moves, then 2, then 1 again, the third move sends {1, 2} as one call and starts a
  // new queue with finger 1's latest point.
  auto queued = [finger](const Finger& f) { return f.id == finger; };
  if (std::any_of(queuedMoves_.begin(), queuedMoves_.end(), queued)) flush();
  queuedMoves_.push_back({finger, point});
  // Updated at once, so position() is right before the view hears of the move.
  for (Finger& f : down_) {
    if (f.id == finger) f.point = point;
  }
}

void Fingers::up(int finger, engine::Vec2 point) {
  flush();
  std::erase_if(down_, [finger](const Finger& f) { return f.id == finger; });
  send(Phase::kEnd, {{finger, point}});
}

void Fingers::flush() {
  if (queuedMoves_.empty()) return;
  send(Phase::kMove, queuedMoves_);
  queuedMoves_.clear();
}

void Fingers::send(Phase phase, const std::vector<Finger>& fingers) {
  ids_.clear();
  xs_.clear();
  ys_.clear();
  for (const Finger& f : fingers) {
    engine::Vec2 viewPoint = view_.convertGLToView(f.point);
    ids_.push_back(f.id);
    xs_.push_back(viewPoint.x);
    ys_.push_back(viewPoint.y);
  }
  const int n = static_cast<int>(ids_.size());
  switch (phase) {
    case Phase::kBegin: view_.handleTouchesBegin(n, ids_.data(), xs_.data(), ys_.data()); break;
    case Phase::kMove: view_.handleTouchesMove(n, ids_.data(), xs_.data(), ys_.data()); break;
    case Phase::kEnd: view_.handleTouchesEnd(n, ids_.data(), xs_.data(), ys_.data()); break;
  }
}

}  // namespace host
