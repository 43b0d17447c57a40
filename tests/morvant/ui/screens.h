// The sample set loaded once, and a game of the given players, for the screens around a level.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <span>

#include "engine/config/m_settings.h"
#include "engine/video/v_frame.h"
#include "engine/video/v_video.h"
#include "morvant/play/p_player.h"
#include "support/engine.h"
#include "support/paths.h"
#include "world/p_level.h"

namespace tw::morvant::test {

// The drawn area of the frame in 320x200 units, from the pixels that differ from colour 0.
struct Drawn {
  int left = kScreenWidth, top = kScreenHeight, right = -1, bottom = -1;
  bool empty() const { return right < 0; }
};

inline std::span<uint8_t> Frame() { return {frame_buffer, kFrameSize}; }

inline void ClearFrame() { std::ranges::fill(Frame(), uint8_t{0}); }

inline Drawn DrawnArea() {
  Drawn drawn;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (!frame_buffer[(y * kFrameWidth + x) * kFrameScale]) continue;
      drawn.left = std::min(drawn.left, x);
      drawn.right = std::max(drawn.right, x);
      drawn.top = std::min(drawn.top, y);
      drawn.bottom = std::max(drawn.bottom, y);
    }
  }
  return drawn;
}

class Screens : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    tw::test::LoadWad(tw::test::DataPath("morvant.wad"));
    V_LoadTintTable();
  }

  void SetUp() override {
    sfx_volume = 0;
    game = {};
    game.mode = GameMode::Retail;
    game.episode = 1;
    game.map = 2;
    players = {};
    level.time = 0;
    Join(1);
  }

  // Players 0 to count - 1; a network game for more than one.
  static void Join(int count) {
    game.player_in_game = {};
    for (int i = 0; i < count; ++i) game.player_in_game[i] = true;
    game.netgame = count > 1;
  }
};

}  // namespace tw::morvant::test
