/*
 * Resolves shots, aiming and blasts for the objects of the map. An attack traces a path and hands
 * each line or thing it meets to a strike function, which decides whether the shot flies on and
 * whether it leaves a puff. A path that runs out goes to the miss handling, which reads the
 * trace's shared state and so must follow directly. Blasts take no path: they visit the things
 * around a spot and weaken with distance.
 */
#include "sarnu/play/p_attack.h"

#include "sarnu/audio/s_sound.h"
#include "sarnu/level/specials/p_lines.h"
#include "sarnu/play/p_damage.h"
#include "sarnu/play/p_map.h"
#include "world/m_random.h"
#include "world/p_game.h"

namespace tw::sarnu {
namespace {

bool IsAxePuff(Thing puff) { return puff == Thing::AxePuff || puff == Thing::GlowingAxePuff; }

// A blow that reached the end of its range without striking anything.
bool MissedEverything(MapObject& shooter, const Blow& blow) {
  switch (blow.puff) {
    case Thing::PunchPuff:
      S_PlaySound(&shooter, Sound::FighterPunchMiss);
      return false;
    case Thing::AxePuff:
    case Thing::GlowingAxePuff:
    case Thing::HammerPuff:
      S_PlaySound(&shooter, Sound::FighterHammerMiss);
      return false;
    case Thing::FlamePuff: {
      const Divline& path = trace.path;
      // The height at the very end of the range, since a flame shows there even when it strikes
      // nothing.
      const Fixed z = shot.z + M_FixedMultiply(blow.slope, blow.range);
      P_CreatePuff({path.x + path.dx, path.y + path.dy, z}, blow.puff);
      return true;
    }
    default:
      return false;
  }
}

// Both answer whether the shot flies on; `puffed` is set where it leaves a puff.

bool StrikeLine(MapObject& shooter, const Blow& blow, const Intercept& hit, bool& puffed) {
  Line& line = *hit.line;
  // Comes before the test for passing, so a line that the shot flies through is triggered too.
  if (line.special != 0) P_TriggerLine(line, shooter, LineSide::Front, Activation::Impact);
  if (P_ShotPassesLine(hit)) return true;
  if (const auto point = P_ShotWallPoint(hit)) {
    P_CreatePuff(*point, blow.puff);
    puffed = true;
  }
  return false;
}

bool StrikeThing(MapObject& shooter, const Blow& blow, const Intercept& hit, bool& puffed) {
  if (!P_ShotHitsThing(hit)) return true;
  MapObject& victim = AsMapObject(*hit.thing);
  const Position point = P_ShotThingPoint(hit);
  P_CreatePuff(point, blow.puff);
  puffed = true;
  // A blow without damage still leaves its puff and stops at the thing.
  if (blow.damage == 0) return false;
  if (!victim.flags.Has(Flag::Bloodless) && !victim.flags2.Has(Flag2::Invulnerable)) {
    if (IsAxePuff(blow.puff)) P_CreateBloodDrop(point, victim);
    if (P_GameRandom() < 192) P_CreateBloodSpray(point, victim);
  }
  // Scorching blows burn like lava.
  MapObject* inflictor = blow.puff == Thing::ScorchingPuff ? &P_LavaInflictor() : &shooter;
  P_ApplyDamage(victim, inflictor, &shooter, blow.damage);
  return false;
}

}  // namespace

Fixed P_AimSlope(const MapObject& shooter, Angle angle, Fixed range) {
  const Aim aim = P_AimAlong(shooter, angle, range, [](const Actor& thing) {
    return game.cooperative() && AsMapObject(thing).player;
  });
  // Overwritten by every call, so a caller must read it before anyone aims again.
  aim_target = AsMapObject(aim.target);
  return aim.slope;
}

bool P_HitscanAttack(MapObject& shooter, const Blow& blow) {
  // Fired from 8 units above the middle: a shooter 64 tall standing at 0 shoots from 40.
  const Shot fired{.shooter = &shooter,
                   .z = shooter.z + (shooter.height >> 1) - shooter.floor_clip + 8_units,
                   .range = blow.range,
                   .slope = blow.slope};
  bool puffed = false;
  const bool reached_end =
      P_TraceShot(fired, blow.angle, TraceFor::LinesAndThings, [&](const Intercept& hit) {
        return hit.line ? StrikeLine(shooter, blow, hit, puffed)
                        : StrikeThing(shooter, blow, hit, puffed);
      });
  return reached_end ? MissedEverything(shooter, blow) : puffed;
}

void P_BlastDamage(MapObject& spot, MapObject* source, const Blast& blast) {
  P_VisitBlastArea<MapObject>(spot, blast.distance, [&](MapObject& thing) {
    if (!thing.flags.Has(Flag::Shootable)) return;
    if (&thing == source && !blast.hurts_source) return;
    // The visit goes by the map's plane, so the height is limited separately, in whole units.
    if (Abs((thing.z - spot.z) >> kFracBits) > 2 * blast.distance) return;
    const int32_t distance = P_BlastDistance(spot, thing);
    if (distance >= blast.distance) return;
    if (!P_CanSee(thing, spot)) return;
    // Falls off evenly: 128 damage over 128 units does 97 at a distance of 32, and a player takes
    // 24 of it. The added 1 keeps the edge from doing nothing, though a player's quarter can still
    // round down to 0.
    int32_t damage = blast.damage * (blast.distance - distance) / blast.distance + 1;
    if (thing.player) damage >>= 2;
    P_ApplyDamage(thing, &spot, source, damage);
  });
}

}  // namespace tw::sarnu
