// The bridge inside a real HotSpot VM (started in this process with -Xcheck:jni): the game's
// shared library is loaded by Java as the app loads it, its native methods are called from
// Java (also from several Java threads while a native thread runs the frame loop), and every
// call the bridge makes into Java must reach a method of exactly that name and descriptor.
// A test fails if the VM printed a warning during it.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "support/test_vm.h"
#include <jni.h>

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <functional>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "bridge/JavaClasses.h"
#include "bridge/MoreAppBTNCommon.h"
#include "bridge/NativeMethods.h"
#include "bridge/bridge_fixture.h"
#include "bridge/demoClass.h"
#include "engine/director.h"
#include "engine/image.h"
#include "engine/jni_helper.h"
#include "engine/scene.h"
#include "scenes/design/HandOver.h"

namespace {

using engine::JniHelper;

constexpr const char* kDriver = "org/handcare/bridgetest/Driver";
constexpr const char* kCalls = "org/handcare/bridgetest/Calls";

const char* const kNativeMethods[] = {
    "getMorePath",       "isMoreAppShowFromService", "isshowFullAdAtLevelScreenFromService",
    "PauseView",         "ResumeView",               "FullAdClosedCallback",
    "getMoreAppImgPath", "getMoreAppBtnImgPath",     "getMoreAppExtras",
    "ScaleMyView",
};

using testsupport::takeVmOutput;

// The JNI export name of a native method of the bridge class.
std::string jniName(const std::string& method) {
  std::string name = "Java_";
  for (char c : std::string(javaclass::kAndroidJNI)) name += c == '/' ? '_' : c;
  return name + "_" + method;
}

class BridgeJvmTest : public bridgesupport::BridgeTest {
 public:
  // One VM per process, made once and never destroyed; the game library is loaded into it
  // the way the app's Java part loads it.
  static void SetUpTestSuite() {
    if (vm_) return;
    JNIEnv* env = nullptr;
    vm_ = testsupport::createTestVm(HC_BRIDGE_JAR, &env);
    ASSERT_NE(vm_, nullptr);
    jclass driver = env->FindClass(kDriver);
    ASSERT_NE(driver, nullptr);
    jmethodID load = env->GetStaticMethodID(driver, "load", "(Ljava/lang/String;)V");
    jstring path = env->NewStringUTF(HC_GAME_LIBRARY);
    env->CallStaticVoidMethod(driver, load, path);
    if (env->ExceptionCheck()) {
      env->ExceptionDescribe();
      env->ExceptionClear();
      FAIL() << "System.load failed for " << HC_GAME_LIBRARY;
    }
    env->DeleteLocalRef(path);
    env->DeleteLocalRef(driver);
  }

 protected:
  void SetUp() override {
    ASSERT_NE(vm_, nullptr);
    ASSERT_EQ(vm_->GetEnv(reinterpret_cast<void**>(&env_), JNI_VERSION_1_6), JNI_OK);
    takeVmOutput();
    takeCalls();
  }

  void TearDown() override {
    EXPECT_FALSE(env_->ExceptionCheck());
    std::string out = takeVmOutput();
    EXPECT_EQ(out.find("WARNING"), std::string::npos) << out;
    EXPECT_EQ(out.find("warning"), std::string::npos) << out;
  }

  // Raw JNI, independent of the code under test. Fails the test on a Java exception.
  template <class... Args>
  void callStatic(const char* cls, const char* method, const char* signature, Args... args) {
    jclass c = env_->FindClass(cls);
    ASSERT_NE(c, nullptr) << cls;
    jmethodID m = env_->GetStaticMethodID(c, method, signature);
    ASSERT_NE(m, nullptr) << method;
    env_->CallStaticVoidMethod(c, m, args...);
    if (env_->ExceptionCheck()) {
      env_->ExceptionDescribe();
      env_->ExceptionClear();
      ADD_FAILURE() << cls << "." << method << " threw";
    }
    env_->DeleteLocalRef(c);
  }
  void drive(const char* method) { callStatic(kDriver, method, "()V"); }

  // The calls Java received since the last take, "|"-separated.
  std::string takeCalls() {
    jclass c = env_->FindClass(kCalls);
    jmethodID m = env_->GetStaticMethodID(c, "take", "()Ljava/lang/String;");
    auto s = static_cast<jstring>(env_->CallStaticObjectMethod(c, m));
    EXPECT_FALSE(env_->ExceptionCheck());
    std::string out;
    if (s) {
      const char* chars = env_->GetStringUTFChars(s, nullptr);
      out = chars;
      env_->ReleaseStringUTFChars(s, chars);
      env_->DeleteLocalRef(s);
    }
    env_->DeleteLocalRef(c);
    return out;
  }

