// What the fish-spa scene's init builds, in the order that decides drawing among equal z.
#include "app/Globals.h"
#include "engine/actions_interval.h"
#include "engine/animation.h"
#include "engine/layer_color.h"
#include "engine/menu.h"
#include "engine/menu_item.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"
#include "scenes/fishspa/FishSpaLayout.h"
#include "scenes/fishspa/hand_fish.h"
#include "toolkit/Builders.h"
#include "toolkit/DesignSpace.h"

using namespace engine;
using namespace fishspa;

namespace {

// Builds the scene's nodes once, in four steps, and leaves them in their starting state: closed
// panels at scale 0, hidden helper pictures and tags that the touch handlers later read as
// progress. buildNodes must come first, because buildWater, buildNeedleBoard and buildChecklist
// hang their pictures on the layers it creates. Among siblings with equal z, the one added later
// is drawn on top, so moving a creation line can change the picture. Numbered node arrays start at
// 1 and the position tables at 0, hence the many "k - 1" indexes.
constexpr int kHandZ = 1;
constexpr int kBubbleZ = 3;
constexpr int kFishZ = 3;
constexpr int kBoxZ = 5;
constexpr float kTrayY = 200;  // minus 3 x I5_Width
constexpr const char* kRowIcons[hand_fish::kRows] = {"handFish_Fish.png", "handFish_Bottle.png",
                                                     "handFish_Round.png", "handFish_Niddle.png",
                                                     "handFish_Spa.png", "handFish_Box.png"};
// The parked row's value is never used as a position, because buildChecklist puts that row at
// OffscreenPosition.
constexpr float kRowY[hand_fish::kRows] = {410, 310, 210, 0, 110, 10};
// Differs from kRowY only at index 4, where the icon sits at 100 while its box and tick sit at
// 110.
constexpr float kRowIconY[hand_fish::kRows] = {410, 310, 210, 0, 100, 10};

Sprite* hidden(Sprite* sprite) {
  sprite->setVisible(false);
  return sprite;
}

}  // namespace

