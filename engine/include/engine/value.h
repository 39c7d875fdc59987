#pragma once
// A tagged value: none, bool, int, float, double, string, vector or map. Plists, the particle
// loader and the game's saved designs pass data around in this form.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
// Ordered, so anything written from a map comes out in the same order every time.
using ValueMap = std::map<std::string, Value>;

class Value {
 public:
  enum class Type { kNone, kBool, kInt, kFloat, kDouble, kString, kVector, kMap };

  Value() = default;
  Value(bool v) : data_(v) {}
  Value(int v) : data_(v) {}
  Value(float v) : data_(v) {}
  Value(double v) : data_(v) {}
  Value(const char* v) : data_(std::string(v ? v : "")) {}
  Value(std::string_view v) : data_(std::string(v)) {}
  Value(std::string v) : data_(std::move(v)) {}
  Value(ValueVector v);
  Value(ValueMap v);

  Value(const Value& o);
  Value(Value&& o) noexcept = default;
  Value& operator=(const Value& o);
  Value& operator=(Value&& o) noexcept = default;
  ~Value();

  Type getType() const { return static_cast<Type>(data_.index()); }
  bool isNull() const { return getType() == Type::kNone; }

  // Numbers convert between each other (float to int truncates, saturating at the int range;
  // NaN gives 0). A string gives its leading numeric text ("12abc" is 12, "" and "abc" are 0).
  // Bool: nonzero numbers, and the strings "true" and "1", are true.
  bool asBool() const;
  int asInt() const;
  float asFloat() const;
  double asDouble() const;
  // Numbers as the shortest text that reads back as the same number; bools as "true"/"false";
  // none, vectors and maps as "".
  std::string asString() const;
  // The held container, or a shared empty one for any other type.
  const ValueVector& asValueVector() const;
  const ValueMap& asValueMap() const;

  // Same type and same content; 1 and 1.0 differ.
  bool operator==(const Value& o) const;

  static const Value Null;

 private:
  // Containers hold Values, so they live behind a pointer; copies are deep.
  using Storage = std::variant<std::monostate, bool, int, float, double, std::string,
                               std::unique_ptr<ValueVector>, std::unique_ptr<ValueMap>>;
  Storage data_;
};

}  // namespace engine
