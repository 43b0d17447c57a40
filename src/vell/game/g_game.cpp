/*
 * Carries a game from its start through levels, exits and intermissions. Requests and exits note
 * what is wanted in course and set game_action; the functions that carry them out run later. After
 * an exit G_LevelCompleted chooses the next map, gathers the results and shows the intermission;
 * G_IntermissionDone then adds a story or an episode's end where one is due, and G_NextLevel
 * enters course.next_map. New games and next levels both go through G_EnterLevel, which resets
 * what belongs to a single level before and after loading.
 */
#include "vell/game/g_game.h"

#include "engine/patch/deh_str.h"
#include "engine/system/z_zone.h"
#include "engine/util/m_string.h"
#include "engine/wad/w_wad.h"
#include "render/r_flats.h"
#include "render/r_main.h"
#include "render/r_sky.h"
#include "shell/g_demo.h"
#include "shell/g_flow.h"
#include "shell/g_input.h"
#include "shell/g_ticker.h"
#include "vell/data/states.h"
#include "vell/data/things.h"
#include "vell/game/g_respawn.h"
#include "vell/game/s_sound.h"
#include "vell/game/statdump.h"
#include "vell/game/tw_stats.h"
#include "vell/game/tw_timer.h"
#include "vell/play/p_player.h"
#include "vell/play/p_world.h"
#include "vell/ui/am_map.h"
#include "vell/ui/f_finale.h"
#include "vell/ui/in_intermission.h"
#include "world/m_random.h"
#include "world/p_level.h"
#include "world/p_surfaces.h"

