// Reading a particle system from a designer's plist dictionary, texture included.
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

#include "engine/file_utils.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/particle_system.h"
#include "engine/texture.h"
#include "engine/texture_cache.h"

namespace engine {
namespace {

// Embedded pictures are small; anything past this is a broken or hostile file.
constexpr std::size_t kMaxInflatedBytes = 64u << 20;
// At four bytes a pixel this bounds a decoded picture to 4096 x 4096 x 4 bytes, which is 64 MiB.
constexpr png_uint_32 kMaxEmbeddedSide = 4096;

bool has(const ValueMap& dict, const char* key) { return dict.find(key) != dict.end(); }

float number(const ValueMap& dict, const char* key, float fallback = 0) {
  auto it = dict.find(key);
  return it == dict.end() ? fallback : it->second.asFloat();
}

// Whole numbers (GL enums, the emitter type) saturate: a plain cast of a damaged file's NaN or
// out-of-range real is undefined.
int whole(const ValueMap& dict, const char* key, int fallback = 0) {
  auto it = dict.find(key);
  return it == dict.end() ? fallback : it->second.asInt();
}

std::string text(const ValueMap& dict, const char* key) {
  auto it = dict.find(key);
  return it == dict.end() ? std::string() : it->second.asString();
}

// A missing channel reads as 0, alpha included, so a colour absent from the dictionary is
// transparent black.
Color4F color(const ValueMap& dict, const std::string& prefix) {
  return Color4F(number(dict, (prefix + "Red").c_str()), number(dict, (prefix + "Green").c_str()),
                 number(dict, (prefix + "Blue").c_str()), number(dict, (prefix + "Alpha").c_str()));
}

// Standard alphabet; whitespace (plists wrap long data) is skipped, '=' ends the data.
bool decodeBase64(const std::string& in, std::vector<uint8_t>& out) {
  auto value = [](char c) -> int {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
  };
  out.clear();
  out.reserve(in.size() * 3 / 4);
  uint32_t bits = 0;
  int pending = 0;
  for (char c : in) {
    if (c == '=') break;
    if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
    int v = value(c);
    if (v < 0) return false;
    // Older bits shift out or are cut by the cast below. For "TWFu", T is 19 and W is 22, making
    // 1238 with 12 bits pending; shifting by 4 gives 77, the letter M, and 4 bits wait for the
    // next character.
    bits = (bits << 6) | uint32_t(v);
    pending += 6;
    if (pending >= 8) {
      pending -= 8;
      out.push_back(uint8_t(bits >> pending));
    }
  }
  // Fewer than eight bits left over are dropped. Empty output counts as failure, since no picture
  // can come of it.
  return !out.empty();
}

// gzip or zlib wrapped, told apart by the header.
bool inflateData(const std::vector<uint8_t>& in, std::vector<uint8_t>& out) {
  z_stream s{};
  if (inflateInit2(&s, 15 + 32) != Z_OK) return false;
  s.next_in = const_cast<Bytef*>(in.data());
  s.avail_in = uInt(in.size());
  out.resize(std::max<std::size_t>(in.size() * 4, 4096));
  bool ok = false;
  for (;;) {
    // The buffer grows once it is used up, doubling up to the limit; a stream still unfinished
    // there fails.
    if (s.total_out == out.size()) {
      if (out.size() >= kMaxInflatedBytes) break;
      out.resize(std::min(out.size() * 2, kMaxInflatedBytes));
    }
    // Set anew each pass because resize() may have moved the buffer; total_out is the number of
    // bytes already written.
    s.next_out = out.data() + s.total_out;
    s.avail_out = uInt(out.size() - s.total_out);
    int rc = inflate(&s, Z_NO_FLUSH);
    if (rc == Z_STREAM_END) {
      ok = true;
      break;
    }
    // A buffer error with output room left means the input ended early.
    if (rc != Z_OK && !(rc == Z_BUF_ERROR && s.avail_out == 0)) break;
  }
  out.resize(s.total_out);
  inflateEnd(&s);
  return ok;
}

RefPtr<Image> decodePng(const std::vector<uint8_t>& bytes) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return nullptr;
  // The first call has read just the header, so the size is checked before memory for the pixels
  // is allocated.
  if (png.width == 0 || png.height == 0 || png.width > kMaxEmbeddedSide ||
      png.height > kMaxEmbeddedSide) {
    png_image_free(&png);
    return nullptr;
  }
  png.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) {
    png_image_free(&png);
    return nullptr;
  }
  // Premultiplies with rounding: 200 at alpha 128 becomes (25600 + 127) / 255 = 100, and alpha 255
  // leaves a channel unchanged.
  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    unsigned a = pixels[i + 3];
    for (int k = 0; k < 3; ++k) pixels[i + k] = uint8_t((pixels[i + k] * a + 127) / 255);
  }
  auto image = adopt(new Image());
  if (!image->initWithRawData(pixels.data(), int(png.width), int(png.height), true)) return nullptr;
  return image;
}

