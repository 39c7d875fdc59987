/*
 * Connects native code to the Java VM: it gives threads a JNI environment, finds classes and
 * static methods, converts strings between UTF-8 and Java's UTF-16, and turns Java exceptions into
 * log lines. JNI_OnLoad passes the VM to setJavaVM, which has to come first, since getEnv reads
 * the stored VM and gives nullptr without one. setJavaVM also captures a class loader, the second
 * choice when FindClass fails. Local references are deleted here or handed to the caller, because
 * a native thread that stays attached has no returning Java frame to free them.
 */
#include "engine/jni_helper.h"

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>

#include "engine/log.h"
#include "engine/trace.h"

// Weak, so the engine links without the game; JNI_OnLoad calls it only when present.
extern "C" void engine_app_init(JNIEnv* env) __attribute__((weak));

namespace engine {
namespace {

constexpr const char* kTraceKind = "java";

// Atomic because getEnv reads it without gLoaderMutex. setJavaVM calls getEnv while holding that
// mutex, so locking it in getEnv would deadlock.
std::atomic<JavaVM*> gVm{nullptr};

// The class loader seen at setJavaVM time, with ClassLoader.loadClass, for threads whose
// FindClass cannot see the app's classes.
std::mutex gLoaderMutex;
// A global reference, because a local one is tied to the thread and native call that made it.
// Guarded by gLoaderMutex together with gLoadClass.
jobject gLoader = nullptr;
// Stays valid without a reference to its class, as java.lang.ClassLoader is a core class that is
// not unloaded.
jmethodID gLoadClass = nullptr;

// Holds the VM for a thread that getEnv attached. Elsewhere the value stays null, and pthread does
// not run the destructor for a null value.
pthread_key_t gDetachKey;
pthread_once_t gDetachKeyOnce = PTHREAD_ONCE_INIT;

// Called by pthread at thread exit with the stored value; a thread must detach from the VM before
// it ends.
void detachThread(void* vm) { static_cast<JavaVM*>(vm)->DetachCurrentThread(); }
void makeDetachKey() { pthread_key_create(&gDetachKey, detachThread); }

// Clears a pending exception the caller does not care to report; true if there was one.
bool clearException(JNIEnv* env) {
  if (!env->ExceptionCheck()) return false;
  env->ExceptionClear();
  return true;
}

// Takes the variable by reference and nulls it, so a second call on it does nothing.
template <class T>
void deleteLocal(JNIEnv* env, T& ref) {
  if (ref) env->DeleteLocalRef(ref);
  ref = nullptr;
}

// Thread.currentThread().getContextClassLoader() as a global reference, or nullptr.
jobject contextClassLoader(JNIEnv* env) {
  // Once the Thread class is found, a failed step leaves this null and still falls through to the
  // deletes below. Exceptions are cleared between steps because most JNI calls must not run with
  // one pending.
  jobject result = nullptr;
  jobject thread = nullptr;
  jobject loader = nullptr;
  jclass threadClass = env->FindClass("java/lang/Thread");
  if (clearException(env)) return nullptr;
  jmethodID current = env->GetStaticMethodID(threadClass, "currentThread", "()Ljava/lang/Thread;");
  // Skipped if the first lookup failed, as its exception is still pending at this point.
  jmethodID getLoader =
      current ? env->GetMethodID(threadClass, "getContextClassLoader", "()Ljava/lang/ClassLoader;")
              : nullptr;
  if (!clearException(env) && getLoader) {
    thread = env->CallStaticObjectMethod(threadClass, current);
    if (!clearException(env) && thread) {
      loader = env->CallObjectMethod(thread, getLoader);
      if (!clearException(env) && loader) result = env->NewGlobalRef(loader);
    }
  }
  deleteLocal(env, loader);
  deleteLocal(env, thread);
  deleteLocal(env, threadClass);
  return result;
}

// On failure GetMethodID returns null, so clearing the exception is enough and the caller sees
// nullptr.
jmethodID loadClassMethod(JNIEnv* env) {
  jclass loaderClass = env->FindClass("java/lang/ClassLoader");
  if (clearException(env)) return nullptr;
  jmethodID m = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
  clearException(env);
  deleteLocal(env, loaderClass);
  return m;
}

// Through the captured loader; a local reference or nullptr, never a pending exception.
jclass loadThroughLoader(JNIEnv* env, const char* classPath) {
  jobject loader = nullptr;
  jmethodID loadClass = nullptr;
  {
    // The lock covers just the copying. The local reference keeps the loader alive if setJavaVM
    // deletes the global one meanwhile, and loadClass then runs Java code without the mutex held.
    std::lock_guard lock(gLoaderMutex);
    if (gLoader) loader = env->NewLocalRef(gLoader);
    loadClass = gLoadClass;
  }
  if (!loader || !loadClass) {
    deleteLocal(env, loader);
    return nullptr;
  }
  // loadClass wants dots where FindClass wants slashes: "java/lang/Thread" becomes
  // "java.lang.Thread".
  std::string dotted = classPath;
  for (char& c : dotted) {
    if (c == '/') c = '.';
  }
  jclass cls = nullptr;
  jstring name = JniHelper::newStringUTF(env, dotted);
  if (name) {
    cls = static_cast<jclass>(env->CallObjectMethod(loader, loadClass, name));
    if (clearException(env)) cls = nullptr;
  }
  // NewString can return null with an OutOfMemoryError pending, a case the branch above does not
  // clear.
  clearException(env);
  deleteLocal(env, name);
  deleteLocal(env, loader);
  return cls;
}

// On a thread attached from native code FindClass searches the system loader, which does not know
// the app's classes; those are found by the second lookup. The result is a local reference the
// caller must delete.
jclass findClass(JNIEnv* env, const char* classPath) {
  jclass cls = env->FindClass(classPath);
  if (!clearException(env) && cls) return cls;
  deleteLocal(env, cls);
  return loadThroughLoader(env, classPath);
}

// The exception must already be cleared, since this makes JNI calls. If toString itself throws,
// that is cleared too and the default text is returned.
std::string describeThrowable(JNIEnv* env, jthrowable ex) {
  std::string text = "unknown exception";
  jclass throwable = env->FindClass("java/lang/Throwable");
  if (clearException(env)) return text;
  jmethodID toString = env->GetMethodID(throwable, "toString", "()Ljava/lang/String;");
  if (!clearException(env) && toString) {
    auto str = static_cast<jstring>(env->CallObjectMethod(ex, toString));
    if (!clearException(env) && str) text = JniHelper::jstring2string(env, str);
    deleteLocal(env, str);
  }
  deleteLocal(env, throwable);
  return text;
}

// Expects a code point up to 0x10FFFF that is no surrogate, which utf16ToUtf8 ensures. U+20AC
// takes the three-byte branch and gives E2 82 AC.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

constexpr char32_t kReplacement = 0xFFFD;

// Standard UTF-8 to UTF-16; each malformed sequence becomes U+FFFD. (JNI's own UTF
// functions use modified UTF-8, which differs for NUL and characters outside the BMP.)
std::u16string utf8ToUtf16(const std::string& in) {
  std::u16string out;
  // Enough for any input: one to three bytes give at most one unit, and four bytes give two.
  out.reserve(in.size());
  std::size_t i = 0;
  const std::size_t n = in.size();
  while (i < n) {
    auto b = static_cast<unsigned char>(in[i]);
    int extra;
    char32_t c;
    // The smallest value that needs this sequence length. It exposes overlong forms: C0 80 decodes
    // to 0, below 0x80, and is rejected.
    char32_t min;
    if (b < 0x80) {
      out += static_cast<char16_t>(b);
      ++i;
      continue;
    } else if ((b & 0xE0) == 0xC0) {
      extra = 1, c = b & 0x1F, min = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
      extra = 2, c = b & 0x0F, min = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
      extra = 3, c = b & 0x07, min = 0x10000;
    } else {
      // A continuation byte without a lead, or a byte from F8 up.
      out += static_cast<char16_t>(kReplacement);
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    for (; j < n && j <= i + extra; ++j) {
      auto cb = static_cast<unsigned char>(in[j]);
      if ((cb & 0xC0) != 0x80) break;
      c = (c << 6) | (cb & 0x3F);
    }
    // The first test catches a sequence cut short by the end of input or by a byte that is no
    // continuation.
    if (j != i + 1 + extra || c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
      out += static_cast<char16_t>(kReplacement);
      // Resumes at the byte that broke the sequence, so it is not lost: E2 82 41 gives one U+FFFD
      // and then "A".
      i = std::max(j, i + 1);
      continue;
    }
    if (c >= 0x10000) {
      // Splits into a surrogate pair: U+1F600 leaves 0xF600, whose upper bits 0x3D give D83D and
      // lower bits 0x200 give DE00.
      c -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (c >> 10));
      out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    } else {
      out += static_cast<char16_t>(c);
    }
    i = j;
  }
  return out;
}

std::string utf16ToUtf8(const jchar* s, std::size_t n) {
  std::string out;
  out.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    char32_t c = s[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
      // The reverse of the split in utf8ToUtf16: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
      // 0x1F600.
      c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = kReplacement;  // a lone surrogate has no UTF-8 form
    }
    appendUtf8(out, c);
  }
  return out;
}

}  // namespace

