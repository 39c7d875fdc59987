#include "engine/control_slider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/event_dispatcher.h"
#include "engine/event_listener.h"
#include "engine/progress_timer.h"
#include "engine/scene.h"
#include "sprite_test_util.h"
#include "support/allocation_counter.h"

namespace engine {
namespace {

using namespace spritetest;

constexpr Vec2 kCentre{384, 512};

class ControlSliderTest : public TouchSceneTest {
 protected:
  // A 200 x 20 track with a 20 x 30 thumb, centred in the window, values 0..10; every
  // value-changed event is recorded.
  ControlSlider* slider() {
    const std::string track = writePng("track.png", 200, 20, std::vector<Color4B>(200 * 20, kWhite));
    const std::string thumb = writePng("thumb.png", 20, 30, std::vector<Color4B>(20 * 30, kRed));
    ControlSlider* s = ControlSlider::create(track, track, thumb);
    s->setPosition(kCentre);
    s->setMinimumValue(0);
    s->setMaximumValue(10);
    s->addTargetWithActionForControlEvents(
        scene,
        [this](Ref* sender, ControlSlider::EventType event) {
          EXPECT_EQ(event, ControlSlider::EventType::kValueChanged);
          values.push_back(static_cast<ControlSlider*>(sender)->getValue());
        },
        ControlSlider::EventType::kValueChanged);
    scene->addChild(s);
    return s;
  }

