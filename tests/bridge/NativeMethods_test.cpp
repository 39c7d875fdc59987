// The bodies of the native methods, as the JNI exports and the host's `java` command run them.
#include "bridge/NativeMethods.h"

#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <cstdlib>
#include <thread>
#include <vector>

#include "bridge/bridge_fixture.h"
#include "engine/director.h"
#include "engine/scene.h"

namespace {

using bridgesupport::BridgeTest;
using NativeMethodsTest = BridgeTest;

// The leading whitespace and sign are accepted and reading stops at the first character that is
// not a digit. The stored scale is that integer plus one, and the call also raises
// IsScaleWithAnimation.
TEST_F(NativeMethodsTest, ScaleMyViewTakesTheLeadingIntegerPlusOne) {
  struct Case {
    const char* text;
    float pixels;
  };
  // "12abc" reads 12 and gives 13, "4.9" reads 4 and gives 5, and "0x10" stops at the x, so 0
  // gives 1. Text without leading digits counts as 0. Numbers outside the int range clamp to its
  // limits, and the one is added in double because INT_MAX + 1 would overflow an int.
  const Case cases[] = {
      {"85", 86.0f},        {"  -3", -2.0f},     {"+7", 8.0f},     {"12abc", 13.0f},
      {"abc", 1.0f},        {"", 1.0f},          {"4.9", 5.0f},    {"0x10", 1.0f},
      {"99999999999", static_cast<float>(static_cast<double>(INT_MAX) + 1)},
      {"-99999999999", static_cast<float>(static_cast<double>(INT_MIN) + 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Lowered for every case, otherwise the flag raised by the previous case would satisfy the
    // check below.
    IsScaleWithAnimation = false;
    AndroidJNI::ScaleMyView(c.text);
    EXPECT_EQ(ScalePixels.load(), c.pixels);
    EXPECT_TRUE(IsScaleWithAnimation);
  }
}

TEST_F(NativeMethodsTest, ScaleMyViewAsksForTheTaskbarOnlyBeforeTheFirstScene) {
  AndroidJNI::ScaleMyView("85");
  EXPECT_EQ(javaCalls(), std::vector<std::string>{"AndroidJNI.taskbarRemoveCallback()"});

  world.director()->runWithScene(engine::Scene::create());
  world.frames(1);
  // Drops the taskbar call recorded by the first ScaleMyView, so the empty list below speaks only
  // for the second one.
  world.clearTraces();
  AndroidJNI::ScaleMyView("40");
  EXPECT_EQ(ScalePixels.load(), 41.0f);
  EXPECT_TRUE(javaCalls().empty());
}

// Position decides the rate: element 0 is the interstitial display rate, 1 the interstitial
// refresh rate, 2 the button refresh rate.
TEST_F(NativeMethodsTest, ExtrasFillTheRatesTheyReach) {
  AndroidJNI::getMoreAppExtras({7, 9});
  EXPECT_EQ(MoreAppExtras.get(), (std::vector<int>{7, 9}));
  EXPECT_EQ(MoreInterstitialDisplayRate, 7);
  EXPECT_EQ(MoreInterstitialRefreshRate, 9);
  // Two elements do not reach the third rate, which keeps the 3 set by resetBridgeGlobals.
  EXPECT_EQ(MoreBTNRefreshRate, 3);

  // The fourth element stays in the list but sets none of the three rates.
  AndroidJNI::getMoreAppExtras({1, 2, 5, 8});
  EXPECT_EQ(MoreAppExtras.get(), (std::vector<int>{1, 2, 5, 8}));
  EXPECT_EQ(MoreBTNRefreshRate, 5);

  // Empty: the list empties, every rate keeps its value.
  AndroidJNI::getMoreAppExtras({});
  EXPECT_TRUE(MoreAppExtras.get().empty());
  EXPECT_EQ(MoreInterstitialDisplayRate, 1);
  EXPECT_EQ(MoreInterstitialRefreshRate, 2);
  EXPECT_EQ(MoreBTNRefreshRate, 5);
}

// Paths and URLs are stored independently: two paths may come with one URL, and an empty list
// clears its own half of the pair.
TEST_F(NativeMethodsTest, ListsAreReplacedWhole) {
  AndroidJNI::getMoreAppImgPath({"a.png", "b.png"}, {"u1"});
  EXPECT_EQ(MoreAppImgPath.get(), (std::vector<std::string>{"a.png", "b.png"}));
  EXPECT_EQ(MoreAppImgUrl.get(), (std::vector<std::string>{"u1"}));
  AndroidJNI::getMoreAppImgPath({}, {"u2", "u3"});
  EXPECT_TRUE(MoreAppImgPath.get().empty());
  EXPECT_EQ(MoreAppImgUrl.get(), (std::vector<std::string>{"u2", "u3"}));

  AndroidJNI::getMoreAppBtnImgPath({"btn.png"}, {});
  EXPECT_EQ(MoreAppBTNImgPath.get(), (std::vector<std::string>{"btn.png"}));
  EXPECT_TRUE(MoreAppBTNImgUrl.get().empty());
  // The other pair is untouched.
  EXPECT_EQ(MoreAppImgUrl.get(), (std::vector<std::string>{"u2", "u3"}));
}

TEST_F(NativeMethodsTest, FlagsPathAndDirector) {
  AndroidJNI::getMorePath("/data/more.png");
  AndroidJNI::getMorePath("/data/more2.png");
  EXPECT_EQ(MoreAppPath.get(), "/data/more2.png");
  // Two lines per call, in call order. The fixture puts "W " before warnings and above, so this
  // also pins both messages below warning level.
  EXPECT_EQ(logs, (std::vector<std::string>{"MoreAppBTNImgPath : /data/more.png", "img Path 1",
                                            "MoreAppBTNImgPath : /data/more2.png", "img Path 1"}));

  AndroidJNI::isMoreAppShowFromService(true);
  AndroidJNI::isshowFullAdAtLevelScreenFromService(true);
  AndroidJNI::FullAdClosedCallback(true);
  EXPECT_TRUE(isMoreAppShowFromService);
  EXPECT_TRUE(isshowFullAdAtLevelScreenFromService);
  EXPECT_TRUE(FullAdClosed);
  AndroidJNI::isshowFullAdAtLevelScreenFromService(false);
  EXPECT_FALSE(isshowFullAdAtLevelScreenFromService);

  AndroidJNI::PauseView();
  EXPECT_TRUE(world.director()->isPaused());
  AndroidJNI::ResumeView();
  EXPECT_FALSE(world.director()->isPaused());
  EXPECT_TRUE(javaCalls().empty());
}

}  // namespace

namespace {

// The Java part may call before the GL thread has made the director, from several threads at
// once; every call must reach one and the same director. Run in a fresh process, where no
// director exists yet.
TEST(NativeMethodsThreads, FirstCallsFromJavaThreadsShareOneDirector) {
  // The threadsafe style starts the test program anew for the child instead of only forking, so a
  // director made by an earlier test cannot be there already.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The block runs in the child process, so the verdict travels back as the exit code: 0 if all
  // threads saw one director. std::_Exit ends the child without running static destructors.
  EXPECT_EXIT(
      {
        constexpr int kThreads = 16;
        std::atomic<bool> go{false};
        std::vector<engine::Director*> seen(kThreads, nullptr);
        std::vector<std::thread> threads;
        for (int i = 0; i < kThreads; ++i) {
          // The index is captured by value because the loop goes on changing i. Each thread writes
          // only its own slot of seen, and the slots are read after the joins, so no lock is
          // needed.
          threads.emplace_back([&, i] {
            while (!go) std::this_thread::yield();
            // Odd threads pause and even ones resume, so both entry points race to be the first to
            // need the director.
            if (i % 2)
              AndroidJNI::PauseView();
            else
              AndroidJNI::ResumeView();
            seen[i] = engine::Director::getInstance();
          });
        }
        go = true;
        for (auto& t : threads) t.join();
        bool one = true;
        for (engine::Director* d : seen) one &= d == engine::Director::getInstance();
        std::_Exit(one ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
