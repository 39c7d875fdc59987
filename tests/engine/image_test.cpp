/*
 * Loads PNG files through Image and compares the pixels with premultiplied RGBA values worked out
 * by hand, then saves images and loads them back. A small builder writes the input files byte by
 * byte, so it can also produce files whose header promises more than their data holds. The refusal
 * tests catch log messages through a sink that is shared by the whole process and refers to a
 * local list, so they remove it before they end. Files go into a temporary folder that belongs to
 * the running test.
 */
#include "engine/image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/texture.h"
#include "engine/texture_cache.h"
#include "gl_test_util.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

using gltest::near;
using gltest::pixelAt;

// A PNG writer of its own (stored deflate blocks, no filtering), so the tests can make every
// colour type and bit depth without going through the code under test.
class PngBuilder {
 public:
  // The depth counts bits per channel, or per index for a palette. Nothing checks it against the
  // rows, so the caller has to pack the scanlines to match.
  PngBuilder(int w, int h, int colorType, int depth) : w_(w), h_(h), type_(colorType), depth_(depth) {}
  PngBuilder& palette(std::vector<uint8_t> rgb) { plte_ = std::move(rgb); return *this; }
  PngBuilder& transparency(std::vector<uint8_t> alpha) { trns_ = std::move(alpha); return *this; }
  // Scanlines without their filter byte, top row first.
  PngBuilder& rows(std::vector<uint8_t> bytes) { rows_ = std::move(bytes); return *this; }
  // The IDAT chunk's bytes as given, in place of the rows.
  PngBuilder& data(std::vector<uint8_t> bytes) { idat_ = std::move(bytes); return *this; }

  // The chunk order matters: PNG wants the header first, the palette before its transparency, and
  // both before the pixel data. Palette and transparency are left out when empty.
  std::vector<uint8_t> build() const {
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> ihdr;
    put32(ihdr, w_);
    put32(ihdr, h_);
    // Completes the 13 header bytes. The zeros choose deflate, the standard filter method and no
    // interlacing.
    ihdr.insert(ihdr.end(), {uint8_t(depth_), uint8_t(type_), 0, 0, 0});
    chunk(out, "IHDR", ihdr);
    if (!plte_.empty()) chunk(out, "PLTE", plte_);
    if (!trns_.empty()) chunk(out, "tRNS", trns_);
    // Bytes given through data() go in untouched, so they need not match the declared size.
    chunk(out, "IDAT", idat_.empty() ? zlibStored(filtered()) : idat_);
    chunk(out, "IEND", {});
    return out;
  }

  void write(const std::string& path) const {
    auto bytes = build();
    // The stream is a temporary, closed at the end of this statement, so the file is complete when
    // write() returns.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }

 private:
  // Puts the filter byte 0, meaning no filter, before each scanline. The row length comes from the
  // byte count, so the rows must divide evenly by the height: the 1 x 2 RGB case has 6 / 2 = 3
  // bytes a row and gives 8 bytes.
  std::vector<uint8_t> filtered() const {
    std::size_t stride = rows_.size() / h_;
    std::vector<uint8_t> raw;
    for (int y = 0; y < h_; ++y) {
      raw.push_back(0);
      raw.insert(raw.end(), rows_.begin() + y * stride, rows_.begin() + (y + 1) * stride);
    }
    return raw;
  }
  // PNG stores its numbers with the highest byte first, whatever the host's order.
  static void put32(std::vector<uint8_t>& v, uint32_t x) {
    v.insert(v.end(), {uint8_t(x >> 24), uint8_t(x >> 16), uint8_t(x >> 8), uint8_t(x)});
  }
  // The bitwise CRC-32 that PNG uses. Subtracting the low bit from zero gives all ones or all
  // zeros, so the polynomial is applied only when that bit is set. The final inversion is left to
  // the caller.
  static uint32_t crc(const uint8_t* p, std::size_t n, uint32_t c = 0xffffffffu) {
    for (std::size_t i = 0; i < n; ++i) {
      c ^= p[i];
      for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1)));
    }
    return c;
  }
  static void chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    put32(out, uint32_t(data.size()));
    // The checksum covers the type and the data but not the length, so it starts after the length
    // field.
    std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put32(out, crc(out.data() + start, out.size() - start) ^ 0xffffffffu);
  }
  // Wraps the data in zlib form without compressing it. A stored block holds at most 65535 bytes
  // because its length has 16 bits, written low byte first and followed by its complement: 8 bytes
  // of data get the block header 01 08 00 f7 ff.
  static std::vector<uint8_t> zlibStored(const std::vector<uint8_t>& data) {
    std::vector<uint8_t> z = {0x78, 0x01};
    std::size_t pos = 0;
    // The body runs at least once, so empty data still gets the final block the format requires.
    do {
      std::size_t n = std::min<std::size_t>(65535, data.size() - pos);
      bool last = pos + n == data.size();
      z.insert(z.end(), {uint8_t(last), uint8_t(n), uint8_t(n >> 8), uint8_t(~n), uint8_t(~n >> 8)});
      z.insert(z.end(), data.begin() + pos, data.begin() + pos + n);
      pos += n;
    } while (pos < data.size());
    // The Adler-32 checksum over the uncompressed bytes, which zlib stores high byte first. For
    // the single byte 1, both sums end at 2 and the result is 0x00020002.
    uint32_t a = 1, b = 0;
    for (uint8_t c : data) {
      a = (a + c) % 65521;
      b = (b + a) % 65521;
    }
    put32(z, (b << 16) | a);
    return z;
  }

  int w_, h_, type_, depth_;
  std::vector<uint8_t> plte_, trns_, rows_, idat_;
};

