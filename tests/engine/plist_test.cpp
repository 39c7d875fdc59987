/*
 * Exercises the plist reader and writer in both directions: values are written and read back, and
 * hand-written XML is parsed from strings or from files in a temporary folder. The fixture routes
 * error-level log messages into a list, so a test can tell an empty result that is legitimate from
 * one that was refused. Results are compared as whole value trees, which makes a changed type fail
 * just as a changed value does.
 */
#include "engine/plist.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/file_utils.h"
#include "engine/log.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

// Binary mode keeps line endings as they are on disk. A file that cannot be opened gives an empty
// string, which then fails the caller's text checks.
std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The stream is a temporary, so it is flushed and closed at the end of the statement, before a
// reader opens the path. Existing content is replaced, which lets one path serve many cases.
void writeText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

class PlistTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only errors are kept; a warning does not affect the counts. The message arrives as a view,
    // so it is copied into a string.
    setLogSink([this](LogLevel level, std::string_view, std::string_view message) {
      if (level == LogLevel::kError) errors.emplace_back(message);
    });
  }
  void TearDown() override {
    // The sink captures the fixture, so it must be gone before the fixture is destroyed.
    setLogSink(nullptr);
    FileUtils::destroyInstance();
  }
  // The body goes in unescaped: callers pass finished markup, with entities where they need them.
  std::string wrap(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + body + "</plist>";
  }
  testsupport::TempDir dir;
  std::vector<std::string> errors;
};

// The values sit at the edges: the largest int, the smallest positive double (5e-324, which
// becomes 0 if digits are lost), a string of blanks that must not be trimmed, and "384.000000",
// which must stay a string.
TEST_F(PlistTest, DictionaryRoundTripKeepsEveryType) {
  ValueMap record{{"key1", Value("Nail_Gem_3.png")}, {"key2", Value("384.000000")}};
  ValueMap source{
      {"int", Value(-42)},
      {"intMax", Value(std::numeric_limits<int>::max())},
      {"double", Value(1.0 / 3)},
      {"tiny", Value(5e-324)},
      {"float", Value(0.1f)},
      {"true", Value(true)},
      {"false", Value(false)},
      {"string", Value("a <b> & \"c\" 'd' \xC3\xA4")},
      {"blank", Value("  ")},
      {"empty", Value("")},
      {"none", Value()},
      {"key with blanks", Value(1)},
      {"image10000", Value(record)},
      {"list", Value(ValueVector{Value(1), Value("two"), Value(ValueVector{}), Value(ValueMap{}),
                                 Value(ValueVector{Value(false), Value(record)})})},
  };
  std::string path = dir.file("NailPaintData3.plist");
  ASSERT_TRUE(plist::writeDictionary(source, path));
  ValueMap back = plist::readDictionary(path);

  // Reals read as double (the float's shortest text reads back as that float); none as "".
  ValueMap expected = source;
  // 0.1f widened to double is about 0.1000000015, but its text is 0.1, which reads as the double
  // 0.1. Narrowing that gives 0.1f again, as checked below.
  expected["float"] = Value(0.1);
  expected["none"] = Value("");
  EXPECT_EQ(back, expected);
  EXPECT_EQ(back["float"].asFloat(), 0.1f);
  EXPECT_TRUE(errors.empty());
}

// A carriage return written as it is reads back as a line feed; in keys and strings it must
// survive a write and a read.
TEST_F(PlistTest, CarriageReturnsReadBackAsThemselves) {
  ValueMap m = plist::parseDictionary(
      wrap("<dict><key>a&#13;</key><string>x&#13;&#10;y&#13;</string></dict>"));
  // Pins the parsed value first, so the round trip below starts from real carriage returns.
  ASSERT_EQ(m, (ValueMap{{"a\r", Value("x\r\ny\r")}}));
  std::string path = dir.file("cr.plist");
  ASSERT_TRUE(plist::writeDictionary(m, path));
  EXPECT_EQ(plist::readDictionary(path), m);
  ValueVector a{Value("\r"), Value(ValueMap{{"k", Value("1\r2")}})};
  EXPECT_EQ(plist::parseArray(plist::toXml(a)), a);
  EXPECT_TRUE(errors.empty());
}

