/*
 * Builds the maps and the recorded demos of one edition from five floor plans. Each place on the
 * edition's list is reduced to a Slot, which holds what can vary between its maps, and a Level is
 * made from that slot. AddLevels builds one map per distinct slot, writes it under the name of
 * each place that shares it, and keeps the plans' routes to encode as demos, so the demos must
 * come after the maps. DistinctLevels makes the same choice of slots but returns the levels
 * themselves.
 */
#include <algorithm>
#include <map>
#include <set>

#include "sampledata/kit/words.h"
#include "sampledata/vell/vell_set.h"
#include "vell/data/things.h"

namespace tw::sample::vell_set {
namespace {

using vell::Thing;

Theme ThemeOf(int number) {
  Theme theme{.wall = "BRICK",
              .outer_wall = "ASHLAR",
              .cliff = "CLIFF",
              .metal = "PLATES",
              .trim = "PIPES",
              .grating = "BARS",
              .door = "GATE",
              .key_door = "GATEBLUE",
              .wall_switch = "SW1COMP",
              .exit_switch = "SW1EXIT",
              .floor = "TILES",
              .ceiling = "BEAMS",
              .paving = "COBBLES",
              .ground = "GRASS",
              .metal_floor = "DECK",
              .lamps = "LAMPS",
              .water = "FWATER1",
              .slime = "NUKAGE1",
              .pad = "PAD",
              .sky = "F_SKY1"};
  // A theme changes just the textures it names, so theme 2 turns the slime to lava but keeps the
  // base water. A number other than 1, 2 or 3 leaves the base theme as it is.
  if (number == 1) {
    theme.wall = "BRICKBLU";
    theme.outer_wall = "RUBBLE";
    theme.paving = "FLAGS";
  } else if (number == 2) {
    theme.wall = "BRICKTAN";
    theme.outer_wall = "BASALT";
    theme.cliff = "CLIFFRED";
    theme.metal = "RUSTY";
    theme.floor = "TILESRED";
    theme.ground = "ASH";
    theme.slime = "LAVA1";
  } else if (number == 3) {
    theme.wall = "PLANKS";
    theme.outer_wall = "SANDWALL";
    theme.paving = "FLAGS";
  }
  return theme;
}

int EditorNumber(Role role) {
  constexpr int kDeathmatchStart = 11;
  constexpr std::pair<Role, Thing> kCast[] = {
      {Role::Shooter, Thing::Rifleman},
      {Role::Thrower, Thing::Clawer},
      {Role::Brawler, Thing::Biter},
      {Role::Flyer, Thing::Floater},
      {Role::Champion, Thing::Warlord},
      {Role::Weapon, Thing::Shotgun},
      {Role::HeavyWeapon, Thing::RocketLauncher},
      {Role::Ammo, Thing::ShellBox},
      {Role::HeavyAmmo, Thing::RocketBox},
      {Role::Health, Thing::Medikit},
      {Role::Armor, Thing::GreenArmour},
      {Role::Bonus, Thing::HealthBonus},
      {Role::Treasure, Thing::LifeOrb},
      {Role::Key, Thing::BlueCard},
      {Role::Barrel, Thing::Barrel},
      {Role::Lamp, Thing::FloorLamp},
      {Role::Torch, Thing::RedTorch},
      {Role::Tree, Thing::BigTree},
      {Role::Column, Thing::TallGreenPillar},
      {Role::Arrival, Thing::TeleportSpot},
  };
  for (const auto& [part, thing] : kCast) {
    if (part == role) return vell::thing_info[thing].editor_number;
  }
  // A role that the table lacks becomes a deathmatch start, so a new role that means anything else
  // needs a row above.
  return kDeathmatchStart;
}

constexpr int kPlayerStarts[] = {1, 2, 3, 4};
constexpr LevelRules kRules{.line = TaggedLineFor,
                            .editor_number = EditorNumber,
                            .player_starts = kPlayerStarts,
                            .secret_special = 9,
                            .slime_special = 7,
                            .glow_special = 8};

// Without the sequel's data, the game stops reading things at the first of these.
bool IsSequelOnly(int editor_number) {
  constexpr int kNumbers[] = {64, 65, 66, 67, 68, 69, 71, 84, 88, 89};
  return std::count(std::begin(kNumbers), std::end(kNumbers), editor_number) > 0;
}

// Backwards through the table, which puts the monsters at the far end.
std::vector<Exhibit> Exhibits(Edition edition) {
  std::vector<Exhibit> exhibits;
  for (auto thing = vell::thing_info.rbegin(); thing != vell::thing_info.rend(); ++thing) {
    // A negative editor number marks a thing that cannot be placed in a map, so it has no exhibit.
    if (thing->editor_number < 0) continue;
    if (edition == Edition::Episodes && IsSequelOnly(thing->editor_number)) continue;
    // Radii are stored as multiples of 1_units; the division gives plain map units.
    exhibits.push_back({thing->editor_number, thing->radius / 1_units});
  }
  return exhibits;
}

// SlotAt casts 0, 1 and 2 to the first three plans, so their order here sets the order in which
// the levels take turns.
enum class Plan { Gatehouse, Cistern, Crater, Benchmark, Gallery };

// Ordered so that it can key a map and a set. A gallery also depends on the edition, which is not
// part of the key, so a collection of slots must stay within one edition.
struct Slot {
  Plan plan;
  int theme;
  bool secret_exit;

