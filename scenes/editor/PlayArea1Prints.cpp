// Nail prints over the whole nail, and tinted flower prints stamped and erased on it.
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/audio_engine.h"
#include "engine/random.h"
#include "engine/settings_store.h"
#include "scenes/design/HandOver.h"
#include "scenes/editor/EditorKit.h"
#include "scenes/editor/PlayArea1.h"
#include "toolkit/SceneKit.h"

using namespace engine;
using namespace editorkit;

namespace {

constexpr const char* kSparkleFormat = "Object sparkle %d.mp3";
constexpr const char* kNailPrintFormat = "theme_%d_fingerPrint_%d.png";
constexpr const char* kFlowerPrintFormat = "greyscaleImage_flowerPrint_%d.png";
// Child order of a new stamp. saveDesign records the order with each piece and getData restores
// it.
constexpr int kPrintZ = 2;
constexpr float kTintBusyTime = 2.0f;

// Tint of tags 1001..1013; items carry only 1001..1008.
constexpr Color3B kTints[13] = {
    {255, 255, 255}, {255, 69, 68},  {232, 10, 4},   {0, 204, 51},  {0, 102, 51},
    {0, 204, 153},   {102, 153, 255}, {51, 102, 204}, {153, 102, 255}, {0, 180, 196},
    {1, 44, 144},    {83, 3, 203},   {255, 0, 216},
};

}  // namespace

void PlayArea1::FingerPrintAction(Ref* sender) {
  auto* item = static_cast<MenuItem*>(sender);
  const int n = item->getTag() - 1000;
  // n - 1 indexes the glow and item arrays below, so tags outside the strip are refused first.
  if (n < 1 || n > kNailPrints) return;
  AudioEngine::getInstance()->stopEffect(itemSoundId);
  // The remainder is 0 to 4, so the clip number is 1 to 5.
  itemSoundId = playOnce(named(kSparkleFormat, static_cast<int>(random::next32() % 5) + 1));
  schedule([this](float) { setnailPaintIndex(); }, kNailPaintIndexKey);
  for (Sprite* glow : fingerPrintStripGlow) glow->setVisible(false);
  fingerPrintStripGlow[n - 1]->setVisible(true);
  pressLook(fingerPrintStripItem[n - 1]);

  // Prints 1..10 praise a change and skip a repeat; 11..14 are set again, never praised.
  const bool praised = n <= 10;
  // A second press on print 4 finds nailPrintValue already at kNailPrintBase + 4 and skips the
  // block. For print 12, praised is false, so its texture is set each time.
  if (!(praised && nailPrintValue == kNailPrintBase + n)) {
    if (praised) Appriciation();
    nailPrintValue = kNailPrintBase + n;
    nailPrintSprite->setTexture(named(kNailPrintFormat, CurrentView, n));
    nailPrintSprite->setVisible(true);
  }
  SettingsStore* settings = SettingsStore::getInstance();
  // Written on a repeat as well. left_finger reads this key back when it saves, so the choice has
  // to be stored by then.
  settings->setIntegerForKey(FingerDesign::nailPaintKey(isPlayarea_finger_1), nailPrintValue);
  settings->flush();
}

// Tag 1000 turns on the eraser; 1001 to 1009 choose a flower and swap the flower strip for the
// tint strip.
void PlayArea1::FlowerPrintAction(Ref* sender) {
  auto* item = static_cast<MenuItem*>(sender);
  const int k = item->getTag() - 1000;
  if (k < 0 || k > 9) return;
  AudioEngine::getInstance()->stopEffect(itemSoundId);
  itemSoundId = playOnce(kOtherButtonPlain);
  for (Sprite* glow : flowerPrintStripGlow) glow->setVisible(false);
  flowerPrintStripGlow[k]->setVisible(true);
  for (Sprite* glow : tintStripGlow) glow->setVisible(false);

  // Erasing and stamping exclude each other: this branch ends print mode, and choosing a flower
  // ends eraser mode.
  if (k == 0) {
    isPrintEraserMode = true;
    printTintR = printTintG = printTintB = 0;
    isPrintMode = false;
    return;
  }
  isPrintEraserMode = false;
  flowerPrintStrip->setVisible(false);
  flowerPrintStrip->setTouchEnabled(false);
  flowerPrintStripMenu->setEnabled(false);
  tintStrip->setVisible(true);
  tintStripMenu->setPosition(580, 80);
  selectedTab = 1009;
  tintBackMenu->runAction(Sequence::create(DelayTime::create(0), Show::create()));
  scheduleOnce([this](float) { afterScroll(); }, 0.5f, "PlayArea1.afterScroll");
  // Entry 1 is the first tint, since entry 0 of this strip is the way back to the flowers.
  tintStripGlow[1]->setVisible(true);
  // The list shows tint 1 as chosen; it is applied too, so a stamp is never black by accident.
  printTintR = kTints[0].r;
  printTintG = kTints[0].g;
  printTintB = kTints[0].b;
  pressLook(item);
  // The name and tint stay set, so one choice serves any number of stamps.
  printImageName = named(kFlowerPrintFormat, k);
  isPrintMode = true;
}

