// Brush painting: strokes in render textures, dab spacing and brush sizes, glitter stamps,
// the paint sound and praise, undo of strokes and prints, done, and several fingers.
#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/image.h"
#include "engine/plist.h"

namespace {

using editorsupport::EditorTest;
using engine::Vec2;

class PaintingTest : public EditorTest {
 protected:
  // An editor past its opening slides, with a one-pixel colour brush.
  void openReady(int brushSize = 1) {
    engine::TextureCache::getInstance()->setPlaceholderSize("theme_1_color_1.png", brushSize, brushSize);
    open(2);
    world.advance(1.1);
  }
  engine::RefPtr<engine::Image> strokePicture(int tag) {
    auto* stroke = static_cast<engine::RenderTexture*>(editor->getChildByTag(tag));
    EXPECT_NE(stroke, nullptr) << tag;
    return engine::RefPtr<engine::Image>(stroke ? stroke->newImage(true) : nullptr);
  }
};

// Dabs lie one unit apart from the current point back toward the previous one: floor(d) of
// them when d > 1, none otherwise.
TEST_F(PaintingTest, DabsPerMove) {
  openReady();
  struct Case {
    float d;
    int dabs;
  };
  for (Case c : {Case{3.9f, 3}, Case{1.0f, 0}, Case{2.5f, 2}}) {
    const float y = 600.5f;
    const float end = 400.5f;
    down({end - c.d, y});
    move({end, y});
    auto image = strokePicture(editor->strokeTag);
    ASSERT_TRUE(image);
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(alphaAt(image.get(), 400 - i, 600) > 0, i < c.dabs) << "d " << c.d << " back " << i;
    }
    // Even a move that draws nothing enables undo.
    EXPECT_EQ(editor->undoItem->getOpacity(), 255);
    EXPECT_TRUE(editor->undoItem->isEnabled());
    up({end, y});
  }
}

TEST_F(PaintingTest, DotsSetTheBrushSize) {
  openReady();
  const float factors[6] = {1.0f / 6, 1.0f / 5, 1.0f / 4, 1.0f / 3, 1.0f / 2, 1.0f};
  for (int i = 0; i < 6; ++i) {
    tapNode(editor->dotItems[i]);
    EXPECT_FLOAT_EQ(editor->brushSprite->getScaleX(), factors[i]) << i;
    EXPECT_FLOAT_EQ(editor->brushScaleY, factors[i]) << i;
  }
  EXPECT_EQ(count("tap button.mp3"), 6u);
}

TEST_F(PaintingTest, GlitterStampsOnlyOnSidewaysMoves) {
  openReady();
  openTab(1002);
  ASSERT_TRUE(editor->isGlitterMode);
  const int undoOpacity = editor->undoItem->getOpacity();
  down({380, 600});
  move({380, 620});
  auto image = strokePicture(editor->strokeTag);
  EXPECT_EQ(alphaAt(image.get(), 380, 620), 0);
  move({390, 620});
  image = strokePicture(editor->strokeTag);
  // The brush's own stamp, 48 units wide at scale 1 (no dot pressed: the copy has size 0).
  EXPECT_GT(alphaAt(image.get(), 390, 620), 0);
  EXPECT_GT(alphaAt(image.get(), 410, 620), 0);
  EXPECT_EQ(alphaAt(image.get(), 420, 620), 0);
  up({390, 620});
  EXPECT_EQ(editor->selectedTab, 1002);
  EXPECT_EQ(editor->undoItem->getOpacity(), undoOpacity);
}

