/*
 * Carries the game from one level to the next and starts new games. Menu requests and level exits
 * only leave a note in game_action, with details in requested or secret_exit; G_StartRequestedGame
 * and G_LevelCompleted act on it later. New games, including those of demos, pass through
 * G_StartNewGame, which settles the rules and position before G_EnterLevel loads the map.
 */
#include "morvant/game/g_game.h"

#include <algorithm>
#include <array>

#include "engine/patch/deh_str.h"
#include "engine/system/z_zone.h"
#include "morvant/game/s_sound.h"
#include "morvant/play/p_inter.h"
#include "morvant/ui/in_lude.h"
#include "net/d_loop.h"
#include "render/r_border.h"
#include "render/r_main.h"
#include "render/r_sky.h"
#include "shell/g_demo.h"
#include "shell/g_input.h"
#include "world/m_random.h"
#include "world/p_level.h"
#include "world/p_surfaces.h"

namespace tw::morvant {
namespace {

// Nine episodes are accepted, but the sky and secret level tables list five, so episodes 6 to 9
// rely on the fallbacks below.
constexpr int kLastEpisode = 9;
constexpr int kLastMap = 9;
constexpr int kEpisodeEndMap = 8;
constexpr int kSecretMap = 9;

// Where the secret level of each episode leads back to.
constexpr std::array kAfterSecretMap{7, 5, 5, 5, 4};

struct MissileSpeed {
  Thing type;
  int32_t normal;  // Whole units per tic.
  int32_t fast;    // In the hardest skill.
};

constexpr MissileSpeed kMissileSpeeds[] = {
    {Thing::ImpBall, 10, 20},
    {Thing::MummySkull, 9, 18},
    {Thing::KnightAxe, 9, 18},
    {Thing::RedAxe, 9, 18},
    {Thing::BeastBall, 12, 20},
    {Thing::WizardMissile, 18, 24},
    {Thing::SnakeBall, 14, 20},
    {Thing::SnakeBigBall, 14, 20},
    {Thing::IceBall, 13, 20},
    {Thing::FireColumn, 10, 18},
    {Thing::MinotaurFanMissile, 20, 26},
    {Thing::FloorFire, 14, 20},
    {Thing::SorcererMissile, 20, 28},
    {Thing::Sorcerer2Missile, 20, 28},
};

constexpr std::array kSkyByEpisode{"SKY1", "SKY2", "SKY3", "SKY1", "SKY3"};

struct {
  Skill skill = Skill::Medium;
  int episode = 1;
  int map = 1;
} requested;

// Both ways of leaving a level write this, so G_LevelCompleted sees the choice of the latest exit.
bool secret_exit = false;

// Writes the shared thing_info for either kind of skill, so a game after one in the hardest skill
// gets its normal speeds back: ImpBall goes from 20 to 10.
void SetMissileSpeeds(Skill skill) {
  for (const MissileSpeed& row : kMissileSpeeds) {
    thing_info[row.type].speed = Units(skill == Skill::Hardest ? row.fast : row.normal);
  }
}

// Episodes beyond the table keep the first sky.
void ChooseSky() {
  const bool listed = game.episode >= 1 && game.episode <= std::ssize(kSkyByEpisode);
  const char* name = listed ? kSkyByEpisode[game.episode - 1] : kSkyByEpisode[0];
  sky_texture = surfaces.texture_for_name(DEH_LookupString(name));
}

// Episodes beyond the table return to their first map.
int MapAfterSecretLevel() {
  const bool listed = game.episode >= 1 && game.episode <= std::ssize(kAfterSecretMap);
  return listed ? kAfterSecretMap[game.episode - 1] : 1;
}

}  // namespace

// Values out of range are clamped, so episode 12 becomes 9. The demo flags are cleared here, so
// recording or playback has to begin after this call, as it does in g_demo.cpp.
void G_StartNewGame(Skill skill, int episode, int map) {
  if (game.paused) {
    game.paused = false;
    S_ResumeMusic();
  }
  skill = std::clamp(skill, Skill::Easiest, Skill::Hardest);
  episode = std::clamp(episode, 1, kLastEpisode);
  map = std::clamp(map, 1, kLastMap);

  // A demo stores commands, not random results, so the sequence must restart before the level
  // loads or playback would drift from the recording.
  M_ResetRandom();
  game.monsters_respawn = game.respawn_option;
  SetMissileSpeeds(skill);
  for (Player& player : players) player.player_state = PlayerState::Reborn;

  flow.user_game = true;
  game.paused = false;
  game.demo_recording = false;
  game.demo_playback = false;
  flow.view_active = true;
  game.skill = skill;
  game.episode = episode;
  game.map = map;
  border_requests.whole = true;

  // Needs game.episode to be set already. G_LevelCompleted changes only the map, so the sky holds
  // for the levels that follow.
  ChooseSky();
  G_EnterLevel();
}

void G_StartRequestedGame() {
  G_StartNewGame(requested.skill, requested.episode, requested.map);
  game_action = GameAction::Nothing;
}

void G_EnterLevel() {
  flow.state = GameState::Level;
  level_start_tic = gametic;
  for (int i = 0; i < kMaxPlayers; ++i) {
    Player& player = players[i];
    // Only the dead are marked for rebirth; a living player's state is left alone. Frags are
    // cleared for every slot, in the game or not.
    if (game.player_in_game[i] && player.player_state == PlayerState::Dead) {
      player.player_state = PlayerState::Reborn;
    }
    player.frags = {};
  }

  P_LoadLevel(game.episode, game.map, game.skill);
  if (precache_level) R_PrecacheLevelGraphics();

  game.display_player = game.console_player;
  game_action = GameAction::Nothing;
  G_RestartDemoClock();
  Z_CheckHeap();
  game.paused = false;
  G_ClearInput();
  if (flow.test_controls) {
    P_ShowMessage(ConsolePlayer(), DEH_LookupString("PRESS ESCAPE TO QUIT."));
  }
}

void G_LeaveLevel() {
  secret_exit = false;
  game_action = GameAction::Completed;
}

void G_LeaveLevelSecret() {
  secret_exit = true;
  game_action = GameAction::Completed;
}

void G_LevelCompleted() {
  game_action = GameAction::Nothing;
  // When this reports that a demo was finished, the level change stops here, with no intermission.
  if (G_FinishDemo()) return;
  for (int i = 0; i < kMaxPlayers; ++i) {
    if (game.player_in_game[i]) G_PlayerLevelEnd(players[i]);
  }

  previous_map = game.map;
  // The secret exit is tested first, so it leads to map 9 from any map. In episode 1, a secret
  // exit from map 6 goes to 9, and the normal exit from there goes to 7.
  if (secret_exit) {
    game.map = kSecretMap;
  } else if (game.map == kSecretMap) {
    game.map = MapAfterSecretLevel();
  } else if (game.map == kEpisodeEndMap) {
    game_action = GameAction::Victory;  // The finale follows, without an intermission.
    return;
  } else {
    ++game.map;
  }
  flow.state = GameState::Intermission;
  IN_StartIntermission();
}

void G_IntermissionDone() { game_action = GameAction::WorldDone; }

// Nothing is checked or started yet; clamping waits for G_StartNewGame. There is one slot, so a
// second request before then replaces the first.
void G_RequestNewGame(Skill skill, int episode, int map) {
  requested = {skill, episode, map};
  game_action = GameAction::NewGame;
}

void G_RequestScreenshot() { game_action = GameAction::Screenshot; }

}  // namespace tw::morvant
