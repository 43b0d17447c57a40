// The levels that every game's set is made of. They are laid out in terms of roles, and a game
// says which of its textures, specials and things play them.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "sampledata/format/map_builder.h"
#include "sampledata/kit/levels/pilot.h"

namespace tw::sample {

struct Theme {
  // Textures. Doors are 128 wide; switches are made by SurfaceSet::AddSwitch.
  std::string wall, outer_wall, cliff, metal, trim, grating, door, key_door, wall_switch,
      exit_switch;
  // Flats.
  std::string floor, ceiling, paving, ground, metal_floor, lamps, water, slime, pad, sky;
};

enum class Trigger {
  Door,        // Used; opens the sector behind it for a while.
  KeyDoor,     // The same, for the bearer of Role::Key.
  DoorSwitch,  // Used; opens the tagged door for good.
  Lift,        // Used, again and again; lowers the tagged sector, which then returns.
  Teleport,    // Crossed, again and again; leads to the Role::Arrival in the tagged sector.
  Exit,        // Used.
  SecretExit,  // Used.
};

enum class Role {
  Shooter,  // The weakest monster that attacks from afar.
  Thrower,  // A stronger one.
  Brawler,  // Attacks only at arm's length; no more than 32 in radius.
  Flyer,
  Champion,
  Weapon,  // The first that the player finds; the pilot fights with it.
  HeavyWeapon,
  Ammo,  // For Weapon.
  HeavyAmmo,
  Health,
  Armor,
  Bonus,
  Treasure,  // Found in secrets.
  Key,
  Barrel,
  Lamp,
  Torch,
  Tree,
  Column,
  Arrival,  // Gets the sector's tag as its thing id.
  DeathmatchStart,
};

// The line specials of the games whose lines carry a tag; both Vell and Morvant number them so.
LineSpec TaggedLineFor(Trigger trigger, int tag);

struct LevelRules {
  LineSpec (*line)(Trigger trigger, int tag);
  int (*editor_number)(Role role);
  std::span<const int> player_starts;  // Their editor numbers; up to eight.
  int thing_options = 0;               // Set on every thing, beside its skill bits.
  int secret_special = 0;              // Sector specials; 0 where the game has none.
  int slime_special = 0;
  int glow_special = 0;
};

// A plan that a game may add to before it builds it, and a way through it for a demo. The ways are
// meant for the easy skills, where no monster is free to get in the pilot's path.
struct Level {
  MapBuilder plan;
  std::vector<Move> route;
};

struct LevelOptions {
  Theme theme;
  LevelRules rules;
  bool secret_exit = false;
};

// Each of these routes ends at the exit switch, and uses it.
Level MakeGatehouse(const LevelOptions& options);
Level MakeCistern(const LevelOptions& options);
Level MakeCrater(const LevelOptions& options);

// A town of over 400 sectors, 2,000 lines and 200 things, with long streets. The route is a tour of
// 5,000 tics that no monster can reach, at any skill.
Level MakeBenchmark(const LevelOptions& options);

struct Exhibit {
  int editor_number;
  int radius;
};

// One of each, in rows from south to north, all facing away from the start. It has no route.
Level MakeGallery(const LevelOptions& options, std::span<const Exhibit> exhibits);

}  // namespace tw::sample
