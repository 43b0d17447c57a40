// What hits leave behind: puffs on walls and things, and blood.
#include "sarnu/audio/s_sound.h"
#include "sarnu/play/p_attack.h"
#include "world/m_random.h"

namespace tw::sarnu {

void P_CreatePuff(const Position& at, Thing type) {
  const Fixed z = at.z + (P_RandomSpread() << 10);
  MapObject& puff = P_CreateMobj(at.x, at.y, z, type);
  const ThingInfo& info = puff.info();
  // The see sound marks an attack that found a target. A miss, or a type without a see sound,
  // falls back to the attack sound.
  if (aim_target && info.see_sound != Sound::None) {
    S_PlaySound(puff, info.see_sound);
  } else if (info.attack_sound != Sound::None) {
    S_PlaySound(puff, info.attack_sound);
  }
  if (type == Thing::PunchPuff) puff.vz = 1_units;
  if (type == Thing::HammerPuff) puff.vz = 52428;  // 0.8
  // Kept so that the code that made the attack can reach the puff afterwards.
  last_puff = &puff;
}

void P_CreateBloodSpray(const Position& at, MapObject& victim) {
  MapObject& blood = P_CreateMobj(at, Thing::BloodSpray);
  // The victim, not the attacker, becomes the target of the blood.
  blood.target = &victim;
  blood.vx = P_RandomSpread() << 10;
  blood.vy = P_RandomSpread() << 10;
  blood.vz = 3_units;
}

void P_CreateBloodDrop(const Position& at, MapObject& victim) {
  // Up to 4 units either way, with y drawn before x to keep the order of the random numbers.
  const Fixed y = at.y + ((P_GameRandom() - 128) << 11);
  const Fixed x = at.x + ((P_GameRandom() - 128) << 11);
  P_CreateMobj(x, y, at.z, Thing::BloodDrop).target = &victim;
}

void P_CreateTrailBlood(const MapObject& missile) {
  const Fixed x = missile.x + (P_RandomSpread() << 12);
  const Fixed y = missile.y + (P_RandomSpread() << 12);
  const Fixed z = missile.z + (P_RandomSpread() << 12);
  MapObject& blood = P_CreateMobj(x, y, z, Thing::Blood);
  // Half the missile's momentum carries the blood along behind it. Up to 3 extra tics keep several
  // drops from changing in step.
  blood.vx = missile.vx >> 1;
  blood.vy = missile.vy >> 1;
  blood.tics += P_GameRandom() & 3;
}

}  // namespace tw::sarnu
