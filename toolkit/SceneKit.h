#pragma once
// What the activity scenes share: touch conversion, the way back to the selection, the back
// key listener, the opacity pick test and the busy marker. Scene-specific preludes (what to
// stop, which sound, which pulse) stay in the scenes.
#include <functional>

#include "engine/types.h"

namespace engine {
class EventListenerKeyboard;
class Layer;
class Node;
class Touch;
}  // namespace engine

// The touch's view location carried to GL and then into `node`'s space (so a squeezed layer
// hit-tests in its unsqueezed units).
engine::Vec2 toLayerSpace(engine::Touch* touch, engine::Node* node);

// After `delay` (an action on `layer`): the full-screen advert, then the selection screen in a
// 0.1 s fade. A delay of 0 still waits for the action's first step.
void leaveToSelection(engine::Layer* layer, float delay);

// A back-key listener bound to `layer`, created disabled and enabled `delay` seconds later by a
// one-shot schedule keyed "EnableKeyBack". `onBack` runs for the back key only.
engine::EventListenerKeyboard* addBackKeyListener(engine::Layer* layer, std::function<void()> onBack,
                                                  float delay);

// Whether `point` (in `node`'s parent space) lies in `node`'s box and the node's own opacity is
// exactly `opacity`.
bool hitAtOpacity(engine::Node* node, const engine::Vec2& point, int opacity);

// A node marks the scene busy while any action runs on it.
bool isBusy(engine::Node* node);
// Runs a plain delay of `seconds` on `node`; with `stopFirst` its other actions go first.
void markBusy(engine::Node* node, float seconds, bool stopFirst);
