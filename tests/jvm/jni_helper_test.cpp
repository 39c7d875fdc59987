// The JNI utility against a real HotSpot VM started in this process with -Xcheck:jni. Every
// message the VM prints goes through a hook; a test fails if the VM warned during it (a
// leaked local reference, a JNI call with an exception pending or unchecked, bad UTF-8).
#include "engine/jni_helper.h"

#include <gtest/gtest.h>

#include "support/test_vm.h"

#include <cstdarg>
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <utility>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/log.h"
#include "engine/trace.h"

namespace {

// Written by engine_app_init and read by the load hook test, which sets it to zero just before
// calling JNI_OnLoad.
int gHookCalls = 0;
JNIEnv* gHookEnv = nullptr;

}  // namespace

// The game's start hook, as the game would define it.
extern "C" void engine_app_init(JNIEnv* env) {
  ++gHookCalls;
  gHookEnv = env;
}

namespace engine {
namespace {

// Written with slashes, as FindClass takes class names. Traces show only the last part, "Probe".
constexpr const char* kProbe = "org/handcare/test/Probe";
// Comes from HC_HIDDEN_JAR, which the loader in force at start does not search, so finding it
// takes a loader for that jar.
constexpr const char* kHidden = "org/handcare/hidden/Hidden";

using testsupport::takeVmOutput;

// Shares one VM but gives each test a fresh record. SetUp drops what earlier tests left behind and
// installs the sinks; TearDown fails the test on a pending exception or a VM warning.
class JvmTest : public ::testing::Test {
 public:
  // One VM per process, made once and never destroyed.
  static void SetUpTestSuite() {
    // HotSpot cannot create a second VM in a process, even after the first is destroyed, so a
    // repeated suite set-up must reuse the existing one.
    if (vm_) return;
    JNIEnv* env = nullptr;
    vm_ = testsupport::createTestVm(HC_PROBE_JAR, &env);
    ASSERT_NE(vm_, nullptr);
  }

 protected:
  void SetUp() override {
    ASSERT_NE(vm_, nullptr);
    // Must come before getEnv, which returns null while no VM is set. It also captures the class
    // loader current at this moment.
    JniHelper::setJavaVM(vm_);
    env_ = JniHelper::getEnv();
    ASSERT_NE(env_, nullptr);
    // Throws away output from VM start-up and earlier tests, so TearDown judges only what was
    // printed since.
    takeVmOutput();
    callJava("takeCalls", "()Ljava/lang/String;");  // drop earlier tests' calls
    // The lambda points at this fixture, so TearDown has to remove it before the fixture is
    // destroyed. The views are copied into strings because the text behind them need not outlive
    // the call.
    sink_ = addTraceSink([this](std::string_view kind, std::string_view details) {
      std::lock_guard lock(mutex_);
      traces_.push_back(std::string(kind) + " " + std::string(details));
    });
    setLogSink([this](LogLevel level, std::string_view, std::string_view message) {
      std::lock_guard lock(mutex_);
      if (level == LogLevel::kError) errors_.emplace_back(message);
    });
  }

  void TearDown() override {
    removeTraceSink(sink_);
    setLogSink(nullptr);
    EXPECT_FALSE(env_->ExceptionCheck());
    std::string out = takeVmOutput();
    // Both spellings are searched: -Xcheck:jni reports start with "WARNING", while HotSpot's
    // general messages say "warning".
    EXPECT_EQ(out.find("WARNING"), std::string::npos) << out;
    EXPECT_EQ(out.find("warning"), std::string::npos) << out;
  }

