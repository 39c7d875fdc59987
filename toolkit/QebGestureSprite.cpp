/*
 * Creates numbered picture sprites and turns touch events into drag, pinch, twist and close. The
 * counter in the settings store ties a sprite to its close button through equal tags, and the show
 * and hide calls walk those numbers among the siblings. gestureTouchesBegan has to come first: it
 * records the finger count, the start point and the grab offset that gestureTouchesMoved uses to
 * choose between pinch and drag. The ended and cancelled handlers take their fingers off the count
 * again.
 */
#include "toolkit/QebGestureSprite.h"

#include <algorithm>
#include <string>

#include "app/Globals.h"
#include "engine/director.h"
#include "engine/settings_store.h"
#include "engine/touch.h"
#include "toolkit/DesignSpace.h"

using namespace engine;

namespace {

// Multiplied by DesignScale() in the constructor. SetMinScale and SetMaxScale store their argument
// as given, so a caller has to include that factor itself.
constexpr float kDefaultUpperScale = 2.5f;
constexpr float kDefaultLowerScale = 0.5f;
// The first clamp of a pinch, in DesignScale units, before the settable bounds apply.
constexpr float kPinchMinScale = 0.25f;
// Wider than the default bounds, so it shows only when those are moved: with an upper bound of 4
// and a DesignScale of 1, a pinch still stops at 3.
constexpr float kPinchMaxScale = 3.0f;
constexpr float kDegreesPerRadian = 57.29578f;
// Tall screens deliver the previous location of a twist this much higher.
constexpr float kTallScreenTwistShift = 44;
// The drag follows the finger on each axis only inside this box (design units).
constexpr float kDragMinY = 300, kDragMaxY = 900;
constexpr float kDragMinX = 130, kDragMaxX = 650;

Vec2 glPoint(Vec2 viewPoint) { return Director::getInstance()->convertToGL(viewPoint); }

}  // namespace

QebGestureSprite::QebGestureSprite()
    : scaleBoundA_(kDefaultUpperScale * DesignScale()),
      scaleBoundB_(kDefaultLowerScale * DesignScale()) {}

QebGestureSprite* QebGestureSprite::create(const char* image) {
  if (!image) return nullptr;
  auto* sprite = new QebGestureSprite();
  if (sprite->initWithFile(image)) {
    sprite->autorelease();
    return sprite;
  }
  delete sprite;
  return nullptr;
}

QebGestureSprite* QebGestureSprite::create(const char* image, const char* closeImage) {
  QebGestureSprite* sprite = create(image);
  if (!sprite) return nullptr;
  SettingsStore* store = SettingsStore::getInstance();
  // Numbering starts at 1 after a reset, which is where the loop in setCloseButtonsVisible begins.
  // The number is used up even if the close image fails to load.
  const int number = store->getIntegerForKey(kGestureTagKey) + 1;
  store->setIntegerForKey(kGestureTagKey, number);
  sprite->setTag(number);
  if (closeImage) {
    if (Sprite* close = Sprite::create(closeImage)) {
      // The corner is in the sprite's own space, (200, 100) for a 200 by 100 picture, so the
      // button follows the sprite when it is moved, scaled or turned.
      const Size size = sprite->getContentSize();
      close->setPosition(size.width, size.height);
      sprite->addChild(close, kCloseButtonZ, number);
    }
  }
  return sprite;
}

void QebGestureSprite::ReloadGestures() {
  SettingsStore* store = SettingsStore::getInstance();
  store->setIntegerForKey(kGestureTagKey, 0);
  store->flush();
}

void QebGestureSprite::HideCloseButton() { setCloseButtonsVisible(false); }

void QebGestureSprite::ShowCloseButton() { setCloseButtonsVisible(true); }

void QebGestureSprite::setCloseButtonsVisible(bool visible) {
  // A sprite not yet on a layer has no siblings to look through.
  Node* parent = getParent();
  if (!parent) return;
  SettingsStore* store = SettingsStore::getInstance();
  // Walks the numbers, not the children: a number whose sprite is gone or sits under another
  // parent finds null and is skipped. After ReloadGestures the loop has nothing to visit until new
  // sprites are numbered.
  for (int i = 1; i <= store->getIntegerForKey(kGestureTagKey); ++i) {
    Node* sprite = parent->getChildByTag(i);
    Node* close = sprite ? sprite->getChildByTag(i) : nullptr;
    if (close) close->setVisible(visible);
  }
}

void QebGestureSprite::RemoveParent() { removeFromParent(); }

// Deliberately empty: the sprite never runs, not even the engine's own enter and exit work.
void QebGestureSprite::onEnter() {}
void QebGestureSprite::onExit() {}

Node* QebGestureSprite::closeButton() const {
  return children_.empty() ? nullptr : children_.front();
}

