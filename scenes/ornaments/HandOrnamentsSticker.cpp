// The sticker popup, the hand-over back from the sticker layer, and the placed sticker's
// one- and two-finger gestures.
#include <cmath>

#include "app/Globals.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/menu.h"
#include "engine/menu_item.h"
#include "engine/render_texture.h"
#include "engine/renderer.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "engine/texture_cache.h"
#include "engine/touch.h"
#include "scenes/ornaments/HandOrnaments.h"
#include "scenes/ornaments/OrnamentsLayout.h"
#include "scenes/ornaments/StickerView.h"
#include "toolkit/Builders.h"

using namespace engine;
using namespace ornaments;

namespace {

constexpr const char* kPopupVoice = "Choose your tattoo.mp3";
constexpr const char* kBackdropPicture = "SVbg.png";
constexpr const char* kBoardPicture = "LOsaturation.png";
constexpr const char* kStickerButtonPicture = "LOSeelctTatto%d.png";
constexpr const char* kClosePicture = "LOclose.png";
constexpr const char* kSilverPicture = "stickerSilver%d.png";
constexpr const char* kGoldPicture = "stickerGold%d.png";
constexpr const char* kStickerRender = "photocandy.png";
constexpr const char* kWhichStickerKey = "whichsticker_pass";
constexpr const char* kStickerKey = "sticker_maintaion";
constexpr const char* kNoTattooKey = "NoTattoUse";
// sticker() stores this value under kNoTattooKey as its last setting, once the render and
// phaseDone() are behind it.
constexpr float kStickerAppliedMark = 11.0f;
constexpr int kCloseMenuZ = 20;
// Degrees in one radian: std::atan2 answers in radians, while the sprite's rotation is kept in
// degrees.
constexpr float kRadiansToDegrees = 57.29578f;
constexpr float kMaxScale = 1.5f;
constexpr float kMinScale = 0.9f;

// Offsets from the popup's centre in design units, indexed by button tag. Entry 0 is a filler
// because tags start at 1. Sticker 1, for example, lies at (384 - 223, 512 + 182) = (161, 694).
constexpr Vec2 kStickerOffsets[HandOrnaments::kItems + 1] = {
    {},          {-223, 182}, {-44, 182},   {176, 182},  {-202, -39}, {-10, -39},
    {183, -39}, {-231, -264}, {-98, -264}, {37, -264},  {193, -264}};

// The same picture serves both button states, and x and y are scaled separately so the item
// follows the window's proportions.
MenuItemImage* stretchedItem(const std::string& picture, const MenuCallback& action) {
  MenuItemImage* item = MenuItemImage::create(picture, picture, action);
  item->setScale(DesignScaleX(), DesignScaleY());
  return item;
}

}  // namespace

// Builds a new popup layer on each call. A slider at scale 1 is hidden here, and onClick() and
// sticker() use the same scale test before they show it again, so a slider at another scale keeps
// its visibility throughout.
void HandOrnaments::popup() {
  if (hueSlider->getScale() == 1) hueSlider->setVisible(false);
  AudioEngine* audio = AudioEngine::getInstance();
  audio->stopEffect(voiceId);
  voiceId = audio->playEffect(kPopupVoice);

  popupLayer = Layer::create();
  addChild(popupLayer, kPopupZ);
  const Vec2 centre = design(384, 512);
  // The backdrop has no action: taps on it go nowhere and stop there.
  MenuItemImage* backdrop = stretchedItem(kBackdropPicture, nullptr);
  Menu* backdropMenu = Menu::create(backdrop);
  backdropMenu->setPosition(centre);
  popupLayer->addChild(backdropMenu);
  createSprite(popupLayer, kBoardPicture, design(387, 503));

  // One handler serves the ten sticker buttons and the close button; onClick() tells them apart by
  // tag.
  auto click = [this](Ref* sender) { onClick(sender); };
  Menu* stickers = Menu::create();
  stickers->setPosition(centre);
  for (int k = 1; k <= kItems; ++k) {
    MenuItemImage* button = stretchedItem(numbered(kStickerButtonPicture, k), click);
    button->setTag(k);
    button->setPosition(design(kStickerOffsets[k].x, kStickerOffsets[k].y));
    stickers->addChild(button);
  }
  popupLayer->addChild(stickers);

  MenuItemImage* close = stretchedItem(kClosePicture, click);
  close->setTag(kPopupCloseTag);
  Menu* closeMenu = Menu::create(close);
  closeMenu->setPosition(design(685, 912));
  popupLayer->addChild(closeMenu, kCloseMenuZ);

  // This has to follow stretchedItem(), which has already set the y scale that is replaced here.
  if (isIphone5) backdrop->setScaleY(kBackgroundStretch);
}

