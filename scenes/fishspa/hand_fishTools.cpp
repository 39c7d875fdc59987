// The tools that follow the fish: tissue, rash and spa tools, needle board and cream bottle.
#include "engine/actions_interval.h"
#include "engine/sprite.h"
#include "scenes/fishspa/FishSpaLayout.h"
#include "scenes/fishspa/hand_fish.h"

using namespace engine;
using namespace fishspa;

// Sends the tissue back to its resting place and answers the tool calls of the fish scene.
// sendTissueHome shrinks the tissue to scale 0 and moves it to a home given in design units, both
// at once over the same seconds, so it vanishes just as it arrives. The sprite keeps scale 0
// afterwards, so its scale has to be set again before it can be seen. setTissueSoundOn raises a
// flag; the other methods change no state, and those with a result return false.
void hand_fish::sendTissueHome(float seconds, Vec2 home) {
  tissue->runAction(
      Spawn::create(ScaleTo::create(seconds, 0), MoveTo::create(seconds, design(home))));
}

bool hand_fish::tissuePick() { return false; }
void hand_fish::tissueDrag() {}
void hand_fish::tissueRelease() {}
void hand_fish::tissueBoxInvitation() {}
void hand_fish::setTissueSoundOn() { tissueSoundReady = 1; }
void hand_fish::rashPick() {}
void hand_fish::rashMove() {}
void hand_fish::rashRelease() {}
void hand_fish::spaPick() {}
void hand_fish::spaMove() {}
void hand_fish::spaRelease() {}
bool hand_fish::allRashesTreated() const { return false; }
bool hand_fish::allTipsTreated() const { return false; }
void hand_fish::RoundBack() {}
void hand_fish::RoundVisibleFalse() {}
void hand_fish::spareturn() {}
void hand_fish::spaComplete() {}
bool hand_fish::needlePick() { return false; }
bool hand_fish::needleCancel() { return false; }
bool hand_fish::pinPick() { return false; }
void hand_fish::needleDrag() {}
void hand_fish::needleRelease() {}
void hand_fish::pinDrag() {}
void hand_fish::pinRelease() {}
void hand_fish::niddleToolcomplete() {}
void hand_fish::funniddleShadow() {}
void hand_fish::bottlePick() {}
bool hand_fish::creamBoardCancel() { return false; }
void hand_fish::creamRub() {}
void hand_fish::creamRelease() {}
void hand_fish::bottleRelease() {}
void hand_fish::CreamSOund() {}
void hand_fish::CreamViewComplete() {}
void hand_fish::Creamapply() {}
