// Launching, steering and bursting missiles.
#include "sarnu/play/p_missile.h"

#include <algorithm>

#include "sarnu/audio/s_sound.h"
#include "sarnu/play/p_attack.h"
#include "sarnu/play/p_motion.h"
#include "sarnu/play/p_move.h"
#include "sarnu/play/p_player.h"
#include "world/m_random.h"
#include "world/p_flight.h"
#include "world/p_geometry.h"
#include "world/p_motion.h"

namespace tw::sarnu {
namespace {

constexpr Fixed kLaunchHeight = 32_units;
constexpr Fixed kAimRange = 1024_units;
constexpr Angle kAimSwing = 0x4000000;  // About 5.6 degrees to either side.
constexpr Fixed kBossMissileRise = 30_units;

// Missiles of things that are hard to see go a little astray.
Angle Astray(const MapObject& destination) {
  // For a target in plain sight no random number is drawn.
  if (!destination.flags.Has(Flag::PartlyInvisible)) return 0;
  return static_cast<Angle>(P_RandomSpread()) << 21;
}

// The floor and ceiling codes stay as they are; a wading source fires from lower down.
Fixed LessFootClip(const MapObject& source, Fixed z) {
  // StartingHeight recognises these codes by their exact value, so taking a clip off one would
  // turn it into an ordinary, meaningless height.
  return z == kOnFloor || z == kOnCeiling ? z : z - source.floor_clip;
}

// For missiles aimed at a destination. AngledHeight has its own list, so a type may start at
// different heights: an IceSplinter leaves at 32 units here and at 3 there.
Fixed AimedHeight(const MapObject& source, Thing type) {
  switch (type) {
    case Thing::RodMissile:
    case Thing::FireWave:
    case Thing::IceShot:
      return source.z + 40_units;
    case Thing::CentaurBolt:
      return source.z + 45_units;
    case Thing::FloorFireMissile:
      return kOnFloor;
    default:
      return source.z + kLaunchHeight;
  }
}

Fixed AngledHeight(const MapObject& source, Thing type) {
  switch (type) {
    case Thing::EmberBall:
    case Thing::FireWave:
      return source.z + 40_units;
    case Thing::FloorFireMissile:
      return kOnFloor;
    case Thing::IceSplinter:
      return source.z + 3_units;
    default:
      return source.z + kLaunchHeight;
  }
}

MapObject& Create(const Position& at, MapObject& source, Thing type, bool sounds) {
  MapObject& missile = P_CreateMobj(at, type);
  if (sounds && missile.info().see_sound != Sound::None) {
    S_PlaySound(missile, missile.info().see_sound);
  }
  // A missile's target is whoever fired it, not what it flies at; homing uses link1 for that.
  missile.target = &source;
  return missile;
}

// Sets the facing and the speed along the ground; the callers set vz themselves afterwards.
void SetCourse(MapObject& missile, Angle angle, Fixed speed) {
  missile.angle = angle;
  P_SetVelocity(missile, angle, speed);
}

// Null means that the missile burst or was removed at its start, so callers must not go on using
// their reference to it.
MapObject* Started(MapObject& missile) { return P_TryMissileStart(missile) ? &missile : nullptr; }

// Toward `aim_from` and then to the destination, at the speed of its type.
MapObject* LaunchToward(MapObject& missile, const Position& aim_from, const MapObject& destination,
                        Fixed rise) {
  const Fixed speed = missile.info().speed;
  const Angle angle = R_AngleFromPoint(aim_from, destination) + Astray(destination);
  SetCourse(missile, angle, speed);
  // Spreads the climb over the flight: a rise of 64 units with a travel time of 16 tics gives 4
  // units a tic.
  missile.vz = rise / tw::P_TravelTime(aim_from, destination, speed);
  return Started(missile);
}

Fixed LookOffset(const MapObject& body) { return body.player ? P_LookSlope(*body.player) : 0; }

struct PlayerAim {
  Angle angle;
  Fixed slope;
};

// Straight ahead, then a little to the left and to the right; by the look without a target.
PlayerAim AutoAim(const MapObject& body, Angle angle) {
  // P_AimSlope reports through the shared aim_target, so that has to be read before the next try.
  // The first direction with a target wins, and its swing is kept in the angle.
  for (const Angle swing : {Angle{0}, kAimSwing, -kAimSwing}) {
    const Fixed slope = P_AimSlope(body, angle + swing, kAimRange);
    if (aim_target) return {angle + swing, slope};
  }
  return {angle, LookOffset(body)};
}

MapObject& AimForPlayer(MapObject& body, const Position& feet, Thing type, Angle angle) {
  // Looking up or down moves the starting point too, not just the slope. The arcs replace this
  // height with their floor or ceiling code and fly level.
  Fixed z = feet.z + kLaunchHeight + LookOffset(body);
  const bool arc = type == Thing::FloorArc || type == Thing::CeilingArc;
  if (type == Thing::FloorArc) z = kOnFloor;
  if (type == Thing::CeilingArc) z = kOnCeiling;
  const PlayerAim aim = AutoAim(body, angle);
  MapObject& missile = Create({feet.x, feet.y, LessFootClip(body, z)}, body, type, false);
  SetCourse(missile, aim.angle, missile.info().speed);
  // A slope of 0.25 at a speed of 20 units climbs 5 units a tic.
  missile.vz = arc ? 0 : M_FixedMultiply(missile.info().speed, aim.slope);
  return missile;
}

}  // namespace

int32_t P_TravelTime(const Position& from, const Position& to, Fixed speed) {
  return tw::P_TravelTime(from, to, speed);
}

void P_BurstMissile(MapObject& missile) {
  P_Stop(missile);
  // A Null death state deletes the missile, and `kept` then holds back the sound that would come
  // from it. The Missile flag is cleared after the change, so the action of the death state still
  // sees it set.
  const bool kept = P_ChangeMobjState(missile, missile.info().death_state);
  missile.flags.Clear(Flag::Missile);
  if (IsBetween(missile.type, Thing::HeadBall, Thing::BishopBall)) {
    S_PlaySound(nullptr, Sound::SorcererBigBallExplode);
  } else if (missile.type == Thing::HeadMissile) {
    S_PlaySound(nullptr, Sound::SorcererHeadScream);
  } else if (kept && missile.info().death_sound != Sound::None) {
    S_PlaySound(missile, missile.info().death_sound);
  }
}

bool P_TryMissileStart(MapObject& missile) {
  // The nudge itself may already have removed the missile, in which case there is nothing left to
  // burst.
  if (P_NudgeMissile(missile)) return true;
  if (!missile.removed()) P_BurstMissile(missile);
  return false;
}

// The rise runs from the source's z to the destination's z, without launch height or foot clip.
// With no destination nothing is spawned.
MapObject* P_LaunchMissile(MapObject& source, const MapObject* destination, Thing type) {
  if (!destination) return nullptr;
  const Fixed z = LessFootClip(source, AimedHeight(source, type));
  MapObject& missile = Create({source.x, source.y, z}, source, type, true);
  return LaunchToward(missile, source, *destination, destination->z - source.z);
}

MapObject* P_LaunchMissileFromPoint(const Position& from, MapObject& source,
                                    const MapObject* destination, Thing type) {
  if (!destination) return nullptr;
  const Position at{from.x, from.y, from.z - source.floor_clip};
  MapObject& missile = Create(at, source, type, true);
  // The course is still reckoned from the source's own position, so a missile that starts to one
  // side flies parallel to that line rather than converging on it.
  return LaunchToward(missile, source, *destination, destination->z - source.z);
}

MapObject* P_LaunchBossMissile(const Position& from, MapObject& source,
                               const MapObject* destination, Thing type) {
  if (!destination) return nullptr;
  const Position at{from.x, from.y, from.z - source.floor_clip};
  MapObject& missile = Create(at, source, type, true);
  // Here the course starts at the muzzle itself. A target at 0 and a muzzle at 60 give a rise of
  // -30 units: 60 down, less the 30 added.
  return LaunchToward(missile, at, *destination, destination->z - at.z + kBossMissileRise);
}

MapObject* P_LaunchMissileAtAngle(MapObject& source, Thing type, Angle angle, Fixed vz) {
  const Fixed z = LessFootClip(source, AngledHeight(source, type));
  MapObject& missile = Create({source.x, source.y, z}, source, type, true);
  SetCourse(missile, angle, missile.info().speed);
  missile.vz = vz;
  return Started(missile);
}

// Quieter and barer than P_LaunchMissileAtAngle: no see sound, no launch height, and the caller's
// speed in place of the type's.
MapObject* P_LaunchMissileAtAngleSpeed(MapObject& source, Thing type, Angle angle, Fixed vz,
                                       Fixed speed) {
  MapObject& missile =
      Create({source.x, source.y, source.z - source.floor_clip}, source, type, false);
  SetCourse(missile, angle, speed);
  missile.vz = vz;
  return Started(missile);
}

MapObject* P_LaunchPlayerMissile(MapObject& body, Thing type) {
  MapObject& missile = AimForPlayer(body, body, type, body.angle);
  // Recorded before the first move, so it names the missile even when that bursts at once and null
  // is returned.
  last_player_missile = &missile;
  // The two fastest start only an eighth of a tic out.
  const int shift = type == Thing::FlameMissile || type == Thing::WandMissile ? 3 : 1;
  // Half a tic's flight for most: at 20 units a tic it starts 10 units out. P_AttemptMove is then
  // asked for the very spot it has been put on, to find out whether it fits there.
  missile.x += missile.vx >> shift;
  missile.y += missile.vy >> shift;
  missile.z += missile.vz >> shift;
  if (P_AttemptMove(missile, missile.x, missile.y)) return &missile;
  if (!missile.removed()) P_BurstMissile(missile);
  return nullptr;
}

MapObject* P_LaunchPlayerMissileAtAngle(MapObject& body, Thing type, Angle angle) {
  // These two start by P_TryMissileStart and leave last_player_missile alone.
  return Started(AimForPlayer(body, body, type, angle));
}

MapObject* P_LaunchPlayerMissileFrom(MapObject& body, const Position& feet, Thing type,
                                     Angle angle) {
  return Started(AimForPlayer(body, feet, type, angle));
}

Turn P_AngleTowardMobj(const MapObject& source, const Position& target) {
  Angle size = 0;
  const bool leftward = P_TurnToward(source, target, size);
  return {leftward, size};
}

void P_SteerToward(MapObject& self, const Position& goal, Angle threshold, Angle max_turn) {
  const Turn turn = P_AngleTowardMobj(self, goal);
  Angle size = turn.size;
  // Small errors are put right at once, larger ones by half, up to the limit. With a threshold of
  // 10 degrees and a limit of 30, being off by 8 turns 8, by 40 turns 20, and by 80 turns 30.
  if (size > threshold) size = std::min(size >> 1, max_turn);
  self.angle += turn.leftward ? size : 0u - size;
  P_SetVelocity(self, self.angle, self.info().speed);
}

bool P_HomeOnTarget(MapObject& missile, Angle threshold, Angle max_turn) {
  MapObject* target = missile.link1;
  if (!target) return false;
  // One that was taken out of the level is as lost as one that died.
  if (!target->flags.Has(Flag::Shootable) || target->removed()) {
    // Forgetting the target makes later calls return at once, and the missile flies straight on.
    missile.link1 = nullptr;
    return false;
  }
  P_SteerToward(missile, *target, threshold, max_turn);
  if (!P_HeightsOverlap(missile, missile.z, *target)) {
    // Corrected while the two do not overlap in height, and measured from middle to middle. A
    // target's middle at 32 and a missile's at 104 make a rise of -72 units; over 12 tics that is
    // 6 down a tic.
    const Fixed rise = (target->z + (target->height >> 1)) - (missile.z + (missile.height >> 1));
    missile.vz = rise / tw::P_TravelTime(*target, missile, missile.info().speed);
  }
  return true;
}

}  // namespace tw::sarnu
