#pragma once
// The toolkit's skeleton fixtures, loaded without an atlas (the helpers need no pictures).
//
// "tap_character.json": bones root > arm (30, 40, rotated 25, scale 2 x 3) > hand (10, 0);
// slots hand_left, head, hand_right; animations Tap1 (0.75 s), idle (2 s), TAP_2 (0.5 s).
// "no_taps.json": one bone, slot body, animations Idle and Dance.
#include <string>

#include "engine/file_utils.h"
#include "engine/skeleton_animation.h"
#include "engine/skeleton_data.h"

namespace toolkitsupport {

inline engine::SkeletonAnimation* loadSkeleton(const std::string& name) {
  const std::string path = std::string(HC_TEST_FIXTURES) + "/toolkit/" + name;
  std::string json = engine::FileUtils::getInstance()->getStringFromFile(path);
  return engine::SkeletonAnimation::createWithData(
      engine::SkeletonData::createFromJson(json, nullptr), true);
}

}  // namespace toolkitsupport