  // Raw JNI, independent of the code under test, for reading back what Java saw.
  std::string callJava(const char* method, const char* signature) {
    jclass cls = env_->FindClass(kProbe);
    jmethodID m = env_->GetStaticMethodID(cls, method, signature);
    auto s = static_cast<jstring>(env_->CallStaticObjectMethod(cls, m));
    // Besides testing for a failure, this is the check -Xcheck:jni wants after a Java call and
    // before the next JNI call.
    EXPECT_FALSE(env_->ExceptionCheck());
    std::string out;
    if (s) {
      const char* chars = env_->GetStringUTFChars(s, nullptr);
      out = chars;
      env_->ReleaseStringUTFChars(s, chars);
      // The test's own thread does not return into Java between tests, so local references would
      // pile up unless deleted here.
      env_->DeleteLocalRef(s);
    }
    env_->DeleteLocalRef(cls);
    return out;
  }
  // Returns the calls Probe has recorded, joined with "|", and empties the record, so the next use
  // sees only newer calls.
  std::string takeCalls() { return callJava("takeCalls", "()Ljava/lang/String;"); }
  // Goes through JniHelper and therefore adds a trace line, unlike takeCalls. Tests that count
  // traces must allow for it.
  bool probeFlag(const char* method) {
    return JniHelper::callStaticBooleanMethod(kProbe, method, "()Z");
  }
  std::vector<std::string> traces() {
    std::lock_guard lock(mutex_);
    return traces_;
  }
  std::vector<std::string> errors() {
    std::lock_guard lock(mutex_);
    return errors_;
  }
  // A null jar switches back to the system loader. The setting lives on the Java side and outlasts
  // the test, so it has to be put back before the test ends.
  static void setContextLoader(const char* jar) {
    if (jar) {
      JniHelper::callStaticVoidMethod(kProbe, "useLoader", "(Ljava/lang/String;)V", jar);
    } else {
      JniHelper::callStaticVoidMethod(kProbe, "useSystemLoader", "()V");
    }
  }

