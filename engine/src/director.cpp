/*
 * Runs the frame loop and the stack of scenes. Push, replace and pop only change the stack and
 * note the scene to enter next; applySceneChange makes the switch once per frame, after the
 * scheduler and before drawing. A scene that left the stack without being the running one is
 * cleaned up at once by dropScene, while the running one is ended by the switch. Services and
 * scene state live in one State object, which reset exchanges as a whole.
 */
#include "engine/director.h"

#include <atomic>

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <typeinfo>

#include "engine/action_manager.h"
#include "engine/event_dispatcher.h"
#include "engine/game_clock.h"
#include "engine/gl_view.h"
#include "engine/log.h"
#include "engine/renderer.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "engine/trace.h"
#include "engine/transition.h"

namespace engine {
namespace {
constexpr Size kDefaultWinSize{768, 1024};

// The class name as the source spells it, without namespaces.
std::string className(const Node* node) {
  const char* mangled = typeid(*node).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  // Falls back to the mangled name if demangling fails.
  std::string name = status == 0 && demangled ? demangled : mangled;
  std::free(demangled);
  auto colon = name.rfind("::");
  // Template names are left whole, because the last "::" could lie inside the template arguments.
  if (colon != std::string::npos && name.find('<') == std::string::npos) name.erase(0, colon + 2);
  return name;
}

// A scene is reported by its first layer (the game's screen class), else by its own class.
std::string sceneName(const Scene* scene) {
  for (const Node* child : scene->getChildren())
    if (isLayer(child)) return className(child);
  return className(scene);
}
}  // namespace

// Kept in one object so that reset can put a fresh set in place with a single pointer assignment.
struct Director::State {
  RefPtr<Scheduler> scheduler = adopt(new Scheduler());
  RefPtr<ActionManager> actionManager = adopt(new ActionManager());
  RefPtr<EventDispatcher> dispatcher = adopt(new EventDispatcher());
  RefPtr<GLView> view;

  std::vector<RefPtr<Scene>> stack;  // bottom first
  RefPtr<Scene> running;
  RefPtr<Scene> next;  // entered at the next frame step
  SceneChangeHook hook;
  FramePhaseObserver phaseObserver;

  // Both are read and written by the platform's threads too (pause and resume calls, the
  // question whether a scene runs yet).
  std::atomic<bool> paused{false};
  std::atomic<bool> hasRunning{false};
  bool sceneDrawing = true;
  bool displayStats = false;
  double animationInterval = 1.0 / 60;
  uint64_t totalFrames = 0;
  float deltaTime = 0;

  State() {
    // Actions advance as a scheduler callback, so whatever holds back the scheduler holds back
    // actions too. The lambda's bare pointer relies on the manager being alive whenever the
    // scheduler updates.
    ActionManager* actions = actionManager.get();
    scheduler->scheduleUpdate([actions](float dt) { actions->update(dt); }, actions,
                              Scheduler::kPrioritySystem, false);
  }

