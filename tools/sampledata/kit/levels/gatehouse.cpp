// The first level. From the lodge across the courtyard to the west wing, whose switch opens the
// vault with the key; back by teleporter, through the gate, and up the lift to the exit.
#include "sampledata/kit/levels/site.h"

namespace tw::sample {
namespace {

// Starts at 1 because 0 is passed for doors that have no tag. Each value must stay unique, or a
// switch would move another's sector as well.
enum Tag { kVaultTag = 1, kArrivalTag, kLiftTag };

constexpr Point kStart{0, -96};
constexpr Point kArrival{0, 704};
// The sentries' places are used both to put the monsters down and to aim in Route, so the two
// cannot drift apart.
constexpr Point kYardSentries[] = {{-224, 768}, {224, 768}};
constexpr Point kWingSentries[] = {{-864, 432}, {-864, 720}};
constexpr Point kHallSentry{-224, 1296};

void BuildCourtyard(Site& site, const Theme& theme) {
  MapBuilder& plan = site.plan;
  site.Parapet(Octagon(-528, 176, 528, 912, 136), 112, theme.outer_wall);
  plan.AddSector(Octagon(-512, 192, 512, 896, 128), site.Outdoors(0, theme.ground));
  // The two paths cross, and the second is added to the first one's sector, so they form one
  // floor.
  const int paths = plan.AddSector(Box(-64, 192, 64, 896), site.Outdoors(0, theme.paving));
  plan.ExtendSector(paths, Box(-512, 512, 512, 640));
  // Solid blocks for the fronts of the lodge, the great hall and the west wing. The later builders
  // cut their openings through them: the arch at x = -96 to 96, the gate at -64 to 64 and the
  // porch at y = 512 to 640. Laid after those, the blocks would wall them up.
  plan.AddPillar(Box(-192, 128, 192, 192), theme.wall);
  plan.AddPillar(Box(-192, 896, 192, 960), theme.wall);
  plan.AddPillar(Box(-576, 448, -512, 704), theme.wall);
  for (const int side : {-1, 1}) {
    plan.AddPillar(Disc({side * 176, 896}, 64), theme.outer_wall);
    site.Platform(Disc({side * 256, 352}, 112), 16, theme.paving, theme.outer_wall);
    // The basin is 96 in radius on a platform of 112, which leaves a rim of 16 around the water.
    site.Pool(Disc({side * 256, 352}, 96), 12);
    site.Put(Role::Tree, {{side * 400, 720}, {side * 440, 440}, {side * 432, 316}});
    site.Put(Role::Torch, {{side * 88, 840}, {side * 96, 232}});
    site.Put(Role::DeathmatchStart, {{side * 340, 820}});
  }
  for (const Point place : kYardSentries) site.Sentry(Role::Shooter, place, kSouth);
  site.Put(Role::Shooter, {{-360, 580}}, kEast, kNotEasy);
  site.Put(Role::Thrower, {{380, 580}}, kWest, kNotEasy);
  site.Put(Role::Barrel, {{296, 776}, {-456, 680}});
  site.Put(Role::Bonus, {{-160, 576}, {-240, 576}, {-320, 576}, {256, 352}, {-256, 352}});
  site.Put(Role::Health, {{470, 680}});

  // A kennel behind bars.
  plan.AddPillar(Box(512, 448, 576, 704), theme.wall);
  SectorSpec kennel = site.Indoors(0, 112, 144);
  kennel.face = theme.wall;
  // Cuts a room through the block just laid, open to the yard at x = 512; the fence along that
  // line closes it to the brawler.
  plan.AddSector(Box(512, 480, 768, 672), kennel);
  site.Fence({512, 672}, {512, 480});
  site.Put(Role::Brawler, {{600, 576}}, kWest);
  site.Put(Role::Torch, {{736, 512}, {736, 640}});
}

void BuildLodge(Site& site, const LevelOptions& options) {
  MapBuilder& plan = site.plan;
  plan.AddSector(Octagon(-192, -288, 192, 128, 64), site.Indoors(0, 144, 176));
  SectorSpec arch = site.Indoors(0, 120, 176);
  arch.wall = options.theme.outer_wall;
  arch.face = options.theme.wall;
  plan.AddSector(Box(-96, 128, 96, 192), arch);
  site.CeilingLamps(Box(-64, -64, 64, 64));
  site.Starts(kStart);
  site.Put(Role::Lamp, {{-136, 80}, {136, 80}});
  site.Put(Role::Weapon, {{0, 48}});
  site.Put(Role::Ammo, {{0, 160}});
  site.Put(Role::DeathmatchStart, {{-130, -160}}, kNorth);

  // A stretch of the east wall, shifted in its pattern, is a door.
  LineSpec hidden = options.rules.line(Trigger::Door, 0);
  hidden.flags |= kLineSecret;
  hidden.y_offset = 4;
  // The slab fills the 16 units between the lodge's wall at x = 192 and the closet at 208. Its
  // ceiling starts at its floor, so it is shut.
  plan.AddDoor(Box(192, -128, 208, -32), hidden, site.Indoors(0, 0, 160));
  SectorSpec closet = site.Machinery(0, 128, 192);
  closet.special = options.rules.secret_special;
  plan.AddSector(Box(208, -160, 384, 0), closet);
  site.Put(Role::Treasure, {{320, -120}});
  site.Put(Role::HeavyWeapon, {{320, -40}});
  site.SecretExit({384, -48}, {384, -112});
}

void BuildWestWing(Site& site, const Theme& theme) {
  MapBuilder& plan = site.plan;
  SectorSpec porch = site.Machinery(0, 112, 176);
  porch.face = theme.wall;
  plan.AddSector(Box(-592, 512, -512, 640), porch);
  site.Door(Box(-560, 512, -544, 640), 0);
  plan.AddSector(Octagon(-1024, 384, -592, 768, 48), site.Indoors(0, 208, 160));
  site.CeilingLamps(Box(-768, 512, -640, 640));
  // The platforms share their west end and each is 32 shorter than the last, so the stairs climb
  // westward: 12 high from x = -800 up to 60 from -928. The landing at 72 is the sixth rise of 12,
  // so its height depends on the number of steps.
  for (int step = 0; step < 5; ++step) {
    site.Platform(Box(-960, 512, -800 - 32 * step, 640), 12 * (step + 1), theme.paving,
                  theme.metal);
  }
  SectorSpec landing = site.Indoors(72, 208, 192);
  landing.floor_flat = theme.paving;
  plan.AddSector(Box(-1152, 384, -960, 768), landing);
  site.Switch({-1152, 544}, {-1152, 608}, Trigger::DoorSwitch, kVaultTag);
  for (const Point place : kWingSentries) site.Sentry(Role::Shooter, place, kEast);
  site.Put(Role::Thrower, {{-1060, 450}, {-1060, 700}}, kEast, kNotEasy);
  site.Put(Role::Torch, {{-1128, 504}, {-1128, 648}, {-640, 440}, {-640, 712}});
  site.Put(Role::Health, {{-1040, 576}});
  site.Put(Role::Ammo, {{-740, 430}});
  site.Put(Role::DeathmatchStart, {{-740, 720}, {-1100, 430}}, kEast);

  plan.AddSector(Box(-1120, 768, -992, 816), site.Machinery(72, 184, 176));
  // Floor and ceiling are both 72, level with the landing, so the vault starts shut.
  SectorSpec vault_door = site.Machinery(72, 72, 176);
  vault_door.tag = kVaultTag;
  vault_door.face = theme.door;
  // The empty line spec gives the door's own faces no action: it opens only through its tag, by
  // the switch on the landing.
  plan.AddDoor(Box(-1120, 784, -992, 800), {}, vault_door);
  plan.AddSector(Octagon(-1216, 816, -896, 1136, 64), site.Machinery(72, 216, 160));
  site.CeilingLamps(Box(-1088, 896, -1024, 960));
  // The way back to the yard. Route names the same kArrival and facing, as the pilot has to know
  // where it will stand afterwards.
  site.Teleporter({-1056, 1056}, kArrival, kNorth, kArrivalTag);
  // Lies on the straight walk from the vault door to the teleporter, so the pilot picks it up in
  // passing.
  site.Put(Role::Key, {{-1056, 928}});
  site.Put(Role::Armor, {{-1056, 860}});
  site.Put(Role::Column, {{-1160, 1040}, {-952, 1040}});
  site.Put(Role::Brawler, {{-1160, 930}}, kEast, kNotEasy);
}

void BuildGreatHall(Site& site, const Theme& theme) {
  MapBuilder& plan = site.plan;
  SectorSpec gate = site.Machinery(0, 128, 176);
  gate.face = theme.wall;
  plan.AddSector(Box(-64, 896, 64, 1008), gate);
  site.Door(Box(-64, 928, 64, 944), 0, Trigger::KeyDoor);
  SectorSpec hall = site.Indoors(0, 256, 176);
  hall.wall = theme.outer_wall;
  plan.AddSector(Octagon(-320, 1008, 320, 1488, 96), hall);
  // Replaces the north end of the hall, from y = 1392, with a floor 96 higher. That is too high to
  // step onto, so the lift is the way up.
  plan.AddSector(Box(-320, 1392, 320, 1600), site.Machinery(96, 256, 176));
  // Its north edge touches the raised floor at y = 1392 and its height is the same 96, so a rider
  // can walk straight off.
  site.Lift(Box(-64, 1264, 64, 1392), 96, kLiftTag);
  for (const int side : {-1, 1}) {
    site.Pool(Disc({side * 192, 1152}, 80), 16, true);
    site.Put(Role::Torch, {{side * 96, 1360}});
    site.Put(Role::Lamp, {{side * 128, 1568}});
    site.Put(Role::Thrower, {{side * 224, 1470}}, kSouth, kNotEasy);
    site.Put(Role::DeathmatchStart, {{side * 270, 1550}});
  }
  site.Sentry(Role::Thrower, kHallSentry, kSouth);
  site.Put(Role::Flyer, {{200, 1290}}, kSouth, kThingHard);
  site.Put(Role::Health, {{130, 1290}});
  site.Put(Role::HeavyAmmo, {{-130, 1290}});
  site.Put(Role::DeathmatchStart, {{0, 1100}}, kNorth);

  SectorSpec alcove = site.Machinery(96, 224, 224);
  alcove.ceiling_flat = theme.lamps;
  alcove.wall = theme.trim;
  plan.AddSector(Box(-96, 1600, 96, 1728), alcove);
  site.Switch({-32, 1728}, {32, 1728}, Trigger::Exit);
}

std::vector<Move> Route() {
  Pilot pilot(kStart, kNorth);
  pilot.Wait(25).Pass({0, 260}).StopAt({0, 540});
  for (const Point sentry : kYardSentries) pilot.Shoot(sentry, 50);
  pilot.Pass({-120, 576}).Use({-544, 576}, kWest).Wait(10).StopAt({-690, 576});
  for (const Point sentry : kWingSentries) pilot.Shoot(sentry, 50);
  // The order is that of the locks: the switch opens the vault, the vault holds the key, and the
  // key opens the gate used after the teleporter.
  pilot.Use({-1152, 576}, kWest).Pass({-1056, 600}).Pass({-1056, 760}).Pass({-1056, 930});
  pilot.Teleport({-1056, 1024}, kArrival, kNorth);
  pilot.Use({0, 928}, kNorth).Wait(10).StopAt({0, 1120}).Shoot(kHallSentry, 85);
  // Uses the lift's front at y = 1264 to bring it down, steps to its middle at (1264 + 1392) / 2 =
  // 1328, and waits there until it has gone back up.
  pilot.Use({0, 1264}, kNorth).StopAt({0, 1328}).Face(kSouth).Wait(80);
  return pilot.Use({0, 1728}, kNorth).moves();
}

}  // namespace

Level MakeGatehouse(const LevelOptions& options) {
  Site site(options);
  // The courtyard must come first, since the other three cut their entrances through its blocks.
  BuildCourtyard(site, options.theme);
  BuildLodge(site, options);
  BuildWestWing(site, options.theme);
  BuildGreatHall(site, options.theme);
  return {std::move(site.plan), Route()};
}

}  // namespace tw::sample
