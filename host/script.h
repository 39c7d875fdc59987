#pragma once
// The host's script language: one command a line. Coordinates are GL points (origin bottom
// left, y up, design units). Tokens are separated by blanks; a token in double quotes may
// hold blanks (\" and \\ escape inside). A line whose first non-blank character is '#' is a
// comment.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/types.h"
#include "engine/value.h"

namespace host {

enum class CommandKind {
  kWait,      // seconds
  kFrames,    // frames
  kTap,       // from
  kDrag,      // from, to, seconds
  kPath,      // seconds (a segment), points
  kHold,      // seconds (a segment), points
  kLift,
  kDown,      // finger, from
  kMove,      // finger, from
  kUp,        // finger, from
  kBack,
  kPause,
  kResume,
  kJava,      // name, args
  kSet,       // name (the key), value (typed)
  kSettings,
  kTree,
  kStats,
  kShot,      // name (the file)
  kOpen,      // name (the class)
  kPicture,   // name (the file), args (a resource), or width, height and colour
  kQuit,
};

// Longer waits, drags and paths are refused: a script running for days is a typing error.
inline constexpr double kMaxScriptSeconds = 24 * 60 * 60;
inline constexpr int kMaxScriptFrames = static_cast<int>(kMaxScriptSeconds) * 60;

struct Rgba {
  uint8_t r = 128, g = 128, b = 128, a = 255;
};

struct Command {
  CommandKind kind = CommandKind::kQuit;
  double seconds = 0;
  int frames = 0;
  int finger = 0;
  engine::Vec2 from;
  engine::Vec2 to;
  std::vector<engine::Vec2> points;
  int width = 0;
  int height = 0;
  Rgba colour;
  std::string name;
  std::vector<std::string> args;
  engine::Value value;
};

// Exactly one of the two is set for a line that holds a command; neither for a blank line
// or a comment.
struct ParsedLine {
  std::optional<Command> command;
  std::string error;
};

ParsedLine parseLine(std::string_view line);

}  // namespace host