void JniHelper::setJavaVM(JavaVM* vm) {
  std::lock_guard lock(gLoaderMutex);
  if (gLoader) {
    // Done before the new VM is stored, so getEnv still answers for the VM that made the
    // reference.
    if (JNIEnv* env = getEnv()) env->DeleteGlobalRef(gLoader);
    gLoader = nullptr;
  }
  gLoadClass = nullptr;
  gVm.store(vm);
  if (!vm) return;
  // The loader captured is the calling thread's context loader, so the choice of thread decides
  // which classes the fallback can find.
  if (JNIEnv* env = getEnv()) {
    gLoadClass = loadClassMethod(env);
    gLoader = contextClassLoader(env);
  }
}

JavaVM* JniHelper::getJavaVM() { return gVm.load(); }

JNIEnv* JniHelper::getEnv() {
  JavaVM* vm = gVm.load();
  if (!vm) return nullptr;
  JNIEnv* env = nullptr;
  jint status = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
  if (status == JNI_OK) return env;
  if (status != JNI_EDETACHED) {
    logError("JNI: GetEnv failed (%d)", static_cast<int>(status));
    return nullptr;
  }
  if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
    logError("JNI: cannot attach the thread to the VM");
    return nullptr;
  }
  // Only threads attached here are detached at exit; Java's own threads are not ours.
  pthread_once(&gDetachKeyOnce, makeDetachKey);
  // A non-null value is what makes detachThread run when this thread exits.
  pthread_setspecific(gDetachKey, vm);
  return env;
}

