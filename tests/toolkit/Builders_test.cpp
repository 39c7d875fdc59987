/*
 * Builds nodes through the toolkit's creation functions and checks the scale, position, z-order
 * and parent they come out with. The fixture sets a window with unequal factors before a test body
 * runs, so a node's scale shows whether it was fitted to the window. The rule differs by function:
 * sprites go by their parent, backgrounds by the picture used, buttons and labels stretch even
 * under a plain node, and skeletons take just the scale they are given. Frames are stepped only
 * where a release or particle emission has to happen first.
 */
#include "toolkit/Builders.h"

#include <gtest/gtest.h>

#include "engine/label.h"
#include "engine/layer_color.h"
#include "engine/menu.h"
#include "engine/menu_item.h"
#include "engine/particle_system.h"
#include "engine/skeleton_animation.h"
#include "engine/skeleton_data.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "particle_fixture.h"
#include "toolkit_scene.h"

using namespace engine;

namespace {

// The fixture skeleton must have an animation named Idle, which the shared-data builder is
// expected to start.
const std::string kSkeletonJson = std::string(HC_TEST_FIXTURES) + "/skeleton/hand.json";
const std::string kSkeletonAtlas = std::string(HC_TEST_FIXTURES) + "/skeleton/hand.atlas";

// A window whose two factors differ (1.5 across, 4/3 up), so stretched and unstretched
// nodes tell apart.
class BuildersTest : public toolkitsupport::ToolkitScene {
 protected:
  // Measured against 1024 x 768: 1536 / 1024 = 1.5 and 1024 / 768 = 1.333, the values of kX and
  // kY.
  BuildersTest() { setWindow(1536, 1024); }
  static constexpr float kX = 1.5f;
  static constexpr float kY = 1024 / 768.0f;

