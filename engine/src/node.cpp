#include "engine/node.h"

#include <algorithm>
#include <cmath>

#include "engine/action_manager.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "engine/touch.h"

namespace engine {
namespace {
// Every addChild and reorderChild takes the next number, so equal z keep their arrival order.
uint64_t gArrival = 0;

// Exact for quarter turns, so a box rotated by 90 degrees keeps whole-number edges.
void sinCosDegrees(float degrees, float& s, float& c) {
  float turns = degrees / 90.0f;
  if (turns == std::floor(turns)) {
    static constexpr float kSin[4] = {0, 1, 0, -1};
    static constexpr float kCos[4] = {1, 0, -1, 0};
    int q = static_cast<int>(std::fmod(turns, 4.0f));
    if (q < 0) q += 4;
    s = kSin[q];
    c = kCos[q];
    return;
  }
  float r = degreesToRadians(degrees);
  s = std::sin(r);
  c = std::cos(r);
}

std::vector<RefPtr<Node>> snapshot(const std::vector<Node*>& children) {
  return std::vector<RefPtr<Node>>(children.begin(), children.end());
}
}  // namespace

Node::Node() = default;

Node* Node::create() {
  Node* node = new Node();
  if (node->init()) {
    node->autorelease();
    return node;
  }
  delete node;
  return nullptr;
}

bool Node::init() { return true; }

Node::~Node() {
  for (Node* child : children_) {
    child->parent_ = nullptr;
    child->release();
  }
  children_.clear();
  // A node dropped without cleanup must leave nothing behind that still points at it. (Its
  // actions cannot outlive it: the action manager keeps nodes with actions alive.)
  getScheduler()->unscheduleAllForTarget(this);
  getEventDispatcher()->removeEventListenersForTarget(this);
}

// ---- Geometry ----

void Node::setPosition(const Vec2& position) {
  position_ = position;
  markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
  anchorPoint_ = anchor;
  markTransformDirty();
}

Vec2 Node::getAnchorPointInPoints() const {
  return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

void Node::setContentSize(const Size& size) {
  contentSize_ = size;
  markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
  ignoreAnchorPointForPosition_ = ignore;
  markTransformDirty();
}

void Node::setScale(float scale) {
  scaleX_ = scaleY_ = scale;
  markTransformDirty();
}

void Node::setScale(float sx, float sy) {
  scaleX_ = sx;
  scaleY_ = sy;
  markTransformDirty();
}

void Node::setScaleX(float sx) {
  scaleX_ = sx;
  markTransformDirty();
}

void Node::setScaleY(float sy) {
  scaleY_ = sy;
  markTransformDirty();
}

void Node::setRotation(float degrees) {
  rotation_ = degrees;
  markTransformDirty();
}

void Node::setSkewX(float degrees) {
  skewX_ = degrees;
  markTransformDirty();
}

void Node::setSkewY(float degrees) {
  skewY_ = degrees;
  markTransformDirty();
}

void Node::setLocalZOrder(int z) {
  if (localZOrder_ == z) return;
  if (parent_)
    parent_->reorderChild(this, z);
  else
    localZOrder_ = z;
}

// ---- Colour and opacity ----

void Node::setOpacity(uint8_t opacity) {
  realOpacity_ = opacity;
  updateCascadeOpacity();
}

void Node::setColor(const Color3B& color) {
  realColor_ = color;
  updateCascadeColor();
}

void Node::updateCascadeOpacity() {
  uint8_t parentOpacity = 255;
  if (parent_ && parent_->isCascadeOpacityEnabled()) parentOpacity = parent_->getDisplayedOpacity();
  updateDisplayedOpacity(parentOpacity);
}

void Node::updateCascadeColor() {
  Color3B parentColor = Color3B::WHITE;
  if (parent_ && parent_->isCascadeColorEnabled()) parentColor = parent_->getDisplayedColor();
  updateDisplayedColor(parentColor);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
  displayedOpacity_ = static_cast<uint8_t>(realOpacity_ * parentOpacity / 255);
  if (cascadeOpacity_)
    for (Node* child : children_) child->updateDisplayedOpacity(displayedOpacity_);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
  displayedColor_ = {static_cast<uint8_t>(realColor_.r * parentColor.r / 255),
                     static_cast<uint8_t>(realColor_.g * parentColor.g / 255),
                     static_cast<uint8_t>(realColor_.b * parentColor.b / 255)};
  if (cascadeColor_)
    for (Node* child : children_) child->updateDisplayedColor(displayedColor_);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
  if (cascadeOpacity_ == enabled) return;
  cascadeOpacity_ = enabled;
  uint8_t down = enabled ? displayedOpacity_ : 255;
  for (Node* child : children_) child->updateDisplayedOpacity(down);
}

void Node::setCascadeColorEnabled(bool enabled) {
  if (cascadeColor_ == enabled) return;
  cascadeColor_ = enabled;
  Color3B down = enabled ? displayedColor_ : Color3B::WHITE;
  for (Node* child : children_) child->updateDisplayedColor(down);
}

// ---- Children ----

void Node::addChild(Node* child) {
  if (!child) {
    logError("Node::addChild: null child");
    return;
  }
  addChild(child, child->getLocalZOrder());
}

void Node::addChild(Node* child, int localZOrder) { insertChild(child, localZOrder); }

void Node::addChild(Node* child, int localZOrder, int tag) {
  // A refused child keeps its tag.
  if (child && !child->parent_) child->setTag(tag);
  addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
  if (child && !child->parent_) child->setName(name);
  addChild(child, localZOrder);
}

void Node::insertChild(Node* child, int z) {
  if (!child) {
    logError("Node::addChild: null child");
    return;
  }
  if (child->parent_) {
    logError("Node::addChild: the child already has a parent");
    return;
  }
  if (child == this) {
    logError("Node::addChild: a node cannot be its own child");
    return;
  }
  child->retain();
  children_.push_back(child);
  child->parent_ = this;
  child->localZOrder_ = z;
  child->orderOfArrival_ = ++gArrival;
  reorderDirty_ = true;
  if (cascadeOpacity_) child->updateDisplayedOpacity(displayedOpacity_);
  if (cascadeColor_) child->updateDisplayedColor(displayedColor_);
  if (running_) {
    child->onEnter();
    if (transitionFinished_) child->onEnterTransitionDidFinish();
  }
}

Node* Node::getChildByTag(int tag) const {
  for (Node* child : children_)
    if (child->tag_ == tag) return child;
  return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
  for (Node* child : children_)
    if (child->name_ == name) return child;
  return nullptr;
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
  if (!child || child->parent_ != this) return;
  detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (Node* child = getChildByTag(tag))
    detachChild(child, cleanup);
  else
    log("Node::removeChildByTag: no child with tag %d", tag);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
  if (Node* child = getChildByName(name))
    detachChild(child, cleanup);
  else
    log("Node::removeChildByName: no child named \"%s\"", name.c_str());
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void Node::removeAllChildrenWithCleanup(bool cleanup) {
  if (children_.empty()) return;
  for (auto& child : snapshot(children_))
    if (child->parent_ == this) detachChild(child.get(), cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
  if (child->running_) {
    child->onExitTransitionDidStart();
    child->onExit();
  }
  if (cleanup) child->cleanup();
  // The callbacks above may already have taken the child away; only the one who erases it
  // drops the reference.
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return;
  children_.erase(it);
  child->parent_ = nullptr;
  if (cascadeOpacity_) child->updateDisplayedOpacity(255);
  if (cascadeColor_) child->updateDisplayedColor(Color3B::WHITE);
  child->release();
}

void Node::reorderChild(Node* child, int localZOrder) {
  if (!child || child->parent_ != this) {
    logError("Node::reorderChild: not a child of this node");
    return;
  }
  child->localZOrder_ = localZOrder;
  child->orderOfArrival_ = ++gArrival;
  reorderDirty_ = true;
}

void Node::sortAllChildren() {
  if (!reorderDirty_) return;
  // Arrival numbers are unique, so an unstable in-place sort gives the stable order without
  // allocating.
  std::sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
    if (a->localZOrder_ != b->localZOrder_) return a->localZOrder_ < b->localZOrder_;
    return a->orderOfArrival_ < b->orderOfArrival_;
  });
  reorderDirty_ = false;
}

// ---- Life cycle ----

void Node::onEnter() {
  transitionFinished_ = false;
  running_ = true;
  resume();
  if (children_.empty()) return;
  for (auto& child : snapshot(children_))
    if (child->parent_ == this) child->onEnter();
}

void Node::onEnterTransitionDidFinish() {
  transitionFinished_ = true;
  if (children_.empty()) return;
  for (auto& child : snapshot(children_))
    if (child->parent_ == this) child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
  if (children_.empty()) return;
  for (auto& child : snapshot(children_))
    if (child->parent_ == this) child->onExitTransitionDidStart();
}

void Node::onExit() {
  pause();
  running_ = false;
  if (children_.empty()) return;
  for (auto& child : snapshot(children_))
    if (child->parent_ == this) child->onExit();
}

void Node::cleanup() {
  getActionManager()->removeAllActionsFromTarget(this);
  getScheduler()->unscheduleAllForTarget(this);
  getEventDispatcher()->removeEventListenersForTarget(this);
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->cleanup();
}

void Node::pause() {
  paused_ = true;
  getScheduler()->pauseTarget(this);
  getActionManager()->pauseTarget(this);
  getEventDispatcher()->pauseEventListenersForTarget(this);
}

void Node::resume() {
  paused_ = false;
  getScheduler()->resumeTarget(this);
  getActionManager()->resumeTarget(this);
  getEventDispatcher()->resumeEventListenersForTarget(this);
}

// ---- Actions ----

Action* Node::runAction(Action* action) {
  if (!action) {
    logError("Node::runAction: null action");
    return nullptr;
  }
  getActionManager()->addAction(action, this, waits());
  return action;
}

void Node::stopAllActions() { getActionManager()->removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { getActionManager()->removeAction(action); }
void Node::stopActionByTag(int tag) { getActionManager()->removeActionByTag(tag, this); }
void Node::stopAllActionsByTag(int tag) { getActionManager()->removeAllActionsByTag(tag, this); }
Action* Node::getActionByTag(int tag) { return getActionManager()->getActionByTag(tag, this); }

std::size_t Node::getNumberOfRunningActions() const {
  return getActionManager()->getNumberOfRunningActionsInTarget(this);
}

// ---- Schedules ----

std::function<void(float)> Node::guarded(const ScheduleCallback& callback) {
  return [this, callback](float dt) {
    RefPtr<Node> keep(this);
    callback(dt);
  };
}

void Node::schedule(const ScheduleCallback& callback, const std::string& key) {
  schedule(callback, 0.0f, Scheduler::kRepeatForever, 0.0f, key);
}

void Node::schedule(const ScheduleCallback& callback, float interval, const std::string& key) {
  schedule(callback, interval, Scheduler::kRepeatForever, 0.0f, key);
}

void Node::schedule(const ScheduleCallback& callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
  getScheduler()->schedule(guarded(callback), this, interval, repeat, delay, waits(), key);
}

void Node::scheduleOnce(const ScheduleCallback& callback, float delay, const std::string& key) {
  schedule(callback, 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) { getScheduler()->unschedule(key, this); }
void Node::unscheduleAllCallbacks() { getScheduler()->unscheduleAllForTarget(this); }

bool Node::isScheduled(const std::string& key) const {
  return getScheduler()->isScheduled(key, const_cast<Node*>(this));
}

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void Node::scheduleUpdateWithPriority(int priority) {
  getScheduler()->scheduleUpdate(guarded([this](float dt) { update(dt); }), this, priority, waits());
}

void Node::unscheduleUpdate() { getScheduler()->unscheduleUpdate(this); }

void Node::update(float) {}

// ---- Transforms ----

AffineTransform Node::getNodeToParentTransform() const {
  if (!transformDirty_) return transform_;
  Vec2 anchor = getAnchorPointInPoints();
  float x = position_.x, y = position_.y;
  // Ignoring the anchor puts the origin at the position; rotation and scale still turn about
  // the anchor.
  if (ignoreAnchorPointForPosition_) {
    x += anchor.x;
    y += anchor.y;
  }
  float s, c;
  sinCosDegrees(rotation_, s, c);
  AffineTransform t{1, 0, 0, 1, x, y};
  // Clockwise on screen, with y up.
  AffineTransform rotate{c, -s, s, c, 0, 0};
  t = t * rotate;
  if (skewX_ != 0 || skewY_ != 0) {
    AffineTransform skew{1, std::tan(degreesToRadians(skewY_)), std::tan(degreesToRadians(skewX_)), 1,
                         0, 0};
    t = t * skew;
  }
  t = t * AffineTransform{scaleX_, 0, 0, scaleY_, 0, 0};
  t = t * AffineTransform{1, 0, 0, 1, -anchor.x, -anchor.y};
  transform_ = t;
  transformDirty_ = false;
  return transform_;
}

namespace {

// A flat transform has no inverse: every point goes where no box reaches.
AffineTransform inverseOrUnreachable(const AffineTransform& t) {
  if (t.a * t.d - t.b * t.c == 0) return {0, 0, 0, 0, Node::kUnreachable, Node::kUnreachable};
  return t.inverse();
}

}  // namespace

AffineTransform Node::getParentToNodeTransform() const {
  return inverseOrUnreachable(getNodeToParentTransform());
}

AffineTransform Node::getNodeToWorldTransform() const {
  AffineTransform t = getNodeToParentTransform();
  for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform() * t;
  return t;
}

AffineTransform Node::getWorldToNodeTransform() const {
  return inverseOrUnreachable(getNodeToWorldTransform());
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
  return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
  return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
  return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
  return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
  return convertToNodeSpace(touch->getLocation());
}

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
  return convertToNodeSpaceAR(touch->getLocation());
}

Rect Node::getBoundingBox() const {
  return getNodeToParentTransform().applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// ---- Drawing ----

void Node::visit() { visit(Director::getInstance()->getRenderer(), AffineTransform::IDENTITY, true); }

void Node::visit(Renderer* renderer, const AffineTransform& parentTransform, bool parentVisible) {
  if (!visible_ || !parentVisible) return;
  AffineTransform transform = parentTransform * getNodeToParentTransform();
  sortAllChildren();
  std::size_t i = 0;
  for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i)
    children_[i]->visit(renderer, transform, true);
  draw(renderer, transform);
  for (; i < children_.size(); ++i) children_[i]->visit(renderer, transform, true);
}

void Node::draw(Renderer*, const AffineTransform&) {}

// ---- Engine services ----

Scheduler* Node::getScheduler() const { return Director::getInstance()->getScheduler(); }
ActionManager* Node::getActionManager() const { return Director::getInstance()->getActionManager(); }
EventDispatcher* Node::getEventDispatcher() const { return Director::getInstance()->getEventDispatcher(); }

bool isLayer(const Node* node) { return dynamic_cast<const Layer*>(node) != nullptr; }

}  // namespace engine