TEST_F(PlistTest, WrittenFileIsAStandardPlist) {
  std::string path = dir.file("out.plist");
  ASSERT_TRUE(plist::writeDictionary({{"b", Value(2)}, {"a", Value(1.5)}}, path));
  std::string text = readText(path);
  // Searching backwards from position 0 can only match at the start, so this is a "starts with"
  // test.
  EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", 0), 0u) << text;
  EXPECT_NE(text.find("<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                      "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("<plist version=\"1.0\">"), std::string::npos);
  // Keys in order, each followed by its value.
  std::size_t a = text.find("<key>a</key>"), real = text.find("<real>1.5</real>");
  std::size_t b = text.find("<key>b</key>"), integer = text.find("<integer>2</integer>");
  EXPECT_LT(a, real);
  EXPECT_LT(real, b);
  EXPECT_LT(b, integer);
  // A missing text gives npos, the largest value, so the chain above fails if any of the first
  // three is absent. Only a missing last one would pass it, hence this check.
  EXPECT_NE(integer, std::string::npos);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
      << "only the plist, no temporary file";
}

TEST_F(PlistTest, ArrayRoundTrip) {
  ValueVector source{Value(1), Value(2.25), Value("x"), Value(true),
                     Value(ValueMap{{"k", Value(ValueVector{Value(3)})}})};
  std::string path = dir.file("list.plist");
  ASSERT_TRUE(plist::writeArray(source, path));
  EXPECT_EQ(plist::readArray(path), source);
  // An array file is not a dictionary file.
  EXPECT_TRUE(plist::readDictionary(path).empty());
  // One error in total also shows that reading the array back logged nothing.
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(PlistTest, ReadsWhatOtherToolsWrite) {
  ValueMap m = plist::parseDictionary(wrap(R"(
    <dict>
      <key>date</key><date>2014-03-01T10:00:00Z</date>
      <key>data</key><data>
        AAEC
        AwQF
      </data>
      <key>cdata</key><string><![CDATA[<raw> & text]]></string>
      <key>entity</key><string>&lt;&amp;&#65;</string>
      <key>big</key><integer>4294967296</integer>
      <key>plus</key><integer> +7 </integer>
      <key>negative</key><integer>-3</integer>
      <key>exp</key><real>-1.5e3</real>
      <key>emptyString</key><string/>
      <key>emptyDict</key><dict/>
      <!-- a comment between entries -->
      <key>t</key><true/>
    </dict>)"));
  // The message is evaluated only on failure, when the list has a first element.
  EXPECT_TRUE(errors.empty()) << errors[0];
  EXPECT_EQ(m["date"], Value("2014-03-01T10:00:00Z"));
  // The base64 text is kept undecoded, with the line breaks and indentation removed.
  EXPECT_EQ(m["data"], Value("AAECAwQF"));
  EXPECT_EQ(m["cdata"], Value("<raw> & text"));
  EXPECT_EQ(m["entity"], Value("<&A"));
  // 4294967296 is 2^32, too large for a 32-bit int, so the integer comes back as a double.
  EXPECT_EQ(m["big"], Value(4294967296.0));
  EXPECT_EQ(m["plus"], Value(7));
  EXPECT_EQ(m["negative"], Value(-3));
  EXPECT_EQ(m["exp"], Value(-1500.0));
  EXPECT_EQ(m["emptyString"], Value(""));
  EXPECT_EQ(m["emptyDict"], Value(ValueMap{}));
  EXPECT_EQ(m["t"], Value(true));
  EXPECT_EQ(m.size(), 11u);

  // A bare <dict> without the <plist> wrapper is read too.
  EXPECT_EQ(plist::parseDictionary("<dict><key>a</key><integer>1</integer></dict>"),
            (ValueMap{{"a", Value(1)}}));
}

// Absence is silent, unlike an existing file with no content, which counts as malformed below.
TEST_F(PlistTest, MissingFileIsEmptyWithoutError) {
  EXPECT_TRUE(plist::readDictionary(dir.file("nothing.plist")).empty());
  EXPECT_TRUE(plist::readArray(dir.file("nothing.plist")).empty());
  EXPECT_TRUE(errors.empty());
}

TEST_F(PlistTest, MalformedFileIsEmptyWithOneError) {
  const char* cases[] = {
      "this is not xml",
      "<plist version=\"1.0\"><dict><key>a</key><integer>1</integer>",  // cut short
      "<plist version=\"1.0\"><array><integer>1</integer></array></plist>",
      "<plist version=\"1.0\"></plist>",
      "<plist version=\"1.0\"><dict/><dict/></plist>",
      "<plist version=\"1.0\"><dict><key>a</key></dict></plist>",
      "<plist version=\"1.0\"><dict><integer>1</integer></dict></plist>",
      "<plist version=\"1.0\"><dict><key>a</key><float>1</float></dict></plist>",
      "<plist version=\"1.0\"><dict><key>a</key><integer>1x</integer></dict></plist>",
      "<plist version=\"1.0\"><dict><key>a</key><integer></integer></dict></plist>",
      "<plist version=\"1.0\"><dict><key>a</key><real>one</real></dict></plist>",
      "<plist version=\"1.0\"><dict>stray<key>a</key><true/></dict></plist>",
      "<plist version=\"1.0\"><dict><key>a</key><string><b/></string></dict></plist>",
      "<plist version=\"1.0\"><dict><key>a</key><array><key>b</key></array></dict></plist>",
      "",
  };
  std::string path = dir.file("bad.plist");
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    // Without this, errors from earlier cases would add up and break the count of one.
    errors.clear();
    writeText(path, text);
    EXPECT_TRUE(plist::readDictionary(path).empty());
    // Must be an ASSERT: the next line indexes the list.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
  }
}

// The nesting is well formed, so depth is the only ground for refusal. The whole result is empty,
// not cut off at some level.
TEST_F(PlistTest, DeepNestingIsRefused) {
  std::string deep;
  for (int i = 0; i < 1000; ++i) deep += "<array>";
  for (int i = 0; i < 1000; ++i) deep += "</array>";
  EXPECT_TRUE(plist::parseDictionary(wrap("<dict><key>a</key>" + deep + "</dict>")).empty());
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(PlistTest, WriteIntoAMissingFolderFails) {
  EXPECT_FALSE(plist::writeDictionary({{"a", Value(2)}}, dir.file("no/such/folder/x.plist")));
  EXPECT_EQ(errors.size(), 1u);
  // Checks the topmost missing folder, so even a partly created path would be noticed.
  EXPECT_FALSE(std::filesystem::exists(dir.file("no")));
}

}  // namespace
}  // namespace engine
