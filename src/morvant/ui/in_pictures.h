// The pictures that the intermission holds while it is up, and the fonts and faces it finds by
// number.
#pragma once

#include <array>

#include "engine/video/v_patch.h"

namespace tw::morvant {

struct IntermissionPictures {
  Patch episode_map;  // Empty after the third episode.
  Patch level_done;
  Patch you_are_here;
  Patch minus, slash, percent;
  std::array<Patch, 10> digits;
  int face_column = 0;  // The lumps "FACEA0" and "FACEB0"; one for each player follows.
  int face_row = 0;
};

inline IntermissionPictures intermission_pictures;

// Also looks up the fonts.
void IN_LoadPictures();
void IN_ReleasePictures();

}  // namespace tw::morvant
