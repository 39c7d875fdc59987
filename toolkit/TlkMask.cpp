/*
 * Replays the object and the mask sprite into a texture that this node shows as its child.
 * Creation only prepares the texture; the picture appears after one of the mask calls. Each of
 * those opens the texture, and drawInto closes it.
 */
#include "toolkit/TlkMask.h"

#include "engine/director.h"

using namespace engine;

namespace {

// Drawn with its own transform, as if its parent were the window the texture covers.
void drawAlone(Node* node) {
  if (node) node->visit();
}

}  // namespace

TlkMask* TlkMask::createMaskForObject(Node* object, Sprite* mask) {
  auto* node = new TlkMask();
  if (node->initWithObject(object, mask)) {
    node->autorelease();
    return node;
  }
  delete node;
  return nullptr;
}

bool TlkMask::initWithObject(Node* object, Sprite* mask) {
  if (!Node::init()) return false;
  object_.reset(object);
  mask_.reset(mask);
  if (mask_) mask_->setBlendFunc(kEraseBlend);

  const Size win = Director::getInstance()->getWinSize();
  const int width = static_cast<int>(win.width);
  const int height = static_cast<int>(win.height);
  masked_.reset(RenderTexture::create(float(width), float(height)));
  if (!masked_) return false;
  masked_->getSprite()->setBlendFunc(kDisplayBlend);
  masked_->setPosition(win.width / 2, win.height / 2);
  addChild(masked_.get());
  return true;
}

void TlkMask::setMasked(RenderTexture* masked) {
  if (masked_.get() == masked) return;
  masked_.reset(masked);
}

void TlkMask::setObject(Node* object) { object_.reset(object); }

void TlkMask::setMask(Sprite* mask) {
  mask_.reset(mask);
  if (mask_) mask_->setBlendFunc(kEraseBlend);
}

// Callers must have checked masked_ and begun it. The mask comes last because its blend only
// scales down what the texture already holds.
void TlkMask::drawInto(bool drawObject) {
  if (drawObject) drawAlone(object_.get());
  drawAlone(mask_.get());
  masked_->end();
}

void TlkMask::mask() { maskWithClear(0, 0, 0, 0); }

void TlkMask::maskWithClear(float r, float g, float b, float a) {
  if (!masked_) return;
  masked_->beginWithClear(r, g, b, a);
  drawInto(true);
}

void TlkMask::maskWithoutClear() {
  if (!masked_) return;
  masked_->begin();
  drawInto(true);
}

// Erasing adds up: a mask alpha of 0.5 applied twice in the same place leaves a quarter of the
// picture.
void TlkMask::reDrawMask() {
  if (!masked_) return;
  masked_->begin();
  drawInto(false);
}
