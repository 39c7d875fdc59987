#pragma once
// Game time: the sum of every frame step the director has taken. Nothing in the engine or
// the game reads the wall clock; sound end times and the host's time stamps use this.

namespace engine::gameclock {

double now();
// Only the director's frame step advances the clock.
void advance(double dt);
// Back to zero, for a fresh world in tests.
void reset();

}  // namespace engine::gameclock
