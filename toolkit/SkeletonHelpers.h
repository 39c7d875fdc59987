#pragma once
// Queries and small changes on a skeleton node: which animation plays, how long one lasts,
// showing and hiding slots, a random tap animation, and listings for the log.
#include <string>

namespace engine {
class SkeletonAnimation;
}

// Whether track 0 plays an animation of exactly this name.
bool CompareRunningAnimation(engine::SkeletonAnimation* skeleton, const std::string& name);
// Seconds; 0 when the data has no animation of that name.
float GetAnimationDuration(engine::SkeletonAnimation* skeleton, const std::string& name);
// Slot alpha 0 / 1; an unknown slot changes nothing.
void HideSlot(engine::SkeletonAnimation* skeleton, const std::string& slotName);
void ShowSlot(engine::SkeletonAnimation* skeleton, const std::string& slotName);
// Every slot whose name contains `text`, logging each slot looked at.
void HideSlotSubStr(engine::SkeletonAnimation* skeleton, const std::string& text);
void ShowSlotSubStr(engine::SkeletonAnimation* skeleton, const std::string& text);
// One of the animations whose lower-cased name contains "tap", picked by one random draw;
// "NOTFOUND" when there is none.
std::string GetRandomTapAnimation(engine::SkeletonAnimation* skeleton);
inline constexpr const char* kNoTapAnimation = "NOTFOUND";

void PrintAllAnimation(engine::SkeletonAnimation* skeleton);
void PrintAllSlots(engine::SkeletonAnimation* skeleton);
void PrintAllBones(engine::SkeletonAnimation* skeleton);
void PrintAllBonesPosition(engine::SkeletonAnimation* skeleton);
