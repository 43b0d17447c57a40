// A font whose glyph for the character c is 5 x 7 units of colour c, and mark numbers d of 2 x 2
// units in colour 50 + d.
#pragma once

#include <string>
#include <vector>

#include "engine/util/m_string.h"
#include "sampledata/format/picture.h"
#include "shell/hud/hu_font.h"
#include "support/engine.h"

namespace tw::quarle::test {

inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 7;
inline constexpr int kMarkColour = 50;

inline void LoadPictures() {
  static const bool loaded = [] {
    std::vector<tw::test::Lump> lumps;
    for (int c = HudFont::kFirst; c <= HudFont::kLast; ++c) {
      lumps.push_back(
          {M_Format("STCFN%03d", c), sample::EncodePicture({kGlyphWidth, kGlyphHeight, c})});
    }
    for (int d = 0; d < 10; ++d) {
      lumps.push_back({M_Format("PLMNUM%d", d), sample::EncodePicture({2, 2, kMarkColour + d})});
    }
    tw::test::LoadLumps(lumps);
    hud_font.Load();
    return true;
  }();
  (void)loaded;
}

}  // namespace tw::quarle::test
