// The editor's saved results shown on the hand, polled every frame: the finished nail cut to
// the hand's nail shape, with the finger's sticker picture over it.
#include "engine/file_utils.h"
#include "engine/render_texture.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "engine/texture_cache.h"
#include "scenes/design/HandOver.h"
#include "scenes/design/PlayArea.h"
#include "scenes/design/StudioNames.h"
#include "scenes/editor/FingerDesign.h"
#include "toolkit/DesignSpace.h"

using namespace engine;

namespace {

// Brings an edited nail back from disk as sprites on the hand. left_finger_1_schedule watches two
// flags, one for a single finger and one for the whole hand, and calls importFinger with the
// source finger and its targets. That loads the pictures through savedPicture, cuts the photo with
// maskedSpriteWithSprite and lays each result on its nail with poseOnNail. The copy to the other
// hand uses the same helpers.
constexpr const char* kMaskedFile = "MyImage.png";
constexpr int kImageZ = 90000000;
constexpr int kMaskZ = 900000001;
constexpr int kDesignZ = 1;
constexpr int kStickerZ = 2;
// The finger number is added to these bases: finger 3 gets design tag 7103 and sticker tag 7503,
// so the two ranges do not meet.
constexpr int kDesignTag = 7100;
constexpr int kStickerTag = 7500;
// Where the editor draws the nail on its 768 x 1024 canvas.
constexpr Vec2 kEditorNail{383, 590};

// Sticker offsets by finger 1..10: after a single-finger import, and after an apply-to-all
// import or a copy from the other hand.
constexpr Vec2 kSingleOffset[10] = {{-3, -20}, {-4, -20}, {-6, -20}, {-8, -20}, {-18, -20},
                                    {8, -20},  {8, -20},  {8, -20},  {8, -20},  {16, -20}};
// Differs from the single table on fingers 1 to 5 only: finger 4 goes from (-8, -20) to (-7, -15),
// while 6 to 10 are equal.
constexpr Vec2 kSpreadOffset[10] = {{-3, -15}, {-4, -15}, {-6, -15}, {-7, -15}, {-15, -15},
                                    {8, -20},  {8, -20},  {8, -20},  {8, -20},  {16, -20}};

}  // namespace

// Null covers both a missing file and one that does not decode, so callers need a single test. A
// texture already cached for the path is reused.
Texture2D* PlayArea::savedPicture(const std::string& name) {
  const std::string path = FingerDesign::writablePath(name);
  if (!FileUtils::getInstance()->isFileExist(path)) return nullptr;
  TextureCache* cache = TextureCache::getInstance();
  Texture2D* texture = cache->addImage(path);
  if (cache->isPlaceholder(texture)) {
    // A file that does not decode: drop the stand-in so a later good write loads afresh.
    cache->removeTexture(texture);
    return nullptr;
  }
  return texture;
}

Sprite* PlayArea::maskedSpriteWithSprite(Sprite* image, Sprite* mask, float offsetX, float offsetY) {
  const Vec2 imageAt = image->getPosition();
  const Vec2 maskAt = mask->getPosition();
  const Size imageSize = image->getContentSize();
  const Size maskSize = mask->getContentSize();
  // Shifts the image so that the part under the mask falls inside a target of the mask's size. A
  // 768 x 1024 image with a 100 x 150 mask at (383, 590) is centred at (51, -3), which puts image
  // point (383, 590) on the target's middle (50, 75).
  image->setPosition(imageSize.width / 2 - maskAt.x + maskSize.width / 2 - offsetX,
                     imageSize.height / 2 - maskAt.y + maskSize.height / 2 + offsetY);
  mask->setPosition(maskSize.width / 2, maskSize.height / 2);
  RenderTexture* target = RenderTexture::create(float(int(maskSize.width)), float(int(maskSize.height)));
  Sprite* result = nullptr;
  if (target) {
    // The mask's pixels replace the empty target; each image pixel is then multiplied by the
    // alpha already there.
    mask->setBlendFunc({gl::kOne, gl::kZero});
    mask->getTexture()->setAliasTexParameters();
    // Where the mask's alpha is 0 the image vanishes, and at one half a colour value of 200
    // becomes 100. The mask must therefore be drawn first.
    image->setBlendFunc({gl::kDstAlpha, gl::kZero});
    target->begin();
    mask->visit();
    image->visit();
    target->end();
    target->saveToFile(kMaskedFile, true);
    result = Sprite::createWithTexture(target->getSprite()->getTexture());
    result->setFlippedY(true);
    result->setPosition(maskAt);
  }
  // Restored because importFinger reuses the same pair for several fingers; otherwise the next cut
  // would start from the moved positions.
  image->setPosition(imageAt);
  mask->setPosition(maskAt);
  return result;
}

