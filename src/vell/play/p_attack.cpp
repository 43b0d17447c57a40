/*
 * Resolves attacks within the call that makes them. P_FireHitscan passes the intercepts of a trace
 * to one of two callbacks until a callback returns false, which leaves a puff or blood and hands
 * the harm to P_ApplyDamage. P_BlastDamage hands it the reduced damage for things around a spot.
 * The puff spawner reads the shared `shot`, so that must still describe the attack in progress.
 */
#include "vell/play/p_attack.h"

#include "vell/play/p_damage.h"
#include "vell/play/specials/p_spec.h"
#include "world/m_random.h"

namespace tw::vell {
namespace {

// The height offset, P_CreateMobj and P_ShortenTics draw random numbers in this order; changing it
// changes what later draws yield in a replayed demo.
MapObject& SpawnImpact(const Position& at, Thing type, Fixed rise) {
  const Fixed z = at.z + (P_RandomSpread() << 10);
  MapObject& impact = P_CreateMobj(at.x, at.y, z, type);
  impact.vz = rise;
  P_ShortenTics(impact);
  return impact;
}

// Both are true when the shot flies on.

bool ShootLine(MapObject& shooter, const Intercept& intercept) {
  if (intercept.line->special != 0) P_GunLineSpecial(shooter, *intercept.line);
  if (P_ShotPassesLine(intercept)) return true;
  if (const auto point = P_ShotWallPoint(intercept)) P_SpawnBulletPuff(*point);
  return false;
}

bool ShootThing(MapObject& shooter, const Intercept& intercept, int32_t damage) {
  if (!P_ShotHitsThing(intercept)) return true;
  MapObject& thing = AsMapObject(*intercept.thing);
  if (thing.flags.Has(Flag::Bloodless)) {
    P_SpawnBulletPuff(P_ShotThingPoint(intercept));
  } else {
    P_SpawnBloodSplat(P_ShotThingPoint(intercept), damage);
  }
  // A shot of 0 damage still stops here and leaves its mark, but hurts nobody.
  if (damage != 0) P_ApplyDamage(thing, &shooter, &shooter, damage);
  return false;
}

bool IgnoresBlasts(const Actor& actor) {
  const Thing type = static_cast<const MapObject&>(actor).type;
  return type == Thing::GreatStrider || type == Thing::Colossus;
}

}  // namespace

SweptAim P_AimForPlayer(const MapObject& body) {
  return P_SweepAim(body.angle,
                    [&](Angle angle, Fixed range) { return P_AutoAimSlope(body, angle, range); });
}

void P_FireHitscan(MapObject& shooter, Angle angle, Fixed range, Fixed slope, int32_t damage) {
  const Shot fired{.shooter = &shooter, .z = P_ShotHeight(shooter), .range = range, .slope = slope};
  P_TraceShot(fired, angle, TraceFor::LinesAndThings, [&](const Intercept& intercept) {
    return intercept.line ? ShootLine(shooter, intercept) : ShootThing(shooter, intercept, damage);
  });
}

void P_BlastDamage(MapObject& spot, MapObject* source, int32_t damage) {
  // The spot is the inflictor, so victims are pushed away from the blast, while `source` gets the
  // credit.
  P_SpreadBlast(spot, damage, IgnoresBlasts, [&](Actor& thing, int32_t left) {
    P_ApplyDamage(AsMapObject(thing), &spot, source, left);
  });
}

void P_SpawnBulletPuff(const Position& at) {
  MapObject& puff = SpawnImpact(at, Thing::Puff, 1_units);
  if (shot.range == kMeleeRange) P_ChangeMobjState(puff, State::PuffSmoke);
}

void P_SpawnBloodSplat(const Position& at, int32_t damage) {
  MapObject& blood = SpawnImpact(at, Thing::Blood, 2_units);
  // Above 12 the splat keeps its spawn state: 15 leaves it alone, 10 picks the medium state and 5
  // the small one.
  if (damage <= 12) P_ChangeMobjState(blood, damage >= 9 ? State::BloodMedium : State::BloodSmall);
}

}  // namespace tw::vell