// Creates the three layers first, then the scene pictures from back to front. I5_Width lowers the
// tray row threefold: with a value of 10, trayY would be 200 - 30 = 170.
void hand_fish::buildNodes() {
  const float trayY = kTrayY - 3 * I5_Width;
  needleBoard = LayerColor::create(Color4B(0, 0, 0, 0), 768 * DesignScaleX(), 1024 * DesignScaleY());
  needleBoard->setPosition(design(0, 384));
  // The board is closed by scale, not visibility: needleDrag scales it to 1 and needleCancel back
  // to 0.
  needleBoard->setScale(0);
  addChild(needleBoard, kTopZ);
  waterLayer = Layer::create();
  waterLayer->setPosition(design(kWaterDown));
  addChild(waterLayer, kTopZ);
  checklistPanel = Layer::create();
  checklistPanel->setPosition(design(0, 384));
  checklistPanel->setScale(0);
  addChild(checklistPanel, kTopZ);

  background = createSprite(this, "handFish_Background.png", design(384, 512), 0);
  upperBackground = createSprite(this, "handFish_Background_UpPart.png",
                                 design(384, 1030 + 3 * I5_Width), 0);
  // With the anchor on the top edge, the y above is where the picture's top lies, and the picture
  // hangs down from there.
  upperBackground->setAnchorPoint(Vec2(0.5f, 1));
  menuButton = createSprite(this, "Setting_menu.png", design(50, 940), 0);
  prevButton = createSprite(this, "Setting_pev.png", design(OffscreenPosition), 0);
  nextButton = createSprite(this, "Setting_next.png", design(OffscreenPosition), 0);
  for (int i = 1; i <= kHintCircles; ++i) {
    Sprite* circle = hidden(Sprite::create(kHintPicture));
    circle->setPosition(design(kHintSpots[i - 1]));
    circle->setScale(DesignScale());
    addChild(circle, kHintZ);
    const float s = DesignScale();
    // One pulse lasts 0.5 + 0.01 + 0.5 + 0.01 = 1.02 seconds. ScaleTo sets an absolute scale, so
    // both targets carry the factor s. The picks only switch visibility, so the pulse is started
    // just once, here.
    circle->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.5f, 0.3f * s), DelayTime::create(0.01f),
                         ScaleTo::create(0.5f, 0.8f * s), DelayTime::create(0.01f))));
    hintCircle[i] = circle;
  }

  handPicture = createSprite(this, "Hand copy.png", design(378.111f, 137.221f), kHandZ);
  for (int j = 1; j <= 5; ++j)
    downPicture[j] = createSprite(this, numbered("down%d.png", j), design(kDownPlaces[j - 1]), kHandZ);
  // The ready pictures wait hidden over the down pictures; spareturn swaps one pair for each
  // treated fingertip.
  for (int j = 1; j <= 5; ++j)
    readyPicture[j] =
        hidden(createSprite(this, numbered("ready%d.png", j), design(kReadyPlaces[j - 1]), kHandZ));
  handOverlay = createSprite(this, "handFish_Object-7.png", design(378.111f, 137.221f), kHandZ);
  for (int k = 1; k <= 4; ++k) {
    rash[k] = createSprite(this, "handFish_Object-6.png", design(kRashPlaces[k - 1]), kHandZ);
    // Tag 1 means still to be treated. rashMove sets it to 0, and allRashesTreated tests for that.
    rash[k]->setTag(1);
    rash[k]->setOpacity(kUsedUp);
  }
  creamPatch = createSprite(this, numbered("handFish_Object-%d.png", 5),
                            design(378.921f, 477.952f), kHandZ);
  creamPatch->setScale(0.95f * DesignScaleX(), DesignScaleY());
  creamPatch->setTag(1);
  // Counts down so that, at equal z, spot 1 is added last and lies on top of spots 2 to 4, with
  // the cream patch beneath them all.
  for (int k = 4; k >= 1; --k) {
    fishSpot[k] = createSprite(this, numbered("handFish_Object-%d.png", k), design(kSpotPlaces[k - 1]),
                               kHandZ);
    fishSpot[k]->setScale(1);
    fishSpot[k]->setTag(1);
  }
  for (int k = 1; k <= 5; ++k) {
    // These marks are never shown by the spa code but still matter: spaMove tests the icon against
    // their bounding boxes and parks it at their positions. Changing their size changes how easily
    // a fingertip is hit.
    Sprite* mark = hidden(createSprite(this, "handFish_Spa.png", design(kTipPlaces[k - 1]), 0));
    mark->setScale(0.5f * DesignScaleX(), 0.5f * DesignScaleY());
    mark->setTag(1);
    fingertipMark[k] = mark;
  }
  tray = createSprite(this, "handFish_Panel.png", design(382.001f, trayY), kTrayZ);
  tray->setScale(1, 1.05f);
  checklistButton = createSprite(this, "Note.png", design(65.594f + 30, 850 + I5_Width), kTrayZ);
  checklistButton->setScale(DesignScale());
  rashTool = hidden(createSprite(this, "handFish_Roundbig.png", design(65.594f, 950.301f), 0));
  // The anchor is the bottom middle, so the tool stands above the point it is placed at. rashMove
  // relies on this when it settles the tool below a rash.
  rashTool->setAnchorPoint(Vec2(0.5f, 0));

  fishIcon = createSprite(this, "handFish_Fish.png", design(121, trayY), kTrayZ);
  fishIcon->setTag(kIconStartTag);
  bottleIcon = createSprite(this, "handFish_Bottle.png", design(279, trayY), kTrayZ);
  bottleCream = Sprite::create("handFish_jar_cream.png");
  bottleCream->setPosition(design(27, 68));
  bottleCream->setScale(0.7f, 0.8f);
  bottleCream->setOpacity(0);
  // As a child of the icon, the cream moves along with the bottle, and z -1 draws it behind the
  // bottle picture. It starts fully transparent.
  bottleIcon->addChild(bottleCream, -1);
  rashIcon = createSprite(this, "handFish_Round.png", design(440, trayY), kTrayZ);
  rashIcon->setTag(kIconStartTag);
  needleIcon = createSprite(this, "handFish_Niddle.png", design(OffscreenPosition), kTrayZ);
  // needlePick accepts the icon only while its tag is 1.
  needleIcon->setTag(1);
  spaIcon = createSprite(this, "handFish_Spa.png", design(629, trayY), kTrayZ);
  spaIcon->setTag(kIconStartTag);

  tissueBox = createSprite(this, "handFish_Box.png", design(690, 790 + I5_Width), kBoxZ);
  // The box and its lid look used up until tissueBoxInvitation finds a bubble with opacity left
  // and sets both to 255.
  tissueBox->setOpacity(kUsedUp);
  boxLid = createSprite(this, "handFish_Box-2.png", design(691, 800 + I5_Width), kBoxZ);
  boxLid->setOpacity(kUsedUp);
  tissue = hidden(createSprite(this, "handFish_Tissu.png", design(692, 803 + I5_Width), kTrayZ));
  for (int k = 1; k <= kBubbles; ++k) {
    // Bubbles share z 3 with the fish and are added before them, so the fish swim in front.
    Sprite* b = hidden(createSprite(this, "handFish_Bubbles.png", design(kBubblePlaces[k - 1]), kBubbleZ));
    b->setOpacity(0);
    // Tag 0 means not yet counted; tissueDrag sets 1 when it adds the bubble to wipedBubbles.
    b->setTag(0);
    b->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.5f, 0.99f), ScaleTo::create(0.5f, 1))));
    bubble[k] = b;
  }
  for (int k = 1; k <= 5; ++k) {
    Sprite* f = createSprite(this, numbered("handFish_fish%d.png", k), design(kFish[k - 1].start), kFishZ);
    // The anchor decides which point of the fish lies at its start position and which point it
    // turns about.
    f->setAnchorPoint(kFish[k - 1].anchor);
    f->setTag(1);
    fish[k] = f;
  }
}

