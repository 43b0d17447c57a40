// The second sorcerer: he blinks between the boss spots, summons wizards, and when he dies takes
// every monster of the level with him.
#include <algorithm>

#include "engine/util/m_divide.h"
#include "morvant/play/monsters/monster.h"
#include "morvant/play/p_move.h"
#include "world/p_motion.h"

namespace tw::morvant {
namespace {

// Out of 256, by eighths of health left.
constexpr int32_t kTeleportChance[] = {192, 120, 120, 120, 64, 64, 32, 16, 0};
// The loop counts down before it tests, so 7 gives six returns to Sorcerer2Blasts, and the seventh
// call lets the death go on.
constexpr int32_t kDeathBlasts = 7;

// The less health is left, the likelier the blink. With a spawn health of 800 an eighth is 100, so
// 350 left gives index 3, a chance of 120 in 256, while full health gives index 8 and no chance at
// all. The clamp keeps health below zero or above the spawn value inside the table.
int32_t TeleportChance(const MapObject& self) {
  const int32_t eighth = self.info().spawn_health / 8;
  const int32_t index = DivideOr(self.health, eighth, 0);
  return kTeleportChance[std::clamp(index, 0,
                                    static_cast<int32_t>(std::size(kTeleportChance)) - 1)];
}

}  // namespace

void A_BossDecideTeleport(MapObject& self) {
  if (!P_HasBossSpots()) return;
  if (P_GameRandom() < TeleportChance(self)) P_TeleportToBossSpot(self);
}

void A_BossAttack(MapObject& self) {
  if (!self.target) return;
  P_LoudSound(self.info().attack_sound);
  if (P_TargetInMeleeRange(self)) return P_StrikeTarget(self, HitDamage(20));
  // 96 in 256 below half of the spawn health, 48 in 256 from there up.
  const int32_t chance = self.health < self.info().spawn_health / 2 ? 96 : 48;
  if (P_GameRandom() < chance) {
    // The summoning pair leaves 45 degrees to either side of where he faces, not toward the
    // target, and climbs half a unit a tic.
    P_LaunchMissileAngle(self, Thing::SummoningMissile, self.angle - kAngle45, 1_units / 2);
    P_LaunchMissileAngle(self, Thing::SummoningMissile, self.angle + kAngle45, 1_units / 2);
  } else {
    P_LaunchMissileAt(self, *self.target, Thing::Sorcerer2Missile);
  }
}

void A_BlueSparks(MapObject& self) {
  for (int i = 0; i < 2; ++i) {
    MapObject& spark = P_CreateMobj(self.x, self.y, self.z, Thing::BlueSpark);
    P_Scatter(spark, 9);
    spark.vz = 1_units + (P_GameRandom() << 8);
  }
}

void A_SummonWizard(MapObject& self) {
  // Lowered by half a wizard's height, so that the wizard is centred on the height of self.
  const Fixed z = self.z - (thing_info[Thing::Wizard].height >> 1);
  MapObject& wizard = P_CreateMobj(self.x, self.y, z, Thing::Wizard);
  // The wizard must exist before its place can be tested. Without room it is deleted again and
  // self keeps its course and state; only a wizard that fits brings self to its end.
  if (!P_TestThingPosition(wizard)) {
    P_DeleteMobj(wizard);
    return;
  }
  P_Halt(self);
  P_ChangeMobjState(self, self.info().death_state);
  self.flags.Clear(Flag::Missile);
  MapObject& fog = P_CreateMobj(self.x, self.y, self.z, Thing::TeleportFog);
  P_Sound(fog, Sound::Teleport);
}

void A_BossDeathStart(MapObject& self) {
  self.special1.value = kDeathBlasts;
  P_KillAllMonsters();
}

void A_BossDeathLoop(MapObject& self) {
  if (--self.special1.value != 0) P_ChangeMobjState(self, State::Sorcerer2Blasts);
}

void A_DeathSphereSound(MapObject&) { P_LoudSound(Sound::SorcererDeathSphere); }
void A_DeathExplosionSound(MapObject&) { P_LoudSound(Sound::SorcererDeathExplosion); }
void A_DeathBoneSound(MapObject&) { P_LoudSound(Sound::SorcererDeathBones); }

}  // namespace tw::morvant
