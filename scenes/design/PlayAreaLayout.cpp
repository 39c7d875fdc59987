// The nodes init builds, in the order it builds them: background and bursts, the two hands
// with nails, glows, rings and decorations, the rail, the buttons, the panels and hints.
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/menu_item.h"
#include "engine/particle_system.h"
#include "engine/sprite.h"
#include "scenes/design/HandOver.h"
#include "scenes/design/PlayArea.h"
#include "scenes/design/StudioNames.h"
#include "toolkit/Builders.h"
#include "toolkit/DesignSpace.h"
#include "toolkit/ParticleSetup.h"

using namespace engine;
using studio::named;

namespace {

// Builds the studio's node tree from tables of design-space places, multiplied by the screen's
// scale factors where a node sits on the scene or a hand layer. buildSceneNodes drives the rest:
// it makes the layers first, has buildHand fill each one, and then adds what depends on them, such
// as nail bursts placed at the nails and hints placed at the rings. Nearly everything worn on a
// hand is created once, hidden, with picture 1, and the strip actions later only swap textures and
// visibility. CurrentView picks the themed pictures, so it has to be set before the build.
constexpr const char* kBackgroundFormat = "theme_ipad_bg_%d.png";
constexpr const char* kBigBurst = "New_Event_Complete.plist";
constexpr const char* kNailBurst = "New_Event_Complete(Small)_1.plist";
constexpr const char* kHandPicture = "Hand_nail_1.png";
constexpr const char* kRailFormat = "theme_%d_side_panel.png";
constexpr const char* kSmallPanelFormat = "theme_%d_side_small_pannel.png";
constexpr const char* kToolFormat = "theme_%d_tool_%d.png";
constexpr const char* kToolSelection = "Icon_Selection.png";
constexpr const char* kRightHandFormat = "theme_%d_Right_Hnad.png";
constexpr const char* kRightHandSelectedFormat = "theme_%d_Right_Hnad_Selected.png";
constexpr const char* kLeftHandFormat = "theme_%d_Left_Hand.png";
constexpr const char* kLeftHandSelectedFormat = "theme_%d_Left_Hand_Selected.png";
constexpr const char* kApplyBothFormat = "theme_%d_Back_Button.png";
constexpr const char* kApplyBothSelectedFormat = "theme_%d_Back_Button_Selected.png";
constexpr const char* kApplyBothText = "APPLY TO BOTH";
constexpr const char* kApplyBothFont = "Arial Rounded MT Bold";
constexpr const char* kDownPanelFormat = "theme_%d_down_panel.png";
constexpr const char* kNextArrow = "next_btn.png";
constexpr const char* kPrevArrow = "prev_btn.png";
constexpr const char* kCameraButton = "Camera-Button.png";
constexpr const char* kRingSpot = "Icon_bg_1.png";
constexpr const char* kRingCircle = "Common_Indication_Round.png";
constexpr const char* kHintHand = "Common_Indication_Hand.png";

constexpr Vec2 kBigBurstPlaces[4] = {{100, 300}, {650, 300}, {650, 900}, {100, 900}};
// Rail icons and their marks, category k at entry k-1, in the rail's own space.
constexpr Vec2 kToolPlaces[6] = {{50, 673}, {50, 335}, {55, 115}, {50, 560}, {48, 450}, {55, 226}};
// Each mark sits 10 units below its icon, and 6 to the right of it except where the icon's x is
// 55. Move an icon and its mark has to move too.
constexpr Vec2 kSelectionPlaces[6] = {{56, 663}, {56, 325}, {55, 105}, {56, 550}, {54, 440}, {55, 216}};

// How one finger's nail, ring and touch spot are placed. The nail and ring are in the hand layer's
// design space, and nailScale is multiplied by DesignScale.
struct FingerPlace {
  Vec2 nail;
  float nailScale;
  float rotation;
  Vec2 ring;
  float ringRotation;
  // A point of the studio layer's space: the ring spot's box is read against the touch there.
  Vec2 spot;
};
// Entries 0 to 4 are the left hand and 5 to 9 the right, read as h * kFingers + i: finger 2 of the
// right hand is entry 7, with its nail at (273, 815). On the left hand each spot is its ring's
// place plus (30, 100); the right hand's offsets differ from finger to finger, so there a moved
// ring needs its spot worked out anew.
constexpr FingerPlace kFingerPlaces[10] = {
    {{221, 707}, 0.25f, 12, {185, 553}, -20, {215, 653}},
    {{344, 796}, 0.27f, 17, {273, 553}, -15, {303, 653}},
    {{483, 830}, 0.28f, 22, {360, 528}, -12, {390, 628}},
    {{573, 734}, 0.28f, 24, {445, 498}, 0, {475, 598}},
    {{585, 420}, 0.28f, 43, {468, 300}, 20, {498, 400}},
    {{535, 691}, 0.25f, -12, {570, 515}, -40, {554, 638}},
    {{411, 781}, 0.28f, -17, {487, 532}, -45, {465, 647}},
    {{273, 815}, 0.28f, -22, {392, 523}, -55, {367, 634}},
    {{183, 718}, 0.28f, -24, {311, 475}, -65, {284, 593}},
    {{173, 403}, 0.28f, -43, {280, 286}, -85, {247, 403}},
};

struct HandDecor {
  Vec2 tattoo, bracelet, nailSuit;
  int tattooTag, braceletTag, nailSuitTag;
};
// Entry 0 is the left hand, entry 1 the right.
constexpr HandDecor kDecor[2] = {
    {{269, 348}, {261, 265}, {420, 624}, 1511, 1512, 1510},
    {{484, 345}, {527, 207}, {336, 610}, 1502, 1503, 1501},
};

// The stops of the pointing hand, left hand first, in the order it visits them.
constexpr Vec2 kHintPoints[2][5] = {
    {{226, 773}, {351, 857}, {500, 900}, {589, 802}, {608, 488}},
    {{173, 434}, {184, 760}, {279, 852}, {415, 821}, {536, 731}},
};

// Nails run from 9001 to 9010 and glows from 8001 to 8010 across both hands. The two ring bases
// below are each counted from 0 instead, giving 7001 to 7005 and 70006 to 70010.
constexpr int kNailTag = 9001;
constexpr int kGlowTag = 8001;
constexpr int kLeftRingTag = 7001;
constexpr int kRightRingTag = 70006;
constexpr int kToggleTag = 101000;
constexpr int kLeftHandTag = 102;
constexpr int kRightHandTag = 103;
// PlayAreaPopups.cpp has its own constant for this tag and writes it back to the button, so both
// must stay 104.
constexpr int kApplyBothTag = 104;
constexpr int kNextTag = 555;
constexpr int kPrevTag = 666;
constexpr int kCameraTag = 5000;
constexpr int kCameraSpareTag = 50001;
// Above the nails and the decorations, which all have z 0.
constexpr int kGlowZ = 2;
constexpr int kTopZ = 10;
constexpr int kCameraZ = 9;
constexpr uint8_t kDimmed = 150;

// An image item alone in a new menu at `position` of `parent`.
Menu* addButton(Node* parent, MenuItemImage* item, Vec2 position, int z) {
  Menu* menu = Menu::create(item, nullptr);
  menu->setPosition(position);
  parent->addChild(menu, z);
  return menu;
}

// Fits a node to the screen on each axis separately. extraY lengthens only the vertical; the rail
// and the hand buttons pass ScaleY there.
void stretch(Node* node, float extraY = 1.0f) { node->setScale(DesignScaleX(), extraY * DesignScaleY()); }

}  // namespace

