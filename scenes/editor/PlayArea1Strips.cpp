// The nine item strips below the nail: built once, one shown at a time, paged by two arrows.
#include <cmath>
#include <vector>

#include "app/Globals.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "scenes/design/HandOver.h"
#include "scenes/editor/EditorKit.h"
#include "scenes/editor/PlayArea1.h"

using namespace engine;
using namespace editorkit;

namespace {

constexpr const char* kGlowFile = "object_Selected_Glow.png";
constexpr const char* kBaseFile = "Icon_Base.png";
constexpr const char* kCoverFile = "Upper_Cover.png";
constexpr const char* kTintBackFile = "colorImage_icon_flowerPrint_0.png";
constexpr const char* kColorBrushFormat = "theme_%d_color_%d.png";

constexpr int kFlowerTab = 1004;
constexpr int kTintTab = 1009;
constexpr int kColorTab = 1001;
constexpr int kGradualTab = 1003;
constexpr float kPageTime = 0.5f;
constexpr float kOpenTime = 0.5f;

// A sound of a paging press: one played on every press that passes the checks, one only
// when the row moves (either may be absent).
struct PageSound {
  const char* everyPress;
  const char* onMove;
};

// One strip's layout. themed tells whether iconFormat takes CurrentView before the item number;
// firstNumber is the number of the first item. base and cover are offsets from the item's centre,
// while glow is a position inside the item. pages holds the menu's x for each page, from first to
// last.
struct StripInfo {
  int tab;
  int count;
  int firstNumber;
  const char* iconFormat;
  bool themed;
  Size viewSize;
  float spacing;
  Vec2 buildPosition;
  bool hasBase;
  Vec2 base, glow, cover;
  std::vector<float> pages;
  PageSound back, forward;
};

const PageSound kPlainEvery{kOtherButtonPlain, nullptr};
const PageSound kOtherEvery{kOtherButton, nullptr};
const PageSound kOtherOnMove{nullptr, kOtherButton};

// In the order the strips are built.
const std::vector<StripInfo>& stripInfos() {
  // Made on the first call and kept for the whole run, so the pointers infoOf returns stay valid.
  static const std::vector<StripInfo> infos = {
      {1007, 14, 1, "theme_%d_icon_diamond_%d.png", true, {735, 130}, 11, {735, 50}, true,
       {5, -20}, {70, 40}, {7, -20}, {850, 113, -132}, kOtherEvery, kOtherEvery},
      {1008, 14, 1, "theme_%d_icon_polymerClay_%d.png", true, {735, 130}, 11, {735, 50}, true,
       {5, -20}, {70, 40}, {7, -20}, {850, 113, -132}, kOtherEvery, kOtherEvery},
      {1006, 14, 1, "theme_%d_icon_Diamond_Paster_%d.png", true, {730, 130}, 8, {735, 80}, true,
       {5, -20}, {70, 40}, {5, -20}, {850, 113, -132}, kPlainEvery, kOtherEvery},
      {1002, 10, 1, "theme_%d_icon_glitterColor_%d.png", true, {730, 135}, 35, {735, 80}, true,
       {0, -20}, {65, 40}, {10, -20}, {735, 5}, kPlainEvery, kOtherOnMove},
      {1003, 10, 1, "theme_%d_icon_gradualColor_%d.png", true, {730, 135}, 35, {735, 80}, true,
       {0, 0}, {65, 60}, {5, 0}, {730, 0}, kPlainEvery, kOtherEvery},
      {1001, 9, 1, "theme_%d_icon_color_%d.png", true, {730, 130}, 25, {710, 80}, true,
       {5, -20}, {70, 40}, {5, -20}, {650, 75}, kPlainEvery, kOtherOnMove},
      {1005, 14, 1, "theme_%d_icon_fingerPrint_%d.png", true, {730, 130}, 8, {735, 80}, true,
       {0, -15}, {65, 45}, {5, -20}, {842, 122, -109}, kPlainEvery, kOtherEvery},
      {1004, 10, 0, "greyscaleImage_icon_flowerPrint_%d.png", false, {735, 130}, 30, {785, 80},
       true, {5, -20}, {70, 40}, {20, -20}, {700, 0}, {kOtherButtonPlain, kOtherButton},
       kOtherOnMove},
      {1009, 9, 0, "colorImage_icon_flowerPrint_%d.png", false, {700, 135}, 15, {-735, 60},
       false, {0, 0}, {70, 80}, {12, -10}, {580, -70}, kOtherEvery, kOtherEvery},
  };
  return infos;
}

const StripInfo* infoOf(int tab) {
  for (const StripInfo& info : stripInfos())
    if (info.tab == tab) return &info;
  // A tab without a strip gives null, which scrollAction takes as nothing to page.
  return nullptr;
}

float stripY() { return static_cast<float>(140 - 1.7 * I5_Height); }

}  // namespace