  auto operator<=>(const Slot&) const = default;
};

Level MakeLevel(Slot slot, Edition edition) {
  const LevelOptions options{ThemeOf(slot.theme), kRules, slot.secret_exit};
  if (slot.plan == Plan::Gatehouse) return MakeGatehouse(options);
  if (slot.plan == Plan::Cistern) return MakeCistern(options);
  if (slot.plan == Plan::Crater) return MakeCrater(options);
  if (slot.plan == Plan::Benchmark) return MakeBenchmark(options);
  return MakeGallery(options, Exhibits(edition));
}

// The secret levels E1M9 and MAP31 are the benchmark; E2M9 and MAP32 are the gallery.
Slot SlotAt(Place place, Edition edition) {
  // The plans rotate: E1M1 gives 0, the gatehouse, while E1M2 and E2M1 give 1, the cistern. The
  // sequel's places all have episode 1, so MAP21 gives 20 % 3 = 2, the crater.
  const Plan in_turn = static_cast<Plan>((place.episode + place.map - 2) % 3);
  if (edition == Edition::Sequel) {
    if (place.map > 30)
      return {place.map == 31 ? Plan::Benchmark : Plan::Gallery, 0, place.map == 31};
    return {in_turn, place.map < 12 ? 0 : place.map < 21 ? 1 : 2, place.map == 15};
  }
  if (place.map == 9 && place.episode <= 2) {
    return {place.episode == 1 ? Plan::Benchmark : Plan::Gallery, 0, false};
  }
  // The secret exits are in E1M3, E2M5, E3M6 and E4M2. The table has four entries, so the episode
  // must stay within 1 to 4. Map 8 is the crater whatever its turn.
  constexpr int kMapsBeforeSecret[] = {3, 5, 6, 2};
  return {place.map == 8 ? Plan::Crater : in_turn, place.episode - 1,
          place.map == kMapsBeforeSecret[place.episode - 1]};
}

// In the version with fine turning, which every emulated version plays.
Lump EncodeDemo(Place place, const std::vector<Move>& route) {
  constexpr uint8_t kVersion = 111, kEasySkill = 1, kEndMarker = 0x80;
  constexpr int kFire = 1, kUse = 2;
  ByteWriter out;
  out.U8(kVersion);
  out.U8(kEasySkill);
  out.U8(place.episode);
  out.U8(place.map);
  out.Zeros(5);  // Plain rules, seen by the first player,
  out.U32(1);    // who plays alone.
  for (const Move& move : route) {
    out.U8(move.forward);
    out.U8(move.side);
    out.U16(move.turn);
    out.U8((move.fire ? kFire : 0) | (move.use ? kUse : 0));
  }
  // The marker stands where the next tic's forward move would be, so a route must not hold a
  // forward value that is written as 0x80, which would end the playback there.
  out.U8(kEndMarker);
  return out.Release();
}

std::vector<Place> PlacesOf(Edition edition) {
  std::vector<Place> places;
  if (edition == Edition::Sequel) {
    for (int map = 1; map <= 32; ++map) places.push_back({1, map});
  } else {
    for (int i = 0; i < 36; ++i) places.push_back({i / 9 + 1, i % 9 + 1});
  }
  return places;
}

}  // namespace

void AddLevels(WadWriter& wad, Edition edition) {
  const bool sequel = edition == Edition::Sequel;
  std::map<Slot, MapData> maps;
  // Keyed by plan alone: this relies on the theme and the secret exit not changing the way
  // through. The latest level built from a plan supplies its route.
  std::map<Plan, std::vector<Move>> routes;
  for (const Place place : PlacesOf(edition)) {
    const Slot slot = SlotAt(place, edition);
    if (!maps.contains(slot)) {
      const Level level = MakeLevel(slot, edition);
      maps[slot] = level.plan.Build();
      routes[slot.plan] = level.route;
    }
    AddMap(wad,
           sequel ? Numbered("MAP", place.map, 2)
                  : Numbered(Numbered("E", place.episode) + "M", place.map),
           maps[slot]);
  }

  const auto add_demo = [&](std::string_view name, Place place, int tics_after) {
    // Copied, since the idle moves added for one demo must not lengthen the stored route that
    // another shares: DEMO1 and DEMO4 both play the gatehouse.
    std::vector<Move> route = routes[SlotAt(place, edition).plan];
    route.resize(route.size() + tics_after);
    wad.Add(name, EncodeDemo(place, route));
  };
  constexpr int kTallyTics = 9 * 35;  // A title demo stays to watch its score being counted.
  add_demo("DEMO1", {1, 1}, kTallyTics);
  add_demo("DEMO2", sequel ? Place{1, 14} : Place{2, 1}, kTallyTics);
  add_demo("DEMO3", sequel ? Place{1, 21} : Place{3, 1}, kTallyTics);
  add_demo("DEMO4", sequel ? Place{1, 22} : Place{4, 1}, kTallyTics);
  add_demo("BENCH", sequel ? Place{1, 31} : Place{1, 9}, 0);
}

std::vector<PlacedLevel> DistinctLevels(Edition edition) {
  std::vector<PlacedLevel> levels;
  std::set<Slot> seen;
  for (const Place place : PlacesOf(edition)) {
    const Slot slot = SlotAt(place, edition);
    // insert reports true just for the first place with a given slot, so places that would repeat
    // a level are skipped before it is built.
    if (seen.insert(slot).second) levels.push_back({place, MakeLevel(slot, edition)});
  }
  return levels;
}

}  // namespace tw::sample::vell_set