  static JavaVM* vm_;
  JNIEnv* env_ = nullptr;
  // Guards traces_ and errors_, since the sinks may run on a thread that a test has started.
  std::mutex mutex_;
  std::vector<std::string> traces_;
  std::vector<std::string> errors_;
  int sink_ = 0;
};

JavaVM* JvmTest::vm_ = nullptr;

TEST_F(JvmTest, CallsReachJavaWithTheirArguments) {
  JniHelper::callStaticVoidMethod(kProbe, "ping", "()V");
  JniHelper::callStaticVoidMethod(kProbe, "sound", "(Ljava/lang/String;FZ)V",
                                  std::string("SO GOOD .mp3"), 0.5f, true);
  EXPECT_EQ(JniHelper::callStaticIntMethod(kProbe, "add", "(II)I", 2, 40), 42);
  EXPECT_EQ(takeCalls(), "ping|sound SO GOOD .mp3 0.5 true|add 2 40");
  EXPECT_TRUE(JniHelper::callStaticBooleanMethod(kProbe, "isEven", "(I)Z", 4));
  EXPECT_FALSE(JniHelper::callStaticBooleanMethod(kProbe, "isEven", "(I)Z", 3));
  EXPECT_FLOAT_EQ(JniHelper::callStaticFloatMethod(kProbe, "half", "(F)F", 3.0f), 1.5f);
  EXPECT_EQ(JniHelper::callStaticStringMethod(kProbe, "echo",
                                              "(Ljava/lang/String;)Ljava/lang/String;", "hello"),
            "hello");
  // A null Java string comes back as "", so this call cannot tell null from empty text;
  // callStaticObjectMethod can.
  EXPECT_EQ(JniHelper::callStaticStringMethod(kProbe, "nothing", "()Ljava/lang/String;"), "");
  // 2^40 = 1099511627776 does not fit in 32 bits, so a long cut short on the way would show.
  EXPECT_EQ(JniHelper::callStaticStringMethod(kProbe, "wide", "(JD)Ljava/lang/String;",
                                              jlong{1} << 40, 0.25),
            "1099511627776 0.25");
  // Text is traced in quotes, numbers and booleans bare, and 3.0f as 3. The takeCalls above is
  // absent because it uses raw JNI.
  EXPECT_EQ(traces(), (std::vector<std::string>{
                          "java Probe.ping()",
                          R"(java Probe.sound("SO GOOD .mp3", 0.5, true))",
                          "java Probe.add(2, 40)",
                          "java Probe.isEven(4)",
                          "java Probe.isEven(3)",
                          "java Probe.half(3)",
                          R"(java Probe.echo("hello"))",
                          "java Probe.nothing()",
                          "java Probe.wide(1099511627776, 0.25)",
                      }));
  EXPECT_TRUE(errors().empty());
}

TEST_F(JvmTest, ObjectResultsAreGlobalReferencesAndObjectsPassThrough) {
  jobject list = JniHelper::callStaticObjectMethod(kProbe, "makeList", "()Ljava/lang/Object;");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(env_->GetObjectRefType(list), JNIGlobalRefType);
  EXPECT_EQ(JniHelper::callStaticStringMethod(kProbe, "describe",
                                              "(Ljava/lang/Object;)Ljava/lang/String;", list),
            "[a]");
  // The caller owns the global reference; the list stays alive in the VM until it is deleted.
  env_->DeleteGlobalRef(list);
  EXPECT_EQ(JniHelper::callStaticObjectMethod(kProbe, "nothing", "()Ljava/lang/String;"), nullptr);
  // Index 0 is the makeList call. Object arguments are traced only as the word object.
  EXPECT_EQ(traces()[1], "java Probe.describe(object)");
}

TEST_F(JvmTest, TextCrossesTheBoundaryAsUtf8) {
  struct Case {
    std::string text;
    const char* units;  // UTF-16 as Java sees it
    bool valid;
  };
  // JNI's own string functions use modified UTF-8, which writes NUL and characters beyond the BMP
  // differently, so these rows fail if text is passed through unconverted. U+1F600 minus 0x10000
  // is 0xF600, whose upper ten bits give d83d and lower ten de00. In each invalid row the whole
  // bad sequence becomes a single fffd. The "\xFF" literal is split because a following a would be
  // read as another hex digit.
  const Case cases[] = {
      {"", "", true},
      {"plain", "70 6c 61 69 6e", true},
      {"\xC3\xA9", "e9", true},                 // é
      {"\xE6\x97\xA5", "65e5", true},           // 日
      {"\xF0\x9F\x98\x80", "d83d de00", true},  // 😀, outside the BMP
      {std::string("a\0b", 3), "61 0 62", true},  // NUL is a character, not an end
      {"\xFF" "a", "fffd 61", false},            // not UTF-8
      {"\xE6\x97", "fffd", false},               // cut short
      {"\xC0\x80", "fffd", false},               // overlong NUL
      {"\xED\xA0\x80", "fffd", false},           // a surrogate written as UTF-8
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.units);
    // Tests the way into Java alone, by asking for the UTF-16 units that arrived; echo below adds
    // the way back.
    EXPECT_EQ(JniHelper::callStaticStringMethod(
                  kProbe, "units", "(Ljava/lang/String;)Ljava/lang/String;", c.text),
              c.units);
    // Replaced bytes cannot be recovered, so only valid text survives the round trip.
    if (c.valid) {
      EXPECT_EQ(JniHelper::callStaticStringMethod(
                    kProbe, "echo", "(Ljava/lang/String;)Ljava/lang/String;", c.text),
                c.text);
    }
  }
  // The length is given because the text holds a NUL: 2 + 4 + 1 + 1 = 8 bytes.
  EXPECT_EQ(JniHelper::callStaticStringMethod(kProbe, "sample", "()Ljava/lang/String;"),
            std::string("\xC3\xA9\xF0\x9F\x98\x80\0x", 8));
  jstring s = JniHelper::newStringUTF(env_, "\xF0\x9F\x98\x80");
  // Java counts UTF-16 units, so one character outside the BMP has length 2.
  EXPECT_EQ(env_->GetStringLength(s), 2);
  EXPECT_EQ(JniHelper::jstring2string(env_, s), "\xF0\x9F\x98\x80");
  env_->DeleteLocalRef(s);
  EXPECT_EQ(JniHelper::jstring2string(env_, nullptr), "");
}

TEST_F(JvmTest, FailedLookupsLeaveNothingBehind) {
  struct Case {
    const char* what;
    const char* cls;
    const char* method;
    const char* signature;
  };
  // The return type is part of a JNI signature, so asking for add as (II)V finds nothing. Broken
  // throws ExceptionInInitializerError on first use and NoClassDefFoundError after that, so the
  // repeated rounds meet both.
  const Case cases[] = {
      {"missing class", "org/handcare/test/Nope", "ping", "()V"},
      {"missing method", kProbe, "nope", "()V"},
      {"wrong signature", kProbe, "ping", "(I)V"},
      {"wrong return type", kProbe, "add", "(II)V"},
      {"static initializer throws", "org/handcare/test/Broken", "value", "()I"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Enough rounds that a leaked local reference per lookup trips -Xcheck:jni.
    for (int i = 0; i < 50; ++i) {
      JniMethodInfo info;
      EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, c.cls, c.method, c.signature));
      EXPECT_FALSE(env_->ExceptionCheck());
    }
    {
      std::lock_guard lock(mutex_);
      // Traces from earlier cases would otherwise add to the count of two checked below.
      traces_.clear();
    }
    // No arguments are passed even for (I)V, because the lookup fails before any call is made. The
    // int variant then returns 0.
    JniHelper::callStaticVoidMethod(c.cls, c.method, c.signature);
    EXPECT_EQ(JniHelper::callStaticIntMethod(c.cls, c.method, c.signature), 0);
    EXPECT_FALSE(env_->ExceptionCheck());
    EXPECT_EQ(traces().size(), 2u);  // traced although nothing was called
  }
  EXPECT_EQ(takeCalls(), "");
  // The VM still works normally afterwards.
  JniMethodInfo info;
  ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, kProbe, "ping", "()V"));
  EXPECT_EQ(info.env, env_);
  info.env->CallStaticVoidMethod(info.classID, info.methodID);
  EXPECT_FALSE(info.env->ExceptionCheck());
  // After a successful lookup classID is a local reference that the caller must delete.
  info.env->DeleteLocalRef(info.classID);
  EXPECT_EQ(takeCalls(), "ping");
  // Failed lookups are not logged as errors, unlike exceptions thrown by a Java method.
  EXPECT_TRUE(errors().empty());
}

