#include "bridge/NativeMethods.h"

#include <climits>
#include <cstdlib>

#include "bridge/JavaClasses.h"
#include "engine/director.h"
#include "engine/jni_helper.h"
#include "engine/log.h"
#include "scenes/design/HandOver.h"

using namespace engine;

// Empty before the application starts: constant-initialised, so a Java call that comes
// early finds them ready.
constinit SharedValue<std::string> MoreAppPath;
constinit std::atomic<bool> isMoreAppShowFromService{false};
constinit std::atomic<bool> isshowFullAdAtLevelScreenFromService{false};
constinit std::atomic<bool> FullAdClosed{false};
constinit SharedValue<std::vector<std::string>> MoreAppImgPath;
constinit SharedValue<std::vector<std::string>> MoreAppImgUrl;
constinit SharedValue<std::vector<std::string>> MoreAppBTNImgPath;
constinit SharedValue<std::vector<std::string>> MoreAppBTNImgUrl;
constinit SharedValue<std::vector<int>> MoreAppExtras;
constinit std::atomic<int> MoreInterstitialDisplayRate{3};
constinit std::atomic<int> MoreInterstitialRefreshRate{3};
constinit std::atomic<int> MoreBTNRefreshRate{3};

namespace AndroidJNI {

void getMorePath(const std::string& path) {
  MoreAppPath.set(path);
  log("MoreAppBTNImgPath : %s", path.c_str());
  log("img Path 1");
}

void isMoreAppShowFromService(bool show) { ::isMoreAppShowFromService = show; }

void isshowFullAdAtLevelScreenFromService(bool show) {
  ::isshowFullAdAtLevelScreenFromService = show;
}

void PauseView() { Director::getInstance()->pause(); }

void ResumeView() { Director::getInstance()->resume(); }

void FullAdClosedCallback(bool closed) { ::FullAdClosed = closed; }

void getMoreAppImgPath(const std::vector<std::string>& paths,
                       const std::vector<std::string>& urls) {
  MoreAppImgPath.set(paths);
  MoreAppImgUrl.set(urls);
}

void getMoreAppBtnImgPath(const std::vector<std::string>& paths,
                          const std::vector<std::string>& urls) {
  MoreAppBTNImgPath.set(paths);
  MoreAppBTNImgUrl.set(urls);
}

void getMoreAppExtras(const std::vector<int>& values) {
  MoreAppExtras.set(values);
  // A rate whose element is missing keeps its earlier value.
  if (values.size() >= 1) MoreInterstitialDisplayRate = values[0];
  if (values.size() >= 2) MoreInterstitialRefreshRate = values[1];
  if (values.size() >= 3) MoreBTNRefreshRate = values[2];
}

int leadingInteger(const std::string& text) {
  // strtol rather than atoi: the same reading, but a number too long for an int saturates
  // instead of being undefined.
  long v = std::strtol(text.c_str(), nullptr, 10);
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

void ScaleMyView(const std::string& value) {
  // In double, so the largest int plus 1 does not overflow.
  ScalePixels = static_cast<float>(static_cast<double>(leadingInteger(value)) + 1.0);
  IsScaleWithAnimation = true;
  if (!Director::getInstance()->hasRunningScene()) {
    JniHelper::callStaticVoidMethod(javaclass::kAndroidJNI, "taskbarRemoveCallback", "()V");
  }
}

}  // namespace AndroidJNI
