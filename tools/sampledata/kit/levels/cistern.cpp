// A flooded hall of pillars under a light well, crossed by causeways. The key lies in the east
// chamber and opens the door to the north.
#include "sampledata/kit/levels/site.h"

namespace tw::sample {
namespace {

constexpr Point kStart{0, -704};
// Shared by MakeCistern, which places the monsters, and Route, which shoots at them in this order;
// a change of place must also suit the spots where the pilot stops.
constexpr Point kSentries[] = {{-224, -96}, {224, 224}, {896, 128}};

void BuildHall(Site& site, const Theme& theme) {
  MapBuilder& plan = site.plan;
  SectorSpec hall = site.Indoors(0, 192, 160);
  hall.wall = theme.outer_wall;
  plan.AddSector(Octagon(-576, -576, 576, 576, 192), hall);
  site.Pool(Octagon(-448, -448, 448, 448, 160), 20);
  hall.floor_flat = theme.paving;
  hall.light = 176;
  // Laid after the pool, which would otherwise flood it. The arm to the east starts at x = 96,
  // where the first causeway ends, and belongs to the same sector; there is none to the west,
  // where the secret door is.
  const int causeways = plan.AddSector(Box(-96, -576, 96, 576), hall);
  plan.ExtendSector(causeways, Box(96, -96, 576, 96));
  plan.AddSector(Disc({0, 0}, 160), site.Outdoors(0, theme.ground));
  // The signs mirror one quarter of the hall into all four, which gives eight pillars and eight
  // deathmatch starts.
  for (const int x : {-1, 1}) {
    for (const int y : {-1, 1}) {
      plan.AddPillar(Disc({x * 192, y * 352}, 32), theme.wall);
      plan.AddPillar(Disc({x * 352, y * 192}, 32), theme.wall);
      site.Put(Role::Torch, {{x * 128, y * 540}, {x * 420, y * 420}});
      site.Put(Role::DeathmatchStart, {{x * 510, y * 260}, {x * 260, y * 510}});
      // The northern pair appears from the middle skill up and the southern pair, nearer the
      // start, only on hard. The easy skills get neither, as Route needs.
      site.Put(Role::Thrower, {{x * 300, y * 300}}, kSouth, y > 0 ? kNotEasy : kThingHard);
    }
  }
  site.Put(Role::Tree, {{-120, 40}});
  site.Put(Role::Flyer, {{-330, 60}}, kEast, kNotEasy);
  site.Put(Role::Bonus, {{0, -400}, {0, -320}, {0, 320}, {0, 400}, {280, 0}, {360, 0}});
  site.Put(Role::Health, {{0, 0}, {-500, 140}});
}

void BuildChambers(Site& site, const LevelOptions& options) {
  MapBuilder& plan = site.plan;
  plan.AddSector(Box(-128, -896, 128, -576), site.Indoors(0, 128, 176));
  site.Starts(kStart);
  site.Put(Role::Weapon, {{0, -620}});
  site.Put(Role::Ammo, {{0, -520}, {700, 0}});

  plan.AddSector(Box(576, -64, 624, 64), site.Machinery(0, 112, 176));
  // The door is 16 thick in a passage of 48. Route uses its west face at x = 592 on the way in and
  // its east face at 608 on the way out, so these must move together.
  site.Door(Box(592, -64, 608, 64), 0);
  plan.AddSector(Octagon(624, -224, 1072, 224, 96), site.Machinery(0, 160, 176));
  site.CeilingLamps(Box(896, -64, 1024, 64));
  site.Put(Role::Key, {{960, 0}});
  site.Put(Role::Barrel, {{760, 170}, {790, -170}, {820, -180}});
  site.Put(Role::Brawler, {{960, -120}}, kWest, kNotEasy);

  plan.AddSector(Box(-64, 576, 64, 624), site.Machinery(0, 112, 176));
  site.Door(Box(-64, 592, 64, 608), 0, Trigger::KeyDoor);
  plan.AddSector(Box(-96, 624, 96, 896), site.Machinery(0, 176, 192));
  // Each step starts 32 further north and runs to the end wall, so the next one covers all but a
  // strip of it: 16 high from y = 704, 32 from 736 and 48 from 768.
  for (int step = 1; step <= 3; ++step) {
    site.Platform(Box(-96, 672 + 32 * step, 96, 896), 16 * step, options.theme.paving,
                  options.theme.trim);
  }
  site.Switch({-32, 896}, {32, 896}, Trigger::Exit);

  // The one piece of metal in the west wall is a door.
  LineSpec hidden = options.rules.line(Trigger::Door, 0);
  hidden.flags |= kLineSecret;
  hidden.texture = options.theme.metal;
  // Floor and ceiling are both 0, so the door starts shut.
  plan.AddDoor(Box(-592, -32, -576, 32), hidden, site.Machinery(0, 0, 144));
  SectorSpec closet = site.Machinery(0, 128, 192);
  closet.special = options.rules.secret_special;
  plan.AddSector(Box(-768, -96, -592, 96), closet);
  site.Put(Role::HeavyWeapon, {{-680, 50}});
  site.Put(Role::Armor, {{-680, -50}});
  site.SecretExit({-768, -32}, {-768, 32});
}

std::vector<Move> Route() {
  Pilot pilot(kStart, kNorth);
  pilot.Wait(25).StopAt({0, -280}).Shoot(kSentries[0], 50).StopAt({0, 0}).Shoot(kSentries[1], 50);
  pilot.Use({592, 0}, kEast).Wait(10).StopAt({720, 0}).Shoot(kSentries[2], 50).StopAt({960, 0});
  // The pilot has been to the key at {960, 0} by now; the north door would not open without it.
  // The east door is used again because it closes by itself after a while.
  pilot.Wait(70).Use({608, 0}, kWest).Wait(10).Pass({60, 0}).Pass({0, 160});
  return pilot.Use({0, 592}, kNorth).Wait(10).Use({0, 896}, kNorth).moves();
}

}  // namespace

// The hall comes first, as the chambers and their doors are fitted against its outer edges at 576.
Level MakeCistern(const LevelOptions& options) {
  Site site(options);
  BuildHall(site, options.theme);
  BuildChambers(site, options);
  for (const Point place : kSentries) site.Sentry(Role::Shooter, place, kSouth);
  return {std::move(site.plan), Route()};
}

}  // namespace tw::sample