// On success info.classID is a local reference that the caller must delete. On failure info is
// left untouched and no exception stays pending.
bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* classPath,
                                    const char* method, const char* signature) {
  if (!classPath || !method || !signature) return false;
  JNIEnv* env = getEnv();
  if (!env) return false;
  jclass cls = findClass(env, classPath);
  if (!cls) {
    log("JNI: class %s not found", classPath);
    return false;
  }
  jmethodID id = env->GetStaticMethodID(cls, method, signature);
  if (clearException(env) || !id) {
    log("JNI: static method %s.%s%s not found", classPath, method, signature);
    env->DeleteLocalRef(cls);
    return false;
  }
  info.env = env;
  info.classID = cls;
  info.methodID = id;
  return true;
}

// Works from the length, not a terminator, so embedded NUL characters survive. A null string gives
// an empty result.
std::string JniHelper::jstring2string(JNIEnv* env, jstring str) {
  if (!env || !str) return {};
  jsize n = env->GetStringLength(str);
  const jchar* chars = env->GetStringChars(str, nullptr);
  if (!chars) {
    clearException(env);
    return {};
  }
  std::string out = utf16ToUtf8(chars, static_cast<std::size_t>(n));
  env->ReleaseStringChars(str, chars);
  return out;
}

// Takes standard UTF-8 despite the JNI function of similar name. The result is a local reference,
// or null, possibly with an exception pending.
jstring JniHelper::newStringUTF(JNIEnv* env, const std::string& str) {
  if (!env) return nullptr;
  std::u16string units = utf8ToUtf16(str);
  static_assert(sizeof(char16_t) == sizeof(jchar));
  return env->NewString(reinterpret_cast<const jchar*>(units.data()),
                        static_cast<jsize>(units.size()));
}

JniHelper::LocalRefs::~LocalRefs() {
  for (jobject r : refs_) env_->DeleteLocalRef(r);
}

// The reference belongs to this object and ends with it, so the caller must not delete it. A null
// result is not recorded.
jstring JniHelper::LocalRefs::string(const std::string& s) {
  jstring js = newStringUTF(env_, s);
  if (js) refs_.push_back(js);
  return js;
}

// %g keeps six significant digits, so 1234567 is rendered as 1.23457e+06; the longest result fits
// the buffer easily.
std::string JniHelper::renderArg(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

void JniHelper::traceCall(const std::string& classPath, const std::string& method,
                          std::initializer_list<std::string> args) {
  // Without a slash rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
  // "java/lang/Math", "max" and two arguments give "Math.max(1, 2)".
  std::string details = classPath.substr(classPath.rfind('/') + 1);
  details += '.';
  details += method;
  details += '(';
  bool first = true;
  for (const std::string& a : args) {
    if (!first) details += ", ";
    details += a;
    first = false;
  }
  details += ')';
  trace(kTraceKind, details);
}

bool JniHelper::failed(JNIEnv* env, const std::string& classPath, const std::string& method) {
  if (!env->ExceptionCheck()) return false;
  jthrowable ex = env->ExceptionOccurred();
  // Must precede describeThrowable, whose JNI calls are not allowed while the exception is
  // pending; the local reference keeps the throwable itself.
  env->ExceptionClear();
  std::string text = describeThrowable(env, ex);
  deleteLocal(env, ex);
  logError("JNI: %s.%s threw %s", classPath.c_str(), method.c_str(), text.c_str());
  return true;
}

// Consumes the local reference: the caller must not use or delete it afterwards.
std::string JniHelper::takeString(jstring local) {
  if (!local) return {};
  JNIEnv* env = getEnv();
  std::string out = jstring2string(env, local);
  env->DeleteLocalRef(local);
  return out;
}

// Trades the local reference for a global one, usable on other threads, which the caller must
// delete in the end.
jobject JniHelper::takeGlobal(jobject local) {
  if (!local) return nullptr;
  JNIEnv* env = getEnv();
  jobject global = env->NewGlobalRef(local);
  env->DeleteLocalRef(local);
  return global;
}

}  // namespace engine

// The VM is stored before the game's hook runs, so the hook gets a working environment and can use
// JniHelper itself.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
  engine::JniHelper::setJavaVM(vm);
  if (engine_app_init) engine_app_init(engine::JniHelper::getEnv());
  return JNI_VERSION_1_6;
}
