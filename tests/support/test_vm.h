#pragma once
// The one Java VM a test process may hold, run with -Xcheck:jni; whatever the VM prints is
// kept so a test can fail on any warning.
#include <jni.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <iterator>
#include <mutex>
#include <string>
#include <utility>

namespace testsupport {

inline std::mutex& vmOutputMutex() {
  static std::mutex m;
  return m;
}

inline std::string& vmOutput() {
  static std::string s;
  return s;
}

inline jint JNICALL captureVmOutput(FILE* stream, const char* format, va_list args) {
  va_list copy;
  va_copy(copy, args);
  char buf[1024];
  int n = std::vsnprintf(buf, sizeof buf, format, copy);
  va_end(copy);
  if (n > 0) {
    std::lock_guard lock(vmOutputMutex());
    vmOutput().append(buf, std::min<std::size_t>(static_cast<std::size_t>(n), sizeof buf - 1));
  }
  return std::vfprintf(stream, format, args);
}

// What the VM printed since the last call.
inline std::string takeVmOutput() {
  std::lock_guard lock(vmOutputMutex());
  return std::exchange(vmOutput(), {});
}

// Null when the VM cannot be made.
inline JavaVM* createTestVm(const std::string& classPath, JNIEnv** env) {
  std::string option = "-Djava.class.path=" + classPath;
  JavaVMOption options[] = {
      {const_cast<char*>(option.c_str()), nullptr},
      {const_cast<char*>("-Xcheck:jni"), nullptr},
      {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&captureVmOutput)},
  };
  JavaVMInitArgs args{};
  args.version = JNI_VERSION_1_8;
  args.nOptions = static_cast<jint>(std::size(options));
  args.options = options;
  args.ignoreUnrecognized = JNI_FALSE;
  JavaVM* vm = nullptr;
  if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(env), &args) != JNI_OK) return nullptr;
  return vm;
}

}  // namespace testsupport
