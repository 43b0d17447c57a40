// The melt between two frames, as the frame drawer runs it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/video/v_frame.h"
#include "vell/ui/f_wipe.h"
#include "world/m_random.h"

namespace tw::vell {
namespace {

constexpr uint8_t kOld = 7;
constexpr uint8_t kNew = 9;
constexpr int kColumns = kFrameWidth / 2;

// Rows of the new picture showing at the top of each 2-pixel column; -1 when a column holds
// anything but the new picture above the old one.
std::vector<int> Revealed() {
  std::vector<int> rows(kColumns);
  for (int column = 0; column < kColumns; ++column) {
    int top = 0;
    while (top < kFrameHeight && frame_buffer[top * kFrameWidth + 2 * column] == kNew) ++top;
    for (int row = 0; row < kFrameHeight; ++row) {
      for (int x = 2 * column; x < 2 * column + 2; ++x) {
        if (frame_buffer[row * kFrameWidth + x] != (row < top ? kNew : kOld)) top = -1;
      }
      if (top < 0) break;
    }
    rows[column] = top;
  }
  return rows;
}

// The revealed rows after each step until the melt is over. `cover` is drawn over the whole frame
// after each step, as the menus draw over it.
std::vector<std::vector<int>> Melt(int tics, int cover = -1) {
  M_ResetRandom();
  std::fill(frame_buffer, frame_buffer + kFrameSize, kOld);
  WIPE_SaveStartScreen();
  std::fill(frame_buffer, frame_buffer + kFrameSize, kNew);
  WIPE_SaveEndScreen();
  std::vector<std::vector<int>> steps;
  for (bool done = false; !done && steps.size() < 1000;) {
    done = WIPE_RunWipe(tics);
    steps.push_back(Revealed());
    if (cover >= 0) std::fill(frame_buffer, frame_buffer + kFrameSize, cover);
  }
  return steps;
}

// Each column waits at most 15 tics, a column starts at most a tic after its neighbour, and then
// it falls 1, 2, 3 ... 16 rows a tic, and 16 from there on, until the new picture stands alone.
TEST(Melt, RevealsTheNewFrameColumnByColumn) {
  const std::vector<std::vector<int>> steps = Melt(1);
  ASSERT_LT(steps.size(), 1000u);
  EXPECT_EQ(steps.back(), std::vector<int>(kColumns, kFrameHeight));

  std::vector<int> waited(kColumns, 0);
  std::vector<int> before(kColumns, 0);
  for (const std::vector<int>& rows : steps) {
    for (int column = 0; column < kColumns; ++column) {
      ASSERT_GE(rows[column], 0) << "column " << column;
      if (rows[column] == 0) {
        ++waited[column];
      } else {
        const int expected =
            std::min(before[column] + std::min(before[column] + 1, 16), kFrameHeight);
        ASSERT_EQ(rows[column], expected) << "column " << column;
      }
      before[column] = rows[column];
    }
  }
  for (int column = 0; column < kColumns; ++column) {
    EXPECT_LE(waited[column], 15) << "column " << column;
    if (column > 0) {
      EXPECT_LE(std::abs(waited[column] - waited[column - 1]), 1) << "column " << column;
    }
  }
  EXPECT_GT(*std::ranges::max_element(waited), *std::ranges::min_element(waited));
}

// A call after several tics makes as many passes; what is drawn over the frame between calls
// takes no part in the next step.
TEST(Melt, GoesByTicsAndNotByWhatTheFrameHolds) {
  const std::vector<std::vector<int>> by_one = Melt(1);
  const std::vector<std::vector<int>> by_three = Melt(3, /*cover=*/0);
  ASSERT_EQ(by_three.size(), (by_one.size() + 2) / 3);
  for (size_t step = 0; step + 1 < by_three.size(); ++step) {
    EXPECT_EQ(by_three[step], by_one[3 * step + 2]) << "step " << step;
  }
  EXPECT_EQ(by_three.back(), by_one.back());
}

}  // namespace
}  // namespace tw::vell
