// The setting panel and the ways out of the studio it offers.
#include "scenes/design/PlayArea.h"

void PlayArea::create_SettingPanel() {}