// Designers store the picture as base64 of a gzipped PNG; a plain PNG is taken as well.
RefPtr<Image> decodeEmbeddedImage(const std::string& data) {
  std::vector<uint8_t> raw;
  if (!decodeBase64(data, raw)) return nullptr;
  static constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (raw.size() >= 8 && std::memcmp(raw.data(), kPngSignature, 8) == 0) return decodePng(raw);
  std::vector<uint8_t> png;
  if (!inflateData(raw, png)) return nullptr;
  return decodePng(png);
}

}  // namespace

// A missing file does not make this fail by itself: the dictionary stays empty and
// initWithDictionary() sets up a system without capacity. plistFile_ has to be set before that
// call, which uses it in log messages and in the cache key of an embedded picture.
bool ParticleSystem::initWithFile(const std::string& plistFile) {
  FileUtils* files = FileUtils::getInstance();
  plistFile_ = files->fullPathForFilename(plistFile);
  ValueMap dict;
  if (!plistFile_.empty()) {
    dict = files->getValueMapFromFile(plistFile_);
  } else {
    // Once a name, as for a missing picture: effects restart often.
    static std::set<std::string> warned;
    if (warned.insert(plistFile).second)
      logWarning("ParticleSystem: cannot find \"%s\"; it emits nothing", plistFile.c_str());
  }
  // Texture names in the plist are relative to the folder the plist was asked for in.
  std::string dirname;
  // "fx/fire.plist" gives "fx/"; a bare file name gives an empty folder, which leaves texture
  // names as they are.
  if (auto slash = plistFile.rfind('/'); slash != std::string::npos)
    dirname = plistFile.substr(0, slash + 1);
  return initWithDictionary(dict, dirname);
}

bool ParticleSystem::initWithDictionary(const ValueMap& dict, const std::string& dirname) {
  // Nothing to emit: inactive with no room for particles.
  if (dict.empty()) return initWithTotalParticles(0);
  const float wanted = number(dict, "maxParticles");
  // The limit is applied while the value is still a float, since casting an out-of-range float to
  // int is undefined.
  int total = wanted > 0 ? int(std::min(wanted, float(kMaxTotalParticles))) : 0;  // NaN gives 0
  if (wanted > float(kMaxTotalParticles))
    logWarning("ParticleSystem: \"%s\" asks for %g particles; using %d", plistFile_.c_str(),
               double(wanted), kMaxTotalParticles);
  // Comes before the fields below because it sets defaults for the duration, blend, mode and
  // emission rate, which would otherwise overwrite the dictionary's values. The position type is
  // not read here and stays kFree.
  if (!initWithTotalParticles(total)) return false;

  duration_ = number(dict, "duration");
  // The fallbacks suit premultiplied colour, which draw() and decodePng() produce.
  blend_.src = unsigned(whole(dict, "blendFuncSource", int(gl::kOne)));
  blend_.dst = unsigned(whole(dict, "blendFuncDestination", int(gl::kOneMinusSrcAlpha)));

  startColor_ = color(dict, "startColor");
  startColorVar_ = color(dict, "startColorVariance");
  endColor_ = color(dict, "finishColor");
  endColorVar_ = color(dict, "finishColorVariance");
  startSize_ = number(dict, "startParticleSize");
  startSizeVar_ = number(dict, "startParticleSizeVariance");
  endSize_ = number(dict, "finishParticleSize");
  endSizeVar_ = number(dict, "finishParticleSizeVariance");
  startSpin_ = number(dict, "rotationStart");
  startSpinVar_ = number(dict, "rotationStartVariance");
  endSpin_ = number(dict, "rotationEnd");
  endSpinVar_ = number(dict, "rotationEndVariance");

  // The designers' source position places the node itself.
  setPosition(number(dict, "sourcePositionx"), number(dict, "sourcePositiony"));
  posVar_ = Vec2(number(dict, "sourcePositionVariancex"), number(dict, "sourcePositionVariancey"));
  angle_ = number(dict, "angle");
  angleVar_ = number(dict, "angleVariance");
  life_ = number(dict, "particleLifespan");
  lifeVar_ = number(dict, "particleLifespanVariance");

  // Anything but 1, a missing key included, means gravity. The settings of both modes are read
  // either way; emitterMode_ decides which set emit() uses.
  emitterMode_ = whole(dict, "emitterType") == 1 ? EmitterMode::kRadius : EmitterMode::kGravity;
  gravity_.gravity = Vec2(number(dict, "gravityx"), number(dict, "gravityy"));
  gravity_.speed = number(dict, "speed");
  gravity_.speedVar = number(dict, "speedVariance");
  gravity_.radialAccel = number(dict, "radialAcceleration");
  // Two spellings are accepted: the shorter key wins, then the longer one, then 0. The tangential
  // variance works alike.
  gravity_.radialAccelVar =
      number(dict, "radialAccelVariance", number(dict, "radialAccelerationVariance"));
  gravity_.tangentialAccel = number(dict, "tangentialAcceleration");
  gravity_.tangentialAccelVar =
      number(dict, "tangentialAccelVariance", number(dict, "tangentialAccelerationVariance"));
  gravity_.rotationIsDir = has(dict, "rotationIsDir") && dict.at("rotationIsDir").asBool();
  radius_.startRadius = number(dict, "maxRadius");
  radius_.startRadiusVar = number(dict, "maxRadiusVariance");
  radius_.endRadius = number(dict, "minRadius");
  radius_.endRadiusVar = number(dict, "minRadiusVariance");
  radius_.rotatePerSecond = number(dict, "rotatePerSecond");
  radius_.rotatePerSecondVar = number(dict, "rotatePerSecondVariance");

  // An explicit rate wins, even 0. Otherwise the rate refills the pool once per mean lifetime: 200
  // particles living 2 seconds give 100 a second. Without a positive life it is 0 and nothing is
  // emitted.
  if (has(dict, "emissionRate"))
    emissionRate_ = number(dict, "emissionRate");
  else
    emissionRate_ = life_ > 0 ? float(totalParticles_) / life_ : 0.0f;

  applyTextureFromDictionary(dict, dirname);
  return true;
}

