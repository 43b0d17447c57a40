// The Dragon flies a route of map spots, from each to one of those that it names, and strikes at
// whatever it passes on the way.
#include "sarnu/play/monsters/monster.h"
#include "sarnu/play/p_missile.h"
#include "sarnu/play/p_motion.h"
#include "sarnu/play/p_tid.h"
#include "world/p_angles.h"
#include "world/p_geometry.h"

namespace tw::sarnu {
namespace {

constexpr Angle kEighthTurnLimit = 0x10000000;  // 22.5 degrees.
constexpr int32_t kSpotReached = 4;             // Tics of flight.
constexpr int kRouteArgs = 5;

// The subtraction wraps, and reading it as signed gives the shorter way round: 10 and 350 degrees
// are 20 apart, not 340. Negating as unsigned keeps an exact half turn from overflowing.
uint32_t AngleGap(Angle from, Angle to) {
  const auto gap = static_cast<int32_t>(from - to);
  return gap < 0 ? 0u - static_cast<uint32_t>(gap) : static_cast<uint32_t>(gap);
}

// Touching counts: a top level with the other's bottom is an overlap.
bool HeightsOverlap(const MapObject& self, const MapObject& other) {
  return self.top() >= other.z && other.top() >= self.z;
}

// Of the spots that this one names, the one that lies nearest the direction of the target.
MapObject* SpotTowardTarget(const MapObject& self, const MapObject& spot) {
  // Needs a target; P_DragonSteer tests for one before it calls.
  const Angle toward = R_AngleFromPoint(self, *self.target);
  MapObject* best = nullptr;
  uint32_t best_gap = 0;
  for (int i = 0; i < kRouteArgs; ++i) {
    if (spot.args[i] == 0) continue;
    MapObject* next = P_FirstMobjWithTID(spot.args[i]);
    if (!next) continue;
    const uint32_t gap = AngleGap(R_AngleFromPoint(self, *next), toward);
    // The first spot found is taken whatever its gap, so best_gap needs no special start value. On
    // a tie the earlier one stays.
    if (!best || gap < best_gap) {
      best = next;
      best_gap = gap;
    }
  }
  return best;
}

// A spot that this one names, at random; none when it names none.
MapObject* AnySpot(const MapObject& spot) {
  bool names_any = false;
  // Without this pass the loop below would never end for a spot that names nothing.
  for (int i = 0; i < kRouteArgs; ++i) names_any |= spot.args[i] != 0;
  if (!names_any) return nullptr;
  for (;;) {
    const int32_t pick = (P_GameRandom() >> 2) % kRouteArgs;
    // May still be null, when no object has the number named.
    if (spot.args[pick] != 0) return P_FirstMobjWithTID(spot.args[pick]);
  }
}

// Passing close to a spot that can be hurt, it bites or breathes fire at it.
void AttackSpot(MapObject& self, MapObject& spot) {
  if (!spot.flags.Has(Flag::Shootable) || P_GameRandom() >= 64) return;
  if (AngleGap(self.angle, R_AngleFromPoint(self, spot)) >= kEighthTurnLimit) return;
  // The melee and missile checks and the strike all work from self.target, so the spot stands in
  // for it and the real target is put back at the end. A return added in between would leave the
  // Dragon hunting the spot.
  const Ref<MapObject> target = self.target;
  self.target = &spot;
  if (P_InMeleeReach(self)) {
    P_StrikeTarget(self, HitDice(10));
    P_Sound(self, Sound::DragonAttack);
  } else if (P_GameRandom() < 128 && P_WantsMissile(self)) {
    P_LaunchMissile(self, &spot, Thing::DragonFireball);
    P_Sound(self, Sound::DragonAttack);
  }
  self.target = target;
}

void P_DragonSteer(MapObject& self) {
  MapObject* spot = self.link1;
  if (!spot) return;
  Turn turn = P_AngleTowardMobj(self, *spot);
  // Turns above 4 degrees are halved, then capped at 8: 30 becomes 8, 6 becomes 3, and 3 is made
  // in full. Flight therefore bends in curves.
  if (turn.size > Degrees(4)) {
    turn.size >>= 1;
    if (turn.size > Degrees(8)) turn.size = Degrees(8);
  }
  self.angle = turn.leftward ? self.angle + turn.size : self.angle - turn.size;
  const Fixed speed = self.info().speed;
  P_SetVelocity(self, self.angle, speed);

  // Tics left at this speed. With 10 left and the spot 50 units higher, the Dragon climbs 5 units
  // a tic.
  int32_t flight = P_QuickDistance(self, *spot) / speed;
  if (!HeightsOverlap(self, *spot)) {
    // Right over or under the spot the division gives 0, which can't be divided by.
    if (flight < 1) flight = 1;
    self.vz = (spot->z - self.z) / flight;
  }

  AttackSpot(self, *spot);
  if (flight >= kSpotReached) return;

  // With a target, 200 draws in 256 choose the spot that leads toward it; the rest pick at random.
  const bool chases = self.target && P_GameRandom() < 200;
  // A route that leads nowhere keeps the Dragon circling the spot it has.
  if (MapObject* next = chases ? SpotTowardTarget(self, *spot) : AnySpot(*spot)) {
    self.link1 = next;
  }
}

}  // namespace

// The Dragon shares its number with its first spot, so the search has to skip the Dragon itself.
// It then leaves the list, or later lookups of that number could lead it to itself. With no spot
// it returns to its spawn state.
void A_DragonStart(MapObject& self) {
  MapObject* spot = nullptr;
  int32_t position = kBeforeFirstTID;
  while (MapObject* found = P_NextMobjWithTID(self.tid, position)) {
    if (found != &self) {
      spot = found;
      break;
    }
  }
  if (!spot) {
    P_ChangeMobjState(self, self.info().spawn_state);
    return;
  }
  self.link1 = spot;
  P_UnlistMobjTID(self);
}

// Steers on every call, with or without a target. A target that can no longer be shot is dropped,
// and the next call looks for a new one.
void A_DragonFly(MapObject& self) {
  P_DragonSteer(self);
  if (!self.target) {
    P_SeekPlayerTarget(self, true);
    return;
  }
  if (!self.target->flags.Has(Flag::Shootable)) {
    self.target = nullptr;
    return;
  }
  const uint32_t gap = AngleGap(self.angle, R_AngleFromPoint(self, *self.target));
  // Biting needs the target nearly ahead and in reach; failing that, fire needs only a gap of at
  // most 20 degrees.
  if (gap < kEighthTurnLimit && P_InMeleeReach(self)) {
    P_StrikeTarget(self, HitDice(8));
    P_Sound(self, Sound::DragonAttack);
  } else if (gap <= Degrees(20)) {
    P_ChangeMobjState(self, self.info().missile_state);
    P_Sound(self, Sound::DragonAttack);
  }
}

void A_DragonWingBeat(MapObject& self) {
  A_DragonFly(self);
  if (P_GameRandom() < 240) {
    P_Sound(self, Sound::DragonWingflap);
  } else {
    P_Sound(self, self.info().active_sound);
  }
}

void A_DragonShoot(MapObject& self) {
  if (self.target) P_LaunchMissile(self, self.target, Thing::DragonFireball);
}

void A_DragonFireCloud(MapObject& self) {
  // One delay of 16 to 47 tics is shared by the one to four flames, and each adds up to 6 times n
  // more, so they don't all change together.
  const int32_t delay = 16 + (P_GameRandom() >> 3);
  for (int32_t n = (P_GameRandom() & 3) + 1; n > 0; --n) {
    const Fixed z = self.z + RandomOffset(12);
    const Fixed y = self.y + RandomOffset(14);
    const Fixed x = self.x + RandomOffset(14);
    MapObject& fire = P_CreateMobj(x, y, z, Thing::DragonFire);
    fire.tics = delay + (P_GameRandom() & 3) * n * 2;
    fire.target = self.target;
  }
}

void A_DragonHurt(MapObject& self) {
  A_PainSound(self);
  // No spot to fly to means that it hasn't set off yet; pain rouses it.
  if (!self.link1) P_ChangeMobjState(self, State::DragonTakeOff);
}

void A_DragonCrashCheck(MapObject& self) {
  if (self.z <= self.floor_z) P_ChangeMobjState(self, State::DragonCrash);
}

}  // namespace tw::sarnu
