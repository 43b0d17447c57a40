/*
 * Turns one whole frame into the next by one of two step functions, which share the work screen. A
 * set-up function must run first: it copies the start screen into work, and for the melt also
 * draws the waits of the columns. A step then moves on by the given tics and returns true once
 * nothing is left to change.
 */
#include "vell/ui/f_wipe.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "engine/video/v_frame.h"
#include "world/m_random.h"

namespace tw::vell {
namespace {

constexpr int kColumnWidth = 2;
constexpr int kLongestWait = 15;
constexpr int kTopSpeed = 16;

// Negative: tics still to wait. Otherwise the rows that have melted.
std::array<int, kFrameWidth / kColumnWidth> offsets;

void ShowStartScreen(const WipeScreens& screens) {
  std::ranges::copy(screens.start, screens.work.begin());
}

void StartMelt(const WipeScreens& screens) {
  ShowStartScreen(screens);
  offsets[0] = -(M_OtherRandom() % (kLongestWait + 1));
  for (size_t i = 1; i < offsets.size(); ++i) {
    offsets[i] = std::clamp(offsets[i - 1] + M_OtherRandom() % 3 - 1, -kLongestWait, 0);
  }
}

// False when every column had arrived already.
bool AdvanceColumns() {
  bool moved = false;
  for (int& offset : offsets) {
    if (offset >= kFrameHeight) continue;
    // Speed grows with the distance fallen: a waiting column gains 1 a tic, then goes 0, 1, 3, 7,
    // 15, 31 and on by 16.
    offset = std::min(offset + std::clamp(offset + 1, 1, kTopSpeed), kFrameHeight);
    moved = true;
  }
  return moved;
}

bool StepMelt(const WipeScreens& screens, int tics) {
  bool done = false;
  for (int tic = 0; tic < tics && !done; ++tic) done = !AdvanceColumns();

  int pixel = 0;
  for (int row = 0; row < kFrameHeight; ++row) {
    for (const int offset : offsets) {
      const uint8_t* source = row < offset
                                  ? &screens.end[pixel]
                                  : &screens.start[pixel - std::max(offset, 0) * kFrameWidth];
      std::memcpy(&screens.work[pixel], source, kColumnWidth);
      pixel += kColumnWidth;
    }
  }
  return done;
}

bool StepColourFade(const WipeScreens& screens, int tics) {
  bool done = true;
  for (int pixel = 0; pixel < kFrameSize; ++pixel) {
    // The gap is taken before the move, so the end is reported a call after the last change.
    const int gap = screens.end[pixel] - screens.work[pixel];
    screens.work[pixel] += std::clamp(gap, -tics, tics);
    if (gap != 0) done = false;
  }
  return done;
}

}  // namespace

const WipeKind kMelt{.set_up = StartMelt, .step = StepMelt};
const WipeKind kColourFade{.set_up = ShowStartScreen, .step = StepColourFade};

}  // namespace tw::vell
