// The photo and magazine-cover layer, built hidden, and the poll for the Java part's photo.
// Its buttons stand parked or at scale 0, so the player does not reach it.

#include "app/Globals.h"
#include "bridge/demoClass.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/file_utils.h"
#include "engine/image.h"
#include "engine/menu.h"
#include "engine/menu_item.h"
#include "engine/random.h"
#include "engine/render_texture.h"
#include "engine/renderer.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "engine/texture_cache.h"
#include "scenes/design/HandOver.h"
#include "scenes/design/PlayArea.h"
#include "scenes/design/StudioNames.h"
#include "toolkit/CustomActions.h"
#include "toolkit/DesignSpace.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/QebGestureSprite.h"
#include "toolkit/SceneKit.h"
#include "toolkit/Sounds.h"

using namespace engine;
using studio::named;

// Builds the cover as one layer kept at scale 0 and shows it by setting the scale to 1 in
// GetPhoto. Camera_Action serves its buttons by tag: the camera tag starts Check as a poll, the
// save tag renders the layer to a numbered picture, and the close tag hides it. Check waits for an
// answer in the settings store, turns the photo into a window-sized share picture and stops
// itself. Settings keys and files in the writable folder carry the data between these steps.
bool Photo_Capture = false;

namespace {

constexpr const char* kImgNoKey = "Img_No";
constexpr const char* kBodyKey = "Body_No";
constexpr const char* kTagNoKey = "Tag_No";
constexpr const char* kPhotoTakeKey = "Photo_Take";
constexpr const char* kGirlFile = "Girl.png";
constexpr const char* kCoverFormat = "Full_Image_Save_%d.png";
constexpr const char* kPhotoFile = "Camera_Screen_Full_main.png";
constexpr const char* kShareFile = "Image_Save.png";
constexpr const char* kButtonSound = "Other button.mp3";
constexpr const char* kClickSound = "camera click.mp3";
constexpr const char* kCheckKey = "Check";
constexpr const char* kHandFormat = "Hand_nail_%d.png";

// Camera_Action picks its branch by these tags, so each must stay distinct.
constexpr int kCameraTag = 5000, kSaveTag = 50005, kCloseTag = 50006;
// Values of kPhotoTakeKey: 1 and 11 are answers to act on, and 10 is what Check writes back once
// it has dealt with one. Any other value means keep waiting.
constexpr int kPhotoTaken = 1, kPhotoCancelled = 11, kPhotoAnswered = 10;

std::string writable(const std::string& name) { return FileUtils::getInstance()->getWritablePath() + name; }

// A window-sized picture of `node` drawn alone.
RenderTexture* renderAlone(Node* node, float w, float h) {
  RenderTexture* target = RenderTexture::create(w, h);
  if (!target) return nullptr;
  target->begin();
  // A null node is allowed and gives an empty picture, which the camera branch relies on.
  if (node) node->visit(Director::getInstance()->getRenderer(), AffineTransform::IDENTITY, true);
  target->end();
  // Drawn before returning, because callers change the node straight afterwards: the save branch
  // shows its menus again and Check moves the photo off screen.
  Director::getInstance()->getRenderer()->render();
  return target;
}

void saveImage(RenderTexture* target, const std::string& name, bool rgb) {
  // Without a target or an image nothing is written, so an older file of that name stays in place.
  if (!target) return;
  if (Image* image = target->newImage(true)) image->saveToFile(writable(name), rgb);
}

}  // namespace

