/*
 * Scales the 640x400 frame to the sizes in two mode tables, by copying palette indexes or by
 * looking up blends of two. Each mode joins a pattern across with a pattern down, and the
 * templates unroll the pair into its own draw function. The frame, destination, pitch and blend
 * tables are shared through one record. Before a draw, I_SetScaleTarget must have run, and so must
 * the mode's table builder if it has one. Tables belong to the palette they were built from, so a
 * new palette has to go through I_ResetScaleTables.
 */
#include "engine/video/i_scale.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

namespace tw {
namespace {

// The blend tables. A blend of a and b takes the named percentage of a.
enum Mix { kMix20, kMix40, kMix50, kMix25, kMixCount, kNoMix = kMixCount };
// In the order of Mix, which indexes both this and the tables.
constexpr std::array<int, kMixCount> kMixPercent = {20, 40, 50, 25};

struct {
  // A table is empty until it is built, and that is how IsBuilt tells.
  std::array<std::vector<uint8_t>, kMixCount> tables;
  const uint8_t* frame = nullptr;
  uint8_t* destination = nullptr;
  int pitch = 0;
} scaler;

bool IsBuilt(Mix mix) { return !scaler.tables[mix].empty(); }

void BuildTable(Mix mix, const Palette& palette) {
  std::fflush(stdout);  // The progress line is not finished yet.
  std::vector<uint8_t>& table = scaler.tables[mix];
  table.resize(kBlendTableSize);
  const int percent = kMixPercent[mix];
  const NearestColours nearest(palette);
  for (int a = 0; a < kPaletteColours; ++a) {
    for (int b = 0; b < kPaletteColours; ++b) {
      const auto blend = [&](int component) {
        const int from_a = percent * palette[a * 3 + component];
        // In whole numbers, rounding down: 20 percent of 200 with 80 percent of 100 is (4000 +
        // 8000) / 100 = 120.
        return (from_a + (100 - percent) * palette[b * 3 + component]) / 100;
      };
      // The index of a picks a run of 256 entries and b the place in it, so the order of the two
      // matters. ScaleRow and BlendRows look entries up in the same way.
      table[a * kPaletteColours + b] = nearest.Of(blend(0), blend(1), blend(2));
    }
  }
}

void InitTables(const char* caller, Mix first, Mix second, const Palette& palette) {
  // Testing the first is enough, because the pair is built together. An existing pair is kept even
  // if the palette is another one.
  if (IsBuilt(first)) return;
  std::printf("%s: Generating lookup tables..", caller);
  BuildTable(first, palette);
  std::printf("..");
  BuildTable(second, palette);
  std::printf("\n");
}

// How one output pixel (or row) is made from a group of source pixels (or rows): a number is a copy
// of that member, T20(a, b) and its like a blend of two.
struct Tap {
  // Implicit, so that a pattern can list a bare number for a copy. The unused places at the end of
  // a pattern become copies of member 0.
  constexpr Tap(int source = 0) : a(source), b(source) {}
  constexpr Tap(Mix table, int first, int second) : mix(table), a(first), b(second) {}

  Mix mix = kNoMix;
  int a;
  int b;
};

constexpr Tap T20(int a, int b) { return {kMix20, a, b}; }
constexpr Tap T25(int a, int b) { return {kMix25, a, b}; }
constexpr Tap T40(int a, int b) { return {kMix40, a, b}; }
constexpr Tap T50(int a, int b) { return {kMix50, a, b}; }

// Turns each group of `from` pixels or rows into `to`.
struct Pattern {
  int from;
  int to;
  // Room for the longest pattern, k5To24; only the first `to` entries are used.
  std::array<Tap, 24> taps;

