// New games, levels and the exits between the maps of the hub.
#include "quarle/game/g_game.h"

#include "engine/patch/deh_str.h"
#include "engine/system/i_timer.h"
#include "engine/system/z_zone.h"
#include "net/d_loop.h"
#include "quarle/audio/s_sound.h"
#include "quarle/dialogue/p_dialogue.h"
#include "quarle/game/g_screens.h"
#include "quarle/play/p_host.h"
#include "quarle/play/p_move.h"
#include "quarle/play/p_spawn.h"
#include "quarle/play/p_world.h"
#include "quarle/save/sv_save.h"
#include "render/r_sky.h"
#include "shell/g_demo.h"
#include "shell/g_input.h"
#include "shell/g_ticker.h"
#include "world/m_random.h"
#include "world/p_surfaces.h"

namespace tw::quarle {
namespace {

// Carrying the relic changes where two exits lead.
constexpr struct {
  // Compared with the map that the exit leads to, not the map being left: an exit to map 3 goes to
  // 30 instead.
  int32_t from;
  int32_t to;
} kRelicDetours[] = {{3, 30}, {7, 10}};

// Both ends count: maps 9 and 31 have the high sky, 8 and 32 do not.
constexpr bool IsHighSkyMap(int32_t map) { return map >= 9 && map <= 31; }

void ChooseSky(int32_t map) {
  const char* name = IsHighSkyMap(map) ? "skymnt01" : "skymnt02";
  sky_texture = surfaces.texture_for_name(DEH_LookupString(std::string_view(name)));
}

void ComeBackToLife(Player& player, int number) {
  // Health at or below zero counts as dead even if the state has not caught up. Living players
  // keep their state, and so what they carry between maps; frags are cleared for every seat.
  const bool dead = player.player_state == PlayerState::Dead || player.health <= 0;
  if (game.player_in_game[number] && dead) player.player_state = PlayerState::Reborn;
  player.frags = {};
}

}  // namespace

// The common way into a map for G_StartGame, which sets the map, the skill and the player states
// first.
void G_EnterLevel() {
  level_start_tic = gametic;
  // Going from one level straight to another would leave both states equal; None keeps the change
  // visible.
  if (flow.wipe_state == GameState::Level) flow.wipe_state = GameState::None;
  flow.state = GameState::Level;
  G_ForgetTurbo();
  // Done before the load, so that the reborn marks are in place when the level's players are set
  // up.
  for (int number = 0; number < kMaxPlayers; ++number) ComeBackToLife(players[number], number);

  P_LoadLevel(game.map);

  game.display_player = game.console_player;
  level_start_time = I_GetTicCount();
  G_RestartDemoClock();  // A timed demo counts real time from here.
  // Also drops any action that was set while the level was loading.
  game_action = GameAction::None;
  Z_CheckHeap();
  G_ClearInput();
  // A request left from before the level is dropped here, which is why G_BeginNewGame keeps its
  // own copy.
  unsent_save_slot.reset();
  game.paused = false;
  if (flow.test_controls) ConsolePlayer().message = "Press escape to quit.";
  P_LoadDialogueLumps(game.map);
}

void G_StartGame(Skill skill, int32_t map) {
  if (game.paused) {
    game.paused = false;
    S_ResumeMusic();
  }
  // Demos and network games need the same random sequence on every run, so each game starts it
  // afresh.
  M_ResetRandom();
  // Taken before the clamp, which would hide that the skill was above the highest; such a game
  // gets respawning monsters.
  const bool beyond_hardest = Number(skill) >= kSkills;
  skill = G_ClampSkill(Number(skill));
  game.monsters_respawn = beyond_hardest || skill == Skill::Hardest || game.respawn_option;
  G_SetSkillPace(skill, game.fast_option);

  for (Player& player : players) player.player_state = PlayerState::Reborn;
  game.map = map;
  game.skill = skill;
  // Demo playback goes through here too, so G_StartDemoPlayback sets this back to false after the
  // call.
  flow.user_game = true;
  game.paused = false;
  game.demo_playback = false;
  flow.automap_active = false;
  flow.view_active = true;
  // Spot 0 means no arrival spot, and G_PlacePlayerAtSpot then leaves the player at the normal
  // start.
  destination.spot = 0;

  ChooseSky(map);
  G_SetLevelFilePath(game.map);
  G_EnterLevel();
}

// Only stores the choice; G_BeginNewGame reads it when the action is carried out.
void G_RequestNewGame(Skill skill, int32_t map) {
  new_game_skill = skill;
  new_game_map = map;
  game_action = GameAction::NewGame;
}

// Clears what a demo or network game left behind. The respawn and fast options must be reset
// before G_StartGame, which reads both.
void G_BeginNewGame() {
  game.demo_playback = false;
  flow.net_demo = false;
  game.netgame = false;
  game.deathmatch = 0;
  // Every other seat, so that none of a demo's players stays in the next game.
  for (int number = 1; number < kMaxPlayers; ++number) game.player_in_game[number] = false;
  game.respawn_option = false;
  game.fast_option = false;
  cheat_killall = false;
  game.console_player = 0;
  // The menu asks for a new game's save together with the game, for its first tic command. The
  // level's entry drops every request that no command has carried yet, so this one is made again:
  // when the tic that starts the game was built before the request, the next command carries it.
  const std::optional<int> save = unsent_save_slot;
  G_StartGame(new_game_skill, new_game_map);
  if (save) G_RequestSave(*save);
  game_action = GameAction::None;
}

void G_FinishLevel() {
  // Guards the index into `map_power`. For a map outside the range, the player's current map power
  // is left as it is.
  const bool remembered = destination.map >= 0 && destination.map < kRememberedMaps;
  for (int number = 0; number < kMaxPlayers; ++number) {
    if (!game.player_in_game[number]) continue;
    Player& player = players[number];
    // The map power belongs to a single map, so the player gets back what was held for the
    // destination, which must be set by now.
    if (remembered) player.powers[Power::Map] = player.map_power[destination.map];
    if (game.netgame) player.powers[Power::Invisibility] = 0;
  }
  cheat_killall = false;
  if (flow.automap_active) screens.close_automap();
  // Written while the old level is still loaded, so that it can be found again as it was left. A
  // deathmatch keeps no such state.
  if (!game.deathmatch) G_WriteLevelState(savepath_current);
  game_action = GameAction::EnterNextMap;
}

void G_RequestLevelExit(int32_t map, int32_t spot, Angle angle) {
  game_action = GameAction::FinishLevel;
  // Only the first player's relic is looked at, whoever used the exit.
  if (players[0].weapons_owned[Weapon::Relic]) {
    for (const auto& detour : kRelicDetours) {
      if (map == detour.from) {
        map = detour.to;
        break;
      }
    }
  }
  // A deathmatch drops the spot, so players are not moved to an arrival point.
  destination = {.map = map, .spot = game.deathmatch ? 0 : spot, .angle = angle};
}

void G_RequestMapChange(int32_t map) {
  // 0 stands for the next map: from map 4 it gives 5.
  destination.map = map == 0 ? game.map + 1 : map;
  destination.spot = 0;
  game_action = GameAction::FinishLevel;
}

void G_RequestFinale() { game_action = GameAction::Finale; }
void G_RequestScreenshot() { game_action = GameAction::Screenshot; }

const MapThing* G_ArrivalSpot(int32_t spot) {
  // Spots are numbered from 1, so spot 1 is the first entry. Anything outside the list gives null,
  // which both callers check.
  if (spot < 1 || spot > std::ssize(arrival_spots)) return nullptr;
  return &arrival_spots[spot - 1];
}

void G_PlacePlayerAtSpot() {
  if (destination.spot == 0) return;
  const MapThing* spot = G_ArrivalSpot(destination.spot);
  MapObject* body = players[0].body;
  if (!spot || !body) return;
  P_TeleportTo(*body, Units(spot->x), Units(spot->y));
  body->angle = destination.angle;
  // The body takes over the health that the player brought along, so the two agree.
  body->health = players[0].health;
}

// Unlike G_PlacePlayerAtSpot, this moves the body only and leaves its angle and health alone.
void G_TeleportToSpot(int32_t spot) {
  const MapThing* arrival = G_ArrivalSpot(spot);
  MapObject* body = players[0].body;
  if (arrival && body) P_TeleportTo(*body, Units(arrival->x), Units(arrival->y));
}

}  // namespace tw::quarle
