// Repeatable randomness: every value depends only on the arguments.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

namespace tw::sample {

inline constexpr float kPi = std::numbers::pi_v<float>;

// From 0 to just under 1.
inline float Hash(uint32_t a, uint32_t b = 0, uint32_t c = 0) {
  uint32_t h = a * 0x9E3779B1u ^ (b + 1) * 0x85EBCA77u ^ (c + 2) * 0xC2B2AE3Du;
  h = (h ^ h >> 15) * 0x2C1B3C6Du;
  h = (h ^ h >> 12) * 0x297A2D39u;
  return static_cast<float>(h >> 8) / (1 << 24);
}

inline int Floor(float value) { return static_cast<int>(std::floor(value)); }

// Smooth noise from 0 to 1 with a feature every unit. It repeats after `period`, a power of two.
inline float Noise(float x, float y, int period, int seed = 0) {
  const int left = Floor(x), top = Floor(y), mask = period - 1;
  const auto ease = [](float t) { return t * t * (3 - 2 * t); };
  const auto row = [&](int at) {
    const float from = Hash(left & mask, at & mask, seed);
    return from + (Hash((left + 1) & mask, at & mask, seed) - from) * ease(x - left);
  };
  const float from = row(top);
  return from + (row(top + 1) - from) * ease(y - top);
}

// The same with two layers of finer detail.
inline float Clouds(float x, float y, int period, int seed = 0) {
  return 0.55f * Noise(x, y, period, seed) + 0.3f * Noise(2 * x, 2 * y, 2 * period, seed + 1) +
         0.15f * Noise(4 * x, 4 * y, 4 * period, seed + 2);
}

}  // namespace tw::sample
