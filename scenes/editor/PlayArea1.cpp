#include "scenes/editor/PlayArea1.h"

#include <cstdio>

#include "app/Globals.h"
#include "bridge/demoClass.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/settings_store.h"
#include "engine/texture_cache.h"
#include "scenes/design/HandOver.h"
#include "toolkit/DesignSpace.h"
#include "toolkit/GoogleAnalytics.h"

using namespace engine;

namespace {

constexpr const char* kScreenName = "Quenlobarth : playarea1";
constexpr const char* kBackgroundFormat = "theme_ipad_bg_%d.png";
constexpr const char* kFingerFormat = "Finger_%d.png";
constexpr const char* kEditPanelFormat = "theme_%d_Back.png";
constexpr const char* kUnlockedFormat = "theme_%d_Unlocked.png";
constexpr const char* kRotateRightFormat = "theme_%d_Rotate_Right.png";
constexpr const char* kBiggerFormat = "theme_%d_Big.png";
constexpr const char* kPreviewFormat = "theme_%d_diamond_1.png";
constexpr const char* kSmallerFormat = "theme_%d_Small.png";
constexpr const char* kRotateLeftFormat = "theme_%d_Rotate_Left.png";
constexpr const char* kDeleteFormat = "theme_%d_Delete.png";
constexpr const char* kNailFormat = "Finger_Nail_%d.png";
constexpr const char* kNailPrintFormat = "theme_%d_fingerPrint_%d.png";

constexpr const char* kCheckFingerKey = "PlayArea1.check_finger_value";
constexpr const char* kTouchOnKey = "PlayArea1.setTochOn";
constexpr const char* kNailPaintIndexKey = "PlayArea1.setnailPaintIndex";

constexpr float kTouchOnDelay = 1.0f;
constexpr float kPreviewScale = 0.25f;
// Tall screens squeeze the layer and stretch the background back.
constexpr float kTallLayerScaleY = 0.8f;
constexpr float kTallBackgroundScaleY = 1.3f;

std::string named(const char* format, int n) {
  char buf[128];
  std::snprintf(buf, sizeof buf, format, n);
  return buf;
}

std::string named(const char* format, int a, int b) {
  char buf[128];
  std::snprintf(buf, sizeof buf, format, a, b);
  return buf;
}

void stretch(Node* node) { node->setScale(DesignScaleX(), DesignScaleY()); }

Sprite* addSprite(Node* parent, const std::string& file, Vec2 designPosition, int z) {
  Sprite* sprite = Sprite::create(file);
  sprite->setPosition(designPosition.x * DesignScaleX(), designPosition.y * DesignScaleY());
  parent->addChild(sprite, z);
  return sprite;
}

// A child of a panel: placed in the panel's own units, scale 1.
Sprite* addPanelSprite(Node* panel, const std::string& file, Vec2 position, int z) {
  Sprite* sprite = Sprite::create(file);
  sprite->setPosition(position);
  panel->addChild(sprite, z);
  return sprite;
}

}  // namespace

PlayArea1* PlayArea1::create() {
  auto* layer = new PlayArea1();
  if (layer->init()) {
    layer->autorelease();
    return layer;
  }
  delete layer;
  return nullptr;
}

Scene* PlayArea1::scene() {
  Scene* scene = Scene::create();
  if (PlayArea1* layer = create()) scene->addChild(layer);
  return scene;
}

