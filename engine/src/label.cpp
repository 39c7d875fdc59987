/*
 * Lays out UTF-8 text in a font face, paints it into a white premultiplied texture and draws that
 * as one tinted quad. Changes to text, font or box run relayout at once, so the content size is up
 * to date when the setter returns. Painting waits until getTexture or draw finds textureDirty_
 * set, so several changes in a row cost one texture. Layout and painting both walk a line with the
 * same kerning and advance steps and have to stay in agreement.
 */
#include "engine/label.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/log.h"
#include "engine/renderer.h"
#include "engine/texture.h"
#include "font_face.h"

namespace engine {
namespace {

// The character drawn in place of bytes that cannot be decoded.
constexpr char32_t kReplacement = 0xFFFD;

// Malformed sequences become U+FFFD, one per bad byte.
std::u32string decodeUtf8(const std::string& text) {
  std::u32string out;
  out.reserve(text.size());
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n;) {
    const unsigned char c = s[i];
    if (c < 0x80) {
      out.push_back(c);
      ++i;
      continue;
    }
    int extra = 0;
    char32_t cp = 0;
    if ((c & 0xE0) == 0xC0) {
      extra = 1;
      cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2;
      cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3;
      cp = c & 0x07;
    }
    // extra is still 0 for a stray continuation byte or an invalid lead. The range test keeps s[i
    // + k] inside the text when a sequence is cut off at its end.
    bool ok = extra > 0 && i + extra < n;
    for (int k = 1; ok && k <= extra; ++k) {
      if ((s[i + k] & 0xC0) != 0x80)
        ok = false;
      else
        cp = (cp << 6) | (s[i + k] & 0x3F);
    }
    if (!ok) {
      out.push_back(kReplacement);
      // Moves on by one byte, not by the whole sequence, so E2 82 41 gives two U+FFFD and then
      // "A".
      ++i;
      continue;
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

// Gives one part more than there are separators, and keeps empty parts. Thus an empty line keeps
// its height, and a double space survives when relayout joins the words again.
std::vector<std::u32string> split(const std::u32string& text, char32_t separator) {
  std::vector<std::u32string> parts(1);
  for (char32_t c : text) {
    if (c == separator)
      parts.emplace_back();
    else
      parts.back().push_back(c);
  }
  return parts;
}

// A label whose init fails is deleted here and the caller gets nullptr; one that succeeds is
// handed to autorelease before it is returned.
template <class Init>
Label* made(Label* label, Init init) {
  if (init(label)) {
    label->autorelease();
    return label;
  }
  delete label;
  return nullptr;
}

}  // namespace

Label::Label() { setAnchorPoint(Vec2::ANCHOR_MIDDLE); }
Label::~Label() = default;

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment h, TextVAlignment v) {
  return made(new Label(), [&](Label* l) { return l->initWithTTF(text, fontFile, fontSize, dimensions, h, v); });
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                   const Size& dimensions, TextHAlignment h, TextVAlignment v) {
  return made(new Label(),
              [&](Label* l) { return l->initWithSystemFont(text, fontName, fontSize, dimensions, h, v); });
}

bool Label::initWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                        const Size& dimensions, TextHAlignment h, TextVAlignment v) {
  return initWithFontPath(text, font::resolveFontFile(fontFile), fontSize, dimensions, h, v);
}

bool Label::initWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                               const Size& dimensions, TextHAlignment h, TextVAlignment v) {
  return initWithFontPath(text, font::resolveSystemFont(fontName), fontSize, dimensions, h, v);
}

// The common end of both init paths. The fields are set before useFont and relayout, which read
// them.
bool Label::initWithFontPath(const std::string& text, const std::string& path, float fontSize,
                             const Size& dimensions, TextHAlignment h, TextVAlignment v) {
  if (!Node::init()) return false;
  text_ = text;
  // A size of zero or less becomes 1 here, while setSystemFontSize ignores such a size.
  fontSize_ = fontSize > 0 ? fontSize : 1;
  dimensions_ = dimensions;
  hAlignment_ = h;
  vAlignment_ = v;
  useFont(path);
  relayout();
  return true;
}

// Reads fontSize_, so a new size must be stored first, and leaves the layout to the caller. If the
// fallback cannot be loaded either, face_ stays null: the label then has no lines and no texture.
void Label::useFont(const std::string& path) {
  fontPath_ = path;
  face_ = font::Face::get(path, fontSize_);
  // A file found but unreadable as a font: the fallback keeps the text visible.
  if (!face_ && path != font::kFallbackFont) {
    fontPath_ = font::kFallbackFont;
    face_ = font::Face::get(fontPath_, fontSize_);
  }
}

