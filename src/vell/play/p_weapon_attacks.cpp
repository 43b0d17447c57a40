// What each of the nine weapons does when it fires.
#include "vell/data/tuning.h"
#include "vell/game/s_sound.h"
#include "vell/play/p_actions.h"
#include "vell/play/p_attack.h"
#include "vell/play/p_damage.h"
#include "vell/play/p_missile.h"
#include "vell/play/p_weapon.h"
#include "world/m_random.h"

namespace tw::vell {
namespace {

// Just over the melee range, so that its puffs keep their spark.
constexpr Fixed kChainsawRange = kMeleeRange + 1;

constexpr int kShotgunPellets = 7;
// Two shells buy 20 pellets here, where two single blasts would give 14.
constexpr int kDoubleBarrelPellets = 20;
constexpr int kArcRays = 40;
constexpr int kArcRayDice = 15;

// `variant` picks among the flashes of a weapon that has several.
void ShowFlash(Player& player, int32_t variant = 0) {
  // The flash has its own overlay and runs beside the weapon's states. The variant is added to the
  // state number, so the flash states of one weapon must stay consecutive.
  P_SetPlayerSprite(player, kFlashOverlay, weapon_info[player.ready_weapon].flash_state + variant);
}

// All that a gun does before its bullets fly.
void Discharge(Player& player, int32_t ammo, int32_t flash_variant = 0) {
  P_ChangeMobjState(*player.body, State::PlayerFlash);
  P_SpendAmmo(player, ammo);
  ShowFlash(player, flash_variant);
  // Aims once for the whole shot. P_FireBullet reads this shared slope, so Discharge has to run
  // before the first bullet.
  bullet_slope = P_AimForPlayer(*player.body).slope;
}

int32_t RollBulletDamage() { return Roll(3) * 5; }

void P_FireBullet(MapObject& body, bool accurate) {
  // Damage is rolled before the spread. Both draw random numbers, so swapping them would change
  // the results. An accurate bullet draws nothing for spread.
  const int32_t damage = RollBulletDamage();
  // A spread of 64 becomes 2^24, or 1/256 of a circle: about 1.4 degrees.
  const Angle spread = accurate ? 0 : P_RandomSpread() << 18;
  P_FireHitscan(body, body.angle + spread, kMissileRange, bullet_slope, damage);
}

// Returns what was in reach.
const Actor* Swing(MapObject& body, Fixed range, int32_t damage) {
  // The swing strays first and aims afterwards, along the strayed angle. The damage is done by the
  // time the target is returned, so callers use it only for sound and turning.
  const Angle angle = body.angle + (P_RandomSpread() << 18);
  const Aim aim = P_AutoAimSlope(body, angle, range);
  P_FireHitscan(body, angle, range, aim.slope, damage);
  return aim.target;
}

}  // namespace

void A_ShowMuzzleFlash(Player& player, PlayerSprite&) {
  P_ChangeMobjState(*player.body, State::PlayerFlash);
  ShowFlash(player);
}

void A_FlashLightOff(Player& player, PlayerSprite&) { player.extra_light = 0; }
void A_FlashLightLow(Player& player, PlayerSprite&) { player.extra_light = 1; }
void A_FlashLightHigh(Player& player, PlayerSprite&) { player.extra_light = 2; }

void A_FistBlow(Player& player, PlayerSprite&) {
  MapObject& body = *player.body;
  // A roll of 5 does 10 damage, or 100 with strength.
  const int32_t damage = Roll(10) * (player.powers[Power::Strength] != 0 ? 20 : 2);
  const Actor* victim = Swing(body, kMeleeRange, damage);
  if (!victim) return;
  S_PlaySound(body, Sound::Punch);
  // Turns to face the victim, as the swing itself may have gone a little to one side.
  body.angle = R_AngleFromPoint(body, *victim);
}

void A_ChainsawCut(Player& player, PlayerSprite&) {
  MapObject& body = *player.body;
  const Actor* victim = Swing(body, kChainsawRange, Roll(10) * 2);
  S_PlaySound(body, victim ? Sound::SawHit : Sound::SawFull);
  if (victim) P_BuckToward(body, *victim);
}

void A_PistolShot(Player& player, PlayerSprite&) {
  S_PlaySound(*player.body, Sound::Pistol);
  Discharge(player, 1);
  // The bullet flies straight only while refire is 0; otherwise it gets the random spread.
  P_FireBullet(*player.body, player.refire == 0);
}

void A_ShotgunBlast(Player& player, PlayerSprite&) {
  S_PlaySound(*player.body, Sound::Shotgun);
  Discharge(player, 1);
  // Each pellet rolls its own damage and sideways spread, but all share one slope.
  for (int pellet = 0; pellet < kShotgunPellets; ++pellet) P_FireBullet(*player.body, false);
}

void A_DoubleBarrelBlast(Player& player, PlayerSprite&) {
  MapObject& body = *player.body;
  S_PlaySound(body, Sound::DoubleBarrel);
  Discharge(player, 2);
  for (int pellet = 0; pellet < kDoubleBarrelPellets; ++pellet) {
    const int32_t damage = RollBulletDamage();
    // One more bit of shift than in P_FireBullet doubles the sideways spread: 64 now gives about
    // 2.8 degrees. Unlike the single shotgun's, these pellets also scatter up and down.
    const Angle angle = body.angle + (P_RandomSpread() << 19);
    const Fixed slope = bullet_slope + (P_RandomSpread() << 5);
    P_FireHitscan(body, angle, kMissileRange, slope, damage);
  }
}

void A_BreakOpenSound(Player& player, PlayerSprite&) {
  S_PlaySound(*player.body, Sound::BarrelsOpen);
}

void A_LoadShellsSound(Player& player, PlayerSprite&) {
  S_PlaySound(*player.body, Sound::BarrelsLoad);
}

void A_CloseBarrelsRefire(Player& player, PlayerSprite& overlay) {
  S_PlaySound(*player.body, Sound::BarrelsClose);
  A_RepeatFire(player, overlay);
}

void A_ChaingunShot(Player& player, PlayerSprite& overlay) {
  S_PlaySound(*player.body, Sound::Pistol);
  // Ammunition was checked when the attack began, but an earlier shot of the same attack may have
  // used the last bullet.
  if (!P_HasAmmo(player, 1)) return;
  // The flash follows the firing state: the first takes variant 0, the one after it variant 1.
  Discharge(player, 1, overlay.state - Number(State::ChaingunFire));
  P_FireBullet(*player.body, player.refire == 0);
}

void A_LaunchRocket(Player& player, PlayerSprite&) {
  P_SpendAmmo(player, 1);
  P_LaunchPlayerMissile(*player.body, Thing::Rocket);
}

void A_LaunchPlasma(Player& player, PlayerSprite&) {
  P_SpendAmmo(player, 1);
  // The low bit of one random number picks between two flashes. It is drawn before the launch, and
  // moving it would shift the random sequence.
  ShowFlash(player, P_GameRandom() & 1);
  P_LaunchPlayerMissile(*player.body, Thing::Plasma);
}

void A_ArcChargeSound(Player& player, PlayerSprite&) {
  S_PlaySound(*player.body, Sound::ArcCharge);
}

void A_LaunchArcBall(Player& player, PlayerSprite&) {
  // The same tuning value is what AmmoPerShot demands before firing, so the two stay in step.
  P_SpendAmmo(player, tuning.arc_cells_per_shot);
  P_LaunchPlayerMissile(*player.body, Thing::ArcBall);
}

// The rays fan out from wherever the shooter is now, in the direction in which the ball flew.
void A_ArcBurst(MapObject& ball) {
  MapObject* shooter = ball.target;
  for (int ray = 0; ray < kArcRays; ++ray) {
    // The rays are 90 / 40 = 2.25 degrees apart: ray 0 points 45 degrees to one side, ray 20
    // straight ahead and ray 39 42.75 degrees to the other. Dividing before multiplying keeps the
    // product within the angle's range.
    const Angle angle = ball.angle - kAngle45 + kAngle90 / kArcRays * ray;
    // The shooter may be gone, in which case P_TargetOrDummy supplies something to aim from.
    // Several rays can find the same victim, and each hurts it anew.
    Actor* victim = P_AutoAimSlope(P_TargetOrDummy(shooter), angle, kAutoAimRange).target;
    if (!victim) continue;
    P_CreateMobj(victim->x, victim->y, victim->z + victim->height / 4, Thing::ArcFlash);
    int32_t damage = 0;
    // Adds up 15 separate rolls; if each gave 4, the ray would do 60.
    for (int die = 0; die < kArcRayDice; ++die) damage += Roll(8);
    P_ApplyDamage(AsMapObject(*victim), shooter, shooter, damage);
  }
}

void A_ExplosionDamage(MapObject& self) { P_BlastDamage(self, self.target, 128); }

}  // namespace tw::vell
