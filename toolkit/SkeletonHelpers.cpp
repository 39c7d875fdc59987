/*
 * Looks up animations, slots and bones on a skeleton node and changes slot visibility in place.
 * Hiding and showing touch only a slot's alpha. The lookups differ in strictness: animation
 * queries compare the exact name, the SubStr pair matches part of a name with case, and the tap
 * search ignores case.
 */
#include "toolkit/SkeletonHelpers.h"

#include <cctype>
#include <vector>

#include "engine/log.h"
#include "engine/random.h"
#include "engine/skeleton_animation.h"

using namespace engine;

namespace {

void setSlotAlpha(SkeletonAnimation* skeleton, const std::string& name, float alpha) {
  if (Slot* slot = skeleton->findSlot(name)) slot->color.a = alpha;
}

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// a plain char can hold for non-ASCII bytes.
std::string lowered(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

bool CompareRunningAnimation(SkeletonAnimation* skeleton, const std::string& name) {
  // An empty track has no entry, so the null checks turn "nothing playing" into false.
  const TrackEntry* entry = skeleton->getCurrent(0);
  return entry && entry->animation && entry->animation->name == name;
}

float GetAnimationDuration(SkeletonAnimation* skeleton, const std::string& name) {
  const AnimationData* animation = skeleton->getSkeletonData()->findAnimation(name);
  // A result of 0 can mean a missing animation as well as one of zero length.
  return animation ? animation->duration : 0.0f;
}

void HideSlot(SkeletonAnimation* skeleton, const std::string& slotName) {
  setSlotAlpha(skeleton, slotName, 0);
}

void ShowSlot(SkeletonAnimation* skeleton, const std::string& slotName) {
  setSlotAlpha(skeleton, slotName, 1);
}

// An empty text is found in every name and therefore hides all slots; the same holds for
// ShowSlotSubStr.
void HideSlotSubStr(SkeletonAnimation* skeleton, const std::string& text) {
  std::vector<Slot>& slots = skeleton->getSlots();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    log("Slot %s", slots[i].name.c_str());
    log("Str %s", text.c_str());
    if (slots[i].name.find(text) != std::string::npos) {
      slots[i].color.a = 0;
      log("Hidden %d", int(i));
    }
  }
}

void ShowSlotSubStr(SkeletonAnimation* skeleton, const std::string& text) {
  std::vector<Slot>& slots = skeleton->getSlots();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (slots[i].name.find(text) != std::string::npos) {
      slots[i].color.a = 1;
      log("show %d", int(i));
    }
  }
}

std::string GetRandomTapAnimation(SkeletonAnimation* skeleton) {
  std::vector<std::string> taps;
  // Only the comparison is lowered. "Double Tap" matches and is stored in its own spelling, so the
  // result still works with the exact-name queries above.
  for (const AnimationData& animation : skeleton->getSkeletonData()->getAnimations())
    if (lowered(animation.name).find("tap") != std::string::npos) taps.push_back(animation.name);
  // Must precede the draw, since a remainder by an empty list's size would divide by zero.
  if (taps.empty()) return kNoTapAnimation;
  // With three candidates a draw of 7 gives index 1.
  return taps[random::next32() % taps.size()];
}

void PrintAllAnimation(SkeletonAnimation* skeleton) {
  for (const AnimationData& animation : skeleton->getSkeletonData()->getAnimations())
    log("%s,%f", animation.name.c_str(), animation.duration);
}

void PrintAllSlots(SkeletonAnimation* skeleton) {
  for (const Slot& slot : skeleton->getSlots()) log("%s", slot.name.c_str());
}

void PrintAllBones(SkeletonAnimation* skeleton) {
  for (const Bone& bone : skeleton->getBones()) log("%s", bone.name.c_str());
}

void PrintAllBonesPosition(SkeletonAnimation* skeleton) {
  for (const Bone& bone : skeleton->getBones()) log("X:%f,Y:%f", bone.worldX, bone.worldY);
}