TEST_F(PaintingTest, PaintSoundOnTheNailAtMostOnceASecond) {
  openReady();
  // The nail spans x 328..438, y 515..665.
  down({250, 800});
  move({260, 790});
  EXPECT_EQ(count("Nail paint.mp3"), 0u);
  move({380, 590});
  EXPECT_EQ(count("Nail paint.mp3"), 1u);
  world.advance(0.9);
  move({390, 590});
  EXPECT_EQ(count("Nail paint.mp3"), 1u);
  EXPECT_TRUE(editor->paintParticles->isActive());
  EXPECT_FALSE(editor->settingItems[1]->isVisible());
  world.advance(0.15);
  move({395, 590});
  EXPECT_EQ(count("Nail paint.mp3"), 2u);
  const unsigned id = editor->paintSoundId;
  move({600, 590});
  EXPECT_NE(audio()->getEffect(id)->state, engine::EffectInfo::State::kPlaying);
  EXPECT_FALSE(editor->paintParticles->isActive());
  up({600, 590});
  EXPECT_TRUE(editor->settingItems[1]->isVisible());
}

TEST_F(PaintingTest, PraiseAtTouchUpOnlyAfterTheNail) {
  openReady();
  auto praises = [this] {
    size_t n = 0;
    for (const auto& f : effectFiles()) n += f != "Nail paint.mp3" && f != "tap button.mp3";
    return n;
  };
  stroke({{100, 300}, {120, 300}, {140, 300}});
  EXPECT_EQ(praises(), 0u);
  stroke({{370, 590}, {380, 590}});
  EXPECT_EQ(praises(), 1u);
  // A second praise within 1.5 s is dropped.
  world.advance(1.4);
  stroke({{370, 590}, {380, 590}});
  EXPECT_EQ(praises(), 1u);
  world.advance(0.2);
  stroke({{370, 590}, {380, 590}});
  EXPECT_EQ(praises(), 2u);
}

TEST_F(PaintingTest, FourStrokesStaySeparateAndUndoTakesThemBack) {
  openReady();
  for (int i = 0; i < 5; ++i) stroke({{300.5f + i * 20, 600.5f}, {310.5f + i * 20, 600.5f}});
  EXPECT_EQ(editor->strokeTag, 20005);
  EXPECT_EQ(editor->strokeCount, 4);
  // The fifth stroke baked the first into the canvas.
  EXPECT_EQ(editor->getChildByTag(20001), nullptr);
  engine::RefPtr<engine::Image> canvas(editor->canvasTexture->newImage(true));
  EXPECT_GT(alphaAt(canvas.get(), 305, 600), 0);
  EXPECT_EQ(alphaAt(canvas.get(), 325, 600), 0);

  for (int i = 0; i < 4; ++i) {
    EXPECT_NE(editor->getChildByTag(20005 - i), nullptr);
    tapNode(editor->undoItem);
    EXPECT_EQ(editor->getChildByTag(20005 - i), nullptr);
  }
  EXPECT_EQ(editor->strokeTag, 20001);
  EXPECT_EQ(editor->strokeCount, 0);
  EXPECT_EQ(editor->selectedTab, 1008);
  world.advance(0.3);
  EXPECT_EQ(editor->undoItem->getOpacity(), 150);
  EXPECT_TRUE(editor->undoItem->isEnabled());
  // The next press takes the print branch, unarmed: nothing, not even a sound.
  const size_t taps = count("tap button.mp3");
  tapNode(editor->undoItem);
  EXPECT_EQ(count("tap button.mp3"), taps);
  // A brush stroke brings the colour tab back.
  stroke({{380, 600}, {390, 600}});
  EXPECT_EQ(editor->selectedTab, 1001);
}

