/*
 * Moves an object to another place, then settles its height, facing, fog, foot clipping and
 * momentum there. P_TeleportToSpot only chooses the destination and leaves the rest to
 * P_TeleportObject. The old position and height above the floor have to be taken before the move,
 * because the fog and the new height depend on them.
 */
#include "sarnu/level/specials/p_teleport.h"

#include <algorithm>

#include "engine/system/i_system.h"
#include "sarnu/audio/s_sound.h"
#include "sarnu/play/p_motion.h"
#include "sarnu/play/p_move.h"
#include "sarnu/play/p_player.h"
#include "sarnu/play/p_terrain.h"
#include "sarnu/play/p_tid.h"
#include "world/m_random.h"

namespace tw::sarnu {
namespace {

constexpr Fixed kFogAhead = 20_units;
constexpr int32_t kTeleportFreezeTics = 18;

// Flying players and missiles keep their height above the floor as far as the ceiling allows;
// others land on the floor. At 40 above a new floor of 100, a body 56 high under a ceiling of 180
// ends at 124, not 140.
void PlaceHeight(MapObject& self, Fixed above_floor, Fog fog) {
  if (Player* player = self.player) {
    if (player->powers[Power::Flight] != 0 && above_floor != 0) {
      self.z = std::min(self.floor_z + above_floor, self.ceiling_z - self.height);
    } else {
      self.z = self.floor_z;
      if (fog == Fog::On) player->look_dir = 0;
    }
    player->view_z = self.z + player->view_height;
  } else if (self.flags.Has(Flag::Missile)) {
    self.z = std::min(self.floor_z + above_floor, self.ceiling_z - self.height);
  } else {
    self.z = self.floor_z;
  }
}

}  // namespace

bool P_TeleportObject(MapObject& self, Fixed x, Fixed y, Angle angle, Fog fog) {
  const Position old{self.x, self.y, self.z};
  const Fixed above_floor = self.z - self.floor_z;
  if (!P_TeleportTo(self, x, y)) return false;
  PlaceHeight(self, above_floor, fog);
  const bool missile = self.flags.Has(Flag::Missile);
  if (fog == Fog::On) {
    // The offset passed below comes to 0 for most travellers and to minus the fog height for a
    // missile, whose fog therefore appears lower.
    const Fixed rise = missile ? 0 : kTeleportFogHeight;
    P_SpawnTeleportFog(Above(old, rise - kTeleportFogHeight));
    const Vector2 ahead = Polar(angle, kFogAhead);
    P_SpawnTeleportFog(Above({x + ahead.x, y + ahead.y, self.z}, rise - kTeleportFogHeight));
    if (self.player && self.player->powers[Power::Speed] == 0)
      self.reaction_time = kTeleportFreezeTics;
    self.angle = angle;
  }
  // The new floor may be of another terrain, so the clipping is worked out again.
  if (self.flags2.Has(Flag2::FeetClip)) {
    self.floor_clip =
        self.z == self.subsector->sector->floor_height && P_TerrainUnderMobj(self) != Terrain::Solid
            ? kLiquidDepth
            : 0;
  }
  // A missile flies on at its type's full speed along the new angle, even without fog.
  if (missile) {
    P_SetVelocity(self, angle, self.info().speed);
  } else if (fog == Fog::On) {
    P_Stop(self);
  }
  return true;
}

bool P_TeleportToSpot(int32_t tid, MapObject& self, Fog fog) {
  if (self.flags2.Has(Flag2::NoTeleport)) return false;
  int32_t count = 0;
  P_ForEachMobjWithTID(tid, [&](MapObject&) { ++count; });
  if (count == 0) return false;
  // The pick counts from 1. With three spots, a random 7 gives 1 + 7 % 3 = 2, the second spot
  // found by the walk below. The test for no spots also keeps the divisor from being zero.
  const int32_t pick = 1 + P_GameRandom() % count;
  int32_t position = kBeforeFirstTID;
  MapObject* spot = nullptr;
  for (int32_t i = 0; i < pick; ++i) {
    spot = P_NextMobjWithTID(tid, position);
    if (!spot) I_Error("Can't find teleport mapspot\n");
  }
  return P_TeleportObject(self, spot->x, spot->y, spot->angle, fog);
}

}  // namespace tw::sarnu
