/*
 * Calls the sound shortcuts and reads back what the fixture's audio recorded. The fixed shortcuts
 * are compared with a table in call order, and the sparkle is driven by scripted random draws so
 * that its choice of file is predictable.
 */
#include "toolkit/Sounds.h"

#include <gtest/gtest.h>

#include "toolkit_scene.h"

namespace {

using SoundsTest = toolkitsupport::ToolkitScene;

TEST_F(SoundsTest, EachShortcutPlaysItsFileOnceFlat) {
  struct Case {
    void (*play)();
    const char* file;
  };
  const Case cases[] = {
      {TapSound, "Other button.mp3"},
      {TapButtonSound, "Other button.mp3"},
      {PopupOpenSound, "window pop up open.mp3"},
      {PopupCloseSound, "window pop up close.mp3"},
      {PutSound, "put sound.mp3"},
      {ToolEntrySound, "tool entry.mp3"},
  };
  effects = 0;  // the switch is not consulted
  for (const Case& c : cases) c.play();
  effects = 1;
  auto played = audio()->allEffects();
  // Stops on a wrong count, since the loop below uses one index for both lists.
  ASSERT_EQ(played.size(), std::size(cases));
  for (std::size_t i = 0; i < played.size(); ++i) {
    SCOPED_TRACE(cases[i].file);
    EXPECT_EQ(played[i].file, cases[i].file);
    EXPECT_FALSE(played[i].loop);
    EXPECT_FLOAT_EQ(played[i].pitch, 1.0f);
    EXPECT_FLOAT_EQ(played[i].pan, 0.0f);
    EXPECT_FLOAT_EQ(played[i].gain, 1.0f);
  }
}

TEST_F(SoundsTest, SparkleUsesTheTwoLowestBitsOfTheDraw) {
  // The file number is the draw's low two bits plus 2: 4 has low bits 0 and gives "Sparkle 2",
  // 0xFFFFFFFE has 2 and gives "Sparkle 4", and 0x80000001 has 1 and gives "Sparkle 3".
  engine::random::script({0, 1, 2, 3, 4, 0xFFFFFFFEu, 0x80000001u});
  for (int i = 0; i < 7; ++i) PlaySparkle();
  EXPECT_EQ(effectFiles(),
            (std::vector<std::string>{"Sparkle 2.mp3", "Sparkle 3.mp3", "Sparkle 4.mp3",
                                      "Sparkle 5.mp3", "Sparkle 2.mp3", "Sparkle 4.mp3",
                                      "Sparkle 3.mp3"}));
}

}  // namespace
