/*
 * Turns one line of script text into a Command or an error message. parseLine passes over blank
 * and comment lines, lets Cursor cut off the command name, and then either reads "set" on its own
 * path or collects the remaining tokens into Args. The readers in Args convert single tokens; on
 * failure they leave a message in its error and return false, so checks are chained with && and
 * the first failure is the one reported. Nothing is kept from one line to the next.
 */
#include "host/script.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace host {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Reads tokens one by one, so that `set` can take the rest of its line as it is.
class Cursor {
 public:
  explicit Cursor(std::string_view line) : line_(line) {}

  // False at the end of the line or on an error (then `error` is set).
  bool next(std::string& token, std::string& error) {
    skipBlanks();
    if (pos_ >= line_.size()) return false;
    token.clear();
    // A quote has a meaning only as the first character of a token; in ab"c it is an ordinary
    // character.
    if (line_[pos_] != '"') {
      while (pos_ < line_.size() && !isBlank(line_[pos_])) token += line_[pos_++];
      return true;
    }
    ++pos_;
    while (pos_ < line_.size()) {
      char c = line_[pos_++];
      if (c == '"') {
        // Refuses "ab"cd instead of splitting it into two tokens.
        if (pos_ < line_.size() && !isBlank(line_[pos_])) {
          error = "a quoted token must be followed by a blank";
          return false;
        }
        return true;
      }
      // A backslash before any other character stays in the token, so "a\n" gives three
      // characters: a, backslash and n.
      if (c == '\\' && pos_ < line_.size() && (line_[pos_] == '"' || line_[pos_] == '\\')) {
        c = line_[pos_++];
      }
      token += c;
    }
    error = "unterminated quote";
    return false;
  }

  // What is left of the line, without its leading and trailing blanks.
  std::string_view rest() {
    skipBlanks();
    std::string_view r = line_.substr(pos_);
    while (!r.empty() && isBlank(r.back())) r.remove_suffix(1);
    // Leaves the cursor at the end, so a later next() finds no token.
    pos_ = line_.size();
    return r;
  }

 private:
  void skipBlanks() {
    while (pos_ < line_.size() && isBlank(line_[pos_])) ++pos_;
  }
  // Only a view: the text of the line must outlive the cursor.
  std::string_view line_;
  std::size_t pos_ = 0;
};

enum class NumberError { kNone, kNotANumber, kNotFinite, kOutOfRange };

// Reads the whole of the text as one T; a leftover, such as the ".5" of "1.5" read as an int,
// makes it no number. Use out only after kNone, since "nan" is stored there before it is refused.
template <class T>
NumberError readNumber(std::string_view text, T& out) {
  // from_chars does not accept a leading plus, so it is taken off here.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return NumberError::kNotANumber;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // On overflow from_chars still tells where the number ended, so "1e999" is out of range while
  // "1e999x" goes on to be no number.
  if (ec == std::errc::result_out_of_range && end == text.data() + text.size()) {
    return NumberError::kOutOfRange;
  }
  if (ec != std::errc() || end != text.data() + text.size()) return NumberError::kNotANumber;
  if constexpr (std::is_floating_point_v<T>) {
    // from_chars reads "inf" and "nan" as floating-point values. With them refused here, the range
    // checks of the callers compare finite numbers; a NaN would pass both tests in seconds().
    if (!std::isfinite(out)) return NumberError::kNotFinite;
  }
  return NumberError::kNone;
}

template <class T>
bool parseNumber(std::string_view text, T& out) {
  return readNumber(text, out) == NumberError::kNone;
}

std::string quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

std::string numberProblem(NumberError error, const std::string& token, const char* what) {
  switch (error) {
    case NumberError::kNotFinite: return quoted(token) + " is not a finite number";
    case NumberError::kOutOfRange: return quoted(token) + " is out of range";
    default: return quoted(token) + " is not a " + what;
  }
}

