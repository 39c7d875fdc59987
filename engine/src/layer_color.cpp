#include "engine/layer_color.h"

#include "engine/director.h"
#include "engine/renderer.h"

namespace engine {
namespace {
template <class Init>
LayerColor* made(LayerColor* layer, Init init) {
  if (init(layer)) {
    layer->autorelease();
    return layer;
  }
  delete layer;
  return nullptr;
}
}  // namespace

LayerColor* LayerColor::create() {
  return made(new LayerColor(), [](LayerColor* l) { return l->init(); });
}

LayerColor* LayerColor::create(const Color4B& color) {
  return made(new LayerColor(), [&](LayerColor* l) { return l->initWithColor(color); });
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
  return made(new LayerColor(), [&](LayerColor* l) { return l->initWithColor(color, width, height); });
}

bool LayerColor::init() { return initWithColor(Color4B(0, 0, 0, 0)); }

bool LayerColor::initWithColor(const Color4B& color) {
  Size win = Director::getInstance()->getWinSize();
  return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
  if (!Layer::init()) return false;
  blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
  setColor(Color3B(color.r, color.g, color.b));
  setOpacity(color.a);
  setContentSize(Size(width, height));
  return true;
}

Color4B LayerColor::getVertexColor() const {
  const uint8_t a = displayedOpacity_;
  return {uint8_t(displayedColor_.r * a / 255), uint8_t(displayedColor_.g * a / 255),
          uint8_t(displayedColor_.b * a / 255), a};
}

void LayerColor::draw(Renderer* renderer, const AffineTransform& transform) {
  if (!renderer || contentSize_.width <= 0 || contentSize_.height <= 0) return;
  QuadCommand command;
  command.blend = blend_;
  command.globalZ = globalZOrder_;
  const Color4B color = getVertexColor();
  const float w = contentSize_.width, h = contentSize_.height;
  const Vec2 corners[4] = {{0, 0}, {w, 0}, {0, h}, {w, h}};
  for (int i = 0; i < 4; ++i) command.verts[i] = {transform.apply(corners[i]), color, 0, 0};
  renderer->addQuad(command);
}

}  // namespace engine
