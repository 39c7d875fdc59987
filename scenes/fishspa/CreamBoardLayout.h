/*
 * Holds the cream board's picture names, depths and places, with small helpers that turn them into
 * sprites. A place goes through design() to become a scaled position, a picture pattern goes
 * through numbered() to become a file name, and placed() takes both results and hangs the sprite
 * on its parent. Nothing here keeps state, so the helpers can be called in any order.
 */
#pragma once
// Pictures, places and helpers of the cream board, shared by its files.
#include <cstdio>
#include <string>

#include "engine/node.h"
#include "engine/sprite.h"
#include "engine/types.h"
#include "toolkit/DesignSpace.h"

namespace creamboard {

inline constexpr const char* kBackgroundPicture = "handFish_Background1.png";
inline constexpr const char* kBoardPicture = "handFish_board.png";
inline constexpr const char* kPlusPicture = "handFish_Plus.png";
inline constexpr const char* kCancelPicture = "cancle-button1.png";
// Numbers 1 to 9 are the ingredients on the board, and 11 to 19 the recipe cards for the same
// ingredients.
inline constexpr const char* kIngredientPicture = "handFish_cream_%d.png";
inline constexpr const char* kTexturePicture = "handFish_cream_Texture_%d.png";
inline constexpr const char* kJarShadowPicture = "handFish_jar_shadow.png";
inline constexpr const char* kJarCreamPicture = "handFish_jar_cream.png";
inline constexpr const char* kJarPicture = "handFish_jar.png";
inline constexpr const char* kJarCapPicture = "handFish_jar_cap.png";
inline constexpr const char* kSpoonShadowPicture = "handFish_shadow.png";
inline constexpr const char* kSpoonPicture = "handFish_spoon.png";
inline constexpr const char* kSpoonCreamPicture = "handFish_cream1.png";
inline constexpr const char* kBowlBackPicture = "handFish_bowl_back.png";
inline constexpr const char* kBowlCreamPicture = "handFish_bowl_cream.png";
inline constexpr const char* kBowlFrontPicture = "handFish_bowl_front.png";
inline constexpr const char* kPointingHandPicture = "Common_Indication_Hand.png";
inline constexpr const char* kTapButtonSound = "handFish_tap button.mp3";

inline constexpr int kParticleZ = 10000000;
inline constexpr int kBowlCreamZ = 2;
// The gap between 2 and 5 leaves room for pictures that must show above the bowl's cream but
// behind its front wall.
inline constexpr int kBowlFrontZ = 5;
inline constexpr engine::Vec2 kSpoonHome{543, 227};
inline constexpr engine::Vec2 kCapHome{214, 264};
// Ingredient n sits at index n - 1, in three rows from the top down.
inline constexpr engine::Vec2 kIngredientSpots[9] = {
    {253, 716}, {385, 700}, {521, 713}, {250, 605}, {379, 605},
    {518, 590}, {250, 477}, {370, 475}, {511, 474}};
// Card pictures 11-13, 14-16 and 17-19 share a place each.
inline constexpr engine::Vec2 kCardSpots[3] = {{285, 831}, {386, 836}, {490, 836}};

// Scales each axis by its own factor, so the result must not be passed through design() again.
inline engine::Vec2 design(float x, float y) { return {x * DesignScaleX(), y * DesignScaleY()}; }
inline engine::Vec2 design(engine::Vec2 p) { return design(p.x, p.y); }

// The pattern needs exactly one %d: kIngredientPicture with 12 gives handFish_cream_12.png. Names
// longer than 95 characters are cut.
inline std::string numbered(const char* pattern, int n) {
  char name[96];
  std::snprintf(name, sizeof name, pattern, n);
  return name;
}

// A sprite at `position` with uniform scale `scale`, added at `z`.
inline engine::Sprite* placed(engine::Node* parent, const std::string& file, engine::Vec2 position,
                              float scale, int z) {
  // `position` is used as given, so callers scale it with design() first. The parent keeps the
  // sprite; the returned pointer is for later changes.
  engine::Sprite* sprite = engine::Sprite::create(file);
  sprite->setPosition(position);
  sprite->setScale(scale);
  parent->addChild(sprite, z);
  return sprite;
}

}  // namespace creamboard