void QebGestureSprite::gestureTouchesBegan(const std::vector<Touch*>& touches, Event*) {
  if (touches.empty()) return;
  lastLocation_ = glPoint(touches.front()->getLocationInView());
  touchCount_ += static_cast<int>(touches.size());
  if (touchCount_ > 1) dragArmed_ = false;
  if (getBoundingBox().containsPoint(lastLocation_)) {
    dragArmed_ = true;
    // Keeps the sprite from jumping its centre to the finger. A sprite at (300, 500) grabbed at
    // (280, 470) stores (20, 30); a finger then at (310, 480) gives the target (330, 510).
    grabOffset_ = getPosition() - lastLocation_;
  }
}

// Two touches in one event mean pinch and twist, and that branch returns before the drag code. Its
// box test uses the point stored by the latest gestureTouchesBegan, not where the fingers are now.
void QebGestureSprite::gestureTouchesMoved(const std::vector<Touch*>& touches, Event*) {
  if (touches.empty()) return;
  if (touches.size() == 2 && getBoundingBox().containsPoint(lastLocation_)) {
    firstTouch_ = touches[0];
    secondTouch_ = touches[1];
    const Vec2 first = glPoint(firstTouch_->getLocationInView());
    const Vec2 second = glPoint(secondTouch_->getLocationInView());
    Vec2 firstBefore = glPoint(firstTouch_->getPreviousLocationInView());
    const Vec2 secondBefore = glPoint(secondTouch_->getPreviousLocationInView());

    const float now = first.distance(second);
    const float before = firstBefore.distance(secondBefore);
    // Fingers going from 100 to 120 apart give 1.2. A zero distance on either side counts as no
    // change, which avoids a division by zero and a collapse to the smallest scale.
    const float ratio = (now == 0 || before <= 0) ? 1.0f : now / before;
    const float s = DesignScale();
    // With a DesignScale of 1 and default bounds, scale 2.4 times ratio 1.5 is 3.6, cut to 3 here
    // and to 2.5 below. If the bounds cross, the upper one wins because it is applied last.
    float candidate = std::clamp(getScale() * ratio, kPinchMinScale * s, kPinchMaxScale * s);
    if (Node* close = closeButton()) close->setScale(1);
    // Not std::clamp: the bounds are settable and may cross.
    candidate = std::min(std::max(candidate, scaleBoundB_), scaleBoundA_);
    if (!scaleOff_) setScale(candidate);

    if (isIphone5) firstBefore.y -= kTallScreenTwistShift * DesignScaleY();
    // The twist is the first finger's change of angle about the sprite's position; the second
    // finger adds nothing. Going from 10 to 25 degrees lowers gestureRotation_ by 15.
    const Vec2 centre = getPosition();
    const float twist =
        ((first - centre).getAngle() - (firstBefore - centre).getAngle()) * kDegreesPerRadian;
    gestureRotation_ -= twist;
    if (!rotateOff_) setRotation(gestureRotation_);
    return;
  }
  if (touchCount_ != 1 || !dragArmed_) return;
  const Vec2 finger = glPoint(touches.front()->getLocationInView());
  // Recorded before the moveOff_ check, so the target keeps following the finger while movement is
  // switched off.
  dragTarget_ = finger + grabOffset_;
  if (moveOff_) return;
  const float sx = DesignScaleX(), sy = DesignScaleY();
  // The finger is tested, not the sprite, and the axes are independent: at design scale 1 a finger
  // at (700, 500) still moves the sprite vertically but not horizontally.
  if (finger.y <= kDragMaxY * sy && finger.y >= kDragMinY * sy) setPositionY(dragTarget_.y);
  if (finger.x >= kDragMinX * sx && finger.x <= kDragMaxX * sx) setPositionX(dragTarget_.x);
}

void QebGestureSprite::gestureTouchesEnded(const std::vector<Touch*>& touches, Event*) {
  touchCount_ -= static_cast<int>(touches.size());
  Node* close = closeButton();
  if (!touches.empty() && dragArmed_ && close) {
    // The button's box is in the sprite's space, so the touch must be converted there before the
    // test.
    const Vec2 local = convertToNodeSpace(glPoint(touches.front()->getLocationInView()));
    if (close->getBoundingBox().containsPoint(local) && close->isVisible()) {
      dragArmed_ = false;
      // Leaving the parent may drop the last reference to this sprite; this one keeps it alive
      // until the handler returns.
      RefPtr<QebGestureSprite> keep(this);
      removeFromParent();
      return;
    }
  }
  dragArmed_ = false;
}

void QebGestureSprite::gestureTouchesCancelled(const std::vector<Touch*>& touches, Event*) {
  touchCount_ -= static_cast<int>(touches.size());
}
