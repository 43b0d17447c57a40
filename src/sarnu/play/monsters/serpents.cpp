// The Serpents swim hidden in the liquid floor they live in, hump up through it, and surface to
// bite; only the leader spits.
#include "sarnu/play/monsters/monster.h"
#include "sarnu/play/p_missile.h"
#include "sarnu/play/p_move.h"
#include "sarnu/play/p_terrain.h"
#include "world/p_geometry.h"

namespace tw::sarnu {
namespace {

bool IsLeader(const MapObject& self) { return self.type == Thing::SerpentLeader; }

}  // namespace

// Twenty-four units of it stay below the surface. P_LaunchMissile takes the clip off the launch
// height, so a spit from here starts at z + 32 - 24, or 8 units above z.
void A_SerpentSurface(MapObject& self) {
  self.flags2.Clear(Flag2::NotDrawn);
  self.floor_clip = 24_units;
}

void A_SerpentSubmerge(MapObject& self) {
  self.flags2.Set(Flag2::NotDrawn);
  self.floor_clip = 0;
}

// A smaller clip shows more of the body. Nothing here checks a bound, so ups and downs have to
// balance: six ups of 4 bring a clip of 24 to 0.
void A_SerpentHumpUp(MapObject& self) { self.floor_clip -= 4_units; }
void A_SerpentHumpDown(MapObject& self) { self.floor_clip += 4_units; }
void A_GibRise(MapObject& self) { self.floor_clip -= 1_units; }
void A_GibSink(MapObject& self) { self.floor_clip += 1_units; }
// Takes 0 to 63 tics off the present state, which therefore has to last longer than that.
void A_GibDelay(MapObject& self) { self.tics -= P_GameRandom() >> 2; }
void A_SerpentBirthCry(MapObject& self) { P_Sound(self, Sound::SerpentBirth); }
void A_SerpentDiveCry(MapObject& self) { P_Sound(self, Sound::SerpentActive); }

// It never leaves the floor it swims in: a step onto another flat is taken back.
void A_SerpentPursue(MapObject& self) {
  if (P_BeginChase(self) || P_ChaseMelee(self, self.info().melee_state)) return;
  if (P_ChaseRetarget(self)) return;

  const Fixed x = self.x;
  const Fixed y = self.y;
  // Read before the step, as SectorOf follows the object. Flats are compared, not sectors, so it
  // may cross between sectors that share one.
  const int16_t flat = SectorOf(self).floor_flat;
  P_ChaseStep(self);
  if (SectorOf(self).floor_flat != flat) {
    P_AttemptMove(self, x, y);
    // The old direction would lead off the flat again.
    P_NewChaseDir(self);
  }

  const Sound active = self.info().active_sound;
  if (active != Sound::None && P_GameRandom() < 3) P_Sound(self, active);
}

void A_SerpentPatrol(MapObject& self) {
  if (P_BeginChase(self)) return;
  const bool bites = self.info().melee_state != State::Null;
  if (P_ChaseMelee(self, bites ? State::SerpentMelee : State::Null)) return;
  if (P_ChaseRetarget(self)) return;
  P_ChaseStep(self);
}

// Thins out the choice by chance: the leader goes on with 31 rolls in 256, the others with 4. A
// leader may surface at once; otherwise nothing happens while the target is in reach, and the rest
// is a hump or, for the leader half the time, surfacing.
void A_SerpentHumpChoice(MapObject& self) {
  if (IsLeader(self)) {
    if (P_GameRandom() > 30) return;
    if (P_GameRandom() < 40) {
      P_ChangeMobjState(self, State::SerpentSurface);
      return;
    }
  } else if (P_GameRandom() > 3) {
    return;
  }
  if (P_InMeleeReach(self)) return;
  if (IsLeader(self) && P_GameRandom() < 128) {
    P_ChangeMobjState(self, State::SerpentSurface);
  } else {
    P_ChangeMobjState(self, State::SerpentHump);
    P_Sound(self, Sound::SerpentActive);
  }
}

void A_SerpentPickAttack(MapObject& self) {
  if (!self.target) return;
  if (IsLeader(self) && !P_InMeleeReach(self)) {
    P_ChangeMobjState(self, State::SerpentMelee);
    return;
  }
  if (P_InLungeReach(self)) {
    P_ChangeMobjState(self, State::SerpentWalk);
  } else if (P_InMeleeReach(self)) {
    // One time in eight it walks on instead of biting. With the target out of both reaches, the
    // state stays as it is.
    P_ChangeMobjState(self, P_GameRandom() < 32 ? State::SerpentWalk : State::SerpentMelee);
  }
}

void A_SerpentPickMissile(MapObject& self) {
  if (!self.target || P_InMeleeReach(self)) return;
  if (IsLeader(self)) P_ChangeMobjState(self, State::SerpentShoot);
}

void A_SerpentBite(MapObject& self) {
  if (!self.target) return;
  if (P_InMeleeReach(self)) {
    P_StrikeTarget(self, HitDice(5));
    P_Sound(self, Sound::SerpentMeleeHit);
  }
  // Three bites in eight, hit or miss, lead straight to another choice of attack.
  if (P_GameRandom() < 96) A_SerpentPickAttack(self);
}

void A_SerpentSpit(MapObject& self) {
  if (self.target) P_LaunchMissile(self, self.target, Thing::SerpentSpit);
}

void A_SerpentLoseHead(MapObject& self) { P_CreateMobj(Above(self, 45_units), Thing::SerpentHead); }

void A_SerpentGibs(MapObject& self) {
  for (const Thing type : {Thing::SerpentGib1, Thing::SerpentGib2, Thing::SerpentGib3}) {
    // Drawn y first, then x; another order would hand out the random numbers differently. The
    // spread is 8 units either way, and the momentum below at most an eighth of a unit.
    const Fixed y = self.y + RandomOffset(12);
    const Fixed x = self.x + RandomOffset(12);
    MapObject& gib = P_CreateMobj(x, y, self.floor_z + 1_units, type);
    gib.vx = RandomOffset(6);
    gib.vy = RandomOffset(6);
    gib.floor_clip = 6_units;
  }
}

void A_SerpentHeadLanding(MapObject& self) {
  if (self.z > self.floor_z) return;
  if (IsLiquid(P_TerrainUnderMobj(self))) {
    // The splash comes first, as State::Null deletes the head.
    P_SplashOnFloor(self);
    P_ChangeMobjState(self, State::Null);
  } else {
    P_ChangeMobjState(self, State::SerpentHeadDown);
  }
}

}  // namespace tw::sarnu
