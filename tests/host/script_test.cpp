/*
 * Runs parseLine on single script lines and checks the three outcomes a ParsedLine can hold: a
 * command, an error text, or neither for blank lines and comments. Simple commands go through a
 * parameterized suite that compares the Command field by field. Commands that fill points, picture
 * or value fields have tests of their own, and malformed lines are matched against the exact
 * message.
 */
#include "host/script.h"

#include <gtest/gtest.h>

#include <string>

namespace host {
namespace {

// One script line and the Command fields it must produce. The cases fill it by position, so the
// order of the members matters. Members a case leaves out keep their defaults and are still
// compared, so a parser that sets an extra field fails.
struct CommandCase {
  const char* line;
  CommandKind kind;
  double seconds = 0;
  int frames = 0;
  int finger = 0;
  engine::Vec2 from{};
  engine::Vec2 to{};
  const char* name = "";
  std::vector<std::string> args{};
};

class ParseCommand : public testing::TestWithParam<CommandCase> {};

TEST_P(ParseCommand, ReadsEveryField) {
  const CommandCase& c = GetParam();
  ParsedLine parsed = parseLine(c.line);
  // Has to stop the test on failure, because the command is dereferenced below.
  ASSERT_TRUE(parsed.command) << c.line << ": " << parsed.error;
  EXPECT_TRUE(parsed.error.empty());
  const Command& got = *parsed.command;
  EXPECT_EQ(got.kind, c.kind);
  EXPECT_DOUBLE_EQ(got.seconds, c.seconds);
  EXPECT_EQ(got.frames, c.frames);
  EXPECT_EQ(got.finger, c.finger);
  EXPECT_EQ(got.from, c.from);
  EXPECT_EQ(got.to, c.to);
  EXPECT_EQ(got.name, c.name);
  EXPECT_EQ(got.args, c.args);
}

// The {} entries only hold the places of from and to. 86400 seconds is one day and 5184000 frames
// is 86400 * 60, both the largest values accepted. Tabs, outer blanks and a trailing "\r" are
// skipped, so scripts with Windows line ends read the same. For drag the time is last on the line
// but first in the struct. For java the first token becomes name and the rest args, where \"
// inside quotes gives a quote character and "" an empty argument.
INSTANTIATE_TEST_SUITE_P(
    Script, ParseCommand,
    testing::Values(
        CommandCase{"wait 0.5", CommandKind::kWait, 0.5},
        CommandCase{"  wait\t2  ", CommandKind::kWait, 2},
        CommandCase{"wait 0", CommandKind::kWait, 0},
        CommandCase{"wait 86400", CommandKind::kWait, 86400},
        CommandCase{"frames 5184000", CommandKind::kFrames, 0, 5184000},
        CommandCase{"lift", CommandKind::kLift},
        CommandCase{"open Hand_Injured", CommandKind::kOpen, 0, 0, 0, {}, {}, "Hand_Injured"},
        CommandCase{"wait +1.25\r", CommandKind::kWait, 1.25},
        CommandCase{"frames 3", CommandKind::kFrames, 0, 3},
        CommandCase{"frames 0", CommandKind::kFrames, 0, 0},
        CommandCase{"tap 384 512.5", CommandKind::kTap, 0, 0, 0, {384, 512.5f}},
        CommandCase{"tap -10 2e2", CommandKind::kTap, 0, 0, 0, {-10, 200}},
        CommandCase{"drag 1 2 3 4 0.5", CommandKind::kDrag, 0.5, 0, 0, {1, 2}, {3, 4}},
        CommandCase{"down 1 10 20", CommandKind::kDown, 0, 0, 1, {10, 20}},
        CommandCase{"move 2 11 21", CommandKind::kMove, 0, 0, 2, {11, 21}},
        CommandCase{"up 0 12 22", CommandKind::kUp, 0, 0, 0, {12, 22}},
        CommandCase{"back", CommandKind::kBack},
        CommandCase{"pause", CommandKind::kPause},
        CommandCase{"resume", CommandKind::kResume},
        CommandCase{"settings", CommandKind::kSettings},
        CommandCase{"tree", CommandKind::kTree},
        CommandCase{"quit", CommandKind::kQuit},
        CommandCase{"shot a/b.png", CommandKind::kShot, 0, 0, 0, {}, {}, "a/b.png"},
        CommandCase{"shot \"my shot.png\"", CommandKind::kShot, 0, 0, 0, {}, {}, "my shot.png"},
        CommandCase{"java nativeInit", CommandKind::kJava, 0, 0, 0, {}, {}, "nativeInit"},
        CommandCase{"java onPicture /tmp/a.png 3 \"two words\" \"q\\\"uote\" \"\"",
                    CommandKind::kJava, 0, 0, 0, {}, {}, "onPicture",
                    {"/tmp/a.png", "3", "two words", "q\"uote", ""}}),
    // Case numbers, so test names do not carry the case's bytes.
    [](const testing::TestParamInfo<CommandCase>& info) { return "Case" + std::to_string(info.index); });

TEST(ParseLine, PathsTakeASegmentTimeThenPoints) {
  // The first number is the time and the other six pair up into three points.
  ParsedLine path = parseLine("path 0.25 1 2 3 4 5 6");
  ASSERT_TRUE(path.command) << path.error;
  EXPECT_EQ(path.command->kind, CommandKind::kPath);
  EXPECT_DOUBLE_EQ(path.command->seconds, 0.25);
  EXPECT_EQ(path.command->points, (std::vector<engine::Vec2>{{1, 2}, {3, 4}, {5, 6}}));
  // One point: where a held finger goes next, or where a new one goes down.
  ParsedLine hold = parseLine("hold 0 7 8");
  ASSERT_TRUE(hold.command) << hold.error;
  EXPECT_EQ(hold.command->kind, CommandKind::kHold);
  EXPECT_EQ(hold.command->points, (std::vector<engine::Vec2>{{7, 8}}));
  // A day in all is the most.
  EXPECT_TRUE(parseLine("path 43200 1 2 3 4").command);
}

// The number of arguments after the file name decides the form. One is a resource to copy and
// lands in args; two or three are a size with an optional colour, and args stays empty.
TEST(ParseLine, PictureIsACopyOrAFlatColour) {
  ParsedLine copy = parseLine("picture Camera_Screen_Full_main.png hand.png");
  ASSERT_TRUE(copy.command) << copy.error;
  EXPECT_EQ(copy.command->kind, CommandKind::kPicture);
  EXPECT_EQ(copy.command->name, "Camera_Screen_Full_main.png");
  EXPECT_EQ(copy.command->args, (std::vector<std::string>{"hand.png"}));

  struct FlatCase {
    const char* line;
    int width, height;
    uint8_t r, g, b, a;
  };
  // Without a colour the picture is opaque grey. Six digits imply alpha 255, eight give it
  // explicitly, and a leading # is optional: FF8000 reads as 255, 128, 0 and #10203040 as 16, 32,
  // 48 with alpha 64.
  const FlatCase cases[] = {
      {"picture p.png 640 480", 640, 480, 128, 128, 128, 255},
      {"picture p.png 2 3 FF8000", 2, 3, 255, 128, 0, 255},
      {"picture p.png 2 3 #10203040", 2, 3, 16, 32, 48, 64},
  };
  for (const auto& c : cases) {
    ParsedLine flat = parseLine(c.line);
    ASSERT_TRUE(flat.command) << c.line << ": " << flat.error;
    EXPECT_TRUE(flat.command->args.empty());
    EXPECT_EQ(flat.command->width, c.width);
    EXPECT_EQ(flat.command->height, c.height);
    const Rgba& got = flat.command->colour;
    // Widening to int makes a failure print plain numbers and compares the four channels at once.
    EXPECT_EQ((std::vector<int>{got.r, got.g, got.b, got.a}), (std::vector<int>{c.r, c.g, c.b, c.a}))
        << c.line;
  }
}

TEST(ParseLine, BlankLinesAndCommentsHoldNothing) {
  for (const char* line : {"", "   ", "\t\r", "# a comment", "   # indented", "#tap 1 2"}) {
    ParsedLine parsed = parseLine(line);
    // With neither a command nor an error, a line to skip can be told from a bad one. The # needs
    // no blank after it.
    EXPECT_FALSE(parsed.command) << line;
    EXPECT_EQ(parsed.error, "") << line;
  }
}

// The expected value is built from a C++ value of the type named on the line, such as 0.1f for
// float and 0.1 for double.
struct SetCase {
  const char* line;
  const char* key;
  engine::Value value;
};

TEST(ParseLine, SetTakesTypedValueAndRestOfLine) {
  // A string value is the rest of the line: outer blanks go, while inner runs of blanks, # and
  // quotes stay. So "set empty string" is valid and gives empty text, whereas the other types need
  // a value. Quotes around a key are removed, and a key of digits stays text.
  const SetCase cases[] = {
      {"set sound bool true", "sound", engine::Value(true)},
      {"set sound bool 0", "sound", engine::Value(false)},
      {"set 1000 int -42", "1000", engine::Value(-42)},
      {"set f float 0.1", "f", engine::Value(0.1f)},
      {"set d double 0.1", "d", engine::Value(0.1)},
      {"set name string  hello   world # not a comment ", "name",
       engine::Value("hello   world # not a comment")},
      {"set empty string", "empty", engine::Value("")},
      {"set \"key with blanks\" string \"quotes stay\"", "key with blanks",
       engine::Value("\"quotes stay\"")},
  };
  for (const auto& c : cases) {
    ParsedLine parsed = parseLine(c.line);
    ASSERT_TRUE(parsed.command) << c.line << ": " << parsed.error;
    EXPECT_EQ(parsed.command->kind, CommandKind::kSet);
    EXPECT_EQ(parsed.command->name, c.key) << c.line;
    EXPECT_EQ(parsed.command->value, c.value) << c.line;
  }
}

// The message is the whole error text, compared exactly, so rewording it in the parser means
// changing the table too.
struct ErrorCase {
  const char* line;
  const char* message;
};

TEST(ParseLine, MalformedLinesSayWhy) {
  // The time of one segment is checked before the total: "path 1e5" complains about the segment,
  // "path 50000" with two points about 2 * 50000 = 100000 s. 1e300 is a finite double, so as a
  // drag time it reaches the day limit, but as a coordinate it is out of range. Whole numbers take
  // no exponent, so "frames 1e20" fails as text while "tap -10 2e2" is fine. "hold 1 2 3 4" is
  // refused because a time and three coordinates leave the last point without its Y.
  const ErrorCase cases[] = {
      {"jump 1 2", "unknown command \"jump\""},
      {"wait", "wait takes 1 argument (seconds), got 0"},
      {"wait 1 2", "wait takes 1 argument (seconds), got 2"},
      {"wait soon", "\"soon\" is not a number of seconds"},
      {"wait -1", "seconds must not be negative, got -1"},
      {"wait 1s", "\"1s\" is not a number of seconds"},
      {"wait nan", "\"nan\" is not a finite number"},
      {"wait inf", "\"inf\" is not a finite number"},
      {"tap -inf 3", "\"-inf\" is not a finite number"},
      {"tap 1e300 3", "\"1e300\" is out of range"},
      {"wait 1e20", "a wait of 1e+20 s is beyond a day of game time (86400 s)"},
      {"wait 86400.5", "a wait of 86400.5 s is beyond a day of game time (86400 s)"},
      {"frames 5184001", "frames 5184001 is beyond a day of game time (5184000 frames)"},
      {"frames 1e20", "the frame count must be a whole number >= 0, got \"1e20\""},
      {"drag 1 2 3 4 1e300", "a drag time of 1e+300 s is beyond a day of game time (86400 s)"},
      {"path 1", "path takes SECONDS X1 Y1 [X2 Y2 ...] (a time per segment, then points), got 1 argument"},
      {"hold 1 2 3 4", "hold takes SECONDS X1 Y1 [X2 Y2 ...] (a time per segment, then points), got 4 arguments"},
      {"path nan 1 2 3 4", "\"nan\" is not a finite number"},
      {"path 1e5 1 2 3 4", "a segment time of 100000 s is beyond a day of game time (86400 s)"},
      {"path 50000 1 2 3 4", "a path of 100000 s is beyond a day of game time (86400 s)"},
      {"lift 1", "lift takes 0 arguments, got 1"},
      {"open", "open takes 1 argument (CLASS), got 0"},
      {"picture a.png", "picture takes FILE RESOURCE or FILE WIDTH HEIGHT [RRGGBB[AA]], got 1 argument"},
      {"picture a.png 0 4", "picture: the size must not be 0"},
      {"picture a.png 4 x", "the height must be a whole number >= 0, got \"x\""},
      {"picture a.png 4 4 red", "picture: \"red\" is not a colour (RRGGBB or RRGGBBAA)"},
      {"frames 1.5", "the frame count must be a whole number >= 0, got \"1.5\""},
      {"frames -2", "the frame count must be a whole number >= 0, got \"-2\""},
      {"tap 1", "tap takes 2 arguments (X Y), got 1"},
      {"tap 1 y", "\"y\" is not a number"},
      {"drag 1 2 3 4", "drag takes 5 arguments (X1 Y1 X2 Y2 SECONDS), got 4"},
      {"drag 1 2 3 4 -1", "seconds must not be negative, got -1"},
      {"down -1 2 3", "the finger must be a whole number >= 0, got \"-1\""},
      {"move 1 2", "move takes 3 arguments (FINGER X Y), got 2"},
      {"back now", "back takes 0 arguments, got 1"},
      {"tree 1", "tree takes 0 arguments, got 1"},
      {"java", "java takes METHOD ARG..."},
      {"java m \"open", "unterminated quote"},
      {"java m \"a\"b", "a quoted token must be followed by a blank"},
      {"shot", "shot takes 1 argument (FILE), got 0"},
      {"set", "set takes KEY TYPE VALUE"},
      {"set k int", "set takes KEY TYPE VALUE"},
      {"set k long 1", "set: unknown type \"long\" (bool, int, float, double or string)"},
      {"set k int 1.5", "set: \"1.5\" is not a valid int"},
      {"set k int 99999999999", "set: \"99999999999\" is not a valid int"},
      {"set k bool yes", "set: \"yes\" is not a valid bool"},
      {"set k float x", "set: \"x\" is not a valid float"},
  };
  for (const auto& c : cases) {
    ParsedLine parsed = parseLine(c.line);
    EXPECT_FALSE(parsed.command) << c.line;
    EXPECT_EQ(parsed.error, c.message) << c.line;
  }
}

}  // namespace
}  // namespace host
