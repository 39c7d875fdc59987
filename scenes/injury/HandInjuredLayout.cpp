// The frame's nodes: background, tool pad, hand, navigation buttons, hint circles and the
// checklist board.
#include "app/Globals.h"
#include "engine/actions_interval.h"
#include "engine/sprite.h"
#include "scenes/injury/Hand_Injured.h"
#include "scenes/injury/InjuryShared.h"
#include "toolkit/Builders.h"
#include "toolkit/DesignSpace.h"

using namespace engine;
using namespace injury;

namespace {

// Creates the standing nodes of the scene and keeps them in fields for the tools to use.
// buildFrame puts background, pad, icons and hand on the game layer but the menu and navigation
// buttons on the scene itself; buildHintCircles and buildChecklist add nodes that start parked
// away from view. All three need gameLayer to exist. Positions mostly go through design(), while
// children of the checklist board use the board's own space.
constexpr const char* kBackground = "Hand_inj_BG.png";
constexpr const char* kToolPad = "Hand_inj_Panel_pad.png";
constexpr const char* kHand = "Hand_inj_main_Hand.png";
constexpr const char* kNailBottom = "ph7_Hand_Nail_Bottom1.png";
constexpr const char* kMenuButton = "Setting_menu.png";
constexpr const char* kPreviousButton = "Setting_pev.png";
constexpr const char* kNextButton = "Setting_next.png";
constexpr const char* kHintCircle = "Common_Indication_Round.png";
constexpr const char* kNote = "Note.png";
constexpr const char* kBoard = "Board.png";
constexpr const char* kChecklistClose = "handFish_Close.png";
constexpr const char* kRowBox = "Hand_inj_treat_Object.png";
constexpr const char* kRowTick = "Hand_inj_treat_Yes.png";

// Places for one checklist row. The tick has no place of its own, as it lies on the box.
struct Row {
  Vec2 icon;
  Vec2 box;
};
// Board coordinates, rows 1..5.
constexpr Row kRows[6] = {{},
                          {{182, 661}, {377, 648}},
                          {{182, 538}, {377, 522}},
                          {{192, 403}, {377, 389}},
                          {{186, 272}, {377, 272}},
                          {{192, 162}, {377, 149}}};

}  // namespace

void Hand_Injured::buildFrame() {
  const float fx = DesignScaleX();
  const float fy = DesignScaleY();
  const float s = DesignScale();

  background = createSprite(gameLayer, kBackground, design(384, 512), 0);
  backgroundCopy = createSprite(gameLayer, kBackground, design(384, 512), -5);

  toolPad = createSprite(gameLayer, kToolPad, design(384, 205 - 3 * I5_Width), 5);
  toolPad->setScale(fx, 1.02f * fy);

  for (int n = 1; n <= 5; ++n) {
    // The icons stand at x 140, 265, 390, 515 and 640. Pad and icons subtract the same multiple of
    // I5_Width, so they shift down together.
    toolIcons[n] = createSprite(gameLayer, numbered(kToolIcon, n),
                                design(140 + 125 * (n - 1), 210 - 3 * I5_Width), kPadZ);
    toolIcons[n]->setScale(s);
  }
  // Icon 5 stands 10 units higher than the rest. setPositionY takes screen units, so the factor
  // that design() would apply is multiplied in by hand.
  toolIcons[5]->setPositionY((220 - 3 * I5_Width) * fy);

  handSprite = createSprite(gameLayer, kHand, design(384, 0), 4);
  // Anchored at the middle of its lower edge, the hand stands on the bottom of the design area and
  // grows upwards from there.
  handSprite->setAnchorPoint(Vec2(0.5f, 0));
  nailBottom = createSprite(gameLayer, kNailBottom, design(OffscreenPosition.x, OffscreenPosition.y), 4);

  // As children of the scene, these buttons are ordered by z against the game layer as a whole,
  // not against the nodes inside it.
  menuButton = createSprite(this, kMenuButton, design(50, 950 + I5_Height), 1);
  // Both arrows start off screen, so making them visible is not enough to show them; they must be
  // moved in as well.
  previousButton = createSprite(this, kPreviousButton, design(OffscreenPosition.x, OffscreenPosition.y), 1);
  previousButton->setOpacity(255);
  nextButton = createSprite(this, kNextButton, design(OffscreenPosition.x, OffscreenPosition.y), 1);
  nextButton->setOpacity(255);
}

// Built after the X-ray nodes: at the lens's z they must draw over it.
void Hand_Injured::buildHintCircles() {
  const float s = DesignScale();
  // The tools share the circles: plucker and ice use 1 to 4 by item number and the spray uses 1,
  // which is why each of them parks its circles on release.
  for (int i = 1; i <= 10; ++i) {
    Sprite* circle = createSprite(gameLayer, kHintCircle, design(kCircleParked.x, kCircleParked.y), 5);
    circle->setScale(s);
    // Both targets are multiples of s, so the pulse swings between normal size and 1.1 times that,
    // once every 0.4 s, also while parked.
    circle->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.2f, 1.1f * s), ScaleTo::create(0.2f, s))));
    hintCircles[i] = circle;
  }
}

void Hand_Injured::buildChecklist() {
  const float fx = DesignScaleX();
  const float fy = DesignScaleY();
  const float s = DesignScale();

  // This place is in screen units: the 30 and I5_Width are added unscaled. With both factors 1, x
  // is about 95.6 and y is 850 + I5_Width.
  checklistIcon = createSprite(gameLayer, kNote, Vec2(30 + 65.593918f * fx, 850 * fy + I5_Width), 4);
  checklistIcon->setScale(s);

  checklistLayer = Layer::create();
  checklistLayer->setPosition(kPopupParked);
  gameLayer->addChild(checklistLayer, kPopupZ);
  checklistTouch = false;

  Sprite* backdrop = createSprite(checklistLayer, kPopupBackdrop, design(384, 450), 0);
  backdrop->setScale(5 * fx, 5 * fy);
  checklistBoard = createSprite(checklistLayer, kBoard, design(384, 512), 1);
  checklistBoard->setScale(s);
  checklistClose = createSprite(checklistLayer, kChecklistClose, design(630, 900), 10);
  checklistClose->setScale(s);

  for (int row = 1; row <= 5; ++row) {
    // Row n shows the icon of tool n, so the table of rows follows the order of the icons on the
    // pad, and the ticks are stored under the same number.
    Sprite* icon = createSprite(checklistBoard, numbered(kToolIcon, row), kRows[row].icon, 2);
    icon->setScale(1);
    Sprite* box = createSprite(checklistBoard, kRowBox, kRows[row].box, 2);
    box->setScale(1);
    // Tick and box share place and z, so the tick must be created after the box to be drawn over
    // it.
    Sprite* tick = createSprite(checklistBoard, kRowTick, kRows[row].box, 2);
    tick->setScale(1);
    tick->setVisible(false);
    checklistTicks[row] = tick;
  }
}
