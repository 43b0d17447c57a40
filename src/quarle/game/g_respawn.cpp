// New lives: a player's fresh record, and where a body comes back into the level.
#include "engine/system/i_system.h"
#include "quarle/audio/s_sound.h"
#include "quarle/data/tuning.h"
#include "quarle/dialogue/p_objective.h"
#include "quarle/game/g_game.h"
#include "quarle/play/p_move.h"
#include "quarle/play/p_spawn.h"
#include "quarle/save/sv_save.h"
#include "world/m_random.h"
#include "world/p_angles.h"
#include "world/p_geometry.h"

namespace tw::quarle {
namespace {

// The error text in G_SpawnAtDeathmatchSpot spells this number out, so change both together.
constexpr size_t kMinDeathmatchStarts = 4;
constexpr int kDeathmatchTries = 20;
constexpr int kFogDistance = 20;
// The eyes of a body that has not had its first tic.
constexpr Fixed kFreshLevelViewZ = 1;

// Compares exact positions and looks only at lower-numbered players, so for player 0 the spot is
// free.
bool EarlierPlayerStandsOn(const MapThing& spot, int number) {
  for (int other = 0; other < number; ++other) {
    const MapObject* body = players[other].body;
    if (body && body->x == Units(spot.x) && body->y == Units(spot.y)) return true;
  }
  return false;
}

void SpawnFog(const MapThing& spot) {
  const Fixed x = Units(spot.x);
  const Fixed y = Units(spot.y);
  // Rounds the facing down to a multiple of 45 degrees, in fine angles of 8192 to the circle: 90
  // gives 2 * 1024 = 2048, and the mask turns 360 into 0.
  const uint32_t fine = (static_cast<uint32_t>(spot.angle) / 45 & 7) * 1024;
  const Fixed floor = SectorAt(x, y).floor_height;
  MapObject& fog = P_CreateMobj(x + kFogDistance * FineCosine(fine),
                                y + kFogDistance * FineSine(fine), floor, Thing::TeleportFog);
  if (ConsolePlayer().view_z != kFreshLevelViewZ) S_PlaySound(&fog, Sound::Teleport);
}

// The start's type names the player for the spawn.
bool TrySpawnAt(int number, MapThing spot) {
  if (!G_IsSpawnSpotFree(players[number], spot)) return false;
  // The spot is a copy, so the table of starts keeps its own type. Player 0 becomes type 1.
  spot.type = static_cast<int16_t>(number + 1);
  P_SpawnPlayer(spot);
  return true;
}

// Tries the player's own start, then all starts in order. If each is blocked, the player appears
// at his own start without a check, so a spawn takes place in any case.
void SpawnAtStart(int number) {
  if (TrySpawnAt(number, player_starts[number])) return;
  for (const MapThing& start : player_starts) {
    if (TrySpawnAt(number, start)) return;
  }
  P_SpawnPlayer(player_starts[number]);
}

}  // namespace

// Only the frags, the kill count and the allegiance outlive a life; a new field that should
// survive must be copied here too.
void G_ResetPlayerRecord(Player& player) {
  Player fresh;
  fresh.frags = player.frags;
  fresh.kill_count = player.kill_count;
  fresh.allegiance = player.allegiance;
  player = fresh;

  player.cheats.Set(kCheatAutoHeal);
  // The buttons count as already down, so one still held from the last life is not taken for a
  // fresh press.
  player.attack_down = player.use_down = player.inventory_down = true;
  player.player_state = PlayerState::Alive;
  player.health = tuning.initial_health;
  player.ready_weapon = player.pending_weapon = Weapon::Dagger;
  player.weapons_owned[Weapon::Dagger] = true;
  player.centring_view = true;
  for (int ammo = 0; ammo < kNumAmmoTypes; ++ammo) {
    player.max_ammo[Ammo{ammo}] = ammo_info[Ammo{ammo}].maximum;
  }
  P_ResetObjective();
}

void G_ResetPlayerRecord(int player) { G_ResetPlayerRecord(players[player]); }

// More than a query: for a player with a body, a free spot also gets its teleport fog, so call it
// only when a spawn follows. Without a body there is nothing to test for collision, and only exact
// positions are compared.
bool G_IsSpawnSpotFree(Player& player, const MapThing& spot) {
  const int number = player.number();
  if (!player.body) {
    if (level.time > 0) player.message = "you didn't have a body!";
    return !EarlierPlayerStandsOn(spot, number);
  }
  if (!P_TestPosition(*player.body, Units(spot.x), Units(spot.y))) return false;
  SpawnFog(spot);
  return true;
}

void G_SpawnAtDeathmatchSpot(int player) {
  const size_t count = deathmatch_starts.size();
  if (count < kMinDeathmatchStarts) {
    I_Error("Only %i deathmatch spots, at least 4 required!", static_cast<int>(count));
  }
  for (int tries = 0; tries < kDeathmatchTries; ++tries) {
    // The check above keeps count from being zero here.
    const size_t choice = static_cast<size_t>(P_GameRandom()) % count;
    if (TrySpawnAt(player, deathmatch_starts[choice])) return;
  }
  P_SpawnPlayer(player_starts[player]);
}

// Single play leaves early and spawns nothing, since the reload replaces the level.
void G_RebornPlayer(int player) {
  if (!game.netgame) {
    // The map comes back as it was when it was entered or last saved.
    return G_RequestDeathReload();
  }
  // The old body stays in the level but no longer leads to the player. The player's own pointer to
  // it remains, and G_IsSpawnSpotFree tests the spot with it.
  if (MapObject* old_body = players[player].body) old_body->player = nullptr;
  if (game.deathmatch) {
    G_SpawnAtDeathmatchSpot(player);
  } else {
    SpawnAtStart(player);
  }
}

}  // namespace tw::quarle
