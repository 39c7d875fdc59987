/*
 * Gives a node an offscreen picture that other nodes can be drawn into, and shows it through an
 * inner sprite. begin() and end() only bracket commands in the renderer's queue, and they must be
 * paired: a target left open stays open in the next frame. Pixels change when the renderer runs,
 * which is why newImage() forces a render before reading.
 */
#include "engine/render_texture.h"

#include <algorithm>
#include <limits>

#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/renderer.h"
#include "engine/sprite.h"

namespace engine {
namespace {
Renderer* renderer() { return Director::getInstance()->getRenderer(); }
}  // namespace

RenderTexture* RenderTexture::create(float width, float height) {
  auto* texture = new RenderTexture();
  if (texture->initWithWidthAndHeight(width, height)) {
    texture->autorelease();
    return texture;
  }
  delete texture;
  return nullptr;
}

RenderTexture::RenderTexture() = default;
RenderTexture::~RenderTexture() = default;

bool RenderTexture::initWithWidthAndHeight(float width, float height) {
  if (!Node::init()) return false;
  // Truncated, as an int conversion does; NaN and negatives fail below.
  const int w = width >= 1 && width < float(std::numeric_limits<int>::max()) ? int(width) : 0;
  // The bound is strict because float(max) rounds up to 2^31, which no int can hold. A size of
  // 100.7 becomes 100, and 0.5 becomes 0.
  const int h = height >= 1 && height < float(std::numeric_limits<int>::max()) ? int(height) : 0;
  if (w <= 0 || h <= 0) {
    logError("RenderTexture: size %g x %g is not at least one pixel", width, height);
    return false;
  }
  RenderTarget* target = RenderTarget::create(w, h);
  if (!target) return false;
  target_.reset(target);
  sprite_.reset(Sprite::createWithTexture(target->getTexture()));
  // The target fills its texture bottom row first.
  sprite_->setFlippedY(true);
  sprite_->setPosition(float(w) / 2, float(h) / 2);
  setContentSize(Size(float(w), float(h)));
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  return true;
}

int RenderTexture::getPixelsWide() const { return target_ ? target_->getWidth() : 0; }
int RenderTexture::getPixelsHigh() const { return target_ ? target_->getHeight() : 0; }

void RenderTexture::begin() { renderer()->pushRenderTarget(target_.get()); }

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
  // The target must be opened first: a clear goes into the innermost open queue and would
  // otherwise wipe the surrounding target.
  begin();
  // Lowest z: nothing drawn into the target afterwards may sort ahead of the clear.
  renderer()->addClear(Color4F(r, g, b, a), std::numeric_limits<float>::lowest());
}

void RenderTexture::end() { renderer()->popRenderTarget(); }

void RenderTexture::clear(float r, float g, float b, float a) {
  beginWithClear(r, g, b, a);
  end();
}

// With flipImage true the top row comes first, as readPixels() delivers it; false turns the rows
// over again. The image is autoreleased, so a caller that keeps it must retain it.
Image* RenderTexture::newImage(bool flipImage) {
  // This runs everything queued so far, the window's commands included. A target still open is
  // reopened afterwards for later commands.
  renderer()->render();
  Image* image = target_->readPixels();
  if (!image || flipImage) return image;
  // Bottom row first, as GL holds it.
  const std::size_t row = std::size_t(image->getWidth()) * 4;
  uint8_t* data = image->getData();
  // An odd middle row stays put: with five rows, 0 swaps with 4 and 1 with 3.
  for (int top = 0, bottom = image->getHeight() - 1; top < bottom; ++top, --bottom)
    std::swap_ranges(data + top * row, data + (top + 1) * row, data + bottom * row);
  return image;
}

bool RenderTexture::saveToFile(const std::string& fileName, bool isRGBA) {
  FileUtils* files = FileUtils::getInstance();
  std::string path = files->isAbsolutePath(fileName) ? fileName : files->getWritablePath() + fileName;
  Image* image = newImage(true);
  if (!image) {
    logError("RenderTexture: cannot read the picture for \"%s\"", path.c_str());
    return false;
  }
  return image->saveToFile(path, !isRGBA);
}

void RenderTexture::visit(Renderer* renderer, const AffineTransform& parentTransform, bool parentVisible) {
  if (!visible_ || !parentVisible) return;
  const AffineTransform transform = parentTransform * getNodeToParentTransform();
  // The loop below stops at the first child with z of 0 or more, so it needs the children in
  // ascending order.
  sortAllChildren();
  std::size_t i = 0;
  for (; i < children_.size() && children_[i]->getLocalZOrder() < 0; ++i)
    children_[i]->visit(renderer, transform, true);
  // The picture sorts where the render texture itself would.
  sprite_->setGlobalZOrder(globalZOrder_);
  sprite_->visit(renderer, transform, true);
  draw(renderer, transform);
  for (; i < children_.size(); ++i) children_[i]->visit(renderer, transform, true);
}

}  // namespace engine
