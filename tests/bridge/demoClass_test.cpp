// Calls into the Java part, with no VM: each call still shows as a "java" trace line, and
// nothing else happens.
#include "bridge/demoClass.h"

#include <gtest/gtest.h>

#include <functional>

#include "bridge/bridge_fixture.h"
#include "engine/gl_view.h"

namespace {

using bridgesupport::BridgeTest;
using DemoClassTest = BridgeTest;

// One row of the table below. The std::function lets operations with different arguments, or
// several calls in a row, run through the same loop.
struct CallCase {
  const char* name;
  std::function<void()> call;
  const char* trace;  // nullptr: no Java call at all
};

// With no VM the trace line is the only evidence of a call, written as class, method and
// arguments. Strings appear in quotes and floats in short form, so 1.0f shows as 1.
// GetSoundDuration has no Java answer here and must return 0.
TEST_F(DemoClassTest, EachOperationCallsItsJavaMethod) {
  const CallCase cases[] = {
      {"getInstance", [] { demoClass::getInstance(); }, "AppActivity.getInstance()"},
      {"show more", [] { demoClass::QebPromotion_ShowMoreButton(); }, "AppActivity.showMore()"},
      {"hide more", [] { demoClass::QebPromotion_HideMoreButton(); }, "AppActivity.hideMore()"},
      {"popup on", [] { demoClass::QebPromotion_ShowHomeScreenPopup(true); },
       "AppActivity.mainScreenTrue()"},
      {"popup off", [] { demoClass::QebPromotion_ShowHomeScreenPopup(false); },
       "AppActivity.mainScreenFalse()"},
      {"multi-touch on", [] { demoClass::setMultiTouchOn(true); },
       "KettleGLSurfaceView.multitouchon()"},
      {"multi-touch off", [] { demoClass::setMultiTouchOn(false); },
       "KettleGLSurfaceView.multitouchoff()"},
      {"advert", [] { demoClass::ShowFullScreenAd(); }, "QebActivity.showInterstitialAd()"},
      {"banner on", [] { demoClass::Show_Banner(); }, "AppActivity.adshow()"},
      {"banner off", [] { demoClass::Hide_Banner(); }, "AppActivity.adhide()"},
      {"more-apps click", [] { demoClass::MoreAppBTNOnClickListener(true); },
       "AppActivity.MoreAppBTNOnClickListenerF()"},
      {"rate", [] { demoClass::rateThisApp(); }, "AndroidJNI.rateThisApp()"},
      {"duration", [] { EXPECT_EQ(demoClass::GetSoundDuration("a.mp3"), 0.0f); },
       R"(MediaManager.getTotalDuration("a.mp3"))"},
      {"start sound", [] { demoClass::startSound("SO GOOD .mp3", 0.5f, true); },
       R"(MediaManager.startSound("SO GOOD .mp3", 0.5, true))"},
      {"preload", [] { demoClass::preLoadSound("b.mp3", 1.0f, false); },
       R"(MediaManager.preLoadSound("b.mp3", 1, false))"},
      {"stop", [] { demoClass::stopSound("c.mp3"); }, R"(MediaManager.stopSound("c.mp3"))"},
      {"stop all sends the name to stopSound", [] { demoClass::stopAllSound("d.mp3"); },
       R"(MediaManager.stopSound("d.mp3"))"},
      {"volume", [] { demoClass::changeVolume("e.mp3", 0.25f); },
       R"(MediaManager.changeVolume("e.mp3", 0.25))"},
      {"no body", [] {
         // None of the calls in this row may leave a Java trace. Giving one of them a call into
         // Java makes the row fail, and it then needs a row of its own.
         demoClass::LoadQebPromotion();
         demoClass::Initialize_AdmobBanner();
         demoClass::My_LanguageCodeIs(3);
         demoClass::Open_Share_Sheet();
         demoClass::pauseAllEffects();
         demoClass::resumeAllEffects();
         demoClass::saveToGallry("x.png");
         demoClass::StartAnimation();
         demoClass::StopAnimation();
         demoClass::OpenCamera();
         demoClass::CloseCamera();
         demoClass::ScaleMyView_Global();
         demoClass::CheckInternetConnection();
         demoClass::isGameAvailable("com.x");
         demoClass::isAdVisible();
         // The only result checked in this row; the other calls are just run.
         EXPECT_EQ(demoClass::addPath(), "");
       },
       nullptr},
  };
  for (const CallCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Traces pile up in the world, so each row starts from an empty list.
    world.clearTraces();
    c.call();
    if (c.trace) {
      // Comparing the whole list also catches a repeated or additional Java call, not just a
      // missing one.
      EXPECT_EQ(javaCalls(), std::vector<std::string>{c.trace});
    } else {
      EXPECT_TRUE(javaCalls().empty());
    }
  }
}

TEST_F(DemoClassTest, StartSoundWithEffectsOffMakesNoJavaCall) {
  // The fixture starts every test with effects at 1 and restores it afterwards, so the switch does
  // not leak into other tests.
  effects = 0;
  demoClass::startSound("SO GOOD .mp3", 1.0f, false);
  EXPECT_TRUE(javaCalls().empty());
  // The preload does not look at the switch.
  demoClass::preLoadSound("SO GOOD .mp3", 1.0f, false);
  // startSound left no trace, so the single entry belongs to the preload.
  EXPECT_EQ(javaCalls().size(), 1u);
}

// setMultiTouchOn has two effects: the Java call checked in the table above, and the flag on the
// engine's own view checked here.
TEST_F(DemoClassTest, MultiTouchSwitchesTheEnginesViewToo) {
  // The view must start with multi-touch off, or the first check after switching it on would prove
  // nothing. ASSERT ends the test at once in that case.
  ASSERT_FALSE(world.view()->isMultipleTouchEnabled());
  demoClass::setMultiTouchOn(true);
  EXPECT_TRUE(world.view()->isMultipleTouchEnabled());
  demoClass::setMultiTouchOn(false);
  EXPECT_FALSE(world.view()->isMultipleTouchEnabled());
}

}  // namespace