  // Divides first, so the length should be a multiple of `from`: 400 rows at 5 to 6 make 480, but
  // 7 rows would count as one group and make 6.
  constexpr int Scale(int length) const { return length / from * to; }
};

// The empty list means that each output is a copy of member 0, which repeats one pixel or row
// kFactor times.
template <int kFactor>
constexpr Pattern kTimes{1, kFactor, {}};

// clang-format off
constexpr Pattern k2To3{2, 3, {0, T50(0, 1), 1}};
constexpr Pattern k2To5{2, 5, {0, 0, T50(0, 1), 1, 1}};
// Lopsided, as symmetry would want T25(3, 2); but this is how 800x600 has always looked.
constexpr Pattern k4To5{4, 5, {0, T25(0, 1), T50(1, 2), T25(2, 3), 3}};
// The percentages are shares of the area that an output pixel covers. Here each spans 1.25 source
// pixels: the first takes all of pixel 0 and a quarter of pixel 1, which is 80 and 20 percent. The
// second takes three quarters of pixel 1 and half of pixel 2, which is 60 and 40.
constexpr Pattern k5To4{5, 4, {T20(1, 0), T40(2, 1), T40(2, 3), T20(3, 4)}};
constexpr Pattern k5To6{5, 6, {0, T20(0, 1), T40(1, 2), T40(3, 2), T20(4, 3), 4}};
constexpr Pattern k5To8{5, 8, {0, T40(1, 0), 1, T20(1, 2), T20(3, 2), 3, T40(3, 4), 4}};
constexpr Pattern k5To12{5, 12, {0, 0, T40(0, 1), 1, T20(2, 1), 2, 2, T20(2, 3), 3, T40(4, 3),
                                 4, 4}};
constexpr Pattern k5To16{5, 16, {0, 0, 0, T20(0, 1), 1, 1, T40(1, 2), 2, 2, T40(3, 2), 3, 3,
                                 T20(4, 3), 4, 4, 4}};
constexpr Pattern k5To18{5, 18, {0, 0, 0, T40(1, 0), 1, 1, 1, T20(1, 2), 2, 2, T20(3, 2), 3, 3, 3,
                                 T40(3, 4), 4, 4, 4}};
constexpr Pattern k5To24{5, 24, {0, 0, 0, 0, T20(1, 0), 1, 1, 1, 1, T40(2, 1), 2, 2, 2, 2,
                                 T40(2, 3), 3, 3, 3, 3, T20(3, 4), 4, 4, 4, 4}};
// clang-format on

// The pattern is unrolled at compile time. Tables and pixels are copied to locals first because a
// byte store could, for all the compiler knows, change them.
template <const Pattern& kPattern>
void ScaleRow(const uint8_t* source, int count, uint8_t* out) {
  // Indexed by Mix. The null pointer sits at kNoMix, whose pixels are copied without a lookup.
  const uint8_t* const tables[] = {scaler.tables[0].data(), scaler.tables[1].data(),
                                   scaler.tables[2].data(), scaler.tables[3].data(), nullptr};
  const auto scale_group = [&]<size_t... kOut>(std::index_sequence<kOut...>) {
    const auto pixel = [&](Tap tap) {
      const size_t a = source[tap.a];
      return tap.mix == kNoMix ? source[tap.a] : tables[tap.mix][a << 8 | source[tap.b]];
    };
    // The whole group is worked out before its first byte is stored.
    const uint8_t group[] = {pixel(kPattern.taps[kOut])...};
    ((out[kOut] = group[kOut]), ...);
  };
  if constexpr (kPattern.from == kPattern.to) {
    std::memcpy(out, source, count);
  } else {
#pragma GCC unroll 4
    // Steps by whole groups, so a count that is not a multiple of `from` would read past the end
    // of the source.
    for (const uint8_t* end = source + count; source < end; source += kPattern.from) {
      scale_group(std::make_index_sequence<kPattern.to>());
      out += kPattern.to;
    }
  }
}

void BlendRows(Mix mix, const uint8_t* a, const uint8_t* b, int count, uint8_t* out) {
  const uint8_t* const table = scaler.tables[mix].data();
#pragma GCC unroll 8
  // Colours 3 and 7 are looked up at 3 * 256 + 7 = 775.
  for (int x = 0; x < count; ++x) out[x] = table[size_t{a[x]} << 8 | b[x]];
}

// Scales a group of rows across, then makes the output rows from the results.
template <const Pattern& kAcross, const Pattern& kDown>
bool DrawRectangle(int x1, int y1, int x2, int y2) {
  // One group of source rows, already scaled across, with room for the full frame width.
  uint8_t rows[kDown.from][kAcross.Scale(kFrameWidth)];
  const int width = kAcross.Scale(x2 - x1);
  // Finds the output corner through Scale, so x1 and y1 must lie on group boundaries. The plain
  // modes have groups of one and can start anywhere; the others come here through DrawWholeFrame,
  // which starts at 0.
  uint8_t* out = scaler.destination + kDown.Scale(y1) * scaler.pitch + kAcross.Scale(x1);
  for (int y = y1; y < y2; y += kDown.from) {
    if constexpr (kDown.to == 1) {  // Nothing to repeat or blend.
      ScaleRow<kAcross>(scaler.frame + y * kFrameWidth + x1, x2 - x1, out);
      out += scaler.pitch;
      continue;
    }
    // Scaling across once per source row leaves the repeats as plain copies. With kTimes<3>
    // downwards, one scaled row is copied three times.
    for (int i = 0; i < kDown.from; ++i) {
      ScaleRow<kAcross>(scaler.frame + (y + i) * kFrameWidth + x1, x2 - x1, rows[i]);
    }
    for (int i = 0; i < kDown.to; ++i, out += scaler.pitch) {
      const Tap tap = kDown.taps[i];
      if (tap.mix == kNoMix) {
        std::memcpy(out, rows[tap.a], width);
      } else {
        // Blending down works on pixels that may already be blends across, so a corner pixel can
        // be a blend of blends, each step going to the nearest palette colour.
        BlendRows(tap.mix, rows[tap.a], rows[tap.b], width, out);
      }
    }
  }
  return true;
}

template <const Pattern& kAcross, const Pattern& kDown>
bool DrawWholeFrame(int x1, int y1, int x2, int y2) {
  // A part of the frame could begin or end inside a group, whose blends need its neighbours. False
  // tells the caller that nothing was drawn.
  const bool whole = x1 == 0 && y1 == 0 && x2 == kFrameWidth && y2 == kFrameHeight;
  return whole && DrawRectangle<kAcross, kDown>(x1, y1, x2, y2);
}

// These are values for poor_quality, which is why the good one is false.
constexpr bool kGood = false;
constexpr bool kPoor = true;

template <const Pattern& kAcross, const Pattern& kDown>
constexpr ScreenMode Corrected(void (*build_tables)(const Palette&), bool poor_quality) {
  // The size comes from the same patterns as the draw function, so the two cannot disagree.
  return {kAcross.Scale(kFrameWidth), kDown.Scale(kFrameHeight), build_tables,
          DrawWholeFrame<kAcross, kDown>, poor_quality};
}

template <int kFactor>
constexpr ScreenMode Plain(bool poor_quality) {
  return {kFrameWidth * kFactor, kFrameHeight * kFactor, nullptr,
          DrawRectangle<kTimes<kFactor>, kTimes<kFactor>>, poor_quality};
}

// The builder has to supply the mixes that both patterns use. Patterns from groups of five blend
// at 20 and 40 percent, those from two or four at 50 and 25. A draw with a table that was not
// built would read through an empty vector.
constexpr ScreenMode kCorrectedModes[] = {
    Corrected<kTimes<1>, k5To6>(I_InitStretchTables, kGood),      // 640x480
    Corrected<kTimes<2>, k5To12>(I_InitStretchTables, kGood),     // 1280x960
    Corrected<kTimes<3>, k5To18>(I_InitStretchTables, kPoor),     // 1920x1440
    Corrected<kTimes<4>, k5To24>(I_InitStretchTables, kPoor),     // 2560x1920
    Corrected<kTimes<5>, kTimes<6>>(I_InitStretchTables, kPoor),  // 3200x2400
    Corrected<k5To4, kTimes<1>>(I_InitStretchTables, kPoor),      // 512x400
    Corrected<k4To5, k2To3>(I_InitSquashTable, kGood),            // 800x600
    Corrected<k5To8, kTimes<2>>(I_InitStretchTables, kGood),      // 1024x800
    Corrected<k2To5, kTimes<3>>(I_InitSquashTable, kGood),        // 1600x1200
    Corrected<k5To16, kTimes<4>>(I_InitStretchTables, kPoor),     // 2048x1600
};

constexpr ScreenMode kPlainModes[] = {
    Plain<1>(kGood), Plain<2>(kGood), Plain<3>(kGood), Plain<4>(kPoor), Plain<5>(kPoor),
};

}  // namespace

std::span<const ScreenMode> I_ScreenModes(bool aspect_corrected) {
  if (aspect_corrected) return kCorrectedModes;
  return kPlainModes;
}

// Depends on the 1x mode staying first in the plain list.
const ScreenMode& I_UnscaledMode() { return kPlainModes[0]; }

void I_SetScaleTarget(const uint8_t* frame, uint8_t* destination, int pitch) {
  // Only the pointers are kept, so both buffers must outlive the draws that follow.
  scaler.frame = frame;
  scaler.destination = destination;
  scaler.pitch = pitch;
}

void I_InitStretchTables(const Palette& palette) {
  InitTables("I_InitStretchTables", kMix20, kMix40, palette);
}

void I_InitSquashTable(const Palette& palette) {
  InitTables("I_InitSquashTable", kMix50, kMix25, palette);
}

void I_ResetScaleTables(const Palette& palette) {
  // Tables that were never built are left alone; their Init function will make them from the
  // palette it is given.
  if (IsBuilt(kMix20)) {
    std::printf("I_ResetScaleTables: Regenerating lookup tables..\n");
    BuildTable(kMix20, palette);
    BuildTable(kMix40, palette);
  }
  for (const Mix mix : {kMix50, kMix25}) {
    if (!IsBuilt(mix)) continue;
    std::printf("I_ResetScaleTables: Regenerating lookup table..\n");
    BuildTable(mix, palette);
  }
}

}  // namespace tw
