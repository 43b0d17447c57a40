// A font whose glyph for the character c is 5 x 7 units of colour c, a big one whose glyphs are
// 8 x 10, and mark numbers d of 2 x 2 units in colour 50 + d. The view's border is tiled with a
// flat of colour 7, framed in colour 9.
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
inline constexpr int kBigGlyphWidth = 8;
inline constexpr int kMarkColour = 50;
inline constexpr int kBorderFlatColour = 7;
inline constexpr char kBorderFlat[] = "BORDFLAT";

inline void LoadPictures() {
  static const bool loaded = [] {
    std::vector<tw::test::Lump> lumps;
    for (int c = HudFont::kFirst; c <= HudFont::kLast; ++c) {
      lumps.push_back(
          {M_Format("STCFN%03d", c), sample::EncodePicture({kGlyphWidth, kGlyphHeight, c})});
      lumps.push_back({M_Format("STBFN%03d", c), sample::EncodePicture({kBigGlyphWidth, 10, c})});
    }
    for (int d = 0; d < 10; ++d) {
      lumps.push_back({M_Format("PLMNUM%d", d), sample::EncodePicture({2, 2, kMarkColour + d})});
    }
    lumps.push_back({kBorderFlat, std::vector<uint8_t>(64 * 64, kBorderFlatColour)});
    for (const char* piece : {"t", "b", "l", "r", "tl", "tr", "bl", "br"}) {
      lumps.push_back({std::string("brdr_") + piece, sample::EncodePicture({8, 8, 9})});
    }
    tw::test::LoadLumps(lumps);
    hud_font.Load();
    return true;
  }();
  (void)loaded;
}

}  // namespace tw::quarle::test