std::string dayLimit(const char* what, double seconds) {
  char text[160];
  std::snprintf(text, sizeof text, "%s of %g s is beyond a day of game time (%g s)", what,
                seconds, kMaxScriptSeconds);
  return text;
}

// The tokens after the command name, and the message of the check that failed. The readers index
// tokens without a bounds check, so expect() or another test of the count must pass first.
struct Args {
  std::vector<std::string> tokens;
  std::string error;

  // The usage text stands in brackets after the count. With a count of 0 the brackets go and the
  // usage is passed empty: "back takes 0 arguments, got 1".
  bool expect(const std::string& command, std::size_t count, const char* usage) {
    if (tokens.size() == count) return true;
    error = command + " takes " + std::to_string(count) +
            (count == 1 ? " argument" : " arguments") + (count ? " (" : "") + usage +
            (count ? ")" : "") + ", got " + std::to_string(tokens.size());
    return false;
  }
  bool number(std::size_t i, float& out) {
    NumberError problem = readNumber(tokens[i], out);
    if (problem == NumberError::kNone) return true;
    error = numberProblem(problem, tokens[i], "number");
    return false;
  }
  // A time in seconds, from 0 to a day; `what` names it in the message ("wait", "drag time").
  bool seconds(std::size_t i, double& out, const char* what) {
    NumberError problem = readNumber(tokens[i], out);
    if (problem != NumberError::kNone) {
      error = numberProblem(problem, tokens[i], "number of seconds");
      return false;
    }
    if (out < 0) {
      error = "seconds must not be negative, got " + tokens[i];
      return false;
    }
    // The limit itself is accepted: 86400 passes, 86401 does not.
    if (out > kMaxScriptSeconds) {
      error = dayLimit(what, out);
      return false;
    }
    return true;
  }
  bool count(std::size_t i, int& out, const char* what) {
    if (parseNumber(tokens[i], out) && out >= 0) return true;
    error = std::string(what) + " must be a whole number >= 0, got " + quoted(tokens[i]);
    return false;
  }
  bool frameCount(std::size_t i, int& out) {
    // Read as a long long first, so that a count too big for an int, such as 3000000000, still
    // gets the message about the day. Text that is no number, is negative or overflows even this
    // type goes on to count(), which words the error.
    long long value = 0;
    if (parseNumber(tokens[i], value) && value > kMaxScriptFrames) {
      error = "frames " + tokens[i] + " is beyond a day of game time (" +
              std::to_string(kMaxScriptFrames) + " frames)";
      return false;
    }
    return count(i, out, "the frame count");
  }
  // Takes tokens i and i + 1. When the second one fails, out.x has already been changed.
  bool point(std::size_t i, engine::Vec2& out) { return number(i, out.x) && number(i + 1, out.y); }
};

bool parseSetValue(std::string_view type, std::string_view text, engine::Value& value,
                   std::string& error) {
  // Handled ahead of the other types because a string cannot fail, even when it is empty.
  if (type == "string") {
    value = engine::Value(std::string(text));
    return true;
  }
  bool ok = false;
  if (type == "bool") {
    // Text that matches neither pair leaves ok false, so "yes" or "TRUE" ends in the error below.
    if (text == "true" || text == "1") value = engine::Value(true), ok = true;
    if (text == "false" || text == "0") value = engine::Value(false), ok = true;
  } else if (type == "int") {
    int i = 0;
    if ((ok = parseNumber(text, i))) value = engine::Value(i);
  } else if (type == "float") {
    float f = 0;
    if ((ok = parseNumber(text, f))) value = engine::Value(f);
  } else if (type == "double") {
    double d = 0;
    if ((ok = parseNumber(text, d))) value = engine::Value(d);
  } else {
    error = "set: unknown type " + quoted(type) + " (bool, int, float, double or string)";
    return false;
  }
  if (!ok) error = "set: " + quoted(text) + " is not a valid " + std::string(type);
  return ok;
}

