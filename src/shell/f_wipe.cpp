/*
 * Keeps copies of the old and the new frame and moves a work screen from one to the other, a step
 * per call. The caller saves the start screen, draws the new frame, saves the end screen and then
 * repeats WIPE_RunWipe until it gives true. The shared `wipe` holds the screens between calls.
 */
#include "shell/f_wipe.h"

#include <algorithm>
#include <vector>

#include "engine/video/v_video.h"

namespace tw {
namespace {

struct Wipe {
  std::vector<uint8_t> start;
  std::vector<uint8_t> end;
  // What the blend has reached. The frame is drawn over between steps, by the menus for one.
  std::vector<uint8_t> work;
  bool running = false;
} wipe;

constexpr int kMostBlendSteps = 256;
int blend_steps = 0;

void StartBlend(const WipeScreens& screens) {
  blend_steps = 0;
  std::copy(screens.start.begin(), screens.start.end(), screens.work.begin());
}

bool StepBlend(const WipeScreens& screens, int) {
  bool differed = false;
  bool changed = false;
  for (int pixel = 0; pixel < kFrameSize; ++pixel) {
    const uint8_t target = screens.end[pixel];
    uint8_t& shown = screens.work[pixel];
    if (shown == target) continue;
    differed = true;
    const uint8_t blended = xla_table[shown * 256 + target];
    changed |= blended != shown;
    shown = blended;
  }
  // A step that moved even one pixel asks for another, short of the cap. Otherwise the new frame
  // is copied in whole, so pixels stuck on another colour still end up right.
  if (differed && changed && ++blend_steps < kMostBlendSteps) return false;
  std::copy(screens.end.begin(), screens.end.end(), screens.work.begin());
  return true;
}

}  // namespace

const WipeKind kBlendFade{.set_up = StartBlend, .step = StepBlend};

void WIPE_SaveStartScreen() { wipe.start.assign(frame_buffer, frame_buffer + kFrameSize); }

void WIPE_SaveEndScreen() {
  wipe.end.assign(frame_buffer, frame_buffer + kFrameSize);
  V_DrawBlock(0, 0, kFrameWidth, kFrameHeight, wipe.start);
}

bool WIPE_RunWipe(const WipeKind& kind, int tics) {
  if (!wipe.running) {
    // Sized before any view of it is taken, since resizing may move the storage.
    wipe.work.resize(kFrameSize);
    const WipeScreens screens{wipe.start, wipe.end, wipe.work};
    if (kind.set_up) kind.set_up(screens);
    wipe.running = true;
  }
  const WipeScreens screens{wipe.start, wipe.end, wipe.work};
  V_MarkDirtyRect(0, 0, kFrameWidth, kFrameHeight);
  const bool done = kind.step(screens, tics);
  V_DrawBlock(0, 0, kFrameWidth, kFrameHeight, wipe.work);
  if (!done) return false;
  wipe = {};
  return true;
}

}  // namespace tw