  std::string writePicture(const std::string& name) {
    std::vector<uint8_t> pixels(90 * 50 * 4, 200);
    engine::RefPtr<engine::Image> image = engine::adopt(new engine::Image());
    image->initWithRawData(pixels.data(), 90, 50, false);
    EXPECT_TRUE(image->saveToFile(dir.file(name)));
    return dir.file(name);
  }

  static JavaVM* vm_;
  JNIEnv* env_ = nullptr;
};

JavaVM* BridgeJvmTest::vm_ = nullptr;

TEST_F(BridgeJvmTest, JavaAndThisProgramShareOneCopyOfTheGame) {
  // JNI_OnLoad ran in the library Java loaded; this program sees the VM it stored.
  EXPECT_EQ(JniHelper::getJavaVM(), vm_);
  // The library this program was linked with is the file Java loaded, opened once.
  Dl_info linked{};
  ASSERT_NE(dladdr(reinterpret_cast<void*>(&demoClass::getInstance), &linked), 0);
  void* byJava = dlopen(HC_GAME_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
  void* byProgram = dlopen(linked.dli_fname, RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(byJava, nullptr);
  EXPECT_EQ(byJava, byProgram) << linked.dli_fname;
  for (const char* method : kNativeMethods) {
    EXPECT_NE(dlsym(byJava, jniName(method).c_str()), nullptr) << jniName(method);
  }
  dlclose(byProgram);
  dlclose(byJava);
  // What Java stores through the library, this program reads.
  callStatic(javaclass::kAndroidJNI, "isMoreAppShowFromService", "(Z)V", JNI_TRUE);
  EXPECT_TRUE(isMoreAppShowFromService);
}

TEST_F(BridgeJvmTest, EachNativeMethodStoresWhatJavaHandsOver) {
  drive("sendAll");
  EXPECT_EQ(MoreAppPath.get(), "/data/more.png");
  EXPECT_TRUE(isMoreAppShowFromService);
  EXPECT_TRUE(isshowFullAdAtLevelScreenFromService);
  EXPECT_TRUE(FullAdClosed);
  EXPECT_EQ(MoreAppImgPath.get(), (std::vector<std::string>{"a.png", "b.png"}));
  EXPECT_EQ(MoreAppImgUrl.get(), (std::vector<std::string>{"u1"}));
  EXPECT_EQ(MoreAppBTNImgPath.get(), (std::vector<std::string>{"btn.png"}));
  EXPECT_EQ(MoreAppBTNImgUrl.get(), (std::vector<std::string>{"u2", "u3"}));
  EXPECT_EQ(MoreAppExtras.get(), (std::vector<int>{7, 9}));
  EXPECT_EQ(MoreInterstitialDisplayRate, 7);
  EXPECT_EQ(MoreInterstitialRefreshRate, 9);
  EXPECT_EQ(MoreBTNRefreshRate, 3);
  EXPECT_EQ(ScalePixels.load(), 86.0f);
  EXPECT_TRUE(IsScaleWithAnimation);
  // No scene runs yet, so the Java part was asked to remove its taskbar.
  EXPECT_EQ(takeCalls(), "AndroidJNI.taskbarRemoveCallback");
  {
    std::lock_guard lock(logMutex);
    EXPECT_NE(std::find(logs.begin(), logs.end(), "MoreAppBTNImgPath : /data/more.png"), logs.end());
  }

  drive("sendOff");
  EXPECT_FALSE(isMoreAppShowFromService);
  EXPECT_FALSE(isshowFullAdAtLevelScreenFromService);
  EXPECT_FALSE(FullAdClosed);

  drive("sendWidePath");
  EXPECT_EQ(MoreAppPath.get(), "/data/\xC3\x9C" "ber \xF0\x9F\x98\x80.png");

  drive("pause");
  EXPECT_TRUE(world.director()->isPaused());
  drive("resume");
  EXPECT_FALSE(world.director()->isPaused());
  EXPECT_EQ(takeCalls(), "");
}

TEST_F(BridgeJvmTest, NullArgumentsArriveEmpty) {
  AndroidJNI::getMoreAppExtras({1, 2, 3});
  AndroidJNI::getMorePath("/data/old.png");
  drive("sendNulls");
  EXPECT_EQ(MoreAppPath.get(), "");
  EXPECT_TRUE(MoreAppImgPath.get().empty());
  EXPECT_EQ(MoreAppImgUrl.get(), (std::vector<std::string>{"", "x"}));
  EXPECT_TRUE(MoreAppBTNImgPath.get().empty());
  EXPECT_TRUE(MoreAppBTNImgUrl.get().empty());
  EXPECT_TRUE(MoreAppExtras.get().empty());
  EXPECT_EQ(MoreInterstitialDisplayRate, 1);
  EXPECT_EQ(ScalePixels.load(), 1.0f);
}

TEST_F(BridgeJvmTest, EveryCallIntoJavaReachesItsExactMethodAndDescriptor) {
  struct Case {
    const char* name;
    std::function<void()> call;
    std::string received;
  };
  std::string allDeletions;
  for (int f = 1; f <= 10; ++f) {
    for (const std::string& name :
         {"Image_Save_Hand_" + std::to_string(f) + ".png",
          "Image_PhotoSave_Hand" + std::to_string(f) + ".png",
          "Image_PhotoSave_Sticker" + std::to_string(f) + ".png"}) {
      if (!allDeletions.empty()) allDeletions += "|";
      allDeletions += "AndroidJNI.deleteFile " + name;
    }
  }
  const Case cases[] = {
      {"getInstance", [] { demoClass::getInstance(); }, "AppActivity.getInstance"},
      {"show more", [] { demoClass::QebPromotion_ShowMoreButton(); }, "AppActivity.showMore"},
      {"hide more", [] { demoClass::QebPromotion_HideMoreButton(); }, "AppActivity.hideMore"},
      {"popup", [] {
         demoClass::QebPromotion_ShowHomeScreenPopup(true);
         demoClass::QebPromotion_ShowHomeScreenPopup(false);
       },
       "AppActivity.mainScreenTrue|AppActivity.mainScreenFalse"},
      {"multi-touch", [] {
         demoClass::setMultiTouchOn(true);
         demoClass::setMultiTouchOn(false);
       },
       "KettleGLSurfaceView.multitouchon|KettleGLSurfaceView.multitouchoff"},
      {"advert", [] { demoClass::ShowFullScreenAd(); }, "QebActivity.showInterstitialAd"},
      {"banner", [] {
         demoClass::Show_Banner();
         demoClass::Hide_Banner();
       },
       "AppActivity.adshow|AppActivity.adhide"},
      {"more-apps click", [] { demoClass::MoreAppBTNOnClickListener(false); },
       "AppActivity.MoreAppBTNOnClickListenerF"},
      {"rate", [] { demoClass::rateThisApp(); }, "AndroidJNI.rateThisApp"},
      {"duration", [] { EXPECT_EQ(demoClass::GetSoundDuration("SO GOOD .mp3"), 2.5f); },
       "MediaManager.getTotalDuration SO GOOD .mp3"},
      {"sounds", [] {
         demoClass::startSound("a.mp3", 0.5f, true);
         demoClass::preLoadSound("b.mp3", 1.0f, false);
         demoClass::stopSound("c.mp3");
         demoClass::stopAllSound("d.mp3");
         demoClass::changeVolume("e.mp3", 0.25f);
       },
       "MediaManager.startSound a.mp3 0.5 true|MediaManager.preLoadSound b.mp3 1.0 false|"
       "MediaManager.stopSound c.mp3|MediaManager.stopSound d.mp3|"
       "MediaManager.changeVolume e.mp3 0.25"},
      {"taskbar", [] { AndroidJNI::ScaleMyView("3"); }, "AndroidJNI.taskbarRemoveCallback"},
      {"one finger", [] { demoClass::removeSticker(3); },
       "AndroidJNI.deleteFile Image_Save_Hand_3.png|AndroidJNI.deleteFile "
       "Image_PhotoSave_Hand3.png|AndroidJNI.deleteFile Image_PhotoSave_Sticker3.png"},
      {"a hand", [] {
         isPlayarea_finger_1 = 9;
         demoClass::Right_hand_remove();
       },
       "AndroidJNI.deleteFile Image_Save_Hand_9.png|AndroidJNI.deleteFile "
       "Image_PhotoSave_Hand9.png|AndroidJNI.deleteFile Image_PhotoSave_Sticker9.png"},
      {"all pictures", [] { demoClass::removeTexcher(); }, allDeletions},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.call();
    EXPECT_FALSE(env_->ExceptionCheck());
    EXPECT_EQ(takeCalls(), c.received);
  }
}

TEST_F(BridgeJvmTest, TheMoreAppsButtonCallsJavaFromTheFrameLoop) {
  engine::Scene* scene = engine::Scene::create();
  MoreAppBTNCommon* more = MoreAppBTNCommon::create();
  scene->addChild(more);
  world.director()->runWithScene(scene);
  world.frames(1);
  EXPECT_EQ(takeCalls(), "AppActivity.mainScreenFalse|AppActivity.hideMore");

  drive("sendOff");
  jstring path = env_->NewStringUTF(writePicture("more.png").c_str());
  callStatic(javaclass::kAndroidJNI, "getMorePath", "(Ljava/lang/String;)V", path);
  env_->DeleteLocalRef(path);
  world.frames(2);
  EXPECT_FALSE(more->MoreAppBTN->isVisible());
  callStatic(javaclass::kAndroidJNI, "isMoreAppShowFromService", "(Z)V", JNI_TRUE);
  world.frames(1);
  ASSERT_TRUE(more->MoreAppBTN->isVisible());
  EXPECT_EQ(more->MoreAppBTN->getContentSize(), (engine::Size{90, 50}));
  more->MoreAppBTN->setPosition(200, 300);
  world.tap({200, 300});
  EXPECT_EQ(takeCalls(), "AppActivity.MoreAppBTNOnClickListenerF");
}

TEST_F(BridgeJvmTest, AJavaExceptionIsClearedBeforeTheNextCall) {
  callStatic(kCalls, "throwOnNextCall", "()V");
  demoClass::QebPromotion_ShowMoreButton();
  EXPECT_FALSE(env_->ExceptionCheck());
  demoClass::QebPromotion_HideMoreButton();
  EXPECT_EQ(takeCalls(), "AppActivity.showMore|AppActivity.hideMore");

  // A deletion that throws does not stop the ones after it.
  callStatic(kCalls, "throwOnNextCall", "()V");
  demoClass::removeSticker(2);
  EXPECT_FALSE(env_->ExceptionCheck());
  EXPECT_EQ(takeCalls(),
            "AndroidJNI.deleteFile Image_Save_Hand_2.png|AndroidJNI.deleteFile "
            "Image_PhotoSave_Hand2.png|AndroidJNI.deleteFile Image_PhotoSave_Sticker2.png");
  std::lock_guard lock(logMutex);
  EXPECT_NE(std::find_if(logs.begin(), logs.end(),
                         [](const std::string& l) { return l.find("threw") != std::string::npos; }),
            logs.end());
}

// The Java part's threads hand values over while this thread (the GL thread, which owns the
// GL context) runs the frame loop, whose more-apps button reads them every frame. A second
// native thread sets the Java part going; the pause and resume calls land on the director
// while it steps.
TEST_F(BridgeJvmTest, JavaThreadsCallAtOnceWhileTheFrameLoopRuns) {
  const std::string picture = writePicture("more.png");
  MoreAppBTNCommon* more = MoreAppBTNCommon::create();
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(more);
  world.director()->runWithScene(scene);
  world.frames(1);
  takeCalls();

  std::atomic<bool> done{false};
  jlong calls = 0;
  bool threw = false;
  std::thread java([&] {
    JNIEnv* env = nullptr;
    if (vm_->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
      threw = true;
      done = true;
      return;
    }
    jclass driver = env->FindClass(kDriver);
    jmethodID hammer = env->GetStaticMethodID(driver, "hammer", "(IILjava/lang/String;)J");
    jstring path = env->NewStringUTF(picture.c_str());
    calls = env->CallStaticLongMethod(driver, hammer, jint{6}, jint{1500}, path);
    threw = env->ExceptionCheck();
    if (threw) {
      env->ExceptionDescribe();
      env->ExceptionClear();
    }
    env->DeleteLocalRef(path);
    env->DeleteLocalRef(driver);
    vm_->DetachCurrentThread();
    done = true;
  });

  long during = 0;
  while (!done) {
    world.frames(1);
    ++during;
  }
  java.join();
  // The last values are in; the button picks the picture up on the next frame.
  world.frames(1);

  ASSERT_FALSE(threw);
  EXPECT_EQ(calls, 6 * 1500 * 10 + 6);
  EXPECT_FALSE(world.director()->isPaused());
  EXPECT_GT(during, 0);
  EXPECT_TRUE(more->MoreAppBTN->isVisible());
  EXPECT_EQ(more->MoreAppBTN->getContentSize(), (engine::Size{90, 50}));
  EXPECT_EQ(MoreAppPath.get(), picture);
  EXPECT_TRUE(isMoreAppShowFromService);
  EXPECT_EQ(MoreAppExtras.get(), (std::vector<int>{4, 5, 6}));
  EXPECT_EQ(MoreInterstitialDisplayRate, 4);
  EXPECT_EQ(MoreInterstitialRefreshRate, 5);
  EXPECT_EQ(MoreBTNRefreshRate, 6);
  EXPECT_EQ(MoreAppImgPath.get(), (std::vector<std::string>{"last.png"}));
  EXPECT_EQ(MoreAppImgUrl.get(), (std::vector<std::string>{"last-url"}));
  EXPECT_EQ(ScalePixels.load(), 50.0f);
  // A scene ran all along, so the Java part was never asked for its taskbar.
  EXPECT_EQ(takeCalls(), "");
}

}  // namespace
