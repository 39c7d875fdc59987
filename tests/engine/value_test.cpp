/*
 * Checks how a Value is built, converted, copied and compared. Most tests run a table of cases
 * through the getters and compare the results with plain C++ values. Number and string conversions
 * have separate tables because their rules differ: a nonzero number is true, while the string "12"
 * is false. The tests share no state and can run in any order.
 */
#include "engine/value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

using Type = Value::Type;

TEST(ValueTest, EachConstructorGivesItsType) {
  struct Case {
    Value value;
    Type type;
  } cases[] = {
      {Value(), Type::kNone},
      {Value(true), Type::kBool},
      {Value(7), Type::kInt},
      {Value(1.5f), Type::kFloat},
      {Value(1.5), Type::kDouble},
      {Value("text"), Type::kString},
      {Value(std::string("text")), Type::kString},
      {Value(std::string_view("text")), Type::kString},
      {Value(ValueVector{Value(1)}), Type::kVector},
      {Value(ValueMap{{"a", Value(1)}}), Type::kMap},
  };
  for (const Case& c : cases) {
    // The text form is printed on failure, since a loop over a table does not otherwise show which
    // case broke.
    EXPECT_EQ(c.value.getType(), c.type) << c.value.asString();
    EXPECT_EQ(c.value.isNull(), c.type == Type::kNone);
  }
  // A null C string is accepted and gives an empty string, not a kNone value; equality also
  // compares the type, so this line tells the two apart.
  EXPECT_EQ(Value(static_cast<const char*>(nullptr)), Value(""));
}

TEST(ValueTest, NumbersConvertBetweenEachOther) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Going to int cuts toward zero (3.9 gives 3, -3.9 gives -3) and stops at the int limits instead
  // of overflowing. Truth is taken from the number itself, so 0.4 is true although its int is 0.
  struct Case {
    Value value;
    int asInt;
    double asDouble;
    bool asBool;
  } cases[] = {
      {Value(3.9f), 3, 3.9f, true},
      {Value(-3.9), -3, -3.9, true},
      {Value(0.4), 0, 0.4, true},
      {Value(0.0f), 0, 0.0, false},
      {Value(true), 1, 1.0, true},
      {Value(false), 0, 0.0, false},
      {Value(-12), -12, -12.0, true},
      {Value(1e20), std::numeric_limits<int>::max(), 1e20, true},
      {Value(-1e20f), std::numeric_limits<int>::min(), -1e20f, true},
      {Value(), 0, 0.0, false},
      {Value(ValueMap{{"a", Value(1)}}), 0, 0.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value.asString());
    EXPECT_EQ(c.value.asInt(), c.asInt);
    EXPECT_EQ(c.value.asDouble(), c.asDouble);
    // Narrowing the expected double is exact for the float cases: 3.9f widened to double and
    // narrowed again is the same float.
    EXPECT_EQ(c.value.asFloat(), static_cast<float>(c.asDouble));
    EXPECT_EQ(c.value.asBool(), c.asBool);
  }
  // NaN stays out of the table because it never compares equal to itself, so the asDouble check
  // there could not pass.
  EXPECT_EQ(Value(nan).asInt(), 0);
  EXPECT_EQ(Value(1e300).asFloat(), std::numeric_limits<float>::infinity());
}

