#pragma once
// A line or box of text rasterised with FreeType into one texture and drawn as one quad.
//
// The texture holds white glyphs (coverage as premultiplied alpha); the text colour and the
// node's displayed colour and opacity tint it at draw time. Layout (and so the content size)
// follows every change at once; the texture is made again lazily, when next drawn or asked for.
#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/ref.h"

namespace engine {

class Texture2D;
namespace font {
class Face;
}

enum class TextHAlignment { kLeft, kCenter, kRight };
enum class TextVAlignment { kTop, kCenter, kBottom };

class Label : public Node {
 public:
  // `fontFile` through the search paths or as an absolute path; a missing file falls back to
  // DejaVu Sans with one warning. With dimensions, text wraps at word boundaries to the width
  // and is aligned inside the box, and the content size is the box (a zero side follows the text).
  static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                              const Size& dimensions = Size::ZERO,
                              TextHAlignment hAlignment = TextHAlignment::kLeft,
                              TextVAlignment vAlignment = TextVAlignment::kTop);
  // An installed font by name ("DejaVu Sans", "DejaVu Sans Bold"); fonts not installed fall
  // back to DejaVu Sans, so sizes are the same on every machine.
  static Label* createWithSystemFont(const std::string& text, const std::string& fontName,
                                     float fontSize, const Size& dimensions = Size::ZERO,
                                     TextHAlignment hAlignment = TextHAlignment::kLeft,
                                     TextVAlignment vAlignment = TextVAlignment::kTop);
  ~Label() override;

  bool initWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                   const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment);
  bool initWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                          const Size& dimensions, TextHAlignment hAlignment,
                          TextVAlignment vAlignment);

  // UTF-8; "\n" starts a new line.
  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  // The fill colour of the glyphs, multiplied with the node's colour and opacity.
  void setTextColor(const Color4B& color) { textColor_ = color; }
  const Color4B& getTextColor() const { return textColor_; }
  // Size::ZERO: no box, the content size is the text's extent.
  void setDimensions(float width, float height);
  const Size& getDimensions() const { return dimensions_; }
  void setAlignment(TextHAlignment h);
  void setAlignment(TextHAlignment h, TextVAlignment v);
  void setHorizontalAlignment(TextHAlignment h) { setAlignment(h, vAlignment_); }
  void setVerticalAlignment(TextVAlignment v) { setAlignment(hAlignment_, v); }
  TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
  TextVAlignment getVerticalAlignment() const { return vAlignment_; }
  // In design units, which are also the texture's pixels.
  void setSystemFontSize(float size);
  float getSystemFontSize() const { return fontSize_; }
  void setSystemFontName(const std::string& fontName);
  // Draws with the bold face of the current font.
  void enableBold();
  // The font file actually used, after lookup and fallback.
  const std::string& getFontPath() const { return fontPath_; }
  // Lines after wrapping.
  int getLineCount() const { return int(lines_.size()); }
  // Rasterised now if anything changed; null for empty text without a box.
  Texture2D* getTexture();

  void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
  const BlendFunc& getBlendFunc() const { return blend_; }

  void draw(Renderer* renderer, const AffineTransform& transform) override;

 protected:
  Label();

 private:
  struct Line {
    std::u32string text;
    int width = 0;
  };
  bool initWithFontPath(const std::string& text, const std::string& path, float fontSize,
                        const Size& dimensions, TextHAlignment h, TextVAlignment v);
  void useFont(const std::string& path);
  int measure(const std::u32string& text) const;
  // Breaks the text into lines and sets the content size.
  void relayout();
  void rasterise();

  std::string text_;
  std::string fontPath_;
  float fontSize_ = 12;
  std::shared_ptr<font::Face> face_;
  Size dimensions_;
  TextHAlignment hAlignment_ = TextHAlignment::kLeft;
  TextVAlignment vAlignment_ = TextVAlignment::kTop;
  Color4B textColor_{255, 255, 255, 255};
  BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
  std::vector<Line> lines_;
  RefPtr<Texture2D> texture_;
  bool textureDirty_ = true;
};

}  // namespace engine
