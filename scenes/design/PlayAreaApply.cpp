// One hand's choices and finger designs copied to the other hand.
#include "scenes/design/PlayArea.h"

void PlayArea::applyToBothHands() {}
