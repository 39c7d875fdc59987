/*
 * Maps the game's design resolution onto the real frame and carries touch and key input to the
 * game. updateScale derives the scales and the viewport from the frame size, the requested design
 * size and the policy; the coordinate conversions use its results. The handle functions only
 * append to a queue under a mutex, so platform threads may call them. processQueuedInput later
 * takes the whole queue on the GL thread, converts the points and dispatches the events in the
 * order they arrived.
 */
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

// Finger state exists twice on purpose. `down` is the platform side's view, updated as input
// arrives, while `fingers` is the game's view, updated as input is delivered, and lags behind by
// whatever is still queued.
struct GLView::Input {
  enum class Kind { kBegan, kMoved, kEnded, kCancelled, kKey };
  struct Point {
    intptr_t id;
    Vec2 view;
  };
  // A touch item's points are points[first, first + count) of its queue.
  struct Item {
    Kind kind;
    std::size_t first = 0, count = 0;
    KeyCode key = KeyCode::kNone;
    bool pressed = false;
  };
  struct Queue {
    std::vector<Item> items;
    std::vector<Point> points;
    void clear() {
      items.clear();
      points.clear();
    }
  };
  // Ties a platform id, which can be any number, to the Touch with a small id that the game sees.
  struct Finger {
    intptr_t platformId;
    RefPtr<Touch> touch;
  };
  // What one delivery works on: the queue taken from the platform's side and the touches of
  // the item at hand. Kept between frames, so that delivering input allocates nothing once the
  // buffers have grown.
  struct Delivery {
    Queue batch;
    std::vector<RefPtr<Touch>> touches;
    std::vector<Touch*> raw;
  };

  // Shared with the platform's threads, under the mutex.
  std::mutex mutex;
  bool multipleTouch = false;
  Queue queue;
  // Platform ids of the fingers accepted at the time they went down; later moves and ups of
  // any other id are dropped as they arrive.
  std::vector<intptr_t> down;
  // Counts resetInput calls. deliver compares it before each item without taking the mutex, hence
  // the atomic.
  std::atomic<uint64_t> resets{0};

  // GL thread only.
  std::vector<Finger> fingers;
  Delivery delivery;
  bool delivering = false;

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

  // Hands what the platform queued to the dispatcher.
  void deliver(GLView& view, Delivery& delivery);

  // Filters the points and queues the accepted ones as one item. With multiple touch off and
  // nothing down, a begin with ids 7 and 8 accepts 7 and drops 8. If the queue already held two
  // points, the item gets first = 2 and count = 1.
  void queueTouches(Kind kind, int num, const intptr_t ids[], const float xs[], const float ys[]) {
    if (num <= 0 || !ids || !xs || !ys) return;
    std::lock_guard<std::mutex> lock(mutex);
    Item item{kind, queue.points.size()};
    for (int i = 0; i < num; ++i) {
      const intptr_t id = ids[i];
      if (kind == Kind::kBegan) {
        // A repeated begin for a finger already down is ignored, so an id appears in `down` at
        // most once and the single erase below is enough.
        if (isDown(id)) continue;
        if (!multipleTouch && !down.empty()) continue;
        if (static_cast<int>(down.size()) >= kMaxTouches) continue;
        down.push_back(id);
      } else {
        if (!isDown(id)) continue;
        // Both an end and a cancel free the id at once, so the same platform id can go down again
        // before the next delivery.
        if (kind != Kind::kMoved) down.erase(std::find(down.begin(), down.end(), id));
      }
      queue.points.push_back({id, Vec2(xs[i], ys[i])});
      ++item.count;
    }
    // If every point was dropped, nothing is queued and the game sees no empty event.
    if (item.count > 0) queue.items.push_back(item);
  }
};

GLView::GLView() : input_(std::make_unique<Input>()) {}

// Defined here because Input is incomplete in the header.
GLView::~GLView() = default;

GLView* GLView::create(const std::string& viewName) {
  auto* view = new GLView();
  view->viewName_ = viewName;
  // Gives the viewport and scales defined values before any size has been set.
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

// May be called before or after setFrameSize, since each of them recomputes everything. A size
// that is not positive is logged and leaves the current settings untouched.
void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
  if (width <= 0 || height <= 0) {
    logError("GLView: design resolution %gx%g ignored", width, height);
    return;
  }
  requestedDesignSize_ = Size(width, height);
  policy_ = policy;
  updateScale();
}

// Always starts from requestedDesignSize_, never from the last designSize_, so the widening done
// by the fixed policies does not build up over resizes. The cases below use a 1920x1080 frame and
// a 960x640 design as the example, where the raw scales are 2 and 1.6875.
void GLView::updateScale() {
  const float fw = frameSize_.width, fh = frameSize_.height;
  // Without both sizes the divisions below make no sense, so the scale is 1 and the viewport is
  // the bare frame.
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
    // Fills the frame and crops: scale 2 gives a 1920x1280 viewport whose y origin is -100.
    case ResolutionPolicy::kNoBorder:
      scaleX_ = scaleY_ = std::max(scaleX_, scaleY_);
      break;
    // Shows the whole design with bars: scale 1.6875 gives a 1620x1080 viewport whose x origin is
    // 150.
    case ResolutionPolicy::kShowAll:
      scaleX_ = scaleY_ = std::min(scaleX_, scaleY_);
      break;
    // Keeps the design height and changes the width: 1920 / 1.6875 is about 1137.8, rounded up to
    // 1138 so that the frame is covered to its edge.
    case ResolutionPolicy::kFixedHeight:
      scaleX_ = scaleY_;
      designSize_.width = std::ceil(fw / scaleX_);
      break;
    // Keeps the design width and changes the height: 1080 / 2 gives 540.
    case ResolutionPolicy::kFixedWidth:
      scaleY_ = scaleX_;
      designSize_.height = std::ceil(fh / scaleY_);
      break;
  }
  const float vw = designSize_.width * scaleX_, vh = designSize_.height * scaleY_;
  // Centres the viewport; a negative origin means that part of the design lies outside the frame.
  viewport_ = Rect((fw - vw) / 2, (fh - vh) / 2, vw, vh);
}

