// One alphabet of strokes, drawn at any size: capitals, digits and signs from ' ' to '_'.
#pragma once

#include <string_view>

#include "sampledata/kit/art/canvas.h"

namespace tw::sample {

struct Lettering {
  int width = 5;  // Of a letter, without its shadow.
  int height = 7;
  int stroke = 1;
  Color top = kWhite;  // The colour runs from top to bottom.
  Color bottom = kSilver;
  bool fixed_pitch = false;  // Otherwise narrow signs take less room.
};

// One line, with a shadow of one pixel to the right and below. Small letters become capitals.
Canvas DrawText(std::string_view text, const Lettering& style = {});

// The same, with the letters narrowed as far as needed to fit.
Canvas DrawTextWithin(int width, std::string_view text, Lettering style);

// Four by six pixels, with its shadow.
Canvas DrawTinyDigit(int digit, Color color);

}  // namespace tw::sample
