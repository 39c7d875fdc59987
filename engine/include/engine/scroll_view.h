#pragma once
// A viewport onto a larger container node. Children added to the scroll view go into the
// container, whose position is the content offset. Drawing is clipped to the view rectangle;
// an optional drag scrolls the container.
#include <string>

#include "engine/ref.h"
#include "engine/scene.h"

namespace engine {

class Event;
class EventListenerTouchOneByOne;
class RenderTarget;
class Touch;

class ScrollView : public Layer {
 public:
  enum class Direction { kNone, kHorizontal, kVertical, kBoth };
  // How long an animated setContentOffset takes, in seconds.
  static constexpr float kScrollDuration = 0.15f;

  // Without a container the view makes an empty one.
  static ScrollView* create(Size viewSize = Size(200, 200), Node* container = nullptr);
  ~ScrollView() override;
  bool initWithViewSize(Size viewSize, Node* container = nullptr);

  // The view rectangle, (0, 0) to the view size in the scroll view's space; also its own
  // content size as Node sees it.
  void setViewSize(Size size);
  Size getViewSize() const { return viewSize_; }
  // Sets the CONTAINER's size: the scrollable extent.
  void setContentSize(const Size& size) override;
  // Through a ScrollView, the container's size (as set above); Node's view gives the view size.
  const Size& getContentSize() const;
  // The old container goes with cleanup; the new one is anchored at its bottom left.
  void setContainer(Node* container);
  Node* getContainer() const { return container_; }
  void setDirection(Direction direction) { direction_ = direction; }
  Direction getDirection() const { return direction_; }

  // The container's position. Not bounceable: clamped to the content bounds. Animated: moves
  // there in kScrollDuration.
  void setContentOffset(Vec2 offset, bool animated = false);
  Vec2 getContentOffset() const;
  // Offsets that keep the content covering the view: min is view minus scaled content, max 0.
  Vec2 minContainerOffset() const;
  Vec2 maxContainerOffset() const;

  // Drag scrolling. Off: the view has no touch listener at all.
  void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return touchListener_ != nullptr; }
  bool isDragging() const { return dragging_; }
  void setBounceable(bool bounceable) { bounceable_ = bounceable; }
  bool isBounceable() const { return bounceable_; }
  // On by default.
  void setClippingToBounds(bool clipping) { clipping_ = clipping; }
  bool isClippingToBounds() const { return clipping_; }

  // Children go into the container.
  void addChild(Node* child) override;
  void addChild(Node* child, int localZOrder) override;
  void addChild(Node* child, int localZOrder, int tag) override;
  void addChild(Node* child, int localZOrder, const std::string& name) override;
  // Children of the container are removed from it.
  void removeChild(Node* child, bool cleanup = true) override;

  // Clipping draws the children into an offscreen picture of the view's pixel rectangle and
  // shows that, so nothing outside the view reaches the screen.
  using Node::visit;
  void visit(Renderer* renderer, const AffineTransform& parentTransform, bool parentVisible) override;

  virtual bool onTouchBegan(Touch* touch, Event* event);
  virtual void onTouchMoved(Touch* touch, Event* event);
  virtual void onTouchEnded(Touch* touch, Event* event);
  virtual void onTouchCancelled(Touch* touch, Event* event);

 protected:
  ScrollView() = default;
  Vec2 clampedOffset(Vec2 offset) const;

  Size viewSize_;
  Node* container_ = nullptr;  // a child
  Direction direction_ = Direction::kBoth;
  bool bounceable_ = true;
  bool clipping_ = true;
  bool dragging_ = false;
  EventListenerTouchOneByOne* touchListener_ = nullptr;  // the dispatcher holds it
  RefPtr<RenderTarget> clipTarget_;
};

}  // namespace engine
