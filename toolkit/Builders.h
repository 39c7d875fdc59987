#pragma once
// Builders that put nodes on a parent. Positions and sizes are used as passed, in the
// parent's space. "Stretched" means x scale DesignScaleX() and y scale DesignScaleY().
#include <functional>
#include <string>

#include "engine/types.h"

namespace engine {
class Label;
class MenuItemImage;
class Node;
class ParticleSystem;
class Ref;
class SkeletonAnimation;
class SkeletonData;
class Sprite;
class Texture2D;
}  // namespace engine

// Sprites are stretched only when the parent is a layer (or derived from one).
engine::Sprite* createSprite(engine::Node* parent, engine::Texture2D* texture, float x, float y,
                             int z);
engine::Sprite* createSprite(engine::Node* parent, const std::string& file, float x, float y);
engine::Sprite* createSprite(engine::Node* parent, const std::string& file,
                             const engine::Vec2& position);
engine::Sprite* createSprite(engine::Node* parent, const std::string& file,
                             const engine::Vec2& position, int z);
engine::Sprite* createSprite(engine::Node* parent, const std::string& file, float x, float y,
                             int z);

// At the window centre, z 0. With a tall file (null or empty: none) while isIphone5 is set:
// that picture, unscaled; otherwise `file`, stretched whatever the parent.
engine::Sprite* createBackground(engine::Node* parent, const std::string& file,
                                 const char* tallFile = nullptr);

// A stretched image item alone in a new menu at (x, y), z 0; returns the item.
engine::MenuItemImage* createButton(engine::Node* parent, const std::string& normalImage,
                                    const std::string& selectedImage,
                                    const std::function<void(engine::Ref*)>& handler, float x,
                                    float y);

// Stretched label, anchor (0.5, 0.7), left and top alignment, z 1.
engine::Label* createLabel(engine::Node* parent, const std::string& text,
                           const std::string& fontFile, float x, float y, float fontSize,
                           const engine::Color3B& color, int tag);
engine::Label* createLabelSystem(engine::Node* parent, const std::string& text,
                                 const std::string& fontName, float x, float y, float fontSize,
                                 const engine::Color3B& color, int tag);

// On shared data (the caller keeps owning it): setup pose, "Idle" looping on track 0.
engine::SkeletonAnimation* createSkeletonAnimationWithData(engine::Node* parent,
                                                           engine::SkeletonData* data,
                                                           float scale,
                                                           const engine::Vec2& position, int z);
// Loaded at skeleton scale 1; no animation started.
engine::SkeletonAnimation* createSkeletonAnimation(engine::Node* parent,
                                                   const std::string& jsonFile,
                                                   const std::string& atlasFile, float scale,
                                                   const engine::Vec2& position, int z);

// With `stop` the emission is stopped at once.
engine::ParticleSystem* AddParticle(engine::Node* parent, const std::string& plistFile,
                                    const engine::Vec2& position, bool stop,
                                    bool removeWhenFinished, int z);
