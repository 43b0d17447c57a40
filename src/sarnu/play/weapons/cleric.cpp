// The cleric's serpent staff and its weaving missiles, the firestorm and the flames that circle
// what it strikes, and the spirit rod's shot.
#include "sarnu/play/p_move.h"
#include "sarnu/play/weapons/weapon.h"

namespace tw::sarnu {
namespace {

// Half of the 64-step weave, so the left missile swings opposite to the right one, which starts at
// 0.
constexpr int32_t kLeftSerpentWeave = 32;
constexpr Fixed kCircleFlameSpeed = 0x7333;  // 0.45
constexpr Fixed kCircleFlameGap = 18_units;
constexpr Fixed kCircleFlameRise = 5_units;

// Each palette of the afterglow in turn, and then the normal one.
constexpr int kRodPalettes[] = {23, 24, 0};

// Passing opposite mirrors both the offset and the drift through the blocker's centre and turns
// the flame to match. The gap is added to the blocker's radius, so wide targets are ringed at the
// same clearance as narrow ones.
void SpawnCircleFlame(const MapObject& missile, const MapObject& blocker, Angle side,
                      bool opposite) {
  const Fixed distance = blocker.radius + kCircleFlameGap;
  const Vector2 offset = Polar(side, distance);
  const Fixed x = opposite ? blocker.x - offset.x : blocker.x + offset.x;
  const Fixed y = opposite ? blocker.y - offset.y : blocker.y + offset.y;
  MapObject& flame = P_CreateMobj(x, y, blocker.z + kCircleFlameRise, Thing::CircleFlame);
  flame.angle = opposite ? side + kAngle180 : side;
  flame.target = missile.target;
  const Vector2 drift = Polar(side, kCircleFlameSpeed);
  // The drift is also stored in the scratch fields, because A_FirestormCircle rebuilds the
  // velocity from them on each call.
  flame.vx = flame.scratch1 = opposite ? -drift.x : drift.x;
  flame.vy = flame.scratch2 = opposite ? -drift.y : drift.y;
  // Shortens the first state by 0 to 3 tics, so the flames of one burst do not animate in step.
  flame.tics -= P_GameRandom() & 3;
}

}  // namespace

void A_SerpentStaffFire(Player& player, PlayerSprite&) {
  MapObject& body = *player.body;
  P_SpendMana(player, Mana::Blue);
  if (MapObject* left =
          P_LaunchPlayerMissileAtAngle(body, Thing::StaffMissile, body.angle - Degrees(3))) {
    left->scratch2 = kLeftSerpentWeave;
  }
  if (MapObject* right =
          P_LaunchPlayerMissileAtAngle(body, Thing::StaffMissile, body.angle + Degrees(3))) {
    right->scratch2 = 0;
  }
  S_PlaySound(&body, Sound::ClericCStaffFire);
}

// Sideways, one step back along the old bob and one forward along the next.
void A_SerpentStaffSlither(MapObject& self) {
  // Only the difference between two bobs is applied, so the weave adds no lasting sideways drift
  // to the flight. The old offset must be taken before scratch2 advances by 3; the mask wraps it,
  // as in 62 to 1.
  const Angle across = self.angle + kAngle90;
  const int32_t weave = self.scratch2 & 63;
  const Vector2 back = Polar(across, Bob(weave));
  self.scratch2 = (weave + 3) & 63;
  const Vector2 forth = Polar(across, Bob(self.scratch2));
  P_AttemptMove(self, self.x - back.x + forth.x, self.y - back.y + forth.y);
}

void A_SerpentStaffBlinkInit(Player& player, PlayerSprite&) {
  // Gives 20 to 147 calls before the first blink. This has to run before A_SerpentStaffBlink,
  // which tests for exactly zero: a count starting at zero or below would run away from it.
  player.body->scratch1 = (P_GameRandom() >> 1) + 20;
}

void A_SerpentStaffBlink(Player& player, PlayerSprite&) {
  MapObject& body = *player.body;
  if (--body.scratch1 != 0) return;
  P_SetPlayerSprite(player, State::StaffBlink);
  // Later waits are shorter, from 12 (50 >> 2) to 76 (305 >> 2) calls.
  body.scratch1 = (P_GameRandom() + 50) >> 2;
}

void A_FirestormFire(Player& player, PlayerSprite&) {
  MapObject& body = *player.body;
  P_SpendMana(player, Mana::Green);
  if (MapObject* flame = P_LaunchPlayerMissile(body, Thing::FlameMissile)) {
    flame->fast_missile = true;
    flame->scratch1 = 2;
  }
  S_PlaySound(&body, Sound::ClericFlameFire);
}

void A_FirestormPuff(MapObject& self) {
  self.flags2.Clear(Flag2::NotDrawn);
  P_Stop(self);
  S_PlaySound(&self, Sound::ClericFlameExplode);
}

// Flames close in around what the firestorm struck, two on each axis.
void A_FirestormBurst(MapObject& self) {
  self.flags2.Clear(Flag2::NotDrawn);
  S_PlaySound(&self, Sound::ClericFlameExplode);
  // With no blocker, or one that cannot be shot, the missile just shows itself and sounds; the
  // ring and the change to ScorchingPuff are skipped.
  const MapObject* blocker = blocking_mobj;
  if (!blocker || !blocker->flags.Has(Flag::Shootable)) return;
  for (const Angle side : {Angle{0}, kAngle90, kAngle180, kAngle270}) {
    SpawnCircleFlame(self, *blocker, side, false);
    SpawnCircleFlame(self, *blocker, side, true);
  }
  P_ChangeMobjState(self, State::ScorchingPuff);
}

void A_FirestormCircle(MapObject& self) {
  // The sideways push is added to the stored drift, not to the current velocity, so speed does not
  // build up. Turning 6 degrees a call, the push comes full circle after 60 calls.
  const Vector2 sideways = Polar(self.angle + kAngle90, 2_units);
  self.vx = self.scratch1 + sideways.x;
  self.vy = self.scratch2 + sideways.y;
  self.angle += Degrees(6);
}

void A_SpiritRodFire(Player& player, PlayerSprite&) {
  MapObject& body = *player.body;
  P_SpendMana(player, Mana::Both);
  P_LaunchPlayerMissile(body, Thing::RodMissile);
  if (player.is_console()) {
    player.damage_count = 0;
    player.bonus_count = 0;
    // Palette 22 opens the flash on the console player's view; A_SpiritRodPalette carries it on
    // through kRodPalettes.
    FlashPalette(player, 22);
  }
  S_PlaySound(&body, Sound::HolySymbolFire);
}

void A_SpiritRodPalette(Player& player, PlayerSprite& overlay) {
  // The overlay's distance from RodAfterglow picks the palette: one state past it gives step 1,
  // palette 24. States outside the table leave the palette alone.
  const int32_t step = overlay.state - static_cast<int32_t>(State::RodAfterglow);
  if (step < 0 || step >= static_cast<int32_t>(std::size(kRodPalettes))) return;
  FlashPalette(player, kRodPalettes[step]);
}

// Unlike the player's version, this spends no mana and flashes no palette.
void A_BossSpiritRodFire(MapObject& boss) {
  P_LaunchMissile(boss, boss.target, Thing::RodMissile);
  S_PlaySound(&boss, Sound::HolySymbolFire);
}

}  // namespace tw::sarnu
