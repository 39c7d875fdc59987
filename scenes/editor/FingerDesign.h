#pragma once
// The saved nail design of one finger (1..5 left hand, 6..10 right hand): three pictures and
// a data file in the writable folder, and the "nailPaint%d" setting. The editor writes it,
// the studio shows and copies it, the bridge removes it.
#include <optional>
#include <string>
#include <vector>

#include "engine/types.h"
#include "engine/value.h"

namespace FingerDesign {

inline constexpr int kFirstFinger = 1;
inline constexpr int kLastFinger = 10;
inline constexpr int kLeftHandFirst = 1;
inline constexpr int kLeftHandLast = 5;
inline constexpr int kRightHandFirst = 6;
inline constexpr int kRightHandLast = 10;

// Tag ranges of the pieces a data file records. Paint strokes use tags above 20000 and are
// never recorded, so a print tag stays below them.
inline constexpr int kStickerTagFirst = 5000;
inline constexpr int kStickerTagEnd = 10000;
inline constexpr int kPrintTagFirst = 10000;
inline constexpr int kPrintTagEnd = 20000;

// Names of finger n's files (bare names, relative to the writable folder) and its setting.
std::string dataFileName(int finger);       // "NailPaintData%d.plist"
std::string paintImageName(int finger);     // "Image_Save_Hand_%d.png"
std::string photoImageName(int finger);     // "Image_PhotoSave_Hand%d.png"
std::string stickerImageName(int finger);   // "Image_PhotoSave_Sticker%d.png"
std::string nailPaintKey(int finger);       // "nailPaint%d"
// The writable folder followed by the name.
std::string writablePath(const std::string& name);

// Settings keys written when a piece is created, shared by every finger.
std::string pieceImageKey(int tag);  // "%d"
std::string printRedKey(int tag);    // "Red%d"
std::string printGreenKey(int tag);  // "Green%d"
std::string printBlueKey(int tag);   // "Blue%d"

// One recorded piece: a sticker (gem, gem paste, clay piece) below tag 10000, else a print.
struct Record {
  std::string image;  // key1
  int tag = 0;        // key2
  engine::Vec2 position;  // key3, key4: layer space, design units
  int rotation = 0;   // key5: degrees, truncated toward zero
  float scale = 1;    // key6
  int zOrder = 0;     // key7
  bool pinned = false;  // key8
  int red = 0;        // key9..key11: a print's tint, 0..255; 0 for stickers
  int green = 0;
  int blue = 0;

  bool isSticker() const { return tag < kPrintTagFirst; }
};

// The root key of a record: "image%d" with the tag.
std::string recordKey(int tag);
// The record dictionary: the eleven keys, each a string in its printf format.
engine::ValueMap makeRecord(const Record& record);
// Nullopt when a key is missing, a number does not read back whole in its format (or does
// not fit its field), or the tag lies outside the sticker and print ranges; `why` then gets
// the first such fault.
std::optional<Record> parseRecord(const engine::Value& record, std::string* why = nullptr);

// The root dictionary of a data file (empty when absent). A file the plist reader rejects as
// a whole (damaged or cut short) is read record by record, so what is whole still loads.
engine::ValueMap readDataFile(const std::string& path);
// The records of a data file, in the order getData processes them (last root key first).
// A record that cannot be read is skipped and logged.
std::vector<Record> readRecords(const std::string& path);

}  // namespace FingerDesign
