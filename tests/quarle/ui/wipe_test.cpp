#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/video/v_frame.h"
#include "engine/video/v_video.h"
#include "shell/f_wipe.h"

namespace tw {
namespace {

// Each blend moves a colour one index towards the other; 100 never moves towards 200, and 1 and 2
// take turns on the way to 3.
std::vector<uint8_t> StepTable() {
  std::vector<uint8_t> table(256 * 256);
  for (int a = 0; a < 256; ++a) {
    for (int b = 0; b < 256; ++b) table[a * 256 + b] = static_cast<uint8_t>(a + (b > a) - (b < a));
  }
  table[100 * 256 + 200] = 100;
  table[1 * 256 + 3] = 2;
  table[2 * 256 + 3] = 1;
  return table;
}

class BlendFade : public testing::Test {
 protected:
  void SetUp() override { xla_table = table_.data(); }
  void TearDown() override { xla_table = nullptr; }

  // The steps until the wipe is over, and the first pixels after each. `cover` is drawn over the
  // first pixel after each step, as the menus draw over the frame.
  std::vector<std::vector<int>> Run(uint8_t start, uint8_t end, int tics, int cover = -1) {
    std::fill(frame_buffer, frame_buffer + kFrameSize, start);
    frame_buffer[1] = 0;
    WIPE_SaveStartScreen();
    std::fill(frame_buffer, frame_buffer + kFrameSize, end);
    frame_buffer[1] = 0;
    WIPE_SaveEndScreen();
    EXPECT_EQ(frame_buffer[0], start);  // The old picture stays until the wipe runs.
    std::vector<std::vector<int>> shown;
    for (bool done = false; !done && shown.size() < 1000;) {
      done = WIPE_RunWipe(kBlendFade, tics);
      shown.push_back({frame_buffer[0], frame_buffer[1], frame_buffer[kFrameSize - 1]});
      if (cover >= 0) frame_buffer[0] = static_cast<uint8_t>(cover);
    }
    return shown;
  }

  std::vector<uint8_t> table_ = StepTable();
};

TEST_F(BlendFade, StepsTowardsTheEndScreenWhateverTheTimeBetween) {
  const std::vector<std::vector<int>> expected{{11, 0, 11}, {12, 0, 12}, {13, 0, 13}, {13, 0, 13}};
  EXPECT_EQ(Run(10, 13, 3), expected);
  EXPECT_EQ(Run(10, 13, 12), expected);
  EXPECT_EQ(Run(20, 18, 3), (std::vector<std::vector<int>>{{19, 0, 19}, {18, 0, 18}, {18, 0, 18}}));
}

// The blend goes on from what it reached, not from whatever else was drawn into the frame.
TEST_F(BlendFade, WhatIsDrawnOverTheFrameBetweenStepsTakesNoPart) {
  EXPECT_EQ(Run(10, 13, 3, /*cover=*/250), Run(10, 13, 3));
}

TEST_F(BlendFade, IdenticalFramesFinishInOneStep) {
  EXPECT_EQ(Run(7, 7, 3), (std::vector<std::vector<int>>{{7, 0, 7}}));
}

// A table that stalls ends the wipe on the step that changed nothing; one that cycles after 256
// steps. Either way the end screen is shown.
TEST_F(BlendFade, ATableThatNeverArrivesStillEnds) {
  EXPECT_EQ(Run(100, 200, 3), (std::vector<std::vector<int>>{{200, 0, 200}}));
  const auto cycling = Run(1, 3, 3);
  ASSERT_EQ(cycling.size(), 256u);
  EXPECT_EQ(cycling[0], (std::vector<int>{2, 0, 2}));
  EXPECT_EQ(cycling[1], (std::vector<int>{1, 0, 1}));
  EXPECT_EQ(cycling.back(), (std::vector<int>{3, 0, 3}));
}

}  // namespace
}  // namespace tw
