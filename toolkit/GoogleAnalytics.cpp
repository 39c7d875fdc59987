#include "toolkit/GoogleAnalytics.h"

// No analytics service sits behind the wrapper in this system.

void GoogleAnalytics::setTrackUncaughtExceptions(bool) {}
void GoogleAnalytics::setDispatchInterval(int) {}
void GoogleAnalytics::setTrackerWithTrackingId(const std::string&) {}
void GoogleAnalytics::setCustomDimension(int, const std::string&) {}
void GoogleAnalytics::sendScreen(const std::string&) {}
void GoogleAnalytics::sendEvent(const std::string&, const std::string&, const std::string&,
                                long) {}
