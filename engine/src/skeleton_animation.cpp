/*
 * Shows a skeleton as a scene node by joining a SkeletonPose, which holds the current bones and
 * slots, with a SkeletonAnimationState, which keeps track time and sends events. Each update
 * advances the state, applies it to the pose and then refreshes the world transforms; draw and
 * getBoundingBox read the pose as that left it. init builds both parts, and the playback and
 * drawing methods use them without a check, so init has to succeed first. Node colour and opacity
 * are mixed in only while drawing.
 */
#include "engine/skeleton_animation.h"

#include <algorithm>
#include <limits>

#include "engine/renderer.h"
#include "engine/skeleton_atlas.h"
#include "engine/texture.h"

namespace engine {

SkeletonAnimation* SkeletonAnimation::createWithData(SkeletonData* data, bool ownsData) {
  return createAutoreleased<SkeletonAnimation>(data, ownsData);
}

SkeletonAnimation* SkeletonAnimation::createWithJsonFile(const std::string& jsonFile,
                                                         const std::string& atlasFile,
                                                         float scale) {
  return createWithData(SkeletonData::createFromFiles(jsonFile, atlasFile, scale), true);
}

SkeletonAnimation::~SkeletonAnimation() {
  // Nothing may call back into a node that is going away.
  if (state_) state_->clearListeners();
}

bool SkeletonAnimation::init(SkeletonData* data, bool ownsData) {
  if (!Node::init()) return false;
  RefPtr<SkeletonData> shown(data);
  // With no data an empty skeleton is used, so pose_ and state_ exist in every initialised node.
  if (!shown) shown = SkeletonData::createFromJson("{}", nullptr);
  ownsData_ = ownsData;
  pose_ = std::make_unique<SkeletonPose>(shown.get());
  state_ = std::make_unique<SkeletonAnimationState>(shown.get());
  // Runs once the node is part of the running scene.
  scheduleUpdate();
  return true;
}

// A listener may release the last reference to this node; the guards keep it alive until
// the call returns.
TrackEntry* SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop) {
  RefPtr<SkeletonAnimation> guard(this);
  return state_->setAnimation(track, name, loop);
}

TrackEntry* SkeletonAnimation::addAnimation(int track, const std::string& name, bool loop,
                                            float delay) {
  RefPtr<SkeletonAnimation> guard(this);
  return state_->addAnimation(track, name, loop, delay);
}

void SkeletonAnimation::clearTracks() {
  RefPtr<SkeletonAnimation> guard(this);
  state_->clearTracks();
}

void SkeletonAnimation::clearTrack(int track) {
  RefPtr<SkeletonAnimation> guard(this);
  state_->clearTrack(track);
}

void SkeletonAnimation::setStartListener(TrackEntryListener listener) {
  state_->setStartListener(std::move(listener));
}

void SkeletonAnimation::setCompleteListener(TrackEntryListener listener) {
  state_->setCompleteListener(std::move(listener));
}

void SkeletonAnimation::setEndListener(TrackEntryListener listener) {
  state_->setEndListener(std::move(listener));
}

// The world transforms are refreshed at once because getBoundingBox and draw do not do it
// themselves; a call before the next update would otherwise meet stale ones.
void SkeletonAnimation::setToSetupPose() {
  pose_->setToSetupPose();
  pose_->updateWorldTransform();
}

void SkeletonAnimation::setBonesToSetupPose() {
  pose_->setBonesToSetupPose();
  pose_->updateWorldTransform();
}

void SkeletonAnimation::setSlotsToSetupPose() { pose_->setSlotsToSetupPose(); }

void SkeletonAnimation::update(float dt) {
  // Listeners run inside state_->update, and pose_ is still needed after it, so the guard has to
  // span the whole method.
  RefPtr<SkeletonAnimation> guard(this);
  state_->update(dt);
  state_->apply(*pose_);
  pose_->updateWorldTransform();
}

