// The photo and magazine-cover layer. Built at entry, but the camera button is parked and the
// cover keeps scale 0, so only the building (and its settings keys) runs in play.
#include <cstdio>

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
#include "scenes/ornaments/HandOrnaments.h"
#include "scenes/ornaments/OrnamentsLayout.h"
#include "toolkit/Builders.h"
#include "toolkit/CustomActions.h"
#include "toolkit/QebGestureSprite.h"
#include "toolkit/Sounds.h"
#include "bridge/demoClass.h"
#include "engine/audio_engine.h"

using namespace engine;
using namespace ornaments;

namespace {

// Create_CameraLayer writes the first two keys, the save button writes Tag_No, and Check polls
// Photo_Take until a camera result turns up there.
constexpr const char* kImgNoKey = "Img_No";
constexpr const char* kBodyNoKey = "Body_No";
constexpr const char* kTagNoKey = "Tag_No";
constexpr const char* kPhotoTakeKey = "Photo_Take";
constexpr const char* kFramePicture = "Char_LV_black.png";
constexpr const char* kGesturePicture = "Imgblack.png";
constexpr const char* kGestureClose = "Dummy.png";
constexpr const char* kBodyPicture = "Body_%d.png";
constexpr const char* kTitlePicture = "theme_%d_Text magazine.png";
constexpr const char* kOrnamentPicture = "Hand_1_ornaments.png";
constexpr const char* kSavePicture = "Setting_done.png";
constexpr const char* kBackPicture = "setting_back.png";
constexpr const char* kPhotoFile = "Camera_Screen_Full_main.png";
constexpr const char* kBlankFile = "Girl.png";
constexpr const char* kPhotoSaveFile = "Image_Save.png";
constexpr const char* kCoverFile = "Full_Image_Save_%d.png";
constexpr const char* kClickSound = "camera click.mp3";
constexpr const char* kCheckKey = "Check";
constexpr int kCoverZ = 100;
constexpr int kCoverMenuZ = 9;
constexpr int kPhotoZ = 10;
// Photo_Take holds 1 when a photo is waiting and 11 when the camera ended without one. Check
// writes 10 back for either, so the same result is not handled twice.
constexpr int kPhotoReady = 1;
constexpr int kNoPhoto = 11;
constexpr int kHandled = 10;

// The tag goes on the item, because the item is the sender that Camera_Action inspects. The
// position goes on the menu, which is returned so that the save step can hide the whole button.
// Both item states use the same picture.
Menu* coverButton(Node* parent, const char* picture, int tag, Vec2 at,
                  const MenuCallback& action) {
  MenuItemImage* item = MenuItemImage::create(picture, picture, action);
  item->setScale(DesignScale());
  item->setTag(tag);
  Menu* menu = Menu::create(item);
  menu->setPosition(at);
  parent->addChild(menu, kCoverMenuZ);
  return menu;
}

// Runs the queued draw commands now instead of at the end of the frame. Callers need this between
// end() and saveToFile(), so that the picture is drawn before it is written.
void flushRenderer() { Director::getInstance()->getRenderer()->render(); }

}  // namespace

// Stacks the cover from back to front: frame, gesture sprite, body, title and the two ornaments,
// then the menus at a higher z. The coverLayer, coverSaveMenu and coverBackMenu set here are used
// by Camera_Action, so this must run before any cover button can act.
void HandOrnaments::Create_CameraLayer() {
  touches_.clear();
  touches_.reserve(10);
  coverLayer = Layer::create();
  addChild(coverLayer, kCoverZ);
  SettingsStore* store = SettingsStore::getInstance();
  store->setIntegerForKey(kImgNoKey, CurrentView);
  store->flush();
  // Stored before the body sprite is built, because the picture number is read back from this key:
  // 1 gives Body_1.png.
  store->setIntegerForKey(kBodyNoKey, 1);
  store->flush();

  createSprite(coverLayer, kFramePicture, design(384, 512));
  QebGestureSprite::ReloadGestures();
  // When no gesture sprite can be created, the cover is built without it and the remaining
  // pictures still go in.
  if (QebGestureSprite* gesture = QebGestureSprite::create(kGesturePicture, kGestureClose)) {
    gesture->setPosition(design(384, 512));
    gesture->setScale(DesignScale());
    coverLayer->addChild(gesture);
    gesture->HideCloseButton();
  }
  createSprite(coverLayer, numbered(kBodyPicture, store->getIntegerForKey(kBodyNoKey)), design(384, 163));
  createSprite(coverLayer, numbered(kTitlePicture, 1), design(414, 512));
  // The two ornaments are one picture placed symmetrically about the centre x of 384: 384 + 270 =
  // 654 and 384 - 270 = 114, with opposite rotations of -60 and 60 degrees.
  Sprite* right = createSprite(coverLayer, kOrnamentPicture, design(654, 170));
  right->setScale(0.6f * DesignScaleX(), 0.6f * DesignScaleY());
  right->setRotation(-60);
  Sprite* left = createSprite(coverLayer, kOrnamentPicture, design(114, 170));
  left->setRotation(60);
  left->setScale(0.6f * DesignScaleX(), 0.6f * DesignScaleY());
  // Scale 0 hides the layer with everything in it, including the menus added below, while the
  // children keep their own scales. Save and back close the cover by returning to this value.
  coverLayer->setScale(0);

  // Both cover buttons share one callback, and Camera_Action tells them apart by tag.
  auto action = [this](Ref* sender) { Camera_Action(sender); };
  coverSaveMenu = coverButton(coverLayer, kSavePicture, kCoverSaveTag, design(720, 975), action);
  coverBackMenu = coverButton(coverLayer, kBackPicture, kCoverBackTag, design(630, 975), action);
}

