#pragma once
// What every fuzz target shares: a writable folder of its own, a quiet log, files from bytes.
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/ref.h"

namespace fuzzing {

// A fresh folder for this process, made the writable folder; the log is dropped (libFuzzer
// runs millions of inputs and most of them are logged as damaged).
// Never freed: the exit handler that removes the folder runs after static destructors.
inline const std::string& workDir() {
  static const std::string* dir = [] {
    std::string pattern = "/tmp/hc-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    auto* path = new std::string(pattern + "/");
    engine::FileUtils::getInstance()->setWritablePath(*path);
    engine::setLogSink([](engine::LogLevel, std::string_view, std::string_view) {});
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(workDir(), ec);
    });
    return path;
  }();
  return *dir;
}

inline std::string writeFile(const std::string& name, const uint8_t* data, size_t size) {
  const std::string path = workDir() + name;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
  return path;
}

// Empties the folder between inputs, so no file of one input is seen by the next.
inline void clearWorkDir() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(workDir(), ec))
    std::filesystem::remove_all(entry.path(), ec);
}

// A property the reader must keep: a failure is a finding, so the input is kept.
inline void check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
  }
}

}  // namespace fuzzing
