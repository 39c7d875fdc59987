/*
 * Gathers the fish-spa scene's constants and borrows design() and numbered() from the cream board,
 * so both use one scaling. Most places form tables that belong together by index: a place table, a
 * hint table beside it, and sometimes targets. Hint tables hold circle numbers counted from 1,
 * which lead into kHintSpots at number minus 1. Reordering one table therefore means reordering
 * its partners too.
 */
#pragma once
// Pictures, sounds and places of the fish-spa scene shared by its files. Places are design
// units of the 768 x 1024 layout.
#include <string>

#include "engine/types.h"
#include "scenes/fishspa/CreamBoardLayout.h"

namespace fishspa {

using creamboard::design;
using creamboard::numbered;

inline constexpr const char* kTapButtonSound = "handFish_tap button.mp3";
inline constexpr const char* kOtherButtonSound = "Other button.mp3";
inline constexpr const char* kRubSound = "handFish_tissue drag.mp3";
inline constexpr const char* kHintPicture = "Indication.png";
inline constexpr const char* kWipeSoundKey = "isWipeSound";

inline constexpr int kTopZ = 999999999;
inline constexpr int kBurstZ = 1215752191;
inline constexpr int kSmallBurstZ = 1000000000;
// Above the bursts and kTopZ, so an open board covers them, yet still below the int limit of
// 2147483647.
inline constexpr int kOpenBoardZ = 2062656871;
inline constexpr int kParkedBoardZ = -12;
inline constexpr int kTrayZ = 10;
inline constexpr int kHintZ = 50;
inline constexpr unsigned char kUsedUp = 150;  // a finished tool's icon
inline constexpr int kIconStartTag = 67815;
inline constexpr int kBottleBoardOpenTag = 13;

inline constexpr engine::Vec2 kWaterDown{0, -1384};
inline constexpr engine::Vec2 kWaterUp{0, 384};
inline constexpr engine::Vec2 kTissueHomeAfterWipe{691.492f, 840.510f};
// Far outside the 768 x 1024 layout, which keeps the smoke out of sight.
inline constexpr engine::Vec2 kSmokeParked{2342423, 4343};
inline constexpr engine::Vec2 kSmallBurstPoint{100, 900};
inline constexpr engine::Vec2 kScreenCentre{384, 512};

// Hint circles 1..19.
inline constexpr engine::Vec2 kHintSpots[19] = {
    {205.319f, 505.084f}, {294.254f, 852.397f}, {437.977f, 580.944f}, {500.870f, 445.217f},
    {331.103f, 582.889f}, {512.865f, 537.935f}, {456.888f, 363.306f}, {293.173f, 400.263f},
    {325.160f, 692.680f}, {497.844f, 633.894f}, {515.782f, 504.003f}, {300.198f, 531.019f},
    {319.217f, 412.150f}, {596.721f, 699.596f}, {526.805f, 814.575f}, {401.020f, 877.467f},
    {281.287f, 838.349f}, {180.464f, 553.928f}, {384, 512}};

// Fish spots 1..4, the hint circle of each, and where fish 1..4 swim for each.
inline constexpr engine::Vec2 kSpotPlaces[4] = {
    {214.292f, 508.858f}, {491.738f, 453.962f}, {430.899f, 569.805f}, {287.126f, 827.426f}};
// Spot 2 has circle 4, which is kHintSpots[3] at (500.870, 445.217), close to the spot's own
// (491.738, 453.962).
inline constexpr int kSpotHint[4] = {1, 4, 3, 2};
// First index is the spot, second the fish. There are four fish per row, so the fifth entry of
// kFish has no target here.
inline constexpr engine::Vec2 kFishTargets[4][4] = {
    {{202.401f, 479.149f}, {154.421f, 558.899f}, {202.401f, 462.075f}, {194.404f, 576.837f}},
    {{500.870f, 422.092f}, {474.935f, 481.959f}, {485.849f, 405.234f}, {517.835f, 500.113f}},
    {{387.080f, 552.848f}, {420.039f, 643.836f}, {420.025f, 600.976f}, {460.886f, 658.749f}},
    {{276.316f, 799.446f}, {248.328f, 876.387f}, {278.261f, 804.417f}, {302.251f, 878.332f}}};
// Fish that start right of the screen are anchored at their left edge, and those that start left
// of it at their right edge, so the anchor is on the leading side. The first goes from x =
// 1578.675 to -129.870.
struct SwimmingFish {
  engine::Vec2 anchor, start, exit;
};
inline constexpr SwimmingFish kFish[5] = {
    {{0, 0.5f}, {1578.675f, 639.730f}, {-129.870f, 390.092f}},
    {{0, 0.5f}, {1515.782f, 455.573f}, {-189.870f, 590.092f}},
    {{1, 0.5f}, {-407.071f, 529.488f}, {1190.870f, 290.092f}},
    {{1, 0.5f}, {-265.293f, 366.595f}, {1290.870f, 490.092f}},
    {{1, 0.5f}, {-158.420f, 590.952f}, {1090.870f, 551.092f}}};

inline constexpr engine::Vec2 kBubblePlaces[13] = {
    {649.564f, 213.531f}, {495.791f, 251.353f}, {622.656f, 365.251f}, {570.678f, 439.166f},
    {467.911f, 563.870f}, {343.098f, 730.718f}, {171.387f, 595.857f}, {292.201f, 510.919f},
    {219.367f, 422.092f}, {422.957f, 471.152f}, {367.088f, 373.248f}, {447.919f, 287.446f},
    {364.062f, 268.427f}};

inline constexpr engine::Vec2 kRashPlaces[4] = {
    {335.048f, 594.659f}, {516.701f, 540.844f}, {297.118f, 404.037f}, {459.860f, 364.054f}};
// The last two are swapped against the circle order: rash 3 lies by circle 8 and rash 4 by circle
// 7.
inline constexpr int kRashHint[4] = {5, 6, 8, 7};
// Tip n lies near hint circle 13 + n; tip 1 at (595.640, 685.764) is beside circle 14 at (596.721,
// 699.596).
inline constexpr engine::Vec2 kTipPlaces[5] = {
    {595.640f, 685.764f}, {520.861f, 802.472f}, {418.958f, 879.412f}, {274.263f, 804.417f},
    {185.435f, 526.048f}};
inline constexpr engine::Vec2 kDownPlaces[5] = {
    {381.028f, 142.642f}, {378.003f, 136.591f}, {378.003f, 136.591f}, {379.083f, 135.726f},
    {379.083f, 134.646f}};
// Differs from kDownPlaces in the first entry alone.
inline constexpr engine::Vec2 kReadyPlaces[5] = {
    {378.003f, 136.591f}, {378.003f, 136.591f}, {378.003f, 136.591f}, {379.083f, 135.726f},
    {379.083f, 134.646f}};

// Needle board, in its own space.
inline constexpr engine::Vec2 kPinTray[5] = {{182, -200}, {266, -200}, {369, -200}, {462, -200}, {554, -200}};
// Each shadow is its tray pin moved by (11, 49), so the two tables must shift together.
inline constexpr engine::Vec2 kShadowPlaces[5] = {{193, -151}, {277, -151}, {380, -151}, {473, -151}, {565, -151}};
inline constexpr engine::Vec2 kColourPoints[5] = {{516, 141}, {302, 165}, {497, 265}, {329, 325}, {318, 45}};
// The two points use different spaces and no fixed offset links them: the first pair differs by
// (-18, 432), the second by (-20, 440). Moving a pin means setting both by hand.
struct PinPlacement {
  engine::Vec2 placed;
  float rotation;
  engine::Vec2 burst;  // scene space
};
inline constexpr PinPlacement kPinPlacements[5] = {
    {{340.187f, 28.179f}, -40, {322.187f, 460.179f}},
    {{355.102f, 303.693f}, -40, {335.102f, 743.693f}},
    {{491.842f, 241.665f}, 20, {501.842f, 681.665f}},
    {{328.194f, 153.976f}, -40, {308.194f, 583.976f}},
    {{513.779f, 118.041f}, 20, {523.779f, 558.041f}}};
inline constexpr int kPinHint[5] = {13, 9, 10, 12, 11};

}  // namespace fishspa