  bool onStack(const Scene* scene) const {
    return std::any_of(stack.begin(), stack.end(), [scene](const RefPtr<Scene>& s) { return s.get() == scene; });
  }
};

Director::Director() : state_(new State()) {}

Director::~Director() { delete state_; }

Director* Director::getInstance() {
  // Made once even when the platform's threads ask first, all at the same moment (the Java
  // part pauses, resumes and asks for a running scene from its own threads). Never
  // destroyed: nodes that die during static destruction still reach a director.
  static Director* const instance = new Director();
  return instance;
}

// The order matters: scenes leave while the old services still work, then listeners, callbacks and
// actions are removed, and only then is the state exchanged. The renderer is not part of State and
// survives; just its queue is discarded.
void Director::reset() {
  Director* d = getInstance();
  d->endAllScenes();
  State* old = d->state_;
  old->dispatcher->removeAllEventListeners();
  old->scheduler->unscheduleAll();
  old->actionManager->removeAllActions();
  old->view.reset();
  old->hook = nullptr;
  releasepool::drain();
  if (d->renderer_) d->renderer_->discardQueue();
  // Whatever dies while the old services go finds the fresh ones.
  d->state_ = new State();
  delete old;
  // Collects objects that were autoreleased while the old state was being deleted.
  releasepool::drain();
}

// Ends the running scene first, then the stack from top to bottom, then a pending one. The scene
// change hook is not called.
void Director::endAllScenes() {
  State& s = *state_;
  // The references keep the scenes alive while their exit callbacks run, even if those change the
  // stack. A scene may be found in several places, usually as running and on the stack, so
  // duplicates are left out to avoid cleaning up twice.
  std::vector<RefPtr<Scene>> scenes;
  auto add = [&scenes](const RefPtr<Scene>& scene) {
    if (scene && std::find(scenes.begin(), scenes.end(), scene) == scenes.end()) scenes.push_back(scene);
  };
  add(s.running);
  for (auto it = s.stack.rbegin(); it != s.stack.rend(); ++it) add(*it);
  add(s.next);
  for (auto& scene : scenes) {
    if (scene->isRunning()) {
      scene->onExitTransitionDidStart();
      scene->onExit();
    }
    scene->cleanup();
  }
  s.stack.clear();
  s.running.reset();
  s.hasRunning = false;
  s.next.reset();
}

// ---- View ----

void Director::setOpenGLView(GLView* view) { state_->view.reset(view); }
GLView* Director::getOpenGLView() const { return state_->view.get(); }

// ---- Scenes ----

void Director::runWithScene(Scene* scene) {
  if (!scene) {
    logError("Director::runWithScene: null scene");
    return;
  }
  // The stack is checked as well, because a scene pushed earlier in this frame is not running yet.
  if (state_->running || !state_->stack.empty()) {
    logError("Director::runWithScene: a scene runs already; use replaceScene");
    return;
  }
  pushScene(scene);
}

void Director::pushScene(Scene* scene) {
  if (!scene) {
    logError("Director::pushScene: null scene");
    return;
  }
  State& s = *state_;
  RefPtr<Scene> keep(scene);
  // The hook runs before the stack changes and sees the scene being left, which is null at the
  // first push. keep holds the new scene through the call.
  if (s.hook) s.hook(s.running.get(), scene, SceneChange::kPush);
  s.stack.emplace_back(scene);
  // Nothing is entered here. After two pushes in one frame both scenes are on the stack, but only
  // the second is entered.
  s.next.reset(scene);
}

void Director::replaceScene(Scene* scene) {
  if (!scene) {
    logError("Director::replaceScene: null scene");
    return;
  }
  State& s = *state_;
  // With nothing running there is nothing to replace, so this becomes a push, and the hook is told
  // kPush.
  if (!s.running) {
    pushScene(scene);
    return;
  }
  RefPtr<Scene> keep(scene);
  if (s.hook) s.hook(s.running.get(), scene, SceneChange::kReplace);
  RefPtr<Scene> dropped;
  if (s.stack.empty()) {
    s.stack.emplace_back(scene);
  } else {
    dropped = s.stack.back();
    s.stack.back().reset(scene);
  }
  s.next.reset(scene);
  // Comes after the stack and next are updated, since dropScene checks both. Replacing a scene
  // with itself therefore does not clean it up.
  if (dropped) dropScene(dropped.get());
}

void Director::popScene() {
  State& s = *state_;
  // The last scene cannot be popped, so the stack does not become empty this way.
  if (s.stack.size() <= 1) {
    log("Director::popScene: no scene below the running one; nothing ends");
    return;
  }
  RefPtr<Scene> top = s.stack.back();
  s.stack.pop_back();
  // Set before dropScene, so the scene about to be entered is not taken for a finished one.
  s.next = s.stack.back();
  dropScene(top.get());
}

void Director::popToRootScene() {
  State& s = *state_;
  if (s.stack.size() <= 1) return;
  // With A, B and C on the stack and C running, B is cleaned up here, while C is left for the
  // scene change that enters A.
  while (s.stack.size() > 1) {
    RefPtr<Scene> top = s.stack.back();
    s.stack.pop_back();
    dropScene(top.get());
  }
  s.next = s.stack.back();
}

void Director::dropScene(Scene* scene) {
  // Ends a scene only if nothing refers to it any more; one that still runs gets its exit calls
  // before the cleanup.
  State& s = *state_;
  // The running scene is ended by the scene change itself.
  if (scene == s.running.get() || scene == s.next.get() || s.onStack(scene)) return;
  if (scene->isRunning()) {
    scene->onExitTransitionDidStart();
    scene->onExit();
  }
  scene->cleanup();
}

void Director::applySceneChange() {
  State& s = *state_;
  if (!s.next) return;
  // Emptied before the callbacks below run, so a scene change requested from onEnter or onExit is
  // kept for the next frame instead of being lost.
  RefPtr<Scene> next = std::move(s.next);
  s.next.reset();
  RefPtr<Scene> old = s.running;
  // Happens when a push is undone by a pop within one frame; the running scene then goes on
  // without exit or enter calls.
  if (next == old) return;

  auto* oldTransition = dynamic_cast<TransitionScene*>(old.get());
  auto* nextTransition = dynamic_cast<TransitionScene*>(next.get());
  // A scene left on the stack was covered by a push; any other one has ended.
  bool oldEnds = old && !s.onStack(old.get());
  // A transition handing over: its incoming scene entered when the transition began.
  bool handOver = oldTransition && oldTransition->getInScene() == next.get();

  if (nextTransition) {
    // The transition takes charge of the old scene, so no exit calls are made here. oldEnds tells
    // it whether that scene is finished or only covered.
    nextTransition->takeOver(old.get(), oldEnds);
  } else if (old) {
    // Set before onExit, so the transition can tell a completed handover from being cut short.
    if (handOver) oldTransition->handedOver_ = true;
    old->onExitTransitionDidStart();
    old->onExit();
    if (oldEnds) old->cleanup();
  }
  // Assigned before onEnter, so code called from there already finds the new scene as the running
  // one.
  s.running = next;
  s.hasRunning = true;
  // After a handover the scene has entered already, and entering it again would repeat its setup.
  if (!handOver) {
    next->onEnter();
    next->onEnterTransitionDidFinish();
  }
  // A transition is not reported itself; the scene it brings in is traced when it takes over.
  if (!nextTransition) trace("scene", sceneName(next.get()));
}

Scene* Director::getRunningScene() const { return state_->running.get(); }

std::vector<Scene*> Director::getScenes() const {
  std::vector<Scene*> out;
  for (auto& s : state_->stack) out.push_back(s.get());
  return out;
}

void Director::setSceneChangeHook(SceneChangeHook hook) { state_->hook = std::move(hook); }

// ---- Pause ----

void Director::pause() { state_->paused = true; }
void Director::resume() { state_->paused = false; }
bool Director::isPaused() const { return state_->paused; }
bool Director::hasRunningScene() const { return state_->hasRunning; }

// ---- Window ----

Size Director::getWinSize() const {
  return state_->view ? state_->view->getDesignResolutionSize() : kDefaultWinSize;
}

Size Director::getWinSizeInPixels() const {
  return state_->view ? state_->view->getFrameSize() : getWinSize();
}

Size Director::getVisibleSize() const {
  return state_->view ? state_->view->getVisibleSize() : getWinSize();
}

Vec2 Director::getVisibleOrigin() const {
  return state_->view ? state_->view->getVisibleOrigin() : Vec2::ZERO;
}

void Director::setAnimationInterval(double seconds) { state_->animationInterval = seconds; }
double Director::getAnimationInterval() const { return state_->animationInterval; }
void Director::setDisplayStats(bool show) { state_->displayStats = show; }
bool Director::isDisplayStats() const { return state_->displayStats; }

Vec2 Director::convertToGL(Vec2 viewPoint) const {
  if (state_->view) return state_->view->convertViewToGL(viewPoint);
  // View coordinates count y from the top and GL ones from the bottom. With the default height of
  // 1024, y = 100 becomes 924; applying the flip twice gives back the original.
  return {viewPoint.x, getWinSize().height - viewPoint.y};
}

Vec2 Director::convertToUI(Vec2 glPoint) const {
  if (state_->view) return state_->view->convertGLToView(glPoint);
  return {glPoint.x, getWinSize().height - glPoint.y};
}

// ---- Frame ----

void Director::mainLoop(float dt) {
  // The clock moves first, so input, callbacks and drawing in this frame read the same time. It
  // advances while paused too.
  gameclock::advance(dt);
  state_->deltaTime = dt;
  ++state_->totalFrames;
  notifyPhase(FramePhase::kUpdate);
  // Each step re-reads the state: callbacks may have changed it.
  if (state_->view) state_->view->processQueuedInput();
  // Pausing stops the scheduler and with it the actions. Input, scene changes and drawing go on.
  if (!state_->paused) state_->scheduler->update(dt);
  // After the update, so a scene requested there is entered and drawn in the same frame.
  applySceneChange();
  notifyPhase(FramePhase::kDraw);
  drawFrame();
  // Autoreleased objects made during the frame stay valid until drawing is done.
  releasepool::drain();
  notifyPhase(FramePhase::kEnd);
}

void Director::notifyPhase(FramePhase phase) {
  if (state_->phaseObserver) state_->phaseObserver(phase);
}

void Director::setFramePhaseObserver(FramePhaseObserver observer) {
  state_->phaseObserver = std::move(observer);
}

void Director::drawFrame() {
  State& s = *state_;
  if (s.sceneDrawing) {
    Renderer* r = ensureRenderer();
    Size win = getWinSize();
    Size pixels = getWinSizeInPixels();
    // The frame size is in floating point, and rounding rather than truncating keeps 1079.9999
    // from becoming 1079 pixels.
    r->setWindow(win, static_cast<int>(std::lround(pixels.width)), static_cast<int>(std::lround(pixels.height)));
    r->beginFrame(Color4F(0, 0, 0, 1));
    if (s.running) s.running->visit(r, AffineTransform::IDENTITY, true);
    r->render();
    r->endFrame();
  } else if (renderer_ && renderer_->hasQueuedWork()) {
    // With scene drawing off, work queued directly on the renderer is still carried out. renderer_
    // is tested instead of calling ensureRenderer, so this path does not create one.
    renderer_->render();
    renderer_->endFrame();
  }
}

void Director::setSceneDrawingEnabled(bool enabled) { state_->sceneDrawing = enabled; }
bool Director::isSceneDrawingEnabled() const { return state_->sceneDrawing; }
uint64_t Director::getTotalFrames() const { return state_->totalFrames; }
float Director::getDeltaTime() const { return state_->deltaTime; }

Scheduler* Director::getScheduler() const { return state_->scheduler.get(); }
ActionManager* Director::getActionManager() const { return state_->actionManager.get(); }
EventDispatcher* Director::getEventDispatcher() const { return state_->dispatcher.get(); }

Renderer* Director::ensureRenderer() const {
  // Made on first use, so logic-only runs never touch GL.
  if (!renderer_) renderer_ = std::make_unique<Renderer>();
  return renderer_.get();
}

Renderer* Director::getRenderer() const { return ensureRenderer(); }

}  // namespace engine
