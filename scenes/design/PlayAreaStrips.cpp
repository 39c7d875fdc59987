// The tool rail and the six item strips: building, opening, closing and paging.
#include <cmath>

#include "engine/actions_interval.h"
#include "engine/menu_item.h"
#include "engine/scroll_view.h"
#include "engine/sprite.h"
#include "scenes/design/HandOver.h"
#include "scenes/design/PlayArea.h"
#include "scenes/design/StudioNames.h"
#include "toolkit/DesignSpace.h"
#include "toolkit/MenuTouchDown.h"

using namespace engine;
using studio::named;

namespace {

constexpr const char* kGlowPicture = "object_Selected_Glow.png";
constexpr const char* kBasePicture = "Icon_Base.png";
constexpr const char* kCoverPicture = "Upper_Cover.png";
constexpr const char* kScrollTouchKey = "scroll_touch";
constexpr float kEnableDelay = 1.5f;
constexpr float kPageMove = 0.5f;
constexpr int kStripZ = 3;
constexpr uint8_t kUsable = 255;
constexpr uint8_t kNextDimmed = 150;
constexpr uint8_t kLastPage = 100;
constexpr int kNextTag = 555;
constexpr int kPrevTag = 666;

using Action = void (PlayArea::*)(Ref*);

// Describes one strip in design units; buildStrip and the paging code multiply by the design scale
// when they use the numbers. The menu inside the view is what moves, so start, opening, middle and
// last are all menu positions.
struct StripSpec {
  float viewWidth;
  float contentWidth;
  int items;
  const char* file;  // its number is the item's: n = 1.. (no theme) or (t, i), i = 0..
  bool themed;
  // When set, the normal picture is also given as the pressed one; otherwise the pressed picture's
  // name is empty.
  bool pressedSame;
  // Chosen so that tag minus 1000 is the number in the picture name. Themed strips count from 0
  // and start at 1000, the others count from 1 and start at 1001: the fourth background is picture
  // 4 and has tag 1004.
  int firstTag;
  Vec2 start;
  float gap;
  bool decorated;
  Vec2 base, cover, glow;
  Action action;
  // Pages: where the strip opens (R), middle (M) and last (L); background has no middle.
  Vec2 opening;
  float openTime;
  // Only the x of these pages is kept; the paging code leaves the menu at its current height.
  float middle, last;
};

// The zero for middle is a filler, since nextprev handles this strip in a branch of its own. The
// last page really is at x 0.
const StripSpec kBackgroundSpec{730, 2085, 10, "Icon_bg_%d.png", false, false, 1001,
                                {-785, 50}, 12, false, {}, {}, {0, 0},
                                &PlayArea::Background_scroll_action, {735, 60}, 0.5f, 0, 0};
const StripSpec kRingSpec{735, 1565, 14, "theme_%d_icon_ring_%d.png", true, false, 1000,
                          {-785, 80}, 11, true, {5, -20}, {7, -20}, {5, -20},
                          &PlayArea::Ring_scroll_action, {855, 80}, 0.5f, 115, -125};
const StripSpec kTattooSpec{735, 1565, 14, "theme_%d_icon_nailTatoo_%d.png", true, false, 1000,
                            {-785, 80}, 11, true, {5, -20}, {7, -20}, {7, -20},
                            &PlayArea::Tattoo_scroll_action, {855, 80}, 0.5f, 113, -130};
const StripSpec kNailSuitSpec{735, 1565, 14, "theme_%d_icon_nail_suit_%d.png", true, true, 1000,
                              {-785, 80}, 11, true, {5, -20}, {5, -20}, {7, -20},
                              &PlayArea::Nailsuit_scroll_action, {853, 80}, 0.5f, 113, -130};
const StripSpec kBraceletSpec{735, 1565, 14, "theme_%d_icon_Bracelet_%d.png", true, true, 1000,
                              {-785, 80}, 11, true, {0, -20}, {5, -20}, {0, -20},
                              &PlayArea::Bracelet_scroll_action, {856, 80}, 0.5f, 120, -125};
const StripSpec kNailShapeSpec{735, 1460, 14, "Finger_Nail_Icon_%d.png", false, false, 1001,
                               {-735, 80}, 11, true, {3, -20}, {7, -20}, {7, -20},
                               &PlayArea::Nail_scroll_action, {855, 80}, 1.0f, 115, -128};

// Where All_Scroll_Hide puts the menus back: the background one a little higher than it was
// built.
constexpr Vec2 kBackgroundHome{-785, 60};

// Anything unknown falls through to the tattoo strip, whereas stripOf gives null for it. Callers
// therefore have to make sure of the category first, as Display_Scroll and nextprev do.
const StripSpec& specOf(int category) {
  switch (category) {
    case Background: return kBackgroundSpec;
    case Bracelet: return kBraceletSpec;
    case NailSuit: return kNailSuitSpec;
    case NailShape: return kNailShapeSpec;
    case Ring: return kRingSpec;
    default: return kTattooSpec;
  }
}

Vec2 scaled(Vec2 p) { return Vec2(p.x * DesignScaleX(), p.y * DesignScaleY()); }

// The page value v as the paging compares it: v scaled, truncated.
bool atPage(float x, float v) { return int(x) == int(v * DesignScaleX()); }

// Fills in the layer's own pointers and arrays, which are passed by reference. N is the size of
// both arrays, and spec.items must not exceed it, because the loop writes by index without a
// check.
template <std::size_t N>
void buildStrip(PlayArea* studio, const StripSpec& spec, ScrollView*& view, MenuTouchDown*& menu,
                std::array<MenuItemImage*, N>& items, std::array<Sprite*, N>& glows) {
  const float sx = DesignScaleX();
  const float sy = DesignScaleY();
  view = ScrollView::create(Size(spec.viewWidth * sx, 130 * sy));
  studio->addChild(view, kStripZ);
  view->setPosition(15 * sx, 130 * sy);
  view->setDirection(ScrollView::Direction::kHorizontal);
  view->setContentSize(Size(spec.contentWidth * sx, 700 * sy));
  // The view does not scroll by touch; nextprev moves the menu inside it page by page.
  view->setTouchEnabled(false);

  std::vector<MenuItem*> list;
  for (int i = 0; i < spec.items; ++i) {
    const int number = spec.themed ? i : i + 1;
    std::string file = spec.themed ? named(spec.file, CurrentView, number) : named(spec.file, number);
    Action action = spec.action;
    // The callback outlives this function, so it holds copies of the studio pointer and of the
    // member function pointer.
    auto* item = MenuItemImage::create(file, spec.pressedSame ? file : std::string(),
                                       [studio, action](Ref* s) { (studio->*action)(s); });
    item->setScale(sx, ScaleY * sy);
    item->setTag(spec.firstTag + i);
    const Size size = item->getContentSize();
    const Vec2 centre(size.width / 2, size.height / 2);
    // Offsets are taken from the item's centre and left unscaled, because the child inherits the
    // item's scale. A z of -1 puts it behind the item's picture, 1 in front.
    auto child = [&](const char* picture, Vec2 offset, int z) {
      Sprite* s = Sprite::create(picture);
      s->setPosition(centre + offset);
      item->addChild(s, z);
      return s;
    };
    if (spec.decorated) {
      child(kBasePicture, spec.base, -1);
      child(kCoverPicture, spec.cover, 1);
    }
    // Shares z -1 with the base picture but is added after it, so the glow is drawn over the base.
    // The first item starts out as the marked one.
    glows[i] = child(kGlowPicture, spec.glow, -1);
    glows[i]->setVisible(i == 0);
    items[i] = item;
    list.push_back(item);
  }
  menu = MenuTouchDown::createWithArray(list);
  menu->alignItemsHorizontallyWithPadding(spec.gap * sx);
  view->addChild(menu, kStripZ);
  menu->setPosition(scaled(spec.start));
}

}  // namespace