void Label::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  relayout();
}

// A width or height of zero or less leaves that side to be sized by the text; without a width,
// lines break at newlines alone.
void Label::setDimensions(float width, float height) {
  if (dimensions_ == Size(width, height)) return;
  dimensions_ = Size(width, height);
  relayout();
}

void Label::setAlignment(TextHAlignment h) { setAlignment(h, vAlignment_); }

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
  if (h == hAlignment_ && v == vAlignment_) return;
  hAlignment_ = h;
  vAlignment_ = v;
  // Alignment moves the lines within the box but changes neither the breaks nor the content size,
  // so repainting is enough.
  textureDirty_ = true;
}

void Label::setSystemFontSize(float size) {
  if (size <= 0 || size == fontSize_) return;
  fontSize_ = size;
  // A face is fetched for one path and size, so the same path has to be looked up again.
  useFont(fontPath_);
  relayout();
}

// Compares resolved paths, not names: two names that lead to the same file cause no new layout.
void Label::setSystemFontName(const std::string& fontName) {
  std::string path = font::resolveSystemFont(fontName);
  if (path == fontPath_) return;
  useFont(path);
  relayout();
}

void Label::enableBold() {
  std::string path = font::boldVariant(fontPath_);
  // An unchanged path means there is no other face to switch to, and the layout stays as it is.
  if (path == fontPath_) return;
  useFont(path);
  relayout();
}

// Needs a face. Advances of 10 and 12 with a kerning of -1 give 21, which is also how far the pen
// moves in rasterise.
int Label::measure(const std::u32string& text) const {
  int width = 0;
  char32_t previous = 0;
  for (char32_t c : text) {
    if (previous) width += face_->kerning(previous, c);
    width += face_->advance(c);
    previous = c;
  }
  return width;
}

void Label::relayout() {
  lines_.clear();
  textureDirty_ = true;
  if (face_ && !text_.empty()) {
    // Rounded down because measured widths are whole pixels: in a box 100.7 wide a line may take
    // 100.
    const int maxWidth = dimensions_.width > 0 ? int(std::floor(dimensions_.width)) : 0;
    auto push = [this](const std::u32string& s) { lines_.push_back({s, measure(s)}); };
    for (const auto& paragraph : split(decodeUtf8(text_), U'\n')) {
      if (maxWidth <= 0) {
        push(paragraph);
        continue;
      }
      // Greedy word wrap; a word wider than the box breaks between characters.
      std::u32string line;
      // Marks the start of a paragraph, which an empty line could not do: for " a" the first word
      // is empty, and the second must still be joined with its space.
      bool fresh = true;
      for (const auto& word : split(paragraph, U' ')) {
        std::u32string trial = fresh ? word : line + U' ' + word;
        // With characters 10 wide and a limit of 50, "abc de fgh" gives the lines "abc", "de" and
        // "fgh", as "abc de" and "de fgh" both need 60. The space at a break is dropped.
        if (fresh || measure(trial) <= maxWidth) {
          line = std::move(trial);
          fresh = false;
        } else {
          push(line);
          line = word;
        }
        while (line.size() > 1 && measure(line) > maxWidth) {
          // Starts at 1 so that a line takes at least one character even if that alone is too
          // wide; otherwise the loop would not end. At 10 per character and a limit of 50,
          // "abcdefgh" gives "abcde" and leaves "fgh".
          std::size_t n = 1;
          while (n + 1 < line.size() && measure(line.substr(0, n + 1)) <= maxWidth) ++n;
          push(line.substr(0, n));
          line.erase(0, n);
        }
      }
      // Pushes the rest even when it is empty, so a blank paragraph takes up one line.
      push(line);
    }
  }
  int widest = 0;
  for (const auto& line : lines_) widest = std::max(widest, line.width);
  const int textHeight = face_ ? int(lines_.size()) * face_->lineHeight() : 0;
  // A given dimension wins over the measured one, side by side: a fixed width with no height grows
  // downwards with the text.
  setContentSize(Size(dimensions_.width > 0 ? dimensions_.width : float(widest),
                      dimensions_.height > 0 ? dimensions_.height : float(textHeight)));
}

