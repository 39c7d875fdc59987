#pragma once
// Small effects run on a node. S is DesignScale() at the time of the call.
#include "engine/types.h"

namespace engine {
class Node;
}

inline constexpr int kPulseActionTag = 5556;
inline constexpr int kMoveActionTag = 5555;
inline constexpr int kTapActionTag = 555;

// Endless pulse between 1.1 S and S (0.5 s each way), tagged 5556. Scales are absolute.
void ScaleInOutEffect(engine::Node* node);
// Pulse around the node's own scale after `delay`; refused while a 5556 action runs.
void ScaleInOutEffect(engine::Node* node, float delay);
// One pulse, 0.2 s each way, tagged 5556.
void ScaleInOutEffectOnce(engine::Node* node);
// Grey and back, 0.1 s each way.
void Tint_effect(engine::Node* node);
// Ease-back-out pop to 1.1 S and back; the inner sequence is tagged 555.
void TapEffect(engine::Node* node);
// After `delay`, an ease-back-out move to `target` in 1 s (the move tagged 5555).
void MoveToPositionEffect(engine::Node* node, const engine::Vec2& target, float delay);
// The tool glides home and is then put out of reach at (200000, 200000); the resting node is
// shown when the tool's sequence is over.
void ToolBackToPositionEffect(engine::Node* tool, engine::Node* restingNode,
                              const engine::Vec2& home, float delay);