bool PlayArea1::init() {
  if (!Layer::init()) return false;
  GoogleAnalytics::sendScreen(kScreenName);
  demoClass::QebPromotion_ShowHomeScreenPopup(false);
  demoClass::QebPromotion_HideMoreButton();

  strokeTag = kStrokeTagStart;
  stickerTag = FingerDesign::kStickerTagFirst;
  nailPrintValue = kNailPrintBase;
  printTag = FingerDesign::kPrintTagFirst;

  const int finger = isPlayarea_finger_1;
  const int nailShape = WhichHand == 1 ? RightNail : LeftNail;

  background = addSprite(this, named(kBackgroundFormat, CurrentView), {384, 512}, 0);
  stretch(background);
  fingerSprite = addSprite(this, named(kFingerFormat, fingureColorValue), {386, 197}, 4);
  stretch(fingerSprite);

  // The edit panel of a selected sticker waits off-screen.
  editPanel = addSprite(this, named(kEditPanelFormat, CurrentView), {1073, 559}, 5);
  editPanel->setScale(DesignScaleX(), DesignScaleY() * ScaleY);
  lockButton = addPanelSprite(editPanel, named(kUnlockedFormat, CurrentView), {39, 384}, 5);
  rotateRightButton = addPanelSprite(editPanel, named(kRotateRightFormat, CurrentView), {39, 328}, 5);
  biggerButton = addPanelSprite(editPanel, named(kBiggerFormat, CurrentView), {39, 271}, 5);
  selectionPreview = addPanelSprite(editPanel, named(kPreviewFormat, CurrentView), {39, 204}, 5);
  selectionPreview->setScale(kPreviewScale);
  smallerButton = addPanelSprite(editPanel, named(kSmallerFormat, CurrentView), {39, 148}, 5);
  rotateLeftButton = addPanelSprite(editPanel, named(kRotateLeftFormat, CurrentView), {39, 93}, 5);
  deleteButton = addPanelSprite(editPanel, named(kDeleteFormat, CurrentView), {39, 38}, 5);

  nailSprite = addSprite(this, named(kNailFormat, nailShape), {383, 590}, 0);
  stretch(nailSprite);

  // Earlier paint comes back flattened, under the canvas.
  const std::string savedPaint = FingerDesign::writablePath(FingerDesign::paintImageName(finger));
  if (FileUtils::getInstance()->isFileExist(savedPaint)) {
    savedPaintSprite = addSprite(this, savedPaint, {384, 512}, 0);
  }

  canvasTexture = RenderTexture::create(768 * DesignScaleX(), 1024 * DesignScaleY());
  if (canvasTexture) {
    canvasTexture->setPosition(384 * DesignScaleX(), 512 * DesignScaleY());
    addChild(canvasTexture, 1);
  }

  nailPrintSprite = addSprite(this, named(kNailFormat, fingureNailShapeValue), {381, 590}, 1);
  stretch(nailPrintSprite);
  nailPrintSprite->setVisible(false);

  const int nailPrint =
      SettingsStore::getInstance()->getIntegerForKey(FingerDesign::nailPaintKey(finger), 0);
  if (nailPrint != 0) {
    nailPrintValue = nailPrint;
    nailPrintSprite->setTexture(
        named(kNailPrintFormat, CurrentView, nailPrintValue - kNailPrintBase));
    nailPrintSprite->setVisible(true);
  }

  check_finger_value();
  schedule([this](float) { check_finger_value(); }, kCheckFingerKey);

  getData();

  scheduleOnce([this](float) { setTochOn(); }, kTouchOnDelay, kTouchOnKey);

  if (isIphone5) {
    setScaleY(kTallLayerScaleY);
    background->setScaleY(kTallBackgroundScaleY);
  }
  return true;
}

// Input belongs to the editor's tools and back key, which this layer does not carry yet.
void PlayArea1::onKeyReleased(KeyCode, Event*) {}
bool PlayArea1::onTouchesBegan(Touch*, Event*) { return true; }
void PlayArea1::onTouchesMoved(Touch*, Event*) {}
void PlayArea1::onTouchesEnded(Touch*, Event*) {}

void PlayArea1::check_finger_value() {
  fingureColorValue = Hand_Select;
  if (fingerSprite) {
    fingerSprite->setTexture(
        TextureCache::getInstance()->addImage(named(kFingerFormat, fingureColorValue)));
  }
}

void PlayArea1::setTochOn() {
  if (keyListener) keyListener->setEnabled(true);
  isMultiLanguagePopupOpen = false;
}

void PlayArea1::setnailPaintIndex() {
  if (nailPrintSprite) nailPrintSprite->setLocalZOrder(1);
}

void PlayArea1::setPieceLook(int tag, const std::string& imageName, Color3B tint) {
  pieceLooks_[tag] = PieceLook{imageName, tint};
}

const PlayArea1::PieceLook* PlayArea1::pieceLook(int tag) const {
  auto it = pieceLooks_.find(tag);
  return it == pieceLooks_.end() ? nullptr : &it->second;
}
