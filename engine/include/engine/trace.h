#pragma once
// What the app does that a person or the Java part would notice (a sound, a Java call, a
// scene change) is reported here as one event. The host prints each one; tests record them.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

using TraceSink = std::function<void(std::string_view kind, std::string_view details)>;

// Several sinks may listen at once; the returned id removes one again.
int addTraceSink(TraceSink sink);
void removeTraceSink(int id);
void trace(std::string_view kind, std::string_view details);

}  // namespace engine
