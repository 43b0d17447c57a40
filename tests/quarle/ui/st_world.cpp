/*
 * Builds the fixture for the status bar and cheat tests: one player with a body, fresh globals and
 * a started bar. The sample WAD is loaded once per process, while each StartBar call clears the
 * shared state again. The play functions further down stand in for real gifts and exits by
 * appending their arguments to calls, which the tests then read.
 */
#include "st_world.h"

#include "engine/video/v_video.h"
#include "quarle/game/g_game.h"
#include "quarle/play/p_award.h"
#include "quarle/play/p_host.h"
#include "quarle/ui/st_bar.h"
#include "quarle/ui/st_cheats.h"
#include "render/r_main.h"
#include "shell/hud/hu_font.h"
#include "support/engine.h"
#include "support/paths.h"

namespace tw::quarle {
namespace test {

BarCalls calls;

Player& StartBar() {
  // A static initialised by a lambda runs its body on the first call only. The WAD comes first,
  // because the later loads need its lumps.
  static const bool loaded = [] {
    tw::test::LoadWad(tw::test::DataPath("quarle1.wad"));
    V_LoadXlaTable();
    hud_font.Load();
    ST_Init();
    return true;
  }();
  (void)loaded;
  calls = {};
  game = {};
  flow = {};
  flow.user_game = true;
  players = {};
  status_bar = {};
  cheats = Cheats();
  game.player_in_game[0] = true;
  play_host.switch_music = [](int32_t song) { calls.songs.push_back(song); };
  status_bar_host.change_view_size = [](int larger) {
    calls.view_changes.push_back(larger);
    view_window.height = larger ? kFrameHeight : kFrameHeight - 64;
  };
  Player& player = players[0];
  MapObject& body = P_NewThinker<MapObject>();
  body.type = Thing::Player;
  body.health = 100;
  body.player = &player;
  player.body = &body;
  player.health = 100;
  for (int type = 0; type < kNumAmmoTypes; ++type) {
    player.max_ammo[Ammo{type}] = ammo_info[Ammo{type}].maximum;
  }
  ST_StartLevel();
  return player;
}

}  // namespace test

using test::calls;

void MapObject::Think() {}
void MapObject::VisitReferences(FunctionRef<void(ThinkerRef&)> visit) {
  visit(target);
  visit(tracer);
}

bool P_GiveItemByType(Player&, Sprite sprite, Thing type) {
  calls.items.emplace_back(sprite, type);
  return true;
}
bool P_GiveAmmo(Player&, Ammo ammo, int32_t) {
  calls.ammo.push_back(ammo);
  return true;
}
bool P_AwardPower(Player& player, Power power) {
  calls.powers.push_back(power);
  // A non-zero value marks the power as held, so a second typing of the cheat finds it on.
  player.powers[power] = 100;
  return true;
}
void G_RequestLevelExit(int32_t map, int32_t spot, Angle) { calls.exits.emplace_back(map, spot); }
void G_TeleportToSpot(int32_t spot) { calls.spots.push_back(spot); }

}  // namespace tw::quarle
