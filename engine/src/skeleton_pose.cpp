/*
 * Poses a skeleton from its data: bones and slots start in the setup pose, apply overwrites the
 * animated fields from keyframes, and updateWorldTransform turns the local values into world
 * matrices. computeQuad then carries an attachment's corners through the slot's bone. After apply
 * or another change to local values, updateWorldTransform must run before computeQuad, or the
 * quads follow the old matrices. Slots point at bones, bones at their parents, and both into the
 * data.
 */
#include "engine/skeleton_pose.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Index of the last key at or before `time`; -1 before the first key.
int keyAtOrBefore(const std::vector<Keyframe>& keys, float time) {
  // upper_bound finds the first key later than time, so the answer is the one before it: with
  // sorted keys at 0, 0.5 and 1, time 0.5 finds index 2 and returns 1.
  auto it = std::upper_bound(keys.begin(), keys.end(), time,
                             [](float t, const Keyframe& k) { return t < k.time; });
  return int(it - keys.begin()) - 1;
}

// Linear between the keys around `time`; false before the first key.
bool sample(const std::vector<Keyframe>& keys, float time, int count, float out[4]) {
  int i = keyAtOrBefore(keys, time);
  if (i < 0) return false;
  const Keyframe& k0 = keys[i];
  // The last key holds its value from its time onwards, and the time test keeps the divisor below
  // above zero.
  if (i + 1 >= int(keys.size()) || keys[i + 1].time <= k0.time) {
    for (int c = 0; c < count; ++c) out[c] = k0.values[c];
    return true;
  }
  const Keyframe& k1 = keys[i + 1];
  // Keys of 10 at time 1 and 20 at time 3, sampled at 1.5, give t = 0.25 and a value of 12.5.
  float t = (time - k0.time) / (k1.time - k0.time);
  for (int c = 0; c < count; ++c) out[c] = k0.values[c] + (k1.values[c] - k0.values[c]) * t;
  return true;
}

}  // namespace

SkeletonPose::SkeletonPose(SkeletonData* data) : data_(data) {
  const auto& boneData = data_->getBones();
  // Sized once, before addresses are taken: a later resize could move the bones and leave the
  // parent and slot pointers dangling.
  bones_.resize(boneData.size());
  for (std::size_t i = 0; i < boneData.size(); ++i) {
    bones_[i].name = boneData[i].name;
    bones_[i].data = &boneData[i];
    if (boneData[i].parent >= 0) bones_[i].parent = &bones_[boneData[i].parent];
  }
  const auto& slotData = data_->getSlots();
  slots_.resize(slotData.size());
  for (std::size_t i = 0; i < slotData.size(); ++i) {
    slots_[i].name = slotData[i].name;
    slots_[i].data = &slotData[i];
    slots_[i].bone = &bones_[slotData[i].bone];
  }
  setToSetupPose();
  updateWorldTransform();
}

Bone* SkeletonPose::findBone(const std::string& name) {
  for (Bone& b : bones_)
    if (b.name == name) return &b;
  return nullptr;
}

Slot* SkeletonPose::findSlot(const std::string& name) {
  for (Slot& s : slots_)
    if (s.name == name) return &s;
  return nullptr;
}

void SkeletonPose::setToSetupPose() {
  setBonesToSetupPose();
  setSlotsToSetupPose();
}

void SkeletonPose::setBonesToSetupPose() {
  for (Bone& b : bones_) {
    b.x = b.data->x;
    b.y = b.data->y;
    b.rotation = b.data->rotation;
    b.scaleX = b.data->scaleX;
    b.scaleY = b.data->scaleY;
  }
}

void SkeletonPose::setSlotsToSetupPose() {
  for (Slot& s : slots_) {
    s.color = s.data->color;
    s.attachmentName = s.data->attachmentName;
  }
}

