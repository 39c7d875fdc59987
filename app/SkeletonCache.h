#pragma once
// The skeleton-data cache: skeleton data read from a skeleton file and an atlas is kept in the
// process-wide table `mydata` and shared by every later skeleton node made from the same atlas.
// Which atlas sits in which slot is kept in the settings store ("SpineDataFlag_%s",
// "SpineDataIndexNumber_%s", "SpineIndex", "SpineResetData" and the numeric keys "1000", ...),
// whose flags the launch step resets.
#include <string>

namespace engine {
class SkeletonAnimation;
class SkeletonData;
}  // namespace engine

inline constexpr int kSkeletonCacheSlots = 200;

// The skeleton loader: a skeleton node on the cached data of `atlasFile` when the cache holds
// it, otherwise on data read from the two files at `scale`, which is then registered in the
// next free slot. Data that could not be registered belongs to the node alone. Autoreleased.
engine::SkeletonAnimation* createSkeletonWithCache(const std::string& jsonFile,
                                                   const std::string& atlasFile, float scale);

// The data in slot `index` of `mydata`; null for an empty slot or an index outside the table.
engine::SkeletonData* cachedSkeletonData(int index);