// The background strip is left visible as the starting one, but its menu stays disabled until
// scroll_touch enables it.
void PlayArea::create_AllScroll() {
  buildStrip(this, kBackgroundSpec, backgroundStrip, backgroundStripMenu, backgroundStripItem,
             backgroundStripGlow);
  buildStrip(this, kRingSpec, ringStrip, ringStripMenu, ringStripItem, ringStripGlow);
  buildStrip(this, kTattooSpec, tattooStrip, tattooStripMenu, tattooStripItem, tattooStripGlow);
  buildStrip(this, kNailSuitSpec, nailSuitStrip, nailSuitStripMenu, nailSuitStripItem,
             nailSuitStripGlow);
  buildStrip(this, kBraceletSpec, braceletStrip, braceletStripMenu, braceletStripItem,
             braceletStripGlow);
  buildStrip(this, kNailShapeSpec, nailShapeStrip, nailShapeStripMenu, nailShapeStripItem,
             nailShapeStripGlow);
  backgroundStripMenu->setEnabled(false);
  for (ScrollView* view : {ringStrip, tattooStrip, nailSuitStrip, braceletStrip, nailShapeStrip})
    view->setVisible(false);
}

// The strip of a category, null for any other value.
static std::pair<ScrollView*, MenuTouchDown*> stripOf(const PlayArea* s, int category) {
  switch (category) {
    case Background: return {s->backgroundStrip, s->backgroundStripMenu};
    case Bracelet: return {s->braceletStrip, s->braceletStripMenu};
    case NailSuit: return {s->nailSuitStrip, s->nailSuitStripMenu};
    case NailShape: return {s->nailShapeStrip, s->nailShapeStripMenu};
    case Ring: return {s->ringStrip, s->ringStripMenu};
    case Tattoo: return {s->tattooStrip, s->tattooStripMenu};
    default: return {nullptr, nullptr};
  }
}

