/*
 * Gives callers a fixed set of static tracking calls that need no instance and keep no state, so
 * they can be made in any order without a set-up step.
 */
#pragma once
// The analytics wrapper. Every operation does nothing in this system.
#include <string>

class GoogleAnalytics {
 public:
  static void setTrackUncaughtExceptions(bool track);
  static void setDispatchInterval(int seconds);
  static void setTrackerWithTrackingId(const std::string& trackingId);
  static void setCustomDimension(int index, const std::string& value);
  static void sendScreen(const std::string& name);
  static void sendEvent(const std::string& category, const std::string& action,
                        const std::string& label, long value);
};
