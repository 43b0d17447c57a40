// An arena under the open sky: ragged cliffs around a stepped mound, with the exit on top.
#include "sampledata/kit/levels/site.h"

namespace tw::sample {
namespace {

constexpr Point kStart{0, -704};
constexpr Point kSentries[] = {{-224, -400}, {256, -416}};

// The same ragged ring at any size.
Polygon Rim(int scale) {
  // Corners in small units around the origin, clockwise from the south. Scaling about the origin
  // nests the rings: at the corner {-14, 6}, scales of 74 and 64 lie 140 apart in x.
  Polygon rim{{-2, -14}, {-8, -12}, {-10, -8}, {-14, -5}, {-13, 1}, {-14, 6}, {-9, 9},  {-6, 14},
              {1, 13},   {7, 14},   {10, 9},   {14, 5},   {13, -2}, {12, -9}, {7, -11}, {3, -14}};
  for (Point& corner : rim) corner = {corner.x * scale, corner.y * scale};
  return rim;
}

std::vector<Move> Route() {
  Pilot pilot(kStart, kNorth);
  pilot.Wait(25).StopAt({0, -560});
  for (const Point sentry : kSentries) pilot.Shoot(sentry, 50);
  // Circles the mound at about 440 from its center, clear of its lowest step at 272, and passes
  // over the ammo and health laid on that ring. It comes back to the south side because the exit
  // switch faces that way.
  pilot.Pass({0, -440}).Pass({300, -300}, 30).Pass({440, 0}, 40).Pass({300, 330}, 40);
  pilot.Pass({0, 440}, 30).Pass({-300, 330}, 40).Pass({-440, 0}, 40).Pass({-300, -280}, 40);
  return pilot.Pass({0, -360}).Use({0, -32}, kNorth).moves();
}

}  // namespace

Level MakeCrater(const LevelOptions& options) {
  const Theme& theme = options.theme;
  Site site(options);
  MapBuilder& plan = site.plan;
  // From the largest ring to the smallest, since each one replaces the middle of the last: a
  // parapet, a ledge at 72 and the bowl at 0.
  site.Parapet(Rim(76), 160, theme.cliff);
  plan.AddSector(Rim(74), site.Outdoors(72, theme.ground));
  SectorSpec bowl = site.Outdoors(0, theme.ground);
  bowl.wall = theme.cliff;
  plan.AddSector(Rim(64), bowl);
  site.Pool({{-700, 120}, {-720, 330}, {-520, 480}, {-470, 400}, {-580, 250}}, 16, true);
  site.Pool({{560, -120}, {600, 180}, {760, 220}, {720, -60}, {680, -380}}, 16);
  // Radii of 272, 224, 176 and 128 at heights of 16, 32, 48 and 64. The torches at 80 by 80 are
  // about 113 from the center, so they stand on the top step.
  for (int step = 0; step < 4; ++step) {
    site.Platform(Disc({0, 0}, 272 - 48 * step), 16 * (step + 1), theme.paving, theme.outer_wall);
  }
  plan.AddPillar(Square({0, 0}, 32), theme.metal);
  // The order of the two points decides which way a switch faces: west to east looks south, and
  // the secret exit, from east to west, looks north.
  site.Switch({-32, -32}, {32, -32}, Trigger::Exit);
  site.SecretExit({32, 32}, {-32, 32});

  site.Starts(kStart);
  site.Put(Role::Weapon, {{0, -650}});
  site.Put(Role::Ammo, {{0, -590}, {440, 0}});
  site.Put(Role::HeavyWeapon, {{360, -600}});
  site.Put(Role::HeavyAmmo, {{400, -560}, {-400, -560}, {0, 700}});
  site.Put(Role::Health, {{0, 440}, {-440, 0}, {-360, -600}});
  site.Put(Role::Armor, {{-640, -200}});
  site.Put(Role::Treasure, {{-620, 320}});
  site.Put(Role::Torch, {{-80, -80}, {80, -80}, {-80, 80}, {80, 80}});
  site.Put(Role::Tree,
           {{-500, -460}, {560, -500}, {480, 520}, {-260, 700}, {250, 720}, {-740, -60}});
  site.Put(Role::DeathmatchStart, {{-300, -680},
                                   {300, -660},
                                   {-720, -280},
                                   {640, 360},
                                   {-400, 600},
                                   {400, 700},
                                   {500, -300},
                                   {-560, 60}});
  for (const Point place : kSentries) site.Sentry(Role::Shooter, place, kSouth);
  // These start at the middle skill or at hard, so the easy skills leave the pilot's circle free.
  site.Put(Role::Champion, {{0, 560}}, kSouth, kNotEasy);
  site.Put(Role::Thrower, {{-380, 380}, {380, 420}}, kSouth, kNotEasy);
  site.Put(Role::Brawler, {{-180, 600}, {180, 600}}, kSouth, kNotEasy);
  site.Put(Role::Flyer, {{-600, -60}, {560, 300}}, kSouth, kThingHard);
  return {std::move(plan), Route()};
}

}  // namespace tw::sample
