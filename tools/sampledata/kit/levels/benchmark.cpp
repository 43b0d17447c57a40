// A grid of plots between straight streets. Monsters are kept in pens, and cannot shoot.
#include "sampledata/kit/levels/site.h"

namespace tw::sample {
namespace {

constexpr int kPlots = 11;  // Along each side.
// Plots reach 128 from their centers, which leaves streets of 448 - 2 * 128 = 192 between them.
// The middles of the streets lie on multiples of the pitch, where Tour walks.
constexpr int kPitch = 448;
constexpr int kTownSize = kPlots * kPitch;
constexpr int kTourTics = 5000;

// Like the other builders, this works from the outside in: each later shape replaces the ground of
// the one around it, so the basin would cover the pedestal if it came last.
void BuildFountain(Site& site, const Theme& theme, Point at) {
  site.Platform(Disc(at, 128), 20, theme.paving, theme.outer_wall);
  site.Pool(Disc(at, 112), 12);
  site.Platform(Square(at, 40), 28, theme.metal_floor, theme.metal);
  site.Platform(Square(at, 24), 44, theme.metal_floor, theme.metal);
  site.Put(Role::Torch, {at});
  site.Put(Role::Bonus, {{at.x - 72, at.y}});
}

void BuildTerraces(Site& site, const Theme& theme, Point at) {
  site.Platform(Square(at, 128), 12, theme.ground, theme.cliff);
  site.Platform(Square(at, 96), 32, theme.ground, theme.cliff);
  site.Platform(Disc(at, 64), 52, theme.ground, theme.cliff);
  site.Put(Role::Tree, {at, {at.x + 112, at.y - 112}});
}

void BuildPavilion(Site& site, const Theme& theme, Point at) {
  site.Platform(Square(at, 128), 8, theme.paving, theme.metal);
  SectorSpec roofed = site.Indoors(16, 136, 144);
  roofed.face = theme.wall;
  site.plan.AddSector(Square(at, 96), roofed);
  site.CeilingLamps(Square(at, 32));
  // The corners of a square of 80, with pillars of 16 around them, put the pillars' outer sides at
  // 96, flush with the edge of the roof.
  for (const Point corner : Square(at, 80)) site.plan.AddPillar(Square(corner, 16), theme.trim);
  site.Put(Role::Health, {at});
  site.Put(Role::Lamp, {{at.x, at.y + 64}});
}

void BuildPen(Site& site, const Theme& theme, Point at) {
  const Polygon fence = Square(at, 112);
  site.Platform(Square(at, 128), 8, theme.metal_floor, theme.metal);
  site.Platform(fence, 0, theme.ground, theme.metal);
  site.Pool(Disc(at, 32), 8);
  // The remainder joins the last corner to the first, which closes the fence. It stands 112 from
  // the plot's center and the street's middle is 224 away, so brawlers cannot reach the tour.
  for (size_t i = 0; i < fence.size(); ++i) site.Fence(fence[i], fence[(i + 1) % fence.size()]);
  site.Put(Role::Brawler, {{at.x - 56, at.y - 56}, {at.x + 56, at.y + 56}});
}

void BuildTower(Site& site, const Theme& theme, Point at) {
  site.Platform(Disc(at, 128), 8, theme.ground, theme.outer_wall);
  site.Platform(Square(at, 80), 24, theme.paving, theme.outer_wall);
  site.Platform(Square(at, 64), 40, theme.paving, theme.outer_wall);
  site.Platform(Square(at, 56), 56, theme.paving, theme.outer_wall);
  site.plan.AddPillar(Disc(at, 48), theme.wall);
  site.Put(Role::Barrel, {{at.x, at.y - 104}});
  site.Put(Role::Column, {{at.x, at.y + 104}});
}

// Up one street and down the next, looking about.
std::vector<Move> Tour() {
  Pilot pilot({0, 0}, kNorth);
  // The length is checked only between streets, so the last street may run past the limit.
  for (int street = 0; pilot.moves().size() < kTourTics; ++street) {
    for (int plot = 0; plot <= kPlots; ++plot) {
      constexpr int kGlances[] = {0, -35, -10, 35};
      // Odd streets are walked from north to south, so each starts at the end where the one before
      // it stopped.
      const int y = (street % 2 ? kPlots - plot : plot) * kPitch;
      pilot.Pass({street * kPitch, y}, kGlances[plot % std::size(kGlances)]);
    }
  }
  // Cuts off the excess, so the tour is exactly kTourTics long.
  return {pilot.moves().begin(), pilot.moves().begin() + kTourTics};
}

}  // namespace

Level MakeBenchmark(const LevelOptions& options) {
  constexpr void (*kBuilders[])(Site&, const Theme&, Point) = {BuildFountain, BuildTower, BuildPen,
                                                               BuildTerraces, BuildPavilion};
  const Theme& theme = options.theme;
  Site site(options);
  // The parapet is laid first and the ground then fills all but its outer 16 units.
  site.Parapet(Box(-208, -208, kTownSize + 208, kTownSize + 208), 128, theme.outer_wall);
  site.plan.AddSector(Box(-192, -192, kTownSize + 192, kTownSize + 192),
                      site.Outdoors(0, theme.paving));
  for (int row = 0; row < kPlots; ++row) {
    for (int column = 0; column < kPlots; ++column) {
      const Point at{column * kPitch + kPitch / 2, row * kPitch + kPitch / 2};
      // One column on is the next kind and one row on is two kinds further, so no plot has its own
      // kind beside it, even diagonally. Row 1, column 0 gives (0 + 2) % 5 = 2, a pen.
      kBuilders[(column + 2 * row) % std::size(kBuilders)](site, theme, at);
    }
  }
  // One block carries both exits on its east side, facing the start.
  site.plan.AddPillar(Box(-192, -64, -128, 192), theme.metal);
  site.Switch({-128, -32}, {-128, 32}, Trigger::Exit);
  site.SecretExit({-128, 96}, {-128, 160});
  site.Starts({0, 0});
  // Counts from 1 because the crossing at {0, 0} holds the player starts.
  for (int i = 1; i <= 8; ++i) site.Put(Role::DeathmatchStart, {{i * kPitch, i * kPitch}});
  return {std::move(site.plan), Tour()};
}

}  // namespace tw::sample
