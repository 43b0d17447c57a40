// Signed 16.16 fixed-point numbers and binary angles. Demos depend on every rounding and
// wrap-around here.
#pragma once

#include <cstdint>

namespace tw {

using Fixed = int32_t;

inline constexpr int kFracBits = 16;
inline constexpr Fixed kFracUnit = 1 << kFracBits;

// A whole number of map units.
constexpr Fixed Units(int32_t units) { return units << kFracBits; }
constexpr Fixed operator""_units(unsigned long long units) {
  return Units(static_cast<int32_t>(units));
}

// A full turn is 2^32, so angles wrap by themselves.
using Angle = uint32_t;

inline constexpr Angle kAngle45 = 0x20000000;
inline constexpr Angle kAngle90 = 0x40000000;
inline constexpr Angle kAngle180 = 0x80000000;
inline constexpr Angle kAngle270 = 0xC0000000;

// Unlike std::abs this is defined for INT32_MIN, which stays negative.
constexpr int32_t Abs(int32_t value) {
  return value < 0 ? static_cast<int32_t>(0U - static_cast<uint32_t>(value)) : value;
}

constexpr Fixed M_FixedMultiply(Fixed a, Fixed b) {
  return static_cast<Fixed>((int64_t{a} * b) >> kFracBits);
}

// Saturates when the quotient would reach 16384.
constexpr Fixed M_FixedDivide(Fixed a, Fixed b) {
  if (b == 0 || (Abs(a) >> 14) >= Abs(b)) return (a ^ b) < 0 ? INT32_MIN : INT32_MAX;
  return static_cast<Fixed>((int64_t{a} << kFracBits) / b);
}

inline constexpr uint32_t kSlopeRange = 2048;

// The index of a slope in the tangent-to-angle table.
constexpr uint32_t M_SlopeDivide(uint32_t numerator, uint32_t denominator) {
  if (denominator < 512) return kSlopeRange;
  const uint32_t slope = (numerator << 3) / (denominator >> 8);
  return slope < kSlopeRange ? slope : kSlopeRange;
}

}  // namespace tw
