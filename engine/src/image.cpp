#include "engine/image.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/log.h"
#include "file_io.h"
#include "gl_context.h"

namespace engine {
namespace {

// libpng reports errors by longjmp. The functions that call into it hold only plain locals,
// so the jump never skips a destructor; buffers live in the callers.

struct MemoryReader {
  const uint8_t* data;
  std::size_t size;
  std::size_t offset;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t length) {
  auto* r = static_cast<MemoryReader*>(png_get_io_ptr(png));
  if (r->size - r->offset < length) png_error(png, "unexpected end of data");
  std::memcpy(out, r->data + r->offset, length);
  r->offset += length;
}

void ignoreWarning(png_structp, png_const_charp) {}

thread_local char tPngError[128];

[[noreturn]] void keepError(png_structp png, png_const_charp message) {
  std::snprintf(tPngError, sizeof tPngError, "%s", message ? message : "unknown error");
  png_longjmp(png, 1);
}

struct Decoder {
  png_structp png = nullptr;
  png_infop info = nullptr;
  MemoryReader reader{};
  png_uint_32 width = 0, height = 0;
  // The rows as the file stores them, filter bytes included, before any transform.
  uint64_t storedBytes = 0;
};

// Deflate gives at most 1032 bytes for one (a 258-byte copy costs at least two bits; zlib's
// best on flat rows is 1026): a file shorter than its rows need at that rate is cut short or
// lies, and is refused before the picture is allocated.
constexpr uint64_t kMaxDeflateRatio = 1032;

// Reads the header and sets the transforms that give RGBA8 rows; libpng itself refuses a
// side beyond `limit`.
bool decodeHeader(Decoder& d, png_uint_32 limit) {
  if (setjmp(png_jmpbuf(d.png))) return false;
  png_set_user_limits(d.png, limit, limit);
  png_set_read_fn(d.png, &d.reader, readFromMemory);
  png_read_info(d.png, d.info);
  int depth = 0, colorType = 0;
  png_get_IHDR(d.png, d.info, &d.width, &d.height, &depth, &colorType, nullptr, nullptr, nullptr);
  d.storedBytes = (uint64_t(png_get_rowbytes(d.png, d.info)) + 1) * d.height;
  if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(d.png);
  if (colorType == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(d.png);
  if (png_get_valid(d.png, d.info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(d.png);
  if (depth == 16) png_set_scale_16(d.png);
  if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA)
    png_set_gray_to_rgb(d.png);
  png_set_filler(d.png, 0xff, PNG_FILLER_AFTER);
  png_set_interlace_handling(d.png);
  png_read_update_info(d.png, d.info);
  return png_get_rowbytes(d.png, d.info) == std::size_t(d.width) * 4;
}

bool decodeRows(Decoder& d, png_bytepp rows) {
  if (setjmp(png_jmpbuf(d.png))) return false;
  png_read_image(d.png, rows);
  png_read_end(d.png, nullptr);
  return true;
}

struct Encoder {
  png_structp png = nullptr;
  png_infop info = nullptr;
  std::vector<uint8_t>* out = nullptr;
};

void writeToMemory(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

void flushNothing(png_structp) {}

bool encode(Encoder& e, png_uint_32 w, png_uint_32 h, bool rgb, png_bytepp rows) {
  if (setjmp(png_jmpbuf(e.png))) return false;
  png_set_write_fn(e.png, e.out, writeToMemory, flushNothing);
  // The game saves inside one frame. Measured on 768 x 1024 pictures: libpng's defaults
  // (zlib level 6, every filter tried on each row) took four to five times as long as level
  // 1 with the Up filter, for screens 6 to 8% smaller; of the level 1 choices, Up gave both
  // the fastest and the smallest screens. (See the benchmark's picture cases.)
  png_set_compression_level(e.png, 1);
  png_set_filter(e.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
  png_set_IHDR(e.png, e.info, w, h, 8, rgb ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(e.png, e.info);
  png_write_image(e.png, rows);
  png_write_end(e.png, nullptr);
  return true;
}

uint8_t premultiply(uint8_t c, uint8_t a) { return uint8_t((c * a + 127) / 255); }

uint8_t unpremultiply(uint8_t c, uint8_t a) {
  if (a == 0) return 0;
  unsigned v = (c * 255u + a / 2) / a;
  return uint8_t(v > 255 ? 255 : v);
}

}  // namespace

bool Image::initWithImageFile(const std::string& path) {
  std::error_code ec;
  // No file there is an ordinary answer; one that is there but cannot be read is reported.
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  std::vector<uint8_t> file;
  if (!fileio::readFileOrReport(path, file)) return false;
  if (file.size() < 8 || png_sig_cmp(file.data(), 0, 8) != 0) {
    logError("Image: %s is not a PNG file", path.c_str());
    return false;
  }

  // No texture could hold a larger picture, and a damaged or hostile header can declare
  // gigabytes in a few bytes: refused on the header's own figures (IHDR comes first).
  const png_uint_32 limit = png_uint_32(gl::maxTextureSize());
  if (file.size() >= 24 && std::memcmp(file.data() + 12, "IHDR", 4) == 0) {
    const png_uint_32 w = png_get_uint_32(file.data() + 16), h = png_get_uint_32(file.data() + 20);
    if (w > limit || h > limit) {
      logError("Image: %s declares %u x %u pixels, beyond the texture limit of %u", path.c_str(),
               unsigned(w), unsigned(h), unsigned(limit));
      return false;
    }
  }

  Decoder d;
  d.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, keepError, ignoreWarning);
  if (d.png) d.info = png_create_info_struct(d.png);
  if (!d.png || !d.info) {
    png_destroy_read_struct(&d.png, nullptr, nullptr);
    return false;
  }
  d.reader = {file.data(), file.size(), 0};

  std::vector<uint8_t> pixels;
  std::vector<png_bytep> rows;
  tPngError[0] = '\0';
  bool ok = decodeHeader(d, limit) && d.width > 0 && d.height > 0;
  if (ok && d.storedBytes > file.size() * kMaxDeflateRatio) {
    std::snprintf(tPngError, sizeof tPngError, "%u x %u pixels cannot fit in %zu bytes",
                  unsigned(d.width), unsigned(d.height), file.size());
    ok = false;
  }
  if (ok) {
    pixels.resize(std::size_t(d.width) * d.height * 4);
    rows.resize(d.height);
    for (png_uint_32 y = 0; y < d.height; ++y) rows[y] = pixels.data() + std::size_t(y) * d.width * 4;
    ok = decodeRows(d, rows.data());
  }
  png_destroy_read_struct(&d.png, &d.info, nullptr);
  if (!ok) {
    logError("Image: cannot decode %s: %s", path.c_str(), tPngError);
    return false;
  }

  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    uint8_t a = pixels[i + 3];
    if (a == 255) continue;
    pixels[i] = premultiply(pixels[i], a);
    pixels[i + 1] = premultiply(pixels[i + 1], a);
    pixels[i + 2] = premultiply(pixels[i + 2], a);
  }
  data_ = std::move(pixels);
  width_ = int(d.width);
  height_ = int(d.height);
  premultiplied_ = true;
  return true;
}

bool Image::initWithRawData(const uint8_t* rgba, int w, int h, bool premultiplied) {
  if (!rgba || w <= 0 || h <= 0) return false;
  data_.assign(rgba, rgba + std::size_t(w) * h * 4);
  width_ = w;
  height_ = h;
  premultiplied_ = premultiplied;
  return true;
}

bool Image::saveToFile(const std::string& path, bool isRGB) const {
  if (data_.empty() || path.empty()) return false;
  const int channels = isRGB ? 3 : 4;
  std::vector<uint8_t> pixels(std::size_t(width_) * height_ * channels);
  for (std::size_t i = 0, o = 0; i < data_.size(); i += 4, o += channels) {
    uint8_t r = data_[i], g = data_[i + 1], b = data_[i + 2], a = data_[i + 3];
    if (isRGB) {
      // Dropping alpha shows the picture over black: premultiplied colour as it is.
      if (!premultiplied_) r = premultiply(r, a), g = premultiply(g, a), b = premultiply(b, a);
    } else if (premultiplied_) {
      r = unpremultiply(r, a), g = unpremultiply(g, a), b = unpremultiply(b, a);
    }
    pixels[o] = r;
    pixels[o + 1] = g;
    pixels[o + 2] = b;
    if (!isRGB) pixels[o + 3] = a;
  }
  std::vector<png_bytep> rows(height_);
  for (int y = 0; y < height_; ++y) rows[y] = pixels.data() + std::size_t(y) * width_ * channels;

  std::vector<uint8_t> encoded;
  encoded.reserve(pixels.size() / 2);
  Encoder e;
  e.out = &encoded;
  e.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, keepError, ignoreWarning);
  if (e.png) e.info = png_create_info_struct(e.png);
  tPngError[0] = '\0';
  bool ok = e.png && e.info && encode(e, png_uint_32(width_), png_uint_32(height_), isRGB, rows.data());
  png_destroy_write_struct(&e.png, &e.info);
  if (!ok) {
    logError("Image: cannot encode %s: %s", path.c_str(), tPngError);
    return false;
  }

  return fileio::writeFileAtomically(encoded.data(), encoded.size(), path);
}

}  // namespace engine