// Closes the popup or opens the sticker layer. A sender that is not a Node reads as tag 0, which
// lies outside the sticker range 1..kItems.
void HandOrnaments::onClick(Ref* sender) {
  AudioEngine::getInstance()->playEffect(kButtonSound);
  auto* node = dynamic_cast<Node*>(sender);
  const int tag = node ? node->getTag() : 0;
  if (tag == kPopupCloseTag) {
    // Closing without a choice brings back a sticker applied earlier, and shows none if sticker()
    // has not run yet.
    handSticker->setVisible(stickerApplied);
    if (hueSlider->getScale() == 1) hueSlider->setVisible(true);
    hueSlider->setPosition(parked());
    if (popupLayer) popupLayer->setPosition(parked());
  } else if (tag >= 1 && tag <= kItems) {
    // Must be set before StickerView::create(), whose init() builds its file names and positions
    // from this number.
    setStickerNo = tag;
    if (popupLayer) popupLayer->setPosition(parked());
    // The layer has to be a direct child of this scene: StickerView::donePress() finds its way
    // back to sticker() through getParent().
    if (StickerView* layer = StickerView::create()) addChild(layer, kPopupZ);
  }
}

// Called by StickerView::donePress() when the brushing is finished. It dresses the placed sticker,
// saves its picture to a file and records the choice in the settings.
void HandOrnaments::sticker() {
  stickerApplied = true;
  stickerDone = true;
  // StickerView::pickBottle() leaves 1 for gold or 2 for silver here; with another value the
  // sprite keeps its present texture.
  if (whichSticker == 2) {
    handSticker->setTexture(numbered(kSilverPicture, setStickerNo));
  } else if (whichSticker == 1) {
    handSticker->setTexture(numbered(kGoldPicture, setStickerNo));
  }
  if (hueSlider->getScale() == 1) hueSlider->setVisible(true);
  hueSlider->setPosition(parked());
  const Vec2 onHand = design(384, 430);
  handSticker->setPosition(onHand);
  handSticker->setVisible(true);

  FileUtils* files = FileUtils::getInstance();
  const std::string picture = files->getWritablePath() + kStickerRender;
  // The old file goes first, so if the render texture can't be created no picture of an earlier
  // sticker is left behind.
  if (files->isFileExist(picture)) files->removeFile(picture);

  const Size size = handSticker->getContentSize();
  // The texture is just as large as the sticker, so the sprite moves to the texture's middle for
  // the drawing. A 200 x 100 sticker goes to (100, 50); left at its place on the hand it could
  // fall outside the texture.
  handSticker->setPosition(size.width / 2, size.height / 2);
  if (RenderTexture* render = RenderTexture::create(size.width, size.height)) {
    render->setPosition(size.width / 2, size.height / 2);
    TextureCache* cache = TextureCache::getInstance();
    cache->removeAllTextures();
    cache->removeUnusedTextures();
    Renderer* renderer = Director::getInstance()->getRenderer();
    // Draws what is already queued before the sticker's own drawing starts.
    renderer->render();
    render->begin();
    handSticker->visit();
    render->end();
    // Carries out the sticker's queued drawing, so that the texture has its content before it is
    // saved.
    renderer->render();
    render->saveToFile(kStickerRender, true);
  }
  // Undoes the move made for the render and puts the sticker back on the hand.
  handSticker->setPosition(onHand);

  phaseDone();
  SettingsStore* store = SettingsStore::getInstance();
  store->setIntegerForKey(kWhichStickerKey, whichSticker);
  store->flush();
  // The number is stored as a float, sticker 7 as 7.0, unlike the integer kept under
  // kWhichStickerKey.
  store->setFloatForKey(kStickerKey, static_cast<float>(setStickerNo));
  store->flush();
  store->setFloatForKey(kNoTattooKey, kStickerAppliedMark);
  store->flush();
}

// Exactly two touches turn and scale the sticker; any other count puts it at touchPoint, which the
// caller must have updated first.
void HandOrnaments::stickerGesture(const std::vector<Touch*>& touches) {
  if (touches.size() != 2) {
    handSticker->setPosition(touchPoint);
    return;
  }
  const Vec2 p0 = touches[0]->getLocationInView();
  const Vec2 p1 = touches[1]->getLocationInView();
  const Vec2 q0 = touches[0]->getPreviousLocationInView();
  const Vec2 q1 = touches[1]->getPreviousLocationInView();
  // With x as the first argument the angle is measured from the y axis: a finger difference of (0,
  // 100) gives 0 degrees and (100, 0) gives 90.
  const float angle = std::atan2(p0.x - p1.x, p0.y - p1.y) * kRadiansToDegrees;
  // Only the change since the previous call is applied, so the sticker goes on from its present
  // rotation. With lastAngle 30 and angle 40 it drops by 10 degrees. The first move of a gesture
  // is measured against whatever lastAngle then holds.
  handSticker->setRotation(handSticker->getRotation() - (angle - lastAngle));
  lastAngle = angle;

  const float now = p0.distance(p1);
  const float before = q0.distance(q1);
  // Fingers that were together give an endless ratio: read it as "as big as allowed", and
  // two fingers on one spot as "no size at all", as the limits would.
  float scale;
  if (before > 0) {
    // Fingers going from 100 to 110 apart take a scale of 1.2 to 1.32; from 1.4, a spread of 100
    // to 120 gives 1.68, which is cut to 1.5 below.
    scale = handSticker->getScale() * (now / before);
  } else {
    scale = now > 0 ? kMaxScale : kMinScale;
  }
  // The second test is written as a negation so that a NaN, which fails every comparison, also
  // ends at kMinScale.
  if (scale >= kMaxScale) {
    scale = kMaxScale;
  } else if (!(scale > kMinScale)) {
    scale = kMinScale;
  }
  handSticker->setScale(scale);
}