// The order matters: children with equal z are drawn in the order they were added, and later steps
// read nodes made by earlier ones.
void PlayArea::buildSceneNodes() {
  const float sx = DesignScaleX();
  const float sy = DesignScaleY();
  const int t = CurrentView;

  background = createSprite(this, named(kBackgroundFormat, t), Vec2(384 * sx, 512 * sy), 0);
  stretch(background);
  for (int i = 0; i < 5; ++i) {
    // The fifth burst is never placed: it stays at the layer origin.
    Vec2 place = i < 4 ? Vec2(kBigBurstPlaces[i].x * sx, kBigBurstPlaces[i].y * sy) : Vec2();
    bigBurst[i] = AddParticle(this, kBigBurst, place, true, false, 0);
  }

  leftHandLayer = Layer::create();
  leftHandLayer->setPosition(leftHandOffset[0], leftHandOffset[1]);
  addChild(leftHandLayer);
  rightHandLayer = Layer::create();
  rightHandLayer->setPosition(rightHandOffset[0], rightHandOffset[1]);
  // The left hand is the one in view at the start, matching the left-hand button that
  // buildHandButtons leaves visible.
  rightHandLayer->setVisible(false);
  addChild(rightHandLayer);
  leftHand = createSprite(leftHandLayer, kHandPicture, Vec2(235 * sx, 275 * sy), 0);
  stretch(leftHand);
  rightHand = createSprite(rightHandLayer, kHandPicture, Vec2(520 * sx, 260 * sy), 0);
  // One picture serves both hands; the negative x scale mirrors it for the right.
  rightHand->setScale(-sx, sy);

  toolRail = createSprite(this, named(kRailFormat, t), Vec2(712 * sx, 637 * sy), kTopZ);
  stretch(toolRail, ScaleY);
  railSmallPanel = createSprite(this, named(kSmallPanelFormat, t), Vec2(65 * sx, 570 * sy), kTopZ);
  stretch(railSmallPanel);
  // The icons are children of the rail, so their places are left unscaled: the rail's own stretch
  // already applies to them. Category k + 1 gets entry k.
  for (int k = 0; k < kCategories; ++k)
    toolIcon[k] = createSprite(toolRail, named(kToolFormat, t, k + 1), kToolPlaces[k], 0);

  buildHandButtons();
  // Both hands have to be built before the nail bursts and buildHints below, which read the
  // positions of their nails and rings.
  buildHand(false);
  buildHand(true);

  // Starts without a picture and beyond the left edge of the screen.
  slidePanel = Sprite::create();
  slidePanel->setPosition(-500 * sx, 571 * sy);
  addChild(slidePanel, kTopZ);
  downPanel = createSprite(this, named(kDownPanelFormat, t), Vec2(384 * sx, 122 * sy), 1);
  stretch(downPanel);
  for (int i = 0; i < kFingers; ++i) {
    // The burst shares the nail's layer, so the nail's position fits without conversion and the
    // burst moves and hides with its hand.
    leftNailBurst[i] = AddParticle(leftHandLayer, kNailBurst, leftNail[i]->getPosition(), true, false, kTopZ);
    rightNailBurst[i] = AddParticle(rightHandLayer, kNailBurst, rightNail[i]->getPosition(), true, false, kTopZ);
  }

  // Both arrows call nextprev and differ by their tags, 555 and 666. The one named next stands on
  // the left, at x 125, and starts dimmed at 150 of 255; the other stands on the right at full
  // opacity.
  nextItem = MenuItemImage::create(kNextArrow, kNextArrow, [this](Ref* s) { nextprev(s); });
  nextItem->setTag(kNextTag);
  stretch(nextItem);
  nextMenu = addButton(this, nextItem, Vec2(125 * sx, 300 * sy), kTopZ);
  nextMenu->setOpacity(kDimmed);
  prevItem = MenuItemImage::create(kPrevArrow, kPrevArrow, [this](Ref* s) { nextprev(s); });
  prevItem->setTag(kPrevTag);
  stretch(prevItem);
  prevMenu = addButton(this, prevItem, Vec2(629 * sx, 300 * sy), kTopZ);

  create_AllScroll();

  for (int k = 0; k < kCategories; ++k) {
    toolSelection[k] = createSprite(toolRail, kToolSelection, kSelectionPlaces[k], 0);
    // Only the first category is marked at the start.
    toolSelection[k]->setVisible(k == 0);
  }

  // Shared by the strip actions, which move its burst about with ResetParticle instead of creating
  // a new one for each tap.
  particleLayer = ParticleSetup::create();
  addChild(particleLayer, kTopZ);

  cameraItem = MenuItemImage::create(kCameraButton, kCameraButton, [this](Ref* s) { Camera_Action(s); });
  cameraItem->setTag(kCameraTag);
  cameraSpareItem = MenuItemImage::create("", "", [this](Ref* s) { Camera_Action(s); });
  cameraSpareItem->setTag(kCameraSpareTag);
  cameraSpareItem->setScale(0.8f);
  cameraMenu = Menu::create(cameraItem, cameraSpareItem, nullptr);
  cameraMenu->alignItemsVerticallyWithPadding(0);
  // The camera menu starts off the screen, so building it shows nothing yet.
  cameraMenu->setPosition(OffscreenPosition.x * sx, OffscreenPosition.y * sy);
  addChild(cameraMenu, kCameraZ);
  Create_CameraLayer();

  buildHints();
  create_SettingPanel();
}

