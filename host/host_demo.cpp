/*
 * Builds a one-layer scene for trying out drawing, actions and touch. init() adds five boxes in a
 * row, a box that moves for ever and a hidden marker, then registers a touch listener that logs
 * each release and brings the marker there. The layer's background and the boxes all reach the
 * renderer through addFlatQuad, one quad each.
 */
#include "host/host_demo.h"

#include "engine/actions_interval.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/event_listener.h"
#include "engine/log.h"
#include "engine/renderer.h"
#include "engine/touch.h"

namespace host {
namespace {

constexpr engine::Color3B kBackground{250, 228, 236};
constexpr engine::Color3B kNailColours[] = {
    {232, 72, 120}, {246, 160, 60}, {120, 190, 90}, {80, 150, 230}, {170, 100, 210}};
// Farther than this between down and up is a drag, not a tap.
constexpr float kTapSlop = 10;

void addFlatQuad(engine::Renderer* renderer, const engine::AffineTransform& transform,
                 engine::Size size, engine::Color3B colour, uint8_t opacity, float globalZ) {
  engine::QuadCommand quad;
  quad.globalZ = globalZ;
  // The colour is multiplied by the opacity: red 232 at opacity 128 becomes 232 * 128 / 255 = 116.
  // The products are computed as int, so they do not overflow a byte before the division.
  const engine::Color4B c(static_cast<uint8_t>(colour.r * opacity / 255),
                          static_cast<uint8_t>(colour.g * opacity / 255),
                          static_cast<uint8_t>(colour.b * opacity / 255), opacity);
  const engine::Vec2 corners[4] = {{0, 0}, {size.width, 0}, {0, size.height}, {size.width, size.height}};
  for (int i = 0; i < 4; ++i) quad.verts[i] = {transform.apply(corners[i]), c, 0, 0};
  renderer->addQuad(quad);
}

// A flat coloured rectangle of its content size.
class DemoBox : public engine::Node {
 public:
  static DemoBox* create(engine::Size size, engine::Color3B colour) {
    DemoBox* box = engine::createAutoreleased<DemoBox>();
    if (box) {
      box->setContentSize(size);
      // Makes setPosition place the centre of the box, which the layout in HostDemo::init relies
      // on.
      box->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
      box->setColor(colour);
    }
    return box;
  }
  void draw(engine::Renderer* renderer, const engine::AffineTransform& transform) override {
    addFlatQuad(renderer, transform, getContentSize(), getDisplayedColor(), getDisplayedOpacity(),
                getGlobalZOrder());
  }
};

}  // namespace

engine::Scene* HostDemo::createScene() {
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(create());
  return scene;
}

HostDemo* HostDemo::create() { return engine::createAutoreleased<HostDemo>(); }

bool HostDemo::init() {
  if (!Layer::init()) return false;
  const engine::Size win = getContentSize();

  // Sixths of the width leave equal gaps for five centres: a width of 600 puts them at 100, 200,
  // 300, 400 and 500.
  float x = win.width / 6;
  for (const auto& colour : kNailColours) {
    DemoBox* nail = DemoBox::create({90, 120}, colour);
    nail->setPosition(x, win.height * 0.7f);
    addChild(nail, 1);
    x += win.width / 6;
  }

  DemoBox* mover = DemoBox::create({120, 120}, {255, 255, 255});
  mover->setPosition(win.width * 0.2f, win.height * 0.3f);
  addChild(mover, 2, kMoverName);
  const engine::Vec2 travel(win.width * 0.6f, 0);
  // The two moves cancel out, so each 3 s round ends where it began, and the box keeps swinging
  // between 20% and 80% of the width without drifting.
  mover->runAction(engine::RepeatForever::create(engine::Sequence::create(
      engine::MoveBy::create(1.5f, travel), engine::MoveBy::create(1.5f, -travel))));

  DemoBox* marker = DemoBox::create({32, 32}, {40, 40, 40});
  marker->setVisible(false);
  addChild(marker, 3, kMarkerName);

  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
  listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
    const engine::Vec2 start = touch->getStartLocation();
    const engine::Vec2 end = touch->getLocation();
    // The limit itself is still a tap: (100,100) to (106,108) is exactly 10 apart. Only the end
    // points count, so a long path that returns to its start is a tap too.
    if (start.distance(end) <= kTapSlop) {
      engine::log("tap at (%.1f,%.1f)", end.x, end.y);
    } else {
      engine::log("drag from (%.1f,%.1f) to (%.1f,%.1f)", start.x, start.y, end.x, end.y);
    }
    if (engine::Node* marker = getChildByName(kMarkerName)) {
      // The marker is a child of this layer, so the touch location has to be converted to the
      // layer's own space. This happens after a drag as well as a tap.
      marker->setPosition(convertToNodeSpace(end));
      marker->setVisible(true);
    }
  };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
  return true;
}

void HostDemo::draw(engine::Renderer* renderer, const engine::AffineTransform& transform) {
  // Always opaque and in the fixed colour; the layer's own colour and opacity are not used.
  addFlatQuad(renderer, transform, getContentSize(), kBackground, 255, getGlobalZOrder());
}

}  // namespace host