TEST_F(JvmTest, JavaExceptionsAreLoggedAndCleared) {
  for (int i = 0; i < 50; ++i) {
    JniHelper::callStaticVoidMethod(kProbe, "fail", "()V");
    // An exception left pending would make most JNI calls of the next round illegal.
    EXPECT_FALSE(env_->ExceptionCheck());
  }
  EXPECT_EQ(JniHelper::callStaticIntMethod(kProbe, "failInt", "()I"), 0);
  EXPECT_EQ(JniHelper::callStaticStringMethod(kProbe, "failString", "()Ljava/lang/String;"), "");
  EXPECT_EQ(JniHelper::callStaticObjectMethod(kProbe, "failString", "()Ljava/lang/String;"),
            nullptr);
  EXPECT_FALSE(env_->ExceptionCheck());
  std::vector<std::string> logged = errors();
  // 50 calls of fail, one of failInt and two of failString make 53. Index 50 is thus the failInt
  // message.
  ASSERT_EQ(logged.size(), 53u);
  EXPECT_NE(logged[0].find("Probe.fail"), std::string::npos) << logged[0];
  EXPECT_NE(logged[0].find("java.lang.IllegalStateException: probe failure"), std::string::npos)
      << logged[0];
  EXPECT_NE(logged[50].find("probe int failure"), std::string::npos) << logged[50];
  // The next call goes through.
  EXPECT_EQ(JniHelper::callStaticIntMethod(kProbe, "add", "(II)I", 1, 1), 2);
}

