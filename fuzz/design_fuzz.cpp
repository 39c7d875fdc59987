// The nail design data file: any file loads without crashing; what loads, saved the way the
// editor saves it and loaded again, gives the same records.
#include <map>

#include "engine/file_utils.h"
#include "fuzz_support.h"
#include "scenes/editor/FingerDesign.h"

using namespace engine;
using FingerDesign::Record;

namespace {

bool same(const Record& a, const Record& b) {
  return a.image == b.image && a.tag == b.tag && a.position == b.position &&
         a.rotation == b.rotation && a.scale == b.scale && a.zOrder == b.zOrder &&
         a.pinned == b.pinned && a.red == b.red && a.green == b.green && a.blue == b.blue;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::clearWorkDir();
  const std::string path = fuzzing::writeFile(FingerDesign::dataFileName(1), data, size);
  const std::vector<Record> first = FingerDesign::readRecords(path);

  // The editor puts one piece per tag back on the layer (the first loaded wins a shared tag)
  // and saves each under its tag's key.
  ValueMap saved;
  std::map<int, Record> byTag;
  for (const Record& r : first) {
    if (byTag.emplace(r.tag, r).second)
      saved[FingerDesign::recordKey(r.tag)] = Value(FingerDesign::makeRecord(r));
  }
  fuzzing::check(FileUtils::getInstance()->writeValueMapToFile(saved, path), "the file saves");
  const std::vector<Record> second = FingerDesign::readRecords(path);

  std::vector<Record> expected;
  for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
    int tag = 0;
    for (const auto& [t, r] : byTag)
      if (FingerDesign::recordKey(t) == it->first) tag = t;
    expected.push_back(byTag.at(tag));
  }
  fuzzing::check(second.size() == expected.size(), "every saved record loads again");
  for (std::size_t i = 0; i < second.size(); ++i)
    fuzzing::check(same(second[i], expected[i]), "a saved record loads back the same");
  return 0;
}
