#pragma once
// Small helpers shared by the editor's files: file names with numbers, sprites placed in
// design units, the press look of items and the tap sounds.
#include <cstdio>
#include <string>

#include "engine/actions_interval.h"
#include "engine/audio_engine.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "toolkit/DesignSpace.h"

namespace editorkit {

inline std::string named(const char* format, int n) {
  char buf[128];
  std::snprintf(buf, sizeof buf, format, n);
  return buf;
}

inline std::string named(const char* format, int a, int b) {
  char buf[128];
  std::snprintf(buf, sizeof buf, format, a, b);
  return buf;
}

inline void stretch(engine::Node* node) { node->setScale(DesignScaleX(), DesignScaleY()); }

inline engine::Vec2 design(float x, float y) { return {x * DesignScaleX(), y * DesignScaleY()}; }

// A child of the layer at a design position.
inline engine::Sprite* addSprite(engine::Node* parent, const std::string& file,
                                 engine::Vec2 designPosition, int z) {
  engine::Sprite* sprite = engine::Sprite::create(file);
  sprite->setPosition(design(designPosition.x, designPosition.y));
  parent->addChild(sprite, z);
  return sprite;
}

// A child of a panel: placed in the panel's own units, scale 1.
inline engine::Sprite* addPanelSprite(engine::Node* panel, const std::string& file,
                                      engine::Vec2 position, int z) {
  engine::Sprite* sprite = engine::Sprite::create(file);
  sprite->setPosition(position);
  panel->addChild(sprite, z);
  return sprite;
}

// The press look: down to 150 in 0.2 s, then back to 255 at once.
inline void pressLook(engine::Node* node) {
  node->runAction(engine::Sequence::create(engine::FadeTo::create(0.2f, 150),
                                           engine::FadeTo::create(0, 255)));
}

inline unsigned playOnce(const std::string& file) {
  return engine::AudioEngine::getInstance()->playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

inline constexpr const char* kTapButton = "tap button.mp3";
inline constexpr const char* kOtherButton = "0. other button.mp3";
inline constexpr const char* kOtherButtonPlain = "other_button.mp3";
inline constexpr const char* kPopupOpen = "window pop up open.mp3";
inline constexpr const char* kPopupClose = "window pop up close.mp3";

inline constexpr const char* kNailPaintIndexKey = "PlayArea1.setnailPaintIndex";

// Where a panel rests and where it waits off-screen.
inline constexpr float kPanelShownX = 573;
inline constexpr float kPanelParkedX = 1073;
inline constexpr float kPanelY = 559;

}  // namespace editorkit
