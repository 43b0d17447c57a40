// Inside the renderer: floors and ceilings. The walls mark which rows of each column a plane shows
// in, and when all are known the planes are drawn as spans.
#pragma once

#include <array>
#include <cstdint>

#include "engine/util/m_fixed.h"
#include "engine/video/v_frame.h"

namespace tw {

// Areas that agree in all of these look alike.
struct PlaneKey {
  Fixed height;
  int flat;
  int light_level;
  int special;

  bool operator==(const PlaneKey&) const = default;
};

// The rows that a plane covers in one column.
struct PlaneRows {
  static constexpr uint16_t kNone = 0xffff;

  uint16_t top = kNone;
  uint16_t bottom = 0;

  bool operator==(const PlaneRows&) const = default;
};

struct Visplane {
  PlaneKey key;
  int first;  // Entries of `rows` outside first..last mean nothing.
  int last;
  // One entry more than there are columns, so that drawing can mark the end after the last one.
  std::array<PlaneRows, kFrameWidth + 1> rows;

  void Mark(int x, int top, int bottom) {
    if (top <= bottom) rows[x] = {static_cast<uint16_t>(top), static_cast<uint16_t>(bottom)};
  }
};

void R_ResetPlanes();

Visplane& R_FindPlane(PlaneKey key);

// The plane on which to mark columns start..stop: a new one when `plane` has any of them already.
Visplane& R_ExtendPlane(Visplane& plane, int start, int stop);

void R_DrawPlanes();

}  // namespace tw
