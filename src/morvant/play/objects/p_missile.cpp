// Launching, steering and bursting missiles.
#include "morvant/play/p_attack.h"
#include "morvant/play/p_host.h"
#include "morvant/play/p_mobj.h"
#include "morvant/play/p_move.h"
#include "morvant/play/p_player.h"
#include "world/m_random.h"
#include "world/p_flight.h"
#include "world/p_geometry.h"
#include "world/p_hands.h"
#include "world/p_motion.h"

namespace tw::morvant {
namespace {

constexpr Fixed kFootClip = 10_units;
// Calls of P_DetonateMissile that a whirlwind takes to burst: the first 59 leave it as it was, and
// the 60th ends it.
constexpr int32_t kWhirlwindTries = 60;

// Where a monster's missile leaves it. Axes fly at shoulder height from the angled launchers.
Fixed LaunchHeight(const MapObject& source, Thing type, bool aimed) {
  Fixed z = source.z + 32_units;
  switch (type) {
    case Thing::KnightAxe:
    case Thing::RedAxe:
      if (aimed) z = source.z + 36_units;
      break;
    case Thing::SorcererMissile:
      z = source.z + 48_units;
      break;
    case Thing::MinotaurFanMissile:
      z = source.z + 40_units;
      break;
    case Thing::FloorFire:
      z = kOnFloor;
      break;
    default:
      break;
  }
  // From a wading source even the floor marker drops, to a height far above the map. Demos
  // depend on it.
  if (source.flags2.Has(Flag2::FeetClipped)) z -= kFootClip;
  return z;
}

// A missile's `target` is the one who fired it, not the one it flies at; a seeker's prey is kept
// in special1 instead.
MapObject& CreateMissile(MapObject& source, Fixed z, Thing type) {
  MapObject& missile = P_CreateMobj(source.x, source.y, z, type);
  if (missile.info().see_sound != Sound::None) S_PlaySound(&missile, missile.info().see_sound);
  missile.target = &source;
  return missile;
}

// Null means the launch test failed, not that the object is gone: it may still be playing its
// death state, and a whirlwind may outlast the failure.
MapObject* Launched(MapObject& missile) {
  return P_CheckMissileLaunch(missile) ? &missile : nullptr;
}

Fixed LookSlope(const MapObject& source) { return source.player ? P_LookSlope(*source.player) : 0; }

// The sweep may settle on an angle other than the one asked for, and the missile flies along that
// one. With no target found, the climb follows the player's look instead of an aimed slope.
MapObject* LaunchForPlayer(MapObject& source, Thing type, Angle angle) {
  const SweptAim aim = P_SweepAim(
      angle, [&](Angle tried, Fixed range) { return P_AutoAimSlope(source, tried, range); });
  const Fixed slope = aim.target ? aim.slope : LookSlope(source);
  // The look slope is also added to the starting height as it stands, so a slope of 0.5 raises the
  // start by half a unit.
  Fixed z = source.z + 32_units + LookSlope(source);
  if (source.flags2.Has(Flag2::FeetClipped)) z -= kFootClip;

  MapObject& missile = CreateMissile(source, z, type);
  P_SetCourse(missile, aim.angle, missile.info().speed);
  missile.vz = M_FixedMultiply(missile.info().speed, slope);
  // Recorded before the move is tried, so it also names a missile that bursts at once and is
  // returned as null.
  last_player_missile = &missile;

  // The blaster's missile is so fast that it starts only an eighth of a tic out.
  // Divided, not shifted: a negative momentum rounds toward zero.
  const int32_t part = type == Thing::BlasterMissile ? 8 : 2;
  missile.x += missile.vx / part;
  missile.y += missile.vy / part;
  missile.z += missile.vz / part;
  // The position has already been advanced above, so this tries the missile where it now stands.
  if (!P_AttemptMove(missile, missile.x, missile.y)) {
    P_DetonateMissile(missile);
    return nullptr;
  }
  return &missile;
}

}  // namespace

Ref<MapObject> last_player_missile;

void P_DetonateMissile(MapObject& missile) {
  if (missile.type == Thing::Whirlwind && ++missile.special2.value < kWhirlwindTries) return;
  P_Halt(missile);
  // On false the missile isn't touched again: neither its flag nor its sound is dealt with.
  if (!P_ChangeMobjState(missile, missile.info().death_state)) return;
  missile.flags.Clear(Flag::Missile);
  if (missile.info().death_sound != Sound::None) S_PlaySound(&missile, missile.info().death_sound);
}

bool P_CheckMissileLaunch(MapObject& missile) {
  if (P_NudgeMissile(missile)) return true;
  P_DetonateMissile(missile);
  return false;
}

MapObject* P_LaunchMissileAt(MapObject& source, MapObject& destination, Thing type) {
  MapObject& missile = CreateMissile(source, LaunchHeight(source, type, true), type);
  Angle angle = R_AngleFromPoint(source, destination);
  // A partly invisible target spoils the aim by up to 255 << 21, nearly 45 degrees to either side.
  // The random numbers are drawn only in this case.
  if (destination.flags.Has(Flag::PartlyInvisible)) angle += P_RandomSpread() << 21;
  P_SetCourse(missile, angle, missile.info().speed);
  // Climbs just fast enough to cover the height difference in the time the flight takes: 64 units
  // up over 16 tics makes 4 units a tic. Both heights are measured at the feet.
  missile.vz = (destination.z - source.z) / P_TravelTime(source, destination, missile.info().speed);
  return Launched(missile);
}

// Neither aims nor looks at a target: the caller gives angle and climb. Axes launched this way
// start at 32 units instead of 36.
MapObject* P_LaunchMissileAngle(MapObject& source, Thing type, Angle angle, Fixed vz) {
  MapObject& missile = CreateMissile(source, LaunchHeight(source, type, false), type);
  P_SetCourse(missile, angle, missile.info().speed);
  missile.vz = vz;
  return Launched(missile);
}

MapObject* P_LaunchPlayerMissile(MapObject& source, Thing type) {
  return LaunchForPlayer(source, type, source.angle);
}

MapObject* P_LaunchPlayerMissileAngle(MapObject& source, Thing type, Angle angle) {
  return LaunchForPlayer(source, type, angle);
}

int P_AngleToward(const MapObject& source, const MapObject& target, Angle& delta) {
  return P_TurnToward(source, target, delta);
}

// Returns whether there was something to steer toward. Prey that can no longer be shot is
// forgotten for good, so the missile flies straight on even if that thing becomes shootable again.
bool P_SteerSeeker(MapObject& missile, Angle threshold, Angle max_turn) {
  MapObject* target = missile.special1.object;
  if (!target) return false;
  if (!target->flags.Has(Flag::Shootable)) {
    missile.special1.object = nullptr;
    return false;
  }
  P_SteerToward(missile, *target, missile.info().speed, threshold, max_turn);
  return true;
}

void A_MissileFlightSound(MapObject& self) {
  if (self.type == Thing::KnightAxe) S_PlaySound(&self, Sound::KnightAttack);
  if (self.type == Thing::MummySkull) S_PlaySound(&self, Sound::MummySkull);
}

}  // namespace tw::morvant
