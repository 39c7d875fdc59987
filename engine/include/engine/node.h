#pragma once
// The node tree: every visible thing is a node; a parent owns its children.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/ref.h"
#include "engine/types.h"

namespace engine {

class Action;
class ActionManager;
class EventDispatcher;
class Renderer;
class Scheduler;
class Touch;

using ScheduleCallback = std::function<void(float)>;

class Node : public Ref {
 public:
  static constexpr int kInvalidTag = -1;
  static Node* create();
  virtual bool init();
  ~Node() override;

  // Geometry. Positions are in the parent's space.
  virtual void setPosition(const Vec2& position);
  void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
  const Vec2& getPosition() const { return position_; }
  void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
  void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }
  virtual void setAnchorPoint(const Vec2& anchor);
  const Vec2& getAnchorPoint() const { return anchorPoint_; }
  // The anchor in points: anchor times content size.
  Vec2 getAnchorPointInPoints() const;
  virtual void setContentSize(const Size& size);
  const Size& getContentSize() const { return contentSize_; }
  // When set, the anchor does not move the node: its origin sits at its position.
  void setIgnoreAnchorPointForPosition(bool ignore);
  bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }

  virtual void setScale(float scale);
  void setScale(float sx, float sy);
  virtual void setScaleX(float sx);
  virtual void setScaleY(float sy);
  // Only meaningful when x and y scale agree; returns the x scale.
  float getScale() const { return scaleX_; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  // Degrees, clockwise, as the engine's actions expect.
  virtual void setRotation(float degrees);
  float getRotation() const { return rotation_; }
  void setSkewX(float degrees);
  void setSkewY(float degrees);
  float getSkewX() const { return skewX_; }
  float getSkewY() const { return skewY_; }

  // Order among siblings; equal values keep their order of arrival.
  virtual void setLocalZOrder(int z);
  int getLocalZOrder() const { return localZOrder_; }
  // Draw order across the whole frame; 0 keeps scene-graph order.
  virtual void setGlobalZOrder(float z) { globalZOrder_ = z; }
  float getGlobalZOrder() const { return globalZOrder_; }

  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }
  void setName(const std::string& name) { name_ = name; }
  const std::string& getName() const { return name_; }
  virtual void setVisible(bool visible) { visible_ = visible; }
  bool isVisible() const { return visible_; }

  // Colour and opacity. Cascading (off by default for plain nodes) passes a node's displayed
  // value down to its children multiplicatively.
  virtual void setOpacity(uint8_t opacity);
  uint8_t getOpacity() const { return realOpacity_; }
  uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
  virtual void setColor(const Color3B& color);
  const Color3B& getColor() const { return realColor_; }
  const Color3B& getDisplayedColor() const { return displayedColor_; }
  void setCascadeOpacityEnabled(bool enabled);
  bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
  void setCascadeColorEnabled(bool enabled);
  bool isCascadeColorEnabled() const { return cascadeColor_; }
  virtual void updateDisplayedOpacity(uint8_t parentOpacity);
  virtual void updateDisplayedColor(const Color3B& parentColor);

  // Children.
  virtual void addChild(Node* child);
  virtual void addChild(Node* child, int localZOrder);
  virtual void addChild(Node* child, int localZOrder, int tag);
  virtual void addChild(Node* child, int localZOrder, const std::string& name);
  Node* getChildByTag(int tag) const;
  Node* getChildByName(const std::string& name) const;
  // In order of arrival until the next draw sorts them by local z.
  const std::vector<Node*>& getChildren() const { return children_; }
  std::size_t getChildrenCount() const { return children_.size(); }
  Node* getParent() const { return parent_; }
  virtual void removeFromParent();  // with cleanup
  virtual void removeFromParentAndCleanup(bool cleanup);
  virtual void removeChild(Node* child, bool cleanup = true);
  virtual void removeChildByTag(int tag, bool cleanup = true);
  virtual void removeChildByName(const std::string& name, bool cleanup = true);
  virtual void removeAllChildren();  // with cleanup
  virtual void removeAllChildrenWithCleanup(bool cleanup);
  virtual void reorderChild(Node* child, int localZOrder);
  // Children sorted by local z, then by order of arrival.
  void sortAllChildren();

  // Life cycle: a node runs while it is part of the running scene. onEnter resumes the node,
  // then enters its children; onExit pauses it, then exits them.
  virtual void onEnter();
  virtual void onEnterTransitionDidFinish();
  virtual void onExitTransitionDidStart();
  virtual void onExit();
  // Drops the actions (without `stop`), schedules and event listeners of this node and its
  // children.
  virtual void cleanup();
  bool isRunning() const { return running_; }
  // Pauses or resumes this node's actions, schedules and event listeners (not its children).
  virtual void pause();
  virtual void resume();

  // Actions.
  Action* runAction(Action* action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  void stopAllActionsByTag(int tag);
  Action* getActionByTag(int tag);
  // Top-level actions only.
  std::size_t getNumberOfRunningActions() const;

  // Schedules, keyed per node. A one-shot asked for again while pending restarts with the new
  // delay; a repeating schedule asked for again keeps running as it was.
  void schedule(const ScheduleCallback& callback, const std::string& key);  // every frame
  void schedule(const ScheduleCallback& callback, float interval, const std::string& key);
  void schedule(const ScheduleCallback& callback, float interval, unsigned repeat, float delay,
                const std::string& key);
  void scheduleOnce(const ScheduleCallback& callback, float delay, const std::string& key);
  void unschedule(const std::string& key);
  void unscheduleAllCallbacks();  // update() included
  bool isScheduled(const std::string& key) const;
  // Calls update(dt) every frame; lower priority values run first.
  void scheduleUpdate();
  void scheduleUpdateWithPriority(int priority);
  void unscheduleUpdate();
  virtual void update(float dt);

  // Transforms.
  AffineTransform getNodeToParentTransform() const;
  AffineTransform getParentToNodeTransform() const;
  AffineTransform getNodeToWorldTransform() const;
  AffineTransform getWorldToNodeTransform() const;
  // A node squashed flat (a scale of 0 hides controls in the game) covers no point of the
  // screen: points carried into its space, or a child's, land at (kUnreachable,
  // kUnreachable), finite and outside every box.
  static constexpr float kUnreachable = -1e30f;
  Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
  // As above, relative to the anchor point.
  Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
  Vec2 convertTouchToNodeSpace(const Touch* touch) const;
  Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;
  // Axis-aligned box of the content rectangle in the parent's space.
  virtual Rect getBoundingBox() const;

  // Drawing: visit draws children with negative z, then this node, then the rest.
  virtual void visit(Renderer* renderer, const AffineTransform& parentTransform, bool parentVisible = true);
  // Draws the node with its own transform, as if its parent were the window, through the
  // director's renderer: what a render texture's begin() ... end() expects.
  void visit();
  virtual void draw(Renderer* renderer, const AffineTransform& transform);

  Scheduler* getScheduler() const;
  ActionManager* getActionManager() const;
  EventDispatcher* getEventDispatcher() const;

  // The order in which this node last arrived among its siblings; ties in local z keep it.
  uint64_t getOrderOfArrival() const { return orderOfArrival_; }

 protected:
  Node();
  void markTransformDirty() { transformDirty_ = true; }
  // Recomputes the displayed value from the parent's (which counts only if it cascades).
  void updateCascadeOpacity();
  void updateCascadeColor();

  Vec2 position_;
  Vec2 anchorPoint_;
  Size contentSize_;
  float scaleX_ = 1, scaleY_ = 1;
  float rotation_ = 0, skewX_ = 0, skewY_ = 0;
  bool ignoreAnchorPointForPosition_ = false;
  int localZOrder_ = 0;
  float globalZOrder_ = 0;
  int tag_ = kInvalidTag;
  std::string name_;
  bool visible_ = true;
  uint8_t realOpacity_ = 255, displayedOpacity_ = 255;
  Color3B realColor_ = Color3B::WHITE, displayedColor_ = Color3B::WHITE;
  bool cascadeOpacity_ = false, cascadeColor_ = false;
  Node* parent_ = nullptr;
  std::vector<Node*> children_;  // retained
  bool reorderDirty_ = false;
  bool running_ = false;
  uint64_t orderOfArrival_ = 0;
  mutable bool transformDirty_ = true;
  mutable AffineTransform transform_;

 private:
  void insertChild(Node* child, int z);
  void detachChild(Node* child, bool cleanup);
  // Whether new schedules and actions must wait: not running, or paused by pause().
  bool waits() const { return !running_ || paused_; }
  // The callback with the node kept alive while it runs (it may remove the node).
  std::function<void(float)> guarded(const ScheduleCallback& callback);

  bool paused_ = false;
  bool transitionFinished_ = false;
};

// True for layers and anything derived from them (scenes are not layers).
bool isLayer(const Node* node);

}  // namespace engine