constexpr int kGrey = 0, kRgb = 2, kPalette = 3, kGreyAlpha = 4, kRgba = 6;

class ImageTest : public gltest::GlTest {
 protected:
  // A folder of its own: builds and checkouts run these tests at the same time.
  std::string file(const std::string& name) const { return dir.file(name); }

  // GoogleTest builds a new fixture for each test, so each starts with an empty folder, which the
  // file count in a later test relies on.
  testsupport::TempDir dir;
};

struct DecodeCase {
  const char* name;
  PngBuilder png;
  std::vector<Color4B> expected;  // row by row, top first
};

// Colours are scaled by alpha / 255: red 255 at alpha 128 becomes 128, grey 200 at alpha 64
// becomes 50, and alpha 0 clears the colour. For 16-bit channels the high byte counts, so 0x1234
// gives 0x12 = 18.
TEST_F(ImageTest, DecodesEveryFormatToPremultipliedRgba) {
  // Packed pixels run from the highest bit down: 0b00011000 at two bits holds the indexes 0, 1, 2,
  // 0. Transparency depends on the colour type. For grey it names one 16-bit value that turns
  // clear, here 9; for a palette it lists an alpha per entry, and entries past its end are opaque.
  const DecodeCase cases[] = {
      {"rgba8, half-transparent red",
       PngBuilder(3, 1, kRgba, 8).rows({255, 0, 0, 128, 10, 20, 30, 255, 200, 100, 50, 0}),
       {{128, 0, 0, 128}, {10, 20, 30, 255}, {0, 0, 0, 0}}},
      {"rgb8, top row first", PngBuilder(1, 2, kRgb, 8).rows({255, 0, 0, 0, 0, 255}),
       {{255, 0, 0, 255}, {0, 0, 255, 255}}},
      {"grey8", PngBuilder(2, 1, kGrey, 8).rows({0, 77}), {{0, 0, 0, 255}, {77, 77, 77, 255}}},
      {"grey1", PngBuilder(3, 1, kGrey, 1).rows({0b10100000}),
       {{255, 255, 255, 255}, {0, 0, 0, 255}, {255, 255, 255, 255}}},
      {"grey with alpha", PngBuilder(1, 1, kGreyAlpha, 8).rows({200, 64}), {{50, 50, 50, 64}}},
      {"grey8 with tRNS", PngBuilder(2, 1, kGrey, 8).transparency({0, 9}).rows({9, 10}),
       {{0, 0, 0, 0}, {10, 10, 10, 255}}},
      {"palette8 with alpha",
       PngBuilder(2, 1, kPalette, 8).palette({255, 0, 0, 0, 255, 0}).transparency({128}).rows({0, 1}),
       {{128, 0, 0, 128}, {0, 255, 0, 255}}},
      {"palette2", PngBuilder(4, 1, kPalette, 2).palette({0, 0, 0, 255, 0, 0, 0, 0, 255}).rows({0b00011000}),
       {{0, 0, 0, 255}, {255, 0, 0, 255}, {0, 0, 255, 255}, {0, 0, 0, 255}}},
      {"rgba16", PngBuilder(1, 1, kRgba, 16).rows({0xff, 0xff, 0, 0, 0x80, 0x80, 0x80, 0x80}),
       {{128, 0, 64, 128}}},
      {"rgb16", PngBuilder(1, 1, kRgb, 16).rows({0x12, 0x34, 0xff, 0xff, 0, 0}), {{18, 255, 0, 255}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = file("decode.png");
    c.png.write(path);
    auto image = adopt(new Image());
    ASSERT_TRUE(image->initWithImageFile(path));
    EXPECT_TRUE(image->hasPremultipliedAlpha());
    // Has to stop the case on a mismatch, because the loop below indexes the expected pixels by
    // the image's own size.
    ASSERT_EQ(std::size_t(image->getWidth() * image->getHeight()), c.expected.size());
    for (int y = 0; y < image->getHeight(); ++y)
      for (int x = 0; x < image->getWidth(); ++x)
        EXPECT_TRUE(near(pixelAt(image.get(), x, y), c.expected[y * image->getWidth() + x]))
            << "pixel " << x << "," << y;
  }
}

TEST_F(ImageTest, RejectsMissingAndBrokenFiles) {
  auto image = adopt(new Image());
  EXPECT_FALSE(image->initWithImageFile(file("missing.png")));

  std::ofstream(file("text.png")) << "not a picture at all";
  EXPECT_FALSE(image->initWithImageFile(file("text.png")));

  auto bytes = PngBuilder(4, 4, kRgb, 8).rows(std::vector<uint8_t>(48, 7)).build();
  // The 40 bytes are the 12 of the end chunk, 4 of chunk checksum, 4 of zlib checksum and the last
  // 20 of the 52 scanline bytes, so the header and the start of the pixels stay intact.
  bytes.resize(bytes.size() - 40);  // cut inside the pixel data
  std::ofstream(file("cut.png"), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  EXPECT_FALSE(image->initWithImageFile(file("cut.png")));
  // After all these failures the image must still report itself as empty.
  EXPECT_EQ(image->getWidth(), 0);

  EXPECT_FALSE(image->initWithRawData(nullptr, 1, 1, true));
  const uint8_t px[4] = {};
  EXPECT_FALSE(image->initWithRawData(px, 0, 1, true));
}

// A damaged or hostile file: a few bytes that declare gigabytes of pixels.
TEST_F(ImageTest, RefusesSizesNoTextureCanHoldBeforeAllocating) {
  std::vector<std::string> errors;
  setLogSink([&](LogLevel level, std::string_view, std::string_view m) {
    if (level >= LogLevel::kWarning) errors.emplace_back(m);
  });
  const std::vector<uint8_t> twelve = {0x78, 0x01, 0x01, 0x00, 0x00, 0xff, 0xff, 0, 0, 0, 0, 1};
  PngBuilder(40000, 40000, kRgba, 8).data(twelve).write(file("huge.png"));
  // 8 bytes of signature, 25 of header chunk, 24 of data chunk and 12 of end chunk. The declared
  // pixels would take 40000 x 40000 x 4 bytes, or 6.4 GB.
  ASSERT_EQ(std::filesystem::file_size(file("huge.png")), 69u);
  // Only 120 kB of pixels, but one side alone is beyond the limit, so a check on the total size
  // would not catch it.
  PngBuilder(1, 40000, kRgb, 8).data(twelve).write(file("tall.png"));

  for (const char* name : {"huge.png", "tall.png"}) {
    SCOPED_TRACE(name);
    errors.clear();
    auto image = adopt(new Image());
    EXPECT_FALSE(image->initWithImageFile(file(name)));
    EXPECT_EQ(image->getDataLen(), 0u);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("beyond the texture limit"), std::string::npos) << errors[0];
  }

  // Through the cache: the placeholder, with a warning as for any unreadable picture.
  FileUtils::getInstance()->setSearchPaths({dir.path()});
  errors.clear();
  Texture2D* t = TextureCache::getInstance()->addImage("huge.png");
  EXPECT_TRUE(TextureCache::getInstance()->isPlaceholder(t));
  EXPECT_EQ(t->getContentSize(), Size(64, 64));
  // One message more than the direct load gave.
  EXPECT_EQ(errors.size(), 2u);
  // Both singletons are dropped so that later tests meet neither the cached placeholder nor a
  // search path into this test's folder.
  TextureCache::destroyInstance();
  FileUtils::destroyInstance();
  setLogSink(nullptr);
}

// Within the texture limit a 69-byte file could still ask for a gigabyte of pixels; the rows
// it declares must fit in its bytes at deflate's best rate. A flat picture near that rate loads.
TEST_F(ImageTest, RefusesRowsTheFileIsTooShortToHold) {
  std::vector<std::string> errors;
  setLogSink([&](LogLevel level, std::string_view, std::string_view m) {
    if (level >= LogLevel::kWarning) errors.emplace_back(m);
  });
  const std::vector<uint8_t> twelve = {0x78, 0x01, 0x01, 0x00, 0x00, 0xff, 0xff, 0, 0, 0, 0, 1};
  // These rows need 64 MiB plus a filter byte each, while deflate expands at most about 1032 to 1,
  // which gives 69 bytes some 71 kB.
  PngBuilder(4096, 4096, kRgba, 8).data(twelve).write(file("cut.png"));
  auto cut = adopt(new Image());
  EXPECT_FALSE(cut->initWithImageFile(file("cut.png")));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("4096 x 4096 pixels cannot fit in 69 bytes"), std::string::npos)
      << errors[0];

  // The other side of the bound: 4 MiB of zeros can shrink to about 4 kB, and such a file must
  // still load.
  std::vector<uint8_t> clear(std::size_t(1024) * 1024 * 4, 0);
  auto flat = adopt(new Image());
  ASSERT_TRUE(flat->initWithRawData(clear.data(), 1024, 1024, true));
  ASSERT_TRUE(flat->saveToFile(file("flat.png")));
  auto back = adopt(new Image());
  EXPECT_TRUE(back->initWithImageFile(file("flat.png")));
  EXPECT_EQ(back->getWidth(), 1024);
  setLogSink(nullptr);
}

// PNG holds straight alpha, so saving divides the colour by alpha and loading multiplies it again.
// Each step rounds, hence the allowed difference of one.
TEST_F(ImageTest, SaveAndReloadGivesSamePremultipliedPixels) {
  // Every premultiplied (colour, alpha) pair, colour at most alpha.
  std::vector<uint8_t> pixels;
  for (int a = 0; a < 256; ++a)
    for (int c = 0; c <= a; ++c) pixels.insert(pixels.end(), {uint8_t(c), uint8_t(a - c), uint8_t(c / 2), uint8_t(a)});
  // There are 1 + 2 + ... + 256 = 32896 pixels, which is exactly 257 x 128, so the resize below
  // cuts nothing off.
  int w = 257, h = int(pixels.size() / 4 / w);
  pixels.resize(std::size_t(w) * h * 4);
  auto image = adopt(new Image());
  ASSERT_TRUE(image->initWithRawData(pixels.data(), w, h, true));
  ASSERT_TRUE(image->saveToFile(file("round.png")));

  auto back = adopt(new Image());
  ASSERT_TRUE(back->initWithImageFile(file("round.png")));
  ASSERT_EQ(back->getWidth(), w);
  ASSERT_EQ(back->getHeight(), h);
  int bad = 0;
  for (std::size_t i = 0; i < pixels.size(); ++i)
    if (std::abs(int(back->getData()[i]) - int(pixels[i])) > 1) ++bad;
  EXPECT_EQ(bad, 0);
}

// The game's own saves: a whole opaque screen, as RGB and as RGBA, comes back exactly.
TEST_F(ImageTest, SavedScreenReadsBackPixelForPixel) {
  const int w = 768, h = 1024;
  std::vector<uint8_t> pixels(std::size_t(w) * h * 4);
  uint32_t seed = 3;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // A linear congruential generator with a fixed seed, so each run sees the same picture.
      // Unsigned overflow wraps by definition, and the grain uses the top byte because the low
      // bits repeat after short periods.
      seed = seed * 1664525u + 1013904223u;
      uint8_t* p = &pixels[(std::size_t(y) * w + x) * 4];
      // Flat 64-pixel squares alternate with gradients, so the picture mixes even areas, slopes
      // and noise.
      const bool shape = (x / 64 + y / 64) % 3 == 0;
      p[0] = uint8_t(shape ? 250 : x * 255 / w);
      p[1] = uint8_t(shape ? 40 : y * 255 / h);
      p[2] = uint8_t(seed >> 24);  // grain
      p[3] = 255;
    }
  }
  auto image = adopt(new Image());
  ASSERT_TRUE(image->initWithRawData(pixels.data(), w, h, true));
  for (bool rgb : {true, false}) {
    SCOPED_TRACE(rgb ? "RGB" : "RGBA");
    ASSERT_TRUE(image->saveToFile(file("screen.png"), rgb));
    auto back = adopt(new Image());
    ASSERT_TRUE(back->initWithImageFile(file("screen.png")));
    ASSERT_EQ(back->getWidth(), w);
    ASSERT_EQ(back->getHeight(), h);
    // An exact match is possible because at alpha 255 premultiplying changes nothing. The RGB file
    // holds no alpha, so its fourth byte has to come back as 255.
    EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), back->getData()));
  }
}

