/*
 * Gives each interface sound its clip and sends them all through playOnce, so a change to the
 * playback values there affects every one.
 */
#include "toolkit/Sounds.h"

#include <cstdint>
#include <string>

#include "engine/audio_engine.h"
#include "engine/random.h"

namespace {

// Shared by TapSound and TapButtonSound, so changing the file changes both.
constexpr const char* kTapSound = "Other button.mp3";
constexpr const char* kPopupOpenSound = "window pop up open.mp3";
constexpr const char* kPopupCloseSound = "window pop up close.mp3";
constexpr const char* kPutSound = "put sound.mp3";
constexpr const char* kToolEntrySound = "tool entry.mp3";
constexpr const char* kSparkleSounds[4] = {"Sparkle 2.mp3", "Sparkle 3.mp3", "Sparkle 4.mp3",
                                           "Sparkle 5.mp3"};

void playOnce(const std::string& file) {
  engine::AudioEngine::getInstance()->playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

}  // namespace

void TapSound() { playOnce(kTapSound); }
void TapButtonSound() { playOnce(kTapSound); }
void PopupOpenSound() { playOnce(kPopupOpenSound); }
void PopupCloseSound() { playOnce(kPopupCloseSound); }
void PutSound() { playOnce(kPutSound); }
void ToolEntrySound() { playOnce(kToolEntrySound); }

void PlaySparkle() {
  uint32_t draw = engine::random::next32();
  // The mask keeps the index within 0 to 3: a draw of 14 (binary 1110) gives 2, "Sparkle 4.mp3".
  // It fits an array of exactly four clips, so another count needs another way to choose.
  playOnce(kSparkleSounds[draw & 3u]);
}
