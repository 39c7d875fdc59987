// The JNI utility where no Java VM runs (the host and every test but the JVM ones): lookups
// fail quietly and the call helpers still report each call.
#include "engine/jni_helper.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/trace.h"

namespace engine {
namespace {

// Collects trace lines and log messages separately, because the helpers should report a call as a
// trace while staying silent in the log.
class JniHelperNoVmTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here makes GoogleTest skip the test body, so the expectations below never
    // run against a live Java VM.
    ASSERT_EQ(JniHelper::getJavaVM(), nullptr);
    sink_ = addTraceSink([this](std::string_view kind, std::string_view details) {
      traces_.push_back(std::string(kind) + " " + std::string(details));
    });
    setLogSink([this](LogLevel, std::string_view, std::string_view message) {
      logs_.emplace_back(message);
    });
  }
  // Both sinks capture the fixture, so they have to go before it is destroyed.
  void TearDown() override {
    removeTraceSink(sink_);
    setLogSink(nullptr);
  }
  std::vector<std::string> traces_;
  std::vector<std::string> logs_;
  int sink_ = 0;
};

// Null names are accepted as well, and a failed lookup leaves all three fields of the info null.
TEST_F(JniHelperNoVmTest, LookupsFailQuietly) {
  EXPECT_EQ(JniHelper::getEnv(), nullptr);
  JniMethodInfo info;
  EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, "org/x/AppActivity", "hideMore", "()V"));
  EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, nullptr, nullptr, nullptr));
  EXPECT_EQ(info.env, nullptr);
  EXPECT_EQ(info.classID, nullptr);
  EXPECT_EQ(info.methodID, nullptr);
  EXPECT_TRUE(logs_.empty());
  EXPECT_TRUE(traces_.empty());
}

// Without a VM each call returns an empty value of its type: 0, false, an empty string or null.
// The trace line shows the class name after its last slash, so "org/example/app/AppActivity"
// shortens to "AppActivity" and "Plain" stays whole. Strings appear in quotes, numbers and
// booleans bare, and a null object as null.
TEST_F(JniHelperNoVmTest, CallHelpersTraceAndReturnTheirFallback) {
  const std::string kActivity = "org/example/app/AppActivity";
  const std::string kMedia = "org/example/app/MediaManager";
  const std::string file = "SO GOOD .mp3";
  struct Case {
    std::function<void()> call;
    const char* line;
  };
  const Case cases[] = {
      {[&] { JniHelper::callStaticVoidMethod(kActivity, "hideMore", "()V"); },
       "java AppActivity.hideMore()"},
      {[&] {
         JniHelper::callStaticVoidMethod(kMedia, "startSound", "(Ljava/lang/String;FZ)V", file,
                                         0.5f, true);
       },
       R"(java MediaManager.startSound("SO GOOD .mp3", 0.5, true))"},
      {[&] {
         EXPECT_FLOAT_EQ(JniHelper::callStaticFloatMethod(kMedia, "getTotalDuration",
                                                          "(Ljava/lang/String;)F", "a.mp3"),
                         0.0f);
       },
       R"(java MediaManager.getTotalDuration("a.mp3"))"},
      {[&] {
         EXPECT_EQ(JniHelper::callStaticIntMethod("Plain", "f", "(IFZ)I", -3, 2.25f, false), 0);
       },
       "java Plain.f(-3, 2.25, false)"},
      {[&] { EXPECT_FALSE(JniHelper::callStaticBooleanMethod(kActivity, "isReady", "()Z")); },
       "java AppActivity.isReady()"},
      {[&] {
         EXPECT_EQ(JniHelper::callStaticStringMethod(kActivity, "path", "()Ljava/lang/String;"),
                   "");
       },
       "java AppActivity.path()"},
      {[&] {
         EXPECT_EQ(JniHelper::callStaticObjectMethod(kActivity, "obj", "(Ljava/lang/Object;)V",
                                                     jobject{}),
                   nullptr);
       },
       "java AppActivity.obj(null)"},
  };
  for (const Case& c : cases) {
    // Emptied for each case, so the comparison also proves that one call leaves exactly one line.
    traces_.clear();
    c.call();
    EXPECT_EQ(traces_, std::vector<std::string>{c.line});
  }
  EXPECT_TRUE(logs_.empty());
}

// A null environment is answered with an empty result before any string is touched.
TEST_F(JniHelperNoVmTest, StringHelpersWithoutAnEnvironment) {
  EXPECT_EQ(JniHelper::jstring2string(nullptr, nullptr), "");
  EXPECT_EQ(JniHelper::newStringUTF(nullptr, "x"), nullptr);
}

}  // namespace
}  // namespace engine