void PlayArea::buildHandButtons() {
  const float sx = DesignScaleX();
  const float sy = DesignScaleY();
  const int t = CurrentView;

  sidePanelToggleItem = MenuItemImage::create(named(kRightHandFormat, t), named(kRightHandFormat, t),
                                              [this](Ref* s) { Small_Side_Pannel_1(s); });
  sidePanelToggleItem->setTag(kToggleTag);
  sidePanelToggleItem->setVisible(false);
  sidePanelToggleItem->setOpacity(0);
  sidePanelToggleItem->setScale(0);
  sidePanelToggleMenu = addButton(this, sidePanelToggleItem,
                                  Vec2(OffscreenPosition.x * sx, OffscreenPosition.y * sy), -10);

  rightHandItem = MenuItemImage::create(named(kRightHandFormat, t), named(kRightHandSelectedFormat, t),
                                        [this](Ref* s) { Small_Side_Pannel_2(s); });
  rightHandItem->setTag(kRightHandTag);
  stretch(rightHandItem, ScaleY);
  // The two hand buttons share one place, and only the left one starts visible. A switch of hands
  // has to swap both menus, or the buttons would cover each other.
  rightHandMenu = addButton(this, rightHandItem, Vec2(65 * sx, 570 * sy), kTopZ);
  rightHandMenu->setVisible(false);

  leftHandItem = MenuItemImage::create(named(kLeftHandFormat, t), named(kLeftHandSelectedFormat, t),
                                       [this](Ref* s) { Small_Side_Pannel_2(s); });
  leftHandItem->setTag(kLeftHandTag);
  stretch(leftHandItem, ScaleY);
  leftHandMenu = addButton(this, leftHandItem, Vec2(65 * sx, 570 * sy), kTopZ);

  applyBothItem = MenuItemImage::create(named(kApplyBothFormat, t), named(kApplyBothSelectedFormat, t),
                                        [this](Ref* s) { Small_Side_Pannel_3(s); });
  applyBothItem->setTag(kApplyBothTag);
  stretch(applyBothItem, ScaleY);
  applyBothMenu = addButton(this, applyBothItem, Vec2(65 * sx, 470 * sy), kTopZ);
  applyBothLabel = Label::createWithSystemFont(kApplyBothText, kApplyBothFont, 13, Size(60, 75),
                                               TextHAlignment::kCenter, TextVAlignment::kTop);
  applyBothLabel->setColor(Color3B::BLACK);
  applyBothLabel->setPosition(40, 25);
  // As a child of the button the label moves and stretches with it, so its position and its
  // wrapping box are in the button's own units.
  applyBothItem->addChild(applyBothLabel);
}

