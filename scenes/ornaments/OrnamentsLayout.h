#pragma once
// Layout values and small helpers shared by the ornaments scene's files.
#include <cstdio>
#include <string>

#include "engine/types.h"
#include "toolkit/DesignSpace.h"

namespace ornaments {

inline constexpr float kStartHue = 0.2f;  // radians
inline constexpr const char* kSliderTrack = "hue_slider.png";
inline constexpr const char* kSliderThumb = "hue_slider_scroll_btn_sel.png";
inline constexpr int kSliderZ = 90;
inline constexpr int kTallHeight = 135;
inline constexpr float kLayerSqueeze = 0.8f;
inline constexpr float kBackgroundStretch = 1.3f;
inline constexpr const char* kButtonSound = "Other button.mp3";
inline constexpr float kPopupDelay = 0.4f;
inline constexpr int kPopupZ = 1000;

// A design point in the window's units.
inline engine::Vec2 design(float x, float y) { return {x * DesignScaleX(), y * DesignScaleY()}; }
inline engine::Vec2 parked() { return design(OffscreenPosition.x, OffscreenPosition.y); }
inline engine::Vec2 sliderHome() { return design(60, 500); }

// The praise voice of the scene and of the sticker layer: one clip by arc4random() & 7, no
// guard, the id not kept.
void playOrnamentsPraise();

inline std::string numbered(const char* format, int k) {
  char name[96];
  std::snprintf(name, sizeof name, format, k);
  return name;
}
inline std::string numbered(const std::string& stem, int k) { return stem + std::to_string(k) + ".png"; }

}  // namespace ornaments
