/*
 * Prepares the world once at start-up and then replaces it level by level, with LevelHost
 * callbacks slotted between its own steps. P_LoadLevel drops the old level, reads the map's lumps,
 * and only then sets up things, polyobjects and scripts. Later steps work on what earlier ones
 * loaded, so the order matters.
 */
#include "sarnu/level/p_world.h"

#include "engine/system/i_system.h"
#include "engine/system/m_argv.h"
#include "engine/system/z_zone.h"
#include "engine/util/m_string.h"
#include "engine/wad/w_wad.h"
#include "sarnu/level/movers/p_movers.h"
#include "sarnu/level/p_mapinfo.h"
#include "sarnu/level/p_polyobj.h"
#include "sarnu/level/scripts/p_scripts.h"
#include "world/p_game.h"
#include "world/p_setup.h"

namespace tw::sarnu {

const WorldRules kSarnuWorldRules{
    .map_format = MapFormat::Scripted,
    .sight = SightMethod::BlockMap,
};

std::string P_MapLumpName(int map) { return M_Format("MAP%02d", map); }

void P_Init() {
  mover_rules = kMoverRules;
  P_ReadMapInfo();
  level_host.start_up();
}

void P_LoadLevel(int map) {
  level_host.reset_players();
  if (!level_host.cd_music_in_use()) level_host.play_loading_song();

  polyobjs.clear();
  P_UnloadLevel();
  Z_FreeTagRange(ZT_LEVEL, ZT_LEVEL_SPECIAL);
  const std::string name = P_MapLumpName(map);
  const int marker = W_GetNumForName(name);
  // Tests the furthest lump index used here, so a map cut short at the end of the directory stops
  // before it is read.
  if (marker + Number(MapLump::Scripts) >= W_NumLumps()) {
    I_Error("P_LoadLevel: %s lacks some of its lumps", name.c_str());
  }
  world_rules.map_format = MapFormat::Scripted;
  P_ReadMap(marker);

  level_host.load_things();
  PO_Init();
  P_LoadScripts(marker + Number(MapLump::Scripts));

  // Cleared on each load, so a limit starts afresh and none carries over into a game without
  // deathmatch.
  game_timer = 0;
  if (game.deathmatch) {
    level_host.give_deathmatch_bodies();
    if (const std::optional<int> minutes = M_ArgInt("-timer")) {
      game_timer = *minutes * kTicsPerMinute;
    }
  }
  level_host.spawn_specials();
  R_SetLevelSkies(map);
  level_host.set_view(map);
  if (precache_graphics) level_host.cache_graphics();
  level_host.start_lightning();
  level_host.stop_sounds();
  level_host.start_song(map);
}

}  // namespace tw::sarnu
