#include "engine/gl_view.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <vector>

#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/log.h"
#include "engine/touch.h"

namespace engine {
namespace {
GLContextAttrs gContextAttrs;
}  // namespace

struct GLView::Input {
  enum class Kind { kBegan, kMoved, kEnded, kCancelled, kKey };
  struct Point {
    intptr_t id;
    Vec2 view;
  };
  struct Item {
    Kind kind;
    std::vector<Point> points;
    KeyCode key = KeyCode::kNone;
    bool pressed = false;
  };
  struct Finger {
    intptr_t platformId;
    RefPtr<Touch> touch;
  };

  // Shared with the platform's threads, under the mutex.
  std::mutex mutex;
  bool multipleTouch = false;
  std::vector<Item> queue;
  // Platform ids of the fingers accepted at the time they went down; later moves and ups of
  // any other id are dropped as they arrive.
  std::vector<intptr_t> down;
  std::atomic<uint64_t> resets{0};

  // GL thread only.
  std::vector<Finger> fingers;

  bool isDown(intptr_t id) const { return std::find(down.begin(), down.end(), id) != down.end(); }

  Finger* finger(intptr_t id) {
    for (auto& f : fingers)
      if (f.platformId == id) return &f;
    return nullptr;
  }

  // The smallest touch id no finger uses, or -1.
  int freeTouchId() const {
    for (int id = 0; id < kMaxTouches; ++id) {
      bool used = std::any_of(fingers.begin(), fingers.end(),
                              [id](const Finger& f) { return f.touch->getID() == id; });
      if (!used) return id;
    }
    return -1;
  }

  void queueTouches(Kind kind, int num, const intptr_t ids[], const float xs[], const float ys[]) {
    if (num <= 0 || !ids || !xs || !ys) return;
    std::lock_guard<std::mutex> lock(mutex);
    Item item{kind, {}};
    for (int i = 0; i < num; ++i) {
      const intptr_t id = ids[i];
      if (kind == Kind::kBegan) {
        if (isDown(id)) continue;
        if (!multipleTouch && !down.empty()) continue;
        if (static_cast<int>(down.size()) >= kMaxTouches) continue;
        down.push_back(id);
      } else {
        if (!isDown(id)) continue;
        if (kind != Kind::kMoved) down.erase(std::find(down.begin(), down.end(), id));
      }
      item.points.push_back({id, Vec2(xs[i], ys[i])});
    }
    if (!item.points.empty()) queue.push_back(std::move(item));
  }
};

GLView::GLView() : input_(std::make_unique<Input>()) {}

GLView::~GLView() = default;

GLView* GLView::create(const std::string& viewName) {
  auto* view = new GLView();
  view->viewName_ = viewName;
  view->updateScale();
  view->autorelease();
  return view;
}

GLView* GLView::createWithFrameSize(const std::string& viewName, Size frameSize) {
  GLView* view = create(viewName);
  view->setFrameSize(frameSize.width, frameSize.height);
  return view;
}

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) { gContextAttrs = attrs; }

GLContextAttrs GLView::getGLContextAttrs() { return gContextAttrs; }

void GLView::setFrameSize(float width, float height) {
  frameSize_ = Size(width, height);
  updateScale();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
  if (width <= 0 || height <= 0) {
    logError("GLView: design resolution %gx%g ignored", width, height);
    return;
  }
  requestedDesignSize_ = Size(width, height);
  policy_ = policy;
  updateScale();
}

void GLView::updateScale() {
  const float fw = frameSize_.width, fh = frameSize_.height;
  if (requestedDesignSize_.width <= 0 || requestedDesignSize_.height <= 0 || fw <= 0 || fh <= 0) {
    designSize_ = requestedDesignSize_;
    scaleX_ = scaleY_ = 1;
    viewport_ = Rect(0, 0, fw, fh);
    return;
  }
  designSize_ = requestedDesignSize_;
  scaleX_ = fw / designSize_.width;
  scaleY_ = fh / designSize_.height;
  switch (policy_) {
    case ResolutionPolicy::kExactFit:
      break;
    case ResolutionPolicy::kNoBorder:
      scaleX_ = scaleY_ = std::max(scaleX_, scaleY_);
      break;
    case ResolutionPolicy::kShowAll:
      scaleX_ = scaleY_ = std::min(scaleX_, scaleY_);
      break;
    case ResolutionPolicy::kFixedHeight:
      scaleX_ = scaleY_;
      designSize_.width = std::ceil(fw / scaleX_);
      break;
    case ResolutionPolicy::kFixedWidth:
      scaleY_ = scaleX_;
      designSize_.height = std::ceil(fh / scaleY_);
      break;
  }
  const float vw = designSize_.width * scaleX_, vh = designSize_.height * scaleY_;
  viewport_ = Rect((fw - vw) / 2, (fh - vh) / 2, vw, vh);
}

Size GLView::getDesignResolutionSize() const {
  if (designSize_.width <= 0 || designSize_.height <= 0) return frameSize_;
  return designSize_;
}

