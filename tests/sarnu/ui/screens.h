// A small data set for the screens: every picture they look up, most of them one pixel of colour
// 1, and those the tests look at in colours of their own. Also what the screens asked of the
// program and the actors.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/video/v_frame.h"
#include "sampledata/format/wad_writer.h"
#include "sarnu/play/p_player.h"
#include "shell/g_flow.h"

namespace tw::sarnu::test_screens {

// The small font's glyph of character c is 3 units wide and 2 high, in colour c; the yellow one's
// in colour c + 100; the large font's is 4 wide and 3 high, in colour c + 150.
inline constexpr int kGlyphWidth = 3;
inline constexpr int kYellow = 100;
inline constexpr int kLarge = 150;

// Pictures with colours of their own.
struct Marked {
  const char* name;
  int colour;
  int width = 1;
  int height = 1;
};
inline constexpr Marked kMarked[] = {
    {"M_SLDKB", 2},  {"MANAVL1", 3, 5, 24}, {"invgeml1", 4}, {"invgemr1", 5},
    {"chessall", 6}, {"chessc", 7},         {"chessm", 8},   {"lifegm18", 9},
    {"ARMCLS", 1},   {"chain3", 10},        {"H2TOP", 0},
};
// Digit d: large 200 + d, small 210 + d, red 220 + d.
inline constexpr int kLargeDigit = 200;
inline constexpr int kSmallDigit = 210;
inline constexpr int kRedDigit = 220;
// Every byte of palette n is n, but palette 0's are 140.
inline constexpr int kPaletteZero = 140;
// The raw pages: "TITLE" and its three info pages 30-33, "INTERPIC" 34, "FINALE1"-"FINALE3" 35-37.
inline constexpr int kInterpic = 34;

sample::WadWriter ScreensWad();

// Loads the data set once, and again whenever another wad has been added since.
void LoadScreens();
// Adds these lumps on top.
void AddLumps(const std::vector<std::pair<std::string, std::string>>& lumps);

inline uint8_t UnitPixel(int x, int y) {
  return frame_buffer[y * kFrameScale * kFrameWidth + x * kFrameScale];
}

// What the program and the actors were asked.
struct Requests {
  std::vector<std::string> messages;  // To any player.
  std::vector<std::pair<int, std::string>> saves;
  std::vector<int> loads;
  std::vector<Skill> new_games;
  std::vector<std::pair<int, int>> teleports;
  int restarts = 0;
  int hub_travels = 0;
  int suicides = 0;
  int damage = 0;
  std::vector<Artifact> granted;
};
inline Requests requests;

// A level with the console player alive, and the program's hooks recording into `requests`.
class SarnuScreen : public testing::Test {
 protected:
  void SetUp() override;
};

}  // namespace tw::sarnu::test_screens
