/*
 * Turns skeleton JSON into bones, slots, attachments and animations that refer to each other by
 * index. parse reads bones, slots, one skin and animations in that order, because later sections
 * look up names from earlier ones. A fault throws inside parse, is caught there and becomes an
 * error text; createFromJson then clears the lists, so a caller gets either the whole skeleton or
 * an empty one. Positions and lengths are stored already multiplied by scale_.
 */
#include "engine/skeleton_data.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/file_utils.h"
#include "engine/log.h"

namespace engine {
namespace {

// Ordered, so that animations keep the order the file gives them.
using Json = nlohmann::ordered_json;

// Structural faults abort the whole load: half a skeleton would break whoever uses it.
void check(bool ok, const std::string& message) {
  if (!ok) throw std::runtime_error(message);
}

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

void requireObject(const Json& j, const char* what) {
  check(j.is_object(), std::string(what) + " is not an object");
}

// Missing and null both mean the fallback, but a wrong type ends the load: "x": "5" is an error,
// not 5.
float number(const Json& obj, const char* key, float fallback) {
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return fallback;
  check(it->is_number(), inQuotes(key) + " is not a number");
  return it->get<float>();
}

std::string text(const Json& obj, const char* key, const std::string& fallback = {}) {
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return fallback;
  check(it->is_string(), inQuotes(key) + " is not a string");
  return it->get<std::string>();
}

// "RRGGBB" or "RRGGBBAA".
Color4F parseColor(const std::string& hex) {
  check((hex.size() == 6 || hex.size() == 8) &&
            hex.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos,
        "bad colour " + inQuotes(hex));
  // Each channel takes two digits: "ff8000" gives 1, 0.502 and 0, and alpha, past the end of the
  // text, becomes 1. The digit check above keeps strtoul from meeting a sign, a blank or a stray
  // letter.
  auto channel = [&](int i) {
    if (std::size_t(i * 2) >= hex.size()) return 1.0f;
    return float(std::strtoul(hex.substr(i * 2, 2).c_str(), nullptr, 16)) / 255.0f;
  };
  return {channel(0), channel(1), channel(2), channel(3)};
}

const Json& objectAt(const Json& parent, const char* key) {
  // The function returns a reference, so the empty object has to be static. Any other result
  // points into parent, which must outlive it.
  static const Json kEmpty = Json::object();
  auto it = parent.find(key);
  if (it == parent.end() || it->is_null()) return kEmpty;
  check(it->is_object(), inQuotes(key) + " is not an object");
  return *it;
}

const Json& arrayAt(const Json& parent, const char* key) {
  static const Json kEmpty = Json::array();
  auto it = parent.find(key);
  if (it == parent.end() || it->is_null()) return kEmpty;
  check(it->is_array(), inQuotes(key) + " is not an array");
  return *it;
}

}  // namespace

SkeletonData* SkeletonData::createFromFiles(const std::string& jsonFile,
                                            const std::string& atlasFile, float scale) {
  FileUtils* files = FileUtils::getInstance();
  std::string jsonPath = files->fullPathForFilename(jsonFile);
  std::string atlasPath = files->fullPathForFilename(atlasFile);
  // Both files are needed; if either is missing, the result has no bones but still carries the
  // scale.
  if (jsonPath.empty() || atlasPath.empty()) {
    logWarning("Skeleton: cannot find %s; the skeleton is empty",
               jsonPath.empty() && atlasPath.empty()
                   ? (jsonFile + " and " + atlasFile).c_str()
                   : (jsonPath.empty() ? jsonFile : atlasFile).c_str());
    auto* data = createAutoreleased<SkeletonData>();
    data->scale_ = scale;
    return data;
  }
  SkeletonAtlas* atlas = SkeletonAtlas::createFromFile(atlasPath);
  if (!atlas->isLoaded()) {
    logWarning("Skeleton: atlas %s has no page; the skeleton is empty", atlasFile.c_str());
    auto* data = createAutoreleased<SkeletonData>();
    data->scale_ = scale;
    return data;
  }
  return createFromJson(files->getStringFromFile(jsonPath), atlas, scale);
}

SkeletonData* SkeletonData::createFromJson(const std::string& json, SkeletonAtlas* atlas,
                                           float scale) {
  auto* data = createAutoreleased<SkeletonData>();
  // parse reads both, the atlas to link regions and the scale for lengths, so they are set first.
  data->atlas_ = atlas;
  data->scale_ = scale;
  std::string error;
  if (!data->parse(json, error)) {
    // parse may have stored bones or slots before it met the fault.
    data->clear();
    logWarning("Skeleton: %s; the skeleton is empty", error.c_str());
  }
  return data;
}

void SkeletonData::clear() {
  bones_.clear();
  slots_.clear();
  animations_.clear();
}

bool SkeletonData::parse(const std::string& jsonText, std::string& error) {
  // The last argument turns off the parser's exceptions; bad text comes back as a discarded value.
  Json root = Json::parse(jsonText, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    error = "the skeleton file is not a JSON object";
    return false;
  }
  try {
    for (const Json& b : arrayAt(root, "bones")) {
      requireObject(b, "a bone");
      BoneData bone;
      bone.name = text(b, "name");
      std::string parent = text(b, "parent");
      if (!parent.empty()) {
        // Only bones already read can be found, so a parent must stand earlier in the file. Each
        // parent index is therefore smaller than the child's, cycles cannot occur, and one pass
        // from front to back meets parents first.
        bone.parent = findBoneIndex(parent);
        check(bone.parent >= 0,
              "bone " + inQuotes(bone.name) + " has an unknown parent " + inQuotes(parent));
      }
      // Distances take the scale, angles and factors do not: at scale 0.5 an x of 100 becomes 50,
      // while a rotation of 90 stays 90.
      bone.x = number(b, "x", 0) * scale_;
      bone.y = number(b, "y", 0) * scale_;
      bone.rotation = number(b, "rotation", 0);
      bone.scaleX = number(b, "scaleX", 1);
      bone.scaleY = number(b, "scaleY", 1);
      bone.length = number(b, "length", 0) * scale_;
      bones_.push_back(std::move(bone));
    }

    for (const Json& s : arrayAt(root, "slots")) {
      requireObject(s, "a slot");
      SlotData slot;
      slot.name = text(s, "name");
      std::string bone = text(s, "bone");
      slot.bone = findBoneIndex(bone);
      check(slot.bone >= 0,
            "slot " + inQuotes(slot.name) + " has an unknown bone " + inQuotes(bone));
      slot.color = parseColor(text(s, "color", "ffffffff"));
      slot.attachmentName = text(s, "attachment");
      slots_.push_back(std::move(slot));
    }

    const Json& skins = objectAt(root, "skins");
    const Json* skin = nullptr;
    // One skin is loaded: "default" if present, else the first in file order, which the ordered
    // JSON type preserves. Others are ignored.
    if (auto it = skins.find("default"); it != skins.end()) skin = &*it;
    else if (!skins.empty()) skin = &skins.begin().value();
    if (skin) {
      requireObject(*skin, "a skin");
      for (auto [slotName, attachments] : skin->items()) {
        int slot = findSlotIndex(slotName);
        check(slot >= 0, "the skin names an unknown slot " + inQuotes(slotName));
        requireObject(attachments, "a skin's slot entry");
        for (auto [name, a] : attachments.items()) {
          requireObject(a, "an attachment");
          // Attachments of another type are passed over without failing the load.
          if (text(a, "type", "region") != "region") continue;
          RegionAttachment att;
          att.name = name;
          // The path picks the picture and the name identifies the attachment, so two attachments
          // can share one region.
          att.path = text(a, "path", name);
          att.x = number(a, "x", 0) * scale_;
          att.y = number(a, "y", 0) * scale_;
          att.rotation = number(a, "rotation", 0);
          att.scaleX = number(a, "scaleX", 1);
          att.scaleY = number(a, "scaleY", 1);
          att.width = number(a, "width", 0) * scale_;
          att.height = number(a, "height", 0) * scale_;
          // A missing region is only a warning: the attachment is kept and can still be found by
          // name, and draw skips it.
          att.region = atlas_ ? atlas_->findRegion(att.path) : nullptr;
          if (!att.region)
            logWarning("Skeleton: no atlas region \"%s\"; attachment not drawn", att.path.c_str());
          slots_[slot].attachments.push_back(std::move(att));
        }
      }
    }

    for (auto [animName, anim] : objectAt(root, "animations").items()) {
      requireObject(anim, "an animation");
      AnimationData animation;
      animation.name = animName;
      // clang 14 cannot capture a structured binding in a lambda.
      const std::string& animationName = animation.name;
      // Fills one timeline, whose kind and target are already set, and moves it into the
      // animation. It works through references to the local animation, which has to stay in place
      // until all timelines are read.
      auto readKeys = [&](const Json& keys, Timeline& timeline) {
        check(keys.is_array(), "a timeline of " + inQuotes(animationName) + " is not an array");
        for (const Json& k : keys) {
          requireObject(k, "a keyframe");
          Keyframe key;
          key.time = number(k, "time", 0);
          // Each kind uses its own part of values: one for an angle, two for x and y, four for a
          // colour. A missing factor is read as 1 and a missing offset as 0.
          switch (timeline.kind) {
            case TimelineKind::kRotate:
              key.values[0] = number(k, "angle", 0);
              break;
            case TimelineKind::kTranslate:
              key.values[0] = number(k, "x", 0) * scale_;
              key.values[1] = number(k, "y", 0) * scale_;
              break;
            case TimelineKind::kScale:
              key.values[0] = number(k, "x", 1);
              key.values[1] = number(k, "y", 1);
              break;
            case TimelineKind::kColor: {
              Color4F c = parseColor(text(k, "color", "ffffffff"));
              key.values[0] = c.r;
              key.values[1] = c.g;
              key.values[2] = c.b;
              key.values[3] = c.a;
              break;
            }
            case TimelineKind::kAttachment:
              key.attachmentName = text(k, "name");
              break;
          }
          timeline.keys.push_back(std::move(key));
        }
        // Stable, so keys with the same time keep their file order. Sorting also makes back()
        // below the latest key.
        std::stable_sort(timeline.keys.begin(), timeline.keys.end(),
                         [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
        // An empty timeline is dropped, so every stored one has at least one key.
        if (timeline.keys.empty()) return;
        // The longest timeline sets the duration: last keys at 0.8 and 1.2 give 1.2.
        animation.duration = std::max(animation.duration, timeline.keys.back().time);
        animation.timelines.push_back(std::move(timeline));
      };

      // The table fixes which kinds are read and in what order, whatever the order in the file;
      // other properties are ignored.
      static constexpr std::pair<const char*, TimelineKind> kBoneKinds[] = {
          {"rotate", TimelineKind::kRotate},
          {"translate", TimelineKind::kTranslate},
          {"scale", TimelineKind::kScale}};
      for (auto [boneName, props] : objectAt(anim, "bones").items()) {
        requireObject(props, "a bone's timelines");
        int bone = findBoneIndex(boneName);
        check(bone >= 0, inQuotes(animName) + " keys an unknown bone " + inQuotes(boneName));
        for (auto [key, kind] : kBoneKinds) {
          if (auto it = props.find(key); it != props.end()) {
            Timeline t;
            t.kind = kind;
            t.target = bone;
            readKeys(*it, t);
          }
        }
      }
      static constexpr std::pair<const char*, TimelineKind> kSlotKinds[] = {
          {"color", TimelineKind::kColor}, {"attachment", TimelineKind::kAttachment}};
      for (auto [slotName, props] : objectAt(anim, "slots").items()) {
        requireObject(props, "a slot's timelines");
        int slot = findSlotIndex(slotName);
        check(slot >= 0, inQuotes(animName) + " keys an unknown slot " + inQuotes(slotName));
        for (auto [key, kind] : kSlotKinds) {
          if (auto it = props.find(key); it != props.end()) {
            Timeline t;
            t.kind = kind;
            t.target = slot;
            readKeys(*it, t);
          }
        }
      }
      // Moved only now, because readKeys and animationName refer to the local until here.
      animations_.push_back(std::move(animation));
    }
  } catch (const std::exception& e) {
    // Takes in both the errors of check and those of the JSON library, since both derive from
    // std::exception.
    error = e.what();
    return false;
  }
  return true;
}

// A linear search in which the first of two equal names wins; parse turns a result of -1 into a
// load error.
int SkeletonData::findBoneIndex(const std::string& name) const {
  for (std::size_t i = 0; i < bones_.size(); ++i)
    if (bones_[i].name == name) return int(i);
  return -1;
}

int SkeletonData::findSlotIndex(const std::string& name) const {
  for (std::size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].name == name) return int(i);
  return -1;
}

// The pointer goes into bones_, so it is valid only while that list is unchanged.
const BoneData* SkeletonData::findBone(const std::string& name) const {
  int i = findBoneIndex(name);
  return i < 0 ? nullptr : &bones_[i];
}

const SlotData* SkeletonData::findSlot(const std::string& name) const {
  int i = findSlotIndex(name);
  return i < 0 ? nullptr : &slots_[i];
}

// A TrackEntry keeps this pointer while it plays, so animations_ must not change during playback.
// Null makes makeEntry refuse the request.
const AnimationData* SkeletonData::findAnimation(const std::string& name) const {
  for (const AnimationData& a : animations_)
    if (a.name == name) return &a;
  return nullptr;
}

const RegionAttachment* SkeletonData::findAttachment(int slot, const std::string& name) const {
  // An empty name finds nothing, even if an attachment were stored under one.
  if (slot < 0 || slot >= int(slots_.size()) || name.empty()) return nullptr;
  for (const RegionAttachment& a : slots_[slot].attachments)
    if (a.name == name) return &a;
  return nullptr;
}

}  // namespace engine