// SECONDS X1 Y1 [X2 Y2 ...]: the time of each segment, then the points.
bool pathArgs(const std::string& name, Args& args, Command& command) {
  const std::size_t n = args.tokens.size();
  // One time plus pairs makes an odd count: 3 tokens hold one point and 5 hold two, while 4 would
  // leave an X without its Y.
  if (n < 3 || n % 2 == 0) {
    args.error = name + " takes SECONDS X1 Y1 [X2 Y2 ...] (a time per segment, then points), got " +
                 std::to_string(n) + (n == 1 ? " argument" : " arguments");
    return false;
  }
  if (!args.seconds(0, command.seconds, "a segment time")) return false;
  for (std::size_t i = 1; i < n; i += 2) {
    engine::Vec2 p;
    if (!args.point(i, p)) return false;
    command.points.push_back(p);
  }
  // The first point is where the finger goes down unless one is held; count segments as if
  // none were, the longer case.
  const double total = command.seconds * static_cast<double>(command.points.size());
  // Three points at 30000 s a segment make 90000 s, over the limit of 86400, though the segment
  // time passes by itself.
  if (total > kMaxScriptSeconds) {
    args.error = dayLimit("a path", total);
    return false;
  }
  return true;
}

bool parseColour(std::string_view text, Rgba& colour) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return false;
  uint32_t value = 0;
  // Base 16 takes no prefix: "0x1234" has six characters, but reading stops at the x and the text
  // is refused.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  // Without AA the colour is opaque: ff8000 becomes ff8000ff, that is r 255, g 128, b 0 and a 255.
  if (text.size() == 6) value = value << 8 | 0xff;
  colour = {static_cast<uint8_t>(value >> 24), static_cast<uint8_t>(value >> 16),
            static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)};
  return true;
}

// FILE RESOURCE (a copy) or FILE WIDTH HEIGHT [RRGGBB[AA]] (a flat picture).
bool pictureArgs(Args& args, Command& command) {
  const std::size_t n = args.tokens.size();
  if (n < 2 || n > 4) {
    args.error = "picture takes FILE RESOURCE or FILE WIDTH HEIGHT [RRGGBB[AA]], got " +
                 std::to_string(n) + (n == 1 ? " argument" : " arguments");
    return false;
  }
  command.name = args.tokens[0];
  // Two arguments mean a copy, so "picture a.png 100" looks for a resource named 100. In the other
  // form command.args stays empty, and writePicture tells the two apart by that.
  if (n == 2) {
    command.args = {args.tokens[1]};
    return true;
  }
  if (!args.count(1, command.width, "the width") || !args.count(2, command.height, "the height")) {
    return false;
  }
  if (command.width == 0 || command.height == 0) {
    args.error = "picture: the size must not be 0";
    return false;
  }
  // With three arguments the colour keeps the default of Rgba, an opaque grey.
  if (n == 4 && !parseColour(args.tokens[3], command.colour)) {
    args.error = "picture: " + quoted(args.tokens[3]) + " is not a colour (RRGGBB or RRGGBBAA)";
    return false;
  }
  return true;
}

}  // namespace

