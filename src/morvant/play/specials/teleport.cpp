/*
 * Moves a thing to a new place, fits its height, view and speed to the arrival, and puts fog at
 * both ends. EV_TeleportThing finds the spot for a line and leaves the move to P_TeleportTo, which
 * makes no fog and turns nothing when P_TeleportPosition refuses.
 */
#include "morvant/play/specials/teleport.h"

#include "morvant/play/p_host.h"
#include "morvant/play/p_move.h"
#include "morvant/play/p_player.h"
#include "world/movers/p_specials.h"
#include "world/p_angles.h"

namespace tw::morvant {
namespace {

constexpr Fixed kFogHeight = 32_units;  // Above the feet; missiles have it at their own height.
constexpr Fixed kFogDistance = 20_units;
constexpr int32_t kArrivalFreeze = 18;

void Fog(Fixed x, Fixed y, Fixed z) {
  MapObject& fog = P_CreateMobj(x, y, z, Thing::TeleportFog);
  S_PlaySound(&fog, Sound::Teleport);
}

void KeepUnderCeiling(MapObject& thing) {
  if (thing.top() > thing.ceiling_z) thing.z = thing.ceiling_z - thing.height;
}

}  // namespace

bool EV_TeleportThing(const Line& line, LineSide side, MapObject& thing) {
  if (side == LineSide::Back || thing.flags2.Has(Flag2::NoTeleport)) return false;
  MapObject* spot = P_FindTeleportDestination<MapObject>(
      line, [](const MapObject& candidate) { return candidate.type == Thing::TeleportSpot; });
  return spot && P_TeleportTo(thing, spot->x, spot->y, spot->angle);
}

bool P_TeleportTo(MapObject& thing, Fixed x, Fixed y, Angle angle) {
  // The old position and the height above the old floor must be taken before the move changes
  // them.
  const Position from = thing;
  const Fixed above_floor = thing.z - thing.floor_z;
  if (!P_TeleportPosition(thing, x, y)) return false;

  const bool missile = thing.flags.Has(Flag::Missile);
  if (Player* player = thing.player) {
    if (player->power(Power::Flight) && above_floor > 0) {
      // floor_z is the new floor by now. A player flying 24 above the old floor comes to 88 over a
      // floor of 64; if it is 56 tall under a ceiling of 128, KeepUnderCeiling lowers it to 72.
      thing.z = thing.floor_z + above_floor;
      KeepUnderCeiling(thing);
    } else {
      thing.z = thing.floor_z;
      player->look_dir = 0;
    }
    player->view_z = thing.z + player->view_height;
  } else if (missile) {
    thing.z = thing.floor_z + above_floor;
    KeepUnderCeiling(thing);
  } else {
    thing.z = thing.floor_z;
  }

  const Fixed fog_height = missile ? 0 : kFogHeight;
  Fog(from.x, from.y, from.z + fog_height);
  const Vector2 ahead = Polar(angle, kFogDistance);
  Fog(x + ahead.x, y + ahead.y, thing.z + fog_height);

  // The tome's power spares a player the 18 tics of standing still.
  if (thing.player && !thing.player->power(Power::WeaponLevel2)) {
    thing.reaction_time = kArrivalFreeze;
  }
  thing.angle = angle;
  P_ClipFeet(thing);
  // A missile flies on at its type's speed along the new angle, with vz left as it was. Everything
  // else arrives at rest.
  if (missile) {
    const Vector2 course = Polar(angle, thing.info().speed);
    thing.vx = course.x;
    thing.vy = course.y;
  } else {
    thing.vx = thing.vy = thing.vz = 0;
  }
  return true;
}

}  // namespace tw::morvant
