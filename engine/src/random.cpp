#include "engine/random.h"

#include <deque>
#include <mutex>
#include <utility>

namespace engine::random {
namespace {

// xoshiro128**: small, fast and passes the usual statistical batteries.
class Xoshiro128 {
 public:
  void seed(uint32_t s) {
    // splitmix64 spreads the seed over the whole state, so nearby seeds give unrelated runs.
    uint64_t x = s;
    for (int i = 0; i < 4; i += 2) {
      uint64_t z = (x += 0x9E3779B97F4A7C15ull);
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
      z ^= z >> 31;
      s_[i] = static_cast<uint32_t>(z);
      s_[i + 1] = static_cast<uint32_t>(z >> 32);
    }
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;  // the one state it never leaves
  }

  uint32_t next() {
    uint32_t result = rotl(s_[1] * 5, 7) * 9;
    uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 11);
    return result;
  }

 private:
  static uint32_t rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
  uint32_t s_[4] = {};
};

struct State {
  State() {
    generator.seed(1);
    decoration.seed(~1u);
  }
  std::mutex mutex;
  Xoshiro128 generator;
  Xoshiro128 decoration;
  std::deque<uint32_t> scripted;
};

State& state() {
  static State s;
  return s;
}

uint32_t draw(State& s) {
  if (!s.scripted.empty()) {
    uint32_t v = s.scripted.front();
    s.scripted.pop_front();
    return v;
  }
  return s.generator.next();
}

}  // namespace

void seed(uint32_t value) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.generator.seed(value);
  s.decoration.seed(~value);
  s.scripted.clear();
}

uint32_t nextDecoration32() {
  State& s = state();
  std::lock_guard lock(s.mutex);
  return s.decoration.next();
}

uint32_t next32() {
  State& s = state();
  std::lock_guard lock(s.mutex);
  return draw(s);
}

void script(std::vector<uint32_t> values) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.scripted.assign(values.begin(), values.end());
}

int uniformInt(int min, int max) {
  if (min > max) std::swap(min, max);
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min) + 1;  // 1 .. 2^32
  State& s = state();
  std::lock_guard lock(s.mutex);
  uint64_t v = draw(s);
  if (span <= 0xFFFFFFFFull) {
    // Values at or above the last whole multiple of span would favour the low results.
    uint64_t limit = (uint64_t{1} << 32) - (uint64_t{1} << 32) % span;
    while (v >= limit) v = draw(s);
    v %= span;
  }
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(v));
}

float uniform01() {
  // 24 bits fill a float's mantissa exactly, so the result never rounds up to 1.
  return static_cast<float>(next32() >> 8) * (1.0f / 16777216.0f);
}

}  // namespace engine::random
