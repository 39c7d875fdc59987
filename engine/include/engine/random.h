#pragma once
// The game's one random source (its arc4random and rand). Deterministic for a seed, seeded
// with 1 at start, so a test can seed it or script the exact draws it wants.
#include <cstdint>
#include <vector>

namespace engine::random {

// Restarts the generator and drops any scripted values.
void seed(uint32_t s);
// Uniform over all 2^32 values.
uint32_t next32();
// The next draws of next32 return these, in order (replacing any not yet used); then the
// seeded generator goes on where it was.
void script(std::vector<uint32_t> values);
// A second stream, reseeded by seed() but never scripted, for what only decorates the
// screen (particles): a snowfall must not eat the draws a test scripted for the game.
uint32_t nextDecoration32();
// Inclusive at both ends, without modulo bias; the bounds may come in either order. A draw v
// gives min + v mod (max - min + 1) unless v falls in the few top values that are drawn again.
int uniformInt(int min, int max);
// In [0, 1): the top 24 bits of one draw.
float uniform01();

}  // namespace engine::random
