/*
 * Keeps a process-wide table from method name to body and optional parameter list, with one mutex
 * around each access. checkJavaArguments sorts the words of a call into the declared parameters
 * and describes the first misfit as text, without running anything. findJavaMethod hands out a
 * pointer to the body, which therefore runs outside the lock.
 */
#include "host/java_methods.h"

#include <charconv>
#include <map>
#include <mutex>

namespace host {
namespace {

constexpr const char* kArraySeparator = "|";

struct Registered {
  JavaMethod body;
  std::optional<JavaParameters> parameters;
};

std::mutex gMutex;
// Function-local, so registrations from static initialisers in other files are safe.
std::map<std::string, Registered>& registry() {
  static std::map<std::string, Registered> methods;
  return methods;
}

const char* typeName(JavaType type) {
  switch (type) {
    case JavaType::kString: return "String";
    case JavaType::kBoolean: return "boolean";
    case JavaType::kStringArray: return "String[]";
    case JavaType::kIntArray: return "int[]";
  }
  return "?";
}

bool isArray(JavaType type) { return type == JavaType::kStringArray || type == JavaType::kIntArray; }

std::string signature(const std::string& name, const JavaParameters& parameters) {
  std::string text = name + "(";
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    text += (i ? ", " : "") + std::string(typeName(parameters[i]));
  }
  return text + ")";
}

bool isInt(const std::string& token) {
  int value = 0;
  // from_chars does not accept a leading plus, so "+5" is read from the 5. A lone "+" leaves
  // nothing to read and fails the begin != end test below.
  const char* begin = token.data() + (!token.empty() && token.front() == '+');
  const char* end = token.data() + token.size();
  auto [stop, ec] = std::from_chars(begin, end, value);
  // The whole token must be used, so "12a" fails, and 2147483648 fails with an out-of-range error
  // where int has 32 bits.
  return begin != end && ec == std::errc() && stop == end;
}

// One problem with `token` as a value of `type`, or empty.
std::string checkValue(JavaType type, const std::string& token) {
  if (type == JavaType::kBoolean && token != "true" && token != "false" && token != "1" &&
      token != "0") {
    return "\"" + token + "\" is not a boolean (true or false)";
  }
  if (type == JavaType::kIntArray && !isInt(token)) return "\"" + token + "\" is not an int";
  return {};
}

std::string check(const std::string& name, const JavaParameters& parameters,
                  const std::vector<std::string>& args) {
  const std::string usage = "java " + signature(name, parameters);
  // Arrays split on "|"; scalars take one token each.
  std::vector<std::vector<std::string>> groups;
  // The first parameter alone decides how the words are grouped, so a list that starts with an
  // array is split at "|" throughout.
  bool arrays = !parameters.empty() && isArray(parameters.front());
  if (arrays) {
    // There is always a first group, so no words at all is one empty array. For (String[], int[]),
    // the words a b | 1 2 give {a, b} and {1, 2}, and a | gives {a} and an empty array.
    groups.emplace_back();
    for (const std::string& a : args) {
      if (a == kArraySeparator) {
        groups.emplace_back();
      } else {
        groups.back().push_back(a);
      }
    }
  } else {
    for (const std::string& a : args) groups.push_back({a});
  }
  if (groups.size() != parameters.size()) {
    return usage + " takes " + std::to_string(parameters.size()) +
           (parameters.size() == 1 ? " argument" : " arguments") +
           (arrays && parameters.size() > 1 ? " separated by \"|\"" : "") + ", got " +
           std::to_string(groups.size());
  }
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    for (const std::string& token : groups[i]) {
      std::string problem = checkValue(parameters[i], token);
      if (!problem.empty()) return usage + ": " + problem;
    }
  }
  return {};
}

}  // namespace

void registerJavaMethod(const std::string& name, JavaMethod method,
                        std::optional<JavaParameters> parameters) {
  std::lock_guard lock(gMutex);
  registry()[name] = {std::move(method), std::move(parameters)};
}

// The lock ends with this call, so the same name must not be registered again or removed while the
// returned body is in use.
const JavaMethod* findJavaMethod(const std::string& name) {
  std::lock_guard lock(gMutex);
  auto it = registry().find(name);
  return it == registry().end() ? nullptr : &it->second.body;
}

std::string checkJavaArguments(const std::string& name, const std::vector<std::string>& args) {
  // Copied under the lock, so the check itself runs on a private copy without holding it.
  std::optional<JavaParameters> parameters;
  {
    std::lock_guard lock(gMutex);
    auto it = registry().find(name);
    if (it == registry().end()) return "unknown java method " + name;
    parameters = it->second.parameters;
  }
  // No parameter list accepts anything, while an empty list is a real declaration that accepts no
  // arguments.
  return parameters ? check(name, *parameters, args) : std::string();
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