// Gathers the members of one strip so that other methods can treat the strips alike. View and menu
// are the pointers held at the time of the call, but items and glows point into the member arrays,
// so writes through them change the strip itself. An unknown tab gives nulls and a count of zero.
PlayArea1::StripParts PlayArea1::strip(int tab) {
  switch (tab) {
    case 1001: return {colorStrip, colorStripMenu, colorStripItem.data(), colorStripGlow.data(), 9, 1};
    case 1002: return {glitterStrip, glitterStripMenu, glitterStripItem.data(), glitterStripGlow.data(), 10, 1};
    case 1003: return {gradualStrip, gradualStripMenu, gradualStripItem.data(), gradualStripGlow.data(), 10, 1};
    case 1004: return {flowerPrintStrip, flowerPrintStripMenu, flowerPrintStripItem.data(), flowerPrintStripGlow.data(), 10, 0};
    case 1005: return {fingerPrintStrip, fingerPrintStripMenu, fingerPrintStripItem.data(), fingerPrintStripGlow.data(), 14, 1};
    case 1006: return {diamondPasterStrip, diamondPasterStripMenu, diamondPasterStripItem.data(), diamondPasterStripGlow.data(), 14, 1};
    case 1007: return {diamondStrip, diamondStripMenu, diamondStripItem.data(), diamondStripGlow.data(), 14, 1};
    case 1008: return {clayStrip, clayStripMenu, clayStripItem.data(), clayStripGlow.data(), 14, 1};
    case 1009: return {tintStrip, tintStripMenu, tintStripItem.data(), tintStripGlow.data(), 9, 0};
    default: return {nullptr, nullptr, nullptr, nullptr, 0, 0};
  }
}

