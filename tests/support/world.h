#pragma once
// A fresh engine for one test: new director state (scheduler, actions, listeners), the game
// clock at zero, a 768 x 1024 view with the same design resolution (exact fit) and scene
// drawing off. Input goes in at the top, through the view, as the platform would deliver it.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/director.h"
#include "engine/event.h"
#include "engine/game_clock.h"
#include "engine/gl_view.h"
#include "engine/ref.h"
#include "engine/scene.h"
#include "engine/trace.h"
#include "engine/types.h"

namespace testsupport {

class World {
 public:
  static constexpr float kFrame = 1.0f / 60;

  World() {
    engine::Director::reset();
    engine::gameclock::reset();
    view_ = engine::GLView::createWithFrameSize("test", engine::Size(768, 1024));
    view_->setDesignResolutionSize(768, 1024, engine::ResolutionPolicy::kExactFit);
    director()->setOpenGLView(view_);
    director()->setSceneDrawingEnabled(false);
    traceSink_ = engine::addTraceSink([this](std::string_view kind, std::string_view details) {
      traces_.emplace_back(std::string(kind), std::string(details));
    });
  }

  ~World() {
    engine::removeTraceSink(traceSink_);
    engine::Director::reset();
    engine::gameclock::reset();
  }

  World(const World&) = delete;
  World& operator=(const World&) = delete;

  engine::Director* director() const { return engine::Director::getInstance(); }
  engine::GLView* view() const { return view_; }

  // Steps the main loop in 1/60 s frames; the last one is shorter when `seconds` is not a
  // whole number of frames.
  void advance(double seconds) {
    auto whole = static_cast<long>(std::floor(seconds * 60 + 1e-6));
    for (long i = 0; i < whole; ++i) director()->mainLoop(kFrame);
    double rest = seconds - whole / 60.0;
    if (rest > 1e-6) director()->mainLoop(static_cast<float>(rest));
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) director()->mainLoop(kFrame);
  }

  // Makes `scene` the running one (first run or replacement) and steps the frame that enters it.
  void enter(engine::Scene* scene) {
    if (director()->getRunningScene())
      director()->replaceScene(scene);
    else
      director()->runWithScene(scene);
    frames(1);
  }

  // Finger down, one frame, finger up, one frame.
  void tap(engine::Vec2 glPoint, int id = 0) {
    touchDown(id, glPoint);
    frames(1);
    touchUp(id, glPoint);
    frames(1);
  }

  // These only queue, as the platform does; the next frame delivers.
  void touchDown(int id, engine::Vec2 glPoint) { send(&engine::GLView::handleTouchesBegin, id, glPoint); }
  void touchMove(int id, engine::Vec2 glPoint) { send(&engine::GLView::handleTouchesMove, id, glPoint); }
  void touchUp(int id, engine::Vec2 glPoint) { send(&engine::GLView::handleTouchesEnd, id, glPoint); }
  void touchCancel(int id, engine::Vec2 glPoint) { send(&engine::GLView::handleTouchesCancel, id, glPoint); }

  // Back key pressed, one frame, released, one frame.
  void pressBack() {
    view_->handleKeyEvent(engine::KeyCode::kBack, true);
    frames(1);
    view_->handleKeyEvent(engine::KeyCode::kBack, false);
    frames(1);
  }

  // Every trace line since the world began, as (kind, details).
  const std::vector<std::pair<std::string, std::string>>& traces() const { return traces_; }
  // The details of the trace lines of one kind, in order.
  std::vector<std::string> traces(std::string_view kind) const {
    std::vector<std::string> out;
    for (const auto& [k, d] : traces_)
      if (k == kind) out.push_back(d);
    return out;
  }
  void clearTraces() { traces_.clear(); }

 private:
  using Handler = void (engine::GLView::*)(int, const intptr_t[], const float[], const float[]);
  void send(Handler handler, int id, engine::Vec2 glPoint) {
    engine::Vec2 p = view_->convertGLToView(glPoint);
    intptr_t ids[1] = {id};
    float xs[1] = {p.x};
    float ys[1] = {p.y};
    (view_->*handler)(1, ids, xs, ys);
  }

  engine::GLView* view_ = nullptr;  // the director holds it
  int traceSink_ = 0;
  std::vector<std::pair<std::string, std::string>> traces_;
};

}  // namespace testsupport
