// Imps claw, dive at their prey, and the leaders spit fire. A dead imp falls and bursts, or burns.
#include <algorithm>

#include "morvant/play/monsters/monster.h"
#include "world/p_motion.h"

namespace tw::morvant {
namespace {

constexpr Fixed kDiveSpeed = 12_units;
// A mark left in special1 by A_ImpBurnStart, by which A_ImpBurst tells a burnt imp from others.
constexpr int32_t kBurnt = 666;

// From 5 to 12.
int32_t ClawDamage() { return 5 + (P_GameRandom() & 7); }

bool OnFloor(const MapObject& self) { return self.z <= self.floor_z; }

}  // namespace

void A_ImpClaw(MapObject& self) {
  if (!self.target) return;
  P_Sound(self, self.info().attack_sound);
  if (P_TargetInMeleeRange(self)) P_StrikeTarget(self, ClawDamage());
}

void A_ImpDive(MapObject& self) {
  // Dives on rolls 0 to 64, about one in four; otherwise the imp goes back to the chase.
  if (!self.target || P_GameRandom() > 64) {
    P_ChangeMobjState(self, self.info().see_state);
    return;
  }
  const MapObject& target = *self.target;
  self.flags.Set(Flag::Charging);
  P_Sound(self, self.info().attack_sound);
  P_Face(self, target);
  P_SetCourse(self, self.angle, kDiveSpeed);
  // The tics the dive takes at its fixed speed, and at least 1 so that the division below cannot
  // be by zero. Over 240 units that is 20 steps, so a target whose middle is 40 units higher gives
  // a climb of 2 units a tic.
  const int32_t steps = std::max(P_QuickDistance(self, target) / kDiveSpeed, 1);
  self.vz = (target.z + (target.height >> 1) - self.z) / steps;
}

void A_ImpClawOrBall(MapObject& self) {
  if (!self.target) return;
  P_Sound(self, self.info().attack_sound);
  if (P_TargetInMeleeRange(self)) return P_StrikeTarget(self, ClawDamage());
  P_LaunchMissileAt(self, *self.target, Thing::ImpBall);
}

void A_ImpFall(MapObject& self) {
  self.flags.Clear(Flag::Solid);
  self.flags2.Set(Flag2::FeetClip);
  // Still in the air, the imp keeps its state, and a later call has to find it on the floor.
  if (OnFloor(self)) P_ChangeMobjState(self, State::ImpCrash);
}

void A_ImpBurnStart(MapObject& self) {
  self.flags.Clear(Flag::Solid);
  // Holds the imp in the air until A_ImpBurnFall clears the flag and lets it drop.
  self.flags.Set(Flag::NoGravity);
  self.flags2.Set(Flag2::FeetClip);
  self.special1.value = kBurnt;
}

void A_ImpBurnFall(MapObject& self) {
  self.flags.Clear(Flag::NoGravity);
  if (OnFloor(self)) P_ChangeMobjState(self, State::ImpCrash);
}

void A_ImpBurst(MapObject& self) {
  for (const Thing chunk : {Thing::ImpChunk1, Thing::ImpChunk2}) {
    MapObject& piece = P_CreateMobj(self.x, self.y, self.z, chunk);
    P_Scatter(piece, 10);
    piece.vz = 9_units;
  }
  // Comes last, after both chunks are thrown, as the state changes here.
  if (self.special1.value == kBurnt) P_ChangeMobjState(self, State::ImpCrashBurnt);
}

}  // namespace tw::morvant
