// The blows of the weapons held in the hand: fists, axe, hammer, mace, serpent staff, the frost
// shards at close range, and the pig's snout.
#include "sarnu/play/p_damage.h"
#include "sarnu/play/weapons/weapon.h"

namespace tw::sarnu {
namespace {

constexpr Angle kSearchStep = 0x2000000;  // 45/16 degrees.
constexpr Angle kHammerSearchStep = 0x1000000;
constexpr int kSearchSteps = 16;
constexpr int kStaffSearchSteps = 3;

constexpr Fixed kFistRange = 128_units;
constexpr Fixed kAxeRange = 144_units;
constexpr Fixed kHammerRange = 96_units;
constexpr Fixed kMaceRange = 128_units;
constexpr Fixed kStaffRange = 96_units;

constexpr int32_t kFinishingPunch = 3;
constexpr int32_t kFullHealth = 100;

MapObject& BodyOf(Player& player) { return *player.body; }

// Whatever the search found is forgotten when it found nothing.
void MissedEverything(MapObject& body) { body.scratch1 = 0; }

// Health drained from a victim, up to 100 for the player and the body alike.
void Drain(Player& player, int32_t amount) {
  player.health = std::min(player.health + amount, kFullHealth);
  player.body->health = std::min(player.body->health + amount, kFullHealth);
}

}  // namespace

MeleeFind P_SearchForBlow(const MapObject& body, int steps, Angle step, Fixed range,
                          bool plus_only) {
  for (int i = 0; i < steps; ++i) {
    const Angle offset = step * static_cast<Angle>(i);
    for (const bool plus : {true, false}) {
      if (!plus && plus_only) break;
      const Angle angle = plus ? body.angle + offset : body.angle - offset;
      const Fixed slope = P_AimSlope(body, angle, range);
      if (MapObject* target = aim_target) return {target, angle, slope, plus};
    }
  }
  return {};
}

void P_StrikeFound(MapObject& body, const MeleeFind& found, Fixed range, int32_t damage, Thing puff,
                   Fixed thrust) {
  P_HitscanAttack(body, {found.angle, range, found.slope, damage, puff});
  if (thrust != 0 && IsMonsterOrPlayer(*found.target)) {
    PushAlong(*found.target, found.angle, thrust);
  }
  P_TurnToAimTarget(body);
}

bool P_StrikeAhead(MapObject& body, Fixed range, int32_t damage, Thing puff) {
  const Fixed slope = P_AimSlope(body, body.angle, range);
  return P_HitscanAttack(body, {body.angle, range, slope, damage, puff});
}

// Three hits in a row end in a finishing blow.
void A_FistPunch(Player& player, PlayerSprite&) {
  MapObject& body = BodyOf(player);
  int32_t damage = 40 + (P_GameRandom() & 15);
  const MeleeFind found = P_SearchForBlow(body, kSearchSteps, kSearchStep, kFistRange);
  if (!found.target) {
    MissedEverything(body);
    P_StrikeAhead(body, kMeleeRange, damage, Thing::PunchPuff);
    return;
  }
  ++body.scratch1;
  Fixed thrust = 2_units;
  Thing puff = Thing::PunchPuff;
  if (body.scratch1 == kFinishingPunch) {
    damage *= 2;
    thrust = 6_units;
    puff = Thing::HammerPuff;
  }
  P_StrikeFound(body, found, kFistRange, damage, puff, thrust);
  if (body.scratch1 == kFinishingPunch) {
    body.scratch1 = 0;
    P_SetPlayerSprite(player, State::FistFinisher);
    S_PlaySound(&body, Sound::FighterGrunt);
  }
}

// Blue mana makes the axe glow: double damage and a heavier push, for mana spent on each hit.
void A_AxeSwing(Player& player, PlayerSprite&) {
  MapObject& body = BodyOf(player);
  int32_t damage = 40 + (P_GameRandom() & 15);
  damage += P_GameRandom() & 7;
  const bool glows = player.mana[Mana::Blue] > 0;
  Fixed thrust = 0;
  Thing puff = Thing::AxePuff;
  if (glows) {
    damage *= 2;
    thrust = 6_units;
    puff = Thing::GlowingAxePuff;
  }
  const MeleeFind found = P_SearchForBlow(body, kSearchSteps, kSearchStep, kAxeRange);
  if (!found.target) {
    MissedEverything(body);
    P_StrikeAhead(body, kMeleeRange, damage, puff);
    return;
  }
  // The back swing does not reach far enough to push a player.
  const bool pushes =
      found.plus_side ? IsMonsterOrPlayer(*found.target) : found.target->is_monster();
  P_StrikeFound(body, found, kAxeRange, damage, puff, pushes ? thrust : 0);
  if (glows) {
    P_SpendMana(player, Mana::Blue);
    if (player.mana[Mana::Blue] <= 0) P_SetPlayerSprite(player, State::AxeFollowThrough);
  }
}

// A swing that meets nothing at all leaves the hammer free to be thrown.
void A_HammerSwing(Player& player, PlayerSprite&) {
  MapObject& body = BodyOf(player);
  const int32_t damage = 60 + (P_GameRandom() & 63);
  const MeleeFind found = P_SearchForBlow(body, kSearchSteps, kHammerSearchStep, kHammerRange);
  if (found.target) {
    P_StrikeFound(body, found, kHammerRange, damage, Thing::HammerPuff, 10_units);
    body.scratch1 = 0;
  } else {
    const bool puffed = P_StrikeAhead(body, kHammerRange, damage, Thing::HammerPuff);
    body.scratch1 = puffed ? 0 : 1;
  }
  if (player.mana[Mana::Green] < P_ManaPerShot(player)) body.scratch1 = 0;
}

void A_MaceSwing(Player& player, PlayerSprite&) {
  MapObject& body = BodyOf(player);
  const int32_t damage = 25 + (P_GameRandom() & 15);
  const MeleeFind found = P_SearchForBlow(body, kSearchSteps, kSearchStep, kMaceRange);
  if (!found.target) {
    MissedEverything(body);
    P_StrikeAhead(body, kMeleeRange, damage, Thing::HammerPuff);
    return;
  }
  P_StrikeFound(body, found, kMaceRange, damage, Thing::HammerPuff, 0);
}

// The staff's bite drains life from the living; a miss does nothing more.
void A_SerpentStaffBite(Player& player, PlayerSprite&) {
  MapObject& body = BodyOf(player);
  const int32_t damage = 20 + (P_GameRandom() & 15);
  const MeleeFind found = P_SearchForBlow(body, kStaffSearchSteps, kSearchStep, kStaffRange);
  if (!found.target) return;
  MapObject& victim = *found.target;
  P_HitscanAttack(body, {found.angle, kStaffRange, found.slope, damage, Thing::StaffPuff});
  body.angle = R_AngleFromPoint(body, victim);
  if (IsMonsterOrPlayer(victim)) {
    if (!found.plus_side) {
      Drain(player, damage >> 4);
      P_SetPlayerSprite(player, State::StaffDrain);
    } else if (!victim.flags2.Has(Flag2::Dormant) && !victim.flags2.Has(Flag2::Invulnerable)) {
      Drain(player, damage >> 3);
      P_SetPlayerSprite(player, State::StaffDrain);
    }
  }
  P_SpendMana(player, Mana::Blue);
}

void A_SnoutBite(Player& player, PlayerSprite&) {
  MapObject& body = BodyOf(player);
  const int32_t damage = 3 + (P_GameRandom() & 3);
  const Fixed slope = P_AimSlope(body, body.angle, kMeleeRange);
  MapObject* const victim = aim_target;
  const bool puffed =
      P_HitscanAttack(body, {body.angle, kMeleeRange, slope, damage, Thing::SnoutPuff});
  if (victim) {
    P_TurnToAimTarget(body);
    if (puffed) S_PlaySound(&body, Sound::PigAttack);
  }
  const bool second = (P_GameRandom() & 1) != 0;
  S_PlaySound(&body, second ? Sound::PigActive2 : Sound::PigActive1);
}

// Close up the frost freezes what it touches; otherwise a shard flies that splits on its way.
void A_FrostShardsFire(Player& player, PlayerSprite&) {
  MapObject& body = BodyOf(player);
  P_SpendMana(player, Mana::Blue);
  S_PlaySound(&body, Sound::MageShardsFire);
  const int32_t damage = 90 + (P_GameRandom() & 15);
  const MeleeFind found = P_SearchForBlow(body, kSearchSteps, kSearchStep, kMeleeRange, true);
  if (found.target) {
    body.flags2.Set(Flag2::IceDamage);
    P_ApplyDamage(*found.target, &body, &body, damage);
    body.flags2.Clear(Flag2::IceDamage);
    return;
  }
  MapObject* shard = P_LaunchPlayerMissile(body, Thing::Shard);
  if (!shard) return;
  shard->scratch1 = kShardAllDirections;
  shard->scratch2 = kShardGenerations;
  shard->target = &body;
  shard->args[0] = kShardGenerations;
}

}  // namespace tw::sarnu
