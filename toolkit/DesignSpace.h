#pragma once
// The 768 x 1024 portrait design space. The factors are read from the director's window size
// each time they are asked for; after launch the window is the design size, so all are 1.
#include "engine/types.h"

// Window width over 768 when the window is narrower than tall, else over 1024.
float DesignScaleX();
// Window height over 768 when the window is wider than tall, else over 1024.
float DesignScaleY();
// Mean of the two.
float DesignScale();

// Design units where a node that must be out of reach is parked instead of hidden.
inline constexpr engine::Vec2 OffscreenPosition{100000, 100000};
