// The host's script parser: every line parses to a command, an error, or nothing (blank or
// comment), never both, and a command's figures stay inside the script's limits.
#include <cmath>
#include <string_view>

#include "fuzz_support.h"
#include "host/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    const host::ParsedLine parsed = host::parseLine(line);
    fuzzing::check(!(parsed.command && !parsed.error.empty()), "a line is a command or an error");
    if (parsed.command) {
      const host::Command& c = *parsed.command;
      fuzzing::check(std::isfinite(c.seconds) && c.seconds >= 0 && c.seconds <= host::kMaxScriptSeconds,
                     "seconds within the limit");
      fuzzing::check(c.frames >= 0 && c.frames <= host::kMaxScriptFrames, "frames within the limit");
    }
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return 0;
}
