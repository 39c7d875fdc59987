/*
 * Runs each action effect on a sprite in a 1536 x 2048 window and samples its position and scale
 * at chosen moments of simulated time. Entry effects jump away at once and travel back, exit
 * effects leave from where the node stands, and the pulse, jelly and shake effects play in place.
 * The number of running actions shows when an effect has ended, or that a looping one has not.
 * Start values matter: the fixture puts the node at kStart, and tests that move or scale it
 * account for that themselves.
 */
#include "toolkit/TlkActionEffects.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/menu.h"
#include "engine/menu_item.h"
#include "engine/sprite.h"
#include "toolkit/Effects.h"
#include "toolkit_scene.h"

using namespace engine;

namespace {

constexpr float kD = 0.2f;   // duration
constexpr float kT = 0.1f;   // delay
constexpr float kS = 2.0f;   // DesignScale of the 1536 x 2048 window
constexpr float kW = 1536, kH = 2048;
const Vec2 kStart{300, 400};

class TlkActionEffectsTest : public toolkitsupport::ToolkitScene {
 protected:
  TlkActionEffectsTest() {
    setWindow(kW, kH);
    // Global value that ExitToBottom adds to its travel: from y = 400 the node ends at 400 - 2048
    // - 132 = -1780.
    I5_Height = 132;
    node = Sprite::create("a.png");
    node->setPosition(kStart);
    layer->addChild(node);
  }
  void expectAt(Vec2 p) const {
    EXPECT_NEAR(node->getPositionX(), p.x, 1e-3);
    EXPECT_NEAR(node->getPositionY(), p.y, 1e-3);
  }
  void expectScale(float sx, float sy) const {
    EXPECT_NEAR(node->getScaleX(), sx, 1e-4);
    EXPECT_NEAR(node->getScaleY(), sy, 1e-4);
  }
  std::size_t running() const { return node->getNumberOfRunningActions(); }
  Sprite* node = nullptr;
};

TEST_F(TlkActionEffectsTest, EveryEffectEndsWhereItShould) {
  struct Case {
    ActionEffects effect;
    Vec2 placed;     // right after the call
    Vec2 end;
    float endScaleX, endScaleY;
    float endTime;   // seconds after the call
  };
  // PulseShrink, PulseGrow and Jelly end at the design scale 2 although the node starts at 1,
  // whereas PulseShrinkFixed returns to 1. Entry effects show their offset, a full window width or
  // height, in the placed column, before the delay has begun to run.
  const Case cases[] = {
      {EnterFromTop, {300, 400 + kH}, kStart, 1, 1, kT + kD},
      {EnterFromBottom, {300, 400 - kH}, kStart, 1, 1, kT + kD},
      {EnterFromLeft, {300 - kW, 400}, kStart, 1, 1, kT + kD},
      {EnterFromRightBounce, {300 + kW, 400}, kStart, 1, 1, kT + kD},
      {ExitToTop, kStart, {300, 400 + kH}, 1, 1, kT + kD},
      {ExitToBottom, kStart, {300, 400 - kH - 132}, 1, 1, kT + kD},
      {ExitToLeft, kStart, {300 - kW, 400}, 1, 1, kT + kD},
      {ExitToRight, kStart, {300 + kW, 400}, 1, 1, kT + kD},
      {PulseShrink, kStart, kStart, kS, kS, kT + 2 * kD},
      {PulseShrinkFixed, kStart, kStart, 1, 1, kT + 2 * kD},
      {PulseGrow, kStart, kStart, kS, kS, kT + 2 * kD},
      {Shake, kStart, kStart, 1, 1, kT + 16 * 0.03f},
      {Jelly, kStart, kStart, kS, kS, 5 * kD},  // the delay is not used
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.effect));
    node->setPosition(kStart);
    node->setScale(1);
    // Clears leftovers from the previous case, so that the counts below refer to this effect
    // alone.
    node->stopAllActions();
    TlkActionEffects::TlkEntryAction(node, kD, kT, c.effect);
    expectAt(c.placed);
    // Stopping one frame short and then stepping that frame pins the end time to a single frame.
    // For Shake that is 0.1 + 16 * 0.03 = 0.58 s.
    world.advance(c.endTime - kFrame);
    EXPECT_EQ(running(), 1u);
    world.advance(kFrame);
    EXPECT_EQ(running(), 0u);
    expectAt(c.end);
    expectScale(c.endScaleX, c.endScaleY);
  }
}

TEST_F(TlkActionEffectsTest, PulsesPassTheirTurningPointAfterTheDelayAndOneDuration) {
  struct Case {
    ActionEffects effect;
    float turn;
  };
  for (const Case& c : {Case{PulseShrink, 0.8f * kS}, Case{PulseShrinkFixed, 0.8f},
                        Case{PulseGrow, 1.1f * kS}}) {
    SCOPED_TRACE(int(c.effect));
    node->setScale(1);
    TlkActionEffects::TlkEntryAction(node, kD, kT, c.effect);
    world.advance(kT);
    expectScale(1, 1);  // still waiting
    world.advance(kD);
    expectScale(c.turn, c.turn);
    // Lets the second half of the pulse finish, because this loop does not stop actions before the
    // next case.
    world.advance(kD);
  }
}

