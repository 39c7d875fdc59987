// A fresh writable folder with fresh file and settings singletons, and the error lines logged
// meanwhile: what the tests of reading and saving files start from.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "support/temp_dir.h"

namespace engine::testsupport_files {

inline void writeText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The names in `dir`, sorted.
inline std::vector<std::string> filesIn(const std::string& dir) {
  std::vector<std::string> names;
  for (auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class SavedFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SettingsStore::destroyInstance();
    FileUtils::destroyInstance();
    FileUtils::getInstance()->setWritablePath(dir.path());
    setLogSink([this](LogLevel level, std::string_view, std::string_view message) {
      if (level == LogLevel::kError) errors.emplace_back(message);
    });
  }
  void TearDown() override {
    setLogSink(nullptr);
    SettingsStore::destroyInstance();
    FileUtils::destroyInstance();
  }

  testsupport::TempDir dir;
  std::vector<std::string> errors;
};

}  // namespace engine::testsupport_files
