/*
 * Checks the host's command line in two separate steps: parseOptions fills an Options and an error
 * text from a list of arguments, and resolveFolders then rewrites the folder fields in place. The
 * parser tests compare fields and exact messages. The folder test skips the parser and sets the
 * fields directly.
 */
#include "host/options.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"
#include "support/working_dir.h"

namespace host {
namespace {

TEST(Options, DefaultsPlayTheTourOnThePhoneSizedSurface) {
  Options options;
  std::string error;
  ASSERT_TRUE(parseOptions({}, options, error));
  EXPECT_EQ(options.scriptPath, "");
  EXPECT_EQ(options.width, 768);
  EXPECT_EQ(options.height, 1024);
  EXPECT_FALSE(options.seed);
  EXPECT_FALSE(options.help);
  EXPECT_FALSE(options.stats);
  EXPECT_TRUE(std::filesystem::exists(tourScriptPath())) << tourScriptPath();
}

TEST(Options, ReadsEveryOption) {
  Options options;
  std::string error;
  // --resources comes twice with another option between, so repeats must add up in the order
  // given. --help does not cut parsing short: the fields read before it are still checked.
  ASSERT_TRUE(parseOptions({"--script", "-", "--writable", "/tmp/w", "--resources", "/r1",
                            "--size", "1536x2048", "--resources", "/r2", "--seed", "4294967295",
                            "--shots", "out", "--stats", "--help"},
                           options, error))
      << error;
  EXPECT_EQ(options.scriptPath, "-");
  EXPECT_EQ(options.writablePath, "/tmp/w");
  EXPECT_EQ(options.resourcePaths, (std::vector<std::string>{"/r1", "/r2"}));
  EXPECT_EQ(options.width, 1536);
  EXPECT_EQ(options.height, 2048);
  EXPECT_EQ(options.seed, 4294967295u);
  EXPECT_EQ(options.shotsDir, "out");
  EXPECT_TRUE(options.stats);
  EXPECT_TRUE(options.help);
}

TEST(Options, RejectsWhatMakesNoSense) {
  // "0x10" has the right form, width 0 and height 10, yet gets the same message as malformed text.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"--size", "768"}, "--size takes WIDTHxHEIGHT in pixels, got 768"},
      {{"--size", "0x10"}, "--size takes WIDTHxHEIGHT in pixels, got 0x10"},
      {{"--size", "10x10px"}, "--size takes WIDTHxHEIGHT in pixels, got 10x10px"},
      {{"--seed", "-1"}, "--seed takes a whole number from 0 to 4294967295, got -1"},
      {{"--seed", "4294967296"}, "--seed takes a whole number from 0 to 4294967295, got 4294967296"},
      {{"--script"}, "--script needs a value"},
      {{"--fast"}, "unknown option --fast"},
      {{"tour.script"}, "unknown option tour.script"},
  };
  for (const auto& [args, message] : cases) {
    Options options;
    std::string error;
    EXPECT_FALSE(parseOptions(args, options, error)) << args.front();
    EXPECT_EQ(error, message);
  }
}

// `scripts/play` passes `--writable out/writable`: the game must find its saved files under the
// path it writes them to, whatever the working folder is by then.
TEST(Options, FoldersAreTakenAgainstTheWorkingFolder) {
  testsupport::TempDir cwd;
  testsupport::WorkingDir here(cwd.path());
  // Asked of the system rather than taken from cwd, since a temporary folder reached through a
  // symbolic link may be reported under another name.
  const std::string base = std::filesystem::current_path().string();
  // "shots/.." cancels out while the trailing slash stays. An empty folder stays empty and does
  // not turn into the working folder.
  const std::pair<std::string, std::string> cases[] = {
      {"out/writable", base + "/out/writable"},
      {"./shots/../out/shots/", base + "/out/shots/"},
      {"/abs/folder", "/abs/folder"},
      {"", ""},
  };
  for (const auto& [given, expected] : cases) {
    SCOPED_TRACE(given);
    Options options;
    options.writablePath = given;
    options.shotsDir = given;
    // A second, fixed entry shows that the list is resolved entry by entry and keeps its order.
    options.resourcePaths = {given, "res"};
    resolveFolders(options);
    EXPECT_EQ(options.writablePath, expected);
    EXPECT_EQ(options.shotsDir, expected);
    EXPECT_EQ(options.resourcePaths, (std::vector<std::string>{expected, base + "/res"}));
  }
}

}  // namespace
}  // namespace host
