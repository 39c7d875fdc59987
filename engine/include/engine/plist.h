#pragma once
// XML property lists (the Apple format: <plist version="1.0"> around a <dict> or <array>).
// Read: <integer> gives an int (a double when it does not fit an int), <real> a double,
// <true/> and <false/> bools, <string>, <date> and <data> strings (data without its
// whitespace). Written: int as <integer>, float and double as <real> in the shortest text
// that reads back the same, a none value as an empty <string/>.
// Paths are used as given; FileUtils resolves names through the search paths.
#include <string>
#include <string_view>

#include "engine/value.h"

namespace engine::plist {

// A missing file gives an empty result quietly; one that cannot be read or is malformed (bad
// XML, wrong root, a key without a value, an unknown element) gives an empty result and one
// logged error naming the file and the reason.
ValueMap readDictionary(const std::string& path);
ValueVector readArray(const std::string& path);
// Writes through a temporary file renamed over the target; false when it could not.
bool writeDictionary(const ValueMap& dict, const std::string& path);
bool writeArray(const ValueVector& array, const std::string& path);

// The same reading rules for a document already in memory; errors are logged likewise,
// naming `source` (the file the text came from) as the document.
ValueMap parseDictionary(std::string_view xml, const std::string& source = "(in memory)");
ValueVector parseArray(std::string_view xml, const std::string& source = "(in memory)");
// The document text that writeDictionary / writeArray would write.
std::string toXml(const ValueMap& dict);
std::string toXml(const ValueVector& array);

}  // namespace engine::plist