void PlayArea::left_finger_1_schedule(float) {
  const int hand = leftHandLayer->isVisible() ? 0 : rightHandLayer->isVisible() ? 1 : -1;
  if (isPlayarea) {
    if (hand >= 0) importFinger(hand, isPlayarea_finger_1, {isPlayarea_finger_1});
    // Cleared even if no hand is visible, so a request is tried once. With both flags set, the
    // single import goes first and the whole hand waits for the next call.
    isPlayarea = false;
    return;
  }
  if (isApplyToAll) {
    isApplyToAll = false;
    if (hand >= 0) {
      std::vector<int> all;
      for (int i = 0; i < kFingers; ++i) all.push_back(fingerOf(hand, i));
      importFinger(hand, isPlayarea_finger_1, all);
    }
  }
}

void PlayArea::importFinger(int hand, int source, const std::vector<int>& targets) {
  const bool single = targets.size() == 1;
  // Only fingers of the shown hand have nails there to carry a design.
  if (single && (source < fingerOf(hand, 0) || source > fingerOf(hand, kFingers - 1))) return;
  Texture2D* photo = savedPicture(FingerDesign::photoImageName(source));
  Texture2D* sticker = savedPicture(FingerDesign::stickerImageName(source));
  // With nothing saved for the source, designs and stickers already on the hand stay untouched.
  if (!photo && !sticker) return;
  isApplyRenderTexture = true;
  Layer* layer = hand ? rightHandLayer : leftHandLayer;
  if (photo) {
    importImage = Sprite::createWithTexture(photo);
    addChild(importImage, kImageZ);
    importMask = Sprite::create(studio::named(studio::kNailFormat, nailShapeChoice[hand]));
    importMask->setPosition(kEditorNail.x * DesignScaleX(), kEditorNail.y * DesignScaleY());
    addChild(importMask, kMaskZ);
  }
  for (int f : targets) {
    // Turns a finger number into the hand's own index, which starts at 0.
    Sprite* nailSprite = nail(hand, f - fingerOf(hand, 0));
    if (photo) {
      if (Sprite* design = maskedSpriteWithSprite(importImage, importMask, 0, 0)) {
        // The old design is removed only once its replacement exists, so a failed cut leaves it on
        // the nail.
        if (designSprite[f - 1]) designSprite[f - 1]->removeFromParentAndCleanup(true);
        designSprite[f - 1] = design;
        layer->addChild(design, kDesignZ);
        poseOnNail(design, nailSprite, Vec2());
        design->setTag(kDesignTag + f);
      }
    }
    if (sticker) {
      if (stickerSprite[f - 1]) stickerSprite[f - 1]->removeFromParentAndCleanup(true);
      Sprite* picture = Sprite::createWithTexture(sticker);
      stickerSprite[f - 1] = picture;
      layer->addChild(picture, kStickerZ);
      poseOnNail(picture, nailSprite, (single ? kSingleOffset : kSpreadOffset)[f - 1]);
      picture->setTag(kStickerTag + f);
    }
  }
  // The helper sprites exist only if there was a photo; a sticker alone never creates them.
  if (photo) {
    importImage->removeFromParentAndCleanup(true);
    importMask->removeFromParentAndCleanup(true);
    importImage = nullptr;
    importMask = nullptr;
  }
}

void PlayArea::poseOnNail(Sprite* picture, const Sprite* nailSprite, Vec2 offset) {
  // The nail's position is copied as plain numbers, so picture and nail must share the same parent
  // space. The offset is scaled to the screen but not turned with the nail.
  picture->setPosition(nailSprite->getPosition() +
                       Vec2(offset.x * DesignScaleX(), offset.y * DesignScaleY()));
  picture->setScale(nailSprite->getScaleX(), nailSprite->getScaleY());
  picture->setRotation(nailSprite->getRotation());
}

// Accepts fingers 1 to 10 only; there is no range check before the table is read.
Vec2 PlayArea::copyStickerOffset(int finger) { return kSpreadOffset[finger - 1]; }
