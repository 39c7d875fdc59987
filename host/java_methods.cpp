#include "host/java_methods.h"

#include <map>
#include <mutex>

namespace host {
namespace {
std::mutex gMutex;
// Function-local, so registrations from static initialisers in other files are safe.
std::map<std::string, JavaMethod>& registry() {
  static std::map<std::string, JavaMethod> methods;
  return methods;
}
}  // namespace

void registerJavaMethod(const std::string& name, JavaMethod method) {
  std::lock_guard lock(gMutex);
  registry()[name] = std::move(method);
}

const JavaMethod* findJavaMethod(const std::string& name) {
  std::lock_guard lock(gMutex);
  auto it = registry().find(name);
  return it == registry().end() ? nullptr : &it->second;
}

std::vector<std::string> javaMethodNames() {
  std::lock_guard lock(gMutex);
  std::vector<std::string> names;
  for (const auto& entry : registry()) names.push_back(entry.first);
  return names;
}

void unregisterJavaMethod(const std::string& name) {
  std::lock_guard lock(gMutex);
  registry().erase(name);
}

}  // namespace host
