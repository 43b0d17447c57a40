// The sample data with a few pictures replaced by ones whose colours say what was drawn, and a
// frame to draw into without a window.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>

#include "engine/config/m_settings.h"
#include "engine/video/v_frame.h"
#include "engine/video/v_video.h"
#include "morvant/play/p_player.h"
#include "render/r_colormaps.h"
#include "sampledata/format/picture.h"
#include "sampledata/format/wad_writer.h"
#include "shell/g_flow.h"
#include "support/engine.h"
#include "support/paths.h"

namespace tw::morvant {

// Digit d of the large bar font is colour 200 + d, of the small one 210 + d.
inline constexpr int kDigitColour = 200;
inline constexpr int kSmallDigitColour = 210;
inline constexpr int kLifeGemColour = 250;
// Digit d of the full-frame view's font, "FONTB16" on, is 6 units wide and colour 230 + d.
inline constexpr int kBigDigitColour = 230;
// The small font's glyph for the character c is 3 units wide and 2 high, in colour c.
inline constexpr int kGlyphWidth = 3;
// The parchment's byte at offset i within a row pair is 1 + (i % 640) / 8.
inline int ParchmentAt(int offset) { return 1 + offset % 640 / 8; }

inline uint8_t FramePixel(int x, int y) { return frame_buffer[y * kFrameWidth + x]; }
// The top-left frame pixel of a unit.
inline uint8_t UnitPixel(int x, int y) { return FramePixel(x * kFrameScale, y * kFrameScale); }

class MorvantScreen : public testing::Test {
 protected:
  // Other suites of the program load the sample set again, so the marked pictures are put back on
  // top whenever the directory has grown since.
  void SetUp() override {
    static const MarkedFolder marked;
    const test::TempFolder& folder = *marked.folder;
    static int lumps_after_marking = -1;
    if (W_NumLumps() != lumps_after_marking) {
      if (lumps_after_marking < 0) {
        test::LoadWad(test::DataPath("morvant.wad"));
        MarkedPictures().Save(folder / "marked.wad", sample::WadKind::Added);
      }
      test::LoadWad(folder / "marked.wad");
      lumps_after_marking = W_NumLumps();
      R_LoadColormaps();
      V_LoadTintTable();
    }
    std::fill(frame_buffer, frame_buffer + kFrameSize, 0);
    game = {};
    game.mode = GameMode::Retail;
    game.player_in_game[0] = true;
    flow = {};
    players = {};
    inventory_cursor = {};
    level.time = 0;
    sfx_volume = 0;  // Keeps the sound code out.
    screenblocks = 10;
  }

 private:
  // A death test's child leaves the folder to the process that made it.
  struct MarkedFolder {
    MarkedFolder() : folder(new test::TempFolder), owner(getpid()) {}
    ~MarkedFolder() {
      if (getpid() == owner) delete folder;
    }
    test::TempFolder* folder;
    pid_t owner;
  };

  static sample::Lump Block(int width, int height, int colour) {
    return sample::EncodePicture(sample::Image(width, height, colour));
  }

  static sample::WadWriter MarkedPictures() {
    sample::WadWriter wad;
    for (int d = 0; d < 10; ++d) wad.Add("IN" + std::to_string(d), Block(8, 10, kDigitColour + d));
    for (int d = 0; d < 10; ++d) {
      wad.Add("SMALLIN" + std::to_string(d), Block(3, 5, kSmallDigitColour + d));
    }
    for (int d = 0; d < 10; ++d) {
      wad.Add("FONTB" + std::to_string(16 + d), Block(6, 8, kBigDigitColour + d));
    }
    wad.Add("LIFEGEM2", Block(2, 2, kLifeGemColour));
    wad.Add("FONTA_S");
    for (int c = '!'; c <= '['; ++c) {
      wad.Add("FONTA" + std::to_string(c - '!' + 1), Block(kGlyphWidth, 2, c));
    }
    sample::Image page(320, 158);
    for (int i = 0; i < 320 * 158; ++i) page.pixels[i] = static_cast<int16_t>(ParchmentAt(i));
    wad.Add("AUTOPAGE", sample::EncodeRaw(page));
    return wad;
  }
};

}  // namespace tw::morvant