void PlayArea1::ColorAction(Ref* sender) {
  auto* item = static_cast<MenuItem*>(sender);
  const int n = item->getTag() - 1000;
  // 0 returns to the flower strip and 1 to 8 choose a tint.
  if (n < 0 || n > 8) return;
  if (isBusy(background)) return;
  markBusy(background, kTintBusyTime, true);
  AudioEngine::getInstance()->stopEffect(itemSoundId);
  itemSoundId = playOnce(kTapButton);
  for (Sprite* glow : tintStripGlow) glow->setVisible(false);
  tintStripGlow[n]->setVisible(true);
  pressLook(tintStripItem[n]);

  if (n == 0) {
    tintStrip->setVisible(false);
    tintStripMenu->setEnabled(false);
    tintBackMenu->setVisible(false);
    flowerPrintStrip->setVisible(true);
    flowerPrintStripMenu->setEnabled(true);
    // The menu starts off to the left and slides in for half a second; afterScroll is scheduled
    // for the same delay.
    flowerPrintStripMenu->setPosition(-785, 80);
    flowerPrintStripMenu->runAction(MoveTo::create(0.5f, Vec2(700, 80)));
    selectedTab = 1004;
    scheduleOnce([this](float) { afterScroll(); }, 0.5f, "PlayArea1.afterScroll");
    return;
  }
  // The strip has the back entry at 0 and the table does not, hence n - 1: tag 1002 gives n = 2
  // and kTints[1], which is 255, 69, 68.
  printTintR = kTints[n - 1].r;
  printTintG = kTints[n - 1].g;
  printTintB = kTints[n - 1].b;
}

void PlayArea1::CreateFlowerPrint() {
  // Tags from 20000 up are strokes, and a record there would read back as nothing.
  if (printTag >= FingerDesign::kPrintTagEnd) return;
  Appriciation();
  isApplyRenderTexture = true;
  const Color3B tint(static_cast<uint8_t>(printTintR), static_cast<uint8_t>(printTintG),
                     static_cast<uint8_t>(printTintB));
  printSprite = Sprite::create(printImageName);
  addChild(printSprite, kPrintZ);
  printSprite->setScale(DesignScale());
  printSprite->setTag(printTag);
  printSprite->setPosition(touchPoint);
  printSprite->setColor(tint);
  // saveDesign takes the image name and tint from this look. Without it, the record would get an
  // empty name and a black tint.
  setPieceLook(printTag, printImageName, tint);

  SettingsStore* settings = SettingsStore::getInstance();
  settings->setIntegerForKey(FingerDesign::printRedKey(printTag), printTintR);
  settings->setIntegerForKey(FingerDesign::printGreenKey(printTag), printTintG);
  settings->setIntegerForKey(FingerDesign::printBlueKey(printTag), printTintB);
  settings->flush();
  settings->setStringForKey(FingerDesign::pieceImageKey(printTag), printImageName);
  settings->flush();
  // Advanced only after the sprite, look and settings have all used the same tag. The loops in
  // saveDesign, left_finger and erasePrintAt stop before printTag, so it must lie past the newest
  // stamp.
  ++printTag;
  undoItem->setOpacity(255);
  undoItem->setEnabled(true);
  printUndoArmed = 1;
}

// Erases at most one print per call: where several overlap under touchPoint, the one with the
// lowest tag goes.
void PlayArea1::erasePrintAt() {
  if (printTag == FingerDesign::kPrintTagFirst) return;
  for (int tag = FingerDesign::kPrintTagFirst; tag < printTag; ++tag) {
    // After a reload tags can have gaps, and an erased print keeps an empty box in place.
    Node* print = getChildByTag(tag);
    if (!print || print->getScaleX() == 0.0f) continue;
    if (print->getBoundingBox().containsPoint(touchPoint)) {
      // Scale 0 marks the print as deleted, so livePiece leaves it out of the next save;
      // removeData also takes its record out of this finger's file at once.
      print->setScale(0);
      removeData(isPlayarea_finger_1, tag);
      return;
    }
  }
}