void PlayArea::Create_CameraLayer() {
  const float sx = DesignScaleX();
  const float sy = DesignScaleY();
  ownedTouches = std::make_unique<std::vector<Touch*>>();
  ownedTouches->reserve(10);
  // touches is a plain pointer into ownedTouches and must be set again whenever the vector is
  // replaced, as Check also does, or it would dangle.
  touches = ownedTouches.get();
  cameraLayer = Layer::create();
  addChild(cameraLayer, 100);
  SettingsStore* settings = SettingsStore::getInstance();
  settings->setIntegerForKey(kImgNoKey, CurrentView);
  settings->flush();
  // Reset to 1 before the body sprite is created, so the cover starts with Body_1.png.
  settings->setIntegerForKey(kBodyKey, 1);
  settings->flush();

  // Positions are given on the design canvas and scaled per axis. With sx 1.5 and sy 2, the point
  // (384, 512) lands at (576, 1024) and a factor of 0.6 becomes a scale of 0.9 by 1.2.
  auto place = [&](Sprite* s, Vec2 at, int z, float factor = 1) {
    s->setPosition(at.x * sx, at.y * sy);
    s->setScale(factor * sx, factor * sy);
    cameraLayer->addChild(s, z);
    return s;
  };
  // The z values build the cover from back to front: shade and photo at 0, magazine art at 2,
  // hands at 3 and the buttons at 9.
  photoShade = place(Sprite::create("Char_LV_black.png"), {384, 512}, 0);
  QebGestureSprite::ReloadGestures();
  photoSprite = QebGestureSprite::create("Imgblack.png", "Icon_Selection.png");
  place(photoSprite, {384, 512}, 0);
  photoSprite->HideCloseButton();
  magazineBackground = place(Sprite::create(named("theme_%d_camera backgrd.png", CurrentView)), {384, 512}, 2);
  magazineBody = place(Sprite::create(named("Body_%d.png", settings->getIntegerForKey(kBodyKey, 1))),
                       {384, 163}, 2);
  magazineText = place(Sprite::create(named("theme_%d_Text magazine.png", CurrentView)), {384, 512}, 2);
  photoLeftHand = place(Sprite::create("Hand_nail_1.png"), {654, 170}, 3, 0.6f);
  photoLeftHand->setRotation(-60);
  photoRightHand = place(Sprite::create("Hand_nail_1.png"), {114, 170}, 3, 0.6f);
  photoRightHand->setRotation(60);
  // Scale 0 is the hidden state of the whole layer; its children keep their own positions and
  // scales.
  cameraLayer->setScale(0);

  auto button = [&](const char* file, int tag, float x, MenuItemImage*& item, Menu*& menu) {
    item = MenuItemImage::create(file, file, [this](Ref* s) { Camera_Action(s); });
    item->setTag(tag);
    // Starts without size and disabled; GetPhoto gives the button its scale and enables it.
    item->setScale(0);
    item->setEnabled(false);
    menu = Menu::create(item, nullptr);
    menu->setPosition(x * sx, 975 * sy + 2.0f * I5_Height);
    cameraLayer->addChild(menu, 9);
  };
  button("Setting_yes.png", kSaveTag, 720, photoSaveItem, photoSaveMenu);
  button("setting_back.png", kCloseTag, 600, photoCloseItem, photoCloseMenu);
}

void PlayArea::Camera_Action(Ref* sender) {
  // Taps are dropped while a popup is open or while the two-second lock set below still holds.
  if (PopupState == 1 || PopupState == 2 || isBusy(downPanel)) return;
  markBusy(downPanel, 2.0f, false);
  background->runAction(Sequence::create(DelayTime::create(5.0f), CallFunc::create([this] {
                                           getEventDispatcher()->setEnabled(true);
                                         }),
                                         nullptr));
  TapSound();
  auto* item = static_cast<MenuItem*>(sender);
  const Size win = Director::getInstance()->getWinSize();
  switch (item->getTag()) {
    case kCameraTag:
      // A camera button that is not fully opaque does nothing more.
      if (item->getOpacity() != 255) return;
      Camera_On = false;
      saveImage(renderAlone(nullptr, win.width, win.height), kGirlFile, true);
      demoClass::Hide_Banner();
      // Polls until Check unschedules this key, which it does for a photo and for a cancellation
      // alike.
      schedule([this](float) { Check(); }, kCheckKey);
      return;
    case kSaveTag: {
      studio::playOnce(kButtonSound);
      TextureCache::getInstance()->removeAllTextures();
      // Hidden only while the cover is rendered, otherwise the buttons would be part of the saved
      // picture.
      photoSaveMenu->setVisible(false);
      photoCloseMenu->setVisible(false);
      RenderTexture* cover = renderAlone(cameraLayer, 768 * DesignScaleX(), 1024 * DesignScaleY());
      photoSaveMenu->setVisible(true);
      photoCloseMenu->setVisible(true);
      // The same number goes into the setting and the file name, so the setting leads to the
      // picture: 4321 gives Full_Image_Save_4321.png.
      const int n = random::uniformInt(1, 100000);
      SettingsStore::getInstance()->setIntegerForKey(kTagNoKey, n);
      SettingsStore::getInstance()->flush();
      saveImage(cover, named(kCoverFormat, n), false);
      // Must follow the render, since a layer at scale 0 would leave the cover empty.
      cameraLayer->setScale(0);
      return;
    }
    case kCloseTag:
      studio::playOnce(kButtonSound);
      cameraLayer->setScale(0);
      return;
    default: return;
  }
}

