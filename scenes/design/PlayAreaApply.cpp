// One hand's choices and finger designs copied to the other hand, which is then shown.
#include "bridge/demoClass.h"
#include "engine/file_utils.h"
#include "engine/image.h"
#include "engine/menu.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "engine/texture_cache.h"
#include "scenes/design/HandOver.h"
#include "scenes/design/PlayArea.h"
#include "scenes/design/StudioNames.h"
#include "scenes/editor/FingerDesign.h"
#include "toolkit/DesignSpace.h"

using namespace engine;
using studio::named;

namespace {

// Copies finger designs on two levels: the saved files of each finger, and the sprites laid over
// the nails. applyToBothHands takes the visible hand as the source, runs copyHandDesigns, swaps
// which hand is shown and passes the choices on through applySource. Apply_Both_Hand then reads
// that array, stores the choices for both hands and redresses the sprites, so applySource has to
// be filled before it runs. ApplyLeftToRight and ApplyRightToLeft use the design copy alone.
constexpr int kDesignZ = 1;
// Above kDesignZ, so a sticker is drawn over the design on the same nail.
constexpr int kStickerZ = 2;
// Has to match the nail position used by importFinger, or a copied design would show a shifted
// part of the picture.
constexpr Vec2 kEditorNail{383, 590};

bool exists(const std::string& name) {
  return FileUtils::getInstance()->isFileExist(FingerDesign::writablePath(name));
}

void removeIfPresent(const std::string& name) {
  if (exists(name)) FileUtils::getInstance()->removeFile(FingerDesign::writablePath(name));
}

// The source picture decoded and written under the target's name; a source that is missing or
// does not decode leaves the target without that picture, as the source is. True when copied.
bool copyPicture(const std::string& from, const std::string& to) {
  Image image;
  // Evaluated left to right, so a save that fails also ends in the removal below, and the target
  // does not keep its old picture.
  if (exists(from) && image.initWithImageFile(FingerDesign::writablePath(from)) &&
      image.saveToFile(FingerDesign::writablePath(to))) {
    // A picture cached under the target's name would hide the new file.
    TextureCache::getInstance()->removeTextureForKey(FingerDesign::writablePath(to));
    return true;
  }
  removeIfPresent(to);
  return false;
}

}  // namespace

void PlayArea::applyToBothHands() {
  int from = -1;
  if (leftHandLayer->isVisible())
    from = 0;
  else if (rightHandLayer->isVisible())
    from = 1;
  // With neither hand visible there is no source, so nothing is copied or switched.
  if (from < 0) return;
  copyHandDesigns(from);
  studio::playOnce(studio::kOtherButtonSound);
  leftHandMenu->setVisible(from == 1);
  rightHandMenu->setVisible(from == 0);
  leftHandLayer->setVisible(from == 1);
  rightHandLayer->setVisible(from == 0);
  const auto& rings = from ? rightRingChoice : leftRingChoice;
  // Slots 0 to 3 are bracelet, suit, tattoo and nail shape. Ring k goes to slot 3 + k, so ring 1
  // is slot 4 and ring 5 is slot 8.
  applySource = {braceletChoice[from], nailSuitChoice[from], tattooChoice[from],
                 nailShapeChoice[from], rings[1], rings[2], rings[3], rings[4], rings[5]};
  // Comes after copyHandDesigns so that a nail suit also hides the design sprites just made.
  Apply_Both_Hand();
}

// Only the designs move here: bracelets, rings and the other choices stay as they are, and so does
// the shown hand.
void PlayArea::ApplyLeftToRight() { copyHandDesigns(0); }

void PlayArea::ApplyRightToLeft() { copyHandDesigns(1); }

