/*
 * Shows a movable container node through a fixed window of viewSize_ and lets a finger drag it.
 * Children added to the view are handed to the container, whose position is the scroll offset, so
 * scrolling is just moving that node. Setters, animated moves and drags all end in that position,
 * and clampedOffset() holds the limits. Drawing goes through an offscreen target of the view's
 * visible pixels, which is then put back as one quad.
 */
#include "engine/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/actions_interval.h"
#include "engine/event_dispatcher.h"
#include "engine/event_listener.h"
#include "engine/renderer.h"
#include "engine/texture.h"
#include "engine/touch.h"
#include "ui_touch.h"

namespace engine {
namespace {
// Tags the animated offset move, so a new one replaces it.
constexpr int kScrollActionTag = 0x5C011;
}  // namespace

ScrollView::~ScrollView() = default;

ScrollView* ScrollView::create(Size viewSize, Node* container) {
  auto* view = new ScrollView();
  if (view->initWithViewSize(viewSize, container)) {
    view->autorelease();
    return view;
  }
  delete view;
  return nullptr;
}

bool ScrollView::initWithViewSize(Size viewSize, Node* container) {
  if (!Layer::init()) return false;
  setContainer(container ? container : Node::create());
  setViewSize(viewSize);
  setTouchEnabled(true);
  return true;
}

void ScrollView::setViewSize(Size size) {
  viewSize_ = size;
  // The qualified call sizes the view itself; the class's own setContentSize() would resize the
  // container instead.
  Node::setContentSize(size);
}

void ScrollView::setContentSize(const Size& size) {
  if (container_)
    container_->setContentSize(size);
  else
    Node::setContentSize(size);
}

// With a container this is the size of the scrolled content, which is why hit tests and clipping
// use viewSize_ instead.
const Size& ScrollView::getContentSize() const {
  return container_ ? container_->getContentSize() : contentSize_;
}

void ScrollView::setContainer(Node* container) {
  if (!container || container == container_) return;
  // Removing the old container can drop the last other reference to the new one, for instance if
  // it sits inside the old one.
  RefPtr<Node> keep(container);
  if (container_) Layer::removeChild(container_, true);
  container_ = container;
  // With the anchor at the bottom left, the container's position is where the content's corner
  // lies in the view, as the offset limits assume.
  container->setIgnoreAnchorPointForPosition(false);
  container->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
  // container_ is already set, so an unqualified addChild() would try to add the container to
  // itself.
  Layer::addChild(container, 0);
}

Vec2 ScrollView::getContentOffset() const { return container_ ? container_->getPosition() : Vec2::ZERO; }

// The offset at which the content's top right corner meets the view's. A view 300 wide over
// content 1000 wide gives -700; with the container scaled by 2 it gives -1700.
Vec2 ScrollView::minContainerOffset() const {
  if (!container_) return Vec2::ZERO;
  const Size& content = container_->getContentSize();
  return {viewSize_.width - content.width * container_->getScaleX(),
          viewSize_.height - content.height * container_->getScaleY()};
}

Vec2 ScrollView::maxContainerOffset() const { return Vec2::ZERO; }

Vec2 ScrollView::clampedOffset(Vec2 offset) const {
  // Content smaller than the view keeps it at the min side, as a larger one would be.
  const Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
  // The outer max lets the lower limit win when the limits cross. View 300 and content 200 give lo
  // 100 and hi 0, so every offset becomes 100.
  return {std::max(lo.x, std::min(hi.x, offset.x)), std::max(lo.y, std::min(hi.y, offset.y))};
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
  if (!container_) return;
  // A bounceable view takes the offset as given, even past the limits.
  if (!bounceable_) offset = clampedOffset(offset);
  // Needed for a plain jump too, since a move still running would overwrite the new position.
  container_->stopActionByTag(kScrollActionTag);
  if (animated) {
    Action* move = MoveTo::create(kScrollDuration, offset);
    move->setTag(kScrollActionTag);
    container_->runAction(move);
  } else {
    container_->setPosition(offset);
  }
}

// ---- Children ----

void ScrollView::addChild(Node* child) {
  if (container_)
    container_->addChild(child);
  else
    Layer::addChild(child);
}

void ScrollView::addChild(Node* child, int localZOrder) {
  if (container_)
    container_->addChild(child, localZOrder);
  else
    Layer::addChild(child, localZOrder);
}

void ScrollView::addChild(Node* child, int localZOrder, int tag) {
  if (container_)
    container_->addChild(child, localZOrder, tag);
  else
    Layer::addChild(child, localZOrder, tag);
}

void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
  if (container_)
    container_->addChild(child, localZOrder, name);
  else
    Layer::addChild(child, localZOrder, name);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
  if (child && container_ && child != container_ && child->getParent() == container_)
    container_->removeChild(child, cleanup);
  else
    Layer::removeChild(child, cleanup);
}

// ---- Drawing ----

