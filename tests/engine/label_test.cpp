/*
 * Checks which font file a label ends up with, how its content size follows text, box and
 * wrapping, and where its glyphs land when drawn. Size tests need no drawing, because a label
 * measures itself as soon as its text changes. Ink tests render the label alone and scan the
 * picture for dark or opaque pixels. The DejaVu fonts must be installed at the paths below; sizes
 * are mostly compared between labels, so few exact glyph measurements are fixed here.
 */
#include "engine/label.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/file_utils.h"
#include "engine/layer_color.h"
#include "engine/log.h"
#include "engine/texture.h"
#include "sprite_test_util.h"

namespace engine {
namespace {

using namespace spritetest;

const std::string kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const std::string kDejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const std::string kDejaVuDir = "/usr/share/fonts/truetype/dejavu/";

// The box holding every pixel darker than mid grey, in image rows from the top.
struct Ink {
  // The empty state: the minimums start above any pixel and the maximums below, so the first dark
  // pixel sets all four, and a maximum of -1 means none was found.
  int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
  bool any() const { return maxX >= 0; }
};

// Reads only the red channel, which is enough for black text on white, where the channels are
// equal. Pale edge pixels of a glyph do not count.
Ink darkPixels(const Image* image) {
  Ink ink;
  for (int y = 0; y < image->getHeight(); ++y)
    for (int x = 0; x < image->getWidth(); ++x)
      if (pixelAt(image, x, y).r < 128) {
        ink.minX = std::min(ink.minX, x);
        ink.maxX = std::max(ink.maxX, x);
        ink.minY = std::min(ink.minY, y);
        ink.maxY = std::max(ink.maxY, y);
      }
  return ink;
}

class LabelTest : public SpriteWorldTest {
 protected:
  // The sink may refer to a local of the finished test body, so it is removed before the base
  // class tears down and might log.
  void TearDown() override {
    setLogSink(nullptr);
    SpriteWorldTest::TearDown();
  }

