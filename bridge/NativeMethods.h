#pragma once
// What the Java part hands over through the native methods of its bridge class AndroidJNI,
// and the plain bodies of those methods. The JNI exports (AndroidJNI.cpp) and the desktop
// host both call the bodies. The bodies may run on any of the Java part's threads: flags and
// numbers are atomics, strings and lists are SharedValues; scenes read them on the GL thread.
#include <atomic>
#include <string>
#include <vector>

#include "bridge/SharedValue.h"

// The more-apps button's picture file (read by MoreAppBTNCommon).
extern SharedValue<std::string> MoreAppPath;
// The more-apps button may be shown.
extern std::atomic<bool> isMoreAppShowFromService;
// The title screen shows an advert and a plain fade on its way to the selection screen.
extern std::atomic<bool> isshowFullAdAtLevelScreenFromService;
extern std::atomic<bool> FullAdClosed;
extern SharedValue<std::vector<std::string>> MoreAppImgPath;
extern SharedValue<std::vector<std::string>> MoreAppImgUrl;
extern SharedValue<std::vector<std::string>> MoreAppBTNImgPath;
extern SharedValue<std::vector<std::string>> MoreAppBTNImgUrl;
extern SharedValue<std::vector<int>> MoreAppExtras;
// 3 each until the Java part sends its extras.
extern std::atomic<int> MoreInterstitialDisplayRate;
extern std::atomic<int> MoreInterstitialRefreshRate;
extern std::atomic<int> MoreBTNRefreshRate;
// ScalePixels and IsScaleWithAnimation are hand-over globals (scenes/design/HandOver.h).

// The bodies, one per Java native method, with the Java arguments already copied out (a null
// Java string or array arrives here empty).
namespace AndroidJNI {

void getMorePath(const std::string& path);
void isMoreAppShowFromService(bool show);
void isshowFullAdAtLevelScreenFromService(bool show);
void PauseView();
void ResumeView();
void FullAdClosedCallback(bool closed);
void getMoreAppImgPath(const std::vector<std::string>& paths, const std::vector<std::string>& urls);
void getMoreAppBtnImgPath(const std::vector<std::string>& paths,
                          const std::vector<std::string>& urls);
void getMoreAppExtras(const std::vector<int>& values);
// ScalePixels = the text's leading integer + 1; asks the Java part to remove its taskbar
// when no scene runs yet.
void ScaleMyView(const std::string& value);

// The leading decimal integer of `text` as the C library reads it (blanks and a sign allowed,
// no digits give 0), saturated at the int range.
int leadingInteger(const std::string& text);

}  // namespace AndroidJNI
