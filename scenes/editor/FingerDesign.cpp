/*
 * Turns the pieces placed on a finger into property-list records and back, and builds the file
 * names and keys that belong to a finger or a tag. makeRecord writes a record with its numbers as
 * text. On the way back readRecords takes the dictionary from readDataFile and passes each entry
 * through parseRecord, dropping the ones that fail or repeat a tag. A file the plist reader gets
 * nothing from is searched for records that are still whole, so damage in one place does not cost
 * the entire design. Nothing is kept between calls.
 */
#include "scenes/editor/FingerDesign.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <set>

#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/plist.h"

using namespace engine;

namespace FingerDesign {
namespace {

constexpr const char* kDataFileFormat = "NailPaintData%d.plist";
constexpr const char* kPaintImageFormat = "Image_Save_Hand_%d.png";
constexpr const char* kPhotoImageFormat = "Image_PhotoSave_Hand%d.png";
constexpr const char* kStickerImageFormat = "Image_PhotoSave_Sticker%d.png";
constexpr const char* kNailPaintKeyFormat = "nailPaint%d";
constexpr const char* kPieceImageKeyFormat = "%d";
constexpr const char* kRedKeyFormat = "Red%d";
constexpr const char* kGreenKeyFormat = "Green%d";
constexpr const char* kBlueKeyFormat = "Blue%d";
constexpr const char* kRecordKeyFormat = "image%d";
// The start of a key made with kRecordKeyFormat, as it appears in the file's text. The two have to
// change together, or salvageRecords finds no records.
constexpr const char* kRecordKeyPrefix = "<key>image";
constexpr const char* kDictEnd = "</dict>";

// These names are stored in the saved files, so renaming one makes parseRecord refuse the records
// already written.
constexpr const char* kImageKey = "key1";
constexpr const char* kTagKey = "key2";
constexpr const char* kXKey = "key3";
constexpr const char* kYKey = "key4";
constexpr const char* kRotationKey = "key5";
constexpr const char* kScaleKey = "key6";
constexpr const char* kZOrderKey = "key7";
constexpr const char* kPinnedKey = "key8";
constexpr const char* kRedKey = "key9";
constexpr const char* kGreenKey = "key10";
constexpr const char* kBlueKey = "key11";

std::string format(const char* fmt, int n) {
  char buf[64];
  std::snprintf(buf, sizeof buf, fmt, n);
  return buf;
}

std::string formatInt(int v) { return format("%d", v); }

// Six decimals, as the editor has always written; a number they would change (a scale or
// position below a millionth) is written in full, so what loaded saves and loads the same.
std::string formatFloat(float v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%f", static_cast<double>(v));
  // The text is read back to see whether it still gives the same float. One third prints as
  // 0.333333, which does not, so it is written as 0.333333343; nine significant digits are enough
  // to restore any finite float.
  if (std::strtof(buf, nullptr) != v) std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
  return buf;
}

// The text of one field; numbers a damaged file holds as plist numbers are taken too.
std::optional<std::string> fieldText(const ValueMap& record, const char* key) {
  auto it = record.find(key);
  if (it == record.end()) return std::nullopt;
  switch (it->second.getType()) {
    case Value::Type::kString:
    case Value::Type::kInt:
    case Value::Type::kFloat:
    case Value::Type::kDouble: return it->second.asString();
    default: return std::nullopt;
  }
}

// The whole text must be one decimal integer within [lo, hi].
std::optional<int> readInt(const ValueMap& record, const char* key, long lo, long hi) {
  auto text = fieldText(record, key);
  if (!text || text->empty()) return std::nullopt;
  // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would spoil a
  // good number.
  errno = 0;
  char* end = nullptr;
  long v = std::strtol(text->c_str(), &end, 10);
  // The end pointer must have moved and must stand at the end of the text, so "abc", "12px" and
  // "1.5" are all refused. The range is tested while the value is still a long, before the cast to
  // int could change it.
  if (errno == ERANGE || end == text->c_str() || *end != '\0' || v < lo || v > hi) {
    return std::nullopt;
  }
  return static_cast<int>(v);
}

std::optional<int> readInt(const ValueMap& record, const char* key) {
  return readInt(record, key, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

// The whole text must be one finite number.
std::optional<float> readFloat(const ValueMap& record, const char* key) {
  auto text = fieldText(record, key);
  if (!text || text->empty()) return std::nullopt;
  char* end = nullptr;
  float v = std::strtof(text->c_str(), &end);
  // strtof accepts "nan" and "inf" and gives infinity on overflow, so a text that was read to its
  // end still needs the finite test.
  if (end == text->c_str() || *end != '\0' || !std::isfinite(v)) return std::nullopt;
  return v;
}

// Two separate half-open ranges, one for stickers and one for prints; the end values themselves
// are not valid tags.
bool tagInRange(int tag) {
  return (tag >= kStickerTagFirst && tag < kStickerTagEnd) ||
         (tag >= kPrintTagFirst && tag < kPrintTagEnd);
}

void logSkipped(const std::string& path, const std::string& key, const std::string& why) {
  logWarning("NailPaintData: skipped record %s of %s: %s", key.c_str(), path.c_str(), why.c_str());
}

// Lets a parser store its reason and return empty in one statement. The caller may pass null when
// it does not need the reason.
std::nullopt_t refuse(std::string* why, std::string reason) {
  if (why) *why = std::move(reason);
  return std::nullopt;
}

// A file the plist reader refused: each record ("<key>image..." up to the end of its
// dictionary) is read on its own, so a cut or a stretch of garbage costs only the records it
// touches. Records hold no nested dictionary, so the first end tag closes the record.
ValueMap salvageRecords(const std::string& path, const std::string& text) {
  ValueMap out;
  std::size_t at = text.find(kRecordKeyPrefix);
  int lost = 0;
  while (at != std::string::npos) {
    std::size_t next = text.find(kRecordKeyPrefix, at + 1);
    std::size_t end = text.find(kDictEnd, at);
    // The end tag must come before the next record starts. If a record has lost its own end tag,
    // the first one found belongs to its neighbour, and cutting there would join the two; instead
    // this one counts as lost and the neighbour is read in its own turn.
    if (end != std::string::npos && (next == std::string::npos || end < next)) {
      std::string doc = "<plist version=\"1.0\"><dict>" +
                        text.substr(at, end + std::char_traits<char>::length(kDictEnd) - at) +
                        "</dict></plist>";
      // The piece is wrapped as a small plist of its own and must give exactly one entry. The
      // offset in the name tells which place in the file a parser message refers to.
      ValueMap one = plist::parseDictionary(doc, path + " at offset " + std::to_string(at));
      if (one.size() == 1) {
        out.insert(*one.begin());
      } else {
        ++lost;
      }
    } else {
      ++lost;
    }
    // After the last record next is npos, which ends the loop.
    at = next;
  }
  logWarning("NailPaintData: %s is damaged; %zu records kept, %d lost", path.c_str(), out.size(),
             lost);
  return out;
}

}  // namespace

std::string dataFileName(int finger) { return format(kDataFileFormat, finger); }
std::string paintImageName(int finger) { return format(kPaintImageFormat, finger); }
std::string photoImageName(int finger) { return format(kPhotoImageFormat, finger); }
std::string stickerImageName(int finger) { return format(kStickerImageFormat, finger); }
std::string nailPaintKey(int finger) { return format(kNailPaintKeyFormat, finger); }
std::string writablePath(const std::string& name) {
  return FileUtils::getInstance()->getWritablePath() + name;
}

std::string pieceImageKey(int tag) { return format(kPieceImageKeyFormat, tag); }
std::string printRedKey(int tag) { return format(kRedKeyFormat, tag); }
std::string printGreenKey(int tag) { return format(kGreenKeyFormat, tag); }
std::string printBlueKey(int tag) { return format(kBlueKeyFormat, tag); }

std::string recordKey(int tag) { return format(kRecordKeyFormat, tag); }

// Writes each number as text, in the forms that readInt and readFloat accept. A record written
// here loads again if its tag lies in a valid range, its shades are from 0 to 255 and its floats
// are finite.
ValueMap makeRecord(const Record& r) {
  return ValueMap{
      {kImageKey, Value(r.image)},
      {kTagKey, Value(formatInt(r.tag))},
      {kXKey, Value(formatFloat(r.position.x))},
      {kYKey, Value(formatFloat(r.position.y))},
      {kRotationKey, Value(formatInt(r.rotation))},
      {kScaleKey, Value(formatFloat(r.scale))},
      {kZOrderKey, Value(formatInt(r.zOrder))},
      {kPinnedKey, Value(formatInt(r.pinned ? 1 : 0))},
      {kRedKey, Value(formatInt(r.red))},
      {kGreenKey, Value(formatInt(r.green))},
      {kBlueKey, Value(formatInt(r.blue))},
  };
}

// Takes a record whole or not at all. The fields are read first and then checked in table order,
// so the reason names the first bad one even if several are bad.
std::optional<Record> parseRecord(const Value& value, std::string* why) {
  if (value.getType() != Value::Type::kMap) return refuse(why, "not a dictionary");
  const ValueMap& m = value.asValueMap();
  auto image = m.find(kImageKey);
  if (image == m.end() || image->second.getType() != Value::Type::kString) {
    return refuse(why, std::string(kImageKey) + " is not an image name");
  }
  auto tag = readInt(m, kTagKey);
  auto x = readFloat(m, kXKey);
  auto y = readFloat(m, kYKey);
  auto rotation = readInt(m, kRotationKey);
  auto scale = readFloat(m, kScaleKey);
  auto z = readInt(m, kZOrderKey);
  auto pinned = readInt(m, kPinnedKey);
  auto red = readInt(m, kRedKey, 0, 255);
  auto green = readInt(m, kGreenKey, 0, 255);
  auto blue = readInt(m, kBlueKey, 0, 255);
  constexpr const char* kNotANumber = "is missing or not a number";
  constexpr const char* kNotAShade = "is missing or not a whole number from 0 to 255";
  const struct {
    bool read;
    const char* key;
    const char* fault;
  } fields[] = {
      {tag.has_value(), kTagKey, kNotANumber},
      {x.has_value(), kXKey, kNotANumber},
      {y.has_value(), kYKey, kNotANumber},
      {rotation.has_value(), kRotationKey, kNotANumber},
      {scale.has_value(), kScaleKey, kNotANumber},
      {z.has_value(), kZOrderKey, kNotANumber},
      {pinned.has_value(), kPinnedKey, kNotANumber},
      {red.has_value(), kRedKey, kNotAShade},
      {green.has_value(), kGreenKey, kNotAShade},
      {blue.has_value(), kBlueKey, kNotAShade},
  };
  for (const auto& f : fields) {
    if (!f.read) return refuse(why, std::string(f.key) + " " + f.fault);
  }
  // This and the lines below dereference the optionals, which is allowed only because the loop
  // above has returned if one was empty.
  if (!tagInRange(*tag)) return refuse(why, "tag " + std::to_string(*tag) + " is no piece's tag");
  Record r;
  r.image = image->second.asString();
  r.tag = *tag;
  r.position = Vec2(*x, *y);
  r.rotation = *rotation;
  r.scale = *scale;
  r.zOrder = *z;
  // Any integer other than 0 counts as pinned, although makeRecord writes just 0 or 1.
  r.pinned = *pinned != 0;
  r.red = *red;
  r.green = *green;
  r.blue = *blue;
  return r;
}

ValueMap readDataFile(const std::string& path) {
  std::string text = FileUtils::getInstance()->getStringFromFile(path);
  if (text.empty()) return {};
  ValueMap root = plist::parseDictionary(text, path);
  // An empty result may also come from a sound file without records, so salvage starts only if the
  // text contains a record key.
  if (root.empty() && text.find(kRecordKeyPrefix) != std::string::npos) {
    root = salvageRecords(path, text);
  }
  return root;
}

std::vector<Record> readRecords(const std::string& path) {
  std::vector<Record> out;
  std::set<int> tags;
  ValueMap root = readDataFile(path);
  // Goes from the last key to the first, which sets the order of the result and decides between
  // records with the same tag: the one met first here, under the later key, is kept.
  for (auto it = root.rbegin(); it != root.rend(); ++it) {
    std::string why;
    auto record = parseRecord(it->second, &why);
    // A refused record is logged and passed over without claiming its tag, so a good record with
    // the same tag can still be loaded.
    if (!record) {
      logSkipped(path, it->first, why);
    } else if (!tags.insert(record->tag).second) {
      // Two pieces under one tag: the next save, which finds pieces by tag, would keep only
      // one of them although the player sees both.
      logWarning("NailPaintData: skipped record %s of %s: tag %d is already loaded",
                 it->first.c_str(), path.c_str(), record->tag);
    } else {
      out.push_back(std::move(*record));
    }
  }
  return out;
}

}  // namespace FingerDesign