Size GLView::getDesignResolutionSize() const {
  if (designSize_.width <= 0 || designSize_.height <= 0) return frameSize_;
  return designSize_;
}

// Only kNoBorder crops. In the updateScale example 960x540 of the 960x640 design can be seen, and
// getVisibleOrigin returns (0, 50).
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

// View points count y downwards from the top, GL points upwards from the bottom. In the kNoBorder
// example the view's top left (0, 0) becomes (0, 640 - 100 / 2) = (0, 590), the top of the visible
// area.
Vec2 GLView::convertViewToGL(Vec2 viewPoint) const {
  const float designHeight = getDesignResolutionSize().height;
  return Vec2((viewPoint.x - viewport_.origin.x) / scaleX_,
              designHeight - (viewPoint.y - viewport_.origin.y) / scaleY_);
}

// The exact inverse of convertViewToGL, apart from rounding; a change to one must be made in the
// other.
Vec2 GLView::convertGLToView(Vec2 glPoint) const {
  const float designHeight = getDesignResolutionSize().height;
  return Vec2(glPoint.x * scaleX_ + viewport_.origin.x,
              (designHeight - glPoint.y) * scaleY_ + viewport_.origin.y);
}

// Affects only fingers that go down later; those already accepted keep sending moves and ends.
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

// Keys go into the same queue as touches, so their order relative to each other is kept. Such an
// item has no points.
void GLView::handleKeyEvent(KeyCode key, bool pressed) {
  std::lock_guard<std::mutex> lock(input_->mutex);
  Input::Item item{Input::Kind::kKey};
  item.key = key;
  item.pressed = pressed;
  input_->queue.items.push_back(item);
}

void GLView::processQueuedInput() {
  // A handler that runs a frame of its own gets fresh buffers: the view's are in use.
  if (input_->delivering) {
    Input::Delivery nested;
    input_->deliver(*this, nested);
    return;
  }
  input_->delivering = true;
  input_->deliver(*this, input_->delivery);
  input_->delivering = false;
}

void GLView::Input::deliver(GLView& view, Delivery& delivery) {
  Queue& batch = delivery.batch;
  batch.clear();
  {
    std::lock_guard<std::mutex> lock(mutex);
    // The platform side gets the emptied buffers back with their capacity, and the lock is held
    // only for the swap, so handlers run without it and may queue input themselves.
    std::swap(batch, queue);
  }
  if (batch.items.empty()) return;
  // Keep the view, and so this input, alive even if a handler lets go of it.
  RefPtr<GLView> self(&view);
  const uint64_t resetsBefore = resets.load();
  EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();

  for (const Item& item : batch.items) {
    // A handler that reset the input also dropped what was still waiting.
    if (resets.load() != resetsBefore) break;
    if (item.kind == Kind::kKey) {
      EventKeyboard event(item.key, item.pressed);
      if (dispatcher) dispatcher->dispatchEvent(&event);
      continue;
    }

    std::vector<RefPtr<Touch>>& touches = delivery.touches;
    touches.clear();
    for (std::size_t i = item.first; i < item.first + item.count; ++i) {
      const Point& point = batch.points[i];
      const Vec2 gl = view.convertViewToGL(point.view);
      if (item.kind == Kind::kBegan) {
        const int touchId = freeTouchId();
        // Skips a finger that the game already holds, or one for which all touch ids are taken;
        // its later moves and end are then dropped by the lookup below.
        if (touchId < 0 || finger(point.id)) continue;
        RefPtr<Touch> touch(Touch::create(touchId, point.view, gl));
        fingers.push_back({point.id, touch});
        touches.push_back(touch);
        continue;
      }
      Finger* held = finger(point.id);
      if (!held) continue;
      held->touch->moveTo(point.view, gl);
      // Adds a reference before the finger is erased, so an ended touch lives on through its own
      // event.
      touches.push_back(held->touch);
      // Erasing frees the touch id for the next finger. `held` points into the vector and must not
      // be used after this.
      if (item.kind != Kind::kMoved) fingers.erase(fingers.begin() + (held - fingers.data()));
    }
    if (touches.empty() || !dispatcher) {
      touches.clear();
      continue;
    }

    EventTouch event;
    switch (item.kind) {
      case Kind::kBegan: event.setEventCode(EventTouch::EventCode::kBegan); break;
      case Kind::kMoved: event.setEventCode(EventTouch::EventCode::kMoved); break;
      case Kind::kEnded: event.setEventCode(EventTouch::EventCode::kEnded); break;
      default: event.setEventCode(EventTouch::EventCode::kCancelled); break;
    }
    std::vector<Touch*>& raw = delivery.raw;
    raw.clear();
    // The raw pointers stay valid during the dispatch because `touches` holds a reference to each,
    // even if a handler resets the input and clears `fingers`.
    for (auto& touch : touches) raw.push_back(touch.get());
    // Lent to the event for the dispatch and taken back, buffer and all.
    event.swapTouches(raw);
    dispatcher->dispatchEvent(&event);
    event.swapTouches(raw);
    // Ended touches are let go of here, as the dispatcher's claims expect.
    touches.clear();
  }
  batch.clear();
}

// Forgets all fingers without sending an end or cancel event. Fingers still on the screen are no
// longer in `down`, so their moves and ends are dropped until they go down again. Raising `resets`
// stops a delivery in progress before its next item.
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
