// The frame of palette indexes that everything is drawn into.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tw {

// In frame pixels.
inline constexpr int kFrameWidth = 640;
inline constexpr int kFrameHeight = 400;
inline constexpr int kFrameSize = kFrameWidth * kFrameHeight;

// In the units that pictures and layouts use; each is a square of kFrameScale frame pixels.
inline constexpr int kFrameScale = 2;
inline constexpr int kScreenWidth = kFrameWidth / kFrameScale;
inline constexpr int kScreenHeight = kFrameHeight / kFrameScale;
inline constexpr int kRawScreenSize = kScreenWidth * kScreenHeight;

inline constexpr int kPaletteColours = 256;
inline constexpr size_t kPaletteSize = kPaletteColours * 3;
inline constexpr size_t kBlendTableSize = kPaletteColours * kPaletteColours;

// kFrameWidth bytes to a row, top row first. It is usable without a window. I_InitGraphics may move
// it, so take row addresses after that call.
extern uint8_t* frame_buffer;

}  // namespace tw
