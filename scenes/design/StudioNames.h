#pragma once
// Texts of the studio used by more than one of its files: sounds and picture name formats.
#include <cstdio>
#include <string>

#include "engine/types.h"

namespace studio {

inline constexpr const char* kTapSound = "tap button.mp3";
inline constexpr const char* kOtherButtonSound = "other_button.mp3";
inline constexpr const char* kRailSound = "0. other button.mp3";
inline constexpr const char* kParticleSound = "particle.mp3";
inline constexpr const char* kPopupOpenSound = "window pop up open.mp3";
inline constexpr const char* kPopupCloseSound = "window pop up close.mp3";

inline constexpr const char* kNailFormat = "Finger_Nail_%d.png";
inline constexpr const char* kGlowFormat = "Finger_Nail_Glow_%d.png";
inline constexpr const char* kRingFormat = "theme_%d_ring_%d.png";
inline constexpr const char* kBraceletFormat = "theme_%d_Bracelet_%d.png";
inline constexpr const char* kTattooFormat = "theme_%d_nailTatoo_%d.png";
inline constexpr const char* kNailSuitFormat = "theme_%d_nail_suit_%d.png";

// Where an answered confirmation is left, far outside any screen.
inline constexpr engine::Vec2 kFarPark{564654592, 56456456};

// A printf-style name.
template <class... Args>
std::string named(const char* format, Args... args) {
  char text[128];
  std::snprintf(text, sizeof text, format, args...);
  return text;
}

// Plays an effect once: no loop, pitch 1, pan 0, gain 1.
unsigned playOnce(const char* file);

}  // namespace studio
