// The plist reader: any document parses without crashing, and what it gives writes out and
// reads back the same.
#include <cmath>
#include <string_view>
#include <type_traits>

#include "engine/plist.h"
#include "fuzz_support.h"

using namespace engine;

namespace {

// Value's own == but a NaN equals a NaN: "nan" reads and writes back as itself.
bool same(const Value& a, const Value& b);

template <class C>
bool sameAll(const C& a, const C& b) {
  if (a.size() != b.size()) return false;
  auto i = a.begin();
  auto j = b.begin();
  for (; i != a.end(); ++i, ++j) {
    if constexpr (std::is_same_v<C, ValueMap>) {
      if (i->first != j->first || !same(i->second, j->second)) return false;
    } else if (!same(*i, *j)) {
      return false;
    }
  }
  return true;
}

bool same(const Value& a, const Value& b) {
  if (a.getType() != b.getType()) return false;
  switch (a.getType()) {
    case Value::Type::kFloat:
    case Value::Type::kDouble:
      if (std::isnan(a.asDouble()) && std::isnan(b.asDouble())) return true;
      return a == b;
    case Value::Type::kVector: return sameAll(a.asValueVector(), b.asValueVector());
    case Value::Type::kMap: return sameAll(a.asValueMap(), b.asValueMap());
    default: return a == b;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::workDir();
  const std::string_view xml(reinterpret_cast<const char*>(data), size);
  const ValueMap dict = plist::parseDictionary(xml);
  fuzzing::check(sameAll(plist::parseDictionary(plist::toXml(dict)), dict), "a dictionary reads back");
  const ValueVector array = plist::parseArray(xml);
  fuzzing::check(sameAll(plist::parseArray(plist::toXml(array)), array), "an array reads back");
  return 0;
}
