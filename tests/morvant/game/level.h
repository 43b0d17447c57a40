// A small level, in the data under the name of every map, for tests of the game flow. Objects are
// placed by hand, and nothing runs unless a test makes it.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/util/m_string.h"
#include "morvant/game/g_game.h"
#include "morvant/play/p_player.h"
#include "morvant/play/p_world.h"
#include "net/d_loop.h"
#include "sampledata/format/map_builder.h"
#include "sampledata/format/map_data.h"
#include "sampledata/format/wad_writer.h"
#include "support/engine.h"
#include "support/paths.h"
#include "world/m_random.h"
#include "world/p_blockmap.h"
#include "world/p_geometry.h"
#include "world/p_rules.h"
#include "world/p_setup.h"
#include "world/p_surfaces.h"

namespace tw::morvant {

inline constexpr int kFlats = 4;
inline constexpr int kTextures = 4;

// A hall with the player's start in it, and three small rooms along its north wall.
inline sample::MapData Hall() {
  sample::MapBuilder map;
  map.AddSector(sample::Box(0, 0, 1024, 256), {.ceiling = 256});
  for (int i = 0; i < 3; ++i) {
    map.AddSector(sample::Box(128 + 256 * i, 256, 256 + 256 * i, 384),
                  {.floor = 16 * i, .ceiling = 200, .light = 160, .tag = i + 1});
  }
  for (int i = 0; i < kMaxPlayers; ++i) map.AddThing({.x = 64 + 64 * i, .y = 64, .type = i + 1});
  for (int i = 0; i < 4; ++i) map.AddThing({.x = 600 + 64 * i, .y = 200, .type = 11});
  return map.Build();
}

class MorvantLevel : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(chdir(folder_.path().c_str()), 0);
    sample::WadWriter wad;
    for (int i = 0; i < 9 * 9; ++i) AddMap(wad, M_Format("E%iM%i", i / 9 + 1, i % 9 + 1), map_);
    // The sample set gives the screens that follow a level their pictures.
    if (W_FindNumForName("PLAYPAL") < 0) test::LoadWad(test::DataPath("morvant.wad"));
    test::LoadWad(folder_.Write("levels.wad", wad.Encode()));

    P_InitRules({});
    surfaces.texture_for_name = [](std::string_view name) -> int32_t { return name != "-"; };
    surfaces.flat_for_name = [](std::string_view name) -> int32_t { return name == "F_SKY1"; };
    surfaces.texture_heights.assign(kTextures, 128_units);
    surfaces.texture_translation.assign(kTextures, 0);
    surfaces.flat_translation.assign(kFlats, 0);
    surfaces.sky_flat = 1;
    P_ReadMap(W_GetNumForName("E1M1"));

    game = {};
    gametic = 0;
    game.skill = Skill::Medium;
    game.episode = game.map = 1;
    game.player_in_game[0] = true;
    players = {};
    flow = {};
    precache_level = false;
    M_ResetRandom();
    things_before_ = thing_info;
  }

  // A new game sets the missile speeds, which other tests expect as built in.
  void TearDown() override { thing_info = things_before_; }

  static MapObject& Place(Thing type, int x, int y) {
    MapObject& thing = P_NewThinker<MapObject>();
    thing.type = type;
    thing.x = Units(x);
    thing.y = Units(y);
    thing.radius = 16_units;
    thing.height = 56_units;
    thing.health = 100;
    P_LinkThing(thing);
    thing.floor_z = SectorOf(thing).floor_height;
    thing.ceiling_z = SectorOf(thing).ceiling_height;
    return thing;
  }

  // The first player, with a body.
  static Player& Hero() {
    Player& player = players[0];
    MapObject& body = Place(Thing::Player, 64, 64);
    body.player = &player;
    player.body = &body;
    player.health = body.health;
    return player;
  }

  test::TempFolder folder_;
  sample::MapData map_ = Hall();
  EnumArray<Thing, ThingInfo, kNumThings> things_before_;
};

}  // namespace tw::morvant
