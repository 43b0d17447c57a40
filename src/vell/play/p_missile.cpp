/*
 * Creates missiles, sets their course and bursts them. Both launchers follow one order: create,
 * turn, set the climb, then P_CheckMissileLaunch, which moves the missile a first time and bursts
 * it at once if it is blocked. The course must be complete before that step.
 */
#include "vell/play/p_missile.h"

#include "vell/game/s_sound.h"
#include "vell/play/p_attack.h"
#include "vell/play/p_motion.h"
#include "world/m_random.h"
#include "world/p_geometry.h"

namespace tw::vell {
namespace {

constexpr Fixed kLaunchHeight = 32_units;

MapObject& CreateMissile(MapObject& source, Thing type) {
  MapObject& missile = P_CreateMobj(source.x, source.y, source.z + kLaunchHeight, type);
  if (missile.info().see_sound != Sound::None) S_PlaySound(missile, missile.info().see_sound);
  // MissileContact reads the shooter from here to let the missile leave its owner unharmed.
  missile.target = &source;
  return missile;
}

void P_CheckMissileLaunch(MapObject& missile) {
  P_ShortenTics(missile);
  if (!P_NudgeMissile(missile)) P_DetonateMissile(missile);
}

}  // namespace

MapObject& P_LaunchMissileAt(MapObject& source, const MapObject& destination, Thing type) {
  MapObject& missile = CreateMissile(source, type);
  Angle angle = R_AngleFromPoint(source, destination);
  if (destination.flags.Has(Flag::PartlyInvisible)) angle += P_RandomSpread() << 20;
  P_TurnMissile(missile, angle);
  // Both heights are taken at the feet, so the missile arrives as far above the target's feet as
  // it started above the shooter's. Rising 64 units in 16 tics means 4 per tic.
  missile.vz = (destination.z - source.z) / P_TravelTime(source, destination, missile.info().speed);
  P_CheckMissileLaunch(missile);
  return missile;
}

void P_LaunchPlayerMissile(MapObject& source, Thing type) {
  const SweptAim aim = P_AimForPlayer(source);
  MapObject& missile = CreateMissile(source, type);
  P_TurnMissile(missile, aim.angle);
  // At speed 20, a slope of 0.25 climbs 5 units per tic.
  missile.vz = M_FixedMultiply(missile.info().speed, aim.slope);
  P_CheckMissileLaunch(missile);
}

void P_TurnMissile(MapObject& missile, Angle angle) {
  P_SetCourse(missile, angle, missile.info().speed);
}

void P_DetonateMissile(MapObject& missile) {
  P_Halt(missile);
  P_ChangeMobjState(missile, missile.info().death_state);
  P_ShortenTics(missile);
  // Without the flag, the burst is no longer treated as a missile by the movement and contact
  // code.
  missile.flags.Clear(Flag::Missile);
  if (missile.info().death_sound != Sound::None) S_PlaySound(missile, missile.info().death_sound);
}

}  // namespace tw::vell
