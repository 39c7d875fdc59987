// Placed pieces (gems, gem pastes, clay pieces) with their edit panel, and the praise voice.
#include "engine/audio_engine.h"
#include "engine/random.h"
#include "scenes/design/HandOver.h"
#include "scenes/editor/EditorKit.h"
#include "scenes/editor/PlayArea1.h"

using namespace engine;
using namespace editorkit;

namespace {

// 27 draws over 26 clips: "SO GOOD .mp3" has two.
constexpr const char* kPraiseClips[27] = {
    "AMAZING .mp3",          "AW SO CUTE .mp3",       "AWESOME WORK .mp3",
    "AWESOME.mp3",           "BEAUTIFUL.mp3",         "FANTASTIC .mp3",
    "GORGEOUS .mp3",         "SO GOOD .mp3",          "HMM GREAT CHOICE .mp3",
    "HMM LOVED IT .mp3",     "IT LOOKS BEAUTIFUL .mp3", "IT'S SPARKLING .mp3",
    "LOVELY .mp3",           "PERFECT .mp3",          "SO GOOD .mp3",
    "SUPER COOL .mp3",       "SUPERB .mp3",           "TERRIFIC .mp3",
    "THAT'S COOL.mp3",       "THAT'S PERFECT .mp3",   "THAT'S SO DIFFERENT .mp3",
    "TOO GOOD .mp3",         "VERY FUNKY .mp3",       "VERY STYLISH .mp3",
    "VERY UNIQUE .mp3",      "WOW .mp3",              "WOW AMAZING .mp3",
};
// Seconds from the start of a praise clip until Change_Sound_Tag runs. It is a fixed wait, not the
// length of the clip drawn.
constexpr float kPraiseBusyTime = 1.5f;

}  // namespace

// Drops a request that comes while praiseBusy is set. FingerPrintAction and CreateFlowerPrint both
// call this for new prints, so quick stamping does not pile voices on top of each other.
void PlayArea1::Appriciation() {
  if (praiseBusy) return;
  praiseBusy = 1;
  // The flag is already up at this point and this method does not lower it; the timer hands over
  // to Change_Sound_Tag.
  scheduleOnce([this](float) { Change_Sound_Tag(); }, kPraiseBusyTime, "PlayArea1.Change_Sound_Tag");
  // The remainder is 0 to 26 and so stays inside the table: a draw of 61 gives 61 % 27 = 7, "SO
  // GOOD .mp3". Change the divisor together with the table size.
  playOnce(kPraiseClips[random::next32() % 27]);
}

// Filled in with the placed pieces.
void PlayArea1::DiamondAction(Ref*) {}
void PlayArea1::ClayAction(Ref*) {}
void PlayArea1::DiamondPasterAction(Ref*) {}
void PlayArea1::CreateDiamondPlaster() {}
void PlayArea1::rotateClock() {}
void PlayArea1::rotateAntiClock() {}
void PlayArea1::scaleIn() {}
void PlayArea1::scaleOut() {}
void PlayArea1::checkLock() {}
void PlayArea1::afterRemove() {}
void PlayArea1::Remove() {}
void PlayArea1::BeganText() {}
void PlayArea1::textchange() {}
Sprite* PlayArea1::liveSelectedSticker() const { return nullptr; }
bool PlayArea1::editButtonsTouch(Vec2) { return false; }
void PlayArea1::selectStickerAt(Vec2) {}
void PlayArea1::dragSticker() {}
void PlayArea1::placeSticker(Ref*, const char*, Sprite**) {}