// Fills waterLayer, so positions are relative to that layer and everything here moves with it.
void hand_fish::buildWater() {
  water = createSprite(waterLayer, "handFish_Water.png", design(384, 60.658f), 3);
  const Vec2 bubbles[3] = {{182.409f, 389.511f}, {404.046f, 388.647f}, {639.622f, 380.650f}};
  for (int i = 0; i < 3; ++i)
    waterBubble[i] = createSprite(waterLayer, "handFish_Bubbles.png", design(bubbles[i]), 3);
  wave = createSprite(waterLayer, "handFish_Waves1.png", design(280.046f, 550.647f), 3);
  Animation* waves = Animation::create();
  // The sprite already shows picture 1, so the loop starts with 2 and ends with 1. Five frames of
  // 0.3 seconds make a cycle of 1.5 seconds.
  for (int i : {2, 3, 4, 5, 1}) waves->addSpriteFrameWithFile(numbered("handFish_Waves%d.png", i));
  waves->setDelayPerUnit(0.3f);
  wave->runAction(RepeatForever::create(Animate::create(waves)));
}

// Everything goes on needleBoard at z 0, so creation order stacks shadows, hand, colour points and
// then pins. The handlers test these nodes against touchInBoard, not touchPoint.
void hand_fish::buildNeedleBoard() {
  const float s = DesignScale();
  boardBackground = createSprite(needleBoard, "handFish_Background1.png", design(384, 130), 0);
  boardBackground->setScale(DesignScaleX(), DesignScaleY());
  niddleBoard = createSprite(needleBoard, "handFish_niddleBoard.png", design(384, 160), 0);
  boardCancel = createSprite(needleBoard, "cancle-button1.png", design(677.552f, 518.322f), 0);
  boardCancel->setScale(s);
  for (int k = 1; k <= 5; ++k)
    pinShadow[k] = createSprite(needleBoard, "handFish_Shodow.png", design(kShadowPlaces[k - 1]), 0);
  boardHand = createSprite(needleBoard, "handFish_hand2.png", design(383, 209), 0);
  for (int k = 1; k <= 5; ++k)
    colourPoint[k] =
        createSprite(needleBoard, numbered("handFish_color%d.png", k), design(kColourPoints[k - 1]), 0);
  for (int k = 1; k <= 5; ++k) {
    pin[k] = createSprite(needleBoard, numbered("handFish_niddle%d.png", k), design(kPinTray[k - 1]), 0);
    // The bottom middle is the fixed point, so a placed pin tilts about its lower end.
    pin[k]->setAnchorPoint(Vec2(0.5f, 0));
    // A tag equal to the pin's own number means it can be picked; pinDrag sets 0 once it is
    // placed.
    pin[k]->setTag(k);
  }
  barBackground = createSprite(needleBoard, "Hand_inj_Band_Lodding_BG.png", design(384.054f, 474.448f), 0);
  barBackground->setScale(s);
  bar = ProgressTimer::create(Sprite::create("Hand_inj_Band_Lodding-1.png"));
  bar->setType(ProgressTimer::Type::kBar);
  // The midpoint at the left edge and a change rate along x only make the bar fill from left to
  // right. Each placed pin adds 20, so five reach 100.
  bar->setMidpoint(Vec2(0, 0.5f));
  bar->setBarChangeRate(Vec2(1, 0));
  bar->setPercentage(0);
  const Size box = barBackground->getContentSize();
  // The bar is a child of its background, so it is centred in the background's own unscaled size
  // and inherits the scale s.
  bar->setPosition(box.width / 2, box.height / 2);
  barBackground->addChild(bar, 1);
}