// Without alpha the premultiplied colour is written as it stands, which is what the pixel looks
// like over black: (128, 0, 0, 128) comes back as opaque (128, 0, 0).
TEST_F(ImageTest, RgbSaveDropsAlphaAndShowsOverBlack) {
  const uint8_t px[8] = {128, 0, 0, 128, 10, 20, 30, 255};
  auto image = adopt(new Image());
  ASSERT_TRUE(image->initWithRawData(px, 2, 1, true));
  ASSERT_TRUE(image->saveToFile(file("rgb.png"), true));

  std::ifstream in(file("rgb.png"), std::ios::binary);
  // The colour type sits at offset 25, after 8 bytes of signature, 8 of chunk length and type, 8
  // of width and height and 1 of depth.
  std::vector<char> head(26);
  in.read(head.data(), 26);
  EXPECT_EQ(head[25], kRgb);  // IHDR colour type

  auto back = adopt(new Image());
  ASSERT_TRUE(back->initWithImageFile(file("rgb.png")));
  EXPECT_TRUE(near(pixelAt(back.get(), 0, 0), {128, 0, 0, 255}, 0));
  EXPECT_TRUE(near(pixelAt(back.get(), 1, 0), {10, 20, 30, 255}, 0));
}

// The stored red stays 255, and only loading multiplies it by the alpha: 255 x 128 / 255 = 128.
TEST_F(ImageTest, StraightAlphaImageSavesAsIs) {
  const uint8_t px[4] = {255, 0, 0, 128};
  auto image = adopt(new Image());
  ASSERT_TRUE(image->initWithRawData(px, 1, 1, false));
  EXPECT_FALSE(image->hasPremultipliedAlpha());
  ASSERT_TRUE(image->saveToFile(file("straight.png")));
  auto back = adopt(new Image());
  ASSERT_TRUE(back->initWithImageFile(file("straight.png")));
  EXPECT_TRUE(near(pixelAt(back.get(), 0, 0), {128, 0, 0, 128}));
}

