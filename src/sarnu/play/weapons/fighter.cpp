// The fighter's thrown hammer and the greatsword's fan of flames.
#include "sarnu/play/weapons/weapon.h"

namespace tw::sarnu {
namespace {

struct SwordFlame {
  int z_offset;
  Angle turn;
};
// From the top of the fan to its foot, and from the left to the right.
constexpr SwordFlame kSwordFan[] = {
    {-10, kAngle45 / 4}, {-5, kAngle45 / 8}, {0, 0}, {5, -(kAngle45 / 8)}, {10, -(kAngle45 / 4)}};

// Two draws, the first for the higher bits of the scatter.
Fixed Scatter(int shift) { return (P_GameRandom() - 128) << shift; }

}  // namespace

// Thrown only when the swing met nothing.
void A_HammerThrow(Player& player, PlayerSprite&) {
  MapObject& body = *player.body;
  if (body.scratch1 == 0) return;
  P_SpendMana(player, Mana::Green);
  if (MapObject* hammer = P_LaunchPlayerMissile(body, Thing::HammerMissile)) hammer->scratch1 = 0;
}

void A_GreatswordFire(Player& player, PlayerSprite&) {
  MapObject& body = *player.body;
  P_SpendMana(player, Mana::Both);
  for (const SwordFlame& flame : kSwordFan) {
    const Position from = Above(body, Units(flame.z_offset));
    P_LaunchPlayerMissileFrom(body, from, Thing::SwordMissile, body.angle + flame.turn);
  }
  S_PlaySound(&body, Sound::FighterSwordFire);
}

void A_BossGreatswordFire(MapObject& boss) {
  for (const SwordFlame& flame : kSwordFan) {
    P_LaunchMissileAtAngle(boss, Thing::SwordMissile, boss.angle + flame.turn, 0);
  }
  S_PlaySound(&boss, Sound::FighterSwordFire);
}

void A_GreatswordFlames(MapObject& self) {
  const int count = (P_GameRandom() & 3) + 1;
  for (int i = 0; i < count; ++i) {
    const Fixed z = self.z + Scatter(11);
    const Fixed y = self.y + Scatter(12);
    const Fixed x = self.x + Scatter(12);
    P_CreateMobj(x, y, z, Thing::SwordFlame);
  }
}

}  // namespace tw::sarnu
