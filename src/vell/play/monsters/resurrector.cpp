// The resurrector raises the corpses that it passes, and burns its target with a flame that follows
// the victim for as long as the two can see each other.
#include "engine/util/m_divide.h"
#include "vell/play/monsters/monster.h"
#include "vell/play/p_attack.h"
#include "vell/play/p_move.h"
#include "world/p_chase.h"

namespace tw::vell {
namespace {

constexpr Fixed kCorpseSearchRange = 64_units;
constexpr Fixed kFlameDistance = 24_units;
constexpr int32_t kFlameDamage = 20;
constexpr int32_t kFlameBlastDamage = 70;
constexpr Fixed kFlameLift = 1000_units;  // Divided by the victim's mass.

// Accepts a corpse that has come to rest in a state without end, has a state for rising, touches
// the spot and has room to stand up.
bool P_CheckRaisableCorpse(MapObject& thing, Vector2 spot) {
  if (!thing.flags.Has(Flag::Corpse) || thing.tics != kForever) return false;
  if (thing.info().raise_state == State::Null) return false;
  const Fixed reach = thing.radius + thing_info[Thing::Resurrector].radius;
  if (Abs(thing.x - spot.x) > reach || Abs(thing.y - spot.y) > reach) return false;

  // Stops a corpse that is still sliding, so that it stays where the room is measured.
  thing.vx = thing.vy = 0;
  // A corpse is a quarter of its standing height: 14 units become 56. This is only a trial, so the
  // height is put back before returning, whatever the answer.
  thing.height <<= 2;
  const bool room_to_stand = P_PositionCheck(thing, thing.x, thing.y);
  thing.height >>= 2;
  return room_to_stand;
}

// Looks around the place the next step would reach, not where the resurrector stands. Without a
// direction there is no such place.
MapObject* FindCorpseAhead(const MapObject& self) {
  if (self.move_dir == Direction::None) return nullptr;
  const Vector2 step = P_StepOffset(self.move_dir, self.info().speed);
  const Vector2 spot{self.x + step.x, self.y + step.y};
  MapObject* found = nullptr;
  P_VisitThingsIn<MapObject>(P_BlocksUnder(BoxAround(spot.x, spot.y, kCorpseSearchRange)),
                             [&](MapObject& thing) {
                               if (P_CheckRaisableCorpse(thing, spot)) found = &thing;
                               // Turns false at the first match, to end the search.
                               return !found;
                             });
  return found;
}

void Raise(MapObject& corpse) {
  const ThingInfo& info = corpse.info();
  S_PlaySound(corpse, Sound::Gib);
  P_ChangeMobjState(corpse, info.raise_state);
  // Makes the quadrupled height of the trial permanent.
  corpse.height <<= 2;
  // The type's original flags replace the corpse's whole set, which takes away Corpse and whatever
  // else death had changed.
  corpse.flags = info.flags;
  corpse.health = info.spawn_health;
  // The raised monster starts without its old enemy.
  corpse.target = nullptr;
}

}  // namespace

void A_PursueAndRaise(MapObject& self) {
  MapObject* corpse = FindCorpseAhead(self);
  if (!corpse) {
    A_PursueTarget(self);
    return;
  }
  // Faces the corpse without making it the target, so the hunt can go on afterwards.
  P_Face(self, *corpse);
  P_ChangeMobjState(self, State::ResurrectorHeal);
  Raise(*corpse);
}

void A_FlameStartSound(MapObject& self) { S_PlaySound(self, Sound::ResurrectorAttack); }

void A_PlaceFlame(MapObject& self) {
  MapObject* victim = self.target;
  if (!victim) return;
  A_TurnToTarget(self);
  // The y is the victim's x, until the flame first follows it. Demos depend on that.
  MapObject& flame = P_CreateMobj(victim->x, victim->x, victim->z, Thing::Flame);
  // Three links tie the attack together: the resurrector's tracer is the flame, the flame's target
  // is the resurrector, and the flame's tracer is the victim. A_FlameBlast and A_KeepFlameOnVictim
  // rely on them.
  self.tracer = &flame;
  flame.target = &self;
  flame.tracer = victim;
  A_KeepFlameOnVictim(flame);
}

void A_FlameBlast(MapObject& self) {
  MapObject* victim = self.target;
  if (!victim) return;
  A_TurnToTarget(self);
  // A victim that has got out of sight by now escapes both the strike and the blast.
  if (!P_CanSee(self, *victim)) return;
  S_PlaySound(self, Sound::Explosion);
  P_StrikeTarget(self, kFlameDamage);
  // Replaces the victim's vertical speed: a mass of 100 gives 10 units a tic, and a heavier victim
  // rises more slowly.
  victim->vz = DivideOr(kFlameLift, victim->info().mass, victim->vz);

  MapObject* flame = self.tracer;
  // The strike and the lift above need no flame, only the blast does.
  if (!flame) return;
  // Puts the blast on the resurrector's side of the victim.
  const Vector2 back = Polar(self.angle, kFlameDistance);
  flame->x = victim->x - back.x;
  flame->y = victim->y - back.y;
  P_BlastDamage(*flame, &self, kFlameBlastDamage);
}

void A_KeepFlameOnVictim(MapObject& flame) {
  const MapObject* victim = flame.tracer;
  // Out of sight, the flame stays where it last was.
  if (!victim || !P_CanSee(P_TargetOrDummy(flame.target), *victim)) return;
  const Vector2 ahead = Polar(victim->angle, kFlameDistance);
  // The links depend on the position, so the flame is taken out before it moves and put back
  // after.
  P_UnlinkThing(flame);
  flame.x = victim->x + ahead.x;
  flame.y = victim->y + ahead.y;
  flame.z = victim->z;
  P_LinkThing(flame);
}

void A_FlameIgniteSound(MapObject& flame) {
  S_PlaySound(flame, Sound::FlameIgnite);
  A_KeepFlameOnVictim(flame);
}

void A_FlameCrackleSound(MapObject& flame) {
  S_PlaySound(flame, Sound::FlameCrackle);
  A_KeepFlameOnVictim(flame);
}

}  // namespace tw::vell