// The command is moved into the result only as the last step of a branch, so an error does not
// come with a command.
ParsedLine parseLine(std::string_view line) {
  ParsedLine result;
  Cursor cursor(line);
  std::size_t first = line.find_first_not_of(" \t\r\n");
  // Tested before a token is read, so an unclosed quote inside a comment is no error.
  if (first == std::string_view::npos || line[first] == '#') return result;
  std::string name;
  // The line holds a non-blank character here, so false means a bad quote and the error is already
  // set.
  if (!cursor.next(name, result.error)) return result;

  Command command;
  Args args;
  auto fail = [&](std::string message) {
    result.error = std::move(message);
    return result;
  };

  if (name == "set") {
    // KEY and TYPE are tokens; VALUE is the rest of the line as it stands.
    std::string key, type;
    // An empty error means the line ended too early, which calls for the usage text; otherwise a
    // quote was wrong.
    if (!cursor.next(key, args.error) || !cursor.next(type, args.error)) {
      return fail(args.error.empty() ? "set takes KEY TYPE VALUE" : args.error);
    }
    // Quotes are not interpreted in the value: set k string "a b" stores the quote characters too.
    std::string_view text = cursor.rest();
    if (text.empty() && type != "string") return fail("set takes KEY TYPE VALUE");
    command.kind = CommandKind::kSet;
    command.name = key;
    if (!parseSetValue(type, text, command.value, args.error)) return fail(args.error);
    result.command = std::move(command);
    return result;
  }

  std::string token;
  while (cursor.next(token, args.error)) args.tokens.push_back(token);
  // The loop above stops at the end of the line and on a bad quote alike; only the error tells
  // them apart.
  if (!args.error.empty()) return fail(args.error);

  bool ok = true;
  if (name == "wait") {
    command.kind = CommandKind::kWait;
    // expect() comes first in these chains: && then keeps the readers from indexing tokens that
    // are not there.
    ok = args.expect(name, 1, "seconds") && args.seconds(0, command.seconds, "a wait");
  } else if (name == "frames") {
    command.kind = CommandKind::kFrames;
    ok = args.expect(name, 1, "count") && args.frameCount(0, command.frames);
  } else if (name == "tap") {
    command.kind = CommandKind::kTap;
    ok = args.expect(name, 2, "X Y") && args.point(0, command.from);
  } else if (name == "drag") {
    command.kind = CommandKind::kDrag;
    ok = args.expect(name, 5, "X1 Y1 X2 Y2 SECONDS") && args.point(0, command.from) &&
         args.point(2, command.to) && args.seconds(4, command.seconds, "a drag time");
  } else if (name == "path" || name == "hold") {
    command.kind = name == "path" ? CommandKind::kPath : CommandKind::kHold;
    ok = pathArgs(name, args, command);
  } else if (name == "down" || name == "move" || name == "up") {
    command.kind = name == "down"   ? CommandKind::kDown
                   : name == "move" ? CommandKind::kMove
                                    : CommandKind::kUp;
    ok = args.expect(name, 3, "FINGER X Y") && args.count(0, command.finger, "the finger") &&
         args.point(1, command.from);
  } else if (name == "back" || name == "pause" || name == "resume" || name == "settings" ||
             name == "tree" || name == "lift" || name == "stats" || name == "quit") {
    command.kind = name == "back"       ? CommandKind::kBack
                   : name == "pause"    ? CommandKind::kPause
                   : name == "resume"   ? CommandKind::kResume
                   : name == "settings" ? CommandKind::kSettings
                   : name == "tree"     ? CommandKind::kTree
                   : name == "lift"     ? CommandKind::kLift
                   : name == "stats"    ? CommandKind::kStats
                                        : CommandKind::kQuit;
    ok = args.expect(name, 0, "");
  } else if (name == "java") {
    command.kind = CommandKind::kJava;
    if (args.tokens.empty()) return fail("java takes METHOD ARG...");
    command.name = args.tokens.front();
    // The arguments stay text here; the session has them checked when the command runs.
    command.args.assign(args.tokens.begin() + 1, args.tokens.end());
  } else if (name == "shot") {
    command.kind = CommandKind::kShot;
    ok = args.expect(name, 1, "FILE");
    // front() needs a token, so the name is taken only once the count has been checked.
    if (ok) command.name = args.tokens.front();
  } else if (name == "open") {
    command.kind = CommandKind::kOpen;
    ok = args.expect(name, 1, "CLASS");
    if (ok) command.name = args.tokens.front();
  } else if (name == "picture") {
    command.kind = CommandKind::kPicture;
    ok = pictureArgs(args, command);
  } else {
    return fail("unknown command " + quoted(name));
  }
  // The checks that can clear ok have each left their message in args.error.
  if (!ok) return fail(args.error);
  result.command = std::move(command);
  return result;
}

}  // namespace host
