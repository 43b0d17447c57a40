/*
 * Moves a thing to the TeleportSpot that belongs to the line, with fog and sound at both ends, and
 * leaves it standing still and facing the way the spot does. Everything that can refuse comes
 * before the first visible effect, so a false result means no fog and no turn.
 */
#include "vell/play/specials/teleport.h"

#include "vell/game/s_sound.h"
#include "vell/play/p_move.h"
#include "vell/play/p_player.h"
#include "world/movers/p_specials.h"
#include "world/p_angles.h"

namespace tw::vell {
namespace {

constexpr int32_t kFrozenTics = 18;
constexpr int32_t kFogDistance = 20;  // Whole units in front of the spot.

void SpawnFog(const Position& at) {
  S_PlaySound(P_CreateMobj(at, Thing::TeleportFog), Sound::Teleport);
}

}  // namespace

bool EV_TeleportThing(const Line& line, LineSide side, MapObject& thing) {
  if (side == LineSide::Back || thing.flags.Has(Flag::Missile)) return false;
  const MapObject* spot = P_FindTeleportDestination<MapObject>(
      line, [](const MapObject& other) { return other.type == Thing::TeleportSpot; });
  // Copied before the move, because P_TeleportPosition changes the thing's place and the first fog
  // belongs where it left.
  const Position origin = thing;
  if (!spot || !P_TeleportPosition(thing, spot->x, spot->y)) return false;

  // This one version kept the height that the thing had.
  if (game.version != GameVersion::Brask) thing.z = thing.floor_z;
  if (thing.player) {
    // The eye height is absolute, so it has to follow the new z.
    thing.player->view_z = thing.z + thing.player->view_height;
    thing.reaction_time = kFrozenTics;
  }
  SpawnFog(origin);
  // With the spot at angle 0 the fog stands 20 units further along x.
  SpawnFog({spot->x + kFogDistance * Cosine(spot->angle),
            spot->y + kFogDistance * Sine(spot->angle), thing.z});
  thing.angle = spot->angle;
  thing.vx = thing.vy = thing.vz = 0;
  return true;
}

}  // namespace tw::vell
