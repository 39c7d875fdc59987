#pragma once
// A skeleton as loaded from its JSON file and atlas: setup pose, region attachments and
// animations. Shared, never changed after loading; nodes keep their own pose.
//
// JSON format (every number optional, defaults shown; lengths in skeleton units, angles in
// degrees counter-clockwise, y up, colours "RRGGBBAA" hex):
//
//   { "bones": [ { "name": "root" },                      parents come before children
//                { "name": "palm", "parent": "root", "x": 0, "y": 0, "rotation": 0,
//                  "scaleX": 1, "scaleY": 1, "length": 0 } ],
//     "slots": [ { "name": "palm", "bone": "palm", "color": "ffffffff",
//                  "attachment": "palm" } ],            draw order = slot order
//     "skins": { "default": { "<slot>": { "<attachment>": {
//                  "type": "region", "path": "<atlas region, default: attachment name>",
//                  "x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1,
//                  "width": 0, "height": 0 } } } },
//     "animations": { "<name>": {
//         "bones": { "<bone>": {
//             "rotate":    [ { "time": 0, "angle": 0 } ],     added to the setup rotation
//             "translate": [ { "time": 0, "x": 0, "y": 0 } ], added to the setup position
//             "scale":     [ { "time": 0, "x": 1, "y": 1 } ]  times the setup scale
//         } },
//         "slots": { "<slot>": {
//             "color":      [ { "time": 0, "color": "ffffffff" } ],  replaces the colour
//             "attachment": [ { "time": 0, "name": "palm" } ]        null name: nothing shown
//         } } } } }
//
// Keyframes are linear between neighbours (attachment keys switch at their time); before
// the first key a property is at its setup value, after the last it holds the last key.
// Rotations interpolate as written, not the short way round. An animation lasts until its
// last key.
// Only the "default" skin (else the first) and region attachments are read; other keys are
// ignored. Animations keep their file order.
#include <string>
#include <vector>

#include "engine/ref.h"
#include "engine/skeleton_atlas.h"
#include "engine/types.h"

namespace engine {

struct BoneData {
  std::string name;
  int parent = -1;  // index into the bones; -1 for a root
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, length = 0;
};

struct RegionAttachment {
  std::string name;
  std::string path;  // atlas region name
  const AtlasRegion* region = nullptr;  // null when the atlas lacks it: sized but not drawn
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
};

struct SlotData {
  std::string name;
  int bone = 0;
  Color4F color{1, 1, 1, 1};
  std::string attachmentName;  // empty: nothing shown
  std::vector<RegionAttachment> attachments;  // of the skin read
};

enum class TimelineKind { kRotate, kTranslate, kScale, kColor, kAttachment };

struct Keyframe {
  float time = 0;
  // rotate: angle; translate and scale: x, y; colour: r, g, b, a.
  float values[4] = {0, 0, 0, 0};
  std::string attachmentName;  // attachment keys only; empty shows nothing
};

struct Timeline {
  TimelineKind kind = TimelineKind::kRotate;
  int target = 0;  // bone index for bone kinds, slot index for colour and attachment
  std::vector<Keyframe> keys;  // by time
};

struct AnimationData {
  std::string name;
  float duration = 0;  // time of the last key
  std::vector<Timeline> timelines;
};

class SkeletonData : public Ref {
 public:
  // Autoreleased, never null. `scale` multiplies every length and position. A missing,
  // unreadable or malformed file gives empty data and logs one warning.
  static SkeletonData* createFromFiles(const std::string& jsonFile, const std::string& atlasFile,
                                       float scale = 1.0f);
  // As above from JSON text and a loaded atlas (null: no regions).
  static SkeletonData* createFromJson(const std::string& json, SkeletonAtlas* atlas,
                                      float scale = 1.0f);

  // No bones: made from a file that could not be read.
  bool isEmpty() const { return bones_.empty(); }
  const std::vector<BoneData>& getBones() const { return bones_; }
  const std::vector<SlotData>& getSlots() const { return slots_; }
  const std::vector<AnimationData>& getAnimations() const { return animations_; }
  // First match by exact name; -1 or null when none.
  int findBoneIndex(const std::string& name) const;
  int findSlotIndex(const std::string& name) const;
  const BoneData* findBone(const std::string& name) const;
  const SlotData* findSlot(const std::string& name) const;
  const AnimationData* findAnimation(const std::string& name) const;
  // The slot's attachment of that name in the skin; null when none.
  const RegionAttachment* findAttachment(int slot, const std::string& name) const;
  // Null for data made without an atlas.
  SkeletonAtlas* getAtlas() const { return atlas_.get(); }
  float getScale() const { return scale_; }

 private:
  template <class T, class... Args>
  friend T* createAutoreleased(Args&&... args);
  SkeletonData() = default;
  bool init() { return true; }
  bool parse(const std::string& json, std::string& error);
  void clear();

  RefPtr<SkeletonAtlas> atlas_;
  float scale_ = 1;
  std::vector<BoneData> bones_;
  std::vector<SlotData> slots_;
  std::vector<AnimationData> animations_;
};

}  // namespace engine
