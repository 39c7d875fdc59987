/*
 * Keeps a textured quad for a scene node and hands it to the renderer. Every initialiser goes
 * through the three-argument initWithTexture; later changes of picture pass through assignTexture
 * and setTextureRect. updateQuad turns the stored rectangle, offset and flips into corner
 * positions and texture coordinates, while applyVertexColor fills in the colour, so a change to
 * any of these inputs must be followed by the matching step. draw does no layout of its own: it
 * copies the finished quad into a command with its corners transformed.
 */
#include "engine/sprite.h"

#include <utility>

#include "engine/log.h"
#include "engine/program_state.h"
#include "engine/sprite_frame.h"
#include "engine/texture.h"
#include "engine/texture_cache.h"

namespace engine {
namespace {

// Runs the initialiser on a newly allocated sprite. On success the release pool takes over the
// creation reference, so a caller that keeps the sprite must retain it; on failure the sprite is
// deleted and the caller gets null.
template <class Init>
Sprite* made(Sprite* sprite, Init init) {
  if (init(sprite)) {
    sprite->autorelease();
    return sprite;
  }
  delete sprite;
  return nullptr;
}

Rect wholeTexture(const Texture2D* texture) {
  return texture ? Rect(Vec2::ZERO, texture->getContentSize()) : Rect::ZERO;
}

}  // namespace

// Sprite::Sprite is protected, so the creators allocate here rather than through
// createAutoreleased.
Sprite* Sprite::create() {
  return made(new Sprite(), [](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(const std::string& file) {
  return made(new Sprite(), [&](Sprite* s) { return s->initWithFile(file); });
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
  return made(new Sprite(), [&](Sprite* s) { return s->initWithFile(file, rect); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
  return made(new Sprite(), [&](Sprite* s) { return s->initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
  return made(new Sprite(), [&](Sprite* s) { return s->initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
  return made(new Sprite(), [&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
  return made(new Sprite(), [&](Sprite* s) { return s->initWithSpriteFrameName(name); });
}

Sprite::Sprite() = default;
Sprite::~Sprite() = default;

// The empty rectangle makes draw skip the sprite until it is given a size.
bool Sprite::init() { return initWithTexture(nullptr, Rect::ZERO, false); }

bool Sprite::initWithFile(const std::string& file) {
  // A missing file doesn't make this fail: addImage returns a placeholder, and the sprite takes
  // the placeholder's size.
  Texture2D* texture = TextureCache::getInstance()->addImage(file);
  return initWithTexture(texture, wholeTexture(texture));
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
  return initWithTexture(TextureCache::getInstance()->addImage(file), rect);
}

bool Sprite::initWithTexture(Texture2D* texture) {
  return initWithTexture(texture, wholeTexture(texture));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
  return initWithTexture(texture, rect, false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
  if (!Node::init()) return false;
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  flippedX_ = flippedY_ = false;
  unflippedOffset_ = Vec2::ZERO;
  texture_.reset();
  // For a null texture assignTexture returns early, so this is the blend an untextured sprite
  // keeps. It matches the alpha-multiplied colour that applyVertexColor gives such a sprite.
  blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
  assignTexture(texture);
  setTextureRect(rect, rotated, rect.size);
  // Not the virtual updateColor: a subclass is not set up yet while its base initialises.
  applyVertexColor();
  return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
  if (!frame) {
    logError("Sprite: no sprite frame");
    return false;
  }
  // This first pass sets up the node and the colour; setSpriteFrame then adds what it leaves out:
  // the rotation, the trim offset and the untrimmed size.
  if (!initWithTexture(frame->getTexture(), frame->getRect())) return false;
  setSpriteFrame(frame);
  return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
  if (!frame) {
    logError("Sprite: no sprite frame named \"%s\"", name.c_str());
    return false;
  }
  return initWithSpriteFrame(frame);
}

// ---- Texture and rectangle ----

void Sprite::assignTexture(Texture2D* texture) {
  if (texture_.get() == texture) return;
  texture_.reset(texture);
  bool premultiplied = !texture || texture->hasPremultipliedAlpha();
  blend_ = premultiplied ? BlendFunc::ALPHA_PREMULTIPLIED : BlendFunc::ALPHA_NON_PREMULTIPLIED;
}

void Sprite::setTexture(Texture2D* texture) {
  bool changed = texture_.get() != texture;
  assignTexture(texture);
  // A whole picture is untrimmed: an earlier frame's offset no longer applies.
  unflippedOffset_ = Vec2::ZERO;
  // Without a texture the old rectangle and content size stay, so the sprite goes on drawing at
  // its former size as a plain block of its colour.
  if (texture)
    setTextureRect(wholeTexture(texture), false, texture->getContentSize());
  else
    updateQuad();
  // The colour depends on whether the new texture is premultiplied.
  if (changed) updateColor();
}

void Sprite::setTexture(const std::string& file) {
  setTexture(TextureCache::getInstance()->addImage(file));
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
  rect_ = rect;
  rectRotated_ = rotated;
  setContentSize(untrimmedSize);
  updateQuad();
}

void Sprite::updateQuad() {
  // Trimmed frames sit in the untrimmed box at their offset, which flips with the picture.
  Vec2 offset(flippedX_ ? -unflippedOffset_.x : unflippedOffset_.x,
              flippedY_ ? -unflippedOffset_.y : unflippedOffset_.y);
  // The rectangle is centred in the content box, then shifted. Content width 100, rectangle width
  // 60 and offset 5 give x from 25 to 85; flipped, the offset is -5 and x runs from 15 to 75, the
  // exact mirror image.
  float x1 = offset.x + (contentSize_.width - rect_.size.width) / 2;
  float y1 = offset.y + (contentSize_.height - rect_.size.height) / 2;
  float x2 = x1 + rect_.size.width, y2 = y1 + rect_.size.height;
  quad_[0].position = {x1, y1};
  quad_[1].position = {x2, y1};
  quad_[2].position = {x1, y2};
  quad_[3].position = {x2, y2};

  float w = 1, h = 1;
  if (texture_ && texture_->getPixelsWide() > 0 && texture_->getPixelsHigh() > 0) {
    w = float(texture_->getPixelsWide());
    h = float(texture_->getPixelsHigh());
  } else if (!texture_) {
    // The renderer's white texel: any coordinates will do.
    for (auto& v : quad_) v.u = v.v = 0;
    return;
  }
  // t = 0 is the top of the picture, so the top corners take the rectangle's top edge.
  if (rectRotated_) {
    // Packed a quarter turn clockwise: the picture's left edge runs along the stored top.
    float left = rect_.origin.x / w, right = (rect_.origin.x + rect_.size.height) / w;
    float top = rect_.origin.y / h, bottom = (rect_.origin.y + rect_.size.width) / h;
    // The picture's horizontal axis runs along v here, so a horizontal flip swaps top and bottom.
    if (flippedX_) std::swap(top, bottom);
    if (flippedY_) std::swap(left, right);
    quad_[0].u = left, quad_[0].v = top;
    quad_[1].u = left, quad_[1].v = bottom;
    quad_[2].u = right, quad_[2].v = top;
    quad_[3].u = right, quad_[3].v = bottom;
  } else {
    float left = rect_.origin.x / w, right = (rect_.origin.x + rect_.size.width) / w;
    float top = rect_.origin.y / h, bottom = (rect_.origin.y + rect_.size.height) / h;
    if (flippedX_) std::swap(left, right);
    if (flippedY_) std::swap(top, bottom);
    quad_[0].u = left, quad_[0].v = bottom;
    quad_[1].u = right, quad_[1].v = bottom;
    quad_[2].u = left, quad_[2].v = top;
    quad_[3].u = right, quad_[3].v = top;
  }
}

// ---- Frames ----

void Sprite::setSpriteFrame(SpriteFrame* frame) {
  if (!frame) {
    logError("Sprite::setSpriteFrame: no frame");
    return;
  }
  // The frame may be the sprite's only owner of it; keep it for the duration.
  RefPtr<SpriteFrame> keep(frame);
  // Compared before assignTexture replaces the pointer. The offset must also be stored before
  // setTextureRect, which rebuilds the quad from it.
  bool changed = texture_.get() != frame->getTexture();
  assignTexture(frame->getTexture());
  unflippedOffset_ = frame->getOffset();
  setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
  if (changed) updateColor();
}

void Sprite::setSpriteFrame(const std::string& frameName) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
  if (!frame) {
    logError("Sprite::setSpriteFrame: no sprite frame named \"%s\"", frameName.c_str());
    return;
  }
  setSpriteFrame(frame);
}

SpriteFrame* Sprite::getSpriteFrame() const {
  // Each call builds a new autoreleased frame from the current state, so its pointer differs from
  // that of the frame last set; use isFrameDisplayed to compare.
  return SpriteFrame::createWithTexture(texture_.get(), rect_, rectRotated_, unflippedOffset_,
                                        contentSize_);
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
  // Rotation, offset and original size are not compared, so frames that differ only in those count
  // as the same.
  return frame && frame->getTexture() == texture_.get() && frame->getRect() == rect_;
}

void Sprite::setFlippedX(bool flipped) {
  if (flippedX_ == flipped) return;
  flippedX_ = flipped;
  updateQuad();
}

void Sprite::setFlippedY(bool flipped) {
  if (flippedY_ == flipped) return;
  flippedY_ = flipped;
  updateQuad();
}

void Sprite::setProgramState(ProgramState* state) { programState_.reset(state); }

// ---- Colour ----

// Node's setters go through updateDisplayed*, which recompute the colour once.
void Sprite::setOpacity(uint8_t opacity) { Node::setOpacity(opacity); }
void Sprite::setColor(const Color3B& color) { Node::setColor(color); }

void Sprite::updateDisplayedOpacity(uint8_t parentOpacity) {
  // The base goes first because applyVertexColor reads the displayed values, which already include
  // the parent's share.
  Node::updateDisplayedOpacity(parentOpacity);
  updateColor();
}

void Sprite::updateDisplayedColor(const Color3B& parentColor) {
  Node::updateDisplayedColor(parentColor);
  updateColor();
}

void Sprite::updateColor() { applyVertexColor(); }

void Sprite::applyVertexColor() {
  const uint8_t a = displayedOpacity_;
  Color4B c{displayedColor_.r, displayedColor_.g, displayedColor_.b, a};
  if (!texture_ || texture_->hasPremultipliedAlpha()) {
    // Premultiplied blending expects colour already scaled by alpha: 200 at alpha 128 becomes 200
    // * 128 / 255 = 100. The product is computed as int, so it doesn't overflow a byte.
    c.r = uint8_t(c.r * a / 255);
    c.g = uint8_t(c.g * a / 255);
    c.b = uint8_t(c.b * a / 255);
  }
  for (auto& v : quad_) v.color = c;
}

// ---- Drawing ----

void Sprite::draw(Renderer* renderer, const AffineTransform& transform) {
  if (!renderer || rect_.size.width <= 0 || rect_.size.height <= 0) return;
  QuadCommand command;
  command.texture = texture_.get();
  command.state = programState_.get();
  command.blend = blend_;
  command.globalZ = globalZOrder_;
  command.colorMask = colorMask_;
  // Only the command's copy is transformed; quad_ stays in local space, so it can be reused when
  // just the node moves.
  for (int i = 0; i < 4; ++i) {
    command.verts[i] = quad_[i];
    command.verts[i].position = transform.apply(quad_[i].position);
  }
  renderer->addQuad(command);
}

}  // namespace engine
