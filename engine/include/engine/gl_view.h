#pragma once
// The platform's view: the frame (surface) size, the design resolution and the input that
// the platform delivers. Input is queued here from any thread and handed to the event
// dispatcher at the start of the next frame step.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/event.h"
#include "engine/ref.h"
#include "engine/types.h"

namespace engine {

enum class ResolutionPolicy { kExactFit, kNoBorder, kShowAll, kFixedHeight, kFixedWidth };

struct GLContextAttrs {
  int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8, depthBits = 24, stencilBits = 8,
      multisamplingCount = 0;
};

class GLView : public Ref {
 public:
  static GLView* create(const std::string& viewName);
  static GLView* createWithFrameSize(const std::string& viewName, Size frameSize);
  ~GLView() override;

  static void setGLContextAttrs(const GLContextAttrs& attrs);
  static GLContextAttrs getGLContextAttrs();

  const std::string& getViewName() const { return viewName_; }
  // The surface in pixels.
  void setFrameSize(float width, float height);
  Size getFrameSize() const { return frameSize_; }
  void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
  // The frame size when no design resolution is set.
  Size getDesignResolutionSize() const;
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  Size getVisibleSize() const;
  Vec2 getVisibleOrigin() const;
  // Where the design area lands in the frame, in pixels (the whole frame for exact fit).
  Rect getViewportRect() const { return viewport_; }
  // View point (pixels, y down) to GL point (design units, y up) and back.
  Vec2 convertViewToGL(Vec2 viewPoint) const;
  Vec2 convertGLToView(Vec2 glPoint) const;

  // While off, a second finger that goes down while one is down is ignored.
  void setMultipleTouchEnabled(bool enabled);
  bool isMultipleTouchEnabled() const;

  // At most this many fingers are down at once; more are ignored.
  static constexpr int kMaxTouches = 15;
  // Called by the platform, from any thread. Coordinates in view pixels, y down. Ids are the
  // platform's pointer ids; the Touch objects get their own ids (0 to kMaxTouches - 1).
  void handleTouchesBegin(int num, const intptr_t ids[], const float xs[], const float ys[]);
  void handleTouchesMove(int num, const intptr_t ids[], const float xs[], const float ys[]);
  void handleTouchesEnd(int num, const intptr_t ids[], const float xs[], const float ys[]);
  void handleTouchesCancel(int num, const intptr_t ids[], const float xs[], const float ys[]);
  void handleKeyEvent(KeyCode key, bool pressed);

  // Hands queued input to the dispatcher; the director calls it at the start of a frame.
  void processQueuedInput();
  // Drops all fingers and queued input (a scene change in tests, or the app going away).
  // Nothing is delivered for the dropped fingers. Call it on the GL thread.
  void resetInput();

 protected:
  GLView();
  void updateScale();
  std::string viewName_;
  Size frameSize_{768, 1024};
  Size designSize_;
  ResolutionPolicy policy_ = ResolutionPolicy::kExactFit;
  float scaleX_ = 1, scaleY_ = 1;
  Size requestedDesignSize_;  // as asked for; the fixed-side policies widen designSize_
  Rect viewport_{0, 0, 768, 1024};

 private:
  struct Input;
  std::unique_ptr<Input> input_;
};

}  // namespace engine
