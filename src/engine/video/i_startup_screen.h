// A 640x480 window in 16 colours, for a picture to look at while the game loads.
#pragma once

#include <cstddef>
#include <string_view>

#include "engine/util/m_bytes.h"

namespace tw {

inline constexpr int kStartupWidth = 640;
inline constexpr int kStartupHeight = 480;

// Sixteen colours of red, green and blue, each 0..63.
inline constexpr size_t kStartupPaletteSize = 16 * 3;

// Four bit planes, one after the other, lowest colour bit first.
constexpr size_t PlanarImageSize(int width, int height) {
  if (width <= 0 || height <= 0) return 0;
  return (size_t{static_cast<unsigned>(width)} * static_cast<unsigned>(height) + 7) / 8 * 4;
}

void I_SetStartupTitle(std::string_view title);
bool I_SetStartupVideoMode();
void I_UnsetStartupVideoMode();

// These do nothing while the window is not open. Data that is too short is fatal.
void I_ClearStartupScreen();
void I_BlitPlanarImage(int x, int y, int width, int height, Bytes planes);
void I_BlitPlanarScreen(Bytes planes);
void I_SetStartupPalette(Bytes palette);
void I_FadeStartupPalette(Bytes palette);  // In from black; takes two seconds.
void I_BlackStartupPalette();

// Empties the window's event queue; true when Escape was pressed.
bool I_CheckStartupAbort();

inline void I_StartupScreenHook() {}

}  // namespace tw
