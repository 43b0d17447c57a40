/*
 * Turns rows of character art into a packed 24-bit image and gives it to SDL as the window icon.
 * Each character becomes one colour, and the mask is then worked out from the finished pixels, not
 * from the art, so a colour changed to black also becomes transparent.
 */
#include "setup/s_icon.h"

#include <SDL.h>

#include <array>
#include <string_view>

namespace tw {
namespace {

// A gear crossed by a rod; a dot is black, which the mask leaves out.
constexpr std::array<std::string_view, kIconSize> kArt{
    "................................", "..............oooo..............",
    "....+.........oooo..............", "...+++.....oooooooooo...........",
    "..+++++o.oooooooooooooo.oo......", "...+++++ooooooooooooooooooo.....",
    "....+++++oooo######ooooooooo....", "....o+++++o##########ooooooo....",
    ".....o+++++############oooo.....", "....ooo+++++############oooo....",
    "....oooo+++++###########oooo....", "...oooo##+++++....#######oooo...",
    "...oooo###+++++.....#####oooo...", "...ooo#####+++++....######ooo...",
    ".ooooo#####.+++++....#####ooooo.", ".ooooo#####..+++++...#####ooooo.",
    ".ooooo#####...+++++..#####ooooo.", ".ooooo#####....+++++.#####ooooo.",
    "...ooo######....+++++#####ooo...", "...oooo#####.....+++++###oooo...",
    "...oooo#######....+++++##oooo...", "....oooo###########+++++oooo....",
    "....oooo############+++++ooo....", ".....oooo############+++++o.....",
    "....ooooooo##########o+++++o....", "....ooooooooo######oooo+++++....",
    ".....ooooooooooooooooooo+++++...", "......oo.oooooooooooooo.o+++++..",
    "...........oooooooooo.....+++...", "..............oooo.........+....",
    "..............oooo..............", "................................",
};

// Constexpr lookup in which a character without a case falls through to black, so a new letter in
// the art stays invisible until it gets a colour here.
constexpr std::array<uint8_t, 3> ColourOf(char c) {
  switch (c) {
    case '#':
      return {0x80, 0x20, 0x18};
    case 'o':
      return {0x90, 0x90, 0x98};
    case '+':
      return {0xf0, 0xc0, 0x30};
  }
  return {0, 0, 0};
}

}  // namespace

// Pixels are stored row by row, three bytes each. The 'o' at x = 14, y = 1 lands at (1 * 32 + 14)
// * 3 = 138 and fills bytes 138 to 140.
std::array<uint8_t, kIconSize * kIconSize * 3> SetupIconPixels() {
  std::array<uint8_t, kIconSize * kIconSize * 3> pixels{};
  for (int y = 0; y < kIconSize; ++y) {
    for (int x = 0; x < kIconSize; ++x) {
      const auto colour = ColourOf(kArt[y][x]);
      std::copy(colour.begin(), colour.end(), pixels.begin() + (y * kIconSize + x) * 3);
    }
  }
  return pixels;
}

// Reads three bytes for each of the 1024 mask bits, so the span must hold at least 3072 bytes.
std::array<uint8_t, kIconSize * kIconSize / 8> IconMask(std::span<const uint8_t> pixels) {
  std::array<uint8_t, kIconSize * kIconSize / 8> mask{};
  for (size_t i = 0; i < mask.size() * 8; ++i) {
    // Pixel 46 sets bit 0x80 >> 6 = 0x02 of byte 5.
    if (pixels[i * 3] || pixels[i * 3 + 1] || pixels[i * 3 + 2]) mask[i / 8] |= 0x80 >> (i % 8);
  }
  return mask;
}

void SetSetupWindowIcon() {
  auto pixels = SetupIconPixels();
  auto mask = IconMask(pixels);
  // SDL borrows this memory instead of copying it, so the array has to outlive the surface. The
  // masks put red in the lowest byte, which matches the red, green, blue byte order on a
  // little-endian machine.
  SDL_Surface* surface = SDL_CreateRGBSurfaceFrom(pixels.data(), kIconSize, kIconSize, 24,
                                                  kIconSize * 3, 0xff, 0xff00, 0xff0000, 0);
  if (!surface) return;
  SDL_WM_SetIcon(surface, mask.data());
  SDL_FreeSurface(surface);
}

}  // namespace tw