// Fields that no timeline targets keep their values, so leftovers of another animation stay until
// a setup-pose call. For two timelines on the same field, the later one wins.
void SkeletonPose::apply(const AnimationData& animation, float time) {
  float v[4];
  for (const Timeline& t : animation.timelines) {
    switch (t.kind) {
      case TimelineKind::kRotate: {
        Bone& b = bones_[t.target];
        // The key is an offset from the setup rotation, not the current one, so repeated calls
        // don't add up: setup 30 with key 15 gives 45 each time.
        b.rotation = b.data->rotation + (sample(t.keys, time, 1, v) ? v[0] : 0.0f);
        break;
      }
      case TimelineKind::kTranslate: {
        Bone& b = bones_[t.target];
        bool keyed = sample(t.keys, time, 2, v);
        b.x = b.data->x + (keyed ? v[0] : 0.0f);
        b.y = b.data->y + (keyed ? v[1] : 0.0f);
        break;
      }
      case TimelineKind::kScale: {
        Bone& b = bones_[t.target];
        bool keyed = sample(t.keys, time, 2, v);
        b.scaleX = b.data->scaleX * (keyed ? v[0] : 1.0f);
        b.scaleY = b.data->scaleY * (keyed ? v[1] : 1.0f);
        break;
      }
      case TimelineKind::kColor: {
        Slot& s = slots_[t.target];
        s.color = sample(t.keys, time, 4, v) ? Color4F(v[0], v[1], v[2], v[3]) : s.data->color;
        break;
      }
      case TimelineKind::kAttachment: {
        Slot& s = slots_[t.target];
        int i = keyAtOrBefore(t.keys, time);
        // Names switch at their key without blending; an empty name leaves the slot with nothing
        // to draw.
        s.attachmentName = i < 0 ? s.data->attachmentName : t.keys[i].attachmentName;
        break;
      }
    }
  }
}

void SkeletonPose::updateWorldTransform() {
  // Parents come before children in the data, so one pass in order suffices.
  for (Bone& bone : bones_) {
    float r = degreesToRadians(bone.rotation);
    float cs = std::cos(r), sn = std::sin(r);
    // (la, lb) and (lc, ld) are the bone's scaled x and y axes in its parent's space; a 90 degree
    // turn with scaleX 2 sends x to about (0, 2).
    float la = cs * bone.scaleX, lb = sn * bone.scaleX;
    float lc = -sn * bone.scaleY, ld = cs * bone.scaleY;
    if (const Bone* p = bone.parent) {
      bone.a = p->a * la + p->c * lb;
      bone.b = p->b * la + p->d * lb;
      bone.c = p->a * lc + p->c * ld;
      bone.d = p->b * lc + p->d * ld;
      bone.worldX = p->a * bone.x + p->c * bone.y + p->worldX;
      bone.worldY = p->b * bone.x + p->d * bone.y + p->worldY;
    } else {
      bone.a = la;
      bone.b = lb;
      bone.c = lc;
      bone.d = ld;
      bone.worldX = bone.x;
      bone.worldY = bone.y;
    }
    bone.worldRotation = radiansToDegrees(std::atan2(bone.b, bone.a));
    bone.worldScaleX = std::sqrt(bone.a * bone.a + bone.b * bone.b);
    bone.worldScaleY = std::sqrt(bone.c * bone.c + bone.d * bone.d);
  }
}

const RegionAttachment* SkeletonPose::getAttachment(const Slot& slot) const {
  if (slot.attachmentName.empty()) return nullptr;
  // The index is worked out from the slot's address, so slot must be an element of this pose's
  // slots_, not a copy.
  return data_->findAttachment(int(&slot - slots_.data()), slot.attachmentName);
}

// Corners come out bottom left, bottom right, top left, top right in world space; on false, out is
// untouched.
bool SkeletonPose::computeQuad(const Slot& slot, Vec2 out[4]) const {
  const RegionAttachment* att = getAttachment(slot);
  if (!att) return false;
  // The attachment's size is that of the untrimmed picture; a trimmed region covers only
  // its part of it.
  float left = -att->width / 2, bottom = -att->height / 2;
  float right = -left, top = -bottom;
  if (const AtlasRegion* r = att->region; r && r->originalWidth > 0 && r->originalHeight > 0) {
    // Converts picture pixels to attachment units. With width 100, original width 200, offsetX 20
    // and region width 120, sx is 0.5, left is -50 + 10 = -40 and right is -40 + 60 = 20.
    float sx = att->width / float(r->originalWidth);
    float sy = att->height / float(r->originalHeight);
    left += float(r->offsetX) * sx;
    bottom += float(r->offsetY) * sy;
    right = left + float(r->width) * sx;
    top = bottom + float(r->height) * sy;
  }
  float rr = degreesToRadians(att->rotation);
  float cs = std::cos(rr), sn = std::sin(rr);
  const Bone& bone = *slot.bone;
  const Vec2 corners[4] = {{left, bottom}, {right, bottom}, {left, top}, {right, top}};
  for (int i = 0; i < 4; ++i) {
    float px = corners[i].x * att->scaleX, py = corners[i].y * att->scaleY;
    float bx = att->x + px * cs - py * sn;
    float by = att->y + px * sn + py * cs;
    out[i] = {bone.a * bx + bone.c * by + bone.worldX, bone.b * bx + bone.d * by + bone.worldY};
  }
  return true;
}

}  // namespace engine
