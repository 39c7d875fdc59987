/*
 * Runs two scenes side by side for a set time, draws a blend of them, then asks the director to
 * replace the transition with the incoming scene. initWithDuration stores the incoming scene and
 * takeOver the outgoing one, each retained; both must happen before onEnter for the two to be
 * shown. onEnter starts one timer that adds up elapsed time for getProgress and another that calls
 * finish. The subclasses change only how a frame is drawn, from that progress. onExit and cleanup
 * then settle both scenes, and handedOver_ tells whether the incoming one lives on.
 */
#include "engine/transition.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/log.h"
#include "engine/renderer.h"

namespace engine {
namespace {
const std::string kProgressKey = "TransitionScene.progress";
const std::string kFinishKey = "TransitionScene.finish";
constexpr int kDiscSegments = 64;

// Scales the colour by its own opacity, after clamping alpha to 0..1. A channel of 200 at alpha
// 0.5 becomes 100, with an alpha byte of 128.
Color4B premultiplied(const Color3B& c, float alpha) {
  alpha = std::clamp(alpha, 0.0f, 1.0f);
  auto channel = [alpha](uint8_t v) { return static_cast<uint8_t>(std::lround(v * alpha)); };
  return {channel(c.r), channel(c.g), channel(c.b), static_cast<uint8_t>(std::lround(alpha * 255))};
}
}  // namespace

// ---- TransitionScene ----

TransitionScene::TransitionScene() = default;

TransitionScene::~TransitionScene() {
  if (inScene_) inScene_->release();
  if (outScene_) outScene_->release();
}

TransitionScene* TransitionScene::create(float duration, Scene* scene) {
  auto* t = new TransitionScene();
  if (t->initWithDuration(duration, scene)) {
    t->autorelease();
    return t;
  }
  delete t;
  return nullptr;
}

bool TransitionScene::initWithDuration(float duration, Scene* scene) {
  if (!scene) {
    logError("TransitionScene: null incoming scene");
    return false;
  }
  if (!Scene::init()) return false;
  // A negative duration becomes 0, which getProgress reports as already complete.
  duration_ = std::max(0.0f, duration);
  // Retaining before releasing keeps the scene alive when it is the one already held.
  scene->retain();
  if (inScene_) inScene_->release();
  inScene_ = scene;
  return true;
}

void TransitionScene::takeOver(Scene* outScene, bool cleanupOut) {
  // The same scene can't be both sides, or onExit would stop the scene that is coming in. With
  // outScene_ null the transition goes on with the incoming scene alone.
  if (outScene == inScene_) {
    logError("TransitionScene: the incoming scene is the one running");
    outScene = nullptr;
  }
  if (outScene) outScene->retain();
  if (outScene_) outScene_->release();
  outScene_ = outScene;
  cleanupOut_ = cleanupOut;
}

void TransitionScene::onEnter() {
  Scene::onEnter();
  // Events stay off while two scenes are running; finish and onExit both turn them back on.
  getEventDispatcher()->setEnabled(false);
  // The old scene goes on running (and showing) until the end; only the new one enters now.
  if (outScene_) outScene_->onExitTransitionDidStart();
  inScene_->onEnter();
  elapsed_ = 0;
  // This sum only feeds the drawing. The end comes from the separate one-shot timer, so a frame
  // that overshoots the duration is left to getProgress to clamp.
  schedule([this](float dt) { elapsed_ += dt; }, kProgressKey);
  scheduleOnce([this](float) { finish(); }, duration_, kFinishKey);
}

void TransitionScene::finish() {
  // The scene change is requested at most once.
  if (finished_) return;
  finished_ = true;
  getEventDispatcher()->setEnabled(true);
  Director::getInstance()->replaceScene(inScene_);
}

void TransitionScene::onExit() {
  Scene::onExit();
  // Needed again here because the transition can be removed before finish has run, which would
  // leave events disabled.
  getEventDispatcher()->setEnabled(true);
  // The outgoing scene was only told in onEnter that its exit had started; its real exit was held
  // back until now so that it kept running.
  if (outScene_ && outScene_->isRunning()) outScene_->onExit();
  // After a handover the incoming scene is already running, so it needs only the notice that the
  // transition is over.
  if (handedOver_) {
    inScene_->onEnterTransitionDidFinish();
  } else if (inScene_->isRunning()) {
    // Cut short by another scene change: the incoming scene never takes over.
    inScene_->onExitTransitionDidStart();
    inScene_->onExit();
  }
}

void TransitionScene::cleanup() {
  Scene::cleanup();
  // The outgoing scene is cleaned up only if takeOver was told so. The incoming one is cleaned up
  // only when it was not handed over, since otherwise it is still in use.
  if (outScene_ && cleanupOut_) outScene_->cleanup();
  if (!handedOver_) inScene_->cleanup();
}

// The early return avoids dividing by zero. With a duration of 2, an elapsed time of 0.5 gives
// 0.25 and 2.3 gives 1.
float TransitionScene::getProgress() const {
  if (duration_ <= 0) return 1;
  return std::clamp(elapsed_ / duration_, 0.0f, 1.0f);
}

void TransitionScene::visitScene(Scene* scene, Renderer* renderer, const AffineTransform& transform) {
  if (!scene) return;
  renderer->pushGroup();
  scene->visit(renderer, transform, true);
  renderer->popGroup();
}

void TransitionScene::visit(Renderer* renderer, const AffineTransform& parentTransform, bool parentVisible) {
  if (!visible_ || !parentVisible) return;
  visitScene(outScene_, renderer, parentTransform);
  visitScene(inScene_, renderer, parentTransform);
}

// ---- TransitionFade ----

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
  auto* t = new TransitionFade();
  if (t->initWithDuration(duration, scene, color)) {
    t->autorelease();
    return t;
  }
  delete t;
  return nullptr;
}

