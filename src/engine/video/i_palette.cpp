/*
 * Turns a palette lump into the colours the window shows, and finds the nearest of them to a given
 * colour. I_ApplyPalette sends each component through a gamma table, cuts it to six bits and
 * leaves the result in one shared record with a changed flag. I_TakePaletteChange reads and clears
 * that flag. NearestColours works on its own copy of a palette, so it also serves palettes that
 * are not applied.
 */
#include "engine/video/i_palette.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "engine/patch/deh_str.h"
#include "engine/video/v_patch.h"
#include "engine/video/video_settings.h"
#include "engine/wad/w_wad.h"

namespace tw {
namespace {

// Colours have six bits to a component, as on the displays that the art was drawn for.
constexpr uint8_t kComponentMask = 0xfc;

using GammaRow = std::array<uint8_t, 256>;

// A power curve, with some values fixed by hand.
struct GammaCurve {
  double exponent;
  std::array<uint8_t, 4> darkest;
  uint8_t at_middle;
};

constexpr int kCurveMiddle = 120;
constexpr GammaCurve kGammaCurves[kGammaLevels - 1] = {
    {0.870, {2, 4, 5, 7}, 132},
    {0.744, {4, 7, 9, 11}, 145},
    {0.621, {8, 12, 16, 19}, 160},
    {0.497, {16, 23, 28, 32}, 175},
};

// The hand-set values win, and the clamps keep the rest from crossing them, so the curve never
// falls. At input 120 the first curve's power alone would give 133, but the table holds 132. Input
// 255 gives exactly 255, so the cast cannot overflow.
uint8_t OnCurve(const GammaCurve& curve, int input) {
  if (input < std::ssize(curve.darkest)) return curve.darkest[input];
  if (input == kCurveMiddle) return curve.at_middle;
  const double exact = 255 * std::pow((input + 1) / 256.0, curve.exponent);
  const auto value = static_cast<uint8_t>(std::lround(exact));
  return input < kCurveMiddle ? std::clamp(value, curve.darkest.back(), curve.at_middle)
                              : std::max(value, curve.at_middle);
}

std::array<GammaRow, kGammaLevels> MakeGammaTable() {
  std::array<GammaRow, kGammaLevels> table;
  for (int i = 0; i < 256; ++i) {
    // Level 0 is almost straight: 0 becomes 1 and 127 becomes 128, while 128 to 255 stay as they
    // are.
    table[0][i] = static_cast<uint8_t>(i < 128 ? i + 1 : i);
    for (int level = 1; level < kGammaLevels; ++level) {
      table[level][i] = OnCurve(kGammaCurves[level - 1], i);
    }
  }
  return table;
}

struct {
  Palette colours{};
  bool changed = false;
} applied;

}  // namespace

Palette V_LoadPalette(std::string_view lump_name, int number) {
  // Palettes lie end to end, so number 2 needs three times kPaletteSize bytes, the last third
  // being the one wanted. A negative number counts as 0.
  const size_t end = (static_cast<size_t>(std::max(number, 0)) + 1) * kPaletteSize;
  const Bytes bytes = V_CacheRaw(W_GetNumForName(lump_name), end).last(kPaletteSize);
  Palette palette;
  std::copy(bytes.begin(), bytes.end(), palette.begin());
  return palette;
}

Palette V_GamePalette(int number) { return V_LoadPalette(DEH_LookupString("PLAYPAL"), number); }

void I_ApplyPalette(const Palette& palette) {
  static const auto gamma_table = MakeGammaTable();
  // The setting itself is corrected, as it is about to index the table.
  video_settings.usegamma = std::clamp(video_settings.usegamma, 0, kGammaLevels - 1);
  const GammaRow& gamma = gamma_table[video_settings.usegamma];
  for (size_t i = 0; i < kPaletteSize; ++i) applied.colours[i] = gamma[palette[i]] & kComponentMask;
  applied.changed = true;
}

int I_GetPaletteIndex(int red, int green, int blue) {
  // Compares with the colours after gamma and masking, where a full 255 is held as 252. The finder
  // is built anew on each call, so keep one NearestColours for many lookups.
  return NearestColours(applied.colours).Of(red, green, blue);
}

const Palette& I_AppliedPalette() { return applied.colours; }

bool I_TakePaletteChange() { return std::exchange(applied.changed, false); }

void I_MarkPaletteChanged() { applied.changed = true; }

NearestColours::NearestColours(const Palette& palette) {
  for (int i = 0; i < kPaletteColours; ++i) {
    red_[i] = palette[i * 3];
    green_[i] = palette[i * 3 + 1];
    blue_[i] = palette[i * 3 + 2];
  }
}

// Every distance first and then the first least one: loops without branches, which the compiler
// turns into vector instructions, are three times as fast as keeping the best so far.
uint8_t NearestColours::Of(int red, int green, int blue) const {
  std::array<int32_t, kPaletteColours> distances;
  for (int i = 0; i < kPaletteColours; ++i) {
    const int16_t dr = static_cast<int16_t>(red - red_[i]);
    const int16_t dg = static_cast<int16_t>(green - green_[i]);
    const int16_t db = static_cast<int16_t>(blue - blue_[i]);
    // The products are formed as int, since 255 * 255 would not fit in 16 bits. The largest sum is
    // 195075.
    distances[i] = dr * dr + dg * dg + db * db;
  }
  int32_t least = INT32_MAX;
  for (const int32_t distance : distances) least = std::min(least, distance);
  return static_cast<uint8_t>(std::ranges::find(distances, least) - distances.begin());
}

}  // namespace tw