  // The label drawn in black over white in a w x h picture.
  Image* blackOnWhite(Label* label, int w, int h) {
    LayerColor* white = LayerColor::create({255, 255, 255, 255}, float(w), float(h));
    label->setTextColor({0, 0, 0, 255});
    // The white layer comes first so that it lies beneath the text.
    return drawAlone(w, h, {white, label});
  }
};

// An unknown family must give the same file and the same measured size as asking for DejaVu Sans
// by name.
TEST_F(LabelTest, MissingSystemFontFallsBackToDejaVuSans) {
  Label* wanted = Label::createWithSystemFont("Tap the nail", "Arial Rounded MT Bold", 32);
  Label* dejaVu = Label::createWithSystemFont("Tap the nail", "DejaVu Sans", 32);
  ASSERT_NE(wanted, nullptr);
  ASSERT_NE(dejaVu, nullptr);
  EXPECT_EQ(wanted->getFontPath(), kDejaVu);
  EXPECT_EQ(dejaVu->getFontPath(), kDejaVu);
  EXPECT_GT(dejaVu->getContentSize().width, 100);
  EXPECT_GT(dejaVu->getContentSize().height, 32);
  EXPECT_EQ(wanted->getContentSize(), dejaVu->getContentSize());

  // A bold request picks the bold file, which sets the same text wider.
  Label* bold = Label::createWithSystemFont("Tap the nail", "DejaVu Sans Bold", 32);
  EXPECT_EQ(bold->getFontPath(), kDejaVuBold);
  EXPECT_GT(bold->getContentSize().width, dejaVu->getContentSize().width);
  EXPECT_EQ(wanted->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
}

TEST_F(LabelTest, TrueTypeFileThroughSearchPathsOrFallbackWithOneWarning) {
  FileUtils::getInstance()->addSearchPath(kDejaVuDir);
  Label* serif = Label::createWithTTF("Hello", "DejaVuSerif.ttf", 24);
  ASSERT_NE(serif, nullptr);
  EXPECT_EQ(serif->getFontPath(), kDejaVuDir + "DejaVuSerif.ttf");
  // An absolute path is used as it is, without the search path added above.
  EXPECT_EQ(Label::createWithTTF("Hello", kDejaVuBold, 24)->getFontPath(), kDejaVuBold);

  std::vector<std::string> warnings;
  setLogSink([&](LogLevel level, std::string_view, std::string_view message) {
    if (level == LogLevel::kWarning) warnings.emplace_back(message);
  });
  Label* missing = Label::createWithTTF("Hello", "fonts/label-test-missing.ttf", 24);
  ASSERT_NE(missing, nullptr);
  missing->setString("Hello again");
  missing->setSystemFontSize(30);
  Label::createWithTTF("Hello", "fonts/label-test-missing.ttf", 24);
  // The missing file was wanted by two labels and again after a new text and a new size, yet it is
  // reported only once.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("label-test-missing.ttf"), std::string::npos);
  EXPECT_EQ(missing->getFontPath(), kDejaVu);
  EXPECT_EQ(Label::createWithTTF("Hello", "fonts/label-test-missing.ttf", 24)->getContentSize(),
            Label::createWithSystemFont("Hello", "DejaVu Sans", 24)->getContentSize());
}

TEST_F(LabelTest, ContentSizeFollowsTextAtOnce) {
  Label* label = Label::createWithSystemFont("a", "DejaVu Sans", 20);
  const Size one = label->getContentSize();
  EXPECT_EQ(label->getLineCount(), 1);

  label->setString("aaaa");
  // Compared with three widths, not four, to leave room for rounding and glyph spacing.
  EXPECT_GT(label->getContentSize().width, one.width * 3);
  EXPECT_EQ(label->getContentSize().height, one.height);
  EXPECT_EQ(label->getString(), "aaaa");

  label->setString("a\na");
  EXPECT_EQ(label->getLineCount(), 2);
  // The width is that of the widest line and the height is the sum of the lines.
  EXPECT_EQ(label->getContentSize(), Size(one.width, one.height * 2));

  label->setString("");
  EXPECT_EQ(label->getContentSize(), Size::ZERO);
  EXPECT_EQ(label->getTexture(), nullptr);

  // The texture is made again only when asked for after a change.
  label->setString("ab");
  Texture2D* first = label->getTexture();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(label->getTexture(), first);
  // Kept as a number because the texture itself may be replaced once the text changes.
  const int firstWidth = first->getPixelsWide();
  // A texture has whole pixels, so a fractional text width is rounded up and no glyph edge is cut.
  EXPECT_EQ(firstWidth, int(std::ceil(label->getContentSize().width)));
  label->setString("abcd");
  ASSERT_NE(label->getTexture(), nullptr);
  EXPECT_EQ(label->getTexture()->getPixelsWide(), int(std::ceil(label->getContentSize().width)));
  EXPECT_GT(label->getTexture()->getPixelsWide(), firstWidth);
}

TEST_F(LabelTest, DimensionsAreTheContentSizeWhateverTheAlignment) {
  const TextHAlignment hs[] = {TextHAlignment::kLeft, TextHAlignment::kCenter, TextHAlignment::kRight};
  const TextVAlignment vs[] = {TextVAlignment::kTop, TextVAlignment::kCenter, TextVAlignment::kBottom};
  for (TextHAlignment h : hs)
    for (TextVAlignment v : vs) {
      Label* label = Label::createWithSystemFont("Hi", "DejaVu Sans", 20, Size(150, 70), h, v);
      EXPECT_EQ(label->getContentSize(), Size(150, 70));
      EXPECT_EQ(label->getHorizontalAlignment(), h);
      EXPECT_EQ(label->getVerticalAlignment(), v);
    }
  Label* label = Label::createWithSystemFont("Hi", "DejaVu Sans", 20);
  label->setDimensions(90, 0);
  // A zero side follows the text.
  EXPECT_EQ(label->getContentSize().width, 90);
  EXPECT_EQ(label->getContentSize().height, Label::createWithSystemFont("Hi", "DejaVu Sans", 20)->getContentSize().height);
  label->setDimensions(0, 0);
  // Zero on both sides removes the box, so the width shrinks back to that of the text.
  EXPECT_LT(label->getContentSize().width, 90);
}

TEST_F(LabelTest, WrapsAtWordsAndBreaksWordsWiderThanTheBox) {
  const std::string text = "paint every nail";
  Label* one = Label::createWithSystemFont(text, "DejaVu Sans", 20);
  const float lineHeight = one->getContentSize().height;
  Label* paint = Label::createWithSystemFont("paint every", "DejaVu Sans", 20);

  // The box is exactly as wide as the first two words, so text that just fits must stay on its
  // line and only the third word wraps.
  Label* wrapped = Label::createWithSystemFont(text, "DejaVu Sans", 20, Size(paint->getContentSize().width, 0));
  EXPECT_EQ(wrapped->getLineCount(), 2);  // "paint every" / "nail"
  EXPECT_EQ(wrapped->getContentSize().height, 2 * lineHeight);

  Label* narrow = Label::createWithSystemFont("paint", "DejaVu Sans", 20, Size(30, 0));
  EXPECT_GE(narrow->getLineCount(), 2);
  // One line per letter is the worst case for this five-letter word.
  EXPECT_LE(narrow->getLineCount(), 5);
}

TEST_F(LabelTest, BlackTextInsideItsBoxOnly) {
  Label* label = Label::createWithSystemFont("Nails", "DejaVu Sans", 24, Size(120, 40),
                                             TextHAlignment::kCenter, TextVAlignment::kCenter);
  label->setPosition(100, 50);  // the box spans x 40..160, y 30..70 (rows 30..69 from the top)
  Image* image = blackOnWhite(label, 200, 100);
  Ink ink = darkPixels(image);
  ASSERT_TRUE(ink.any());
  // The position is the label's middle, so the box reaches 60 to each side of x = 100 and 20 above
  // and below y = 50; its last column is 159 and its last row 69.
  EXPECT_GE(ink.minX, 40);
  EXPECT_LE(ink.maxX, 159);
  EXPECT_GE(ink.minY, 30);
  EXPECT_LE(ink.maxY, 69);
  // Centred: the ink's middle is near the box's middle.
  EXPECT_NEAR((ink.minX + ink.maxX) / 2.0, 100, 4);
  // Allows more than the horizontal check, since a line keeps room below for descenders and this
  // word has none.
  EXPECT_NEAR((ink.minY + ink.maxY) / 2.0, 50, 6);
  // Background untouched far from the text.
  EXPECT_TRUE(near(pixelAt(image, 5, 5), kWhite));
  EXPECT_TRUE(near(pixelAt(image, 195, 95), kWhite));
}

TEST_F(LabelTest, AlignmentPlacesTheInkInTheBox) {
  struct Case {
    TextHAlignment h;
    TextVAlignment v;
    bool nearLeft, nearRight, nearTop, nearBottom;
  };
  const Case cases[] = {
      {TextHAlignment::kLeft, TextVAlignment::kTop, true, false, true, false},
      {TextHAlignment::kRight, TextVAlignment::kBottom, false, true, false, true},
      {TextHAlignment::kCenter, TextVAlignment::kCenter, false, false, false, false},
  };
  for (const Case& c : cases) {
    Label* label = Label::createWithSystemFont("Hi", "DejaVu Sans", 20, Size(160, 100), c.h, c.v);
    label->setPosition(80, 50);  // the box fills the picture
    Ink ink = darkPixels(blackOnWhite(label, 160, 100));
    ASSERT_TRUE(ink.any());
    // Comparing with the flag tests both ways: the ink must touch the edges it is aligned to and
    // keep clear of the others. The vertical margin is wider because a line has empty space above
    // and below its letters.
    EXPECT_EQ(ink.minX < 10, c.nearLeft);
    EXPECT_EQ(ink.maxX > 150, c.nearRight);
    EXPECT_EQ(ink.minY < 15, c.nearTop);
    EXPECT_EQ(ink.maxY > 85, c.nearBottom);
  }
}

TEST_F(LabelTest, NodeColourTintsTheTextColourAndDrawingIsRepeatable) {
  Label* label = Label::createWithSystemFont("MMMM", "DejaVu Sans", 40);
  const Size size = label->getContentSize();
  label->setPosition(size.width / 2, size.height / 2);
  const int w = int(std::ceil(size.width)), h = int(std::ceil(size.height));

  // White glyphs tinted by the node: red; with a blue text colour the product is black.
  label->setColor({255, 0, 0});
  Image* red = drawAlone(w, h, {label});
  // Glyph edges are partly transparent and so carry weaker colour; the most opaque pixel shows the
  // tint at full strength.
  Color4B strongest{0, 0, 0, 0};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (pixelAt(red, x, y).a > strongest.a) strongest = pixelAt(red, x, y);
  EXPECT_TRUE(near(strongest, kRed, 2));

  label->setTextColor({0, 0, 255, 255});
  Image* product = drawAlone(w, h, {label});
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Color4B p = pixelAt(product, x, y);
      // Colours multiply per channel: red (255, 0, 0) times blue (0, 0, 255) leaves nothing in any
      // channel. Alpha is not part of the sum.
      ASSERT_EQ(p.r + p.g + p.b, 0) << x << "," << y;
    }

  label->setColor({255, 255, 255});
  label->setOpacity(128);
  Image* a = drawAlone(w, h, {label});
  // Changing the text and back makes the label render its texture again, and the second picture
  // must equal the first byte for byte.
  label->setString("MMM");
  label->setString("MMMM");
  Image* b = drawAlone(w, h, {label});
  ASSERT_EQ(a->getDataLen(), b->getDataLen());
  EXPECT_EQ(std::vector<uint8_t>(a->getData(), a->getData() + a->getDataLen()),
            std::vector<uint8_t>(b->getData(), b->getData() + b->getDataLen()));
  int maxAlpha = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) maxAlpha = std::max(maxAlpha, int(pixelAt(a, x, y).a));
  // The node's opacity scales the alpha, so solid parts of a glyph reach about 128 and no more.
  EXPECT_NEAR(maxAlpha, 128, 2);
}

}  // namespace
}  // namespace engine
