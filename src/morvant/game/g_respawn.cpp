// The ends of levels and new lives: what a player keeps, and where a new body appears.
#include <span>

#include "engine/system/i_system.h"
#include "morvant/game/g_game.h"
#include "morvant/play/p_host.h"
#include "morvant/play/p_move.h"
#include "world/m_random.h"
#include "world/p_angles.h"
#include "world/p_geometry.h"

namespace tw::morvant {
namespace {

constexpr size_t kMinDeathmatchStarts = 4;
constexpr int kDeathmatchTries = 20;
constexpr int kFogDistance = 20;
constexpr Fixed kFogHeight = 32_units;
constexpr int kWingsUsedAtLevelEnd = 16;

// The fog stands 20 units in front of the spot, along its angle rounded down to a multiple of 45
// degrees: 90 gives step 2, and 360 gives 8, which the mask turns into 0.
void SpawnFog(const MapThing& spot) {
  const Fixed x = Units(spot.x);
  const Fixed y = Units(spot.y);
  const Angle angle = kAngle45 * static_cast<Angle>(spot.angle / 45 & 7);
  MapObject& fog = P_CreateMobj(x + kFogDistance * Cosine(angle), y + kFogDistance * Sine(angle),
                                SectorAt(x, y).floor_height + kFogHeight, Thing::TeleportFog);
  if (ConsolePlayer().view_z != kViewZBeforeFirstTic) S_PlaySound(&fog, Sound::Teleport);
}

// The spot is a copy, so giving it this player's type, such as 1 for player 0, leaves the shared
// lists of starts as they were.
bool TrySpawnAt(Player& player, MapThing spot) {
  if (!G_CheckSpot(player, spot)) return false;
  spot.type = static_cast<int16_t>(player.number() + 1);
  P_SpawnPlayer(spot);
  return true;
}

// The player's own start comes first, then every start in order. If all are blocked, the own start
// is used unchecked, and then without fog, which only a passed check makes.
void SpawnAtCooperativeStart(Player& player) {
  if (TrySpawnAt(player, player_starts[player.number()])) return;
  for (const MapThing& start : player_starts) {
    if (TrySpawnAt(player, start)) return;
  }
  P_SpawnPlayer(player_starts[player.number()]);
}

void ResetConsoleInventoryBar(const Player& player) {
  if (!player.is_console()) return;
  inventory_cursor.bar_slot = 0;
  inventory_cursor.cursor = 0;
  play_host.redraw_status_bar();
}

}  // namespace

void G_PlayerLevelEnd(Player& player) {
  // One of each kind is kept: slots holding 3, 1 and 5 leave a total of 3.
  for (InventorySlot& slot : std::span(player.inventory).first(player.slot_count)) slot.count = 1;
  player.artifact_count = player.slot_count;
  if (!game.deathmatch) {
    for (int i = 0; i < kWingsUsedAtLevelEnd; ++i) {
      P_UseInventoryItem(player, Artifact::WingsOfGales);
    }
  }
  player.powers = {};
  player.keys = {};
  if (player.morph_tics != 0 && player.body) {
    player.ready_weapon = static_cast<Weapon>(player.body->special1.value);
    player.morph_tics = 0;
  }
  player.message_tics = 0;
  message_locked = false;  // A priority message ends with its timer.
  player.look_dir = 0;
  if (player.body) player.body->flags.Clear(ActorFlag::PartlyInvisible);
  player.extra_light = 0;
  player.fixed_colormap = 0;
  player.damage_count = 0;
  player.bonus_count = 0;
  player.rain1 = nullptr;
  player.rain2 = nullptr;
  ResetConsoleInventoryBar(player);
}

// Outside a net game the whole level is loaded again. In a net game the level goes on, so the old
// body is cut loose from the player before a new one is spawned.
void G_RespawnPlayer(Player& player) {
  if (G_FinishDemo()) return;
  if (!game.netgame) {
    game_action = GameAction::LoadLevel;
    return;
  }
  if (player.body) player.body->player = nullptr;
  game.deathmatch ? G_SpawnAtDeathmatchSpot(player) : SpawnAtCooperativeStart(player);
}

void G_SpawnAtDeathmatchSpot(Player& player) {
  const size_t count = deathmatch_starts.size();
  if (count < kMinDeathmatchStarts) I_Error("Only %zu deathmatch spots, 4 required", count);
  // Draws may repeat, so 20 tries can miss a free spot; with six spots, a draw of 200 picks spot
  // 2. The fallback is the player's own start, unchecked.
  for (int tries = 0; tries < kDeathmatchTries; ++tries) {
    const int32_t draw = P_GameRandom();
    if (TrySpawnAt(player, deathmatch_starts[draw % count])) return;
  }
  P_SpawnPlayer(player_starts[player.number()]);
}

// A player always has a body here: level set-up lends one for the first deathmatch spawn.
bool G_CheckSpot(Player& player, const MapThing& spot) {
  if (!player.body) return false;
  MapObject& body = *player.body;
  // The flag is off for the check alone, so that a spot does not pass because the body could stand
  // over another thing. Its old value is put back whatever the result.
  const bool moved_over_things = body.flags2.Has(ActorFlag2::MovesOverThings);
  body.flags2.Clear(ActorFlag2::MovesOverThings);
  const bool fits = P_PositionCheck(body, Units(spot.x), Units(spot.y));
  body.flags2.Set(ActorFlag2::MovesOverThings, moved_over_things);
  if (!fits) return false;
  SpawnFog(spot);
  return true;
}

}  // namespace tw::morvant
