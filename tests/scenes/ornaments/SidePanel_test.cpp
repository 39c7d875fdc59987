// The side panel of anklets and rings, and the hue slider.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/image.h"
#include "engine/render_texture.h"
#include "ornaments_fixture.h"

using namespace engine;

namespace {

class SidePanelTest : public ornamentssupport::OrnamentsTest {
 protected:
  // Buttons on screen (scale 1, not parked), in order.
  std::vector<int> shownButtons(HandOrnaments* scene) {
    std::vector<int> out;
    for (int k = 1; k <= HandOrnaments::kItems; ++k) {
      Sprite* b = scene->itemButtons[k];
      if (b->getScale() == 1 && b->getPosition() != OffscreenPosition) out.push_back(k);
    }
    return out;
  }
};

TEST_F(SidePanelTest, PagesShowTheirButtonsAndDimTheEndArrows) {
  HandOrnaments* scene = openReady();
  struct Page {
    int category, page;
    std::vector<int> buttons;
    uint8_t up, down;
    float none;
  };
  const Page pages[] = {{1, 1, {1, 2, 3}, 150, 255, 1}, {1, 2, {4, 5, 6, 7}, 255, 255, 0},
                        {1, 3, {8}, 255, 150, 0},        {2, 1, {1, 2, 3}, 150, 255, 1},
                        {2, 2, {4, 5, 6, 7}, 255, 255, 0}, {2, 3, {8, 9, 10}, 255, 150, 0}};
  for (const Page& p : pages) {
    SCOPED_TRACE(testing::Message() << "category " << p.category << " page " << p.page);
    if (scene->category != p.category) {
      tapThumbnail(scene, p.category);
      world.advance(0.45);
    }
    while (scene->sidePage < p.page) {
      tapOn(scene->downArrow);
      world.advance(0.45);
    }
    EXPECT_EQ(scene->sidePage, p.page);
    EXPECT_EQ(shownButtons(scene), p.buttons);
    EXPECT_EQ(scene->upArrow->getOpacity(), p.up);
    EXPECT_EQ(scene->downArrow->getOpacity(), p.down);
    EXPECT_FLOAT_EQ(scene->noneButton->getScale(), p.none);
  }
  // The dimmed down arrow turns no page; neither does a second tap while an arrow bounces.
  tapOn(scene->downArrow);
  EXPECT_EQ(scene->sidePage, 3);
  tapOn(scene->upArrow);
  tapOn(scene->upArrow);
  EXPECT_EQ(scene->sidePage, 2);
}

TEST_F(SidePanelTest, ChoosingPlacesTheOrnamentBurstsAndLocksFurtherChoicesBriefly) {
  HandOrnaments* scene = openReady();
  tapOn(scene->itemButtons[3]);
  EXPECT_TRUE(scene->anklet->isVisible());
  EXPECT_EQ(scene->anklet->getPosition(), Vec2(321, 445 - 135));
  EXPECT_EQ(picture(scene->anklet), "HOankel3.png");
  EXPECT_EQ(scene->ankletItem, 3);
  EXPECT_TRUE(scene->ankletDone);
  EXPECT_EQ(effectCount("particle 1.mp3"), 1);
  // The worn item's button wobbles.
  EXPECT_GT(scene->itemButtons[3]->getNumberOfRunningActions(), 0u);
  world.advance(0.3);
  tapOn(scene->itemButtons[1]);  // within 0.4 s: ignored
  EXPECT_EQ(scene->ankletItem, 3);
  world.advance(0.15);
  tapOn(scene->itemButtons[1]);
  EXPECT_EQ(scene->ankletItem, 1);
  EXPECT_EQ(scene->anklet->getPosition(), Vec2(321, 438 - 135));

  tapThumbnail(scene, 2);
  world.advance(0.45);
  tapOn(scene->itemButtons[1]);
  EXPECT_EQ(scene->ring->getPosition(), Vec2(227, 603 - 135));
  world.advance(0.45);
  tapOn(scene->itemButtons[2]);
  EXPECT_EQ(scene->ring->getPosition(), Vec2(223, 585 - 135));
  EXPECT_EQ(picture(scene->ring), "HORing2.png");
}

TEST_F(SidePanelTest, EachOrnamentKeepsItsOwnHueAndANewChoiceResetsIt) {
  HandOrnaments* scene = openReady();
  // The slider already holds 0.2: the choice still reports and sets the hue.
  scene->anklet->setHue(1.0f);
  tapOn(scene->itemButtons[1]);
  EXPECT_FLOAT_EQ(scene->hueSlider->getScale(), 1);
  EXPECT_FLOAT_EQ(scene->anklet->getHue(), 0.2f);
  scene->hueSlider->setValue(2.5f);
  EXPECT_FLOAT_EQ(scene->ankletHue, 2.5f);
  world.advance(0.45);

  tapThumbnail(scene, 2);
  EXPECT_FLOAT_EQ(scene->hueSlider->getScale(), 0);  // no ring worn yet
  world.advance(0.45);
  tapOn(scene->itemButtons[2]);
  scene->hueSlider->setValue(4.0f);
  EXPECT_FLOAT_EQ(scene->ringHue, 4.0f);
  EXPECT_FLOAT_EQ(scene->anklet->getHue(), 2.5f);

  tapThumbnail(scene, 1);
  EXPECT_FLOAT_EQ(scene->hueSlider->getValue(), 2.5f);
  EXPECT_FLOAT_EQ(scene->ring->getHue(), 4.0f);
  world.advance(0.45);
  tapOn(scene->itemButtons[2]);
  EXPECT_FLOAT_EQ(scene->ankletHue, 0.2f);
}

TEST_F(SidePanelTest, NoneTakesTheOrnamentOffAndIsSilentWithNothingWorn) {
  HandOrnaments* scene = openReady();
  const long taps = effectCount("Other button.mp3");
  tapOn(scene->noneButton);
  EXPECT_EQ(effectCount("Other button.mp3"), taps);
  tapOn(scene->itemButtons[2]);
  world.advance(0.45);
  tapOn(scene->noneButton);
  EXPECT_FALSE(scene->anklet->isVisible());
  EXPECT_EQ(scene->ankletItem, 0);
  EXPECT_FLOAT_EQ(scene->hueSlider->getScale(), 0);
  EXPECT_TRUE(scene->ankletDone);  // stays for the completion test
}

TEST_F(SidePanelTest, HueZeroKeepsTheOrnamentsColourAndAnotherTurnsIt) {
  HandOrnaments* scene = openReady();
  tapOn(scene->itemButtons[1]);
  SpriteWithHue* anklet = scene->anklet;
  // A corner pixel of the sprite drawn on its own at its content size (placeholders carry
  // their name in the middle).
  auto cornerPixel = [](Sprite* sprite) {
    const Size size = sprite->getContentSize();
    RenderTexture* rt = RenderTexture::create(size.width, size.height);
    const Vec2 kept = sprite->getPosition();
    const float sx = sprite->getScaleX(), sy = sprite->getScaleY();
    sprite->setPosition(size.width / 2, size.height / 2);
    sprite->setScale(1);
    rt->beginWithClear(0, 0, 0, 0);
    sprite->visit();
    rt->end();
    sprite->setPosition(kept);
    sprite->setScale(sx, sy);
    Image* image = rt->newImage();
    const unsigned char* p = image->getData() + (2 * image->getWidth() + 2) * 4;
    return std::array<float, 3>{float(p[0]), float(p[1]), float(p[2])};
  };
  // The same picture drawn by a plain sprite: the colour as it is.
  Sprite* plain = Sprite::create("HOankel1.png");
  ASSERT_NE(plain, nullptr);
  const std::array<float, 3> own = cornerPixel(plain);
  // That colour turned about the grey axis by `angle` radians, right-handed (Rodrigues).
  auto turned = [&own](float angle) {
    const float c = std::cos(angle), s = std::sin(angle), k = 1 / std::sqrt(3.0f);
    const float dot = (own[0] + own[1] + own[2]) * k;
    std::array<float, 3> out;
    for (int i = 0; i < 3; ++i) {
      const float cross = k * (own[(i + 2) % 3] - own[(i + 1) % 3]);  // (k x v)_i
      out[i] = std::clamp(own[i] * c + cross * s + k * dot * (1 - c), 0.0f, 255.0f);
    }
    return out;
  };
  // Turned, and back again.
  for (float hue : {0.0f, 2.0f, 0.0f}) {
    SCOPED_TRACE(testing::Message() << "hue " << hue);
    anklet->setHue(hue);
    const std::array<float, 3> drawn = cornerPixel(anklet);
    const std::array<float, 3> expected = turned(hue);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(drawn[i], expected[i], 2) << "channel " << i;
  }
  // The colour is one that a turn changes: not a grey.
  const std::array<float, 3> far = turned(2.0f);
  float change = 0;
  for (int i = 0; i < 3; ++i) change += std::abs(far[i] - own[i]);
  EXPECT_GT(change, 30);
}

}  // namespace