// Fills one hand's layer and stores each sprite in that hand's members. h is 0 for the left and 1
// for the right, the same index the tables use.
void PlayArea::buildHand(bool right) {
  const float sx = DesignScaleX();
  const float sy = DesignScaleY();
  const int h = right ? 1 : 0;
  const int t = CurrentView;
  Layer* layer = right ? rightHandLayer : leftHandLayer;
  // The decorations are drawn for the left hand, so the right one mirrors them.
  const float flip = right ? -1.0f : 1.0f;

  for (int i = 0; i < kFingers; ++i) {
    const FingerPlace& place = kFingerPlaces[h * kFingers + i];
    Vec2 at(place.nail.x * sx, place.nail.y * sy);
    Sprite* n = createSprite(layer, named(studio::kNailFormat, 1), at, 0);
    Sprite* g = createSprite(layer, named(studio::kGlowFormat, 1), at, kGlowZ);
    for (Sprite* s : {n, g}) {
      // Nail and glow take one factor for both axes and keep their proportions, unlike the
      // decorations, which stretch by sx and sy. The first left finger gets 0.25 times
      // DesignScale.
      s->setScale(DesignScale() * place.nailScale);
      s->setRotation(place.rotation);
    }
    n->setTag(kNailTag + h * kFingers + i);
    g->setTag(kGlowTag + h * kFingers + i);
    (right ? rightNail : leftNail)[i] = n;
    (right ? rightGlow : leftGlow)[i] = g;
  }

  const HandDecor& decor = kDecor[h];
  // Makes a hidden decoration with picture 1; the strip action sets the real picture when an item
  // is chosen.
  auto decoration = [&](const char* format, Vec2 place, int tag) {
    Sprite* s = createSprite(layer, named(format, t, 1), Vec2(place.x * sx, place.y * sy), 0);
    s->setScale(flip * sx, sy);
    s->setTag(tag);
    s->setVisible(false);
    return s;
  };
  // Tattoo, rings, bracelet and suit all have z 0, so this order of creation puts the tattoo
  // beneath the others.
  Sprite* tattoo = decoration(studio::kTattooFormat, decor.tattoo, decor.tattooTag);
  (right ? rightTattoo : leftTattoo) = tattoo;

  for (int i = 0; i < kFingers; ++i) {
    const FingerPlace& place = kFingerPlaces[h * kFingers + i];
    Sprite* ring = createSprite(layer, named(studio::kRingFormat, t, 1),
                                Vec2(place.ring.x * sx, place.ring.y * sy), 0);
    ring->setScale(sx, sy);
    ring->setRotation(place.ringRotation);
    ring->setVisible(false);
    ring->setTag((right ? kRightRingTag : kLeftRingTag) + i);
    // Never drawn: tapRing reads only its box, so the picture's size and the 0.9 scale decide how
    // large the touch area is.
    Sprite* spot = createSprite(layer, kRingSpot, Vec2(place.spot.x * sx, place.spot.y * sy), 0);
    spot->setScale(0.9f);
    spot->setVisible(false);
    (right ? rightRing : leftRing)[i] = ring;
    (right ? rightRingSpot : leftRingSpot)[i] = spot;
  }

  Sprite* bracelet = decoration(studio::kBraceletFormat, decor.bracelet, decor.braceletTag);
  Sprite* suit = decoration(studio::kNailSuitFormat, decor.nailSuit, decor.nailSuitTag);
  (right ? rightBracelet : leftBracelet) = bracelet;
  (right ? rightNailSuit : leftNailSuit) = suit;
}