TEST_F(JvmTest, NativeThreadsAreAttachedAndDetachedAtExit) {
  JNIEnv* threadEnv = nullptr;
  JNIEnv* again = nullptr;
  bool sawItself = false;
  std::thread t([&] {
    // The first getEnv attaches the new thread to the VM; the second must return the same
    // environment, not attach again.
    threadEnv = JniHelper::getEnv();
    again = JniHelper::getEnv();
    JniHelper::callStaticVoidMethod(kProbe, "rememberThread", "()V");
    sawItself = JniHelper::callStaticBooleanMethod(kProbe, "lastThreadIsCurrent", "()Z");
    EXPECT_EQ(JniHelper::callStaticIntMethod(kProbe, "add", "(II)I", 20, 22), 42);
  });
  // The detach happens while the thread ends, so lastThreadAlive may only be asked after the join.
  // The join also makes the captured variables readable here.
  t.join();
  ASSERT_NE(threadEnv, nullptr);
  // A JNIEnv belongs to one thread, so the two must differ.
  EXPECT_NE(threadEnv, env_);
  EXPECT_EQ(again, threadEnv);
  EXPECT_TRUE(sawItself);
  EXPECT_EQ(takeCalls(), "thread|add 20 22");
  // The thread's exit detached it, which ends its Java thread.
  EXPECT_FALSE(probeFlag("lastThreadAlive"));
  EXPECT_EQ(traces().front(), "java Probe.rememberThread()");
  // Control: the same question about a live thread says yes.
  EXPECT_EQ(JniHelper::getEnv(), env_);
  JniHelper::callStaticVoidMethod(kProbe, "rememberThread", "()V");
  EXPECT_TRUE(probeFlag("lastThreadAlive"));
}

TEST_F(JvmTest, ClassesBeyondFindClassAreFoundThroughTheCapturedLoader) {
  // With the system loader in place and captured again, the hidden class must not be found. This
  // shows that the later success comes from the captured loader.
  setContextLoader(nullptr);
  JniHelper::setJavaVM(vm_);
  JniMethodInfo info;
  EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, kHidden, "answer", "()I"));

  setContextLoader(HC_HIDDEN_JAR);
  JniHelper::setJavaVM(vm_);  // captures the loader now current
  setContextLoader(nullptr);  // later changes of the context loader do not matter
  EXPECT_EQ(JniHelper::callStaticIntMethod(kHidden, "answer", "()I"), 42);
  int fromThread = 0;
  // On a freshly attached native thread FindClass searches only the system loader, so this call
  // too depends on the captured one.
  std::thread t([&] { fromThread = JniHelper::callStaticIntMethod(kHidden, "answer", "()I"); });
  t.join();
  EXPECT_EQ(fromThread, 42);
  // Missing classes still fail cleanly on the fallback path.
  for (int i = 0; i < 50; ++i) {
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, "org/handcare/hidden/Nope", "f", "()V"));
  }
  EXPECT_FALSE(env_->ExceptionCheck());
  // The system loader is current again; capturing it drops the loader for the hidden jar before
  // later tests run.
  JniHelper::setJavaVM(vm_);
}

TEST_F(JvmTest, LoadHookStoresTheVmAndStartsTheGame) {
  // Cleared first, so that the VM found afterwards can only have come from JNI_OnLoad.
  JniHelper::setJavaVM(nullptr);
  EXPECT_EQ(JniHelper::getEnv(), nullptr);
  gHookCalls = 0;
  // Called directly, as the VM would when loading the library. The result tells the VM which JNI
  // version the library needs.
  EXPECT_EQ(JNI_OnLoad(vm_, nullptr), JNI_VERSION_1_6);
  EXPECT_EQ(JniHelper::getJavaVM(), vm_);
  EXPECT_EQ(gHookCalls, 1);
  // The hook runs on the calling thread, so it must receive that thread's environment.
  EXPECT_EQ(gHookEnv, env_);
}

// The warning check in TearDown is only worth something if warnings reach it.
TEST_F(JvmTest, VmWarningsAreCaptured) {
  jclass cls = env_->FindClass(kProbe);
  jmethodID ping = env_->GetStaticMethodID(cls, "ping", "()V");
  env_->CallStaticVoidMethod(cls, ping);
  // A JNI call without the exception check that the VM asks for after a Java call.
  jclass again = env_->FindClass(kProbe);
  EXPECT_FALSE(env_->ExceptionCheck());
  env_->DeleteLocalRef(again);
  env_->DeleteLocalRef(cls);
  // Taking the output also empties it, so the warning provoked on purpose does not make TearDown
  // fail.
  std::string out = takeVmOutput();
  EXPECT_NE(out.find("WARNING"), std::string::npos) << out;
}

}  // namespace
}  // namespace engine
