// The dagger, the crossbows, the guns and the launchers.
#include <cstdio>

#include "quarle/audio/s_sound.h"
#include "quarle/play/weapons/weapon.h"
#include "world/p_geometry.h"

namespace tw::quarle {
namespace {

constexpr Fixed kGunRange = 2048_units;
constexpr int32_t kSearerPellets = 20;
constexpr int32_t kSearerCells = 20;
constexpr int32_t kTorpedoCells = 30;
constexpr Fixed kTorpedoRecoil = 0x7D000;
constexpr int32_t kTorpedoSelfDamage = 20;
constexpr int kTorpedoWaves = 80;
constexpr Angle kTorpedoWaveTurn = 0x3333333;  // 4.5 degrees.
constexpr Fixed kGrenadeLift = 32_units;
constexpr Fixed kGrenadeToss = 8_units;
constexpr Fixed kGrenadeClearance = 4_units;
constexpr Fixed kGrenadeSideways = 15_units;
constexpr int32_t kPitchDivisor = 160;
constexpr Fixed kFlameRise = 5_units;

MapObject& Body(Player& player) { return *player.body; }

// Launches along the facing turned for this one shot.
MapObject& LaunchTurned(MapObject& body, Angle turn, Thing type) {
  const Angle facing = body.angle;
  body.angle += turn;
  MapObject& missile = P_LaunchPlayerMissile(body, type);
  // Without this the spread would stay in the player's facing and turn the view with every shot.
  body.angle = facing;
  return missile;
}

// Makes no ammunition test of its own. SpendAmmo subtracts without a floor, so the bolt relies on
// the check that P_StartWeaponAttack makes before it enters the attack state.
void ShootBolt(Player& player, Thing type) {
  MapObject& body = Body(player);
  // The shift falls from 18 at accuracy 0 to 13 at accuracy 100, and each step halves the spread.
  const Angle turn = RandomTurn(AccuracyShift(player, 18));
  SpendAmmo(player, 1);
  LaunchTurned(body, turn, type);
  S_PlaySound(&body, Sound::Crossbow);
}

// Changes the coordinates directly; no test for walls or other things runs here.
void Push(MapObject& thing, Angle angle, Fixed distance) {
  const Vector2 along = Polar(angle, distance);
  thing.x += along.x;
  thing.y += along.y;
}

}  // namespace

// An inaccurate shot reads the shooter's player, so the shooter must have one unless accurate is
// true. The damage is 4, 8 or 12.
void P_GunShot(MapObject& shooter, bool accurate, Fixed slope) {
  Angle angle = shooter.angle;
  if (!accurate) angle += RandomTurn(AccuracyShift(*shooter.player, 20));
  const int32_t damage = P_GameRandom() % 3 * 4 + 4;
  P_HitscanAttack(shooter, angle, kGunRange, slope, damage);
}

void A_Stab(Player& player, PlayerSprite&) {
  MapObject& body = Body(player);
  const int32_t might = player.stamina / 10;
  // Stamina widens the mask and raises the factor. At stamina 0 the draw is masked with 7 and
  // doubled, so the damage is 0 to 14, or up to 140 with the strength power. At stamina 100 the
  // mask is 17, which lets through 0, 1, 16 or 17, and the factor is 12, for at most 204.
  int32_t damage = (P_GameRandom() & (might + 7)) * (might + 2);
  if (player.powers[Power::Strength] != 0) damage *= 10;
  const Angle angle = body.angle + RandomTurn(18);
  // Aims along the same turned angle as the attack, so that the slope and the target belong to the
  // stab and not to the unturned facing.
  const Aim aim = P_AimSlope(body, angle, kDaggerRange);
  P_HitscanAttack(body, angle, kDaggerRange, aim.slope, damage);
  if (!aim.target) {
    S_PlaySound(&body, Sound::Swish);
    return;
  }
  MapObject& victim = AsMapObject(*aim.target);
  S_PlaySound(&body, victim.flags.Has(Flag::Mechanical) ? Sound::MetalHit : Sound::FleshHit);
  // A stab that finds a target turns the player to face it, which drops the random turn used for
  // the attack.
  body.angle = R_AngleFromPoint(body, victim);
  body.flags.Set(ActorFlag::JustAttacked);
  P_AlertByPunch(body, victim);
}

void A_ShootElectricArrow(Player& player, PlayerSprite&) { ShootBolt(player, Thing::ElectricBolt); }
void A_ShootPoisonArrow(Player& player, PlayerSprite&) { ShootBolt(player, Thing::PoisonBolt); }

void A_FireRifle(Player& player, PlayerSprite&) {
  MapObject& body = Body(player);
  S_PlaySound(&body, Sound::Rifle);
  // The sound has already played by now; without ammunition the flash, the spending and the bullet
  // are all skipped.
  if (!HoldsAmmo(player, 1)) return;
  P_ChangeMobjState(body, State::PlayerFlash);
  SpendAmmo(player, 1);
  // Just the slope of this aim is used. The bullet's direction starts from the body's own angle in
  // P_GunShot.
  const SweptAim aim = P_AimForTarget(body);
  P_GunShot(body, player.refire == 0, aim.slope);
}

void A_LaunchRocket(Player& player, PlayerSprite&) {
  MapObject& body = Body(player);
  P_ChangeMobjState(body, State::PlayerFlash);
  SpendAmmo(player, 1);
  const Angle turn = RandomTurn(AccuracyShift(player, 19));
  LaunchTurned(body, turn, Thing::Rocket);
}

void A_FireGrenade(Player& player, PlayerSprite&) {
  Thing type = Thing::Grenade;
  if (player.ready_weapon == Weapon::PhosphorusLauncher) {
    type = Thing::PhosphorusGrenade;
  } else if (player.ready_weapon != Weapon::GrenadeLauncher) {
    // After the warning the shot goes on as a plain grenade, with the ammunition and flash of
    // whatever weapon is ready.
    std::fputs("Warning: A_FireGrenade used on wrong weapon!\n", stderr);
  }
  MapObject& body = Body(player);
  const WeaponInfo& weapon = ReadyWeaponInfo(player);
  SpendAmmo(player, 1);

  // The two barrels flash in turn, and the flash rows run parallel to the attack rows.
  const int32_t frame =
      player.overlays[kWeaponOverlay].state - static_cast<int32_t>(weapon.attack_state);
  // If the weapon overlay is one row past attack_state, frame is 1 and the flash starts at
  // flash_state + 1. A new attack row that fires needs a flash row at the same offset.
  P_SetPlayerSprite(player, kFlashOverlay,
                    static_cast<State>(static_cast<int32_t>(weapon.flash_state) + frame));

  // The body is raised just for the launch, so that the grenade starts 32 units higher, and is put
  // back at once.
  body.z += kGrenadeLift;
  MapObject& grenade = P_LaunchAimedMissile(body, type);
  body.z -= kGrenadeLift;
  // Multiplying before dividing keeps the fraction: a look_dir of 80 gives half of kFracUnit,
  // where 80 / 160 in whole numbers would be 0. The grenade then rises at half its speed plus
  // kGrenadeToss, in place of the vertical speed from the launch.
  const Fixed pitch = player.look_dir * kFracUnit / kPitchDivisor;
  grenade.vz = M_FixedMultiply(pitch, grenade.info().speed) + kGrenadeToss;
  S_PlaySound(&grenade, grenade.info().see_sound);

  // Both radii and 4 units more put the grenade clear of its firer's body.
  Push(grenade, body.angle, body.radius + grenade.info().radius + kGrenadeClearance);
  const bool first_barrel = player.overlays[kWeaponOverlay].Is(weapon.attack_state);
  // The first attack row fires from 15 units to the right, any other row from 15 units to the
  // left.
  Push(grenade, first_barrel ? body.angle - kAngle90 : body.angle + kAngle90, kGrenadeSideways);
  grenade.flags.Set(Flag::Bounces);
}

void A_FireFlame(Player& player, PlayerSprite&) {
  MapObject& body = Body(player);
  P_ChangeMobjState(body, State::PlayerFlash);
  SpendAmmo(player, 1);
  // Unlike the turn in LaunchTurned, this one stays in the body's facing after the shot.
  body.angle += RandomTurn(18);
  MapObject& flame = P_LaunchPlayerMissile(body, Thing::Flame);
  flame.vz += kFlameRise;
}

void A_FireSearer(Player& player, PlayerSprite&) {
  if (!HoldsAmmo(player, kSearerCells)) return;
  MapObject& body = Body(player);
  SpendAmmo(player, kSearerCells);
  // One aim serves all the pellets; each then gets its own angle and slope around it. With 5, 10
  // or 15 damage apiece, twenty pellets deal 100 to 300 if all of them hit.
  const SweptAim aim = P_AimForTarget(body);
  S_PlaySound(&body, Sound::Searer);
  for (int pellet = 0; pellet < kSearerPellets; ++pellet) {
    const int32_t damage = P_GameRandom() % 3 * 5 + 5;
    const Angle angle = body.angle + RandomTurn(19);
    // Separate statements fix the order of the two draws. Inside one subtraction the compiler
    // could take either first, and the sign of the offset would depend on it.
    const int32_t first = P_GameRandom();
    const int32_t second = P_GameRandom();
    const Fixed slope = aim.slope + (first - second) * 32;
    P_HitscanAttack(body, angle, kSearingRange, slope, damage);
  }
}

void A_FireTorpedo(Player& player, PlayerSprite&) {
  MapObject& body = Body(player);
  P_ChangeMobjState(body, State::PlayerFlash);
  P_DamageMobj(body, &body, nullptr, kTorpedoSelfDamage);
  SpendAmmo(player, kTorpedoCells);
  P_LaunchPlayerMissile(body, Thing::Torpedo);
  // Half a turn from the facing, so the recoil drives the firer backwards.
  P_PushAlongAngle(player, body.angle + kAngle180, kTorpedoRecoil);
}

void A_TorpedoShake(Player& player, PlayerSprite& overlay) {
  S_PlaySound(player.body.get(), Sound::TorpedoCharge);
  // RandomTurn returns a wrapped unsigned angle, and the cast makes it signed again: draws of 5
  // and 8 give -3 shifted by 10, which is -3072. The offsets add to where the overlay already is.
  overlay.x += static_cast<Fixed>(RandomTurn(10));
  overlay.y += static_cast<Fixed>(RandomTurn(10));
}

// The torpedo bursts into a ring of waves, which its firer is to blame for.
void A_TorpedoBurst(MapObject& self) {
  // Starting half a turn back, the first wave leaves at 175.5 degrees to the right and the last
  // almost straight behind. The 80 turns add up to 0xFFFFFFF0, a full circle less 16 angle units.
  self.angle -= kAngle180;
  for (int wave = 0; wave < kTorpedoWaves; ++wave) {
    self.angle += kTorpedoWaveTurn;
    MapObject& missile = P_LaunchAimedMissile(self, Thing::TorpedoWave);
    missile.target = self.target;
  }
}

}  // namespace tw::quarle
