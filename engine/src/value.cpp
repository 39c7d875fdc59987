/*
 * Implements a variant value that converts between booleans, numbers, strings and containers
 * without reporting errors: what can't be converted gives zero, false or something empty. The
 * numeric getters share the parsing helpers, which read a number from the start of a string and
 * ignore the rest, and values outside the target's range are clamped or become infinite. Vectors
 * and maps sit behind unique pointers, which is why copying and comparing need their own code
 * here.
 */
#include "engine/value.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <type_traits>

namespace engine {
namespace {

// One shared empty object, so asValueVector can return a reference even when the value holds
// something else.
const ValueVector& emptyVector() {
  static const ValueVector v;
  return v;
}
const ValueMap& emptyMap() {
  static const ValueMap m;
  return m;
}

// The numeric text at the start of s, as atoi/atof would see it: leading blanks and a '+' are
// skipped, whatever follows the number is ignored.
std::string_view numericPrefix(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || (s[i] >= '\t' && s[i] <= '\r'))) ++i;
  // from_chars rejects a leading '+', so it is dropped here: "+5" is read as 5. Before a '-' it
  // stays, so that "+-5" fails to parse and gives 0 rather than -5.
  if (i < s.size() && s[i] == '+' && i + 1 < s.size() && s[i + 1] != '-') ++i;
  return s.substr(i);
}

double parseDouble(std::string_view s) {
  s = numericPrefix(s);
  double v = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (r.ec == std::errc::result_out_of_range) {
    // from_chars leaves the result alone here; strtod gives infinity or zero as atof does.
    return std::strtod(std::string(s).c_str(), nullptr);
  }
  return r.ec == std::errc() ? v : 0.0;
}

// NaN fails both comparisons and passes through the cast as NaN.
float toFloat(double v) {
  // Out of float range is undefined behaviour for a plain cast.
  if (v > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
  if (v < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(v);
}

int saturatingInt(double v) {
  if (std::isnan(v)) return 0;
  if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return static_cast<int>(v);
}

int parseInt(std::string_view s) {
  s = numericPrefix(s);
  long long v = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  // Too many digits even for long long, so v was not set and only the sign can pick the limit.
  // Smaller overflows such as "3000000000" do parse and are clamped below.
  if (r.ec == std::errc::result_out_of_range) {
    return !s.empty() && s[0] == '-' ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
  }
  if (r.ec != std::errc()) return 0;
  if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(v);
}

// to_chars without a precision writes the shortest text that reads back as the same value, so the
// float 0.1f gives "0.1" and not its longer double expansion. It adds no terminator; r.ptr marks
// the end.
template <class T>
std::string shortest(T v) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

}  // namespace

const Value Value::Null;

Value::Value(ValueVector v) : data_(std::make_unique<ValueVector>(std::move(v))) {}
Value::Value(ValueMap v) : data_(std::make_unique<ValueMap>(std::move(v))) {}
Value::~Value() = default;

// A unique pointer can't be copied, so containers are cloned, nested values included. The pointer
// is dereferenced, so a container value must hold a non-null one.
Value::Value(const Value& o) {
  std::visit(
      [this](const auto& x) {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, std::unique_ptr<ValueVector>> ||
                      std::is_same_v<T, std::unique_ptr<ValueMap>>) {
          data_ = std::make_unique<typename T::element_type>(*x);
        } else {
          data_ = x;
        }
      },
      o.data_);
}

Value& Value::operator=(const Value& o) {
  if (this != &o) {
    // Copying first leaves this value untouched if the copy throws, and lets a value be assigned
    // from an element inside its own container, which the move then destroys.
    Value copy(o);
    data_ = std::move(copy.data_);
  }
  return *this;
}

bool Value::asBool() const {
  switch (getType()) {
    case Type::kBool: return std::get<bool>(data_);
    case Type::kInt: return std::get<int>(data_) != 0;
    case Type::kFloat: return std::get<float>(data_) != 0;
    case Type::kDouble: return std::get<double>(data_) != 0;
    case Type::kString: {
      const std::string& s = std::get<std::string>(data_);
      // Only these exact spellings count: "2" and "TRUE" are false, although asInt reads "2" as 2.
      return s == "true" || s == "1";
    }
    default: return false;
  }
}

int Value::asInt() const {
  switch (getType()) {
    case Type::kBool: return std::get<bool>(data_) ? 1 : 0;
    case Type::kInt: return std::get<int>(data_);
    case Type::kFloat: return saturatingInt(std::get<float>(data_));
    case Type::kDouble: return saturatingInt(std::get<double>(data_));
    case Type::kString: return parseInt(std::get<std::string>(data_));
    default: return 0;
  }
}

float Value::asFloat() const {
  switch (getType()) {
    case Type::kFloat: return std::get<float>(data_);
    case Type::kString: {
      // Straight to float: going through double could round twice.
      std::string_view s = numericPrefix(std::get<std::string>(data_));
      float v = 0;
      auto r = std::from_chars(s.data(), s.data() + s.size(), v);
      if (r.ec == std::errc()) return v;
      // Reached when the text is no number, which gives 0, or is out of float range: "1e50" fits a
      // double and toFloat then makes it infinity.
      return toFloat(parseDouble(s));
    }
    default: return toFloat(asDouble());
  }
}

double Value::asDouble() const {
  switch (getType()) {
    case Type::kBool: return std::get<bool>(data_) ? 1.0 : 0.0;
    case Type::kInt: return std::get<int>(data_);
    case Type::kFloat: return std::get<float>(data_);
    case Type::kDouble: return std::get<double>(data_);
    case Type::kString: return parseDouble(std::get<std::string>(data_));
    default: return 0.0;
  }
}

std::string Value::asString() const {
  switch (getType()) {
    case Type::kBool: return std::get<bool>(data_) ? "true" : "false";
    case Type::kInt: return std::to_string(std::get<int>(data_));
    case Type::kFloat: return shortest(std::get<float>(data_));
    case Type::kDouble: return shortest(std::get<double>(data_));
    case Type::kString: return std::get<std::string>(data_);
    default: return {};
  }
}

const ValueVector& Value::asValueVector() const {
  if (auto* p = std::get_if<std::unique_ptr<ValueVector>>(&data_)) return **p;
  return emptyVector();
}

const ValueMap& Value::asValueMap() const {
  if (auto* p = std::get_if<std::unique_ptr<ValueMap>>(&data_)) return **p;
  return emptyMap();
}

// There is no conversion between types: an int 1 differs from a double 1.0. Containers are
// compared by content, because comparing data_ would compare their pointers.
bool Value::operator==(const Value& o) const {
  if (getType() != o.getType()) return false;
  switch (getType()) {
    case Type::kVector: return asValueVector() == o.asValueVector();
    case Type::kMap: return asValueMap() == o.asValueMap();
    default: return data_ == o.data_;
  }
}

}  // namespace engine
