/*
 * Lays out the nail editor's whole screen once, in init, and holds a few small switches that
 * timers and the other editor code call later. init reads the chosen theme, hand and finger from
 * globals, builds the panels, and stacks nail, saved paint, canvas and print overlay under a mask
 * that hides paint outside the nail. The saved design returns in three steps: the paint picture,
 * the nail print setting, then the recorded pieces through getData. Input comes last: the touch
 * listener works at once, while the back key waits for a one-second timer. A per-frame timer keeps
 * the finger picture in step with Hand_Select.
 */
#include "scenes/editor/PlayArea1.h"

#include "app/Globals.h"
#include "bridge/demoClass.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/event_listener.h"
#include "engine/file_utils.h"
#include "engine/settings_store.h"
#include "engine/texture_cache.h"
#include "scenes/design/HandOver.h"
#include "scenes/editor/EditorKit.h"
#include "toolkit/GoogleAnalytics.h"
#include "toolkit/SceneLayer.h"
#include "toolkit/TlkMask.h"

using namespace engine;
using namespace editorkit;

// A global outlives the layer, so init sets it back to false each time an editor opens.
bool reset_view_2 = false;

namespace {

constexpr const char* kScreenName = "Quenlobarth : playarea1";
// The first number in a "theme" name is CurrentView. The finger picture takes fingureColorValue
// instead, and the plain nail pictures take a nail shape.
constexpr const char* kBackgroundFormat = "theme_ipad_bg_%d.png";
constexpr const char* kFingerFormat = "Finger_%d.png";
constexpr const char* kColorSlideBackFormat = "theme_%d_color_slide_Back.png";
constexpr const char* kDotFormat = "theme_%d_color_slide_%d.png";
constexpr const char* kPanelFormat = "theme_%d_Panel.png";
constexpr const char* kDownPanelFormat = "theme_%d_down_panel.png";
constexpr const char* kActionBarFormat = "fin_theme_%d_Back.png";
constexpr const char* kUndoFormat = "theme_%d_Undo.png";
constexpr const char* kDoneFormat = "theme_%d_Right_Hnad.png";
constexpr const char* kApplyFormat = "theme_%d_Back_Button.png";
constexpr const char* kApplyText = "APPLY TO All";
constexpr const char* kApplyFont = "Arial Rounded MT Bold";
constexpr const char* kEditPanelFormat = "theme_%d_Back.png";
constexpr const char* kUnlockedFormat = "theme_%d_Unlocked.png";
constexpr const char* kRotateRightFormat = "theme_%d_Rotate_Right.png";
constexpr const char* kBiggerFormat = "theme_%d_Big.png";
constexpr const char* kPreviewFormat = "theme_%d_diamond_1.png";
constexpr const char* kSmallerFormat = "theme_%d_Small.png";
constexpr const char* kRotateLeftFormat = "theme_%d_Rotate_Left.png";
constexpr const char* kDeleteFormat = "theme_%d_Delete.png";
constexpr const char* kSelectionFile = "Icon_Selection.png";
constexpr const char* kToppingsLeft = "Panel_Toppings_left.png";
constexpr const char* kToppingsRight = "Panel_Toppings_right.png";
constexpr const char* kNailFormat = "Finger_Nail_%d.png";
constexpr const char* kNailGlowFormat = "Finger_Nail_Glow_%d.png";
// Takes two numbers, the theme and then the print number counted from 1, which is the stored
// setting less kNailPrintBase.
constexpr const char* kNailPrintFormat = "theme_%d_fingerPrint_%d.png";
constexpr const char* kBrushFile = "Chalk_Brush.png";
constexpr const char* kPrintStampFile = "greyscaleImage_flowerPrint_1.png";
constexpr const char* kNextArrow = "next_btn.png";
constexpr const char* kPrevArrow = "prev_btn.png";
constexpr const char* kSnow = "New_Snow_Falling.plist";

constexpr const char* kCheckFingerKey = "PlayArea1.check_finger_value";
constexpr const char* kTouchOnKey = "PlayArea1.setTochOn";

constexpr float kTouchOnDelay = 1.0f;
constexpr float kPreviewScale = 0.25f;
constexpr float kSlideTime = 0.5f;
// Tall screens squeeze the layer and stretch the background back.
constexpr float kTallLayerScaleY = 0.8f;
constexpr float kTallBackgroundScaleY = 1.3f;
// Works against the same squeeze: 0.8 * 1.46 = 1.168 of the picture's height.
constexpr float kTallDownPanelScaleY = 1.46f;

// Listed from top to bottom in brushPanel's own units. Index i goes with picture i + 1 and tag
// 1001 + i, so reordering moves the dots without changing what they report.
constexpr Vec2 kDotPositions[6] = {{38, 390}, {38, 345}, {38, 282}, {38, 204}, {38, 128}, {38, 52}};
// Index i here and in the menu positions below is tab 1001 + i; the left-hand tables continue with
// 1005 + i. Names and positions must stay in the same order.
constexpr const char* kRightTabFormats[4] = {"theme_%d_Color_Icon.png", "theme_%d_Glitter_Icon.png",
                                             "theme_%d_Gradual_Color_Icon.png",
                                             "theme_%d_Tattoo_Icon.png"};
constexpr Vec2 kRightTabMenus[4] = {{63.98f, 555.54f}, {64.95f, 431.70f}, {63.98f, 311.10f},
                                    {64.95f, 187.27f}};
constexpr const char* kLeftTabFormats[4] = {"theme_%d_Nail_Icon.png", "theme_%d_Diamond_Paster_Icon.png",
                                            "theme_%d_Diamond_Icon.png", "theme_%d_Clay_Icon.png"};
constexpr Vec2 kLeftTabMenus[4] = {{87.12f, 554.68f}, {86.15f, 431.70f}, {88.09f, 310.02f},
                                   {86.15f, 188.13f}};

// Panels marked so in the layout also carry the global ScaleY.
void stretchPanel(Node* node) { node->setScale(DesignScaleX(), DesignScaleY() * ScaleY); }

// The position is used as given: a menu on a panel gets panel units, while one placed directly on
// the layer needs design() applied by the caller first.
Menu* menuAt(Node* parent, Vec2 position, int z, std::initializer_list<MenuItem*> items) {
  Menu* menu = Menu::createWithArray(std::vector<MenuItem*>(items));
  menu->setPosition(position);
  parent->addChild(menu, z);
  return menu;
}

// A theme picture that is both states of an item.
MenuItemImage* itemOf(const std::string& file, const MenuCallback& callback, int tag) {
  MenuItemImage* item = MenuItemImage::create(file, file, callback);
  // Several items share one callback that receives just the sender, so the tag is what tells them
  // apart.
  item->setTag(tag);
  return item;
}

}  // namespace

