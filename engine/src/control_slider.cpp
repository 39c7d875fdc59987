/*
 * Shows a value as a thumb on a track with a filled bar, and lets a touch drag it. A touch is
 * turned into a value by valueForLocation and passed to setValue, which clamps it, moves the
 * pictures through layout and calls the registered handlers. The range setters end in setValue
 * too, so they also notify. tracking_ ties a drag together from its beginning to its end or
 * cancellation.
 */
#include "engine/control_slider.h"

#include <algorithm>

#include "engine/event_dispatcher.h"
#include "engine/event_listener.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"
#include "ui_touch.h"

namespace engine {

ControlSlider* ControlSlider::create(const std::string& bgFile, const std::string& progressFile,
                                     const std::string& thumbFile) {
  auto* slider = new ControlSlider();
  if (slider->initWithFiles(bgFile, progressFile, thumbFile)) {
    slider->autorelease();
    return slider;
  }
  delete slider;
  return nullptr;
}

bool ControlSlider::initWithFiles(const std::string& bgFile, const std::string& progressFile,
                                  const std::string& thumbFile) {
  if (!Node::init()) return false;
  Sprite* background = Sprite::create(bgFile);
  Sprite* progressSprite = Sprite::create(progressFile);
  Sprite* thumb = Sprite::create(thumbFile);
  ProgressTimer* progress = progressSprite ? ProgressTimer::create(progressSprite) : nullptr;
  // Checked before any child is attached, so a missing picture leaves no half-built slider; create
  // then deletes the object.
  if (!background || !progress || !thumb) return false;

  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  setContentSize(background->getContentSize());
  const Size size = getContentSize();

  background_ = background;
  background_->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  background_->setPosition(size.width / 2, size.height / 2);
  addChild(background_, 0);

  // The progress picture starts at the track's left end and fills to the thumb.
  progress_ = progress;
  progress_->setType(ProgressTimer::Type::kBar);
  // The fill is anchored at the left edge and the change rate lets it grow in x only, so the bar
  // keeps its full height.
  progress_->setMidpoint(Vec2(0, 0.5f));
  progress_->setBarChangeRate(Vec2(1, 0));
  progress_->setAnchorPoint(Vec2(0, 0.5f));
  progress_->setPosition(0, size.height / 2);
  addChild(progress_, 1);

  thumb_ = thumb;
  thumb_->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  addChild(thumb_, 2);

  minimumValue_ = minimumAllowedValue_ = 0;
  maximumValue_ = maximumAllowedValue_ = 1;
  value_ = 0;
  layout();

  auto* listener = EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  // The callbacks hold a bare this, so they must not be called once the slider is gone.
  listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
  listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
  listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
  listener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
  return true;
}

// Handlers are called even when the value does not change. The clamp needs minimum <= maximum,
// which both range setters maintain.
void ControlSlider::setValue(float value) {
  value_ = std::clamp(value, minimumValue_, maximumValue_);
  layout();
  sendActionsForControlEvents(EventType::kValueChanged);
}

void ControlSlider::setMinimumValue(float value) {
  minimumValue_ = minimumAllowedValue_ = value;
  // Keeps the range from being empty: a minimum of 5 against a maximum of 3 moves the maximum to
  // 6. The allowed limits move along, so narrower ones set earlier are lost.
  if (minimumValue_ >= maximumValue_) maximumValue_ = maximumAllowedValue_ = minimumValue_ + 1;
  setValue(value_);
}

void ControlSlider::setMaximumValue(float value) {
  maximumValue_ = maximumAllowedValue_ = value;
  // The mirror case: a maximum of -2 against a minimum of 0 moves the minimum to -3.
  if (maximumValue_ <= minimumValue_) minimumValue_ = minimumAllowedValue_ = maximumValue_ - 1;
  setValue(value_);
}

void ControlSlider::setEnabled(bool enabled) {
  enabled_ = enabled;
  // Ends a drag in progress; later moves of that touch are then ignored.
  if (!enabled) tracking_ = false;
}

void ControlSlider::layout() {
  if (!thumb_ || !progress_) return;
  const Size size = getContentSize();
  const float range = maximumValue_ - minimumValue_;
  const float fraction = range > 0 ? (value_ - minimumValue_) / range : 0;
  const float x = fraction * size.width;
  thumb_->setPosition(x, size.height / 2);
  const float progressWidth = progress_->getContentSize().width;
  // The percentage refers to the progress picture, which may differ in width from the track. At
  // half value on a 200 wide track x is 100, and a 160 wide picture needs 62.5 percent to reach
  // the thumb.
  progress_->setPercentage(progressWidth > 0 ? 100 * x / progressWidth : 0);
}

// Expects a location in the slider's own space. With a width of 200 and a range of 0 to 10, x = 50
// gives 2.5, while x = -20 gives -1 and is raised to the allowed minimum of 0.
float ControlSlider::valueForLocation(Vec2 location) const {
  const float width = getContentSize().width;
  const float fraction = width > 0 ? location.x / width : 0;
  const float value = minimumValue_ + fraction * (maximumValue_ - minimumValue_);
  return std::max(std::min(value, maximumAllowedValue_), minimumAllowedValue_);
}

// ---- Events ----

void ControlSlider::addTargetWithActionForControlEvents(Ref* target, const Handler& action, EventType events) {
  if (!action) return;
  // The handler is shared, so copying the list for a send copies pointers, and a handler removed
  // during the send stays alive until it returns.
  targets_.push_back({target, std::make_shared<const Handler>(action), unsigned(events)});
}

// A null target matches every entry. Only the given event bits are cleared, and an entry goes once
// it has none left.
void ControlSlider::removeTargetWithActionForControlEvents(Ref* target, EventType events) {
  const unsigned bits = unsigned(events);
  for (auto& t : targets_)
    if (!target || t.target == target) t.events &= ~bits;
  targets_.erase(std::remove_if(targets_.begin(), targets_.end(), [](const Target& t) { return t.events == 0; }),
                 targets_.end());
}

void ControlSlider::sendActionsForControlEvents(EventType events) {
  if (targets_.empty()) return;
  // A handler may add or remove handlers, or drop the slider.
  RefPtr<ControlSlider> keep(this);
  // The handlers there now are called, from a copy; a send from inside a handler makes its own.
  std::vector<Target> nested;
  // The outermost send reuses sending_ to keep its storage. A nested one must not, because assign
  // would overwrite the list the outer loop is walking.
  std::vector<Target>& targets = inSend_ ? nested : sending_;
  const bool outermost = !inSend_;
  inSend_ = true;
  targets.assign(targets_.begin(), targets_.end());
  // A handler removed by an earlier one is still called in this send, and one added meanwhile
  // waits for the next.
  for (const Target& t : targets)
    if (t.events & unsigned(events)) (*t.action)(this, events);
  targets.clear();
  if (outermost) inSend_ = false;
}

// ---- Touch ----

bool ControlSlider::isTouchInside(Touch* touch) const {
  Vec2 p;
  if (!ui::touchInNodeSpace(this, touch, p)) return false;
  const Size size = getContentSize();
  // The thumb is tested separately because it reaches past the track: at the minimum its centre
  // lies on the left edge, so half of it is outside.
  return Rect(Vec2::ZERO, size).containsPoint(p) || (thumb_ && thumb_->getBoundingBox().containsPoint(p));
}

bool ControlSlider::onTouchBegan(Touch* touch, Event*) {
  // Refusing while tracking_ is set keeps a second finger from taking over the drag.
  if (!enabled_ || tracking_ || !ui::isShownWithAncestors(this) || !isTouchInside(touch)) return false;
  tracking_ = true;
  // The value jumps to the touched point at once, with no need for a move.
  setValue(valueForLocation(convertTouchToNodeSpace(touch)));
  return true;
}

void ControlSlider::onTouchMoved(Touch* touch, Event*) {
  if (!tracking_) return;
  Vec2 p;
  if (ui::touchInNodeSpace(this, touch, p)) setValue(valueForLocation(p));
}

// The value stays where the last move put it; no further event is sent.
void ControlSlider::onTouchEnded(Touch*, Event*) { tracking_ = false; }
void ControlSlider::onTouchCancelled(Touch*, Event*) { tracking_ = false; }

}  // namespace engine
