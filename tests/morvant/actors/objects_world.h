// A Morvant level with no game flow, pictures or sound around it, for the object code's tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "morvant/play/objects/p_spawn.h"
#include "morvant/play/p_world.h"
#include "morvant/play/specials/terrain.h"
#include "sampledata/format/map_builder.h"
#include "sampledata/format/map_data.h"
#include "support/engine.h"
#include "world/m_random.h"
#include "world/p_surfaces.h"

namespace tw::morvant::objects_test {

using sample::Box;
using sample::MapBuilder;

// The flats that the level can be floored with, by number.
inline constexpr const char* kFlats[] = {"FLTWAWA1", "FLTLAVA1", "FLTSLUD1", "FLOOR", "F_SKY1"};

struct Heard {
  std::vector<Sound> sounds;
  std::vector<Player*> deathmatch_spawns;
  int console_spawns = 0;
  int count(Sound sound) const { return static_cast<int>(std::ranges::count(sounds, sound)); }
};
inline Heard heard;

// One player in episode 1 of the registered game, at medium skill.
inline Game SinglePlayerGame() {
  return {.mode = GameMode::Registered,
          .skill = Skill::Medium,
          .episode = 1,
          .map = 1,
          .player_in_game = {true}};
}

// A room 1024 units square and 256 high around the origin, where the first player starts.
inline MapBuilder Room(const sample::SectorSpec& spec = {.ceiling = 256}) {
  MapBuilder map;
  map.AddSector(Box(-512, -512, 512, 512), spec);
  map.AddThing({.x = 0, .y = 0, .type = 1});
  return map;
}

// A player is taken to the first free deathmatch start.
inline void SpawnAtDeathmatchSpot(Player& player) {
  heard.deathmatch_spawns.push_back(&player);
  MapThing start = deathmatch_starts.at(heard.deathmatch_spawns.size() - 1);
  start.type = static_cast<int16_t>(player.number() + 1);
  P_SpawnPlayer(start);
}

inline void WriteLevel(const sample::MapData& map) {
  sample::WadWriter wad;
  sample::AddMap(wad, "E1M1", map, sample::MapFormat::Classic);
  wad.Add("F_START");
  for (const char* flat : kFlats) wad.Add(flat, sample::Lump(4096));
  wad.Add("F_END");
  const test::TempFolder folder;
  test::LoadWad(folder.Write("objects.wad", wad.Encode()));

  surfaces.texture_for_name = [](std::string_view name) -> int32_t { return name != "-"; };
  surfaces.flat_for_name = [](std::string_view name) -> int32_t {
    const auto found = std::ranges::find(kFlats, name);
    return found == std::end(kFlats) ? 3 : static_cast<int32_t>(found - std::begin(kFlats));
  };
  surfaces.texture_heights = {128_units, 128_units};
  surfaces.texture_translation = {0, 1};
  surfaces.flat_translation = {0, 1, 2, 3, 4};
  surfaces.sky_flat = 4;
}

// With the players alive and at full health, and the play stream at its beginning.
inline void StartLevel(const sample::MapData& map, const Game& settings = SinglePlayerGame()) {
  game = settings;
  heard = {};
  WriteLevel(map);
  P_InitRules({
      .play_sound = [](SoundOrigin, Sound sound, int32_t) { heard.sounds.push_back(sound); },
      .redraw_status_bar = [] { ++heard.console_spawns; },
      .spawn_at_deathmatch_spot = SpawnAtDeathmatchSpot,
  });
  P_InitTerrainTypes();
  for (Player& player : players) {
    player = {};
    player.health = 100;
  }
  M_ResetRandom();
  P_LoadLevel(settings.episode, settings.map, settings.skill);
}
inline void StartLevel(const MapBuilder& map = Room(), const Game& settings = SinglePlayerGame()) {
  StartLevel(map.Build(), settings);
}

// The live objects of a type, oldest first.
inline std::vector<MapObject*> All(Thing type) {
  std::vector<MapObject*> found;
  for (MapObject& thing : Thinkers<MapObject>()) {
    if (thing.type == type) found.push_back(&thing);
  }
  return found;
}

inline MapObject& Body() { return *players[0].body; }

// Puts the table back as it was when the test is over.
struct StateTableGuard {
  ~StateTableGuard() { states = saved; }
  StateTable saved = states;
};

}  // namespace tw::morvant::objects_test