void Label::rasterise() {
  // Cleared before the work, so a failure is not tried again on every draw but after the next
  // change.
  textureDirty_ = false;
  texture_.reset();
  // Rounded up so that a fractional box is fully covered by whole pixels.
  const int w = int(std::ceil(contentSize_.width)), h = int(std::ceil(contentSize_.height));
  if (!face_ || w <= 0 || h <= 0) return;

  std::vector<uint8_t> pixels(std::size_t(w) * h * 4, 0);
  const int textHeight = int(lines_.size()) * face_->lineHeight();
  int top = 0;  // rows from the top of the box
  // With a height of 100 and 40 of text, top is 30. Text taller than the box makes it negative,
  // and the rows outside are skipped below.
  if (vAlignment_ == TextVAlignment::kCenter) top = (h - textHeight) / 2;
  if (vAlignment_ == TextVAlignment::kBottom) top = h - textHeight;

  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const Line& line = lines_[i];
    int pen = 0;
    if (hAlignment_ == TextHAlignment::kCenter) pen = (w - line.width) / 2;
    if (hAlignment_ == TextHAlignment::kRight) pen = w - line.width;
    // With top 30, a line height of 20 and an ascender of 15, the second line has its baseline at
    // row 65.
    const int baseline = top + int(i) * face_->lineHeight() + face_->ascender();
    char32_t previous = 0;
    for (char32_t c : line.text) {
      if (previous) pen += face_->kerning(previous, c);
      font::GlyphBitmap g;
      if (face_->render(c, g)) {
        // g.top counts upwards from the baseline while rows count downwards, hence the
        // subtraction: baseline 65 and top 12 start the glyph at row 53.
        const int ox = pen + g.left, oy = baseline - g.top;
        for (int r = 0; r < g.rows; ++r) {
          const int y = oy + r;
          if (y < 0 || y >= h) continue;
          for (int col = 0; col < g.width; ++col) {
            const int x = ox + col;
            if (x < 0 || x >= w) continue;
            // Rows of the glyph bitmap are pitch bytes apart, which need not equal its width.
            const uint8_t coverage = g.buffer[r * g.pitch + col];
            uint8_t* p = &pixels[(std::size_t(y) * w + x) * 4];
            // Overlapping glyphs keep the stronger coverage; white, premultiplied.
            if (coverage > p[3]) p[0] = p[1] = p[2] = p[3] = coverage;
          }
        }
      }
      // Moves on even if the glyph could not be rendered, so the rest of the line stays where
      // measure placed it.
      pen += face_->advance(c);
      previous = c;
    }
  }
  auto texture = adopt(new Texture2D());
  if (texture->initWithData(pixels.data(), w, h))
    texture_ = texture;
  else
    logError("Label: cannot make a %d x %d texture", w, h);
}

// Paints first if something has changed. Gives null when there is no face, the box is empty or the
// texture could not be made.
Texture2D* Label::getTexture() {
  if (textureDirty_) rasterise();
  return texture_.get();
}

void Label::draw(Renderer* renderer, const AffineTransform& transform) {
  // The getTexture call also brings texture_ up to date, which the code below uses directly.
  if (!renderer || !getTexture()) return;
  const float w = float(texture_->getPixelsWide()), h = float(texture_->getPixelsHigh());
  // The texture's top row sits at the top of the content box.
  const float top = contentSize_.height, bottom = top - h;
  // The colour is multiplied by the alpha because the texture is premultiplied. With opacity 128
  // and opaque text, a is 128, and a channel of 200 under a white node becomes 200 * 128 / 255 =
  // 100.
  const unsigned a = unsigned(displayedOpacity_) * textColor_.a / 255;
  auto channel = [a](uint8_t node, uint8_t text) { return uint8_t(unsigned(node) * text / 255 * a / 255); };
  const Color4B color{channel(displayedColor_.r, textColor_.r), channel(displayedColor_.g, textColor_.g),
                      channel(displayedColor_.b, textColor_.b), uint8_t(a)};
  QuadCommand command;
  command.texture = texture_.get();
  command.blend = blend_;
  command.globalZ = globalZOrder_;
  // The pixels were written from the top row down, so v is 1 at the bottom corners and 0 at the
  // top ones.
  command.verts[0] = {transform.apply({0, bottom}), color, 0, 1};
  command.verts[1] = {transform.apply({w, bottom}), color, 1, 1};
  command.verts[2] = {transform.apply({0, top}), color, 0, 0};
  command.verts[3] = {transform.apply({w, top}), color, 1, 0};
  renderer->addQuad(command);
}

}  // namespace engine
