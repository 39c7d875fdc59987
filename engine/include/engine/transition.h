#pragma once
#include <cstdint>
#include <vector>

#include "engine/renderer.h"
#include "engine/scene.h"

namespace engine {

class RenderTarget;

// A scene that shows the change from the running scene to a new one over `duration` seconds
// of game time and then hands over to the new scene. The new scene enters when the transition
// starts; the old one keeps running until it ends. The event dispatcher is off meanwhile.
class TransitionScene : public Scene {
 public:
  static TransitionScene* create(float duration, Scene* scene);
  bool initWithDuration(float duration, Scene* scene);
  ~TransitionScene() override;
  Scene* getInScene() const { return inScene_; }
  float getDuration() const { return duration_; }
  void onEnter() override;
  void onExit() override;
  void cleanup() override;
  using Node::visit;
  void visit(Renderer* renderer, const AffineTransform& parentTransform, bool parentVisible) override;

 protected:
  TransitionScene();
  // Called when the time is up: input on again, then the incoming scene replaces this one.
  virtual void finish();
  // Shown time over duration, 0..1, driven by the scheduler (so by game time).
  float getProgress() const;
  // Draws a scene in a group of its own, so its global z values sort among themselves.
  static void visitScene(Scene* scene, Renderer* renderer, const AffineTransform& transform);
  Scene* inScene_ = nullptr;   // retained
  Scene* outScene_ = nullptr;  // retained; the scene that ran when this one started
  float duration_ = 0;

 private:
  friend class Director;
  // The director hands over the scene that ran before; it exits when this one ends, and is
  // cleaned up too unless it stays on the scene stack (a push).
  void takeOver(Scene* outScene, bool cleanupOut);
  float elapsed_ = 0;
  bool cleanupOut_ = false;
  // Set by the director when the incoming scene takes over: it has entered already.
  bool handedOver_ = false;
  bool finished_ = false;
};

// Fades the old scene out to a colour, then the new one in.
class TransitionFade : public TransitionScene {
 public:
  static TransitionFade* create(float duration, Scene* scene, const Color3B& color = Color3B::BLACK);
  bool initWithDuration(float duration, Scene* scene, const Color3B& color);
  // The old scene under a colour that thickens over the first half; the new one under the
  // colour thinning away over the second half.
  using Node::visit;
  void visit(Renderer* renderer, const AffineTransform& parentTransform, bool parentVisible) override;

 protected:
  TransitionFade() = default;
  Color3B color_ = Color3B::BLACK;
};

// Reveals the new scene through a growing round opening over the old one.
class TransitionRoundFade : public TransitionScene {
 public:
  static TransitionRoundFade* create(float duration, Scene* scene);
  ~TransitionRoundFade() override;
  // The new scene is drawn offscreen and shown through a disc that grows from the window's
  // centre until it covers the corners.
  using Node::visit;
  void visit(Renderer* renderer, const AffineTransform& parentTransform, bool parentVisible) override;
  void cleanup() override;

 protected:
  TransitionRoundFade() = default;

 private:
  RenderTarget* target_ = nullptr;  // retained; made on the first drawn frame
  // The disc, kept from frame to frame so drawing it allocates nothing after the first.
  std::vector<V2F_C4B_T2F> discVerts_;
  std::vector<uint16_t> discIndices_;
};

}  // namespace engine