// Builds each strip from its table entry: a hidden view, a menu inside it, and items with a glow
// and a cover. The views are built with touch off; scrollAction pages by moving the menu inside.
void PlayArea1::create_AllScroll() {
  const int t = CurrentView;
  for (const StripInfo& info : stripInfos()) {
    MenuCallback action;
    switch (info.tab) {
      case 1007: action = [this](Ref* s) { DiamondAction(s); }; break;
      case 1008: action = [this](Ref* s) { ClayAction(s); }; break;
      case 1006: action = [this](Ref* s) { DiamondPasterAction(s); }; break;
      case 1002: action = [this](Ref* s) { GlitterAction(s); }; break;
      case 1003: action = [this](Ref* s) { GradualAction(s); }; break;
      case 1001: action = [this](Ref* s) { PureAction(s); }; break;
      case 1005: action = [this](Ref* s) { FingerPrintAction(s); }; break;
      case 1004: action = [this](Ref* s) { FlowerPrintAction(s); }; break;
      default: action = [this](Ref* s) { ColorAction(s); }; break;
    }

    ScrollView* view = ScrollView::create(info.tab == kTintTab ? Size(730, 145) : info.viewSize);
    addChild(view, 10);
    view->setPosition(15, info.tab == kTintTab ? static_cast<float>(110 - 1.7 * I5_Height) : stripY());
    view->setDirection(ScrollView::Direction::kHorizontal);
    view->setContentSize(Size(info.tab == kFlowerTab ? 1560 : 1460, 700));
    view->setVisible(false);
    view->setTouchEnabled(false);

    // Called before the view and menu members are set, so only its items and glows may be used
    // here; the switch further down stores the other two.
    StripParts parts = strip(info.tab);
    std::vector<MenuItem*> items;
    for (int i = 0; i < info.count; ++i) {
      const int n = info.firstNumber + i;
      const std::string file = info.themed ? named(info.iconFormat, t, n) : named(info.iconFormat, n);
      MenuItemImage* item = MenuItemImage::create(file, "", action);
      item->setScale(DesignScaleX(), DesignScaleY() * ScaleY);
      // Tag and picture share the number n: strip 1007 starts at 1 and gets tags 1001 to 1014,
      // strip 1004 starts at 0 and gets 1000 to 1009. Actions such as placeSticker read the number
      // back from the tag.
      item->setTag(1000 + n);
      const Size size = item->getContentSize();
      const Vec2 centre(size.width / 2, size.height / 2);
      if (info.hasBase) {
        Sprite* base = Sprite::create(kBaseFile);
        base->setPosition(centre + info.base);
        item->addChild(base, -1);
      }
      Sprite* glow = Sprite::create(kGlowFile);
      // The first flower item has its own glow position, (83, 63) in place of the table's (70,
      // 40).
      glow->setPosition(info.tab == kFlowerTab && n == 0 ? Vec2(83, 63) : info.glow);
      glow->setVisible(false);
      // Glow and base share z -1, behind the icon, and the glow is added later so that it shows
      // over the base.
      item->addChild(glow, -1);
      Sprite* cover = Sprite::create(kCoverFile);
      cover->setPosition(centre + info.cover);
      item->addChild(cover, 1);
      parts.items[i] = item;
      parts.glows[i] = glow;
      items.push_back(item);
    }
    Menu* menu = Menu::createWithArray(items);
    menu->setPosition(info.buildPosition);
    menu->alignItemsHorizontallyWithPadding(info.spacing);
    view->addChild(menu, 3);
    // Only the colour strip, opened at start, takes taps before its tab is chosen.
    menu->setEnabled(info.tab == kColorTab);

    switch (info.tab) {
      case 1001: colorStrip = view, colorStripMenu = menu; break;
      case 1002: glitterStrip = view, glitterStripMenu = menu; break;
      case 1003: gradualStrip = view, gradualStripMenu = menu; break;
      case 1004: flowerPrintStrip = view, flowerPrintStripMenu = menu; break;
      case 1005: fingerPrintStrip = view, fingerPrintStripMenu = menu; break;
      case 1006: diamondPasterStrip = view, diamondPasterStripMenu = menu; break;
      case 1007: diamondStrip = view, diamondStripMenu = menu; break;
      case 1008: clayStrip = view, clayStripMenu = menu; break;
      default: tintStrip = view, tintStripMenu = menu; break;
    }
    if (info.tab == kTintTab) {
      // The tint strip was created with a larger size above; its table size and its own place are
      // applied only now.
      view->setViewSize(info.viewSize);
      view->setPosition(115, 0);
    }
  }

  tintBackItem = MenuItemImage::create(kTintBackFile, kTintBackFile, [this](Ref* s) { ColorAction(s); });
  // Tag 1000 is also that of the tint strip's first item, so ColorAction gets the same tag from
  // this separate button, which takes over from that item; the item itself is scaled to nothing
  // below.
  tintBackItem->setTag(1000);
  tintBackItem->setScale(DesignScaleX(), DesignScaleY() * ScaleY);
  Sprite* cover = Sprite::create(kCoverFile);
  const Size size = tintBackItem->getContentSize();
  cover->setPosition(Vec2(size.width / 2, size.height / 2) + Vec2(5, -5));
  tintBackItem->addChild(cover, 1);
  tintBackMenu = Menu::create(tintBackItem);
  tintBackMenu->setPosition(200, 325);
  addChild(tintBackMenu, 10);
  tintBackMenu->setVisible(false);
  tintStripItem[0]->setScale(0);
}

// Opens the colour strip without going through switchTab, so it sets the tab, glow, modes and
// brush texture itself. The row slides in from the left, and ExtraTOuch runs once it has arrived.
void PlayArea1::scrollonce() {
  brushKind = 1;
  colorStrip->setVisible(true);
  colorStripMenu->setPosition(-735, 80);
  colorStripMenu->runAction(Sequence::create(MoveTo::create(kOpenTime, Vec2(650, 80)),
                                             CallFunc::create([this] { ExtraTOuch(); })));
  selectedTab = kColorTab;
  for (Sprite* glow : colorStripGlow) glow->setVisible(false);
  colorStripGlow[0]->setVisible(true);
  if (brushPanel->getPositionX() == kPanelParkedX * DesignScaleX()) {
    brushPanel->runAction(MoveTo::create(0.25f, design(kPanelShownX, kPanelY)));
  }
  isBrushMode = true;
  isStickerMode = false;
  brushSprite->setTexture(named(kColorBrushFormat, CurrentView, 1));
}

