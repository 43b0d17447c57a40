/*
 * Carries out instant-hit shots, a player's use of lines, and blasts, by giving callbacks to the
 * shared tracing code. P_FireHitscan sends each line it meets to ShootLine and each thing to
 * ShootThing, and their result says whether the shot flies on. The mark left on a thing depends on
 * the global puff_type, which keeps its value from shot to shot, so a caller that needs another
 * mark has to set it before firing.
 */
#include "morvant/play/p_attack.h"

#include "morvant/play/p_host.h"
#include "morvant/play/p_player.h"
#include "morvant/play/specials/p_spec.h"
#include "world/m_random.h"
#include "world/p_harm.h"
#include "world/p_view.h"

namespace tw::morvant {
namespace {

// Puffs stand a little in front of walls and things, and so do sparks.
void MarkHit(const Position& at) {
  if (puff_type != Thing::ClawPuff) return P_SpawnBulletPuff(at.x, at.y, at.z);
  MapObject& spark = P_CreateMobj(at.x, at.y, at.z, Thing::ClawSpark);
  S_PlaySound(&spark, Sound::ClawHit);
}

// Both are true when the shot flies on.

bool ShootLine(MapObject& shooter, const Intercept& intercept) {
  // The special is set off before it is known whether the shot passes, so a line that the shot
  // flies through is triggered as well.
  if (intercept.line->special != 0) P_GunLineSpecial(shooter, *intercept.line);
  if (P_ShotPassesLine(intercept)) return true;
  // Without a point the shot still ends here, but leaves no puff.
  if (const auto point = P_ShotWallPoint(intercept))
    P_SpawnBulletPuff(point->x, point->y, point->z);
  return false;
}

// The staff, alone among the weapons, cannot touch a ghost.
bool PassesGhost(const MapObject& shooter, const MapObject& thing) {
  // Shooters that are not players have no ready weapon to compare, so their shots can hit ghosts.
  return thing.flags.Has(Flag::PartlyInvisible) && shooter.player &&
         shooter.player->ready_weapon == Weapon::Staff;
}

bool ShootThing(MapObject& shooter, const Intercept& intercept, int32_t damage) {
  MapObject& thing = AsMapObject(*intercept.thing);
  if (PassesGhost(shooter, thing) || !P_ShotHitsThing(intercept)) return true;
  const Position point = P_ShotThingPoint(intercept);
  MarkHit(point);
  // A shot without damage still leaves its mark and stops, but draws no random number and no
  // blood.
  if (damage == 0) return false;
  // Blood appears for three hits in four, 192 draws out of 256.
  if (!thing.flags.Has(Flag::Bloodless) && P_GameRandom() < 192) {
    P_SpawnBloodSplatter(point.x, point.y, point.z, thing);
  }
  P_ApplyDamage(thing, &shooter, &shooter, damage);
  return false;
}

bool IgnoresBlasts(const Actor& actor) {
  const Thing type = static_cast<const MapObject&>(actor).type;
  return type == Thing::Sorcerer || type == Thing::Sorcerer2 || type == Thing::Minotaur;
}

}  // namespace

Thing puff_type = Thing::StaffPuff;

Aim P_AutoAimSlope(const MapObject& shooter, Angle angle, Fixed range) {
  return P_AimAlong(shooter, angle, range, [](const Actor& thing) {
    return static_cast<const MapObject&>(thing).type == Thing::Pod;
  });
}

void P_FireHitscan(MapObject& shooter, Angle angle, Fixed range, Fixed slope, int32_t damage) {
  const bool wading = shooter.flags2.Has(Flag2::FeetClipped);
  // The shot leaves from half the height plus 8 units, or minus 2 when the feet are clipped: for a
  // shooter 56 high, 36 or 26 above its z.
  const Fixed z = shooter.z + (shooter.height >> 1) + (wading ? -2_units : 8_units);
  const Shot fired{.shooter = &shooter, .z = z, .range = range, .slope = slope};
  P_TraceShot(fired, angle, TraceFor::LinesAndThings, [&](const Intercept& intercept) {
    return intercept.line ? ShootLine(shooter, intercept) : ShootThing(shooter, intercept, damage);
  });
}

void P_PlayerUse(MapObject& body) {
  P_UseLineAhead(body, [&](Line& line, LineSide side) {
    // Use from the back of a line has no effect.
    if (side == LineSide::Front) P_UseLineSpecial(body, line);
  });
}

void P_BlastDamage(MapObject& spot, MapObject* source, int32_t damage) {
  // A pod's target is taken as whoever burst it; a pod without one leaves the given source in
  // place.
  if (spot.type == Thing::Pod && spot.target) source = spot.target;
  P_SpreadBlast(spot, damage, IgnoresBlasts, [&](Actor& thing, int32_t left) {
    // The spot is what does the harm, the source is who gets the credit, and `left` is the damage
    // that remains for this thing.
    P_ApplyDamage(AsMapObject(thing), &spot, source, left);
  });
}

}  // namespace tw::morvant
