/*
 * Creates sprites, buttons, labels, skeletons and particle systems and adds them to a parent,
 * which then keeps them alive; the returned pointer is for further setup and is not an owning one.
 * Most builders create the node, set its position and scale, and add it with its z order. Scaling
 * is where they differ: plain sprites ask isLayer() first, labels and button items are always
 * stretched, and skeletons take the scale passed in. Pointers are used unchecked, so the parent
 * must exist and the named resources must load.
 */
#include "toolkit/Builders.h"

#include "app/Globals.h"
#include "app/SkeletonCache.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/menu_item.h"
#include "engine/particle_system.h"
#include "engine/scene.h"
#include "engine/skeleton_animation.h"
#include "engine/sprite.h"
#include "toolkit/DesignSpace.h"

using namespace engine;

namespace {

// The point 70% of the way up the label lies on the given position: for a label 40 high, 28 is
// below it and 12 above, before stretching.
constexpr Vec2 kLabelAnchor{0.5f, 0.7f};
constexpr int kLabelZ = 1;
constexpr const char* kIdleAnimation = "Idle";

// Sets both scales outright, replacing any scale the node had before instead of multiplying it.
void stretch(Node* node) { node->setScale(DesignScaleX(), DesignScaleY()); }

// Sprites stretch only on layers; on any other parent they keep scale 1.
Sprite* placeSprite(Node* parent, Sprite* sprite, Vec2 position, int z) {
  sprite->setPosition(position);
  // Tests the direct parent only; a sprite placed on a stretched sprite already inherits that
  // scale, and stretching it again would apply it twice.
  if (isLayer(parent)) stretch(sprite);
  parent->addChild(sprite, z);
  return sprite;
}

Vec2 windowCentre() {
  // Read on each call, so a changed design size is picked up; 768 x 1024 gives (384, 512).
  Size win = Director::getInstance()->getWinSize();
  return Vec2(win.width / 2, win.height / 2);
}

Label* placeLabel(Node* parent, Label* label, float x, float y, const Color3B& color, int tag) {
  label->setAnchorPoint(kLabelAnchor);
  label->setPosition(x, y);
  // No isLayer() test here, so a label on a stretched parent gets both scales.
  stretch(label);
  label->setTag(tag);
  label->setColor(color);
  parent->addChild(label, kLabelZ);
  return label;
}

}  // namespace

Sprite* createSprite(Node* parent, Texture2D* texture, float x, float y, int z) {
  Sprite* sprite = Sprite::createWithTexture(texture);
  sprite->setPosition(x, y);
  if (isLayer(parent)) stretch(sprite);
  parent->addChild(sprite);
  // The sprite is added first and given its z afterwards, which ends in the same order as passing
  // z to addChild().
  sprite->setLocalZOrder(z);
  return sprite;
}

Sprite* createSprite(Node* parent, const std::string& file, float x, float y) {
  return placeSprite(parent, Sprite::create(file), Vec2(x, y), 0);
}

Sprite* createSprite(Node* parent, const std::string& file, const Vec2& position) {
  return placeSprite(parent, Sprite::create(file), position, 0);
}

Sprite* createSprite(Node* parent, const std::string& file, const Vec2& position, int z) {
  return placeSprite(parent, Sprite::create(file), position, z);
}

Sprite* createSprite(Node* parent, const std::string& file, float x, float y, int z) {
  return placeSprite(parent, Sprite::create(file), Vec2(x, y), z);
}

Sprite* createBackground(Node* parent, const std::string& file, const char* tallFile) {
  Sprite* sprite = nullptr;
  // The pointer is tested before it is read, so null and an empty string both fall through to the
  // ordinary file.
  if (tallFile && *tallFile && isIphone5) {
    sprite = Sprite::create(tallFile);
  } else {
    sprite = Sprite::create(file);
    stretch(sprite);
  }
  sprite->setPosition(windowCentre());
  parent->addChild(sprite, 0);
  return sprite;
}

MenuItemImage* createButton(Node* parent, const std::string& normalImage,
                            const std::string& selectedImage,
                            const std::function<void(Ref*)>& handler, float x, float y) {
  MenuItemImage* item = MenuItemImage::create(normalImage, selectedImage, handler);
  stretch(item);
  // The null pointer ends the variable argument list and must stay last.
  Menu* menu = Menu::create(item, nullptr);
  // The menu carries the position while the item stays at the menu's origin. To move or remove the
  // whole button later, go through the item's parent.
  menu->setPosition(x, y);
  parent->addChild(menu, 0);
  return item;
}

Label* createLabel(Node* parent, const std::string& text, const std::string& fontFile, float x,
                   float y, float fontSize, const Color3B& color, int tag) {
  // A zero size sets no fixed box, so the label is as large as its text.
  Label* label = Label::createWithTTF(text, fontFile, fontSize, Size::ZERO,
                                      TextHAlignment::kLeft, TextVAlignment::kTop);
  return placeLabel(parent, label, x, y, color, tag);
}

Label* createLabelSystem(Node* parent, const std::string& text, const std::string& fontName,
                         float x, float y, float fontSize, const Color3B& color, int tag) {
  Label* label = Label::createWithSystemFont(text, fontName, fontSize, Size::ZERO,
                                             TextHAlignment::kLeft, TextVAlignment::kTop);
  return placeLabel(parent, label, x, y, color, tag);
}

SkeletonAnimation* createSkeletonAnimationWithData(Node* parent, SkeletonData* data, float scale,
                                                   const Vec2& position, int z) {
  // False means the skeleton does not free the data. The data must outlive the skeleton, and one
  // set can serve several skeletons.
  SkeletonAnimation* skeleton = SkeletonAnimation::createWithData(data, false);
  skeleton->setScale(scale);
  skeleton->setSlotsToSetupPose();
  skeleton->setPosition(position);
  skeleton->setAnimation(0, kIdleAnimation, true);
  parent->addChild(skeleton, z);
  return skeleton;
}

SkeletonAnimation* createSkeletonAnimation(Node* parent, const std::string& jsonFile,
                                           const std::string& atlasFile, float scale,
                                           const Vec2& position, int z) {
  // Through the game's skeleton loader, which shares data per atlas for the whole process.
  SkeletonAnimation* skeleton = createSkeletonWithCache(jsonFile, atlasFile, 1.0f);
  // The scale goes on the node and the load always uses 1, so callers wanting different sizes can
  // share the same cached data.
  skeleton->setScale(scale);
  skeleton->setPosition(position);
  parent->addChild(skeleton, z);
  return skeleton;
}

ParticleSystem* AddParticle(Node* parent, const std::string& plistFile, const Vec2& position,
                            bool stop, bool removeWhenFinished, int z) {
  ParticleSystem* particles = ParticleSystem::create(plistFile);
  particles->setPosition(position);
  parent->addChild(particles, z);
  // Set before the stop below, so the flag is already in place when emission ends. With removal
  // on, the system leaves its parent once its particles are gone, and a returned pointer kept
  // beyond that needs its own reference.
  particles->setAutoRemoveOnFinish(removeWhenFinished);
  if (stop) particles->stopSystem();
  return particles;
}
