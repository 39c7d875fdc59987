#pragma once
// The engine's log. Lines go to the installed sink (the host prints them; tests read
// them back); with no sink they go to standard error.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { kDebug, kInfo, kWarning, kError };

using LogSink = std::function<void(LogLevel, std::string_view tag, std::string_view message)>;

void setLogSink(LogSink sink);
void logMessage(LogLevel level, std::string_view tag, std::string_view message);
// printf-style formatting under the tag "engine".
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logError(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Android's __android_log_print stand-in: priority and tag as given.
void logPrint(LogLevel level, const char* tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

}  // namespace engine