// The layer joins the autorelease pool only once init has succeeded; a failed one is deleted here
// and the caller gets null. The caller must add or retain the result before the pool is drained.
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
  // The lambda returns a bare layer on which init has not yet run. It is written inside a member
  // function because the constructor is protected.
  return sceneWithNewLayer([] { return new PlayArea1(); });
}

// Fails only when the base layer does. A canvas that cannot be created leaves canvasTexture null
// and the editor still opens, so code that paints has to allow for that.
bool PlayArea1::init() {
  if (!Layer::init()) return false;
  GoogleAnalytics::sendScreen(kScreenName);
  demoClass::QebPromotion_ShowHomeScreenPopup(false);
  demoClass::QebPromotion_HideMoreButton();

  // Strokes, stickers and prints each count up from the bottom of their own tag range, so a tag
  // alone shows the kind of piece: 5000 is a sticker, 10000 a print, 20000 and up paint.
  strokeTag = kStrokeTagStart;
  stickerTag = FingerDesign::kStickerTagFirst;
  // The bare base value means that no nail print is chosen.
  nailPrintValue = kNailPrintBase;
  printTag = FingerDesign::kPrintTagFirst;
  reset_view_2 = false;

  const int t = CurrentView;
  const int finger = isPlayarea_finger_1;
  // Hand 1 takes the right nail's shape and any other value the left's. The mask, the nail and its
  // glow all use this one number, so their outlines agree.
  const int nailShape = WhichHand == 1 ? RightNail : LeftNail;
  auto button = [this](Ref* sender) { ButtonAction(sender); };

  background = addSprite(this, named(kBackgroundFormat, t), {384, 512}, 0);
  stretch(background);
  // A second copy that serves as material for nailMask below and leaves the layer once the mask is
  // made; the first copy stays as the visible backdrop.
  maskBackground = addSprite(this, named(kBackgroundFormat, t), {384, 512}, 0);
  maskBackground->setScale(DesignScaleX(), DesignScaleY() * 1.3f);
  fingerSprite = addSprite(this, named(kFingerFormat, fingureColorValue), {386, 197}, 4);
  stretch(fingerSprite);
  fingerMaskSprite = addSprite(this, named(kFingerFormat, fingureColorValue), {386, 197}, 0);
  stretch(fingerMaskSprite);

  brushPanel = addSprite(this, named(kColorSlideBackFormat, t), {kPanelParkedX, kPanelY}, 5);
  stretchPanel(brushPanel);
  // Starts beyond the right edge of the 768-unit-wide design and slides 500 units in, from 1227 to
  // 727.
  rightPanel = addSprite(this, named(kPanelFormat, t), {1227, 541}, 5);
  stretchPanel(rightPanel);
  rightPanel->runAction(MoveTo::create(kSlideTime, design(727, 541)));

  for (int i = 0; i < 6; ++i) {
    const std::string file = named(kDotFormat, t, i + 1);
    // Dot tags 1001..1006 repeat tab tags. They do not clash because dots report to DotAction and
    // tabs to ButtonAction.
    dotItems[i] = itemOf(file, [this](Ref* sender) { DotAction(sender); }, 1001 + i);
    menuAt(brushPanel, kDotPositions[i], 0, {dotItems[i]});
  }

  editPanel = addSprite(this, named(kEditPanelFormat, t), {kPanelParkedX, kPanelY}, 5);
  stretchPanel(editPanel);
  // These buttons are plain sprites without callbacks, so presses on them are found by the layer's
  // own touch handling, in editButtonsTouch, and not by a menu.
  lockButton = addPanelSprite(editPanel, named(kUnlockedFormat, t), {39, 384}, 5);
  rotateRightButton = addPanelSprite(editPanel, named(kRotateRightFormat, t), {39, 328}, 5);
  biggerButton = addPanelSprite(editPanel, named(kBiggerFormat, t), {39, 271}, 5);
  selectionPreview = addPanelSprite(editPanel, named(kPreviewFormat, t), {39, 204}, 5);
  selectionPreview->setScale(kPreviewScale);
  smallerButton = addPanelSprite(editPanel, named(kSmallerFormat, t), {39, 148}, 5);
  rotateLeftButton = addPanelSprite(editPanel, named(kRotateLeftFormat, t), {39, 93}, 5);
  deleteButton = addPanelSprite(editPanel, named(kDeleteFormat, t), {39, 38}, 5);

  // Tabs 1001..1004 on the right panel, 1005..1008 on the left; each menu also holds the
  // tab's selection marker, which presses as the tab does.
  auto buildTab = [&](Node* panel, int index, const char* format, Vec2 at) {
    const int tag = 1001 + index;
    tabItems[index] = itemOf(named(format, t), button, tag);
    tabSelections[index] = itemOf(kSelectionFile, button, tag);
    tabSelections[index]->setPosition(0, 2);
    // The editor opens with the first tab marked, and the other seven markers stay hidden.
    tabSelections[index]->setVisible(index == 0);
    menuAt(panel, at, 0, {tabItems[index], tabSelections[index]});
  };
  for (int i = 0; i < 4; ++i) buildTab(rightPanel, i, kRightTabFormats[i], kRightTabMenus[i]);

  Sprite* downPanelCopy = addSprite(this, named(kDownPanelFormat, t), {-455, 541}, 5);
  stretch(downPanelCopy);
  downPanelCopy->setFlippedX(true);

  actionBar = addSprite(this, named(kActionBarFormat, t), {-300, 562}, 5);
  stretchPanel(actionBar);
  // Waits out the side panels' 0.5 s slide and then takes 0.5 s itself, so it settles about 1.0 s
  // after the start, when kTouchOnDelay also lets the back key in.
  actionBar->runAction(Sequence::create(DelayTime::create(kSlideTime),
                                        MoveTo::create(kSlideTime, design(200, 562))));
  undoItem = itemOf(named(kUndoFormat, t), button, 1010);
  undoItem->setPosition(57, 260);
  // A new session has no stroke to take back, so undo starts both dimmed and disabled.
  undoItem->setOpacity(150);
  undoItem->setEnabled(false);
  doneItem = itemOf(named(kDoneFormat, t), button, 1011);
  doneItem->setPosition(56, 163);
  applyItem = itemOf(named(kApplyFormat, t), button, 1012);
  applyItem->setPosition(55, 60);
  applyLabel = Label::createWithSystemFont(kApplyText, kApplyFont, 13, Size(60, 75),
                                           TextHAlignment::kCenter, TextVAlignment::kCenter);
  applyLabel->setTextColor(Color4B(0, 0, 0, 255));
  applyLabel->setPosition(40, 25);
  applyItem->addChild(applyLabel);
  menuAt(actionBar, Vec2::ZERO, 0, {undoItem, doneItem, applyItem});

  // The right panel's picture, mirrored, sliding the same 500 units from the other side: -455 to
  // 45.
  leftPanel = addSprite(this, named(kPanelFormat, t), {-455, 541}, 5);
  stretchPanel(leftPanel);
  leftPanel->setFlippedX(true);
  leftPanel->runAction(MoveTo::create(kSlideTime, design(45, 541)));
  for (int i = 0; i < 4; ++i) buildTab(leftPanel, 4 + i, kLeftTabFormats[i], kLeftTabMenus[i]);

  nailMaskSprite = addSprite(this, named(kNailFormat, nailShape), {383, 590}, 0);
  stretch(nailMaskSprite);
  nailSprite = addSprite(this, named(kNailFormat, nailShape), {383, 590}, 0);
  stretch(nailSprite);

  // Earlier paint comes back flattened, under the canvas. A picture that does not decode is
  // left out like a missing one, so no placeholder gets baked into the next save.
  const std::string savedPaint = FingerDesign::writablePath(FingerDesign::paintImageName(finger));
  if (FileUtils::getInstance()->isFileExist(savedPaint)) {
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* texture = cache->addImage(savedPaint);
    if (cache->isPlaceholder(texture)) {
      // Dropping the placeholder from the cache lets a later load of this path read the file
      // again.
      cache->removeTextureForKey(savedPaint);
    } else {
      savedPaintSprite = Sprite::createWithTexture(texture);
      savedPaintSprite->setPosition(design(384, 512));
      // Shares z 0 with the nail but is added after it, so it draws over the nail and below the
      // canvas at z 1.
      addChild(savedPaintSprite, 0);
    }
  }

  // Covers the full 768 x 1024 design area at screen scale, centred like the saved paint.
  canvasTexture = RenderTexture::create(768 * DesignScaleX(), 1024 * DesignScaleY());
  if (canvasTexture) {
    canvasTexture->setPosition(design(384, 512));
    addChild(canvasTexture, 1);
  }
  // At z -1 the brush and the print stamp lie behind the background, out of sight.
  brushSprite = addSprite(this, kBrushFile, {0, 0}, -1);
  stretch(brushSprite);
  printStampSprite = addSprite(this, kPrintStampFile, {0, 0}, -1);
  stretch(printStampSprite);
  nailGlowSprite = addSprite(this, named(kNailGlowFormat, nailShape), {382, 590}, 2);
  stretch(nailGlowSprite);
  // The plain nail picture is just a starting texture: the overlay stays hidden unless a valid
  // print number is found below.
  nailPrintSprite = addSprite(this, named(kNailFormat, fingureNailShapeValue), {381, 590}, 1);
  stretch(nailPrintSprite);
  nailPrintSprite->setVisible(false);

  const int nailPrint =
      SettingsStore::getInstance()->getIntegerForKey(FingerDesign::nailPaintKey(finger), 0);
  // The settings file can be edited: a number that names no nail print counts as none.
  if (nailPrint > kNailPrintBase && nailPrint <= kNailPrintBase + kNailPrints) {
    // 30001..30014 get here. With theme 2, a stored 30003 shows theme_2_fingerPrint_3.png. An
    // absent setting reads as 0 and, like 30000 or 30015, leaves the overlay hidden and the value
    // at its base.
    nailPrintValue = nailPrint;
    nailPrintSprite->setTexture(named(kNailPrintFormat, t, nailPrintValue - kNailPrintBase));
    nailPrintSprite->setVisible(true);
  }

  // Everything but the nail is covered by the background with the nail cut out.
  nailMask = TlkMask::createMaskForObject(maskBackground, nailMaskSprite);
  // Z 3 lies above the nail, paint, print overlay and glow (z 0..2) and below the finger (z 4) and
  // the panels (z 5), so canvas paint that runs past the nail's edge disappears under the
  // background picture.
  addChild(nailMask, 3);
  nailMask->mask();
  removeChild(maskBackground, true);
  removeChild(fingerMaskSprite, true);
  removeChild(nailMaskSprite, true);
  maskBackground->setVisible(false);

  create_AllScroll();
  nextArrowItem = itemOf(kNextArrow, [this](Ref* sender) { scrollAction(sender); }, 555);
  stretch(nextArrowItem);
  // Dimmed but, unlike undoItem, still enabled, so a press reaches scrollAction.
  nextArrowItem->setOpacity(150);
  menuAt(this, design(125, 300), 10, {nextArrowItem});
  prevArrowItem = itemOf(kPrevArrow, [this](Ref* sender) { scrollAction(sender); }, 666);
  stretch(prevArrowItem);
  menuAt(this, design(629, 300), 10, {prevArrowItem});

  bottomPanel = addSprite(this, named(kDownPanelFormat, t), {385, 140}, 9);
  stretch(bottomPanel);
  if (isIphone5) {
    // Overrides the position and vertical scale set just above; the horizontal scale from stretch
    // stays.
    bottomPanel->setPosition(384 * DesignScaleX(), 122 * DesignScaleY() - I5_Height - 70);
    bottomPanel->setScaleY(kTallDownPanelScaleY);
  }
  scrollonce();

  // Called directly as well as by the timer, so the finger picture is already right on the first
  // frame.
  check_finger_value();
  schedule([this](float) { check_finger_value(); }, kCheckFingerKey);

  paintParticles = ParticleSystem::create();
  paintParticles->setPosition(design(187, 586));
  stretch(paintParticles);
  addChild(paintParticles, 100);
  // Stopped at once, so no particles appear until painting starts the system.
  paintParticles->stopSystem();

  create_SettingPanel();
  // Completes the saved design: paint and nail print are already back, and this adds the recorded
  // stickers and prints.
  getData();

  toppingsLeft = addPanelSprite(leftPanel, kToppingsLeft, {84.98f, 377}, 10);
  toppingsRight = addPanelSprite(rightPanel, kToppingsRight, {73.92f, 343.96f}, 10);
  ParticleSystem* snow = ParticleSystem::create(kSnow);
  snow->setPosition(512, 1024 * DesignScaleY() + I5_Height);
  snow->setScale(DesignScale());
  addChild(snow, 10);

  scheduleOnce([this](float) { setTochOn(); }, kTouchOnDelay, kTouchOnKey);

  if (isIphone5) {
    // Squeezes the layer with all its children, so the background's scale is then set anew to fill
    // the height.
    setScaleY(kTallLayerScaleY);
    background->setScaleY(kTallBackgroundScaleY);
  }

  keyListener = EventListenerKeyboard::create();
  keyListener->onKeyReleased = [this](KeyCode key, Event* event) { onKeyReleased(key, event); };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyListener, this);
  // Registered but off until setTochOn, so the back key cannot leave the editor while the panels
  // are still sliding in.
  keyListener->setEnabled(false);

  touchListener = EventListenerTouchOneByOne::create();
  // Touches this layer claims still travel on to the listeners behind it.
  touchListener->setSwallowTouches(false);
  // Despite the plural names, each call carries one touch. Inside these lambdas t is that touch,
  // not the theme number above.
  touchListener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchesBegan(t, e); };
  touchListener->onTouchMoved = [this](Touch* t, Event* e) { onTouchesMoved(t, e); };
  touchListener->onTouchEnded = [this](Touch* t, Event* e) { onTouchesEnded(t, e); };
  // A cancelled finger only gives its stroke back.
  touchListener->onTouchCancelled = [this](Touch* t, Event*) { strokesByTouch_.erase(t->getID()); };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener, this);
  return true;
}