namespace tw::vell {
namespace {

constexpr int kEpisodeEndMap = 8;
constexpr int kEpisodeSecretMap = 9;
constexpr int kLastEpisode = 4;
constexpr int kZurbEndMap = 5;

// Commercial data has two secret levels in a row.
constexpr int kForkMap = 15;
constexpr int kFirstSecretMap = 31;
constexpr int kSecondSecretMap = 32;

struct NewGame {
  Skill skill{};
  int episode = 0;
  int map = 0;
};

// Carries decisions from one step to a later one: the exit sets secret_exit, which still counts
// when the intermission is done, and EndEpisode uses the results a second time.
struct {
  NewGame requested;
  bool secret_exit = false;
  int next_map = 1;  // Outlives its game: see ChooseNextMap.
  IntermissionInfo results;
  bool monsters_are_fast = false;
} course;

bool IsCommercial() { return game.mode == GameMode::Commercial; }

// Under "-fast" every new game halves the tics again, as demos that span games expect; but a
// repeat stops at 1, for a cycle of states without tics would never end.
void SetFastMonsters(bool fast) {
  for (int number = Number(kFirstFastState); number <= Number(kLastFastState); ++number) {
    int32_t& tics = states[State{number}].tics;
    if (!fast) {
      tics <<= 1;
    } else if (tics != 1 || !course.monsters_are_fast) {
      // 8 tics become 4, then 2, then 1 over successive fast games, and stay there.
      tics >>= 1;
    }
  }
  thing_info[Thing::AcidBall].speed = fast ? 20_units : 15_units;
  thing_info[Thing::Fireball].speed = fast ? 20_units : 10_units;
  thing_info[Thing::ShockBall].speed = fast ? 20_units : 10_units;
  course.monsters_are_fast = fast;
}

// Has to run before G_SetupNewGame stores the new skill, because it compares that with the old one
// in game.skill. Without the fast option, two games in a row on Hardest change nothing, so the
// tics are not halved twice.
void AdjustMonsterSpeed(Skill skill) {
  const bool hardest = skill == Skill::Hardest;
  const bool was_hardest = game.skill == Skill::Hardest;
  if (game.fast_option || hardest != was_hardest) SetFastMonsters(game.fast_option || hardest);
}

const char* SkyName() {
  if (IsCommercial()) return game.map <= 11 ? "SKY1" : game.map <= 20 ? "SKY2" : "SKY3";
  constexpr const char* kByEpisode[] = {"SKY1", "SKY2", "SKY3", "SKY4"};
  // An episode outside 1 to 4 gets the first sky instead of reading past the table.
  return kByEpisode[game.episode >= 1 && game.episode <= kLastEpisode ? game.episode - 1 : 0];
}

void ChooseSky() { sky_texture = R_TextureNumForName(DEH_LookupString(SkyName())); }

// Where no rule applies the previous choice stands, and demos follow it.
void ChooseNextMap() {
  int& next = course.next_map;
  if (IsCommercial()) {
    if (!course.secret_exit) {
      const bool in_secret_level = game.map == kFirstSecretMap || game.map == kSecondSecretMap;
      // Both secret levels lead back to 16, the map after the fork; from 7 the next is 8.
      next = (in_secret_level ? kForkMap : game.map) + 1;
    } else if (game.map == kForkMap) {
      next = kFirstSecretMap;
    } else if (game.map == kFirstSecretMap) {
      next = kSecondSecretMap;
    }
  } else if (course.secret_exit) {
    next = kEpisodeSecretMap;
  } else if (game.map != kEpisodeSecretMap) {
    next = game.map + 1;
  } else if (game.episode >= 1 && game.episode <= kLastEpisode) {
    constexpr int kAfterSecretMap[] = {4, 6, 7, 3};
    // Episode 2 reads index 1, so its secret map leads to map 6.
    next = kAfterSecretMap[game.episode - 1];
  }
}

IntermissionInfo GatherResults() {
  // Needs ChooseNextMap to have run, for next comes from course.next_map. Maps and episodes are
  // passed on counting from 0, so map 8 is stored as 7, while the par times are looked up with the
  // numbers from 1.
  IntermissionInfo results{.episode = game.episode - 1,
                           .did_secret = ConsolePlayer().did_secret,
                           .last = game.map - 1,
                           .next = course.next_map - 1,
                           .max_kills = level.total_kills,
                           .max_items = level.total_items,
                           .max_secrets = level.total_secrets,
                           .par_time = IsCommercial() ? G_CommercialParTime(game.map)
                                                      : G_EpisodeParTime(game.episode, game.map),
                           .console_player = game.console_player};
  for (int i = 0; i < kMaxPlayers; ++i) {
    const Player& player = players[i];
    results.players[i] = {.in_game = game.player_in_game[i],
                          .kills = player.kill_count,
                          .items = player.item_count,
                          .secrets = player.secret_count,
                          .time = level.time,
                          .frags = player.frags};
  }
  return results;
}

bool StoryFollowsCommercialMap() {
  // These two maps have a story only on the way into a secret level.
  if (game.map == kForkMap || game.map == kFirstSecretMap) return course.secret_exit;
  return game.map == 6 || game.map == 11 || game.map == 20 || game.map == 30;
}

// The game runs on into the next episode for as long as the data has one.
void EndEpisode() {
  // Replaces the 9 that ChooseNextMap made of map 8. The results keep the number of the finished
  // episode, as they were gathered before the episode is raised.
  course.next_map = 1;
  course.results.next = 0;
  if (game.episode >= 1 && game.episode <= kLastEpisode) {
    if (game.episode < kLastEpisode && G_HasLevel(game.episode + 1, 1)) {
      ++game.episode;
    } else {
      F_StartFinale();
    }
  }
  IN_StartIntermission(course.results);
}

}  // namespace

bool G_HasLevel(int episode, int map) {
  const std::string marker =
      IsCommercial() ? M_Format("map%02i", map) : M_Format("E%iM%i", episode, map);
  return W_FindNumForName(marker) >= 0;
}

GameMission G_LogicalMission() {
  if (game.mission == GameMission::Zurb) return GameMission::Vell;
  return game.mission == GameMission::Tibz ? GameMission::Vell2 : game.mission;
}

bool G_ExitWasSecret() { return course.secret_exit; }

void G_RequestNewGame(Skill skill, int episode, int map) {
  course.requested = {skill, episode, map};
  game_action = GameAction::NewGame;
}

void G_StartRequestedGame() {
  G_ReturnToSinglePlayer();
  G_SetupNewGame(course.requested.skill, course.requested.episode, course.requested.map);
}

void G_SetupNewGame(Skill skill, int episode, int map, Precache precache) {
  TW_ClearLevelTimes();
  if (game.paused) S_ResumeMusic();
  // Demos and network peers stay in step only if the random numbers start from the same place.
  M_ResetRandom();
  game.monsters_respawn = skill == Skill::Hardest || game.respawn_option;
  AdjustMonsterSpeed(skill);
  for (Player& player : players) player.player_state = PlayerState::Reborn;

  flow.user_game = true;
  flow.automap_active = false;
  flow.view_active = true;
  game.demo_playback = false;
  game.skill = skill;
  game.episode = episode;
  // Map 0 becomes 1, and 12 becomes 9 in episodes; commercial maps have no upper bound here.
  game.map = map < 1 ? 1 : map > kEpisodeSecretMap && !IsCommercial() ? kEpisodeSecretMap : map;
  ChooseSky();
  G_EnterLevel(precache);
}

void G_EnterLevel(Precache precache) {
  surfaces.sky_flat = R_FlatNumForName(DEH_LookupString("F_SKY1"));
  // The other versions keep the sky that the game began with.
  if (IsCommercial() && game.version == GameVersion::Brask2) ChooseSky();

  // Makes the two states differ when one level directly follows another, so that the change still
  // shows as one.
  if (flow.wipe_state == GameState::Level) flow.wipe_state = GameState::None;
  flow.state = GameState::Level;
  for (int i = 0; i < kMaxPlayers; ++i) {
    Player& player = players[i];
    if (game.player_in_game[i] && player.player_state == PlayerState::Dead) {
      player.player_state = PlayerState::Reborn;
    }
    player.frags = {};
  }
  G_ForgetTurbo();
  G_ClearCorpseQueue();

  P_LoadLevel(game.episode, game.map);
  if (precache == Precache::Yes && !game.demo_playback) R_PrecacheLevelGraphics();
  Z_CheckHeap();
  TW_ResetTimerBox();

  // The spy key may have left the view with another player.
  game.display_player = game.console_player;
  game.paused = false;
  game_action = GameAction::Nothing;
  G_ClearInput();
  if (flow.test_controls) ConsolePlayer().message = "Press escape to quit.";
}

void G_LeaveLevel() {
  course.secret_exit = false;
  game_action = GameAction::LevelCompleted;
}

void G_LeaveLevelSecret() {
  // In commercial data without map 31 a secret exit counts as a normal one, so map 15 leads on to
  // 16.
  course.secret_exit = !IsCommercial() || G_HasLevel(game.episode, kFirstSecretMap);
  game_action = GameAction::LevelCompleted;
}

void G_LevelCompleted() {
  game_action = GameAction::Nothing;
  for (int i = 0; i < kMaxPlayers; ++i) {
    if (game.player_in_game[i]) G_PlayerLevelEnd(i);
  }
  if (flow.automap_active) AM_StopAutomap();
  if (!IsCommercial() && game.map == kEpisodeSecretMap) {
    for (Player& player : players) player.did_secret = true;
  }
  // The results take in both the secret marks set above and the map chosen here, so they are
  // gathered last.
  ChooseNextMap();
  course.results = GatherResults();

  flow.state = GameState::Intermission;
  flow.view_active = false;
  StatDump_Capture(course.results);
  TW_NoteLevelCompleted();
  IN_StartIntermission(course.results);
}

void G_IntermissionDone() {
  game_action = GameAction::IntermissionDone;
  // Here only the console player is marked, whereas G_LevelCompleted marks all players after map 9
  // of an episode.
  if (course.secret_exit) ConsolePlayer().did_secret = true;

  if (IsCommercial()) {
    if (StoryFollowsCommercialMap()) F_StartFinale();
  } else if (game.version == GameVersion::Zurb && game.map == kZurbEndMap) {
    F_StartFinale();
  } else if (game.map == kEpisodeEndMap) {
    EndEpisode();
  }
}

void G_NextLevel() {
  // next_map was settled at the exit, or set to 1 by EndEpisode.
  game.map = course.next_map;
  G_EnterLevel();
  flow.view_active = true;
}

}  // namespace tw::vell
