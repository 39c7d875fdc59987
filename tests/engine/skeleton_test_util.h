#pragma once
// Shared by the skeleton tests: the fixture skeleton and a log recorder.
//
// Fixture "hand": bones root (0, 0) > palm (0, 10) > finger (0, 40, rotated 90); slots palm
// (attachment palm: 20 x 32 above the bone, trimmed region) and nail (tint ff8080, attachment
// nail: 10 x 10 along the finger, or nail_painted: 8 x 4 from a rotated region).
// Idle (1 s): palm moves up 4 and back, finger turns 20 degrees and back.
// Tap (0.5 s): palm moves by (10, 20) and takes scale x 2 at its end; the nail fades out and
// shows nail_painted from 0.25 s.
#include <string>
#include <vector>

#include "engine/log.h"

namespace engine::skeletontest {

inline const std::string kFixtureDir = std::string(HC_TEST_FIXTURES) + "/skeleton/";
inline const std::string kHandJson = kFixtureDir + "hand.json";
inline const std::string kHandAtlas = kFixtureDir + "hand.atlas";

// Records every log line while it lives.
class LogRecorder {
 public:
  LogRecorder() {
    setLogSink([this](LogLevel level, std::string_view, std::string_view message) {
      if (level == LogLevel::kWarning) warnings.emplace_back(message);
    });
  }
  ~LogRecorder() { setLogSink(nullptr); }
  LogRecorder(const LogRecorder&) = delete;
  LogRecorder& operator=(const LogRecorder&) = delete;

  std::vector<std::string> warnings;
};

}  // namespace engine::skeletontest
