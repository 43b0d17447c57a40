/*
 * Handles single steps of aiming, sawing, firing and raising a weapon. P_BuckToward and
 * P_ObeyWeaponPull work as a pair through the body's JustAttacked flag, which the first sets and
 * the second clears, so one buck pulls for one command.
 */
#include "world/p_hands.h"

#include "world/p_view.h"

namespace tw {

SweptAim P_SweepAim(Angle angle, FunctionRef<Aim(Angle, Fixed)> aim_along) {
  constexpr Angle kSweep = 1 << 26;
  for (const Angle tried : {angle, angle + kSweep, angle - kSweep}) {
    const Aim aim = aim_along(tried, kAutoAimRange);
    // The first hit wins, so a target ahead beats one 5.625 degrees to the left, and that beats
    // one to the right.
    if (aim.target) return {aim, tried};
  }
  return {{}, angle};
}

void P_BuckToward(Actor& body, const Position& victim) {
  constexpr Angle kBuck = kAngle90 / 20;
  constexpr Angle kShortfall = kAngle90 / 21;
  const Angle bearing = R_AngleFromPoint(body, victim);
  const Angle turn = bearing - body.angle;
  if (turn > kAngle180) {
    // The angles are unsigned, so `-kBuck` is 355.5 degrees. A victim 30 degrees clockwise leaves
    // the body about 4.3 short of it; one at 2 is overshot by 2.5.
    body.angle = turn < -kBuck ? bearing + kShortfall : body.angle - kBuck;
  } else {
    body.angle = turn > kBuck ? bearing - kShortfall : body.angle + kBuck;
  }
  body.flags.Set(ActorFlag::JustAttacked);
}

void P_ObeyWeaponPull(PlayerBase& player, Actor& body) {
  constexpr int8_t kPull = 100;
  if (!body.flags.Has(ActorFlag::JustAttacked)) return;
  player.cmd.turn = 0;
  player.cmd.forward = kPull;
  player.cmd.side = 0;
  body.flags.Clear(ActorFlag::JustAttacked);
}

bool P_PullsTrigger(PlayerBase& player, PlayerSprite& overlay, bool needs_press) {
  const bool attack = player.cmd.buttons & kButtonFire;
  const bool fires = attack && !(player.attack_down && needs_press);
  // Stored even when nothing fires, since a release has to be seen before a weapon that
  // `needs_press` can fire again.
  player.attack_down = attack;
  if (!fires) P_BobWeapon(player, overlay);
  return fires;
}

bool P_RaiseOverlay(PlayerSprite& overlay) {
  overlay.y -= kWeaponSwapSpeed;
  if (overlay.y > kWeaponTop) return false;
  overlay.y = kWeaponTop;
  return true;
}

}  // namespace tw
