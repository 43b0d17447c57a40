// A small Sarnu map loaded through the game's own course, with the saves in a folder of the test's
// own. The actors are whatever the program links; the tests place their objects by hand.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/config/m_settings.h"
#include "engine/util/m_file.h"
#include "net/d_loop.h"
#include "sarnu/game/g_game.h"
#include "sarnu/level/level_fixture.h"
#include "sarnu/level/p_mapinfo.h"
#include "sarnu/level/scripts/p_scripts.h"
#include "sarnu/play/p_player.h"
#include "shell/g_flow.h"
#include "support/engine.h"
#include "support/files.h"
#include "world/m_random.h"
#include "world/p_blockmap.h"
#include "world/p_surfaces.h"

namespace tw::sarnu::test {

using tw::test::TempFolder;

// A room of two sectors with the start of player 1.
inline MapData TwoRooms() {
  MapBuilder map;
  map.AddSector(Box(0, 0, 256, 256), {.ceiling = 128});
  map.AddSector(Box(256, 0, 512, 256), {.floor = 16, .ceiling = 112, .light = 144, .tag = 5});
  map.AddThing({.x = 64, .y = 64, .type = 1});
  return map.Build();
}

class SarnuGame : public testing::Test {
 protected:
  void SetUp() override {
    savedir = folder_.path() + "/";
    LoadLevel(TwoRooms());
    // Saves check the numbers of flats and textures against these.
    surfaces.flat_translation.assign(4, 0);
    surfaces.texture_heights.assign(4, 128_units);
    surfaces.texture_translation.assign(4, 0);
    game = {};
    game.player_in_game[0] = true;
    game.skill = Skill::Hard;
    game.episode = 1;
    game.map = 1;
    players = {};
    slot_classes = {};
    max_players = kMaxPlayerSlots;
    flow = {};
    gametic = 0;
    pending_action = PendingAction::None;
    requests = {};
    precache_graphics = false;
    P_ClearScriptWorld();
    G_InstallRandomTable();
  }

  // A thing of the map, linked in but not spawned.
  static MapObject& Place(Thing type, int x, int y) {
    MapObject& thing = P_NewThinker<MapObject>();
    thing.type = type;
    thing.x = Units(x);
    thing.y = Units(y);
    thing.radius = 16_units;
    thing.height = 56_units;
    P_LinkThing(thing);
    return thing;
  }

  std::string SlotFile(const std::string& name) const { return folder_ / name; }
  std::string Read(const std::string& name) const { return tw::test::ReadText(SlotFile(name)); }
  bool Exists(const std::string& name) const { return M_PathExists(SlotFile(name)); }
  void Write(const std::string& name, std::string_view text) const { folder_.Write(name, text); }

  TempFolder folder_;
};

}  // namespace tw::sarnu::test
