#pragma once
// The native methods the Java part calls, by name, so that a host script can run their
// bodies as the Java side's call would. The bridge fills the registry.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace host {

using JavaMethod = std::function<void(const std::vector<std::string>& args)>;

// What a Java parameter holds, so a script line can be checked as the Java compiler would.
enum class JavaType { kString, kBoolean, kStringArray, kIntArray };
// An array takes the tokens up to the next "|" (or the end); a scalar takes one token.
using JavaParameters = std::vector<JavaType>;

// A second registration under the same name replaces the first. Without parameters the
// method takes any arguments as they are.
void registerJavaMethod(const std::string& name, JavaMethod method,
                        std::optional<JavaParameters> parameters = std::nullopt);
// Null when nothing is registered under the name. The pointer is valid until the registry
// changes.
const JavaMethod* findJavaMethod(const std::string& name);
// What is wrong with `args` for the method (its parameters spelled out); empty when they
// fit or the method takes anything.
std::string checkJavaArguments(const std::string& name, const std::vector<std::string>& args);
// Sorted.
std::vector<std::string> javaMethodNames();
void unregisterJavaMethod(const std::string& name);

}  // namespace host