void ScrollView::visit(Renderer* renderer, const AffineTransform& parentTransform, bool parentVisible) {
  if (!visible_ || !parentVisible) return;
  if (!clipping_ || !renderer) {
    Layer::visit(renderer, parentTransform, parentVisible);
    return;
  }
  const AffineTransform world = parentTransform * getNodeToParentTransform();
  const Rect box = world.applyToRect(Rect(Vec2::ZERO, viewSize_));

  // The view's box in window pixels, widened to whole pixels and cut to the window.
  float sx = 1, sy = 1;
  const Size design = renderer->getDesignSize();
  const int windowW = renderer->getWindowPixelWidth(), windowH = renderer->getWindowPixelHeight();
  if (windowW > 0 && windowH > 0 && design.width > 0 && design.height > 0) {
    sx = float(windowW) / design.width;
    sy = float(windowH) / design.height;
  }
  // At sx 2, a box from 10.3 to 50.2 covers pixels 20.6 to 100.4 and becomes 20 to 101.
  int x0 = int(std::floor(box.getMinX() * sx)), y0 = int(std::floor(box.getMinY() * sy));
  int x1 = int(std::ceil(box.getMaxX() * sx)), y1 = int(std::ceil(box.getMaxY() * sy));
  if (windowW > 0 && windowH > 0) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, windowW);
    y1 = std::min(y1, windowH);
  }
  if (x1 <= x0 || y1 <= y0) return;  // nothing of the view is on the screen
  const int w = x1 - x0, h = y1 - y0;
  // The target is kept between frames and made anew only when the visible pixel size changes, such
  // as when the view slides partly off the window.
  if (!clipTarget_ || clipTarget_->getWidth() != w || clipTarget_->getHeight() != h)
    clipTarget_.reset(RenderTarget::create(w, h));
  // Without an offscreen the content is still drawn, only unclipped.
  if (!clipTarget_) {
    Layer::visit(renderer, parentTransform, parentVisible);
    return;
  }

  // The children draw in the offscreen's pixels, offset so its origin is the box's corner.
  const AffineTransform inner = AffineTransform{sx, 0, 0, sy, -float(x0), -float(y0)} * world;
  renderer->pushRenderTarget(clipTarget_.get(), globalZOrder_);
  renderer->addClear(Color4F(0, 0, 0, 0));
  sortAllChildren();
  std::size_t i = 0;
  // The sort above puts negative orders first; they draw behind the view's own content and the
  // second loop draws the rest over it.
  for (; i < children_.size() && children_[i]->getLocalZOrder() < 0; ++i)
    children_[i]->visit(renderer, inner, true);
  draw(renderer, inner);
  for (; i < children_.size(); ++i) children_[i]->visit(renderer, inner, true);
  renderer->popRenderTarget();

  // Back where it was cut from. A render target's picture is stored bottom row first, so the
  // top corners take v = 1.
  QuadCommand command;
  command.texture = clipTarget_->getTexture();
  // Blending onto a transparent target leaves colours already multiplied by alpha, so the quad
  // must not multiply them again.
  command.blend = BlendFunc::ALPHA_PREMULTIPLIED;
  command.globalZ = globalZOrder_;
  const Color4B white{255, 255, 255, 255};
  // Taken from the rounded pixel edges, not from the box, so the picture returns at its own size:
  // pixels 20 to 101 at sx 2 become 10 to 50.5.
  const float left = float(x0) / sx, right = float(x1) / sx, bottom = float(y0) / sy, top = float(y1) / sy;
  command.verts[0] = {Vec2(left, bottom), white, 0, 0};
  command.verts[1] = {Vec2(right, bottom), white, 1, 0};
  command.verts[2] = {Vec2(left, top), white, 0, 1};
  command.verts[3] = {Vec2(right, top), white, 1, 1};
  renderer->addQuad(command);
}

// ---- Touch ----

void ScrollView::setTouchEnabled(bool enabled) {
  if (enabled == isTouchEnabled()) return;
  EventDispatcher* dispatcher = getEventDispatcher();
  // A drag cut short by this switch must not leave the flag set, or onTouchBegan() would refuse
  // every later touch.
  dragging_ = false;
  if (!enabled) {
    dispatcher->removeEventListener(touchListener_);
    touchListener_ = nullptr;
    return;
  }
  auto* listener = EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
  listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
  listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
  listener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
  dispatcher->addEventListenerWithSceneGraphPriority(listener, this);
  // Only a listener the dispatcher accepted is remembered, as this pointer is what the disabling
  // branch removes.
  if (listener->isRegistered()) touchListener_ = listener;
}

bool ScrollView::onTouchBegan(Touch* touch, Event*) {
  Vec2 p;
  // One finger drags at a time; a second touch is refused until the first ends or is cancelled.
  if (dragging_ || !ui::isShownWithAncestors(this) || !ui::touchInNodeSpace(this, touch, p)) return false;
  if (!Rect(Vec2::ZERO, viewSize_).containsPoint(p)) return false;
  dragging_ = true;
  return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event*) {
  if (!dragging_ || !container_) return;
  // Both points are converted before subtracting, so the content follows the finger in a scaled or
  // turned view: at scale 2, a move of 10 shifts it by 5.
  Vec2 delta = convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(touch->getPreviousLocation());
  if (direction_ == Direction::kNone) return;
  if (direction_ == Direction::kHorizontal) delta.y = 0;
  if (direction_ == Direction::kVertical) delta.x = 0;
  container_->stopActionByTag(kScrollActionTag);
  // Drags are clamped whether or not the view is bounceable.
  container_->setPosition(clampedOffset(container_->getPosition() + delta));
}

void ScrollView::onTouchEnded(Touch*, Event*) { dragging_ = false; }
void ScrollView::onTouchCancelled(Touch*, Event*) { dragging_ = false; }

}  // namespace engine
