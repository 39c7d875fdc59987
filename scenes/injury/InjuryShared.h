#pragma once
// What the injured-hand files share: the clips and pictures used by more than one treatment,
// the far points where closed popups and idle tools wait, and a few small steps.
#include <string>

#include "engine/types.h"

namespace engine {
class Node;
class ProgressTimer;
class Sprite;
}  // namespace engine

class Hand_Injured;

namespace injury {

inline constexpr const char* kTapButton = "tap button.mp3";
inline constexpr const char* kBurstSound = "particle 1.mp3";
inline constexpr const char* kPopupSound = "pop up window.mp3";
inline constexpr const char* kPopupBackdrop = "Hand_Inj_BG_trans.png";
inline constexpr const char* kPopupBoard = "Hand_inj_xray_Board.png";
inline constexpr const char* kCloseButton = "Hand_inj_xray_Close.png";
inline constexpr const char* kBarBack = "Hand_inj_Band_Lodding_BG.png";
inline constexpr const char* kBarFill = "Hand_inj_Band_Lodding-1.png";
inline constexpr const char* kToolIcon = "Hand_inj_Panel_Tool_%d.png";

// Raw far points (no design factor).
inline constexpr engine::Vec2 kPopupParked{121212, 1212121};
// Where idle hint circles wait (design units).
inline constexpr engine::Vec2 kCircleParked{10101, 10101};
// The treatments' completion bursts on the hand.
inline constexpr engine::Vec2 kHandBurst{399, 506};

inline constexpr int kPopupZ = 100;
inline constexpr int kPadZ = 6;

// Design units to layer units.
engine::Vec2 design(float x, float y);
std::string numbered(const char* format, int n);
// Plays a clip once (pitch 1, pan 0, gain 1) and returns its id.
unsigned play(const std::string& file);
void stopAllSounds();
// Bit 0 of a fresh draw of the game's random source.
bool randomBit();
// A bar that fills from the left over `fill`, added to `parent` at its centre, z 1, 0 %.
engine::ProgressTimer* addBar(engine::Node* parent, const std::string& fill);
// A 360 degree turn in 1 s after `delay` (none when 0).
void spinChecklistIcon(engine::Node* icon, float delay);

// Hides the burst layers `delay` seconds from now; a pending hide is replaced, never stacked.
void scheduleHideParticle(Hand_Injured* scene, float delay);

}  // namespace injury
