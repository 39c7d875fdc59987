#pragma once
// The engine's one seam to the Java part: the VM, each thread's JNI environment, static
// method lookup and call helpers. Every call helper traces the call (kind "java", details
// `ShortClass.method(args)`) before anything else, so the host shows Java calls even where
// no VM runs. Failed lookups and Java exceptions never leave an exception pending.
#include <jni.h>

#include <initializer_list>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

// The game's start hook, which the game must define; JNI_OnLoad (defined by the engine)
// stores the VM and then calls it with the loading thread's environment. The engine refers
// to it weakly, so it links and loads without it.
extern "C" void engine_app_init(JNIEnv* env);

namespace engine {

struct JniMethodInfo {
  JNIEnv* env = nullptr;
  jclass classID = nullptr;  // a local reference the caller deletes
  jmethodID methodID = nullptr;
};

class JniHelper {
 public:
  // Also captures the calling thread's context class loader, for lookups on threads that
  // native code attached (their FindClass sees only the system classes).
  static void setJavaVM(JavaVM* vm);
  static JavaVM* getJavaVM();
  // The calling thread's environment, attaching the thread when needed; such a thread is
  // detached again when it exits. nullptr without a VM.
  static JNIEnv* getEnv();

  // classPath is slash-separated ("org/x/AppActivity"). False, with no exception pending and
  // no reference left behind, when the class or method is missing or there is no VM.
  static bool getStaticMethodInfo(JniMethodInfo& info, const char* classPath, const char* method,
                                  const char* signature);

  // "" for null.
  static std::string jstring2string(JNIEnv* env, jstring str);
  // A local reference; any UTF-8 text, including characters outside the BMP and NUL.
  static jstring newStringUTF(JNIEnv* env, const std::string& str);

  // Arguments: std::string and const char* become Java strings; bool, int, float, double,
  // long and long long (as jlong) and jobject pass through. A failed lookup or a Java
  // exception gives the fallback result (false, 0, "", nullptr); the exception is logged and
  // cleared.
  template <class... Args>
  static void callStaticVoidMethod(const std::string& classPath, const std::string& method,
                                   const std::string& signature, Args... args) {
    call(classPath, method, signature, [](JNIEnv* env, jclass c, jmethodID m, auto... a) {
      env->CallStaticVoidMethod(c, m, a...);
      return 0;
    }, 0, args...);
  }

  template <class... Args>
  static bool callStaticBooleanMethod(const std::string& classPath, const std::string& method,
                                      const std::string& signature, Args... args) {
    return call(classPath, method, signature, [](JNIEnv* env, jclass c, jmethodID m, auto... a) {
      return env->CallStaticBooleanMethod(c, m, a...) != JNI_FALSE;
    }, false, args...);
  }

  template <class... Args>
  static int callStaticIntMethod(const std::string& classPath, const std::string& method,
                                 const std::string& signature, Args... args) {
    return call(classPath, method, signature, [](JNIEnv* env, jclass c, jmethodID m, auto... a) {
      return static_cast<int>(env->CallStaticIntMethod(c, m, a...));
    }, 0, args...);
  }

  template <class... Args>
  static float callStaticFloatMethod(const std::string& classPath, const std::string& method,
                                     const std::string& signature, Args... args) {
    return call(classPath, method, signature, [](JNIEnv* env, jclass c, jmethodID m, auto... a) {
      return static_cast<float>(env->CallStaticFloatMethod(c, m, a...));
    }, 0.0f, args...);
  }

  template <class... Args>
  static std::string callStaticStringMethod(const std::string& classPath,
                                            const std::string& method,
                                            const std::string& signature, Args... args) {
    jobject result = call(classPath, method, signature,
                          [](JNIEnv* env, jclass c, jmethodID m, auto... a) {
                            return env->CallStaticObjectMethod(c, m, a...);
                          }, jobject{}, args...);
    return takeString(static_cast<jstring>(result));
  }

  // The result is a GLOBAL reference owned by the caller, who deletes it with
  // getEnv()->DeleteGlobalRef; nullptr for a null result or on failure.
  template <class... Args>
  static jobject callStaticObjectMethod(const std::string& classPath, const std::string& method,
                                        const std::string& signature, Args... args) {
    jobject result = call(classPath, method, signature,
                          [](JNIEnv* env, jclass c, jmethodID m, auto... a) {
                            return env->CallStaticObjectMethod(c, m, a...);
                          }, jobject{}, args...);
    return takeGlobal(result);
  }

 private:
  // Java strings made for one call's arguments; deleted after the call.
  class LocalRefs {
   public:
    explicit LocalRefs(JNIEnv* env) : env_(env) {}
    LocalRefs(const LocalRefs&) = delete;
    LocalRefs& operator=(const LocalRefs&) = delete;
    ~LocalRefs();
    jstring string(const std::string& s);
    JNIEnv* env() const { return env_; }

   private:
    JNIEnv* env_;
    std::vector<jobject> refs_;
  };

  static std::string renderArg(const std::string& s) { return '"' + s + '"'; }
  static std::string renderArg(const char* s) { return s ? renderArg(std::string(s)) : "null"; }
  static std::string renderArg(bool b) { return b ? "true" : "false"; }
  static std::string renderArg(int v) { return std::to_string(v); }
  static std::string renderArg(long v) { return std::to_string(v); }
  static std::string renderArg(long long v) { return std::to_string(v); }
  static std::string renderArg(float v) { return renderArg(static_cast<double>(v)); }
  static std::string renderArg(double v);
  static std::string renderArg(jobject o) { return o ? "object" : "null"; }

  static jstring toJni(LocalRefs& refs, const std::string& s) { return refs.string(s); }
  static jobject toJni(LocalRefs& refs, const char* s) {
    return s ? refs.string(s) : nullptr;
  }
  static jboolean toJni(LocalRefs&, bool b) { return b ? JNI_TRUE : JNI_FALSE; }
  static jint toJni(LocalRefs&, int v) { return v; }
  static jlong toJni(LocalRefs&, long v) { return v; }
  static jlong toJni(LocalRefs&, long long v) { return v; }
  // Variadic JNI calls read floats as doubles.
  static jdouble toJni(LocalRefs&, float v) { return v; }
  static jdouble toJni(LocalRefs&, double v) { return v; }
  static jobject toJni(LocalRefs&, jobject o) { return o; }

  static void traceCall(const std::string& classPath, const std::string& method,
                        std::initializer_list<std::string> args);
  // Checks for a Java exception after a call: logs and clears it; true if there was one.
  static bool failed(JNIEnv* env, const std::string& classPath, const std::string& method);
  static std::string takeString(jstring local);
  static jobject takeGlobal(jobject local);

  template <class R, class Invoke, class... Args>
  static R call(const std::string& classPath, const std::string& method,
                const std::string& signature, Invoke invoke, R fallback, const Args&... args) {
    traceCall(classPath, method, {renderArg(args)...});
    JniMethodInfo info;
    if (!getStaticMethodInfo(info, classPath.c_str(), method.c_str(), signature.c_str())) {
      return fallback;
    }
    R result = fallback;
    {
      LocalRefs refs(info.env);
      // A tuple, so that all strings exist (and their creation is checked) before the call.
      auto jargs = std::tuple{toJni(refs, args)...};
      if (!failed(info.env, classPath, method)) {
        result = std::apply(
            [&](auto... a) { return invoke(info.env, info.classID, info.methodID, a...); },
            jargs);
        if (failed(info.env, classPath, method)) result = fallback;
      }
    }
    info.env->DeleteLocalRef(info.classID);
    return result;
  }
};

}  // namespace engine