// Slides in the strip of currentCategory and shows the arrows, which stay disabled until
// scroll_touch. That comes after 1.5 s, longer than the slowest opening of 1.0 s, so the strip is
// at rest before it takes input. With an unknown category the arrows are disabled and nothing else
// happens.
void PlayArea::Display_Scroll() {
  prevMenu->setEnabled(false);
  nextMenu->setEnabled(false);
  auto [view, menu] = stripOf(this, currentCategory);
  if (!view) return;
  view->setVisible(true);
  scheduleOnce([this](float) { scroll_touch(); }, kEnableDelay, kScrollTouchKey);
  const StripSpec& spec = specOf(currentCategory);
  menu->runAction(MoveTo::create(spec.openTime, scaled(spec.opening)));
  prevMenu->setVisible(true);
  nextMenu->setVisible(true);
}

// Sets up the arrows for the first page. Opacity doubles as their state, since nextprev obeys an
// arrow at kUsable alone: prevMenu, which leads to later items, is ready, and nextMenu is dimmed
// because there is nothing before this page. The category is looked up when the timer fires, not
// when it was set.
void PlayArea::scroll_touch() {
  prevMenu->setEnabled(true);
  nextMenu->setEnabled(true);
  prevMenu->setOpacity(kUsable);
  nextMenu->setOpacity(kNextDimmed);
  if (MenuTouchDown* menu = stripOf(this, currentCategory).second) menu->setEnabled(true);
}

// Brings the strips back to their closed state: hidden, disabled and with the menus at their
// starting places, so that the next Display_Scroll slides in from there. It also clears the arrows
// and the tool marks.
void PlayArea::All_Scroll_Hide() {
  for (int category : {Background, NailShape, NailSuit, Tattoo, Ring, Bracelet}) {
    auto [view, menu] = stripOf(this, category);
    view->setVisible(false);
    view->setTouchEnabled(false);
    menu->setEnabled(false);
    view->setPosition(0, 130);
  }
  backgroundStripMenu->setPosition(scaled(kBackgroundHome));
  for (int category : {Ring, Tattoo, Bracelet, NailSuit, NailShape})
    stripOf(this, category).second->setPosition(scaled(specOf(category).start));
  prevMenu->setVisible(false);
  nextMenu->setVisible(false);
  for (Sprite* mark : toolSelection) mark->setVisible(false);
}

