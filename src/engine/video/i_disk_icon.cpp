// The icon that shows in the corner while a lump is read.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "engine/system/m_argv.h"
#include "engine/video/i_video.h"
#include "engine/video/i_window.h"
#include "engine/video/v_video.h"
#include "engine/wad/w_wad.h"

namespace tw {
namespace {

constexpr int kSize = 32;
constexpr int kLeft = kFrameWidth - kSize;
constexpr int kTop = kFrameHeight - kSize;

using Square = std::array<uint8_t, kSize * kSize>;

// Without an icon, both read hooks do nothing. The background holds the frame's pixels that the
// icon covers during a read.
struct {
  std::optional<Square> icon;
  Square background;
} disk;

uint8_t* Corner() { return frame_buffer + kTop * kFrameWidth + kLeft; }

// The source must have rows of kFrameWidth pixels, as the frame buffer and the scratch frame do.
Square CutSquare(const uint8_t* top_left) {
  Square square;
  for (int y = 0; y < kSize; ++y)
    std::copy_n(top_left + y * kFrameWidth, kSize, &square[y * kSize]);
  return square;
}

void ShowInCorner(const Square& square) {
  for (int y = 0; y < kSize; ++y)
    std::copy_n(&square[y * kSize], kSize, Corner() + y * kFrameWidth);
  // The frame buffer changes in either case; the flag only holds back showing it.
  if (!never_present_frames) I_ShowFrameArea(kLeft, kTop, kFrameWidth, kFrameHeight);
}

// There even a small update waits for the display's refresh, which would slow every read.
bool DriverIsQuartz() {
  // Starts zeroed, so the name is an empty text if SDL has no video driver running and fills
  // nothing in.
  char name[16] = {};
  SDL_VideoDriverName(name, sizeof name);
  return std::string_view(name) == "Quartz";
}

}  // namespace

void I_InitDiskIcon() {
  if (DriverIsQuartz()) return;
  // The patch is drawn on a scratch frame, so the visible one stays untouched. The destination
  // must be reset before this buffer goes out of scope.
  std::vector<uint8_t> scratch(kFrameSize);
  V_SetDestBuffer(scratch);
  V_DrawPatch(0, 0, M_HasArg("-cdrom") ? "STCDROM" : "STDISK");
  V_ResetDestBuffer();
  disk.icon = CutSquare(scratch.data());
  // Installed last, when the icon is ready to show.
  W_SetReadHooks(I_BeginRead, I_EndRead);
}

void I_BeginRead() {
  if (!disk.icon) return;
  // The background must be saved before the icon covers it. Begin and end must alternate: a second
  // begin would save the icon as background, and the end would then leave it on the screen.
  disk.background = CutSquare(Corner());
  ShowInCorner(*disk.icon);
}

void I_EndRead() {
  if (disk.icon) ShowInCorner(disk.background);
}

}  // namespace tw
