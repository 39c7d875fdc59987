#include "scenes/ornaments/HandOrnaments.h"

#include <gtest/gtest.h>

#include "engine/event_dispatcher.h"
#include "engine/file_utils.h"
#include "engine/settings_store.h"
#include "support/temp_dir.h"
#include "support/world.h"

namespace {

class HandOrnamentsTest : public testing::Test {
 protected:
  HandOrnamentsTest() {
    engine::FileUtils::destroyInstance();
    engine::FileUtils::getInstance()->setWritablePath(dir.path());
    engine::SettingsStore::destroyInstance();
  }
  ~HandOrnamentsTest() override {
    engine::SettingsStore::destroyInstance();
    engine::FileUtils::destroyInstance();
  }
  engine::SettingsStore* store() { return engine::SettingsStore::getInstance(); }

  testsupport::TempDir dir;
  testsupport::World world;
};

TEST_F(HandOrnamentsTest, InitClearsTheStickerSettingsAndSavesThem) {
  store()->setFloatForKey("sticker_maintaion", 4.0f);
  store()->setFloatForKey("NoTattoUse", 11.0f);
  HandOrnaments::createScene();
  engine::SettingsStore::destroyInstance();  // read back from the file
  EXPECT_FLOAT_EQ(store()->getFloatForKey("sticker_maintaion", -1), 0.0f);
  EXPECT_FLOAT_EQ(store()->getFloatForKey("NoTattoUse", -1), 0.0f);
}

TEST_F(HandOrnamentsTest, InitSwitchesInputBackOn) {
  // The studio switches input off before its transition here.
  world.director()->getEventDispatcher()->setEnabled(false);
  HandOrnaments::createScene();
  EXPECT_TRUE(world.director()->getEventDispatcher()->isEnabled());
}

}  // namespace
