// The setup program's window icon.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace tw {

inline constexpr int kIconSize = 32;

// Rows of red, green and blue bytes.
std::array<uint8_t, kIconSize * kIconSize * 3> SetupIconPixels();

// A bit for each pixel, the first in the top bit, set where the pixel is not black.
std::array<uint8_t, kIconSize * kIconSize / 8> IconMask(std::span<const uint8_t> pixels);

void SetSetupWindowIcon();

}  // namespace tw
