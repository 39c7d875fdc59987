/*
 * Connects Java method names to the AndroidJNI functions, so that a call given as a list of
 * strings can be run on the host. Each registration pairs a name with a lambda that turns the
 * strings into the function's real arguments and with the Java parameter types it expects. The
 * small helpers above it do the converting and accept short lists.
 */
#include "host/bridge_methods.h"

#include <string>
#include <vector>

#include "bridge/NativeMethods.h"
#include "host/java_methods.h"

namespace host {
namespace {

using Args = std::vector<std::string>;

constexpr const char* kArraySeparator = "|";

// A missing argument reads as an empty string, which flag in turn takes as false.
std::string arg(const Args& args, std::size_t i) { return i < args.size() ? args[i] : std::string(); }

bool flag(const Args& args) {
  const std::string v = arg(args, 0);
  return v == "true" || v == "1";
}

// PATH... | URL...: the two string arrays of one call.
std::pair<Args, Args> twoArrays(const Args& args) {
  // Splits at the first separator only: a, b, |, c gives {a, b} and {c}. A later "|" is kept as an
  // ordinary element, and without a separator everything lands in the first array.
  std::pair<Args, Args> out;
  bool second = false;
  for (const std::string& a : args) {
    if (!second && a == kArraySeparator) {
      second = true;
      continue;
    }
    (second ? out.second : out.first).push_back(a);
  }
  return out;
}

// Gives one number per argument, in order, so positions in the int array match those in the
// script.
std::vector<int> numbers(const Args& args) {
  std::vector<int> out;
  for (const std::string& a : args) out.push_back(AndroidJNI::leadingInteger(a));
  return out;
}

}  // namespace

void registerBridgeMethods() {
  using T = JavaType;
  registerJavaMethod(
      "getMorePath", [](const Args& a) { AndroidJNI::getMorePath(arg(a, 0)); }, {{T::kString}});
  registerJavaMethod(
      "isMoreAppShowFromService", [](const Args& a) { AndroidJNI::isMoreAppShowFromService(flag(a)); },
      {{T::kBoolean}});
  registerJavaMethod(
      "isshowFullAdAtLevelScreenFromService",
      [](const Args& a) { AndroidJNI::isshowFullAdAtLevelScreenFromService(flag(a)); },
      {{T::kBoolean}});
  registerJavaMethod("PauseView", [](const Args&) { AndroidJNI::PauseView(); }, JavaParameters{});
  registerJavaMethod("ResumeView", [](const Args&) { AndroidJNI::ResumeView(); }, JavaParameters{});
  registerJavaMethod(
      "FullAdClosedCallback", [](const Args& a) { AndroidJNI::FullAdClosedCallback(flag(a)); },
      {{T::kBoolean}});
  registerJavaMethod(
      "getMoreAppImgPath",
      [](const Args& a) {
        auto [paths, urls] = twoArrays(a);
        AndroidJNI::getMoreAppImgPath(paths, urls);
      },
      {{T::kStringArray, T::kStringArray}});
  registerJavaMethod(
      "getMoreAppBtnImgPath",
      [](const Args& a) {
        auto [paths, urls] = twoArrays(a);
        AndroidJNI::getMoreAppBtnImgPath(paths, urls);
      },
      {{T::kStringArray, T::kStringArray}});
  registerJavaMethod(
      "getMoreAppExtras", [](const Args& a) { AndroidJNI::getMoreAppExtras(numbers(a)); },
      {{T::kIntArray}});
  registerJavaMethod(
      "ScaleMyView", [](const Args& a) { AndroidJNI::ScaleMyView(arg(a, 0)); }, {{T::kString}});
}

}  // namespace host
