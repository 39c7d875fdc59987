// The native methods of the Java bridge class AndroidJNI, exported under their standard JNI
// names. Each copies its Java arguments out (a null string or array as empty) and hands them
// to its body in NativeMethods.cpp; no exception is left pending when it returns.
#include <jni.h>

#include <string>
#include <vector>

#include "bridge/JavaClasses.h"
#include "bridge/NativeMethods.h"
#include "engine/jni_helper.h"

using engine::JniHelper;

// Turns calls from Java into calls of plain C++ functions. The macros build the export names, the
// helpers in the unnamed namespace copy strings and arrays into standard containers, and each
// export passes the result to the function of the same name in namespace AndroidJNI. Nothing is
// kept here between calls: the bodies store the values or act on the Director.
#define BRIDGE_JNI_NAME_(engine, method) Java_com_brindlewick_##engine##_jni_AndroidJNI_##method
// This extra level is needed because ## pastes its operands unexpanded. Passing through here first
// turns BRIDGE_ENGINE_NAME into kettle, so PauseView's export ends in
// kettle_jni_AndroidJNI_PauseView.
#define BRIDGE_JNI_NAME(engine, method) BRIDGE_JNI_NAME_(engine, method)
#define BRIDGE_NATIVE(method) BRIDGE_JNI_NAME(BRIDGE_ENGINE_NAME, method)

namespace {

// Returns whether an exception was pending. One left in place would be thrown in the Java caller,
// and most JNI calls must not be made while one is pending.
bool clearPending(JNIEnv* env) {
  if (!env->ExceptionCheck()) return false;
  env->ExceptionClear();
  return true;
}

std::string text(JNIEnv* env, jstring s) {
  std::string out = JniHelper::jstring2string(env, s);
  clearPending(env);
  return out;
}

std::vector<std::string> texts(JNIEnv* env, jobjectArray array) {
  std::vector<std::string> out;
  if (!array) return out;
  const jsize n = env->GetArrayLength(array);
  out.reserve(static_cast<std::size_t>(n));
  for (jsize i = 0; i < n; ++i) {
    auto element = static_cast<jstring>(env->GetObjectArrayElement(array, i));
    // A failed read ends the copy; the elements gathered so far are still returned.
    if (clearPending(env)) break;
    // A null element still adds an entry, so those after it keep their index.
    out.push_back(JniHelper::jstring2string(env, element));
    // One local reference at a time, however long the array.
    if (element) env->DeleteLocalRef(element);
  }
  return out;
}

std::vector<int> ints(JNIEnv* env, jintArray array) {
  std::vector<int> out;
  if (!array) return out;
  const jsize n = env->GetArrayLength(array);
  std::vector<jint> raw(static_cast<std::size_t>(n));
  if (n > 0) env->GetIntArrayRegion(array, 0, n, raw.data());
  // Gives an empty list when the copy failed, rather than the zeros raw started with.
  if (clearPending(env)) return {};
  out.assign(raw.begin(), raw.end());
  return out;
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL BRIDGE_NATIVE(getMorePath)(JNIEnv* env, jclass, jstring path) {
  AndroidJNI::getMorePath(text(env, path));
}

JNIEXPORT void JNICALL BRIDGE_NATIVE(isMoreAppShowFromService)(JNIEnv*, jclass, jboolean show) {
  AndroidJNI::isMoreAppShowFromService(show != JNI_FALSE);
}

JNIEXPORT void JNICALL BRIDGE_NATIVE(isshowFullAdAtLevelScreenFromService)(JNIEnv*, jclass,
                                                                          jboolean show) {
  AndroidJNI::isshowFullAdAtLevelScreenFromService(show != JNI_FALSE);
}

JNIEXPORT void JNICALL BRIDGE_NATIVE(PauseView)(JNIEnv*, jclass) { AndroidJNI::PauseView(); }

JNIEXPORT void JNICALL BRIDGE_NATIVE(ResumeView)(JNIEnv*, jclass) { AndroidJNI::ResumeView(); }

JNIEXPORT void JNICALL BRIDGE_NATIVE(FullAdClosedCallback)(JNIEnv*, jclass, jboolean closed) {
  AndroidJNI::FullAdClosedCallback(closed != JNI_FALSE);
}

JNIEXPORT void JNICALL BRIDGE_NATIVE(getMoreAppImgPath)(JNIEnv* env, jclass, jobjectArray paths,
                                                       jobjectArray urls) {
  // Named first so that the paths are read before the urls; the order of evaluating two call
  // arguments is unspecified.
  std::vector<std::string> p = texts(env, paths);
  AndroidJNI::getMoreAppImgPath(p, texts(env, urls));
}

JNIEXPORT void JNICALL BRIDGE_NATIVE(getMoreAppBtnImgPath)(JNIEnv* env, jclass,
                                                          jobjectArray paths, jobjectArray urls) {
  std::vector<std::string> p = texts(env, paths);
  AndroidJNI::getMoreAppBtnImgPath(p, texts(env, urls));
}

// Position gives each number its meaning: {5, 2} sets the display rate to 5 and the interstitial
// refresh rate to 2, and leaves the button's rate as it was.
JNIEXPORT void JNICALL BRIDGE_NATIVE(getMoreAppExtras)(JNIEnv* env, jclass, jintArray values) {
  AndroidJNI::getMoreAppExtras(ints(env, values));
}

// The body adds 1 to the leading integer: "120" stores 121, and text without digits stores 1.
JNIEXPORT void JNICALL BRIDGE_NATIVE(ScaleMyView)(JNIEnv* env, jclass, jstring value) {
  AndroidJNI::ScaleMyView(text(env, value));
}

}  // extern "C"
