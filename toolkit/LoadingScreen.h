#pragma once
// The loading overlay: background, spinner and a title chosen by LanguageID.

namespace engine {
class Node;
}

inline constexpr int kLoadingBackgroundTag = 7777;
inline constexpr int kLoadingSpinnerTag = 7778;
inline constexpr int kLoadingTitleTag = 7779;

void AddLoadingScreen(engine::Node* parent);
// Removes whichever of the three is present, with cleanup.
void RemoveLoadingScreen(engine::Node* parent);
