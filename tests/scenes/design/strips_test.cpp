// The tool rail and the item strips.
#include <gmock/gmock.h>

#include "engine/menu.h"
#include "engine/menu_item.h"
#include "engine/scroll_view.h"
#include "studio_fixture.h"
#include "toolkit/MenuTouchDown.h"

namespace {

using studiosupport::StudioTest;
using namespace engine;

// Drives the studio's rail and strips by touch and reads back menu positions, opacities, enabled
// flags and effects played. Most tests start from enterReady, where the welcome is answered and
// the background strip is usable, then go through openCategory and page. menuOf and viewOf turn a
// category into its strip's menu and scroll view, so one test body can run over several strips.
// Times are game time stepped in whole frames, so each wait has to cover the slide or delay it is
// meant to outlast.
class StudioStripsTest : public StudioTest {
 protected:
  // A category without its own case gets the tattoo menu. A new one has to be added here and in
  // viewOf together, or its tests would quietly look at the tattoo strip.
  MenuTouchDown* menuOf(int category) const {
    switch (category) {
      case Background: return studio->backgroundStripMenu;
      case Bracelet: return studio->braceletStripMenu;
      case NailSuit: return studio->nailSuitStripMenu;
      case NailShape: return studio->nailShapeStripMenu;
      case Ring: return studio->ringStripMenu;
      default: return studio->tattooStripMenu;
    }
  }
  ScrollView* viewOf(int category) const {
    switch (category) {
      case Background: return studio->backgroundStrip;
      case Bracelet: return studio->braceletStrip;
      case NailSuit: return studio->nailSuitStrip;
      case NailShape: return studio->nailShapeStrip;
      case Ring: return studio->ringStrip;
      default: return studio->tattooStrip;
    }
  }
  // Presses the arrow's one button and waits a frame longer than the 0.5 s slide, so callers can
  // compare the end position exactly.
  void page(Menu* arrow) {
    tapOn(arrow->getChildren()[0]);
    world.advance(0.5 + kFrame);
  }
};

// One strip's timing: how many seconds its menu slides, and the x where it comes to rest.
struct Opening {
  int category;
  float slide;
  float x;
};

// Two deadlines run from the same tap: the slide, 0.5 s or 1.0 s, and the 1.5 s until the strip
// and arrows react. Each is checked just before and just after. For the nail shapes x must still
// differ from 855 at 0.995 s and equal it one frame past 1.0 s.
TEST_F(StudioStripsTest, ARailTapOpensItsStripWhichReactsAfterOneAndAHalfSeconds) {
  for (Opening o : {Opening{Bracelet, 0.5f, 856}, Opening{NailShape, 1.0f, 855},
                    Opening{Ring, 0.5f, 855}, Opening{NailSuit, 0.5f, 853}}) {
    SCOPED_TRACE(o.category);
    enterReady();
    // Categories count from 1 and the rail arrays from 0, hence the minus one.
    tapOn(studio->toolIcon[o.category - 1]);
    EXPECT_EQ(studio->currentCategory, o.category);
    EXPECT_EQ(effectFiles().back(), "0. other button.mp3");
    EXPECT_TRUE(viewOf(o.category)->isVisible());
    EXPECT_FALSE(studio->backgroundStrip->isVisible());
    EXPECT_TRUE(studio->toolSelection[o.category - 1]->isVisible());
    EXPECT_FALSE(studio->toolSelection[0]->isVisible());
    // The frame that ran the tap counts towards the slide and the schedule.
    const double tapped = startOf("0. other button.mp3") - kFrame;
    advanceTo(tapped + o.slide - 0.005);
    EXPECT_NE(menuOf(o.category)->getPositionX(), o.x);
    advanceTo(tapped + o.slide + kFrame);
    EXPECT_FLOAT_EQ(menuOf(o.category)->getPositionX(), o.x);
    advanceTo(tapped + 1.5 - 0.005);
    EXPECT_FALSE(menuOf(o.category)->isEnabled());
    EXPECT_FALSE(studio->prevMenu->isEnabled());
    advanceTo(tapped + 1.5 + kFrame);
    EXPECT_TRUE(menuOf(o.category)->isEnabled());
    EXPECT_TRUE(studio->prevMenu->isEnabled());
    EXPECT_EQ(studio->prevMenu->getOpacity(), 255);
    EXPECT_EQ(studio->nextMenu->getOpacity(), 150);
  }
}

// No new effect, no running action and a menu still enabled show that the tap did not restart the
// opening with its 1.5 s wait.
TEST_F(StudioStripsTest, TheOpenCategoryIgnoresItsRailIcon) {
  enterReady();
  openCategory(Tattoo);
  const auto played = effectFiles().size();
  tapOn(studio->toolIcon[Tattoo - 1]);
  EXPECT_EQ(effectFiles().size(), played);
  EXPECT_EQ(menuOf(Tattoo)->getNumberOfRunningActions(), 0u);
  EXPECT_TRUE(menuOf(Tattoo)->isEnabled());
}

TEST_F(StudioStripsTest, SwitchingCategoryResetsTheSharedSelection) {
  struct Case {
    int category;
    int expected;
  };
  // 77 is a marker planted before the switch. Where it survives, opening that strip leaves the
  // shared selection alone.
  for (Case c : {Case{Bracelet, 0}, Case{Tattoo, 0}, Case{NailSuit, 1000}, Case{NailShape, 77},
                 Case{Ring, 77}}) {
    SCOPED_TRACE(c.category);
    enterReady();
    studio->selectedStripItem = 77;
    openCategory(c.category);
    EXPECT_EQ(studio->selectedStripItem, c.expected);
  }
  // Background is already open after enterReady and would ignore its icon, so this case comes in
  // from the ring strip.
  enterReady();
  openCategory(Ring);
  studio->selectedStripItem = 77;
  openCategory(Background);
  EXPECT_EQ(studio->selectedStripItem, 77);
}

// The previous arrow moves on through the pages, x 856 to 120 to -125, and the next arrow comes
// back the same way. An arrow drops to opacity 100 when its end is reached.
TEST_F(StudioStripsTest, ThreePagesForwardAndBack) {
  enterReady();
  openCategory(Bracelet);
  page(studio->prevMenu);
  EXPECT_FLOAT_EQ(studio->braceletStripMenu->getPositionX(), 120);
  EXPECT_EQ(studio->prevMenu->getOpacity(), 255);
  EXPECT_EQ(studio->nextMenu->getOpacity(), 255);
  EXPECT_EQ(effectFiles().back(), "other_button.mp3");
  page(studio->prevMenu);
  EXPECT_FLOAT_EQ(studio->braceletStripMenu->getPositionX(), -125);
  EXPECT_EQ(studio->prevMenu->getOpacity(), 100);
  EXPECT_EQ(studio->nextMenu->getOpacity(), 255);
  // The dimmed arrow does nothing, without a sound.
  const auto played = effectFiles().size();
  page(studio->prevMenu);
  EXPECT_FLOAT_EQ(studio->braceletStripMenu->getPositionX(), -125);
  EXPECT_EQ(effectFiles().size(), played);
  page(studio->nextMenu);
  EXPECT_FLOAT_EQ(studio->braceletStripMenu->getPositionX(), 120);
  page(studio->nextMenu);
  EXPECT_FLOAT_EQ(studio->braceletStripMenu->getPositionX(), 856);
  EXPECT_EQ(studio->nextMenu->getOpacity(), 100);
  EXPECT_EQ(studio->prevMenu->getOpacity(), 255);
}

TEST_F(StudioStripsTest, TheBackgroundStripFlipsBetweenTwoPages) {
  enterReady();
  page(studio->prevMenu);
  EXPECT_FLOAT_EQ(studio->backgroundStripMenu->getPositionX(), 0);
  EXPECT_EQ(studio->prevMenu->getOpacity(), 100);
  EXPECT_EQ(studio->nextMenu->getOpacity(), 255);
  page(studio->nextMenu);
  EXPECT_FLOAT_EQ(studio->backgroundStripMenu->getPositionX(), 735);
  EXPECT_EQ(studio->nextMenu->getOpacity(), 100);
}

TEST_F(StudioStripsTest, APressWhileTheStripMovesIsIgnored) {
  enterReady();
  openCategory(Ring);
  tapOn(studio->prevItem);
  world.advance(0.2);
  // The first move still runs: the second press finds no idle strip.
  tapOn(studio->prevItem);
  // Long enough for a second slide to finish as well, so a press wrongly accepted would show in x.
  world.advance(1.0);
  EXPECT_FLOAT_EQ(studio->ringStripMenu->getPositionX(), 115);
}

TEST_F(StudioStripsTest, ClosingAllPutsTheMenusBackAndHidesTheRingCircles) {
  enterReady();
  openCategory(Ring);
  tapOn(studio->ringStripItem[2]);
  EXPECT_TRUE(studio->ringHint[0]->isVisible());
  // Opening another category is what closes the ring strip. The checks below include the
  // background menu, which was closed one step earlier.
  openCategory(Tattoo);
  for (Sprite* circle : studio->ringHint) EXPECT_FALSE(circle->isVisible());
  EXPECT_FALSE(studio->ringStrip->isVisible());
  EXPECT_FALSE(studio->ringStripMenu->isEnabled());
  EXPECT_EQ(studio->ringStripMenu->getPosition(), Vec2(-785, 80));
  EXPECT_EQ(studio->ringStrip->getPosition(), Vec2(0, 130));
  EXPECT_EQ(studio->backgroundStripMenu->getPosition(), Vec2(-785, 60));
  EXPECT_EQ(studio->sidePanelToggleItem->getTag(), 101);
}

TEST_F(StudioStripsTest, NothingReactsWhileAPopupIsOpen) {
  enterStudio();
  world.advance(0.5);
  tapOn(studio->toolIcon[Ring - 1]);
  EXPECT_EQ(studio->currentCategory, Background);
  // Called directly, past the touch handling, so that the handler itself is shown to refuse while
  // the popup is up.
  studio->nextprev(studio->prevItem);
  EXPECT_EQ(studio->prevMenu->getOpacity(), 255);
  EXPECT_EQ(studio->backgroundStripMenu->getNumberOfRunningActions(), 0u);
}

}  // namespace