// The box is in the parent's space. Each quad corner goes through the node's transform by itself,
// so a rotated node gets the upright box around its turned corners.
Rect SkeletonAnimation::getBoundingBox() const {
  AffineTransform toParent = getNodeToParentTransform();
  float minX = std::numeric_limits<float>::max(), minY = minX;
  float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
  bool any = false;
  Vec2 quad[4];
  for (const Slot& slot : pose_->getSlots()) {
    if (slot.color.a <= 0 || !pose_->computeQuad(slot, quad)) continue;
    any = true;
    for (const Vec2& corner : quad) {
      Vec2 p = toParent.apply(corner);
      minX = std::min(minX, p.x);
      maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y);
      maxY = std::max(maxY, p.y);
    }
  }
  // With nothing visible the limits are still at their extremes and would give a senseless size,
  // so the result is an empty box at the node's origin.
  if (!any) return Rect(toParent.apply(Vec2::ZERO), Size::ZERO);
  return Rect(minX, minY, maxX - minX, maxY - minY);
}

void SkeletonAnimation::draw(Renderer* renderer, const AffineTransform& transform) {
  SkeletonAtlas* atlas = getSkeletonData()->getAtlas();
  if (!renderer || !atlas) return;
  const Color3B& tint = getDisplayedColor();
  float opacity = getDisplayedOpacity() / 255.0f;
  Vec2 quad[4];
  for (const Slot& slot : pose_->getSlots()) {
    const RegionAttachment* att = pose_->getAttachment(slot);
    if (!att || !att->region) continue;
    // Slot and node opacity multiply: a slot at 0.5 under a node at 128 gives about 0.25, written
    // as 64.
    float alpha = std::clamp(slot.color.a * opacity, 0.0f, 1.0f);
    if (alpha <= 0 || !pose_->computeQuad(slot, quad)) continue;
    const AtlasRegion& region = *att->region;
    Size page = atlas->getPageSize(region.page);
    // The page size divides the texture coordinates below, so it must not be zero.
    if (page.width <= 0 || page.height <= 0) continue;

    QuadCommand cmd;
    cmd.texture = atlas->getPageTexture(region.page);
    cmd.blend = BlendFunc::ALPHA_PREMULTIPLIED;
    cmd.globalZ = getGlobalZOrder();
    // Premultiplied, as the renderer expects.
    auto channel = [&](float slotValue, uint8_t nodeValue) {
      float v = std::clamp(slotValue * (nodeValue / 255.0f) * alpha, 0.0f, 1.0f);
      return uint8_t(v * 255.0f + 0.5f);
    };
    Color4B color(channel(slot.color.r, tint.r), channel(slot.color.g, tint.g),
                  channel(slot.color.b, tint.b), uint8_t(alpha * 255.0f + 0.5f));

    // Texture v = 0 is the top of the page. A rotated region lies turned a quarter turn
    // clockwise: the picture's left edge runs along the top of its page rectangle.
    float u0 = region.x / page.width, v0 = region.y / page.height;
    // A rotated region of 100 by 40 covers 40 by 100 on the page, so the sides swap here, while
    // width and height still describe the upright picture.
    float pw = float(region.rotate ? region.height : region.width);
    float ph = float(region.rotate ? region.width : region.height);
    float u1 = (region.x + pw) / page.width, v1 = (region.y + ph) / page.height;
    // The corners run bottom left, bottom right, top left, top right, and have to match the order
    // in which computeQuad fills quad. Unrotated, x 64 and width 32 on a page 256 wide give u from
    // 0.25 to 0.375.
    const Vec2 uv[4] = {region.rotate ? Vec2(u0, v0) : Vec2(u0, v1),
                        region.rotate ? Vec2(u0, v1) : Vec2(u1, v1),
                        region.rotate ? Vec2(u1, v0) : Vec2(u0, v0),
                        region.rotate ? Vec2(u1, v1) : Vec2(u1, v0)};
    for (int i = 0; i < 4; ++i) {
      cmd.verts[i].position = transform.apply(quad[i]);
      cmd.verts[i].color = color;
      cmd.verts[i].u = uv[i].x;
      cmd.verts[i].v = uv[i].y;
    }
    renderer->addQuad(cmd);
  }
}

}  // namespace engine
