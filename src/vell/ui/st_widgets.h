// The numbers and icons of the status bar. Each wipes out what it drew before with a piece of the
// bar's background.
#pragma once

#include <array>
#include <span>

#include "engine/video/v_patch.h"

namespace tw::vell {

// The bar's top edge.
inline constexpr int ST_Y = 168;

// Lays the pictures out in the background, whose top edge is their y of 0, and shows the result.
void ST_DrawBackground(Patch bar, int face_x, Patch face_backing);

struct NumberFont {
  std::array<Patch, 10> digits;
  Patch minus;
};

// A value that leaves a number's place empty.
inline constexpr int kNoNumber = 1994;

struct NumberWidget {
  int right;
  int y;
  int digits = 3;

  void Draw(const NumberFont& font, int value) const;
};

// Shows one picture of a set, or none for an index of -1.
class IconWidget {
 public:
  IconWidget(int x, int y) : x_(x), y_(y) {}

  // Without `refresh`, only a change is drawn.
  void Draw(std::span<const Patch> pictures, int index, bool refresh);

 private:
  int x_;
  int y_;
  int drawn_ = -1;
};

}  // namespace tw::vell
