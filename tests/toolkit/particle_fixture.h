#pragma once
// A small particle definition written into a test folder, so that bursts have something to
// emit (a missing plist gives a system that never runs).
#include <string>

#include "engine/file_utils.h"
#include "engine/value.h"

namespace toolkitsupport {

// Emits 20 particles a second of 1 s life, for `duration` seconds (-1: for ever).
inline void writeParticlePlist(const std::string& fullPath, float duration = -1) {
  engine::ValueMap dict;
  dict["maxParticles"] = 50;
  dict["duration"] = duration;
  dict["particleLifespan"] = 1.0f;
  dict["emissionRate"] = 20.0f;
  dict["emitterType"] = 0;
  dict["speed"] = 10.0f;
  dict["startParticleSize"] = 4.0f;
  dict["finishParticleSize"] = 4.0f;
  dict["startColorRed"] = 1.0f;
  dict["startColorGreen"] = 1.0f;
  dict["startColorBlue"] = 1.0f;
  dict["startColorAlpha"] = 1.0f;
  dict["textureFileName"] = "spark.png";
  engine::FileUtils::getInstance()->writeValueMapToFile(dict, fullPath);
}

}  // namespace toolkitsupport