void PlayArea::copyHandDesigns(int from) {
  // Hand 0 is left and 1 is right, so 1 - from is the opposite hand.
  const int to = 1 - from;
  Layer* target = to ? rightHandLayer : leftHandLayer;
  SettingsStore* settings = SettingsStore::getInstance();
  for (int i = 0; i < kFingers; ++i) {
    const int s = fingerOf(from, i);
    const int d = fingerOf(to, i);
    if (exists(FingerDesign::dataFileName(s))) {
      ValueMap records = FingerDesign::readDataFile(FingerDesign::writablePath(FingerDesign::dataFileName(s)));
      FileUtils::getInstance()->writeValueMapToFile(records, FingerDesign::writablePath(FingerDesign::dataFileName(d)));
    } else {
      // Else opening the target in the editor would bring back a design no longer shown.
      removeIfPresent(FingerDesign::dataFileName(d));
    }
    // The paint picture is copied on disk only; no sprite is built from it here.
    copyPicture(FingerDesign::paintImageName(s), FingerDesign::paintImageName(d));

    Texture2D* photo = nullptr;
    // Loaded from the target's own file. copyPicture has just dropped the cached texture, so the
    // new picture is read; a null result is handled as no picture.
    if (copyPicture(FingerDesign::photoImageName(s), FingerDesign::photoImageName(d)))
      photo = savedPicture(FingerDesign::photoImageName(d));
    if (photo) {
      importImage = Sprite::createWithTexture(photo);
      addChild(importImage);
      // The cut follows the source hand's nail shape, which applyToBothHands afterwards gives to
      // both hands.
      importMask = Sprite::create(named(studio::kNailFormat, nailShapeChoice[from]));
      importMask->setPosition(kEditorNail.x * DesignScaleX(), kEditorNail.y * DesignScaleY());
      addChild(importMask);
      // Finger numbers start at 1 and array slots at 0, so finger 6 lives in slot 5.
      if (designSprite[d - 1]) designSprite[d - 1]->removeFromParentAndCleanup(true);
      designSprite[d - 1] = maskedSpriteWithSprite(importImage, importMask, 0, 0);
      // Null when no render target could be made; the slot then stays empty.
      if (designSprite[d - 1]) {
        target->addChild(designSprite[d - 1], kDesignZ);
        poseOnNail(designSprite[d - 1], nail(to, i), Vec2());
      }
      importImage->removeFromParentAndCleanup(true);
      importMask->removeFromParentAndCleanup(true);
      importImage = nullptr;
      importMask = nullptr;
    } else if (designSprite[d - 1]) {
      // The source has no picture, so the target's old design goes too. The slot must be cleared
      // with it, as later loops treat a non-null entry as a live sprite.
      designSprite[d - 1]->removeFromParentAndCleanup(true);
      designSprite[d - 1] = nullptr;
      demoClass::removeTexcher(d);
    }
    // An unset source key reads as 0, and that 0 replaces whatever the target had.
    settings->setIntegerForKey(FingerDesign::nailPaintKey(d).c_str(),
                               settings->getIntegerForKey(FingerDesign::nailPaintKey(s).c_str(), 0));
    settings->flush();
  }

  for (int i = 0; i < kFingers; ++i) {
    const int s = fingerOf(from, i);
    const int d = fingerOf(to, i);
    Texture2D* sticker = nullptr;
    if (copyPicture(FingerDesign::stickerImageName(s), FingerDesign::stickerImageName(d)))
      sticker = savedPicture(FingerDesign::stickerImageName(d));
    if (sticker) {
      if (stickerSprite[d - 1]) stickerSprite[d - 1]->removeFromParentAndCleanup(true);
      stickerSprite[d - 1] = Sprite::createWithTexture(sticker);
      target->addChild(stickerSprite[d - 1], kStickerZ);
      // The offset is looked up by the target finger, because the table differs between the hands.
      poseOnNail(stickerSprite[d - 1], nail(to, i), copyStickerOffset(d));
    } else if (stickerSprite[d - 1]) {
      stickerSprite[d - 1]->removeFromParentAndCleanup(true);
      stickerSprite[d - 1] = nullptr;
      demoClass::removeTexcher(d);
    }
  }
}

void PlayArea::Apply_Both_Hand() {
  studio::playOnce(studio::kTapSound);
  const int bracelet = applySource[0];
  const int suit = applySource[1];
  const int tattoo = applySource[2];
  braceletChoice = {bracelet, bracelet};
  tattooChoice = {tattoo, tattoo};
  nailSuitChoice = {suit, suit};
  nailShapeChoice = {applySource[3], applySource[3]};
  LeftNail = RightNail = applySource[3];
  for (int k = 1; k <= kFingers; ++k) leftRingChoice[k] = rightRingChoice[k] = applySource[3 + k];

  for (Sprite* s : {leftBracelet, rightBracelet}) {
    s->setVisible(bracelet != 0);
    // Choice 0 means none, so the picture name is built only for a real choice.
    if (bracelet) s->setTexture(named(studio::kBraceletFormat, CurrentView, bracelet));
  }

  if (suit == 0) {
    leftNailSuit->setVisible(false);
    rightNailSuit->setVisible(false);
    for (int i = 0; i < kFingers; ++i) {
      for (int h = 0; h < 2; ++h) {
        nail(h, i)->setVisible(true);
        glow(h, i)->setVisible(true);
        // Designs hidden by an earlier suit return together with their nails; fingers without a
        // design have a null slot.
        if (Sprite* design = designSprite[fingerOf(h, i) - 1]) design->setVisible(true);
      }
    }
  } else {
    // The shape copied above stays, but the suit covers the nails, so none is drawn.
    applySource[3] = 0;
    for (int h = 0; h < 2; ++h) {
      for (int i = 0; i < kFingers; ++i) {
        nail(h, i)->setVisible(false);
        glow(h, i)->setVisible(false);
      }
      nailSuit(h)->setVisible(true);
    }
    for (Sprite* design : designSprite)
      if (design) design->setVisible(false);
    for (int h = 0; h < 2; ++h) nailSuit(h)->setTexture(named(studio::kNailSuitFormat, CurrentView, suit));
  }

  // Tattoo sprites are changed only if at least one of them is already showing.
  if (leftTattoo->isVisible() || rightTattoo->isVisible()) {
    for (Sprite* s : {leftTattoo, rightTattoo}) {
      s->setVisible(tattoo != 0);
      if (tattoo) s->setTexture(named(studio::kTattooFormat, CurrentView, tattoo));
    }
  }

  // Slot 3 was zeroed if a suit is worn, so this block cannot hide the suit again or bring the
  // nails back.
  if (const int shape = applySource[3]) {
    leftNailSuit->setVisible(false);
    rightNailSuit->setVisible(false);
    for (int h : {1, 0}) {
      for (int i = 0; i < kFingers; ++i) {
        nail(h, i)->setVisible(true);
        glow(h, i)->setVisible(true);
        nail(h, i)->setTexture(named(studio::kNailFormat, shape));
        glow(h, i)->setTexture(named(studio::kGlowFormat, shape));
      }
    }
  }

  for (int k = 1; k <= kFingers; ++k) {
    const int ring = applySource[3 + k];
    for (Sprite* s : {leftRing[k - 1], rightRing[k - 1]}) {
      if (ring) s->setTexture(named(studio::kRingFormat, CurrentView, ring));
      s->setVisible(ring != 0);
    }
  }
}