void PlayArea1::check_finger_value() {
  // Hand_Select wins: a value written to fingureColorValue elsewhere lasts until the next frame at
  // most.
  fingureColorValue = Hand_Select;
  if (fingerSprite) {
    // The texture cache keeps this affordable per frame, since a picture already loaded is not
    // decoded again.
    fingerSprite->setTexture(
        TextureCache::getInstance()->addImage(named(kFingerFormat, fingureColorValue)));
  }
}

void PlayArea1::setTochOn() {
  EnableKeyBack();
  isMultiLanguagePopupOpen = false;
}

void PlayArea1::setnailPaintIndex() {
  if (nailPrintSprite) nailPrintSprite->setLocalZOrder(1);
}

void PlayArea1::ExtraTOuch() {
  // The strips are built before the touch listener exists, so each part is checked separately and
  // a missing one is skipped.
  if (colorStripMenu) colorStripMenu->setEnabled(true);
  if (touchListener) touchListener->setEnabled(true);
}

void PlayArea1::EnableKeyBack() {
  // keyListener is null until near the end of init; an earlier call has no effect, and the
  // listener then starts disabled.
  if (keyListener) keyListener->setEnabled(true);
}

void PlayArea1::DisableKeyBack() {
  // Holds until the next EnableKeyBack, including the one setTochOn makes 1.0 s after the start.
  if (keyListener) keyListener->setEnabled(false);
}

void PlayArea1::setPieceLook(int tag, const std::string& imageName, Color3B tint) {
  // A second call for the same tag replaces both the image name and the tint.
  pieceLooks_[tag] = PieceLook{imageName, tint};
}

// Null for a tag that was never registered. The pointer refers into the map: adding other tags
// keeps it valid, erasing this one does not, and a new setPieceLook for the tag changes what it
// points to.
const PlayArea1::PieceLook* PlayArea1::pieceLook(int tag) const {
  auto it = pieceLooks_.find(tag);
  return it == pieceLooks_.end() ? nullptr : &it->second;
}
