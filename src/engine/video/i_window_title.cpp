// The caption and icon, which the game window and the exit screen share.
#include <SDL.h>

#include <array>
#include <string>

#include "engine/system/i_system.h"
#include "engine/video/i_video.h"

namespace tw {
namespace {

constexpr int kIconSize = 32;

// A tower above a moonlit tarn. Each letter is 2x2 pixels.
constexpr std::string_view kIconArt[kIconSize / 2] = {
    // clang-format off
    "     nnnnnn     ",
    "   nnnnnnnnnn   ",
    "  nnSnSnsnnyyn  ",
    " nnnSSSSsnnyynn ",
    " nnnSSSssnnnnnn ",
    "nnnnnSSsnnnnnnnn",
    "nnnnnSysnnnnnnnn",
    "nnnnnSSsnnnnnggn",
    "ngnnnSSsnnnngggg",
    "ggggSSSssggggggg",
    "gggggggggggggggg",
    " wwwwsssswwyyww ",
    " wwwwwsswwwwwww ",
    "  wwwswwswwyww  ",
    "   wwwwwwwwww   ",
    "     wwwwww     ",
    // clang-format on
};

uint32_t IconColour(int x, int y) {
  switch (kIconArt[y / 2][x / 2]) {
    case 'n':
      return 0x1c2448;  // Night.
    case 'S':
      return 0xb8b4a8;  // Lit stone.
    case 's':
      return 0x706c68;  // Shaded stone.
    case 'y':
      return 0xf8dc78;  // Moon and lamp.
    case 'g':
      return 0x305838;  // Shore.
    case 'w':
      return 0x28588c;  // Water.
    default:
      return 0;
  }
}

std::string window_title;

}  // namespace

void I_SetWindowTitle(std::string_view title) { window_title = title; }

void I_ApplyWindowTitle() {
  SDL_WM_SetCaption((window_title + " - " + kVersionString).c_str(), nullptr);
}

void I_SetWindowIcon() {
  std::array<uint32_t, kIconSize * kIconSize> pixels;
  std::array<uint8_t, kIconSize * kIconSize / 8> mask{};
  for (int i = 0; i < kIconSize * kIconSize; ++i) {
    pixels[i] = IconColour(i % kIconSize, i / kIconSize);
    if (pixels[i] != 0) mask[i / 8] |= 0x80 >> i % 8;
  }
  SDL_Surface* icon = SDL_CreateRGBSurfaceFrom(pixels.data(), kIconSize, kIconSize, 32,
                                               kIconSize * 4, 0xff0000, 0xff00, 0xff, 0);
  SDL_WM_SetIcon(icon, mask.data());
  SDL_FreeSurface(icon);
}

}  // namespace tw
