/*
 * Computes wall, floor and door surfaces one pixel at a time, without any stored picture.
 * PaintPattern calls a pattern function for each place, and the function combines the two colours
 * of the look with shared helpers for block relief, masonry, irregular cells, round bars and wear.
 * Random values come from hashes of the position, so the same call gives the same picture. Light
 * comes from the upper left throughout.
 */
#include "sampledata/kit/art/patterns.h"

#include <algorithm>

#include "sampledata/kit/art/noise.h"

namespace tw::sample {
namespace {

// A unit of noise is 16 pixels and the period is 4, so the blotches repeat every 64 pixels.
float Blotches(const Texel& at, int seed = 0) { return Clouds(at.x / 16.f, at.y / 16.f, 4, seed); }

// A factor about 1 that keeps a surface from looking flat.
float Wear(const Texel& at, float amount) {
  // The sum in brackets stays within 0.7 of zero, so an amount of 0.4 gives factors from 0.72 to
  // 1.28.
  return 1 + amount * (Blotches(at, 7) - 0.5f + 0.4f * (Hash(at.x, at.y) - 0.5f));
}

// The light on a raised block, at a place within it.
float Relief(int x, int y, int width, int height) {
  // Tested first, so the upper right and lower left corners are lit, not dark.
  if (x == 0 || y == 0) return 1.25f;
  return x == width - 1 || y == height - 1 ? 0.68f : 1;
}

// Courses of blocks, every other one shifted by half; nothing in the joints.
std::optional<float> Masonry(const Texel& at, int width, int height) {
  const int course = at.y / height;
  // Wrapping at 64 lets a block run over the tile's edge, provided the width divides 64. For
  // blocks of 16 by 8, the place 10, 9 is in course 1 and moves to 18, which is column 2 of the
  // second block.
  const int along = (at.x + course % 2 * width / 2) % 64;
  const int x = along % width, y = at.y % height;
  if (x == width - 1 || y == height - 1) return std::nullopt;
  return Relief(x, y, width - 1, height - 1) * (0.82f + 0.3f * Hash(along / width, course));
}

struct Cell {
  float tone;   // Differs from cell to cell.
  float edge;   // The distance to the next cell, in cell widths.
  float slope;  // Positive towards the light.
};

// Each unit square holds one point at a hashed place, and the nearest point owns the pixel. The
// period must be a power of two, as the mask wraps the squares; it also takes -1 to period - 1.
Cell CellAt(float x, float y, int period) {
  float nearest = 9, second = 9;
  Cell cell{};
  for (int row = Floor(y) - 1; row <= Floor(y) + 1; ++row) {
    for (int column = Floor(x) - 1; column <= Floor(x) + 1; ++column) {
      const int a = column & (period - 1), b = row & (period - 1);
      const float dx = column + 0.15f + 0.7f * Hash(a, b, 1) - x;
      const float dy = row + 0.15f + 0.7f * Hash(a, b, 2) - y;
      const float distance = std::sqrt(dx * dx + dy * dy);
      // Must come before nearest changes, since a new nearest point pushes the old one into second
      // place. With 0.5 and 0.9 so far, a distance of 0.3 leaves 0.3 and 0.5.
      second = std::min(second, std::max(nearest, distance));
      if (distance < nearest) {
        nearest = distance;
        // The sum is positive when the point lies to the lower right, which puts this pixel on the
        // lit side of its cell.
        cell = {Hash(a, b, 3), 0, dx + dy};
      }
    }
  }
  cell.edge = second - nearest;
  return cell;
}

// The light across a round bar.
float Roundness(int across, int width) {
  // For a bar 4 wide the factors are about 0.91, 1.19, 1.09 and 0.67, brightest just before the
  // middle.
  return 0.4f + 0.8f * std::sin(kPi * (across + 1.f) / (width + .5f));
}

}  // namespace

Canvas PaintPattern(Pattern pattern, Look look, int width, int height, float phase) {
  return Canvas::Paint(width, height, [&](int x, int y) { return pattern({x, y, look, phase}); });
}

Canvas PaintSwitch(Color plate, bool on) {
  Canvas canvas(24, 32, plate);
  canvas.Bevel({0, 0, 24, 32});
  canvas.Inset({8, 11, 8, 18});
  canvas.Fill({6, 4, 12, 4}, on ? kGreen * 1.3f : kRed);
  canvas.Bevel({6, 4, 12, 4});
  // The slot covers rows 11 to 28, and the handle lies across it at rows 12 to 16 when off and 22
  // to 26 when on. It is drawn last so that the slot doesn't darken it.
  const Rect handle{4, on ? 22 : 12, 16, 5};
  canvas.Fill(handle, kSilver);
  canvas.Bevel(handle);
  return canvas;
}

namespace pattern {

Pixel Bricks(const Texel& at) {
  const std::optional<float> light = Masonry(at, 16, 8);
  return (light ? at.look.main * *light : at.look.trim) * Wear(at, 0.4f);
}

Pixel Ashlar(const Texel& at) {
  // Blotches above 0.55 bring in the trim colour, up to half of it; 0.65 gives a share of 0.3. Mix
  // treats negative shares as 0.
  const Color stone = Mix(at.look.main, at.look.trim, std::min((Blotches(at) - 0.55f) * 3, 0.5f));
  return stone * Masonry(at, 32, 16).value_or(0.4f) * Wear(at, 0.45f);
}

Pixel Cobbles(const Texel& at) {
  const Cell cell = CellAt(at.x / 16.f, at.y / 16.f, 4);
  const Color stone = at.look.main * (0.8f + 0.3f * cell.tone + 0.18f * cell.slope);
  // Pure trim up to an edge distance of about 0.03, and pure stone from about 0.14, with a soft
  // border between.
  return Mix(at.look.trim, stone, cell.edge * 9 - 0.3f) * Wear(at, 0.3f);
}

Pixel Rock(const Texel& at) {
  // Adding blotches to the position bends the cell borders. Dividing y by 32 makes the cells twice
  // as high as wide, so they repeat after 128 rows but 64 columns.
  const Cell cell = CellAt(at.x / 16.f + Blotches(at, 3), at.y / 32.f + Blotches(at, 5), 4);
  const Color stone = at.look.main * (0.75f + 0.3f * cell.tone + 0.3f * cell.slope);
  return Mix(at.look.trim, stone, 0.2f + cell.edge * 9) * Wear(at, 0.5f);
}

Pixel Ground(const Texel& at) {
  const float speck = Hash(at.x, at.y, 4);
  return Mix(at.look.main, at.look.trim, (Blotches(at) - 0.75f) * 3 + 0.5f * speck) *
         (Wear(at, 0.35f) + 0.2f * (speck - 0.5f));
}

Pixel Tiles(const Texel& at) {
  const Color tile = (at.x / 32 + at.y / 32) % 2 ? at.look.trim : at.look.main;
  return tile * Relief(at.x % 32, at.y % 32, 32, 32) * Wear(at, 0.3f);
}

Pixel Planks(const Texel& at) {
  // A crossbar on rows 28 to 34 of every 64, with nails two pixels square on its rows 2 and 3.
  // Relief is given a middle column, so only the bar's top and bottom are shaded.
  if (const int y = at.y % 64 - 28; y >= 0 && y < 7) {
    const bool nail = at.x % 16 / 2 == 3 && y / 2 == 1;
    return at.look.trim * (nail ? 1.7f : Relief(1, y, 3, 7)) * Wear(at, 0.3f);
  }
  // The integer division gives the board's number, which shifts the grain so that it doesn't run
  // on from one board to the next.
  const float grain = Noise(at.x / 1.0f, at.y / 16.f + at.x / 16 * 3, 64);
  return at.look.main *
         (at.x % 16 == 15 ? 0.4f : 0.72f + 0.3f * grain + 0.2f * Hash(at.x % 64 / 16));
}

Pixel Plates(const Texel& at) {
  const int x = at.x % 32, y = at.y % 64;
  const int rivet_x = x < 16 ? x - 3 : x - 26, rivet_y = y % 18 - 4;
  float light = Relief(x, y, 32, 64) * (1.08f - y / 300.f);
  // Rivets sit on columns 3 to 4 and 26 to 27. Their three rows are multiplied by 1.5, 1 and 0.5,
  // bright above and dark below.
  if (rivet_x >= 0 && rivet_x < 2 && rivet_y >= 0 && rivet_y < 3) light *= 1.5f - 0.5f * rivet_y;
  const float stain = Clouds(at.x / 8.f, at.y / 32.f, 8, 2);
  return Mix(at.look.main, at.look.trim, (stain - 0.58f) * 3) * light * Wear(at, 0.2f);
}

Pixel Pipes(const Texel& at) {
  // Every second pipe has its collar 24 rows higher, at rows 40 to 45 instead of 0 to 5.
  const bool collar = (at.y + at.x / 16 % 2 * 24) % 64 < 6;
  return (collar ? at.look.trim : at.look.main) * Roundness(at.x % 16, 16) * Wear(at, 0.25f);
}

Pixel Console(const Texel& at) {
  const int x = at.x % 32, y = at.y % 64;
  if (x >= 4 && x < 28 && y >= 6 && y < 28) {
    // Every third row of the screen holds a line starting at column 6, with a hashed end that
    // makes it look like text of uneven length.
    const bool lit = y % 3 == 0 && y > 6 && x > 5 && x < 10 + 17 * Hash(at.x / 32, at.y);
    return at.look.trim * (lit ? 1.2f : 0.22f);
  }
  if (y >= 34 && y < 44 && x > 3 && x < 28 && x % 5 < 3 && y % 5 < 2) {
    return Hash(at.x / 5, at.y / 5) < 0.4f ? kOrange : kCoal;
  }
  const bool vent = y > 48 && y < 60 && y % 2 && x > 4 && x < 27;
  return at.look.main * (vent ? 0.4f : Relief(x, y, 32, 64)) * Wear(at, 0.2f);
}

Pixel Lamps(const Texel& at) {
  // The larger of the two distances makes the rings square. The glow is 18 pixels across, with a
  // dark rim two pixels wide around it.
  const float out = std::max(std::abs(at.x % 32 - 15.5f), std::abs(at.y % 32 - 15.5f));
  if (out < 9) return Mix(kWhite, at.look.trim, out / 7);
  return at.look.main * (out < 11 ? 0.5f : Relief(at.x % 32, at.y % 32, 32, 32)) * Wear(at, 0.2f);
}

Pixel Pad(const Texel& at) {
  const float out = std::hypot(at.x % 64 - 31.5f, at.y % 64 - 31.5f);
  // The cosine makes a bright ring about every 9 pixels, with factors between 0.25 and 1.25.
  if (out < 28) return at.look.trim * (0.75f + 0.5f * std::cos(out * 0.7f));
  return at.look.main * Relief(at.x % 64, at.y % 64, 64, 64) * Wear(at, 0.3f);
}

Pixel Liquid(const Texel& at) {
  // A phase from 0 to 1 is one full turn, so an animation ends where it began. The sines repeat
  // every 32 pixels, which keeps the tile seamless.
  const float turn = 2 * kPi * at.phase;
  const float x = at.x + 2 * std::sin(at.y * kPi / 16 + turn);
  const float y = at.y + 2 * std::cos(at.x * kPi / 16 + turn);
  // Positive only near cell borders, where the edge is under 0.25; elsewhere Mix clamps it to the
  // main colour.
  const float crest = 1 - CellAt(x / 16, y / 16, 4).edge * 4;
  return Mix(at.look.main * Wear(at, 0.25f), at.look.trim, crest * Blotches(at));
}

Pixel Grating(const Texel& at) {
  // Crossbars are tested first and so pass in front of the uprights, which stand on columns 6 to 9
  // of every 16. The rest stays transparent.
  if (at.y % 32 < 4) return at.look.trim * Roundness(at.y % 32, 4);
  if (const int across = (at.x + 10) % 16; across < 4) return at.look.main * Roundness(across, 4);
  return {};
}

Pixel Door(const Texel& at) {
  const float from_middle = std::abs(at.x - 63.5f);
  // Adding the distances gives a diamond around 63.5, 71.5. The coordinates aren't wrapped, so the
  // design suits a width of 128.
  const float emblem = from_middle + std::abs(at.y - 71.5f);
  const float wear = Wear(at, 0.3f);
  if (from_middle > 57) return kIron * Roundness((at.x + 6) % 128 % 6, 6) * wear;
  if (at.y >= 116) return ((at.x + at.y) / 8 % 2 ? at.look.trim : kCoal) * wear;
  // The emblem and its rim must be tested before the iron band on rows 64 to 79, which would
  // otherwise cover their middle.
  if (emblem < 15) return at.look.trim * (1.25f - emblem / 30);
  if (emblem < 20) return kSilver * (at.y < 72 ? 1 : 0.55f) * wear;
  if (at.y / 8 == 8 || at.y / 8 == 9) return kIron * Relief(1, at.y - 64, 3, 16) * wear;
  return at.look.main * Relief((at.x - 6) % 29, at.y % 40, 29, 40) * wear;
}

}  // namespace pattern
}  // namespace tw::sample
