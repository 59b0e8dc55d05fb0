#pragma once
#include <cstdint>
#include <random>

namespace ov {

// One seedable source of random numbers for the whole game, so tests can make it repeatable.
class Random {
 public:
  // Seeds the game's stream and the decoration stream (DecorRandom) with it.
  static void seed(std::uint32_t s);
  // Integer in [minInclusive, maxExclusive); returns min when the range is empty.
  static int range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(gen());
  }
  // Float in [min, max].
  static float range(float min, float max) {
    if (max <= min) return min;
    return std::uniform_real_distribution<float>(min, max)(gen());
  }
  static float value() { return range(0.f, 1.f); }
  static std::mt19937& gen() {
    static std::mt19937 g{std::random_device{}()};
    return g;
  }
};

// The draws of what only decorates the screen (scenery, feedback effects): a stream of their
// own, so a fish's lap or a cloud's pause never shifts the draws the game's rules make (which
// customer comes, which seat), and a seeded replay plays the same with or without them.
class DecorRandom {
 public:
  // Integer in [minInclusive, maxExclusive); float in [min, max], as Random.
  static int range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(gen());
  }
  static float range(float min, float max) {
    if (max <= min) return min;
    return std::uniform_real_distribution<float>(min, max)(gen());
  }
  static std::mt19937& gen() {
    static std::mt19937 g{std::random_device{}()};
    return g;
  }
};

inline void Random::seed(std::uint32_t s) {
  gen().seed(s);
  DecorRandom::gen().seed(s ^ 0x5bd1e995u);
}

}  // namespace ov
