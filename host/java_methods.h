#pragma once
// The native methods the Java part calls, by name, so that a host script can run their
// bodies as the Java side's call would. The bridge fills the registry.
#include <functional>
#include <string>
#include <vector>

namespace host {

using JavaMethod = std::function<void(const std::vector<std::string>& args)>;

// A second registration under the same name replaces the first.
void registerJavaMethod(const std::string& name, JavaMethod method);
// Null when nothing is registered under the name. The pointer is valid until the registry
// changes.
const JavaMethod* findJavaMethod(const std::string& name);
// Sorted.
std::vector<std::string> javaMethodNames();
void unregisterJavaMethod(const std::string& name);

}  // namespace host
