/*
 * Finds a place for a player's new body and cleans up the player at a level's end. In a netgame
 * G_RespawnPlayer detaches the old body and tries starting spots through TrySpawnAt, which asks
 * G_CheckSpot before it spawns. For a player with an old body a positive check already has
 * effects, as that body joins the corpse queue and fog appears, so a spawn has to follow it.
 */
#include "vell/game/g_respawn.h"

#include <array>

#include "vell/game/g_game.h"
#include "vell/game/s_sound.h"
#include "vell/play/p_move.h"
#include "vell/play/p_spawn.h"
#include "world/m_random.h"
#include "world/p_angles.h"
#include "world/p_geometry.h"

namespace tw::vell {
namespace {

constexpr size_t kMinDeathmatchStarts = 4;
constexpr int kDeathmatchTries = 20;
constexpr int kFogDistance = 20;

// The latest bodies that players have left behind.
struct CorpseQueue {
  std::array<Ref<MapObject>, 32> bodies;
  size_t next = 0;
} corpses;

void QueueCorpse(MapObject& body) {
  // The counter runs on and the remainder picks the slot: the 33rd body finds 32 % 32 = 0 and
  // takes the place of the first.
  Ref<MapObject>& oldest = corpses.bodies[corpses.next++ % corpses.bodies.size()];
  if (oldest) P_DeleteMobj(*oldest);
  oldest = &body;
}

// From west round to south-east the published executables looked in front of the sine table, and
// found tangents. The fog is part of the world that demos replay.
Vector2 FogDirection(int degrees) {
  // 225 degrees give octant 5; the mask turns 360, octant 8, back into 0.
  switch (const int octant = degrees / 45 & 7) {
    case 4:
      return {kFineTangent[2048], kFineTangent[0]};
    case 5:
      return {kFineTangent[3072], kFineTangent[1024]};
    case 6:
      return {kFineSine[0], kFineTangent[2048]};
    case 7:
      return {kFineSine[1024], kFineTangent[3072]};
    default:
      return {Cosine(kAngle45 * octant), Sine(kAngle45 * octant)};
  }
}

void SpawnFog(const MapThing& spot) {
  const Fixed x = Units(spot.x);
  const Fixed y = Units(spot.y);
  const Vector2 direction = FogDirection(spot.angle);
  const MapObject& fog =
      P_CreateMobj(x + kFogDistance * direction.x, y + kFogDistance * direction.y,
                   SectorAt(x, y).floor_height, Thing::TeleportFog);
  // Until the first tic has set the view height, the fog makes no noise.
  if (ConsolePlayer().view_z != kViewZBeforeFirstTic) S_PlaySound(fog, Sound::Teleport);
}

bool EarlierPlayerStandsOn(const MapThing& spot, int number) {
  for (const Player& other : std::span(players).first(number)) {
    if (other.body && other.body->x == Units(spot.x) && other.body->y == Units(spot.y)) return true;
  }
  return false;
}

bool TrySpawnAt(int number, MapThing spot) {
  if (!G_CheckSpot(number, spot)) return false;
  // spot is a copy, so the map's own start keeps its type; player 0 is type 1.
  spot.type = static_cast<int16_t>(number + 1);
  P_SpawnPlayer(spot);
  return true;
}

void SpawnAtCooperativeStart(int number) {
  if (TrySpawnAt(number, player_starts[number])) return;
  for (const MapThing& start : player_starts) {
    if (TrySpawnAt(number, start)) return;
  }
  // With every start refused, the player's own is used regardless.
  P_SpawnPlayer(player_starts[number]);
}

}  // namespace

void G_PlayerLevelEnd(int number) {
  Player& player = players[number];
  player.powers = {};
  player.keys = {};
  player.body->flags.Clear(ActorFlag::PartlyInvisible);
  player.extra_light = 0;
  player.fixed_colormap = 0;
  player.damage_count = 0;
  player.bonus_count = 0;
}

void G_RespawnPlayer(int number) {
  if (!game.netgame) {
    game_action = GameAction::LoadLevel;
    return;
  }
  // The body loses its link to the player, but players[number].body still points to it, which
  // G_CheckSpot needs.
  players[number].body->player = nullptr;
  game.deathmatch ? G_SpawnAtDeathmatchSpot(number) : SpawnAtCooperativeStart(number);
}

void G_SpawnAtDeathmatchSpot(int number) {
  const size_t count = deathmatch_starts.size();
  if (count < kMinDeathmatchStarts) I_Error("Only %zu deathmatch spots, 4 required", count);
  for (int tries = 0; tries < kDeathmatchTries; ++tries) {
    // The draws come from the game's own random numbers, so the number of tries is part of what a
    // demo replays.
    if (TrySpawnAt(number, deathmatch_starts[P_GameRandom() % count])) return;
  }
  P_SpawnPlayer(player_starts[number]);
}

bool G_CheckSpot(int number, const MapThing& spot) {
  MapObject* body = players[number].body;
  // A player without a body has nothing to test for collisions, so only the exact places of lower
  // numbers count.
  if (!body) return !EarlierPlayerStandsOn(spot, number);
  if (!P_PositionCheck(*body, Units(spot.x), Units(spot.y))) return false;
  QueueCorpse(*body);
  SpawnFog(spot);
  return true;
}

void G_ClearCorpseQueue() { corpses = {}; }

}  // namespace tw::vell
