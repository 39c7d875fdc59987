#pragma once
// The director owns the scene stack and runs one frame per mainLoop(dt): queued input, then
// scheduler and actions, then the scene change asked for, then drawing, then the release pool.
#include <functional>
#include <memory>
#include <vector>

#include "engine/ref.h"
#include "engine/types.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class GLView;
class Renderer;
class Scene;
class Scheduler;

enum class SceneChange { kPush, kReplace };
// Where a frame step is: about to take input and run updates, about to draw, done.
enum class FramePhase { kUpdate, kDraw, kEnd };

class Director {
 public:
  // Safe from any thread: the first call, wherever it comes from, makes the one director.
  static Director* getInstance();
  // Ends every scene and drops all engine state owned by the director (scheduler, actions,
  // listeners, view, renderer state, release pool); the next getInstance starts fresh. For a
  // fresh world in tests and at process end.
  static void reset();

  void setOpenGLView(GLView* view);
  GLView* getOpenGLView() const;

  // The first scene: not a replacement (the hook sees it as a push). It enters in the next
  // mainLoop, as every scene change does.
  void runWithScene(Scene* scene);
  // The old scene ends with cleanup (its actions and schedules dropped without stop). Before
  // any scene runs this is a push.
  void replaceScene(Scene* scene);
  // The covered scene's actions, schedules and listeners pause until it is popped.
  void pushScene(Scene* scene);
  void popScene();
  void popToRootScene();
  Scene* getRunningScene() const;
  // Scenes on the stack, bottom first.
  std::vector<Scene*> getScenes() const;
  // Called on every push and replacement (transitions included) before the change, with the
  // running scene (may be null) and the incoming one; the game applies its own rules here.
  using SceneChangeHook = std::function<void(Scene* running, Scene* incoming, SceneChange kind)>;
  void setSceneChangeHook(SceneChangeHook hook);

  // Safe from any thread, like pause, resume and isPaused.
  bool hasRunningScene() const;
  // While paused, schedules and actions stand still; input and drawing go on.
  void pause();
  void resume();
  bool isPaused() const;

  // Window size in design units (the design resolution once set).
  Size getWinSize() const;
  Size getWinSizeInPixels() const;
  Size getVisibleSize() const;
  Vec2 getVisibleOrigin() const;
  void setAnimationInterval(double seconds);
  double getAnimationInterval() const;
  void setDisplayStats(bool show);
  bool isDisplayStats() const;
  Vec2 convertToGL(Vec2 viewPoint) const;
  Vec2 convertToUI(Vec2 glPoint) const;

  // One frame of dt seconds of game time: the game clock, queued input, schedules and actions
  // (unless paused), the scene change asked for, drawing, the release pool.
  void mainLoop(float dt);
  // Tests that only need logic may skip drawing the scene; queued render-texture work is
  // still carried out.
  void setSceneDrawingEnabled(bool enabled);
  bool isSceneDrawingEnabled() const;
  // Called at each phase of every frame step, on the GL thread; for a host that measures
  // frames. An empty function removes it.
  using FramePhaseObserver = std::function<void(FramePhase)>;
  void setFramePhaseObserver(FramePhaseObserver observer);
  uint64_t getTotalFrames() const;
  float getDeltaTime() const;

  Scheduler* getScheduler() const;
  ActionManager* getActionManager() const;
  EventDispatcher* getEventDispatcher() const;
  Renderer* getRenderer() const;

 private:
  Director();
  ~Director();
  void applySceneChange();
  // A scene that left the stack without running again gets its cleanup, unless still used.
  void dropScene(Scene* scene);
  void endAllScenes();
  void drawFrame();
  void notifyPhase(FramePhase phase);
  Renderer* ensureRenderer() const;

  struct State;
  State* state_;
  // Outlives reset(): its GL objects are expensive to make again.
  mutable std::unique_ptr<Renderer> renderer_;
  // Someone outside the director queued work (render textures): render it even when the scene
  // is not drawn.
};

}  // namespace engine