// Builds the closed panel: two menus whose three items all call treatment, then the rows, which
// are added later and so lie over the board picture.
void hand_fish::buildChecklist() {
  auto onItem = [this](Ref* item) { treatment(item); };
  MenuItemImage* back = MenuItemImage::create("handFish_Background1.png", "handFish_Background1.png", onItem);
  back->setPosition(design(5, -25));
  MenuItemImage* boardItem = MenuItemImage::create("Board.png", "Board.png", onItem);
  // The argument list must end with nullptr. The back picture comes first so that the board covers
  // it.
  panelMenu = Menu::create(back, boardItem, nullptr);
  boardItem->setPosition(0, 0);
  panelMenu->setPosition(design(380, 154));
  // Both menus start disabled and take no taps until they are enabled.
  panelMenu->setEnabled(false);
  checklistPanel->addChild(panelMenu);
  MenuItemImage* cancel = MenuItemImage::create("cancle-button1.png", "cancle-button1.png", onItem);
  cancel->setPosition(design(250, 400));
  cancel->setTag(1000);
  cancelMenu = Menu::create(cancel, nullptr);
  cancelMenu->setPosition(design(380, 154));
  cancelMenu->setEnabled(false);
  checklistPanel->addChild(cancelMenu);

  for (int row = 0; row < kRows; ++row) {
    const bool parked = row == kRowNiddle;
    // Returns the offscreen place for the parked row whatever the coordinates, so its nodes still
    // exist and niddleToolcomplete can tick it.
    auto spot = [&](float x, float y) { return parked ? design(OffscreenPosition) : design(x, y); };
    rowBox[row] = createSprite(checklistPanel, "Object.png", spot(470, kRowY[row]), 0);
    rowTick[row] = hidden(createSprite(checklistPanel, "Yess.png", spot(470, kRowY[row]), 0));
    rowIcon[row] = createSprite(checklistPanel, kRowIcons[row], spot(250, kRowIconY[row]), 0);
    rowIcon[row]->setScale(0.8f);
    if (row == kRowBox) {
      // The box picture comes in two parts, so the lid is added after the icon at the same spot
      // and scale.
      rowIconLid = createSprite(checklistPanel, "handFish_Box-2.png", spot(250, kRowIconY[row]), 0);
      rowIconLid->setScale(0.8f);
    }
  }
}