TEST_F(ImageTest, SaveReplacesOlderFileAndLeavesNoTemporary) {
  const uint8_t red[4] = {255, 0, 0, 255}, blue[4] = {0, 0, 255, 255};
  auto image = adopt(new Image());
  ASSERT_TRUE(image->initWithRawData(red, 1, 1, true));
  ASSERT_TRUE(image->saveToFile(file("same.png")));
  // The same object takes new pixels over its old ones, and the second save goes to the name that
  // already exists.
  ASSERT_TRUE(image->initWithRawData(blue, 1, 1, true));
  ASSERT_TRUE(image->saveToFile(file("same.png")));

  auto back = adopt(new Image());
  ASSERT_TRUE(back->initWithImageFile(file("same.png")));
  EXPECT_TRUE(near(pixelAt(back.get(), 0, 0), {0, 0, 255, 255}, 0));
  int files = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.path())) ++files;
  // A count of one covers both claims: the second save made no second file and nothing temporary
  // is left.
  EXPECT_EQ(files, 1);

  // Saving does not create missing folders, and an image without pixels has nothing to write; both
  // report failure.
  EXPECT_FALSE(image->saveToFile(file("no/such/folder/x.png")));
  EXPECT_FALSE(Image().saveToFile(file("empty.png")));
}

}  // namespace
}  // namespace engine
