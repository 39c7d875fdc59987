/*
 * Holds the constants on which the sticker layer's building, touch and brushing code must agree,
 * including the codes for gold and silver and the drawing order.
 */
#pragma once
// Pictures, sounds and layout values of the sticker layer, shared by its files.
#include "engine/types.h"

namespace stickerview {

// StickerView::isHand() compares whichPhase with this value; other phases get the leg picture and
// voice.
inline constexpr int kHandPhase = 8;
// Stored in whichSticker and tested as plain 1 and 2 by HandOrnaments::sticker(), so these codes
// can't change alone. revealKind uses 0 for no bottle yet.
inline constexpr int kGold = 1;
inline constexpr int kSilver = 2;

inline constexpr const char* kBackgroundPicture = "SVbg.png";
inline constexpr const char* kHandPicture = "SVHand.png";
inline constexpr const char* kLegPicture = "SVLeg.png";
inline constexpr const char* kPanelPicture = "SVpanel.png";
inline constexpr const char* kBackPartPicture = "SVGBbackpart.png";
inline constexpr const char* kBottleBrushPicture = "SVGBbrush.png";
inline constexpr const char* kGoldInnerPicture = "SVGBinpart.png";
inline constexpr const char* kSilverInnerPicture = "SVSBinpart.png";
inline constexpr const char* kUpperPartPicture = "SVGBuppart.png";
inline constexpr const char* kCapPicture = "SVGBcap.png";
// Names with %d are filled by numbered(), which passes exactly one int.
inline constexpr const char* kPaperPicture = "stickerWithPapaer%d.png";
inline constexpr const char* kPaperOnLegPicture = "stickerWithPapaerOnLeg%d.png";
inline constexpr const char* kBrushPicture = "DummyMove1.png";
inline constexpr const char* kOverlayPicture = "SVHandvisit.png";
inline constexpr const char* kGoldPicture = "stickerGold%d.png";
inline constexpr const char* kSilverPicture = "stickerSilver%d.png";
inline constexpr const char* kMarkerPicture = "ManiCure_Dummy.png";
inline constexpr const char* kDonePicture = "Setting_done-button.png";
inline constexpr const char* kGoldBrushInHand = "imgUseBrushGold.png";
inline constexpr const char* kSilverBrushInHand = "imgUseBrushSilver.png";

// Below the 100 that a held brush gets, so the brush stays visible over the hand copy.
inline constexpr int kRevealZ = 10;
inline constexpr int kCoverageBrushZ = -1;
inline constexpr int kMarkerZ = 150;
// Erasing: the destination keeps (1 - brush alpha) of itself.
inline constexpr engine::BlendFunc kEraseBlend{engine::gl::kZero, engine::gl::kOneMinusSrcAlpha};

}  // namespace stickerview