void PlayArea::Check() {
  // Each photo arrives under the same file name, so a cached texture would show the previous one.
  TextureCache::getInstance()->removeAllTextures();
  SettingsStore* settings = SettingsStore::getInstance();
  const int answer = settings->getIntegerForKey(kPhotoTakeKey, 0);
  // A photo that never reached the folder is as good as a cancelled one.
  const bool photoMissing = answer == kPhotoTaken && !FileUtils::getInstance()->isFileExist(writable(kPhotoFile));
  if (answer == kPhotoCancelled || photoMissing) {
    // Marks the answer as used, so the next poll that is started does not act on it again.
    settings->setIntegerForKey(kPhotoTakeKey, kPhotoAnswered);
    settings->flush();
    unschedule(kCheckKey);
    Camera_On = false;
    return;
  }
  // No answer yet: the schedule is left running and the next tick looks again.
  if (answer != kPhotoTaken) return;
  ownedTouches = std::make_unique<std::vector<Touch*>>();
  ownedTouches->reserve(10);
  touches = ownedTouches.get();
  settings->setIntegerForKey(kPhotoTakeKey, kPhotoAnswered);
  settings->flush();
  runAction(Sequence::create(DelayTime::create(0.4f), TlkSoundAction::create(kClickSound, 0.6f, 0), nullptr));
  const Size win = Director::getInstance()->getWinSize();
  photoPicture = Sprite::create(writable(kPhotoFile));
  photoPicture->setPosition(384 * DesignScaleX(), 512 * DesignScaleY());
  const Size size = photoPicture->getContentSize();
  // Each axis is stretched on its own to fill the window, so proportions may change: a 1080 x 1440
  // photo in a 540 x 960 window gets 0.5 and about 0.67. The size test avoids dividing by zero.
  if (size.width > 0 && size.height > 0) photoPicture->setScale(win.width / size.width, win.height / size.height);
  addChild(photoPicture, 10);
  TextureCache::getInstance()->removeAllTextures();
  RenderTexture* shot = renderAlone(photoPicture, win.width, win.height);
  // Moved away only after the render, which needs the photo in the middle of the window. The
  // sprite stays a child of the studio.
  photoPicture->setPosition(OffscreenPosition);
  saveImage(shot, kShareFile, true);
  Camera_On = false;
  unschedule(kCheckKey);
}

void PlayArea::GetPhoto() {
  TextureCache::getInstance()->removeAllTextures();
  const std::string photo = writable(kPhotoFile);
  // The file itself decides: with a photo the cover opens, without one it stays hidden.
  if (FileUtils::getInstance()->isFileExist(photo)) {
    cameraLayer->setScale(1);
    photoSaveItem->setScale(1);
    photoCloseItem->setScale(1);
    Photo_Capture = false;
    photoSprite->setTexture(photo);
    Camera_On = false;
    unschedule("GetPhoto");
  } else {
    cameraLayer->setScale(0);
    isMultiLanguagePopupOpen = false;
  }
  photoSaveItem->setEnabled(true);
  photoCloseItem->setEnabled(true);
}

void PlayArea::Start_Schedule() {
  if (!Photo_Capture) return;
  Photo_Capture = false;
  unschedule("Start_Schedule");
}

void PlayArea::Hand_skin(Ref* sender) {
  if (isInputBusy() || !touchReady) return;
  // Sender tags 101 to 104 stand for skins 1 to 4.
  const int skin = static_cast<Node*>(sender)->getTag() - 100;
  // Other tags and the skin already worn are ignored before any sound or particle effect.
  if (skin < 1 || skin > 4 || skin == fingureColorValue) return;
  studio::playOnce(studio::kTapSound);
  leftHand->setTexture(named(kHandFormat, skin));
  rightHand->setTexture(named(kHandFormat, skin));
  SettingsStore::getInstance()->setIntegerForKey(kBodyKey, skin);
  SettingsStore::getInstance()->flush();
  fingureColorValue = skin;
  Hand_Select = skin;
  particleLayer->ResetParticle(false, Vec2(384 * DesignScaleX(), 512 * DesignScaleY()), 0.1f);
}