  void expectStretched(const Node* node) const {
    EXPECT_FLOAT_EQ(node->getScaleX(), kX);
    EXPECT_FLOAT_EQ(node->getScaleY(), kY);
  }
  void expectUnscaled(const Node* node) const {
    EXPECT_FLOAT_EQ(node->getScaleX(), 1);
    EXPECT_FLOAT_EQ(node->getScaleY(), 1);
  }
};

TEST_F(BuildersTest, SpritesStretchOnlyOnLayers) {
  Sprite* spriteParent = Sprite::create("parent.png");
  Node* plainParent = Node::create();
  LayerColor* colourLayer = LayerColor::create(Color4B(0, 0, 0, 255));
  Menu* menu = Menu::create();
  // The casts give the braced list one element type, which cannot be deduced from a mix of pointer
  // types.
  for (Node* parent : {static_cast<Node*>(spriteParent), plainParent,
                       static_cast<Node*>(colourLayer), static_cast<Node*>(menu)})
    layer->addChild(parent);

  struct Case {
    const char* name;
    Node* parent;
    bool stretched;
  };
  // A parent counts as a layer by what it derives from, so a colour layer and a menu must stretch
  // their sprites too.
  const Case cases[] = {{"layer", layer, true},
                        {"layer colour (derived layer)", colourLayer, true},
                        {"menu (derived layer)", menu, true},
                        {"sprite", spriteParent, false},
                        {"plain node", plainParent, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The order matters: the z-order checks below go by index, with 0 and 1 leaving the z-order
    // out and 2 to 4 passing 7.
    Sprite* made[] = {
        createSprite(c.parent, "a.png", 10, 20),
        createSprite(c.parent, "a.png", Vec2(10, 20)),
        createSprite(c.parent, "a.png", Vec2(10, 20), 7),
        createSprite(c.parent, "a.png", 10, 20, 7),
        createSprite(c.parent, TextureCache::getInstance()->addImage("a.png"), 10, 20, 7),
    };
    for (Sprite* s : made) {
      EXPECT_EQ(s->getParent(), c.parent);
      // The window factors go into the scale alone; a position run through them would be (15,
      // 26.67).
      EXPECT_EQ(s->getPosition(), Vec2(10, 20));
      EXPECT_EQ(s->getTexture()->getPath(), "a.png");
      if (c.stretched)
        expectStretched(s);
      else
        expectUnscaled(s);
    }
    EXPECT_EQ(made[0]->getLocalZOrder(), 0);
    EXPECT_EQ(made[1]->getLocalZOrder(), 0);
    EXPECT_EQ(made[2]->getLocalZOrder(), 7);
    EXPECT_EQ(made[3]->getLocalZOrder(), 7);
    EXPECT_EQ(made[4]->getLocalZOrder(), 7);
  }
}

TEST_F(BuildersTest, BackgroundStretchesWhateverTheParentUnlessTheTallPictureIsUsed) {
  // The two sizes differ so that the content size checked at the end proves which picture was
  // loaded.
  TextureCache::getInstance()->setPlaceholderSize("bg.png", 100, 50);
  TextureCache::getInstance()->setPlaceholderSize("bg_tall.png", 120, 300);
  Node* plainParent = Node::create();
  layer->addChild(plainParent);

  // The tall picture needs both the flag and a name: flag off with a name gives bg.png, flag on
  // without a name gives bg.png, and flag on with a name gives bg_tall.png.
  isIphone5 = false;
  Sprite* normal = createBackground(plainParent, "bg.png", "bg_tall.png");
  EXPECT_EQ(normal->getTexture()->getPath(), "bg.png");
  expectStretched(normal);
  // Half of 1536 x 1024, so the background is centred in the window and not in the design area.
  EXPECT_EQ(normal->getPosition(), Vec2(768, 512));
  EXPECT_EQ(normal->getLocalZOrder(), 0);
  EXPECT_EQ(normal->getParent(), plainParent);

  isIphone5 = true;
  Sprite* noTall = createBackground(plainParent, "bg.png");
  EXPECT_EQ(createBackground(plainParent, "bg.png", "")->getTexture()->getPath(), "bg.png");
  EXPECT_EQ(noTall->getTexture()->getPath(), "bg.png");
  expectStretched(noTall);

  // The parent is the layer here, where createSprite would stretch; the tall picture must stay at
  // scale 1 even so.
  Sprite* tall = createBackground(layer, "bg.png", "bg_tall.png");
  EXPECT_EQ(tall->getTexture()->getPath(), "bg_tall.png");
  EXPECT_EQ(tall->getContentSize(), Size(120, 300));
  expectUnscaled(tall);
  EXPECT_EQ(tall->getPosition(), Vec2(768, 512));
}

TEST_F(BuildersTest, ButtonIsAStretchedItemAloneInAMenuAtThePoint) {
  Node* plainParent = Node::create();
  layer->addChild(plainParent);
  Ref* pressed = nullptr;
  MenuItemImage* item =
      createButton(plainParent, "btn.png", "btn_on.png", [&](Ref* sender) { pressed = sender; },
                   300, 400);
  expectStretched(item);
  auto* menu = dynamic_cast<Menu*>(item->getParent());
  // Stops the test on null, because the menu is dereferenced from here on.
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->getChildrenCount(), 1u);
  EXPECT_EQ(menu->getParent(), plainParent);
  // The point goes to the menu that wraps the item, so moving a button means moving its menu.
  EXPECT_EQ(menu->getPosition(), Vec2(300, 400));
  EXPECT_EQ(menu->getLocalZOrder(), 0);
  // The callback runs inside activate() and gets the item itself as sender, so the result can be
  // read on the next line.
  item->activate();
  EXPECT_EQ(pressed, item);
}

TEST_F(BuildersTest, LabelsAreStretchedTaggedColouredAndAboveTheirSiblings) {
  Node* plainParent = Node::create();
  layer->addChild(plainParent);
  const Color3B red(200, 10, 20);
  Label* ttf = createLabel(plainParent, "Hello", "missing.ttf", 50, 60, 24, red, 42);
  Label* sys = createLabelSystem(plainParent, "Hi", "Arial Rounded MT Bold", 70, 80, 30, red, 43);
  struct Case {
    Label* label;
    Vec2 position;
    int tag;
    float size;
  };
  // Both label builders must agree on everything but position, tag and size, so one set of checks
  // serves the two.
  for (const Case& c : {Case{ttf, Vec2(50, 60), 42, 24}, Case{sys, Vec2(70, 80), 43, 30}}) {
    EXPECT_EQ(c.label->getParent(), plainParent);
    EXPECT_EQ(c.label->getAnchorPoint(), Vec2(0.5f, 0.7f));
    // The position is kept as passed: (50, 60) multiplied by the window factors would read (75,
    // 80).
    EXPECT_EQ(c.label->getPosition(), c.position);
    EXPECT_EQ(c.label->getTag(), c.tag);
    EXPECT_EQ(c.label->getColor(), red);
    EXPECT_EQ(c.label->getLocalZOrder(), 1);
    EXPECT_EQ(c.label->getDimensions(), Size::ZERO);
    EXPECT_EQ(c.label->getHorizontalAlignment(), TextHAlignment::kLeft);
    EXPECT_EQ(c.label->getVerticalAlignment(), TextVAlignment::kTop);
    // The label made from a font file must report its size through the system font getter as well.
    EXPECT_FLOAT_EQ(c.label->getSystemFontSize(), c.size);
    expectStretched(c.label);
  }
  EXPECT_EQ(ttf->getString(), "Hello");
  EXPECT_EQ(sys->getString(), "Hi");
}

TEST_F(BuildersTest, SkeletonFromSharedDataStartsIdleAndFromFilesStartsNothing) {
  // The test holds its own reference, so the data can still be read after the node that used it is
  // gone.
  RefPtr<SkeletonData> data(SkeletonData::createFromFiles(kSkeletonJson, kSkeletonAtlas));
  SkeletonAnimation* shared = createSkeletonAnimationWithData(layer, data.get(), 0.5f, Vec2(1, 2), 3);
  EXPECT_EQ(shared->getSkeletonData(), data.get());
  EXPECT_FALSE(shared->isOwningData());
  // The parent is a layer, yet the window factors stay out: with them the scale would be 0.75
  // across and 0.667 up.
  EXPECT_FLOAT_EQ(shared->getScaleX(), 0.5f);
  EXPECT_FLOAT_EQ(shared->getScaleY(), 0.5f);
  EXPECT_EQ(shared->getPosition(), Vec2(1, 2));
  EXPECT_EQ(shared->getLocalZOrder(), 3);
  EXPECT_EQ(shared->getParent(), layer);
  ASSERT_NE(shared->getCurrent(0), nullptr);
  EXPECT_EQ(shared->getCurrent(0)->animationName, "Idle");
  EXPECT_TRUE(shared->getCurrent(0)->loop);

  SkeletonAnimation* loaded =
      createSkeletonAnimation(layer, kSkeletonJson, kSkeletonAtlas, 0.25f, Vec2(5, 6), 4);
  EXPECT_FALSE(loaded->getSkeletonData()->isEmpty());
  // Nothing plays on track 0 after loading from files, so the caller has to set an animation
  // itself.
  EXPECT_EQ(loaded->getCurrent(0), nullptr);
  EXPECT_FLOAT_EQ(loaded->getScaleX(), 0.25f);
  EXPECT_EQ(loaded->getPosition(), Vec2(5, 6));
  EXPECT_EQ(loaded->getLocalZOrder(), 4);

  // The shared data stays the caller's: the node going away leaves it usable.
  shared->removeFromParent();
  // Stepping a frame lets pending releases run, so the data is checked after the node has let go.
  world.frames(1);
  EXPECT_FALSE(data->isEmpty());
}

TEST_F(BuildersTest, ParticleHonoursStopAndRemoveFlags) {
  toolkitsupport::writeParticlePlist(assets.file("burst.plist"));
  // The two flags are stop, then remove when finished. The systems get opposite pairs, so swapping
  // the flags would fail both.
  ParticleSystem* running = AddParticle(layer, "burst.plist", Vec2(10, 20), false, true, 5);
  ParticleSystem* stopped = AddParticle(layer, "burst.plist", Vec2(30, 40), true, false, 6);
  EXPECT_EQ(running->getPosition(), Vec2(10, 20));
  EXPECT_EQ(running->getLocalZOrder(), 5);
  EXPECT_TRUE(running->isAutoRemoveOnFinish());
  EXPECT_TRUE(running->isActive());
  EXPECT_EQ(stopped->getLocalZOrder(), 6);
  EXPECT_FALSE(stopped->isAutoRemoveOnFinish());
  EXPECT_FALSE(stopped->isActive());
  // Half a second gives the running system time to emit; the stopped one must still have no
  // particles at all.
  world.advance(0.5);
  EXPECT_GT(running->getParticleCount(), 0);
  EXPECT_EQ(stopped->getParticleCount(), 0);
}

}  // namespace
