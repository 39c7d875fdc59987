/*
 * Turns plain C++ calls into JNI calls on static Java methods, so scenes need no JNI code of their
 * own. Calls without arguments go through callVoid, while the sound calls use JniHelper directly
 * because they pass a file name and settings. The class keeps no state; the one outside value that
 * decides whether a call goes out is `effects`, read when a sound starts.
 */
#include "bridge/demoClass.h"

#include "app/Globals.h"
#include "bridge/JavaClasses.h"
#include "engine/director.h"
#include "engine/gl_view.h"
#include "engine/jni_helper.h"

using namespace engine;

namespace {

// Each descriptor must match the Java method's parameters and return type exactly, because the
// lookup uses it along with the name. In "(Ljava/lang/String;FZ)V", a String, a float (F) and a
// boolean (Z) go in and nothing (V) comes back, so the C++ arguments must follow in that order.
constexpr const char* kVoid = "()V";
constexpr const char* kStringVoid = "(Ljava/lang/String;)V";
constexpr const char* kStringFloatVoid = "(Ljava/lang/String;F)V";
constexpr const char* kStringFloatBoolVoid = "(Ljava/lang/String;FZ)V";
constexpr const char* kStringFloat = "(Ljava/lang/String;)F";

// Every call goes through JniHelper, which returns quietly on a failed lookup and clears any
// exception the Java method threw.
void callVoid(const char* classPath, const char* method) {
  JniHelper::callStaticVoidMethod(classPath, method, kVoid);
}

}  // namespace

void demoClass::getInstance() { callVoid(javaclass::kAppActivity, "getInstance"); }

void demoClass::QebPromotion_ShowMoreButton() { callVoid(javaclass::kAppActivity, "showMore"); }

void demoClass::QebPromotion_HideMoreButton() { callVoid(javaclass::kAppActivity, "hideMore"); }

void demoClass::QebPromotion_ShowHomeScreenPopup(bool show) {
  callVoid(javaclass::kAppActivity, show ? "mainScreenTrue" : "mainScreenFalse");
}

void demoClass::setMultiTouchOn(bool on) {
  // The Java view is switched even when the engine has no view yet; in that case only the engine's
  // half is skipped.
  callVoid(javaclass::kGLSurfaceView, on ? "multitouchon" : "multitouchoff");
  // The engine's view filters extra fingers itself; it must let them through as the Java
  // view now delivers them.
  if (GLView* view = Director::getInstance()->getOpenGLView()) view->setMultipleTouchEnabled(on);
}

void demoClass::ShowFullScreenAd() { callVoid(javaclass::kQebActivity, "showInterstitialAd"); }

void demoClass::Show_Banner() { callVoid(javaclass::kAppActivity, "adshow"); }

void demoClass::Hide_Banner() { callVoid(javaclass::kAppActivity, "adhide"); }

void demoClass::MoreAppBTNOnClickListener(bool) {
  callVoid(javaclass::kAppActivity, "MoreAppBTNOnClickListenerF");
}

void demoClass::rateThisApp() { callVoid(javaclass::kAndroidJNI, "rateThisApp"); }

float demoClass::GetSoundDuration(const char* file) {
  // A result of 0 can also mean that the call failed, so check it before dividing by it or timing
  // something with it.
  return JniHelper::callStaticFloatMethod(javaclass::kMediaManager, "getTotalDuration",
                                          kStringFloat, file);
}

void demoClass::startSound(const char* file, float volume, bool loop) {
  // The flag is tested only here. Setting it to 0 does not silence a sound already playing, and
  // preloading, stopping and volume changes still reach Java.
  if (effects == 0) return;
  JniHelper::callStaticVoidMethod(javaclass::kMediaManager, "startSound", kStringFloatBoolVoid,
                                  file, volume, loop);
}

void demoClass::preLoadSound(const char* file, float volume, bool loop) {
  JniHelper::callStaticVoidMethod(javaclass::kMediaManager, "preLoadSound", kStringFloatBoolVoid,
                                  file, volume, loop);
}

void demoClass::stopSound(const char* file) {
  JniHelper::callStaticVoidMethod(javaclass::kMediaManager, "stopSound", kStringVoid, file);
}

void demoClass::stopAllSound(const char* file) {
  JniHelper::callStaticVoidMethod(javaclass::kMediaManager, "stopSound", kStringVoid, file);
}

void demoClass::changeVolume(const char* file, float volume) {
  JniHelper::callStaticVoidMethod(javaclass::kMediaManager, "changeVolume", kStringFloatVoid,
                                  file, volume);
}

void demoClass::LoadQebPromotion() {}
void demoClass::Initialize_AdmobBanner() {}
void demoClass::My_LanguageCodeIs(int) {}
void demoClass::Open_Share_Sheet() {}
void demoClass::pauseAllEffects() {}
void demoClass::resumeAllEffects() {}
void demoClass::saveToGallry(std::string) {}
void demoClass::StartAnimation() {}
void demoClass::StopAnimation() {}
void demoClass::OpenCamera() {}
void demoClass::CloseCamera() {}
void demoClass::ScaleMyView_Global() {}
void demoClass::CheckInternetConnection() {}
void demoClass::isGameAvailable(const char*) {}
void demoClass::isAdVisible() {}
std::string demoClass::addPath() { return {}; }
