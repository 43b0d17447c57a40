// The trigonometric tables, shared by the simulation and the renderer.
#pragma once

#include <array>

#include "engine/util/m_fixed.h"

namespace tw {

// A fine angle is the top 13 bits of an Angle.
inline constexpr int kFineAngles = 8192;
inline constexpr int kFineMask = kFineAngles - 1;
inline constexpr int kAngleToFineShift = 19;

// A turn and a quarter: the cosine starts 2048 entries in. The last quarter is not quite a copy of
// the first, so it must not be folded away.
extern const std::array<Fixed, kFineAngles * 5 / 4> kFineSine;
// From -90 to 90 degrees.
extern const std::array<Fixed, kFineAngles / 2> kFineTangent;
// Indexed by M_SlopeDivide.
extern const std::array<Angle, kSlopeRange + 1> kTangentToAngle;

inline Fixed FineSine(uint32_t fine) { return kFineSine[fine & kFineMask]; }
inline Fixed FineCosine(uint32_t fine) { return kFineSine[(fine & kFineMask) + kFineAngles / 4]; }
inline Fixed Sine(Angle angle) { return FineSine(angle >> kAngleToFineShift); }
inline Fixed Cosine(Angle angle) { return FineCosine(angle >> kAngleToFineShift); }

struct Vector2 {
  Fixed x = 0;
  Fixed y = 0;
};

// The offset that lies `length` along the angle.
inline Vector2 Polar(Angle angle, Fixed length) {
  return {M_FixedMultiply(length, Cosine(angle)), M_FixedMultiply(length, Sine(angle))};
}

// The direction of an offset; 0 for no offset.
Angle AngleOf(Fixed dx, Fixed dy);

inline Angle R_AngleFromPoint(Fixed x1, Fixed y1, Fixed x2, Fixed y2) {
  return AngleOf(x2 - x1, y2 - y1);
}

// A map thing's facing, which is cut down to a multiple of 45 degrees.
constexpr Angle AngleFromDegrees45(int32_t degrees) {
  return kAngle45 * static_cast<Angle>(degrees / 45);
}

}  // namespace tw
