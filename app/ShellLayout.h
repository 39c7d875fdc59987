#pragma once
// Layout shared by the title and the selection screens.
#include "bridge/MoreAppBTNCommon.h"
#include "engine/scene.h"
#include "engine/sprite.h"

// On tall screens (every device, after launch) the background is stretched and the whole
// layer squeezed vertically about the window's centre.
void squeezeForTallScreen(engine::Layer* layer, engine::Sprite* background);

// The more-apps layer, added at `z`, with its button just below the bottom-right corner.
MoreAppBTNCommon* addMoreAppsButton(engine::Layer* layer, int z);