// Needs the rings from buildHand, as each circle takes its ring's position. Circles 0 to 4 go to
// the left hand and 5 to 9 to the right, the numbering Ring_scroll_action and placeRing rely on.
void PlayArea::buildHints() {
  for (int f = 0; f < 10; ++f) {
    Layer* layer = f < kFingers ? leftHandLayer : rightHandLayer;
    Sprite* ring = f < kFingers ? leftRing[f] : rightRing[f - kFingers];
    Sprite* circle = createSprite(layer, kRingCircle, ring->getPosition(), kTopZ);
    circle->setVisible(false);
    // Pulses between scale 0.3 and 0.5, about one second per round. Hiding and showing the circle
    // leaves the action in place, so the strip code only has to switch visibility.
    circle->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.5f, 0.3f), DelayTime::create(0.01f),
                         ScaleTo::create(0.5f, 0.5f), DelayTime::create(0.01f), nullptr)));
    ringHint[f] = circle;
  }
  for (int h = 0; h < 2; ++h) {
    Layer* layer = h ? rightHandLayer : leftHandLayer;
    // Parented to the hand layer, so after the welcome popup makes both hints visible, only the
    // one on the hand in view is seen.
    Sprite* hint = createSprite(layer, kHintHand, kHintPoints[h][0], kTopZ);
    hint->setScale(0.5f);
    hint->setRotation(-120);
    hint->setVisible(false);
    std::vector<FiniteTimeAction*> steps;
    // At each nail the hint appears 80 units above, slides down to it, goes back up and fades out.
    // That takes 0.5 + 0.8 + 0.8 + 0.5 = 2.6 seconds, or 13 for the five nails. Fading to 0 last
    // keeps the jump to the next nail out of sight.
    for (const Vec2& p : kHintPoints[h]) {
      steps.push_back(Place::create(Vec2(p.x, p.y + 80)));
      steps.push_back(FadeTo::create(0.5f, 255));
      steps.push_back(MoveTo::create(0.8f, p));
      steps.push_back(MoveTo::create(0.8f, Vec2(p.x, p.y + 80)));
      steps.push_back(FadeTo::create(0.5f, 0));
    }
    hint->runAction(RepeatForever::create(Sequence::createWithVector(steps)));
    (h ? rightHintHand : leftHintHand) = hint;
  }
}