// Prints as a reload leaves them: tags 10000 and 10002, 10001 erased from the file earlier.
TEST_F(PaintingTest, PrintUndoSkipsGapsAndLocksHalfASecond) {
  openReady();
  editor->setData(2, "greyscaleImage_flowerPrint_1.png", 10001, {380, 600}, 0, 1, 2, false, 1, 2, 3);
  for (int tag : {10000, 10002}) {
    auto* print = engine::Sprite::create("greyscaleImage_flowerPrint_1.png");
    editor->addChild(print, 2, tag);
  }
  editor->printTag = 10003;
  editor->printUndoArmed = 1;
  editor->selectedTab = 1004;
  editor->undoItem->setEnabled(true);

  tapNode(editor->undoItem);
  EXPECT_EQ(editor->printTag, 10002);
  EXPECT_EQ(editor->getChildByTag(10002), nullptr);
  world.advance(0.45);
  tapNode(editor->undoItem);  // within 0.5 s: ignored
  EXPECT_EQ(editor->printTag, 10002);
  world.advance(0.1);
  tapNode(editor->undoItem);  // the absent 10001: skipped, its record still goes
  EXPECT_EQ(editor->printTag, 10001);
  EXPECT_TRUE(engine::plist::readDictionary(dir.file("NailPaintData2.plist")).empty());
  world.advance(0.6);
  tapNode(editor->undoItem);
  EXPECT_EQ(editor->printTag, 10000);
  EXPECT_EQ(editor->getChildByTag(10000), nullptr);
  EXPECT_FALSE(editor->undoItem->isEnabled());
  EXPECT_EQ(editor->printUndoArmed, 0);
}

TEST_F(PaintingTest, DoneSavesThePaintAndReturns) {
  openReady(8);
  stroke({{380.5f, 600.5f}, {384.5f, 600.5f}, {388.5f, 600.5f}});
  tapNode(editor->doneItem);
  EXPECT_EQ(world.director()->getScenes().size(), 1u);
  world.frames(1);
  EXPECT_EQ(world.director()->getRunningScene(), studio);
  EXPECT_EQ(IsPlayArea1, 0);
  EXPECT_TRUE(isPlayarea);
  for (const char* name : {"Image_Save_Hand_2.png", "Image_PhotoSave_Hand2.png",
                           "Image_PhotoSave_Sticker2.png"}) {
    engine::Image image;
    ASSERT_TRUE(image.initWithImageFile(dir.file(name))) << name;
    EXPECT_EQ(image.getWidth(), 768);
    EXPECT_EQ(image.getHeight(), 1024);
    const bool painted = std::string(name).find("Sticker") == std::string::npos;
    EXPECT_EQ(alphaAt(&image, 384, 600) > 0, painted) << name;
    EXPECT_EQ(alphaAt(&image, 384, 640), 0) << name;
    EXPECT_EQ(alphaAt(&image, 100, 600), 0) << name;
  }
  EXPECT_TRUE(exists("NailPaintData2.plist"));
  EXPECT_TRUE(engine::plist::readDictionary(dir.file("NailPaintData2.plist")).empty());
}

TEST_F(PaintingTest, DoneNeedsTheStudiosHandOver) {
  openReady();
  IsPlayArea1 = 0;
  tapNode(editor->doneItem);
  EXPECT_EQ(world.director()->getScenes().size(), 2u);
  EXPECT_FALSE(exists("NailPaintData2.plist"));
}

// Two fingers: the moves of a finger whose stroke undo took back draw nothing, the other
// finger goes on drawing into its own stroke.
TEST_F(PaintingTest, EachFingerDrawsOnlyIntoItsLiveStroke) {
  world.view()->setMultipleTouchEnabled(true);
  openReady();
  down({300.5f, 600.5f}, 1);
  down({500.5f, 600.5f}, 2);
  ASSERT_EQ(editor->strokeTag, 20002);
  // Undo pressed meanwhile (as by a third finger).
  editor->ButtonAction(editor->undoItem);
  ASSERT_EQ(editor->getChildByTag(20002), nullptr);
  move({505.5f, 600.5f}, 2);
  move({305.5f, 600.5f}, 1);
  auto first = strokePicture(20001);
  EXPECT_GT(alphaAt(first.get(), 305, 600), 0);
  EXPECT_EQ(alphaAt(first.get(), 505, 600), 0);
  up({305.5f, 600.5f}, 1);
  up({505.5f, 600.5f}, 2);
  // A finger that went down before any brush was armed has no stroke either.
  editor->isBrushMode = false;
  down({300.5f, 700.5f}, 4);
  editor->isBrushMode = true;
  const int tag = editor->strokeTag;
  move({310.5f, 700.5f}, 4);
  EXPECT_EQ(editor->strokeTag, tag);
  up({310.5f, 700.5f}, 4);
}

}  // namespace