bool TransitionFade::initWithDuration(float duration, Scene* scene, const Color3B& color) {
  if (!TransitionScene::initWithDuration(duration, scene)) return false;
  color_ = color;
  return true;
}

void TransitionFade::visit(Renderer* renderer, const AffineTransform& parentTransform, bool parentVisible) {
  if (!visible_ || !parentVisible) return;
  float p = getProgress();
  float alpha;
  if (p < 0.5f) {
    visitScene(outScene_, renderer, parentTransform);
    alpha = p * 2;
  } else {
    visitScene(inScene_, renderer, parentTransform);
    alpha = 2 - p * 2;
  }
  Size win = Director::getInstance()->getWinSize();
  QuadCommand q;
  Color4B c = premultiplied(color_, alpha);
  Vec2 corners[4] = {{0, 0}, {win.width, 0}, {0, win.height}, {win.width, win.height}};
  for (int i = 0; i < 4; ++i) q.verts[i] = {parentTransform.apply(corners[i]), c, 0, 0};
  renderer->addQuad(q);
}

// ---- TransitionRoundFade ----

TransitionRoundFade* TransitionRoundFade::create(float duration, Scene* scene) {
  auto* t = new TransitionRoundFade();
  if (t->initWithDuration(duration, scene)) {
    t->autorelease();
    return t;
  }
  delete t;
  return nullptr;
}

TransitionRoundFade::~TransitionRoundFade() {
  if (target_) target_->release();
}

// Drops the render target early; clearing the pointer keeps the destructor from releasing it a
// second time.
void TransitionRoundFade::cleanup() {
  TransitionScene::cleanup();
  if (target_) {
    target_->release();
    target_ = nullptr;
  }
}

void TransitionRoundFade::visit(Renderer* renderer, const AffineTransform& parentTransform,
                                bool parentVisible) {
  if (!visible_ || !parentVisible) return;
  float p = getProgress();
  visitScene(outScene_, renderer, parentTransform);
  if (p <= 0) return;
  // At full progress the incoming scene covers everything, so it is drawn directly, without the
  // render target.
  if (p >= 1) {
    visitScene(inScene_, renderer, parentTransform);
    return;
  }
  Director* director = Director::getInstance();
  Size win = director->getWinSize();
  Size pixels = director->getWinSizeInPixels();
  int pw = static_cast<int>(std::lround(pixels.width)), ph = static_cast<int>(std::lround(pixels.height));
  // The target is kept between frames and rebuilt only when the window's pixel size changes.
  if (!target_ || target_->getWidth() != pw || target_->getHeight() != ph) {
    if (target_) target_->release();
    target_ = RenderTarget::create(pw, ph);
    if (!target_) {
      // Without a target the disc can't be cut out, so the incoming scene is drawn whole over the
      // old one.
      visitScene(inScene_, renderer, parentTransform);
      return;
    }
    target_->retain();
  }
  // A render target is drawn in its own pixels.
  AffineTransform toPixels{pw / win.width, 0, 0, ph / win.height, 0, 0};
  renderer->pushRenderTarget(target_);
  renderer->addClear(Color4F(0, 0, 0, 0));
  // The scale is pixels per window unit: a window 960 wide shown on 1920 pixels gives 2.
  inScene_->visit(renderer, toPixels * parentTransform, true);
  renderer->popRenderTarget();

  // A fan from the centre; a render target's texture has v = 0 at the bottom row.
  Vec2 centre(win.width / 2, win.height / 2);
  // The radius grows to half the diagonal, so the disc reaches the corners at the end. In an 800
  // by 600 window that is 500, and at progress 0.5 the radius is 250.
  float radius = p * centre.length();
  // Members, so their capacity is reused from frame to frame. The command below takes raw pointers
  // into them, so they must not grow after it is filled in.
  std::vector<V2F_C4B_T2F>& verts = discVerts_;
  std::vector<uint16_t>& indices = discIndices_;
  verts.clear();
  indices.clear();
  Color4B white{255, 255, 255, 255};
  auto vertex = [&](Vec2 pt) {
    verts.push_back({parentTransform.apply(pt), white, pt.x / win.width, pt.y / win.height});
  };
  vertex(centre);
  // The loop includes kDiscSegments itself: the 65th rim point repeats the first angle and closes
  // the circle. With the centre that makes 66 vertices, and the last triangle is 0, 64, 65.
  for (int i = 0; i <= kDiscSegments; ++i) {
    float a = 2 * 3.14159265358979f * i / kDiscSegments;
    vertex(centre + Vec2(std::cos(a), std::sin(a)) * radius);
  }
  for (int i = 1; i <= kDiscSegments; ++i) {
    indices.push_back(0);
    indices.push_back(static_cast<uint16_t>(i));
    indices.push_back(static_cast<uint16_t>(i + 1));
  }
  TrianglesCommand t;
  t.texture = target_->getTexture();
  t.verts = verts.data();
  t.vertexCount = static_cast<int>(verts.size());
  t.indices = indices.data();
  t.indexCount = static_cast<int>(indices.size());
  renderer->addTriangles(t);
}

}  // namespace engine
