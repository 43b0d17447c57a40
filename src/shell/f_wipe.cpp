#include "shell/f_wipe.h"

#include <vector>

#include "engine/video/v_video.h"

namespace tw {
namespace {

struct Wipe {
  std::vector<uint8_t> start;
  std::vector<uint8_t> end;
  bool running = false;
} wipe;

}  // namespace

void WIPE_SaveStartScreen() { wipe.start.assign(frame_buffer, frame_buffer + kFrameSize); }

void WIPE_SaveEndScreen() {
  wipe.end.assign(frame_buffer, frame_buffer + kFrameSize);
  V_DrawBlock(0, 0, kFrameWidth, kFrameHeight, wipe.start);
}

bool WIPE_RunWipe(const WipeKind& kind, int tics) {
  const WipeScreens screens{wipe.start, wipe.end};
  if (!wipe.running && kind.set_up) kind.set_up(screens);
  wipe.running = true;
  V_MarkDirtyRect(0, 0, kFrameWidth, kFrameHeight);
  if (!kind.step(screens, tics)) return false;
  wipe = {};
  return true;
}

}  // namespace tw
