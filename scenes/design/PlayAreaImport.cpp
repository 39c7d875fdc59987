// The editor's saved results shown on the hand, polled every frame.
#include "scenes/design/PlayArea.h"

void PlayArea::left_finger_1_schedule(float) {}