TEST(ValueTest, StringsConvertThroughTheirLeadingNumber) {
  // Each getter reads as far as its own number syntax goes: "2.5e1x" is 2 as an int, which stops
  // at the point, but 25 as a double, which takes the exponent too. In this table just "1" and
  // "true" are true.
  struct Case {
    const char* text;
    int asInt;
    double asDouble;
    bool asBool;
  } cases[] = {
      {"12", 12, 12.0, false},
      {"12abc", 12, 12.0, false},
      {"12.7", 12, 12.7, false},
      {"  -7 ", -7, -7.0, false},
      {"+5", 5, 5.0, false},
      {"2.5e1x", 2, 25.0, false},
      {"", 0, 0.0, false},
      {"abc", 0, 0.0, false},
      {"-", 0, 0.0, false},
      {"+-3", 0, 0.0, false},
      {"99999999999", std::numeric_limits<int>::max(), 99999999999.0, false},
      {"-99999999999", std::numeric_limits<int>::min(), -99999999999.0, false},
      {"1", 1, 1.0, true},
      {"true", 0, 0.0, true},
      {"false", 0, 0.0, false},
      {"0", 0, 0.0, false},
      {"yes", 0, 0.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Value v(c.text);
    EXPECT_EQ(v.asInt(), c.asInt);
    EXPECT_EQ(v.asDouble(), c.asDouble);
    EXPECT_EQ(v.asBool(), c.asBool);
  }
  // Parsed as a float directly, not rounded twice through a double.
  EXPECT_EQ(Value("0.1").asFloat(), 0.1f);
  // The text lies just above the midpoint between 1 and the next float. A double drops the tiny
  // excess, and rounding that tie to a float would give 1, so this value exposes a detour through
  // double.
  EXPECT_EQ(Value("1.00000005960464477539062500001").asFloat(), 1.00000012f);
  EXPECT_EQ(Value("1e400").asDouble(), std::numeric_limits<double>::infinity());
  EXPECT_EQ(Value("1e-400").asDouble(), 0.0);
  EXPECT_EQ(Value("1e50").asFloat(), std::numeric_limits<float>::infinity());
}

TEST(ValueTest, NumbersBecomeTheShortestTextThatReadsBack) {
  struct Case {
    Value value;
    const char* text;
  } cases[] = {
      {Value(42), "42"},
      {Value(-2147483647 - 1), "-2147483648"},
      {Value(0.1f), "0.1"},
      {Value(0.1), "0.1"},
      {Value(100.0f), "100"},
      {Value(1e21), "1e+21"},
      {Value(-0.5), "-0.5"},
      {Value(true), "true"},
      {Value(false), "false"},
      {Value("as is"), "as is"},
      {Value(), ""},
      {Value(ValueVector{Value(1)}), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value.asString(), c.text);

  // The values include the smallest and largest floats and 16777217, which a float already holds
  // as 16777216; the text must bring back the stored value, not the literal.
  for (float f : {1.0f / 3, 16777217.0f, 1e-45f, 3.4028235e38f, -123.456f}) {
    EXPECT_EQ(Value(Value(f).asString()).asFloat(), f) << Value(f).asString();
  }
  // Sums such as 0.1 + 0.2 need 17 digits to read back exactly, so a fixed, shorter precision
  // would fail here.
  for (double d : {1.0 / 3, 0.1 + 0.2, 5e-324, 1.7976931348623157e308, 9007199254740993.0}) {
    EXPECT_EQ(Value(Value(d).asString()).asDouble(), d) << Value(d).asString();
  }
}

TEST(ValueTest, ContainersAreDeepCopies) {
  ValueMap inner{{"n", Value(1)}, {"list", Value(ValueVector{Value("a"), Value(2.5)})}};
  Value original(ValueMap{{"inner", Value(inner)}, {"flag", Value(true)}});
  Value copy = original;
  Value assigned;
  assigned = original;
  original = Value(5);  // the copies must not share storage with what is gone

  for (const Value* v : {&copy, &assigned}) {
    ASSERT_EQ(v->getType(), Type::kMap);
    const ValueMap& m = v->asValueMap();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m.at("flag"), Value(true));
    EXPECT_EQ(m.at("inner").asValueMap(), inner);
    EXPECT_EQ(m.at("inner").asValueMap().at("list").asValueVector()[1], Value(2.5));
  }
  // The reference makes source and target the same object. An assignment that released its old map
  // before reading the source would lose the two entries.
  Value& self = copy;
  copy = self;
  EXPECT_EQ(copy.asValueMap().size(), 2u);

  Value moved = std::move(assigned);
  EXPECT_EQ(moved.asValueMap().size(), 2u);
}

TEST(ValueTest, ContainerGettersOfOtherTypesAreEmpty) {
  for (const Value& v : {Value(), Value(1), Value("x"), Value(ValueMap{{"a", Value(1)}})}) {
    EXPECT_TRUE(v.asValueVector().empty());
  }
  for (const Value& v : {Value(), Value(1), Value("x"), Value(ValueVector{Value(1)})}) {
    EXPECT_TRUE(v.asValueMap().empty());
  }
}

TEST(ValueTest, EqualityNeedsTheSameType) {
  EXPECT_EQ(Value(1), Value(1));
  EXPECT_NE(Value(1), Value(1.0));
  EXPECT_NE(Value(1.0f), Value(1.0));
  EXPECT_NE(Value("1"), Value(1));
  EXPECT_EQ(Value(), Value::Null);
  EXPECT_EQ(Value(ValueVector{Value(1), Value("a")}), Value(ValueVector{Value(1), Value("a")}));
  EXPECT_NE(Value(ValueVector{Value(1)}), Value(ValueVector{Value(2)}));
  // Both are empty, so the type alone makes them differ.
  EXPECT_NE(Value(ValueVector{}), Value(ValueMap{}));
}

}  // namespace
}  // namespace engine
