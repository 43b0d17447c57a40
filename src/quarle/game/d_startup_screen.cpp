// The graphical start-up: a picture with a figure and a marker that moves on as each module
// starts, and a sound once the start-up is through.
#include <algorithm>
#include <array>
#include <string_view>

#include "engine/video/i_video.h"
#include "engine/video/v_frame.h"
#include "engine/video/v_video.h"
#include "engine/wad/w_wad.h"
#include "quarle/audio/s_sound.h"
#include "quarle/game/d_main.h"
#include "shell/g_flow.h"

namespace tw::quarle {
namespace {

constexpr int kLastMarkerStep = 68;
constexpr Sound kStartupSound = Sound{62};

struct Picture {
  std::string_view name;
  int width;
  int height;
  Bytes pixels;
};

enum PictureId { kBackground, kFigureA, kFigureB, kFigureC, kFigureD, kMarker1, kMarker2, kBottom };

std::array<Picture, 8> pictures{{
    {"STARTUP0", 320, 200, {}},
    {"STRTPA1", 32, 64, {}},
    {"STRTPB1", 32, 64, {}},
    {"STRTPC1", 32, 64, {}},
    {"STRTPD1", 32, 64, {}},
    {"STRTLZ1", 16, 16, {}},
    {"STRTLZ2", 16, 16, {}},
    {"STRTBOT", 48, 48, {}},
}};

struct {
  int step = 0;
  bool sound_played = false;
} startup;

// A picture too short for its size is not drawn, so that no lump is read past its end.
void Draw(const Picture& picture, int x, int y) {
  const auto size = static_cast<size_t>(picture.width * picture.height);
  if (picture.pixels.size() < size) return;
  V_DrawScaledBlock(x, y, picture.width, picture.height, picture.pixels.first(size));
}

void DrawBackground() {
  if (!startup_screen_active) return;
  V_FillRect(0, 0, kFrameWidth, kFrameHeight, 0);
  if (startup.step > kLastMarkerStep) {
    I_PresentFrame();
    return;
  }
  // Only the band of the background behind the figure.
  constexpr int kFirstRow = 57;
  constexpr int kRows = 95;
  const Bytes all = pictures[kBackground].pixels;
  const size_t start = size_t{kFirstRow} * kScreenWidth;
  const size_t size = size_t{kRows} * kScreenWidth;
  if (all.size() >= start + size)
    V_DrawScaledBlock(0, 41, kScreenWidth, kRows, all.subspan(start, size));
}

}  // namespace

void D_OpenStartupScreen() {
  for (Picture& picture : pictures) {
    const int lump = W_FindNumForName(picture.name);
    picture.pixels = lump >= 0 ? W_CacheLumpNum(lump, ZT_STATIC) : Bytes{};
  }
  DrawBackground();
}

void D_StartupProgressTick() {
  if (flow.dev_mode) return;
  ++startup.step;
  if (startup.step > kLastMarkerStep) {
    DrawBackground();
    if (!startup.sound_played) {
      S_PlaySound(nullptr, kStartupSound);
      startup.sound_played = true;
    }
    return;
  }
  if (!startup_screen_active) return;
  DrawBackground();
  const int x = std::min(startup.step * 200 / 69 + 60, 200);
  Draw(pictures[x % 2 == 0 ? kMarker1 : kMarker2], x, 156);
  Draw(pictures[kBottom], 14, 136 + x % 5);
  Draw(pictures[kFigureA + x % 4], 262, 136);
  I_PresentFrame();
}

}  // namespace tw::quarle
