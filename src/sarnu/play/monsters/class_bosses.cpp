// The three class bosses: they dodge about their target and fight with the players' own weapons.
#include "sarnu/play/monsters/monster.h"
#include "sarnu/play/p_motion.h"
#include "sarnu/play/p_weapon.h"
#include "world/p_geometry.h"

namespace tw::sarnu {
namespace {

constexpr Fixed kStrafeReach = 640_units;
constexpr Fixed kStrafeSpeed = 13_units;
constexpr int32_t kStrafeSteps = 3;

}  // namespace

// While scratch2 is above 0 the boss is darting: its velocity carries it and P_ChaseStep is
// skipped, though it may still fire. A dart sets 3, the next three calls count it to 0, and the
// call after that stops it or starts another.
void A_ClassBossPursue(MapObject& self) {
  if (P_BeginChase(self)) return;
  if (self.scratch2 > 0) {
    --self.scratch2;
  } else {
    self.scratch2 = 0;
    self.vx = self.vy = 0;
    // Within reach, 100 draws in 256 start a dart, square to the line to the target and to either
    // side with equal chance.
    if (P_QuickDistance(self, *self.target) < kStrafeReach && P_GameRandom() < 100) {
      Angle angle = R_AngleFromPoint(self, *self.target);
      angle = P_GameRandom() < 128 ? angle + kAngle90 : angle - kAngle90;
      P_SetVelocity(self, angle, kStrafeSpeed);
      self.scratch2 = kStrafeSteps;
    }
  }
  if (P_ChaseMissile(self) || P_ChaseRetarget(self)) return;
  if (self.scratch2 == 0) P_ChaseStep(self);
}

void A_FighterBossStrike(MapObject& self) {
  if (self.target) A_BossGreatswordFire(self);
}

void A_ClericBossStrike(MapObject& self) {
  if (self.target) A_BossSpiritRodFire(self);
}

void A_MageBossStrike(MapObject& self) {
  if (self.target) A_BossEmberStaffFire(self);
}

void A_ClassBossToughen(MapObject& self) {
  // scratch1 marks the boss as done, so running this action again can't multiply its health twice.
  if (!game.cooperative() || self.scratch1 != 0) return;
  self.scratch1 = 1;
  self.health *= 5;
}

}  // namespace tw::sarnu