// Moves the open strip by one page. The names run against the direction: prevMenu with kPrevTag
// goes forward to later items, nextMenu with kNextTag goes back.
void PlayArea::nextprev(Ref* sender) {
  if (isInputBusy()) return;
  const int tag = static_cast<Node*>(sender)->getTag();
  const bool forward = tag == kPrevTag;  // the right-hand arrow goes to later items
  if (forward ? prevMenu->getOpacity() != kUsable
              : (tag != kNextTag || nextMenu->getOpacity() != kUsable))
    return;
  studio::playOnce(studio::kOtherButtonSound);

  // Looks for the visible strip whose menu is standing still. A tap during the 0.5 s of a page
  // move finds none and is dropped, so the position compared below is not that of a half-finished
  // move. Zero stands for nothing found.
  int category = 0;
  for (int c : {Background, Bracelet, NailSuit, NailShape, Ring, Tattoo}) {
    auto [view, menu] = stripOf(this, c);
    if (view->isVisible() && menu->getNumberOfRunningActions() == 0) {
      category = c;
      break;
    }
  }
  if (!category) return;
  MenuTouchDown* menu = stripOf(this, category).second;
  const StripSpec& spec = specOf(category);
  const float y = menu->getPositionY();
  auto moveTo = [&](float page) {
    menu->runAction(MoveTo::create(kPageMove, Vec2(page * DesignScaleX(), y)));
  };
  const float x = menu->getPositionX();

  // This strip has two pages, so each move reaches an end: the arrow just used is dimmed and the
  // other one becomes usable.
  if (category == Background) {
    if (forward) {
      prevMenu->setOpacity(kLastPage);
      moveTo(spec.last);
      nextMenu->setOpacity(kUsable);
    } else {
      prevMenu->setOpacity(kUsable);
      moveTo(spec.opening.x);
      nextMenu->setOpacity(kLastPage);
    }
    return;
  }
  // Traced for the ring strip at scale 1: forward from 855 goes to 115 with both arrows usable,
  // and forward again goes to -125 and dims the forward arrow. Going back runs through the same
  // pages in reverse and dims the back arrow on the move from 115 to 855.
  if (forward) {
    // Leaving the middle page means arriving at the last one, so the arrow is dimmed now, while
    // the menu still has to move.
    if (atPage(x, spec.middle)) prevMenu->setOpacity(kLastPage);
    if (atPage(x, spec.opening.x))
      moveTo(spec.middle);
    else if (atPage(x, spec.middle))
      moveTo(spec.last);
    nextMenu->setOpacity(kUsable);
  } else {
    if (atPage(x, spec.middle)) nextMenu->setOpacity(kLastPage);
    if (atPage(x, spec.last))
      moveTo(spec.middle);
    else if (atPage(x, spec.middle))
      moveTo(spec.opening.x);
    prevMenu->setOpacity(kUsable);
  }
}

// Categories count from 1 and the icon arrays from 0, hence k - 1. The current tool is skipped, so
// tapping it again does nothing, and where icons overlap the lower category wins.
void PlayArea::tapRail() {
  int taken = 0;
  for (int k = 1; k <= kCategories; ++k) {
    if (k != currentCategory && toolIcon[k - 1]->getBoundingBox().containsPoint(railTouchPoint)) {
      taken = k;
      break;
    }
  }
  if (!taken) return;
  studio::playOnce(studio::kRailSound);
  // Everything is hidden before the new strip opens, because All_Scroll_Hide would also hide the
  // strip, the arrows and the tool mark that the following lines show.
  All_Scroll_Hide();
  currentCategory = taken;
  Display_Scroll();
  if (taken == Bracelet || taken == Tattoo) selectedStripItem = 0;
  if (taken == NailSuit) selectedStripItem = 1000;
  toolSelection[taken - 1]->setVisible(true);
  slideOut();
  for (Sprite* circle : ringHint) circle->setVisible(false);
}
