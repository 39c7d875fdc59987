/*
 * Turns the command line into an Options value and makes its folders absolute as a separate step.
 * parseOptions walks the words once, taking the next word too for options that need a value, and
 * stops at the first problem with the earlier options already stored. When an option is repeated
 * the last value wins, except that each --resources adds a folder to the search list.
 */
#include "host/options.h"

#include <charconv>
#include <filesystem>

namespace host {
namespace {

bool parseSize(const std::string& text, int& w, int& h) {
  std::size_t x = text.find('x');
  if (x == std::string::npos) return false;
  const char* begin = text.data();
  const char* end = begin + text.size();
  // "768x1024" is read as 768 up to the x and 1024 after it. Each number must fill its side, so
  // "768x1024x2" and "768x" fail. `w` and `h` may already be changed when the result is false.
  auto [wEnd, wErr] = std::from_chars(begin, begin + x, w);
  auto [hEnd, hErr] = std::from_chars(begin + x + 1, end, h);
  return wErr == std::errc() && hErr == std::errc() && wEnd == begin + x && hEnd == end &&
         w > 0 && h > 0;
}

std::string absoluteFolder(const std::string& dir) {
  // Empty means the default folder, so it must stay empty and not turn into a path.
  if (dir.empty()) return dir;
  std::error_code ec;
  std::filesystem::path full = std::filesystem::absolute(dir, ec);
  // Normalising is done on the text alone, so the folder need not exist: out/../shots under /work
  // becomes /work/shots. If the absolute path cannot be found, the folder is kept as given.
  return ec ? dir : full.lexically_normal().string();
}

}  // namespace

void resolveFolders(Options& options) {
  options.writablePath = absoluteFolder(options.writablePath);
  options.shotsDir = absoluteFolder(options.shotsDir);
  for (std::string& dir : options.resourcePaths) dir = absoluteFolder(dir);
}

bool parseOptions(const std::vector<std::string>& args, Options& options, std::string& error) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      options.help = true;
      // Parsing goes on, so a bad option after --help is still an error.
      continue;
    }
    if (arg == "--stats") {
      options.stats = true;
      continue;
    }
    static const char* const kWithValue[] = {"--script", "--writable", "--resources",
                                             "--size",   "--seed",     "--shots"};
    bool known = false;
    for (const char* name : kWithValue) known = known || arg == name;
    // Checked before looking for a value, so a mistyped last option is reported as unknown and not
    // as lacking a value.
    if (!known) {
      error = "unknown option " + arg;
      return false;
    }
    if (i + 1 >= args.size()) {
      error = arg + " needs a value";
      return false;
    }
    // The next word is taken whatever it looks like: --script --stats names a script called
    // "--stats". `arg` still refers to the option, since it is bound to the element and not to
    // `i`.
    const std::string& value = args[++i];
    if (arg == "--script") {
      options.scriptPath = value;
    } else if (arg == "--writable") {
      options.writablePath = value;
    } else if (arg == "--resources") {
      options.resourcePaths.push_back(value);
    } else if (arg == "--shots") {
      options.shotsDir = value;
    } else if (arg == "--size") {
      if (!parseSize(value, options.width, options.height)) {
        error = "--size takes WIDTHxHEIGHT in pixels, got " + value;
        return false;
      }
    } else if (arg == "--seed") {
      uint32_t seed = 0;
      // Parsing as unsigned 32-bit rejects "-1" and 4294967296, and the end test rejects trailing
      // text such as "12x".
      auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
      if (ec != std::errc() || end != value.data() + value.size()) {
        error = "--seed takes a whole number from 0 to 4294967295, got " + value;
        return false;
      }
      options.seed = seed;
    }
  }
  return true;
}

std::string usage() {
  return "usage: game-host [options]\n"
         "Plays the game on the desktop, driven by a script, at 1/60 s of game time a frame.\n"
         "  --script FILE     commands to play ('-' reads standard input); default: the tour\n"
         "  --writable DIR    the writable folder (saved settings and designs)\n"
         "  --resources DIR   a resource search path; repeat for more, searched in order\n"
         "  --size WxH        the surface in pixels (default 768x1024)\n"
         "  --seed N          seed of the random source\n"
         "  --shots DIR       where relative screenshot names are written (created if missing)\n"
         "  --stats           at the end, per scene: frames, CPU time of update and drawing,\n"
         "                    heap allocations a frame\n"
         "  --help            this text\n"
         "Script commands, one a line ('#' starts a comment line; coordinates in design points,\n"
         "origin bottom left):\n"
         "  wait S | frames N | tap X Y | drag X1 Y1 X2 Y2 S | path S X1 Y1 X2 Y2... |\n"
         "  hold S X1 Y1... | lift | down I X Y | move I X Y | up I X Y | back | pause |\n"
         "  resume | java METHOD ARG... | set KEY TYPE VALUE | settings | tree | stats |\n"
         "  shot FILE | open CLASS | picture FILE RESOURCE | picture FILE W H [RRGGBB[AA]] |\n"
         "  quit\n";
}

std::string tourScriptPath() { return HC_TOUR_SCRIPT; }

}  // namespace host
