#pragma once
#include <cstdint>
#include <random>

namespace ov {

// One seedable source of random numbers for the whole game, so tests can make it repeatable.
class Random {
 public:
  static void seed(std::uint32_t s) { gen().seed(s); }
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

}  // namespace ov