TEST_F(TlkActionEffectsTest, JellyWobblesOnEachAxisInTurn) {
  TlkActionEffects::TlkEntryAction(node, kD, kT, Jelly);
  // Each row is the scale at the end of one kD step: one axis swells to 1.2 * 2 = 2.4 while the
  // other rests at 2, and the last step settles both.
  const float steps[5][2] = {{1.2f * kS, kS}, {kS, 1.2f * kS}, {1.2f * kS, kS},
                             {kS, 1.2f * kS}, {kS, kS}};
  for (const auto& s : steps) {
    world.advance(kD);
    expectScale(s[0], s[1]);
  }
}

TEST_F(TlkActionEffectsTest, JellyLoopPausesASecondBeforeEveryWobbleAndNeverEnds) {
  TlkActionEffects::TlkEntryAction(node, kD, 5.0f, JellyLoop);  // the delay is not used
  world.advance(1.0);
  expectScale(1, 1);
  world.advance(kD);
  expectScale(1.2f * kS, kS);
  // The wobble has five steps, so four more complete it. A whole round therefore takes 1 + 5 * 0.2
  // = 2 s, and the next 1.0 + kD reaches the first swell of the second round.
  world.advance(4 * kD);
  expectScale(kS, kS);
  world.advance(1.0 + kD);  // second round
  expectScale(1.2f * kS, kS);
  world.advance(60);
  EXPECT_EQ(running(), 1u);
}

TEST_F(TlkActionEffectsTest, ShakeStopsWhatRunsAndStepsAroundTheCurrentPoint) {
  ScaleInOutEffect(node);
  world.advance(0.25);
  // Caught in the middle of the pulse: Shake removes that action without restoring the scale, so
  // this same value is expected at the end.
  const float pulsed = node->getScaleX();
  node->setPosition(Vec2(100, 100));
  TlkActionEffects::TlkEntryAction(node, 5.0f, kT, Shake);  // the duration is not used
  EXPECT_EQ(running(), 1u);
  EXPECT_EQ(node->getActionByTag(kPulseActionTag), nullptr);
  // a = b = 2; the fourth step rises by H / 1024 = 2.
  const Vec2 targets[16] = {{106, 106}, {100, 92},  {90, 100},  {106, 102}, {106, 106}, {100, 90},
                            {90, 100},  {106, 106}, {100, 92},  {90, 100},  {106, 106}, {106, 106},
                            {100, 92},  {90, 100},  {106, 106}, {100, 100}};
  world.advance(kT);
  for (const Vec2& target : targets) {
    world.advance(0.03);
    expectAt(target);
  }
  EXPECT_EQ(running(), 0u);
  EXPECT_FLOAT_EQ(node->getScaleX(), pulsed);
}

TEST_F(TlkActionEffectsTest, ShortFormsHaveNoDurationAndNoDelay) {
  TlkActionEffects::TlkEntryAction(node, EnterFromLeft);
  // Even with zero duration and delay the action needs a frame to be stepped before the node
  // arrives.
  world.frames(1);
  expectAt(kStart);
  TlkActionEffects::TlkEntryAction(node, ExitToRight);
  world.frames(1);
  expectAt({300 + kW, 400});

  node->setPosition(kStart);
  // The single number in this form is the duration, so the peak of 1.1 * 2 comes after 0.5 s, and
  // another 0.5 s completes the pulse.
  TlkActionEffects::TlkEntryAction(node, 0.5f, PulseGrow);  // no delay
  world.advance(0.5);
  expectScale(1.1f * kS, 1.1f * kS);
  world.advance(0.5);

  TlkActionEffects::TlkEntryAction(node, Shake);  // still sixteen steps of 0.03 s
  world.advance(0.48 - kFrame);
  EXPECT_EQ(running(), 1u);
  world.advance(kFrame);
  EXPECT_EQ(running(), 0u);
  expectAt(kStart);
}

TEST_F(TlkActionEffectsTest, ValuesPastTheLastRunNothing) {
  // Values outside the known effects must neither move the node nor start an action.
  TlkActionEffects::TlkEntryAction(node, kD, kT, static_cast<ActionEffects>(14));
  TlkActionEffects::TlkEntryAction(node, kD, kT, static_cast<ActionEffects>(200));
  EXPECT_EQ(running(), 0u);
  expectAt(kStart);
}

TEST_F(TlkActionEffectsTest, MenusAndItemsWobbleLikeSprites) {
  MenuItemImage* item = MenuItemImage::create("item.png", "item.png");
  // The item list is variadic and has to end with nullptr.
  Menu* menu = Menu::create(item, nullptr);
  layer->addChild(menu);
  // The item is a child of the menu, yet the two can be checked separately because getScaleX
  // reports a node's own scale, not the product with its parent's.
  TlkActionEffects::TlkEntryAction(item, 0.2f, Jelly);
  TlkActionEffects::TlkEntryAction(menu, 0.2f, 0.0f, PulseGrow);
  world.advance(0.2);
  EXPECT_NEAR(item->getScaleX(), 1.2f * kS, 1e-4);
  EXPECT_NEAR(menu->getScaleX(), 1.1f * kS, 1e-4);
  // This brings the total to 1 s, the end of the item's five 0.2 s steps; the menu's pulse was
  // over after 0.4 s.
  world.advance(0.8);
  EXPECT_NEAR(item->getScaleX(), kS, 1e-4);
  EXPECT_NEAR(item->getScaleY(), kS, 1e-4);
  EXPECT_EQ(item->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(menu->getNumberOfRunningActions(), 0u);
}

}  // namespace
