/*
 * Puts the loading overlay on a layer and checks its background, spinner and title by tag: files,
 * depths, positions, stretch and the endless turn of the spinner. The overlay depends on the
 * window size, the two screen flags and the language number, which each test sets before
 * AddLoadingScreen because the sprites are built from them in that call. Removal is checked to
 * leave other children in place and to be harmless when repeated.
 */
#include "toolkit/LoadingScreen.h"

#include <gtest/gtest.h>

#include "engine/sprite.h"
#include "engine/texture.h"
#include "toolkit_scene.h"

using namespace engine;

namespace {

class LoadingScreenTest : public toolkitsupport::ToolkitScene {
 protected:
  // Null when the layer has no child with this tag or the child is not a sprite.
  Sprite* overlay(int tag) const { return dynamic_cast<Sprite*>(layer->getChildByTag(tag)); }
  // An empty name stands for a missing title, which lets the language table use the same
  // comparison for both outcomes.
  std::string titleFile() const {
    Sprite* title = overlay(kLoadingTitleTag);
    return title ? title->getTexture()->getPath() : "";
  }
};

TEST_F(LoadingScreenTest, BuildsBackgroundSpinnerAndTitleAtTheirDepths) {
  isIphone5 = true;
  LanguageID = 13;
  AddLoadingScreen(layer);
  Sprite* background = overlay(kLoadingBackgroundTag);
  Sprite* spinner = overlay(kLoadingSpinnerTag);
  Sprite* title = overlay(kLoadingTitleTag);
  ASSERT_TRUE(background && spinner && title);
  EXPECT_EQ(background->getTexture()->getPath(), "Loading_Bgipad.png");
  EXPECT_EQ(background->getLocalZOrder(), 455564566);
  EXPECT_EQ(background->getPosition(), Vec2(384, 512));
  // The tall-screen flag widens the background by 1.3 on x and leaves y at the design factor.
  EXPECT_FLOAT_EQ(background->getScaleX(), 1.3f);
  EXPECT_FLOAT_EQ(background->getScaleY(), 1.0f);
  EXPECT_EQ(spinner->getTexture()->getPath(), "Loading_Loading.png");
  EXPECT_EQ(spinner->getLocalZOrder(), 564646566);
  EXPECT_EQ(spinner->getPosition(), Vec2(384, 200));
  EXPECT_EQ(title->getTexture()->getPath(), "Title_Engilsi.png");
  EXPECT_EQ(title->getLocalZOrder(), 564646566);
  EXPECT_EQ(title->getPosition(), Vec2(384, 550));

  // 20 degrees every 0.1 s, for ever.
  world.advance(0.1 - kFrame);
  EXPECT_LT(spinner->getRotation(), 20);
  world.advance(kFrame);
  EXPECT_FLOAT_EQ(spinner->getRotation(), 20);
  world.advance(0.9);
  // One second after the start is ten steps of 20 degrees.
  EXPECT_NEAR(spinner->getRotation(), 200, 1e-3);
}

TEST_F(LoadingScreenTest, BackgroundWideningFollowsTheScreenFlagsAndTheWindow) {
  setWindow(1536, 2048);  // DesignScaleX 2
  struct Case {
    bool iphone, iphone5;
    float scaleX;
  };
  // With factor 2, the tall flag alone gives 2 * 1.3 = 2.6. With both flags the result is 2.3, so
  // isIphone matters too and both are set in every round.
  for (const Case& c : {Case{false, true, 2.6f}, Case{true, true, 2.3f}, Case{false, false, 2}}) {
    isIphone = c.iphone;
    isIphone5 = c.iphone5;
    AddLoadingScreen(layer);
    EXPECT_FLOAT_EQ(overlay(kLoadingBackgroundTag)->getScaleX(), c.scaleX);
    EXPECT_FLOAT_EQ(overlay(kLoadingBackgroundTag)->getScaleY(), 2);
    // Spinner and title: window units, stretched on the layer.
    EXPECT_EQ(overlay(kLoadingSpinnerTag)->getPosition(), Vec2(768, 200));
    // The spinner's x is half the window width, 1536 / 2 = 768, but its height stays at 200 in the
    // larger window too.
    EXPECT_FLOAT_EQ(overlay(kLoadingSpinnerTag)->getScaleX(), 2);
    // Removed in each round so that the next lookup by tag cannot find a sprite built for the
    // previous flags.
    RemoveLoadingScreen(layer);
  }
}

TEST_F(LoadingScreenTest, TitleByLanguage) {
  struct Case {
    int language;
    const char* file;  // empty: no title
  };
  const Case cases[] = {
      {2, "Title_Arabic.png"},    {10, "Title_German.png"}, {13, "Title_Engilsi.png"},
      {15, "Title_Spanish.png"},  {19, "Title_French.png"}, {21, "Title_Hindi.png"},
      {26, "Title_Japanese.png"}, {29, "Title_Korean.png"}, {34, "Title_Dutch.png"},
      {41, "Title_Russian.png"},  {54, "Title_Chinese(Simplified).png"},
      {0, ""},                    {3, ""},                  {14, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    LanguageID = c.language;
    AddLoadingScreen(layer);
    EXPECT_EQ(titleFile(), c.file);
    // A language without a title file, such as 0, 3 or 14, loses the title and nothing else.
    EXPECT_NE(overlay(kLoadingBackgroundTag), nullptr);
    EXPECT_NE(overlay(kLoadingSpinnerTag), nullptr);
    RemoveLoadingScreen(layer);
  }
}

TEST_F(LoadingScreenTest, RemoveTakesOnlyTheOverlayAndToleratesMissingParts) {
  LanguageID = 3;  // no title
  Node* keep = Node::create();
  // A child with its own tag, which removal must not touch.
  layer->addChild(keep, 0, 7780);
  AddLoadingScreen(layer);
  RemoveLoadingScreen(layer);
  EXPECT_EQ(layer->getChildrenCount(), 1u);
  EXPECT_EQ(layer->getChildByTag(7780), keep);
  // Nothing of the overlay is left now, so every lookup in this second call comes up empty.
  RemoveLoadingScreen(layer);
  EXPECT_EQ(layer->getChildrenCount(), 1u);
}

}  // namespace
