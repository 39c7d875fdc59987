#pragma once
// Small steps the files of the manicure share. Not part of the scene's interface.
#include <string>

#include "engine/types.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace manicure {

inline constexpr const char* kTapSound = "tap button.mp3";
inline constexpr const char* kBurstSound = "particle 1.mp3";
inline constexpr const char* kToolBurst = "ToolCompleteParticle.plist";

// Once, pitch 1, pan 0, gain 1; the effect's id.
unsigned playOnce(const std::string& file);
void stopAllEffects();
// A small tool-complete burst (scale 0.5) as a child of `sprite` at its centre.
void burstOn(engine::Sprite* sprite, int z);
// Runs `seconds` of delay on `node`, the per-target guard of a work sound.
void guardSound(engine::Node* node, float seconds, const char* sound);

// Initial points of the arrows over the remover's and the eraser tool's targets, where a
// release puts them back.
inline constexpr engine::Vec2 kRemoverHintPoints[5] = {
    {155, 776}, {290, 920}, {396, 994}, {521, 901}, {657, 671}};
inline constexpr engine::Vec2 kEraserHintPoints[5] = {
    {155, 766}, {290, 914}, {396, 987}, {521, 894}, {657, 663}};

// Design units to points.
engine::Vec2 design(engine::Vec2 p);

// The four panel tools, by index 0 remover, 1 cream, 2 eraser tool, 3 cutter.
inline constexpr int toolIndex(int selectedTool) { return selectedTool - 10; }

}  // namespace manicure
