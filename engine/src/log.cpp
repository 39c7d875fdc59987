#include "engine/log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

#include "engine/trace.h"

namespace engine {
namespace {
std::mutex gMutex;
LogSink& sink() {
  static LogSink s;
  return s;
}

std::string vformat(const char* format, va_list args) {
  va_list copy;
  va_copy(copy, args);
  int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (n < 0) return format;
  std::string out(static_cast<std::size_t>(n), '\0');
  std::vsnprintf(out.data(), out.size() + 1, format, args);
  return out;
}
}  // namespace

void setLogSink(LogSink s) {
  std::lock_guard lock(gMutex);
  sink() = std::move(s);
}

void logMessage(LogLevel level, std::string_view tag, std::string_view message) {
  LogSink s;
  {
    std::lock_guard lock(gMutex);
    s = sink();
  }
  if (s) {
    s(level, tag, message);
  } else {
    static const char* names[] = {"D", "I", "W", "E"};
    std::fprintf(stderr, "%s/%.*s: %.*s\n", names[static_cast<int>(level)],
                 static_cast<int>(tag.size()), tag.data(), static_cast<int>(message.size()),
                 message.data());
  }
}

#define HC_LOG_BODY(level, tag)              \
  va_list args;                              \
  va_start(args, format);                    \
  std::string text = vformat(format, args);  \
  va_end(args);                              \
  logMessage(level, tag, text);

void log(const char* format, ...) { HC_LOG_BODY(LogLevel::kDebug, "engine") }
void logWarning(const char* format, ...) { HC_LOG_BODY(LogLevel::kWarning, "engine") }
void logError(const char* format, ...) { HC_LOG_BODY(LogLevel::kError, "engine") }
void logPrint(LogLevel level, const char* tag, const char* format, ...) { HC_LOG_BODY(level, tag) }

}  // namespace engine