// Tries three sources in turn: the named file, the picture embedded in the dictionary, then
// whatever the cache returns for the name. With neither a name nor usable data the texture is not
// touched.
void ParticleSystem::applyTextureFromDictionary(const ValueMap& dict, const std::string& dirname) {
  std::string name = text(dict, "textureFileName");
  if (!name.empty() && !dirname.empty()) {
    // A folder in the texture name other than the plist's is dropped for the plist's.
    auto slash = name.rfind('/');
    // With "fx/" as the folder, "fire.png" and "old/fire.png" both become "fx/fire.png", while
    // "fx/fire.png" is kept. A subfolder is lost too: "fx/sub/fire.png" becomes "fx/fire.png".
    if (slash == std::string::npos)
      name = dirname + name;
    else if (name.compare(0, slash + 1, dirname) != 0)
      name = dirname + name.substr(slash + 1);
  }

  TextureCache* cache = TextureCache::getInstance();
  if (!name.empty()) {
    Texture2D* cached = cache->getTextureForKey(name);
    // A cached placeholder does not count as loadable, so a name that failed before can still
    // reach the embedded data.
    bool loadable = (cached && !cache->isPlaceholder(cached)) ||
                    !FileUtils::getInstance()->fullPathForFilename(name).empty();
    if (loadable) {
      Texture2D* texture = cache->addImage(name);
      // The file may exist and still not decode; then the embedded picture gets its turn.
      if (!cache->isPlaceholder(texture)) {
        setTexture(texture);
        return;
      }
    }
  }

  std::string data = text(dict, "textureImageData");
  if (!data.empty()) {
    // Keyed by the plist, so two plists embedding different pictures of one name both show.
    std::string key = plistFile_.empty() ? std::string() : plistFile_ + "#" + name;
    // A system made from a bare dictionary has no key, so the cache lookup is skipped and it
    // decodes the picture itself.
    if (Texture2D* cached = key.empty() ? nullptr : cache->getTextureForKey(key)) {
      setTexture(cached);
      return;
    }
    if (RefPtr<Image> image = decodeEmbeddedImage(data)) {
      if (Texture2D* texture = cache->addImage(image.get(), key)) {
        setTexture(texture);
        return;
      }
    }
    logWarning("ParticleSystem: cannot decode the texture embedded in \"%s\"", plistFile_.c_str());
  }

  // The cache's placeholder stands in for a missing picture.
  if (!name.empty()) setTexture(cache->addImage(name));
}

}  // namespace engine
