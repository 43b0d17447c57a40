// Whole Sarnu levels with every actor running, driven by the console player's tic commands. The
// game's own hooks are installed; only pictures, songs and lightning are left out.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "sampledata/format/test_wad.h"
#include "sarnu/game/d_main.h"
#include "sarnu/level/p_world.h"
#include "sarnu/play/p_player.h"
#include "sarnu/play/p_spawn.h"
#include "support/engine.h"
#include "support/replay.h"
#include "world/m_random.h"
#include "world/p_geometry.h"
#include "world/p_surfaces.h"

namespace tw::sarnu::test {

using sample::Box;
using sample::MapBuilder;
using sample::MapData;

// A hall 1536 units square around the origin, where the first player starts facing east.
inline MapBuilder Hall(const sample::SectorSpec& spec = {.ceiling = 256}) {
  MapBuilder map;
  map.AddSector(Box(-768, -768, 768, 768), spec);
  map.AddThing({.x = 0, .y = 0, .type = 1});
  return map;
}

// Every type that has been in the level since it was loaded, or since a test last cleared it.
inline std::set<Thing> seen;

// Loads the map as MAP01 at skill 2 for one player of the class, as a new game would.
inline void StartLevel(const MapData& map, PlayerClass player_class = PlayerClass::Fighter,
                       int deathmatch = 0) {
  sample::WadWriter wad =
      sample::MakeTestWad(map, {.marker = "MAP01", .map_format = sample::MapFormat::Extended});
  wad.AddText("ANIMDEFS", "");
  const tw::test::TempFolder folder;
  tw::test::LoadWad(folder.Write("replay.wad", wad.Encode()));
  D_InstallGameHooks();
  level_host.start_up = [] {};
  level_host.play_loading_song = [] {};
  level_host.set_view = [](int) {};
  level_host.cache_graphics = [] {};
  level_host.start_lightning = [] {};
  level_host.start_song = [](int) {};
  surfaces.texture_for_name = [](std::string_view name) -> int32_t { return name != "-"; };
  surfaces.flat_for_name = [](std::string_view) -> int32_t { return 0; };
  surfaces.flat_translation.assign(4, 0);
  surfaces.texture_heights.assign(4, 128_units);
  surfaces.texture_translation.assign(4, 0);
  game = {};
  game.player_in_game[0] = true;
  game.skill = Skill::Medium;
  game.episode = 1;
  game.map = 1;
  game.deathmatch = deathmatch;
  players = {};
  players[0].player_state = PlayerState::Reborn;
  slot_classes = {};
  slot_classes[0] = player_class;
  max_players = kMaxPlayerSlots;
  gametic = 0;
  M_ResetRandom();
  P_LoadLevel(1);
  seen.clear();
}
inline void StartLevel(const MapBuilder& map = Hall(),
                       PlayerClass player_class = PlayerClass::Fighter, int deathmatch = 0) {
  StartLevel(map.Build(), player_class, deathmatch);
}

inline Player& Hero() { return players[0]; }
inline MapObject& Body() { return *players[0].body; }

// Facing the player, unless it is the player.
inline MapObject& Spawn(Thing type, int x, int y = 0) {
  MapObject& thing = P_CreateMobj(Units(x), Units(y), kOnFloor, type);
  thing.angle = R_AngleFromPoint(thing, Body());
  return thing;
}

// The live objects of a type, oldest first.
inline std::vector<MapObject*> All(Thing type) {
  std::vector<MapObject*> found;
  for (MapObject& thing : Thinkers<MapObject>()) {
    if (thing.type == type) found.push_back(&thing);
  }
  return found;
}

// The turn that faces the body towards the object, to the nearest step a command can make.
inline int16_t TurnTowards(const MapObject& object) {
  const Angle wanted = R_AngleFromPoint(Body(), object);
  const auto difference = static_cast<int32_t>(wanted - Body().angle);
  return static_cast<int16_t>((difference + 0x8000) >> 16);
}

inline void Tic(TicCommand command = {}) {
  players[0].cmd = command;
  P_RunPlayTick();
  ++gametic;
  for (const MapObject& thing : Thinkers<MapObject>()) seen.insert(thing.type);
}

// Fires, or waits, facing the object if there is one, until `done` or the limit.
struct Drive {
  uint8_t buttons = 0;
  const MapObject* aim = nullptr;
};
inline bool RunUntil(auto done, int limit, Drive drive = {}) {
  for (int tic = 0; tic < limit && !done(); ++tic) {
    const int16_t turn = drive.aim != nullptr ? TurnTowards(*drive.aim) : int16_t{0};
    Tic({.turn = turn, .buttons = drive.buttons});
  }
  return done();
}
inline void Wait(int tics) {
  for (int tic = 0; tic < tics; ++tic) Tic();
}

using tw::test::WorldDigest;

}  // namespace tw::sarnu::test
