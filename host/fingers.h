#pragma once
// The script's fingers as the platform reports them to the view: which are down and where.
// Moves given between two frames go to the view as one call, each finger once, as a device
// sends a multi-pointer move; the session sends them before the next frame or the next
// finger going down or up.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/types.h"

namespace engine {
class GLView;
}

namespace host {

class Fingers {
 public:
  explicit Fingers(engine::GLView& view) : view_(view) {}

  bool isDown(int finger) const { return find(finger) != nullptr; }
  // Where the finger is, once its queued moves are counted; empty when it is not down.
  std::optional<engine::Vec2> position(int finger) const;

  // Points are GL points (design units, y up). The caller checks that the finger is up
  // (for down) or down (for move and up).
  void down(int finger, engine::Vec2 point);
  // A second move of a finger already queued first sends the queued moves, so none is lost.
  void move(int finger, engine::Vec2 point);
  void up(int finger, engine::Vec2 point);
  // Sends the queued moves in one call.
  void flush();

 private:
  struct Finger {
    int id;
    engine::Vec2 point;
  };
  enum class Phase { kBegin, kMove, kEnd };
  const Finger* find(int finger) const;
  void send(Phase phase, const std::vector<Finger>& fingers);

  engine::GLView& view_;
  std::vector<Finger> down_;
  std::vector<Finger> queuedMoves_;
  // Scratch for one call, kept so a frame's input allocates nothing here once warmed up.
  std::vector<intptr_t> ids_;
  std::vector<float> xs_, ys_;
};

}  // namespace host
