// What an automap drawn over parchment has: the parchment, which scrolls with the window, and the
// anti-aliased lines that fade out towards the edges of the map area.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "shell/automap/am_window.h"

namespace tw {

// The colours of an anti-aliased line, from its own towards the parchment.
using FadeRamp = std::array<uint8_t, 8>;

// Wu's line, with eight intensities from the error accumulator's top three bits, within the
// frame's first `rows` rows.
void AM_DrawSmoothLine(FrameLine line, const FadeRamp& ramp, int rows);

// A line colour that is drawn anti-aliased, and its ramp.
struct SmoothColour {
  uint8_t colour;
  FadeRamp ramp;
};

// Anti-aliased when the colour is one of `smooth`, else plain.
void AM_DrawLineInColour(const FrameLine& line, uint8_t colour,
                         std::span<const SmoothColour> smooth, int rows);

// A picture 320 pixels wide and 158 high, stored as 79 rows of 640 bytes, which tiles the map area.
class MapBackdrop {
 public:
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 158;
  static constexpr int kSize = kWidth * kHeight;

  struct Layout {
    int rows_drawn;  // Frame rows that the picture fills.
    int wrap_at;     // The byte at which the rows start again from the first.
  };

  explicit MapBackdrop(Layout layout) : layout_(layout) {}

  // Bytes past the end of `pixels` read as 0.
  void Load(std::span<const uint8_t> pixels);
  void ResetOffsets() { x_ = y_ = 0; }

  // Moves by half of what the player has moved since the last frame while the window follows.
  void Follow(const MapWindow& window, const Position* player);
  // After the window's tic, by what is left of its pan.
  void Pan(const MapWindow& window);
  void Draw() const;

  int x() const { return x_; }
  int y() const { return y_; }

 private:
  void Wrap();

  Layout layout_;
  std::vector<uint8_t> pixels_;
  int x_ = 0;
  int y_ = 0;
  std::optional<Position> followed_at_;  // Where the parchment last moved with the player.
};

}  // namespace tw