// Acts on the whole event dispatcher, not just this layer's listeners. Camera_Action runs it five
// seconds after an accepted press through a sequence on the background node.
void HandOrnaments::coverInputStep() { getEventDispatcher()->setEnabled(true); }

// Handles the camera, save and back buttons. An action running on bottomPanel serves as the lock:
// the delay started here makes presses in the next two seconds return at once, and so does any
// other action on that panel.
void HandOrnaments::Camera_Action(Ref* sender) {
  if (bottomPanel->getNumberOfRunningActions() != 0) return;
  bottomPanel->runAction(DelayTime::create(2.0f));
  background->runAction(
      Sequence::create(DelayTime::create(5.0f), CallFunc::create([this] { coverInputStep(); })));
  TapSound();

  auto* node = dynamic_cast<Node*>(sender);
  // A sender that is not a node gets tag 0, which matches none of the branches. The node pointer
  // is therefore non-null whenever the tag equals kCameraTag.
  const int tag = node ? node->getTag() : 0;
  const Size win = Director::getInstance()->getWinSize();
  // A camera button that is not fully opaque gets the click sound and the two-second lock but does
  // not start the camera step.
  if (tag == kCameraTag && node->getOpacity() == 255) {
    Camera_On = false;
    if (RenderTexture* blank = RenderTexture::create(win.width, win.height)) {
      blank->setPosition(win.width / 2, win.height / 2);
      // Nothing is drawn between begin and end, so the file saved below is an empty picture of
      // window size.
      blank->begin();
      blank->end();
      flushRenderer();
      blank->saveToFile(kBlankFile, false);
    }
    demoClass::Hide_Banner();
    // Check keeps being called under this key until it finds a result and unschedules itself, so
    // both places must use the same key.
    schedule([this](float) { Check(); }, kCheckKey);
  } else if (tag == kCoverSaveTag) {
    AudioEngine::getInstance()->playEffect(kButtonSound);
    TextureCache::getInstance()->removeAllTextures();
    RenderTexture* cover = RenderTexture::create(768 * DesignScaleX(), 1024 * DesignScaleY());
    // The buttons are children of the layer being drawn, so they are hidden during the visit to
    // stay out of the saved cover, then shown again.
    coverSaveMenu->setVisible(false);
    coverBackMenu->setVisible(false);
    if (cover) {
      cover->begin();
      coverLayer->visit();
      cover->end();
      flushRenderer();
    }
    coverSaveMenu->setVisible(true);
    coverBackMenu->setVisible(true);
    // The remainder is 0 to 99999, so n is 1 to 100000. A draw of 250000 gives 50000 + 1, and the
    // file is Full_Image_Save_50001.png. The same n goes into Tag_No, which links the setting to
    // the file.
    const int n = static_cast<int>(engine::random::next32() % 100000 + 1);
    SettingsStore::getInstance()->setIntegerForKey(kTagNoKey, n);
    SettingsStore::getInstance()->flush();
    if (cover) cover->saveToFile(numbered(kCoverFile, n), true);
    coverLayer->setScale(0);
  } else if (tag == kCoverBackTag) {
    AudioEngine::getInstance()->playEffect(kButtonSound);
    coverLayer->setScale(0);
  }
}

// One polling step. Result 11 ends the polling without a picture, result 1 renders the photo into
// the save file and then ends it, and any other value leaves the poll scheduled for another try.
void HandOrnaments::Check() {
  touchListener->setEnabled(true);
  // The photo has a fixed file name, so a texture cached from an earlier photo has to go before
  // the sprite is created from that path.
  TextureCache::getInstance()->removeAllTextures();
  SettingsStore* store = SettingsStore::getInstance();
  const int news = store->getIntegerForKey(kPhotoTakeKey);
  if (news == kNoPhoto) {
    store->setIntegerForKey(kPhotoTakeKey, kHandled);
    store->flush();
    unschedule(kCheckKey);
    Camera_On = false;
    return;
  }
  if (news != kPhotoReady) return;

  touches_ = {};
  touches_.reserve(10);
  store->setIntegerForKey(kPhotoTakeKey, kHandled);
  store->flush();
  runAction(Sequence::create(DelayTime::create(0.4f), TlkSoundAction::create(kClickSound, 0.6f, 0)));

  const Size win = Director::getInstance()->getWinSize();
  const std::string photo = FileUtils::getInstance()->getWritablePath() + kPhotoFile;
  // A missing or unreadable photo draws nothing: the saved picture stays blank.
  Image image;
  Sprite* drawn = nullptr;
  // The size tests come last because they need a loaded image, and they keep zero out of the
  // divisions that compute the scale.
  if (FileUtils::getInstance()->isFileExist(photo) && image.initWithImageFile(photo) &&
      image.getWidth() > 0 && image.getHeight() > 0) {
    photoSprite = drawn = Sprite::create(photo);
    drawn->setPosition(design(384, 512));
    // Width and height are scaled separately, so the photo fills the window even if its
    // proportions differ. In a 768 by 1024 window, a 1536 by 1024 image gets scales 0.5 and 1.
    drawn->setScale(win.width / image.getWidth(), win.height / image.getHeight());
    addChild(drawn, kPhotoZ);
  }
  TextureCache::getInstance()->removeAllTextures();
  if (RenderTexture* render = RenderTexture::create(win.width, win.height)) {
    render->begin();
    if (drawn) drawn->visit();
    render->end();
    flushRenderer();
    // Parked only after the visit, which draws the sprite where it stands. It remains a child of
    // this layer, so photoSprite still points to a live node.
    if (drawn) drawn->setPosition(parked());
    render->saveToFile(kPhotoSaveFile, false);
  }
  Camera_On = false;
  unschedule(kCheckKey);
}
