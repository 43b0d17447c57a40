#include <map>

#include "morvant/data/things.h"
#include "sampledata/kit/words.h"
#include "sampledata/morvant/morvant_set.h"

namespace tw::sample::morvant_set {
namespace {

using tw::morvant::Thing;
using tw::morvant::thing_info;

Theme ThemeOf(int episode) {
  Theme theme{.wall = "GRSTNPB",
              .outer_wall = "CSTLRCK",
              .cliff = "BRWNRCKS",
              .metal = "METL2",
              .trim = "TRISTON1",
              .grating = "GATMETL",
              .door = "DOORSTON",
              .key_door = "DOORBLUE",
              .wall_switch = "SW1OFF",
              .exit_switch = "SW2OFF",
              .floor = "FLOOR00",
              .ceiling = "FLOOR10",
              .paving = "FLOOR03",
              .ground = "FLOOR18",
              .metal_floor = "FLOOR22",
              .lamps = "FLOOR26",
              .water = "FLTWAWA1",
              .slime = "FLTSLUD1",
              .pad = "FLTTELE1",
              .sky = "F_SKY1"};
  if (episode == 2) {
    theme.wall = "SANDSQ2";
    theme.cliff = "LOOSERCK";
    theme.slime = "FLTLAVA1";
  } else if (episode == 3) {
    theme.wall = "WOODWL";
    theme.outer_wall = "REDWALL";
    theme.water = "FLTFLWW1";
  }
  return theme;
}

int EditorNumber(Role role) {
  constexpr int kDeathmatchStart = 11;
  // Sentries stand on blocks, so the monsters that shoot from them must walk.
  constexpr std::pair<Role, Thing> kCast[] = {
      {Role::Shooter, Thing::MummyLeader},
      {Role::Thrower, Thing::Knight},
      {Role::Brawler, Thing::Mummy},
      {Role::Flyer, Thing::Imp},
      {Role::Champion, Thing::Beast},
      {Role::Weapon, Thing::CrossbowPickup},
      {Role::HeavyWeapon, Thing::ClawPickup},
      {Role::Ammo, Thing::ArrowQuiver},
      {Role::HeavyAmmo, Thing::EnergyOrb},
      {Role::Health, Thing::CrystalVial},
      {Role::Armor, Thing::SilverShield},
      {Role::Bonus, Thing::WandCrystal},
      {Role::Treasure, Thing::TomeOfVigor},
      {Role::Key, Thing::BlueKey},
      {Role::Barrel, Thing::Pod},
      {Role::Lamp, Thing::SerpentTorch},
      {Role::Torch, Thing::FireBrazier},
      {Role::Tree, Thing::LargeStalagmite},
      {Role::Column, Thing::SmallPillar},
      {Role::Arrival, Thing::TeleportSpot},
  };
  for (const auto& [part, thing] : kCast) {
    if (part == role) return thing_info[thing].editor_number;
  }
  return kDeathmatchStart;
}

// Standing in a sector with a special that the game does not know is an error, so nothing glows.
constexpr int kPlayerStarts[] = {1, 2, 3, 4};
constexpr LevelRules kRules{.line = TaggedLineFor,
                            .editor_number = EditorNumber,
                            .player_starts = kPlayerStarts,
                            .secret_special = 9,
                            .slime_special = 7};

// Backwards through the table, which puts the monsters at the far end.
std::vector<Exhibit> Exhibits() {
  std::vector<Exhibit> exhibits;
  for (auto thing = thing_info.rbegin(); thing != thing_info.rend(); ++thing) {
    if (thing->editor_number >= 0)
      exhibits.push_back({thing->editor_number, thing->radius / 1_units});
  }
  return exhibits;
}

enum class Plan { Gatehouse, Cistern, Crater, Benchmark, Gallery };

struct Slot {
  Plan plan;
  int episode;  // Chooses the theme.
  bool secret_exit;

