/*
 * Carries out shots, blows and blasts at once, on top of the shared tracing code. The aiming
 * routines give an angle and a slope that P_HitscanAttack can take; its trace hands each line or
 * thing it meets to ShootLine or ShootThing, until one returns false. Both read the range from the
 * shared `shot`, so they belong inside a trace. P_BlastDamage ends with four shots along the same
 * path.
 */
#include "quarle/play/p_attack.h"

#include "quarle/audio/s_sound.h"
#include "quarle/play/p_player.h"
#include "quarle/play/specials/p_spec.h"
#include "world/p_harm.h"
#include "world/p_view.h"

namespace tw::quarle {
namespace {

constexpr Angle kSweepStep = 1 << 26;
constexpr int32_t kPitchDivisor = 160;
constexpr Fixed kBlastLift = 32_units;
constexpr Fixed kLevelSlope = 1;

bool Searing(Fixed range) { return range == kSearingRange; }

// Both are true when the shot flies on.

bool ShootLine(MapObject& shooter, const Intercept& intercept, int32_t damage) {
  Line& line = *intercept.line;
  // The special goes off before the shot is tested, so a line that the shot flies across is
  // triggered too.
  if (line.special != 0) P_ShootLine(shooter, line);
  if (P_ShotPassesLine(intercept)) return true;
  if (damage <= 0) return false;
  if (const auto point = P_ShotWallPoint(intercept)) {
    if (Searing(shot.range)) {
      P_CreateMobj(*point, Thing::SearerPuff);
    } else {
      P_CreatePuff(*point);
    }
  }
  return false;
}

bool ShootThing(MapObject& shooter, const Intercept& intercept, int32_t damage) {
  MapObject& thing = AsMapObject(*intercept.thing);
  if (thing.flags.Has(Flag::Spectral) || !P_ShotHitsThing(intercept)) return true;
  const Position point = P_ShotThingPoint(intercept);
  if (Searing(shot.range)) {
    // The puff is made before the damage so that it can be the inflictor, while the shooter still
    // gets the blame.
    MapObject& bolt = P_CreateMobj(point, Thing::SearerPuff);
    bolt.vz = -1_units;
    P_DamageMobj(thing, &bolt, &shooter, damage);
    return false;
  }
  P_DamageMobj(thing, &shooter, &shooter, damage);
  if (thing.flags.Has(Flag::Mechanical)) {
    P_CreateSparkPuff(point);
  } else {
    P_CreateBloodDrop(point.x, point.y, point.z, damage);
  }
  return false;
}

// Without a target a player shoots where it looks, and others straight ahead.
Fixed SlopeOfLook(const MapObject& shooter) {
  // A look_dir of 80 gives 80 * 65536 / 160 = 32768, a rise of half a unit per unit of distance.
  return shooter.player ? (shooter.player->look_dir << 16) / kPitchDivisor : 0;
}

bool IgnoresBlasts(const Actor& actor) {
  const MapObject& thing = static_cast<const MapObject&>(actor);
  return thing.flags.Has(Flag::Spectral) || thing.type == Thing::Leaper;
}

}  // namespace

Aim P_AimSlope(const MapObject& shooter, Angle angle, Fixed range) {
  Aim aim = P_AimAlong(shooter, angle, range);
  if (!aim.target) aim.slope = SlopeOfLook(shooter);
  return aim;
}

SweptAim P_SweepAim(const MapObject& shooter, Fixed range) {
  Angle angle = shooter.angle;
  // The turns add up: the facing, one step to the left, then two steps back, which ends one step
  // to the right. The first angle with a target wins.
  for (const Angle turn : {Angle{0}, kSweepStep, Angle{0} - 2 * kSweepStep}) {
    angle += turn;
    const Aim aim = P_AimAlong(shooter, angle, range);
    if (aim.target) return {AsMapObject(aim.target), angle, aim.slope};
  }
  return {nullptr, shooter.angle, SlopeOfLook(shooter)};
}

SweptAim P_AimForTarget(MapObject& shooter) {
  const SweptAim aim = P_SweepAim(shooter, kAutoAimRange);
  // An old target stays when the aim finds nothing.
  if (aim.target) shooter.target = aim.target;
  return aim;
}

void P_HitscanAttack(MapObject& shooter, Angle angle, Fixed range, Fixed slope, int32_t damage) {
  const Shot fired{.shooter = &shooter, .z = P_ShotHeight(shooter), .range = range, .slope = slope};
  const TraceFor what = damage > 0 ? TraceFor::LinesAndThings : TraceFor::Lines;
  P_TraceShot(fired, angle, what, [&](const Intercept& intercept) {
    return intercept.line ? ShootLine(shooter, intercept, damage)
                          : ShootThing(shooter, intercept, damage);
  });
}

void P_BlastDamage(MapObject& spot, MapObject* source, int32_t damage) {
  P_SpreadBlast(spot, damage, IgnoresBlasts, [&](Actor& thing, int32_t left) {
    P_DamageMobj(AsMapObject(thing), &spot, source, left);
  });
  // The blast also reaches the special lines around it.
  spot.z += kBlastLift;
  // The shots take their height from the spot, hence the lift around them. A blast of 128 reaches
  // 128 units along four fixed directions, whatever the facing. Zero damage keeps the trace to
  // lines, so nothing is hurt twice.
  for (const Angle angle : {Angle{0}, kAngle90, kAngle180, kAngle270}) {
    P_HitscanAttack(spot, angle, Units(damage), kLevelSlope, 0);
  }
  spot.z -= kBlastLift;
}

void P_SearchUseLine(MapObject& user) {
  const bool reached =
      P_UseLineAhead(user, [&](Line& line, LineSide side) { P_UseLine(user, line, side); });
  if (!reached) S_PlaySound(&user, Sound::NoWay);
}

}  // namespace tw::quarle