  std::vector<float> values;  // one per value-changed event
};

TEST_F(ControlSliderTest, LayoutFollowsTheValue) {
  ControlSlider* s = slider();
  EXPECT_EQ(s->getContentSize(), Size(200, 20));
  EXPECT_EQ(s->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
  s->setValue(2.5f);
  EXPECT_EQ(s->getThumbSprite()->getPosition(), Vec2(50, 10));
  EXPECT_FLOAT_EQ(s->getProgressTimer()->getPercentage(), 25);
  s->setValue(10);
  EXPECT_EQ(s->getThumbSprite()->getPosition(), Vec2(200, 10));
  EXPECT_FLOAT_EQ(s->getProgressTimer()->getPercentage(), 100);
}

TEST_F(ControlSliderTest, EverySetValueReportsAChangeAndClampsToTheRange) {
  ControlSlider* s = slider();
  s->setMinimumAllowedValue(2);
  s->setMaximumAllowedValue(8);
  values.clear();
  // setValue is bounded by the range, not by the allowed range.
  const std::pair<float, float> cases[] = {{5, 5}, {5, 5}, {-3, 0}, {0.5f, 0.5f}, {12, 10}, {10, 10}};
  for (auto [in, out] : cases) {
    s->setValue(in);
    EXPECT_EQ(s->getValue(), out) << in;
  }
  EXPECT_EQ(values, (std::vector<float>{5, 5, 0, 0.5f, 10, 10}));

  s->removeTargetWithActionForControlEvents(scene, ControlSlider::EventType::kValueChanged);
  s->setValue(3);
  EXPECT_EQ(values.size(), 6u);
}

TEST_F(ControlSliderTest, MinimumAndMaximumResetTheAllowedRange) {
  ControlSlider* s = slider();
  s->setValue(6);
  s->setMinimumAllowedValue(2);
  s->setMaximumAllowedValue(8);
  values.clear();
  s->setMaximumValue(4);  // the value re-applied: clamped and reported
  EXPECT_EQ(s->getValue(), 4);
  EXPECT_EQ(s->getMaximumAllowedValue(), 4);
  EXPECT_EQ(values, std::vector<float>{4});
  s->setMinimumValue(5);  // at or above the maximum pushes the maximum up
  EXPECT_EQ(s->getMinimumValue(), 5);
  EXPECT_EQ(s->getMaximumValue(), 6);
  EXPECT_EQ(s->getValue(), 5);
}

TEST_F(ControlSliderTest, DragYieldsOnlyAllowedValues) {
  ControlSlider* s = slider();
  s->setValue(5);
  s->setMinimumAllowedValue(2);
  s->setMaximumAllowedValue(8);
  values.clear();
  // The track spans x 284..484.
  world.touchDown(0, {290, 512});  // value 0.3 on the track
  world.frames(1);
  EXPECT_TRUE(s->isSelected());
  EXPECT_EQ(s->getValue(), 2);
  world.touchMove(0, {434, 515});
  world.frames(1);
  EXPECT_FLOAT_EQ(s->getValue(), 7.5f);
  world.touchMove(0, {700, 515});  // off the end: still tracked, clamped
  world.frames(1);
  EXPECT_EQ(s->getValue(), 8);
  world.touchUp(0, {700, 515});
  world.frames(1);
  EXPECT_FALSE(s->isSelected());
  ASSERT_EQ(values.size(), 3u);
  EXPECT_EQ(belowBegan, 0);

  // Next to the track, but on the thumb standing out over its end.
  s->setValue(10);
  world.tap({484 + 9, 512 + 14});
  EXPECT_EQ(belowBegan, 0);
  EXPECT_EQ(s->getValue(), 8);
  world.tap({484 + 11, 512});
  EXPECT_EQ(belowBegan, 1);
}

// A drag's moves set the value and call the handlers without touching the heap.
TEST_F(ControlSliderTest, DragMovesAllocateNothing) {
  ControlSlider* s = slider();
  values.reserve(64);
  values.clear();
  world.touchDown(0, {300, 512});
  world.frames(1);
  for (int x = 301; x < 303; ++x) {
    world.touchMove(0, {static_cast<float>(x), 512});
    world.frames(1);
  }
  testsupport::startCountingAllocations();
  for (int x = 303; x < 333; ++x) {
    world.touchMove(0, {static_cast<float>(x), 512});
    world.frames(1);
  }
  EXPECT_EQ(testsupport::stopCountingAllocations(), 0);
  EXPECT_EQ(values.size(), 33u);
  EXPECT_FLOAT_EQ(s->getValue(), 2.4f);
  world.touchUp(0, {332, 512});
  world.frames(1);
}

// The handlers of one change are those there when it began: one removed by an earlier one is
// still called, one added is not; a change made from a handler reports at once.
TEST_F(ControlSliderTest, HandlersChangedDuringACallApplyFromTheNextChange) {
  ControlSlider* s = slider();
  std::vector<std::string> calls;
  RefPtr<Node> changerOwner(Node::create()), laterOwner(Node::create());
  auto note = [&](const char* name) {
    calls.push_back(name + (" " + std::to_string(s->getValue()).substr(0, 3)));
  };
  bool first = true;
  s->addTargetWithActionForControlEvents(
      changerOwner.get(),
      [&](Ref*, ControlSlider::EventType) {
        note("changer");
        if (!first) return;
        first = false;
        s->removeTargetWithActionForControlEvents(laterOwner.get(), ControlSlider::EventType::kValueChanged);
        s->addTargetWithActionForControlEvents(
            changerOwner.get(), [&](Ref*, ControlSlider::EventType) { note("added"); },
            ControlSlider::EventType::kValueChanged);
        s->setValue(1);
      },
      ControlSlider::EventType::kValueChanged);
  s->addTargetWithActionForControlEvents(
      laterOwner.get(), [&](Ref*, ControlSlider::EventType) { note("later"); },
      ControlSlider::EventType::kValueChanged);
  values.clear();
  s->setValue(4);
  EXPECT_EQ(values, (std::vector<float>{4, 1}));
  EXPECT_EQ(calls, (std::vector<std::string>{"changer 4.0", "changer 1.0", "added 1.0", "later 1.0"}));
  calls.clear();
  s->setValue(2);
  EXPECT_EQ(values, (std::vector<float>{4, 1, 2}));
  EXPECT_EQ(calls, (std::vector<std::string>{"changer 2.0", "added 2.0"}));
}

TEST_F(ControlSliderTest, RotatedSliderMapsAlongItsTurnedTrack) {
  ControlSlider* s = slider();
  s->setRotation(90);  // the track now runs from the top (value 0) down the screen
  world.touchDown(0, {384, 612 - 50});
  world.frames(1);
  EXPECT_FLOAT_EQ(s->getValue(), 2.5f);
  world.touchMove(0, {380, 612 - 150});
  world.frames(1);
  EXPECT_FLOAT_EQ(s->getValue(), 7.5f);
  world.touchUp(0, {380, 612 - 150});
  world.frames(1);
  EXPECT_EQ(belowBegan, 0);

  // Where the unturned track would be is not on the slider any more.
  world.tap({384 + 80, 512});
  EXPECT_EQ(belowBegan, 1);
  EXPECT_FLOAT_EQ(s->getValue(), 7.5f);
}

TEST_F(ControlSliderTest, NoTouchWhenDisabledHiddenOrScaledToZero) {
  for (int way = 0; way < 3; ++way) {
    ControlSlider* s = slider();
    if (way == 0) s->setEnabled(false);
    if (way == 1) s->setVisible(false);
    if (way == 2) s->setScale(0);
    belowBegan = 0;
    values.clear();
    world.tap(kCentre);
    EXPECT_EQ(belowBegan, 1) << way;
    EXPECT_TRUE(values.empty()) << way;
    s->removeFromParent();
  }
}

}  // namespace
}  // namespace engine
