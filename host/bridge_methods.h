#pragma once
// Registers the bodies of the bridge's native methods with the host's `java` command.

namespace host {

// Every native method of AndroidJNI under its Java name. Arguments as the script gives them:
// booleans "true"/"1" (anything else is false); string arrays as PATH... | URL...; int
// arrays as numbers; a missing string is empty.
void registerBridgeMethods();

}  // namespace host
