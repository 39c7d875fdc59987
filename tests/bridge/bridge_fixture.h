#pragma once
// A fresh engine world with an empty writable folder (not among the search paths, as on the
// device), fresh settings and textures, no Java VM, and the bridge's and hand-over globals
// back at their start values around each test.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "app/Globals.h"
#include "bridge/NativeMethods.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "engine/texture_cache.h"
#include "scenes/design/HandOver.h"
#include "support/temp_dir.h"
#include "support/world.h"

namespace bridgesupport {

inline void resetBridgeGlobals() {
  MoreAppPath.set({});
  isMoreAppShowFromService = false;
  isshowFullAdAtLevelScreenFromService = false;
  FullAdClosed = false;
  MoreAppImgPath.set({});
  MoreAppImgUrl.set({});
  MoreAppBTNImgPath.set({});
  MoreAppBTNImgUrl.set({});
  MoreAppExtras.set({});
  MoreInterstitialDisplayRate = 3;
  MoreInterstitialRefreshRate = 3;
  MoreBTNRefreshRate = 3;
  ScalePixels = 100.0f;
  IsScaleWithAnimation = false;
  isPlayarea_finger_1 = 0;
  WhichHand = 0;
  isApplyToAll = false;
  CurrentView = 1;
  LeftNail = RightNail = fingureNailShapeValue = 1;
  Hand_Select = fingureColorValue = 1;
  effects = 1;
  isIphone5 = false;
}

class BridgeTest : public ::testing::Test {
 protected:
  BridgeTest() {
    resetBridgeGlobals();
    engine::FileUtils::destroyInstance();
    engine::FileUtils::getInstance()->setWritablePath(dir.path());
    engine::SettingsStore::destroyInstance();
    engine::TextureCache::destroyInstance();
    // Native methods log from the Java part's threads.
    engine::setLogSink([this](engine::LogLevel level, std::string_view, std::string_view text) {
      std::lock_guard lock(logMutex);
      logs.push_back((level >= engine::LogLevel::kWarning ? "W " : "") + std::string(text));
    });
  }

  ~BridgeTest() override {
    engine::setLogSink(nullptr);
    engine::Director::reset();
    engine::SettingsStore::destroyInstance();
    engine::TextureCache::destroyInstance();
    engine::FileUtils::destroyInstance();
    resetBridgeGlobals();
  }

  std::vector<std::string> javaCalls() const { return world.traces("java"); }
  bool exists(const std::string& name) const {
    return engine::FileUtils::getInstance()->isFileExist(dir.file(name));
  }
  engine::SettingsStore* settings() const { return engine::SettingsStore::getInstance(); }

  testsupport::TempDir dir;
  testsupport::World world;
  std::mutex logMutex;
  std::vector<std::string> logs;
};

}  // namespace bridgesupport