Size GLView::getVisibleSize() const {
  if (policy_ == ResolutionPolicy::kNoBorder && designSize_.width > 0)
    return Size(frameSize_.width / scaleX_, frameSize_.height / scaleY_);
  return getDesignResolutionSize();
}

Vec2 GLView::getVisibleOrigin() const {
  if (policy_ == ResolutionPolicy::kNoBorder && designSize_.width > 0) {
    const Size visible = getVisibleSize();
    return Vec2((designSize_.width - visible.width) / 2, (designSize_.height - visible.height) / 2);
  }
  return Vec2::ZERO;
}

Vec2 GLView::convertViewToGL(Vec2 viewPoint) const {
  const float designHeight = getDesignResolutionSize().height;
  return Vec2((viewPoint.x - viewport_.origin.x) / scaleX_,
              designHeight - (viewPoint.y - viewport_.origin.y) / scaleY_);
}

Vec2 GLView::convertGLToView(Vec2 glPoint) const {
  const float designHeight = getDesignResolutionSize().height;
  return Vec2(glPoint.x * scaleX_ + viewport_.origin.x,
              (designHeight - glPoint.y) * scaleY_ + viewport_.origin.y);
}

void GLView::setMultipleTouchEnabled(bool enabled) {
  std::lock_guard<std::mutex> lock(input_->mutex);
  input_->multipleTouch = enabled;
}

bool GLView::isMultipleTouchEnabled() const {
  std::lock_guard<std::mutex> lock(input_->mutex);
  return input_->multipleTouch;
}

void GLView::handleTouchesBegin(int num, const intptr_t ids[], const float xs[], const float ys[]) {
  input_->queueTouches(Input::Kind::kBegan, num, ids, xs, ys);
}

void GLView::handleTouchesMove(int num, const intptr_t ids[], const float xs[], const float ys[]) {
  input_->queueTouches(Input::Kind::kMoved, num, ids, xs, ys);
}

void GLView::handleTouchesEnd(int num, const intptr_t ids[], const float xs[], const float ys[]) {
  input_->queueTouches(Input::Kind::kEnded, num, ids, xs, ys);
}

void GLView::handleTouchesCancel(int num, const intptr_t ids[], const float xs[], const float ys[]) {
  input_->queueTouches(Input::Kind::kCancelled, num, ids, xs, ys);
}

void GLView::handleKeyEvent(KeyCode key, bool pressed) {
  std::lock_guard<std::mutex> lock(input_->mutex);
  Input::Item item{Input::Kind::kKey, {}};
  item.key = key;
  item.pressed = pressed;
  input_->queue.push_back(std::move(item));
}

void GLView::processQueuedInput() {
  std::vector<Input::Item> batch;
  {
    std::lock_guard<std::mutex> lock(input_->mutex);
    batch.swap(input_->queue);
  }
  if (batch.empty()) return;
  // Keep this view alive even if a handler lets go of it.
  RefPtr<GLView> self(this);
  const uint64_t resets = input_->resets.load();
  EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();

  for (Input::Item& item : batch) {
    // A handler that reset the input also dropped what was still waiting.
    if (input_->resets.load() != resets) break;
    if (item.kind == Input::Kind::kKey) {
      EventKeyboard event(item.key, item.pressed);
      if (dispatcher) dispatcher->dispatchEvent(&event);
      continue;
    }

    std::vector<RefPtr<Touch>> touches;
    for (const Input::Point& point : item.points) {
      const Vec2 gl = convertViewToGL(point.view);
      if (item.kind == Input::Kind::kBegan) {
        const int touchId = input_->freeTouchId();
        if (touchId < 0 || input_->finger(point.id)) continue;
        RefPtr<Touch> touch(Touch::create(touchId, point.view, gl));
        input_->fingers.push_back({point.id, touch});
        touches.push_back(touch);
        continue;
      }
      Input::Finger* finger = input_->finger(point.id);
      if (!finger) continue;
      finger->touch->moveTo(point.view, gl);
      touches.push_back(finger->touch);
      if (item.kind != Input::Kind::kMoved) {
        auto& fingers = input_->fingers;
        fingers.erase(fingers.begin() + (finger - fingers.data()));
      }
    }
    if (touches.empty() || !dispatcher) continue;

    EventTouch event;
    switch (item.kind) {
      case Input::Kind::kBegan: event.setEventCode(EventTouch::EventCode::kBegan); break;
      case Input::Kind::kMoved: event.setEventCode(EventTouch::EventCode::kMoved); break;
      case Input::Kind::kEnded: event.setEventCode(EventTouch::EventCode::kEnded); break;
      default: event.setEventCode(EventTouch::EventCode::kCancelled); break;
    }
    std::vector<Touch*> raw;
    raw.reserve(touches.size());
    for (auto& touch : touches) raw.push_back(touch.get());
    event.setTouches(raw);
    dispatcher->dispatchEvent(&event);
  }
}

void GLView::resetInput() {
  {
    std::lock_guard<std::mutex> lock(input_->mutex);
    input_->queue.clear();
    input_->down.clear();
    ++input_->resets;
  }
  input_->fingers.clear();
}

}  // namespace engine
