// What shots leave behind, and the launching of missiles.
#include <algorithm>

#include "quarle/audio/s_sound.h"
#include "quarle/play/p_attack.h"
#include "quarle/play/p_mobj.h"
#include "world/m_random.h"
#include "world/p_geometry.h"
#include "world/p_motion.h"

namespace tw::quarle {
namespace {

constexpr Fixed kBloodRise = 2_units;
constexpr Fixed kLaunchHeight = 32_units;
constexpr Fixed kFootClip = 10_units;

// Effects appear a little above or below where they were made.
Fixed Jittered(Fixed z) { return z + (P_RandomSpread() << 10); }

// The missile's target is whoever fired it, not what it is fired at.
MapObject& CreateMissile(MapObject& source, Fixed z, Thing type) {
  MapObject& missile = P_CreateMobj(source.x, source.y, z, type);
  P_Utter(missile, missile.info().see_sound);
  missile.target = &source;
  return missile;
}

// A blurred destination is harder to hit.
Angle Spread(const MapObject& destination) {
  // A spread of 64 shifted by 21 turns the shot 11.25 degrees, and shifted by 22 it turns 22.5.
  // Faded is tested first, so a thing with both flags gets the narrower error.
  if (destination.flags.Has(Flag::Faded)) return static_cast<Angle>(P_RandomSpread() << 21);
  if (destination.flags.Has(Flag::Faint)) return static_cast<Angle>(P_RandomSpread() << 22);
  return 0;
}

// Climbs or sinks to arrive at the destination's height. A speed of 0 counts as 1.
Fixed ClimbToward(const MapObject& source, const MapObject& destination, Fixed speed) {
  // At 640 units and a speed of 20 units the flight takes 32 tics, so a destination 64 units
  // higher needs a climb of 2 units per tic. The outer minimum of 1 keeps a point-blank shot from
  // dividing by zero.
  const Fixed distance = P_QuickDistance(source, destination);
  const int32_t tics = std::max(distance / std::max(speed, 1), 1);
  return (destination.z - source.z) / tics;
}

}  // namespace

void P_CreatePuff(const Position& at) {
  MapObject& puff = P_CreateMobj(at.x, at.y, Jittered(at.z), Thing::Puff);
  // The range is read from the shared record of the current shot, so that record must be set
  // before a puff is made.
  if (shot.range == kDaggerRange) P_ChangeMobjState(puff, State::ShortPuff);
}

void P_CreateSparkPuff(const Position& at) {
  P_CreateMobj(at.x, at.y, Jittered(at.z), Thing::Spark);
}

void P_CreateBloodDrop(Fixed x, Fixed y, Fixed z, int32_t damage) {
  MapObject& blood = P_CreateMobj(x, y, Jittered(z), Thing::Blood);
  blood.vz = kBloodRise;
  // Damage above 13 matches no branch and keeps the state that the blood was created in.
  if (damage >= 10 && damage <= 13) {
    P_ChangeMobjState(blood, State::BloodMedium);
  } else if (damage >= 7 && damage <= 9) {
    P_ChangeMobjState(blood, State::BloodSmall);
  } else if (damage < 7) {
    P_ChangeMobjState(blood, State::BloodDrop);
  }
}

// Returns false when the missile had no room and has burst. The launchers below ignore the result
// and return the missile regardless, so a caller may receive one that has already burst, or that
// is marked removed if its death state ended at once.
bool P_TryMissileStart(MapObject& missile) {
  if (P_NudgeMissile(missile)) return true;
  P_BurstMissile(missile);
  return false;
}

MapObject& P_LaunchMissile(MapObject& source, MapObject& destination, Thing type) {
  MapObject& missile = CreateMissile(source, source.z + kLaunchHeight, type);
  const Fixed speed = missile.info().speed;
  const Angle angle = R_AngleFromPoint(source, destination) + Spread(destination);
  P_SetCourse(missile, angle, speed);
  missile.vz = ClimbToward(source, destination, speed);
  P_TryMissileStart(missile);
  return missile;
}

MapObject& P_LaunchMissileFacing(MapObject& source, MapObject& destination, Thing type) {
  MapObject& missile = CreateMissile(source, source.z + kLaunchHeight, type);
  const Fixed speed = missile.info().speed;
  P_SetCourse(missile, source.angle + Spread(destination), speed);
  // Only the course carries the spread. The missile itself is shown facing exactly as its source
  // does.
  missile.angle = source.angle;
  missile.vz = ClimbToward(source, destination, speed);
  P_TryMissileStart(missile);
  return missile;
}

MapObject& P_LaunchPlayerMissile(MapObject& source, Thing type) {
  // The aim supplies both the angle and the slope, so the shot may leave at an angle other than
  // the source's own.
  const SweptAim aim = P_AimForTarget(source);
  Fixed z = source.z + kLaunchHeight;
  // Feet sunk in liquid lower the launch point with the body, from 32 units above the source's z
  // to 22.
  if (source.flags.Has(Flag::FeetClipped)) z -= kFootClip;
  MapObject& missile = CreateMissile(source, z, type);
  const Fixed speed = missile.info().speed;
  P_SetCourse(missile, aim.angle, speed);
  // The slope is climb per unit of forward travel: a slope of 1/4 at a speed of 20 units rises 5
  // units per tic.
  missile.vz = M_FixedMultiply(speed, aim.slope);
  P_TryMissileStart(missile);
  return missile;
}

// Starts at the source's own z, without the usual launch height, and keeps to the source's facing.
// The aim decides the climb alone.
MapObject& P_LaunchAimedMissile(MapObject& source, Thing type) {
  MapObject& missile = CreateMissile(source, source.z, type);
  const Fixed speed = missile.info().speed;
  P_SetCourse(missile, source.angle, speed);
  P_TryMissileStart(missile);
  missile.vz = M_FixedMultiply(speed, P_AimSlope(source, source.angle, kAutoAimRange).slope);
  return missile;
}

}  // namespace tw::quarle