// Hides the strips and clears the modes before switchTab shows the new strip. selectedTab must
// already hold the new tab, because the panel moves below depend on it.
void PlayArea1::Scrollbefore() {
  // scrollAction accepts an arrow only at opacity 255, so dimming it also disables it.
  prevArrowItem->setOpacity(150);
  nextArrowItem->setOpacity(150);
  printTintR = printTintG = printTintB = 0;
  tintBackMenu->setVisible(false);
  isPrintEraserMode = false;
  isPrintMode = false;
  for (int tab = 1001; tab <= 1008; ++tab) {
    StripParts parts = strip(tab);
    for (int i = 0; i < parts.count; ++i) parts.glows[i]->setVisible(false);
  }
  // The loop above ends at 1008; of the tint strip only the first glow is cleared here.
  tintStripGlow[0]->setVisible(false);
  isStickerMode = false;
  const Vec2 parked = design(kPanelParkedX, kPanelY);
  // The two ranges overlap: tab 1004 parks both panels, tab 1007 only the brush panel, and tab
  // 1002 only the edit panel.
  if (selectedTab >= 1004 && selectedTab <= 1008) brushPanel->runAction(MoveTo::create(0.2f, parked));
  if (selectedTab >= 1001 && selectedTab <= 1005) editPanel->runAction(MoveTo::create(0.5f, parked));
  isBrushMode = false;
  isGlitterMode = false;
  stretch(brushSprite);
  for (int tab : {1009, 1003, 1004, 1005, 1001, 1002, 1006, 1008, 1007}) {
    StripParts parts = strip(tab);
    parts.view->setPosition(0, stripY());
    parts.view->setVisible(false);
    parts.view->setTouchEnabled(false);
    parts.menu->setEnabled(false);
  }
}

// Runs when the slide started by switchTab is due to end, and hands back the taps that
// Scrollbefore took away.
void PlayArea1::afterScroll() {
  prevArrowItem->setOpacity(255);
  if (Menu* menu = strip(selectedTab).menu) menu->setEnabled(true);
}

void PlayArea1::scrollAction(Ref* sender) {
  auto* arrow = static_cast<MenuItem*>(sender);
  const int tag = arrow->getTag();
  const bool forward = tag == 666;
  if (!forward && tag != 555) return;
  if (arrow->getOpacity() != 255) return;
  const StripInfo* info = infoOf(selectedTab);
  Menu* menu = strip(selectedTab).menu;
  // A row in motion is between pages, so presses are ignored until it stands still.
  if (!info || !menu || menu->getNumberOfRunningActions() > 0) return;

  const PageSound& sound = forward ? info->forward : info->back;
  if (sound.everyPress) playOnce(sound.everyPress);

  const int x = static_cast<int>(menu->getPositionX());
  const std::vector<float>& pages = info->pages;
  const int last = static_cast<int>(pages.size()) - 1;
  int from = -1;
  // The current page is found from the menu's x, compared as whole numbers. On strip 1007, x 113
  // is page 1, so forward leads to page 2 at -132 and back to page 0 at 850. An x that matches no
  // page leaves from at -1 and nothing moves.
  for (int i = 0; i <= last; ++i)
    if (x == static_cast<int>(pages[i])) from = i;
  const int to = forward ? from + 1 : from - 1;
  if (from < 0 || to < 0 || to > last) return;

  if (sound.onMove) playOnce(sound.onMove);
  Vec2 target(pages[to], menu->getPositionY());
  if (!forward && to == 0 && selectedTab == kColorTab) target = Vec2(650, 80);
  // Going back to the first page also sets the height: the tint row returns to y 70.
  if (!forward && to == 0 && selectedTab == kTintTab) target = Vec2(580, 70);
  menu->runAction(MoveTo::create(kPageTime, target));

  // At the last page prevArrowItem is the one dimmed, at the first page nextArrowItem. The 100 and
  // 150 both block a press; only 255 lets it through.
  if (forward && to == last) {
    prevArrowItem->setOpacity(100);
    nextArrowItem->setOpacity(255);
  } else if (forward) {
    nextArrowItem->setOpacity(255);
  } else if (to == 0) {
    prevArrowItem->setOpacity(255);
    nextArrowItem->setOpacity(selectedTab == kGradualTab ? 150 : 100);
  } else {
    prevArrowItem->setOpacity(255);
  }
}
