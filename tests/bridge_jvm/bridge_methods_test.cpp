// The host's `java` command runs the bodies of the bridge's native methods with script
// arguments.
#include "host/bridge_methods.h"

#include <gtest/gtest.h>

#include "bridge/NativeMethods.h"
#include "bridge/bridge_fixture.h"
#include "host/java_methods.h"

namespace {

using BridgeMethodsTest = bridgesupport::BridgeTest;

// The host's `java` command runs the same bodies with script arguments.
TEST_F(BridgeMethodsTest, HostRegistersEveryNativeMethod) {
  host::registerBridgeMethods();
  auto run = [](const std::string& name, const std::vector<std::string>& args) {
    const host::JavaMethod* method = host::findJavaMethod(name);
    ASSERT_NE(method, nullptr) << name;
    (*method)(args);
  };
  run("getMorePath", {"/tmp/more.png"});
  run("isMoreAppShowFromService", {"true"});
  run("isshowFullAdAtLevelScreenFromService", {"1"});
  run("FullAdClosedCallback", {"yes"});
  run("getMoreAppImgPath", {"a", "b", "|", "u"});
  run("getMoreAppBtnImgPath", {"|", "v", "w"});
  run("getMoreAppExtras", {"4", "x", "6"});
  run("ScaleMyView", {"85"});
  run("PauseView", {});
  EXPECT_TRUE(world.director()->isPaused());
  run("ResumeView", {});
  EXPECT_FALSE(world.director()->isPaused());

  EXPECT_EQ(MoreAppPath.get(), "/tmp/more.png");
  EXPECT_TRUE(isMoreAppShowFromService);
  EXPECT_TRUE(isshowFullAdAtLevelScreenFromService);
  EXPECT_FALSE(FullAdClosed);
  EXPECT_EQ(MoreAppImgPath.get(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(MoreAppImgUrl.get(), (std::vector<std::string>{"u"}));
  EXPECT_TRUE(MoreAppBTNImgPath.get().empty());
  EXPECT_EQ(MoreAppBTNImgUrl.get(), (std::vector<std::string>{"v", "w"}));
  EXPECT_EQ(MoreAppExtras.get(), (std::vector<int>{4, 0, 6}));
  EXPECT_EQ(ScalePixels.load(), 86.0f);

  // A missing argument is an empty string or false.
  run("getMorePath", {});
  run("isMoreAppShowFromService", {});
  EXPECT_EQ(MoreAppPath.get(), "");
  EXPECT_FALSE(isMoreAppShowFromService);
}

}  // namespace