  auto operator<=>(const Slot&) const = default;
};

constexpr int kEpisodes = 5;

// The map after which each episode's secret level returns, less one.
constexpr int kSecretExitMaps[kEpisodes] = {6, 4, 4, 4, 3};

// E1M9 is the benchmark and E2M9 the gallery; the other secret levels are the Crater.
Slot SlotAt(int episode, int map) {
  const int theme = (episode - 1) % 3 + 1;
  if (map == 9) {
    if (episode <= 2) return {episode == 1 ? Plan::Benchmark : Plan::Gallery, 1, false};
    return {Plan::Crater, theme, false};
  }
  const Plan in_turn = static_cast<Plan>((episode + map - 2) % 3);
  return {in_turn, theme, map == kSecretExitMaps[episode - 1]};
}

Level MakeLevel(Slot slot) {
  const LevelOptions options{ThemeOf(slot.episode), kRules, slot.secret_exit};
  if (slot.plan == Plan::Gatehouse) return MakeGatehouse(options);
  if (slot.plan == Plan::Cistern) return MakeCistern(options);
  if (slot.plan == Plan::Crater) return MakeCrater(options);
  if (slot.plan == Plan::Benchmark) return MakeBenchmark(options);
  return MakeGallery(options, Exhibits());
}

// Sector specials of the game's own.
constexpr int kCurrentEast = 21;  // Pushes a player east at the second speed of the table.
constexpr int kHotLava = 16;      // Burns 8 at a time, with a splash.
constexpr int kFirstAmbience = 1200;

// The Crater's pools lie off the demo's way: one becomes a flowing stream that carries the
// player along, the other lava where the theme has it. Every level starts the first of the
// ambient sequences where the first player starts.
void ShowFeatures(MapData& map, Slot slot) {
  const Theme theme = ThemeOf(slot.episode);
  if (slot.plan == Plan::Crater) {
    for (SectorRecord& sector : map.sectors) {
      if (sector.floor_flat == theme.water) {
        sector.floor_flat = "FLTFLWW1";
        sector.special = kCurrentEast;
      } else if (sector.floor_flat == "FLTLAVA1" && sector.special == kRules.slime_special) {
        sector.special = kHotLava;
      }
    }
  }
  for (const ThingRecord& thing : std::vector(map.things)) {
    if (thing.type == kPlayerStarts[0]) map.things.push_back({thing.x, thing.y, 0, kFirstAmbience});
  }
}

// One player; the turn keeps its high byte only. Nobody looks, flies or uses an artifact. The
// routes are reckoned without the push of the blows that land, so the demos play at the easiest
// skill, where blows are halved: at the next, the first and third miss a switch on the way.
Lump EncodeDemo(int episode, int map, const std::vector<Move>& route) {
  constexpr uint8_t kEasiestSkill = 0, kEndMarker = 0x80;
  constexpr int kFire = 1, kUse = 2;
  ByteWriter out;
  out.U8(kEasiestSkill);
  out.U8(episode);
  out.U8(map);
  out.U8(1);
  out.Zeros(3);
  for (const Move& move : route) {
    out.U8(move.forward);
    out.U8(move.side);
    out.U8(move.turn >> 8);
    out.U8((move.fire ? kFire : 0) | (move.use ? kUse : 0));
    out.Zeros(2);
  }
  out.U8(kEndMarker);
  return out.Release();
}

}  // namespace

void AddLevels(WadWriter& wad, Edition edition) {
  const bool shareware = edition == Edition::Shareware;
  std::map<Slot, MapData> maps;
  std::map<Plan, std::vector<Move>> routes;
  for (int episode = 1; episode <= (shareware ? 1 : kEpisodes); ++episode) {
    for (int map = 1; map <= 9; ++map) {
      const Slot slot = SlotAt(episode, map);
      if (!maps.contains(slot)) {
        const Level level = MakeLevel(slot);
        maps[slot] = level.plan.Build();
        ShowFeatures(maps[slot], slot);
        routes[slot.plan] = level.route;
      }
      AddMap(wad, Numbered(Numbered("E", episode) + "M", map), maps[slot]);
    }
  }
  // The fifth episode makes this the extended set.
  if (!shareware) wad.Add("EXTENDED");

  // Each of the three levels once; the shareware set has them in its first episode.
  const auto add_demo = [&](std::string_view name, int episode, int map, int tics_after) {
    std::vector<Move> route = routes[SlotAt(episode, map).plan];
    route.resize(route.size() + tics_after);
    wad.Add(name, EncodeDemo(episode, map, route));
  };
  constexpr int kTallyTics = 9 * 35;  // Spare, for a route that runs late: the exit ends a demo.
  add_demo("DEMO1", 1, 1, kTallyTics);
  add_demo("DEMO2", shareware ? 1 : 2, shareware ? 2 : 1, kTallyTics);
  add_demo("DEMO3", shareware ? 1 : 3, shareware ? 3 : 1, kTallyTics);
  wad.Add("BENCH", EncodeDemo(1, 9, routes[Plan::Benchmark]));
}

}  // namespace tw::sample::morvant_set
